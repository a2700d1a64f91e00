# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Pronosto: `make run` starts the program, `make test` runs every test, `make package` builds the
# Debian package. Each installs what is missing from Debian's packages first; the package, only
# what building needs.

BUILD      ?= build
PACKAGE_BUILD ?= build-package
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DPRONOSTO_WERROR=ON
endif

# The package and test builds compile the same sources with the same flags: ccache (one of the
# build tools) lets the second reuse the first's objects. The cache is the tree's own, so a fresh
# clone starts from nothing, and paths are taken relative to it, so the build folders share it.
CMAKE_FLAGS += -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_DIR ?= $(CURDIR)/.cache/ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true

.PHONY: all deps deps-build deps-bench deps-fuzz build run test test-sanitize bench fuzz package \
        screenshot install clean

all: build

# What the tests need: building, running and the tools the tests drive.
deps:
	@./scripts/install-deps.sh test

deps-build:
	@./scripts/install-deps.sh build

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/pronosto

test: build
	./scripts/run-tests.sh $(BUILD)

# Installs into CMAKE_INSTALL_PREFIX (/usr/local unless configured otherwise); DESTDIR stages it.
install: build
	cmake --install $(BUILD)

# pronosto_<version>_<arch>.deb and its debug symbols, pronosto-dbgsym_<version>_<arch>.ddeb, at the
# top of the sources. A build of its own, without the tests and for /usr, as a distribution makes
# it; lintian's warnings fail it as its errors do.
$(PACKAGE_BUILD)/build.ninja: | deps-build
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRONOSTO_BUILD_TESTS=OFF \
	    -DCMAKE_INSTALL_PREFIX=/usr $(CMAKE_FLAGS)

package: deps-build $(PACKAGE_BUILD)/build.ninja
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	rm -f pronosto_*.deb pronosto-dbgsym_*.ddeb
	cd $(PACKAGE_BUILD) && cpack -G DEB
	lintian --fail-on error,warning pronosto_*.deb pronosto-dbgsym_*.ddeb
	./packaging/check-dbgsym.sh pronosto_*.deb pronosto-dbgsym_*.ddeb

# The AppStream screenshot: the real tournament of 2002 as the main window shows it.
screenshot: build
	$(BUILD)/pronosto --actual-results $(BUILD)/actual-2002.ini
	$(BUILD)/pronosto --results $(BUILD)/actual-2002.ini --picture packaging/screenshot.png --scale 1

$(ASAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPRONOSTO_SANITIZE=ON $(CMAKE_FLAGS)

test-sanitize: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	./scripts/run-tests.sh $(ASAN_BUILD)

$(BENCH_BUILD)/build.ninja: | deps-bench
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRONOSTO_BUILD_BENCH=ON -DPRONOSTO_BUILD_TESTS=OFF $(CMAKE_FLAGS)

deps-bench:
	@./scripts/install-deps.sh bench

bench: deps-bench $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./scripts/run-bench.sh $(BENCH_BUILD)

# The results-file fuzz target under clang's libFuzzer for FUZZ_SECONDS; new inputs go to
# $(FUZZ_BUILD)/corpus, failures to $(FUZZ_BUILD)/crashes.
deps-fuzz:
	@./scripts/install-deps.sh fuzz

$(FUZZ_BUILD)/build.ninja: | deps-fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DPRONOSTO_FUZZ=ON -DPRONOSTO_BUILD_TESTS=OFF

fuzz: deps-fuzz $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_resultsfile
	./scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
