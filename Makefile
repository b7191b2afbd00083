# make run: install what is missing, build and start the game.
# make test: install what is missing, build with sanitizers and run the whole suite headless.
# make bench: build the release and print the game's figures beside their references.
# make soak: the long runs of the suite's endurance checks (1,000 killed saves, 1,000 game days).
# make install [PREFIX=...]: build the release and install it (default ~/.local, no root needed);
# make uninstall removes what the last install put there.
JOBS ?= $(shell nproc)
PREFIX ?= $(HOME)/.local

.PHONY: deps test-deps run build test test-build screenshots bench soak install uninstall clean

deps:
	@bash scripts/install-deps.sh

test-deps:
	@bash scripts/install-deps.sh --tests

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build -j $(JOBS) --target zerolith

run: build
	./build/zerolith

test-build: test-deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZL_SANITIZE=ON -DZL_WERROR=ON >/dev/null
	cmake --build build-test -j $(JOBS)

test: test-build
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error

screenshots: build
	cmake --build build -j $(JOBS) --target zerolith_screenshots
	QT_QPA_PLATFORM=offscreen ./build/zerolith_screenshots build/screenshots
	@echo "Screenshots written to build/screenshots"

bench: test-deps
	cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build-rel -j $(JOBS) --target zerolith_bench
	./build-rel/zerolith_bench

soak: test-build
	cd build-test && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZL_DATA_DIR=$(CURDIR)/build-test \
		ZL_KILL_ROUNDS=1000 ZL_SOAK_DAYS=1000 ./test_persist --gtest_filter='SuddenDeath*:Soak*'

install: build
	cmake --install build --prefix "$(PREFIX)"

uninstall:
	@test -f build/install_manifest.txt || { echo "Nothing installed from this build"; exit 1; }
	xargs -d '\n' rm -f -- < build/install_manifest.txt
	@echo "Removed the files listed in build/install_manifest.txt"

clean:
	rm -rf build build-test build-rel
