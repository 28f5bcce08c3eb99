#!/usr/bin/env bash
# A bounded libFuzzer run over one reader, starting from the generated seeds.
#   run_fuzzer.sh FUZZER CORPUS SEEDS [MAX_LEN]
set -euo pipefail
fuzzer=$1 corpus=$2 seeds=$3 max_len=${4:-65536}
seconds=${BRELLUM_FUZZ_SECONDS:-60}
mkdir -p "$corpus"
export QT_QPA_PLATFORM=offscreen
# Qt's own libraries are not instrumented: their allocations are out of scope for leak reports.
# intercept_tls_get_addr=0: see tests/sanitizer/run-sanitized (google/sanitizers#1322).
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:intercept_tls_get_addr=0
"$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=20 \
  -max_len="$max_len" -print_final_stats=1 "$corpus" "$seeds" 2>&1 | tail -25
exit "${PIPESTATUS[0]}"
