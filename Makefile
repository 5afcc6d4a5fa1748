# Set-up, build, play and test in one step each; CMake does the real work.
BUILD := build
PACKAGE := build-package
PREFIX := /usr/local
SANITIZED := build-sanitized
THREADS_SANITIZED := build-tsan
FUZZ := build-fuzz
FUZZ_SECONDS := 30
# Every fuzz input is written to disk; memory-backed files keep that fast.
FUZZ_TMPDIR := $(if $(wildcard /dev/shm),TMPDIR=/dev/shm)
JOBS := $(shell nproc)
# Ninja keeps every core busy to the end of a build, where make's per-target
# steps leave one idle. A build folder keeps the generator it was made with.
export CMAKE_GENERATOR ?= Ninja

# The long randomized session against the game window, under the sanitizers
# as the window's tests run: a fresh seed each time unless one is given
# (make soak SOAK_SEED=1234 replays that session).
SOAK_EVENTS := 100000
SOAK_SEED := $(shell date +%s)

# The tests, which CI runs, treat every compiler warning as an error; a
# player's first build of the game does not. The build folders keep the
# setting once made, so switching between the two rebuilds nothing.
test: WARNINGS := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON

.PHONY: run install package test bench soak deps test-deps game build sanitized thread-sanitized fuzz fuzzer

run: game
	./$(BUILD)/tumblekast

# The program learns at build time where it is installed (it keeps its
# settings elsewhere there), so the prefix is set before building.
install: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(BUILD) --target tumblekast -j $(JOBS)
	cmake --install $(BUILD)

# A Debian package, built in a folder of its own for /usr/games. Two builds
# of the same commit give the same bytes: the times the package and its
# embedded pictures and sounds carry are the last commit's, not the checkout's.
# Outside a git clone the files' own times are used. Each library is compiled
# as one file, as in the sanitized tree, which halves the package's build;
# the plain tree still compiles the same files one by one.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
package: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
endif
package: test-deps
	cmake -S . -B $(PACKAGE) -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games
	cmake --build $(PACKAGE) --target tumblekast -j $(JOBS)
	cd $(PACKAGE) && cpack -G DEB

# The two small trees build side by side, as neither keeps both cores busy.
# The fuzzer keeps one core busy for its half minute, while the tests run
# beside it; its report follows theirs. The package test, which builds the
# whole game once more, runs last and alone.
test: build sanitized
	@$(MAKE) --no-print-directory -j 2 --output-sync=target thread-sanitized fuzzer WARNINGS="$(WARNINGS)"
	@$(FUZZ_RUN) > $(FUZZ)/run.log 2>&1 & fuzzing=$$!; \
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --label-exclude "^alone$$" && \
	ctest --test-dir $(SANITIZED) --output-on-failure -j $(JOBS) && \
	ctest --test-dir $(THREADS_SANITIZED) --output-on-failure -j $(JOBS); tested=$$?; \
	wait $$fuzzing; fuzzed=$$?; \
	if [ $$fuzzed -eq 0 ]; then tail -n 12 $(FUZZ)/run.log; else cat $(FUZZ)/run.log; fi; \
	[ $$tested -eq 0 ] && [ $$fuzzed -eq 0 ]
	ctest --test-dir $(BUILD) --output-on-failure --label-regex "^alone$$"

# The benchmarks need a real X server for the dice table to show its frames.
# The game's sound goes to a PulseAudio null sink of the benchmark's own,
# which the exit benchmark also stops under the game.
# The first roll and the window run once more on a screen with two device
# pixels to each logical one, where every frame moves four times the pixels.
bench: build
	xvfb-run -a $(BUILD)/bench/dice_table_bench
	xvfb-run -a bench/with_null_sink.sh $(BUILD)/bench/window_bench $(BUILD)/tumblekast
	bench/with_null_sink.sh $(BUILD)/bench/sound_bench
	xvfb-run -a bench/with_null_sink.sh bench/exit_bench.sh $(BUILD)/tumblekast
	$(BUILD)/bench/language_bench
	xvfb-run -a dbus-run-session -- bench/with_null_sink.sh $(BUILD)/bench/bus_answer_bench
	@echo "At QT_SCALE_FACTOR=2:"
	QT_SCALE_FACTOR=2 xvfb-run -a $(BUILD)/bench/dice_table_bench --benchmark_filter=BM_FirstRoll
	QT_SCALE_FACTOR=2 xvfb-run -a bench/with_null_sink.sh $(BUILD)/bench/window_bench $(BUILD)/tumblekast

# Its length is counted in events: QtTest's five-minute watchdog, which a
# session this long outlasts, is moved out to a day.
soak: sanitized
	QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=86400000 \
		TUMBLEKAST_RANDOM_SEED=$(SOAK_SEED) TUMBLEKAST_RANDOM_EVENTS=$(SOAK_EVENTS) \
		$(SANITIZED)/tests/shell/random_play_test/random_play_test

deps:
	scripts/install-deps.sh

test-deps:
	scripts/install-deps.sh --test

# Only the game, for playing.
game: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target tumblekast -j $(JOBS)

# Everything: the game, the tests, the benchmarks and the generators.
build: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTUMBLEKAST_BENCHMARKS=ON $(WARNINGS)
	cmake --build $(BUILD) -j $(JOBS)

# The same tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the window's tests there alone, built by clang: it compiles them in about two thirds of GCC's time, and the
# code meets a second compiler's warnings. Each library and test program is
# compiled as one file (a unity build), which takes half the time again; the
# plain tree still compiles every file on its own, so a missing include shows.
# lld links the sanitized programs in a quarter of the time; the plain tree
# keeps the system's linker, which marks the hardened program as the
# package's is.
sanitized: test-deps
	cmake -S . -B $(SANITIZED) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_UNITY_BUILD=ON \
		-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DTUMBLEKAST_SANITIZE=ON -DBUILD_TESTING=ON $(WARNINGS)
	cmake --build $(SANITIZED) -j $(JOBS)

# The tests of the code that starts threads of its own, the sound's, once more
# under ThreadSanitizer, which cannot share a program with AddressSanitizer.
# Only those programs are built, as one file each, in a tree of their own.
thread-sanitized: test-deps
	cmake -S . -B $(THREADS_SANITIZED) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_UNITY_BUILD=ON \
		-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DTUMBLEKAST_SANITIZE_THREADS=ON -DBUILD_TESTING=ON $(WARNINGS)
	cmake --build $(THREADS_SANITIZED) --target sound_test_programs -j $(JOBS)

# A short libFuzzer run over the settings file reader and writer. New inputs
# it finds go to $(FUZZ)/corpus, and the input of a crash, leak or timeout to
# $(FUZZ)/artifacts; the seeds stay as they are.
FUZZ_RUN = $(FUZZ_TMPDIR) $(FUZZ)/tests/fuzz/settings_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	-print_final_stats=1 -artifact_prefix=$(FUZZ)/artifacts/ $(FUZZ)/corpus tests/fuzz/seeds

fuzz: fuzzer
	$(FUZZ_RUN)

fuzzer: test-deps
	cmake -S . -B $(FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTUMBLEKAST_FUZZ=ON $(WARNINGS)
	cmake --build $(FUZZ) --target settings_fuzzer -j $(JOBS)
	mkdir -p $(FUZZ)/corpus $(FUZZ)/artifacts
