# The two set-up commands: `make run` builds and starts Brellum, `make test` builds and runs
# every test. Both install what they need first.
#   make check    the main test suite only, without the sanitizer and fuzz passes
#   make bench    the performance figures of the README
#   make package  a Debian package of the programs, in the build folder
#   make format   applies .clang-format to every C++ file
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
# Warnings are errors in CI.
WERROR ?= $(if $(CI),ON,OFF)
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test check check-format format bench package clean

all: build

deps:
	@bash scripts/install-deps

# The configure log stays inside the build folder; it is shown only when configuring fails.
configure: deps
	@mkdir -p $(BUILD_DIR)
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) > $(BUILD_DIR)/configure.log 2>&1 \
	  || (cat $(BUILD_DIR)/configure.log; exit 1)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the program: a first window does not wait for the tests and benchmarks to compile.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target brellum
	@$(BUILD_DIR)/bin/brellum

test: check-format build
	@bash scripts/run-tests $(BUILD_DIR)

check: build
	@BRELLUM_TEST_PASSES=main bash scripts/run-tests $(BUILD_DIR)

check-format: deps
	@bash scripts/check-format

format: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

package: build
	@cd $(BUILD_DIR) && cpack -G DEB

bench: build
	@bash scripts/run-bench $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-sanitize $(BUILD_DIR)-tsan $(BUILD_DIR)-fuzz
