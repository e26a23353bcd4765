# The README's commands. Everything builds in ./build (override with BUILD=...).
BUILD ?= build
GENERATOR ?= Ninja

.PHONY: all deps configure build demo test bench clean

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
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

bench: build
	@QT_QPA_PLATFORM=offscreen scripts/run-bench $(BUILD)

clean:
	rm -rf $(BUILD)
