# One front for building, running and testing; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
SANITIZE ?= OFF

.PHONY: setup configure build run test test-sanitize bench clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWULIN_SANITIZE=$(SANITIZE) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The window at the title; without a display the binary says so and plays the headless demo.
run: build
	$(BUILD)/wulin --data-dir $(BUILD)/run-data

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize:
	$(MAKE) test BUILD=build-asan SANITIZE=ON

bench: build
	$(BUILD)/wulin_bench

clean:
	rm -rf build build-asan
