# One front for building, running and testing; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc)
SANITIZE ?= OFF
FUZZ_SECONDS ?= 60

.PHONY: setup configure build run test test-sanitize bench screenshots fuzz soak clean setup-web web web-game test-web serve-web web-figures \
  web-budget setup-android android test-android

setup:
	@scripts/setup.sh

setup-web:
	@scripts/setup.sh --web

setup-android:
	@scripts/setup.sh --android

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWULIN_SANITIZE=$(SANITIZE) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The window at the title; without a display the binary says so and plays the headless demo.
run: build
	$(BUILD)/wulin --data-dir $(BUILD)/run-data

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@if [ "$(SANITIZE)" = OFF ] && [ -f build-web/wulin.js ]; then $(MAKE) --no-print-directory test-web; fi
	@if [ "$(SANITIZE)" = OFF ] && [ -f build-android/wulin.apk ]; then $(MAKE) --no-print-directory test-android; fi

test-sanitize:
	$(MAKE) test BUILD=build-asan SANITIZE=ON

# The README's pictures of every scene, taken by the game itself in its window under Xvfb.
screenshots: build
	scripts/screenshots.sh $(BUILD) docs

# Every fuzz target, built with clang, libFuzzer and the sanitizers in build-fuzz/, run for
# FUZZ_SECONDS each (all at once); see scripts/fuzz.sh.
fuzz:
	@scripts/setup.sh --fuzz
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DWULIN_FUZZ=ON \
	  -DWULIN_TESTS=OFF -DWULIN_BENCHMARKS=OFF > /dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

# A hundred autoplay battles in one process under the sanitizers; see soak/soak.cpp.
soak:
	@$(MAKE) --no-print-directory build BUILD=build-asan SANITIZE=ON
	build-asan/wulin_soak --battles 100

bench: build
	$(BUILD)/wulin_bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json --benchmark_enable_random_interleaving=true 2>$(BUILD)/bench.log
	scripts/window_memory.py $(BUILD) $(BUILD)/bench.json

# The browser version in build-web/: the libraries from Debian's source packages (cached, see
# scripts/web-deps.sh), then the game with emscripten, built while no other run may change them.
web: setup-web
	@JOBS=$(JOBS) scripts/web-deps.sh $(MAKE) --no-print-directory web-game

web-game:
	@test -n "$$WULIN_WEB_PREFIX" || { echo "make web-game runs inside scripts/web-deps.sh: use make web" >&2; exit 2; }
	@emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$$WULIN_WEB_PREFIX" \
	  -DWULIN_TESTS=OFF -DWULIN_BENCHMARKS=OFF > /dev/null
	@cmake --build build-web -j $(JOBS)

# The browser version's tests (node's test runner), against the native build for comparison.
test-web: build setup-web
	cd tests/web && WULIN_NATIVE=$(abspath $(BUILD))/wulin WULIN_WEB=$(abspath build-web) node --test

# The browser version's figures for the README, and its screenshot in docs/.
web-figures:
	node tests/web/figures.mjs docs/web-phone.png

# The browser version's time per frame at its own speed and with the CPU slowed 4 and 6 times.
web-budget:
	node tests/web/budget.mjs

# Serves build-web/ on this machine; WEB_HOST=0.0.0.0 lets a phone on the same network in.
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
serve-web:
	node scripts/serve-web.mjs build-web --host $(WEB_HOST) --port $(WEB_PORT)

# The Android app, build-android/wulin.apk: the browser build inside a small Java program
# (android/), packed, aligned and signed; see scripts/android-build.sh.
android: web setup-android
	@scripts/android-build.sh build-web build-android

# Its tests: its Java on the desktop JVM, the APK, and the game served through its routing.
test-android: setup-web setup-android
	@scripts/android-test.sh build-android build-web

clean:
	rm -rf build build-asan build-web build-fuzz build-android
