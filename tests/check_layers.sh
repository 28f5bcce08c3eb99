#!/usr/bin/env bash
# The layers flow one way: physics and the file writer use neither GL, X11 nor Qt; rendering
# uses no Qt. Those targets link nothing of the kind, but a header found on the system path
# (GL/gl.h, X11/Xlib.h) would still compile there, so every source and header is run through
# the preprocessor and the headers it really reads are checked.
#   check_layers.sh COMPILER SOURCE_ROOT
set -euo pipefail
cxx=$1 root=$2
status=0

check() {  # layer, forbidden path pattern, include flags...
  local layer=$1 forbidden=$2
  shift 2
  local file
  for file in "$root/src/$layer"/*.cpp "$root/src/$layer"/*.h; do
    local headers found
    # A header outside the layer's include paths does not even preprocess: that fails too.
    if ! headers=$("$cxx" -std=c++20 -M -x c++ "$@" "$file" 2>&1); then
      echo "src/$layer/$(basename "$file") does not preprocess with only its layer's headers:"
      echo "$headers" | grep -m1 error
      status=1
      continue
    fi
    found=$(echo "$headers" | tr ' \\' '\n\n' | grep -E "$forbidden" | head -3 || true)
    if [[ -n "$found" ]]; then
      echo "src/$layer/$(basename "$file") reaches a header it must not use:"
      echo "$found"
      status=1
    fi
  done
}

check physics '/(GL|EGL|KHR|X11|xcb)/|/qt6?/|/Qt[A-Z]' -I "$root/src/physics"
check files '/(GL|EGL|KHR|X11|xcb)/|/qt6?/|/Qt[A-Z]' -I "$root/src/files"
check render '/qt6?/|/Qt[A-Z]' -I "$root/src/render" -I "$root/src/physics"
[[ $status -eq 0 ]] && echo "physics, files and render stay in their layers"
exit $status
