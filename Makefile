# The two commands of the README, plus the benchmarks and the fast test set.
PRESET ?= release
BUILD  := build/$(PRESET)
ARGS   ?=

.PHONY: play test test-fast bench build deps clean

deps:
	@tools/install-deps

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET)

play: build
	@tools/play $(BUILD)/app/shelter $(ARGS)

test: build
	ctest --preset $(PRESET)

test-fast: build
	ctest --preset $(PRESET) -LE "window|integration|interop"

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_counters_tabular=true || exit 1; done

clean:
	rm -rf build
