# SPDX-License-Identifier: GPL-3.0-or-later
# Set-up, build, run and test in one place. Every target installs what is missing first.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

SANITIZE_DIR ?= build-sanitize
FUZZ_SECONDS ?= 60

.PHONY: deps configure build run test bench differential sanitize-configure sanitize fuzz package reproducible clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/tavik

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

bench: build
	@cmake --build $(BUILD_DIR) --target benchmarks
	@for b in $(BUILD_DIR)/bench/bench_*; do \
		if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; \
	done

differential: configure
	@cmake --build $(BUILD_DIR) --target differential_expr
	$(BUILD_DIR)/tests/expr/differential_expr

# A Debian package (build/tavik_<version>_<arch>.deb) with CPack.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The package built twice from scratch, from two copies of this source in different places, each
# built in a folder build/ inside it as make package builds, and the two packages compared byte
# for byte. Only what the package needs is built (no tests), and without a compiler cache, so
# that each copy is really compiled.
REPRODUCIBLE_DIR ?= build-reproducible
REPRODUCIBLE_COPIES = $(REPRODUCIBLE_DIR)/one/tavik $(REPRODUCIBLE_DIR)/second/place/tavik
reproducible: deps
	rm -rf $(REPRODUCIBLE_DIR)
	@for copy in $(REPRODUCIBLE_COPIES); do \
		mkdir -p $$copy && tar --exclude='./build*' -cf - . | tar -xf - -C $$copy && \
		cmake -S $$copy -B $$copy/build -G Ninja $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER_LAUNCHER= \
			-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON > /dev/null && \
		cmake --build $$copy/build --target tavik package_documents || exit 1; \
	done
	packaging/reproducible.sh $(addsuffix /build,$(REPRODUCIBLE_COPIES))

# The suite and the replay of every fuzz corpus, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of its own; any report fails.
sanitize-configure: deps
	@CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTAVIK_SANITIZE=ON > /dev/null

sanitize: sanitize-configure
	@cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/fuzz/lsan.supp ctest --output-on-failure -j2

# Each fuzz target for FUZZ_SECONDS, from its seed corpus; what it finds is left in $(SANITIZE_DIR)/fuzz.
fuzz: sanitize-configure
	@cmake --build $(SANITIZE_DIR) --target fuzz_targets
	@tests/fuzz/run-fuzzers.sh $(SANITIZE_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) build-reproducible
