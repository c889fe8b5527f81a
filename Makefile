# The front door: `make run` plays, `make test` checks.
JOBS ?= $(shell nproc)
DEBUG_DIR := build/debug
RELEASE_DIR := build/release
FUZZ_DIR := build/fuzz
# Seconds each fuzz target runs: `make fuzz FUZZ_SECONDS=300`.
FUZZ_SECONDS ?= 60
FUZZ_CC ?= clang-14
FUZZ_CXX ?= clang++-14

.PHONY: deps run autoplay play play-match test bench release debug fuzz-build fuzz clean

deps:
	@scripts/install-deps

release: deps
	@cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
	@cmake --build $(RELEASE_DIR) -j $(JOBS)

debug: deps
	@cmake -S . -B $(DEBUG_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCRICKET_SANITIZE=ON > /dev/null
	@cmake --build $(DEBUG_DIR) -j $(JOBS)

# The single-player loop headless: the country chosen, a two-over quick match set up and paid in
# the menus, played live through the display by scripted taps and swipes, and back to the menu.
run: release
	$(RELEASE_DIR)/cricket --headless --seed 11 --data-dir $$(mktemp -d) --script tests/scripts/quick-match-loop.script

autoplay: release
	$(RELEASE_DIR)/cricket --headless --seed 1 --script tests/scripts/autoplay-match.script

# The game in the window as a player starts it: the start-up scene, then the menu.
play: release
	$(RELEASE_DIR)/cricket --seed 1

# Straight into a twenty-over match in the window, past the menus.
play-match: release
	$(RELEASE_DIR)/cricket --seed 1 --script scripts/play.script

# The suite runs on both builds: the sanitizers catch faults in one, the other is what ships. The
# fuzz targets are built too, so they cannot break unseen, and replay their kept inputs once.
# A test that names no data folder gets one in the build tree, never the user's own.
test: debug release fuzz-build
	cd $(DEBUG_DIR) && XDG_DATA_HOME=$(CURDIR)/$(DEBUG_DIR)/test-data-home ctest --output-on-failure --timeout 600 -j $(JOBS)
	cd $(RELEASE_DIR) && XDG_DATA_HOME=$(CURDIR)/$(RELEASE_DIR)/test-data-home ctest --output-on-failure --timeout 600 -j $(JOBS)
	@scripts/fuzz $(FUZZ_DIR) 0

fuzz-build: deps
	@CC=$(FUZZ_CC) CXX=$(FUZZ_CXX) cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCRICKET_FUZZ=ON > /dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: fuzz-build
	@scripts/fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: release
	$(RELEASE_DIR)/cricket_bench

clean:
	rm -rf build
