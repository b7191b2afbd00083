# make run: install what is missing, build and start the game.
# make test: install what is missing, build with sanitizers and run the whole suite headless.
# make bench: build the release and print the game's figures beside their references.
# make pace: real cracks of "abcdefgh" and a minute of the trace timer against their designed pace
# (within 0.3%), with the worst tick lateness and the processor use; then the crack timed from
# outside the game (the key sent and the data list read through an X server of its own).
# make fuzz: build the fuzz targets with clang and libFuzzer and run each for FUZZ_SECONDS (60).
# make game-check: the sanitized game on an X server of its own, quit with Escape, exits with 0.
# make soak: the long runs of the suite's endurance checks (1,000 killed saves, 1,000 game days).
# make package: the Debian package build-deb/zerolith_<version>_amd64.deb of a release build, checked
# by lintian.
# make format: lay out every C++ file as .clang-format says (make test checks it).
# make install [PREFIX=...]: build the release and install it (default ~/.local, no root needed);
# make uninstall removes what the last install put there.
JOBS ?= $(shell nproc)
PREFIX ?= $(HOME)/.local

.PHONY: format deps test-deps package-deps package run build test test-build screenshots bench bench-deps pace game-check soak fuzz fuzz-deps install uninstall clean

deps:
	@bash scripts/install-deps.sh

test-deps:
	@bash scripts/install-deps.sh --tests

fuzz-deps:
	@bash scripts/install-deps.sh --fuzz

package-deps:
	@bash scripts/install-deps.sh --package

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
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./build/zerolith_screenshots build/screenshots/scale2 aMenu-signup aControl-trace
	@echo "Screenshots written to build/screenshots (and two at twice the pixels in build/screenshots/scale2)"

format: test-deps
	bash tests/format.sh --fix

bench-deps:
	@bash scripts/install-deps.sh --bench

bench: bench-deps
	cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build-rel -j $(JOBS) --target zerolith zerolith_bench zerolith_bare_window zerolith_crack_pace \
		zerolith_outside_crack
	bash bench/run.sh build-rel

game-check: bench-deps test-build
	bash tests/helpers/quitWithEscape.sh build-test/zerolith $(CURDIR)/tests/lsan.supp

pace: bench-deps
	cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build-rel -j $(JOBS) --target zerolith zerolith_crack_pace zerolith_outside_crack
	bash bench/run.sh build-rel pace

soak: test-build
	cd build-test && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZL_DATA_DIR=$(CURDIR)/build-test \
		ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=8 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		ZL_KILL_ROUNDS=1000 ZL_SOAK_DAYS=1000 ./test_persist --gtest_filter='SuddenDeath*:Soak*'

FUZZ_SECONDS ?= 60
FUZZ_TARGETS := savedGame maskFile decodeLine wordList processorOffer textFiles ledger journal
# New inputs a run finds go to build-fuzz/corpus; the checked-in seeds in fuzz/corpus are read only.
fuzz: fuzz-deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DZL_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p build-fuzz/corpus/$$t build-fuzz/findings; \
		echo "== $$t for $(FUZZ_SECONDS) s"; \
		QT_QPA_PLATFORM=offscreen ./build-fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
			-artifact_prefix=build-fuzz/findings/$$t- build-fuzz/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

package: deps package-deps
	cmake -S . -B build-deb -C dist/debian.cmake >/dev/null
	cmake --build build-deb -j $(JOBS) --target zerolith
	rm -f build-deb/zerolith_*.deb
	cd build-deb && cpack -G DEB
	lintian build-deb/zerolith_*.deb

install: build
	cmake --install build --prefix "$(PREFIX)"

uninstall:
	@test -f build/install_manifest.txt || { echo "Nothing installed from this build"; exit 1; }
	xargs -d '\n' rm -f -- < build/install_manifest.txt
	@echo "Removed the files listed in build/install_manifest.txt"

clean:
	rm -rf build build-test build-rel build-fuzz build-deb
