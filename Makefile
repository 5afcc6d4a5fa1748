# Set-up, build, play and test in one step each; CMake does the real work.
BUILD := build
SANITIZED := build-sanitized
JOBS := $(shell nproc)

.PHONY: run test bench deps build sanitized

run: build
	./$(BUILD)/tumblekast

test: build sanitized
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS)

deps:
	scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitized: deps
	cmake -S . -B $(SANITIZED) -DCMAKE_BUILD_TYPE=Debug -DTUMBLEKAST_SANITIZE=ON
	cmake --build $(SANITIZED) -j $(JOBS)
