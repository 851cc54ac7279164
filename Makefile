# The README's two commands: `make run` and `make test`. Each installs what is
# missing, configures and builds in build/, then starts the program or runs
# every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test package deps build configure format clean bench

# `make bench`: the benchmarks, built in Release in a folder of their own.
RELEASE_DIR ?= build-release
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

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
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

format: configure
	cmake --build $(BUILD_DIR) --target format

bench:
	@scripts/install-deps bench
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DAN1X_BUILD_BENCH=ON \
		-DAN1X_BUILD_TESTS=OFF -DAN1X_BUILD_GUI=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target an1x-bench
	$(RELEASE_DIR)/bin/an1x-bench $(BENCH_ARGS)

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR)
