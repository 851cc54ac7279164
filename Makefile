# The README's two commands: `make run` and `make test`. Each installs what is
# missing, configures and builds in build/, then starts the program or runs
# every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test package deps build configure format tidy clean bench match-bench startup sanitize tsan fuzz \
	windows-configure windows-build windows-test windows-package windows-flow

# `make bench`: the benchmarks, built in Release in a folder of their own.
RELEASE_DIR ?= build-release
# Repetitions run interleaved, so that other work on the machine slows each
# benchmark alike; the ratios use each benchmark's median repetition.
BENCH_ARGS ?= --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
	--benchmark_report_aggregates_only=true

# Each build folder is configured by a preset of CMakePresets.json (dev,
# release, asan, tsan, fuzz), which holds its flags; the folder may be moved.
# Each takes the static aubio of scripts/native-aubio before Debian's, whose
# FFmpeg would double the programs' start; where it cannot be built, it says
# so and Debian's serves.
PRESET = aubio=$$(scripts/native-aubio || true) && \
	PKG_CONFIG_PATH=$$aubio$${PKG_CONFIG_PATH:+:$$PKG_CONFIG_PATH} cmake --preset

# `make sanitize`: every test built with AddressSanitizer and
# UndefinedBehaviorSanitizer (and the library's own bounds checks).
SANITIZE_DIR ?= build-sanitize
# `make tsan`: the core and command-line tests with ThreadSanitizer.
TSAN_DIR ?= build-tsan

# `make fuzz`: every libFuzzer target, built with clang, run for FUZZ_SECONDS
# each by scripts/run-fuzzers. Inputs that break one are kept in
# fuzz/crashes/, where the tests pick them up.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

# `make windows-test`: the whole program and its tests cross-built as Windows
# programs with MinGW-w64, with Qt and RtMidi built for Windows from Debian's
# sources into a cache outside the clone (scripts/windows-deps), GoogleTest
# too, and run under Wine in a prefix of their own in $(WINDOWS_DIR), on an X
# server of their own with a window manager.
# `make windows-package` makes the folder, zip and installer a Windows user
# downloads, in $(WINDOWS_DIR)/package/; `make windows-flow` installs that
# under Wine and drives the installed program by keyboard on an X server.
WINDOWS_DIR ?= build-windows
WINDOWS_DEPS = $(CURDIR)/$(WINDOWS_DIR)/windows-deps.cmake
WINDOWS_CMAKE = -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64-qt.cmake \
	-DAN1X_WINDOWS_DEPS=$(WINDOWS_DEPS) -DCMAKE_BUILD_TYPE=Release
WINDOWS_GTEST = $(CURDIR)/$(WINDOWS_DIR)/googletest-install

run: build
	@if [ -x $(BUILD_DIR)/bin/an1x-splicor ]; then \
		$(BUILD_DIR)/bin/an1x-splicor; \
	else \
		$(BUILD_DIR)/bin/an1x-breed --help; \
	fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# A Debian package of the installed program, written to $(BUILD_DIR)/.
package: build
	cmake --build $(BUILD_DIR) --target package

deps:
	@scripts/install-deps

configure: deps
	$(PRESET) dev -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

format: configure
	cmake --build $(BUILD_DIR) --target format

# `make tidy`: clang-tidy, with the checks .clang-tidy lists, over every
# source of the programs, on the compile commands of the dev build.
tidy: build
	@scripts/install-deps tidy
	scripts/tidy $(BUILD_DIR) $(JOBS)

# The core's benchmarks, then the main window's (offscreen).
bench:
	@scripts/install-deps bench
	$(PRESET) release -B $(RELEASE_DIR)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target an1x-bench an1x-window-bench
	$(RELEASE_DIR)/bin/an1x-bench $(BENCH_ARGS)
	QT_QPA_PLATFORM=offscreen $(RELEASE_DIR)/bin/an1x-window-bench $(BENCH_ARGS)
	@if command -v jackd >/dev/null && cmake --build $(RELEASE_DIR) -j $(JOBS) \
		--target an1x-recording-bench an1x-sounding-standin; then \
		bench/measure-recording.sh $(RELEASE_DIR); \
	else \
		echo "The recording benchmark needs JACK (jackd) and RtAudio"; \
	fi
	@$(MAKE) --no-print-directory match-bench

# `make match-bench`: the rounds the search toward a recording needs against
# a plain genetic search of the same budget, on the stand-in's renderer.
match-bench:
	$(PRESET) release -B $(RELEASE_DIR)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target an1x-match-bench
	$(RELEASE_DIR)/bin/an1x-match-bench

# `make startup`: the desktop program's start against an empty Qt main
# window of the same size, under Xvfb (bench/measure-startup.sh).
startup:
	@scripts/install-deps startup
	$(PRESET) release -B $(RELEASE_DIR)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target an1x-splicor an1x-startup-probe \
		an1x-empty-window
	bench/measure-startup.sh $(RELEASE_DIR)

sanitize: deps
	$(PRESET) asan -B $(SANITIZE_DIR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$(CURDIR)/tests/sanitizers/asan.supp \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

tsan: deps
	$(PRESET) tsan -B $(TSAN_DIR)
	cmake --build $(TSAN_DIR) -j $(JOBS)
	TSAN_OPTIONS=halt_on_error=1 ctest --test-dir $(TSAN_DIR) --output-on-failure -j $(JOBS)

fuzz:
	@scripts/install-deps fuzz
	$(PRESET) fuzz -B $(FUZZ_DIR)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target an1x-fuzzers
	scripts/run-fuzzers $(FUZZ_DIR)/bin -max_total_time=$(FUZZ_SECONDS)

windows-configure:
	@scripts/install-deps windows
	JOBS=$(JOBS) scripts/windows-deps $(WINDOWS_DEPS)
	cmake -S /usr/src/googletest -B $(WINDOWS_DIR)/googletest $(WINDOWS_CMAKE) -DBUILD_GMOCK=OFF \
		-DCMAKE_INSTALL_PREFIX=$(WINDOWS_GTEST)
	cmake --build $(WINDOWS_DIR)/googletest -j $(JOBS) --target install
	cmake -S . -B $(WINDOWS_DIR) $(WINDOWS_CMAKE) -DGTest_DIR=$(WINDOWS_GTEST)/lib/cmake/GTest

windows-build: windows-configure
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

# The tests run with an X server of their own for Wine (cmake/run-under-wine
# says why), which the prefix's Wine server, started by the build without
# one, is stopped to take up. A test that fails is run once more: on a busy
# machine Wine now and then fails to start a program at all (it ends within
# a hundredth of a second and prints nothing), a different one each run,
# which says nothing of the program; a test that fails twice fails.
windows-test: windows-build
	WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wine-prefix wineserver -k 2>/dev/null || true
	xvfb-run -a -s "-screen 0 1024x768x24" tests/windows/with-window-manager sh -c \
		'AN1X_WINE_DISPLAY=$$DISPLAY ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS) \
		--repeat until-pass:2'
	WINEPREFIX=$(CURDIR)/$(WINDOWS_DIR)/wine-prefix wineserver -k 2>/dev/null || true

windows-package: windows-build
	cmake --build $(WINDOWS_DIR) --target windows-package

# The saved bank is held against the Linux build's an1x-breed.
windows-flow: windows-package build
	tests/windows/installed_flow.sh $(WINDOWS_DIR)/package/an1x-splicor-*-setup.exe \
		$(BUILD_DIR)/bin/an1x-breed examples

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WINDOWS_DIR)
