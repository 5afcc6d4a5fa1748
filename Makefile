# Set-up, build, play and test in one step each; CMake does the real work.
BUILD := build
JOBS := $(shell nproc)

.PHONY: run test bench deps build

run: build
	./$(BUILD)/tumblekast

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The benchmarks need a real X server for the dice table to show its frames.
bench: build
	for program in $(BUILD)/bench/*_bench; do xvfb-run -a $$program || exit 1; done

deps:
	scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)
