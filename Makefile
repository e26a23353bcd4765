# The README's commands. Everything builds in ./build (override with BUILD=...);
# the sanitized tests and the fuzz targets share ./build-sanitize (clang).
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
GENERATOR ?= Ninja
FUZZ_SECONDS ?= 60
CLANGXX ?= clang++-14
SYMBOLIZER ?= /usr/lib/llvm-14/bin/llvm-symbolizer

.PHONY: all deps configure build demo test bench sanitize-build test-sanitize fuzz fuzz-merge format format-check lint docs clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD)

demo: build
	@scripts/run-demo $(BUILD)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j2

bench: build
	@QT_QPA_PLATFORM=offscreen scripts/run-bench $(BUILD)

sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=$(CLANGXX) -DKIV_BUILD_FUZZ=ON -DKIV_BUILD_BENCH=OFF > /dev/null
	@cmake --build $(SANITIZE_BUILD)

# Leak check on; UBSan findings stop the test that meets them.
test-sanitize: sanitize-build
	@cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 ASAN_SYMBOLIZER_PATH=$(SYMBOLIZER) \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	  ctest --output-on-failure --timeout 600 -j2

# New inputs go to $(SANITIZE_BUILD)/fuzz-corpus; fuzz-merge folds them,
# minimised, into the corpus kept in the repository (fuzz/corpus).
fuzz: sanitize-build
	@ASAN_SYMBOLIZER_PATH=$(SYMBOLIZER) scripts/run-fuzz $(SANITIZE_BUILD) $(FUZZ_SECONDS)

fuzz-merge: sanitize-build
	@ASAN_SYMBOLIZER_PATH=$(SYMBOLIZER) scripts/merge-fuzz $(SANITIZE_BUILD)

# One layout for every C++ file (.clang-format).
format: deps
	@scripts/format

format-check: deps
	@scripts/format --check

# Static checks (.clang-tidy) with the build's compile commands; LINT_BASE=REV
# checks only the sources changed since REV.
lint: configure
	@scripts/lint $(BUILD) $(if $(LINT_BASE),--changed $(LINT_BASE))

# The API reference, into $(BUILD)/docs/html.
docs: deps
	@scripts/docs $(BUILD)/docs

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
