# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# The front door: each target installs the Debian packages it needs that are
# missing, configures, builds and does its job. deps/build*.txt is what building
# and running the program needs, deps/test*.txt what the tests add and
# deps/bench*.txt what the benchmarks add.
JOBS ?= $(shell nproc)
# .ci/run sets it to ON: CI builds with warnings as errors.
WARNINGS_AS_ERRORS ?= OFF
CONFIGURE = cmake --preset $(1) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WARNINGS_AS_ERRORS)

.PHONY: run test core-test test-arm64 sanitize fuzz bench bench-display tidy deps-run deps-test deps-bench format format-check

deps-run:
	scripts/install-deps.sh deps/build*.txt

deps-test:
	scripts/install-deps.sh deps/build*.txt deps/test*.txt deps/bench*.txt

deps-bench:
	scripts/install-deps.sh deps/build*.txt deps/bench*.txt

# The program alone, as shipped: no tests, no benchmarks.
run: deps-run
	$(call CONFIGURE,release)
	cmake --build build-release -j $(JOBS)
	build-release/bin/huepick

# TEST_EXCLUDE: a regular expression of tests left out (ctest -E), and SKIP_FUZZ=1 leaves
# the fuzzing run out, as CI does on its second release (docs/testing.md, "CI's time").
TEST_EXCLUDE ?=
SKIP_FUZZ ?=
test: deps-test
	$(call CONFIGURE,dev)
	cmake --build build -j $(JOBS)
	ctest --preset dev -j $(JOBS) $(if $(TEST_EXCLUDE),-E '$(TEST_EXCLUDE)')
	$(if $(SKIP_FUZZ),,$(MAKE) fuzz)

# `make test` on Debian 13 (Qt 6.8), from a clean clone of HEAD, in a root made from
# Debian's packages and kept in /var/cache/huepick/debian13 (root, mmdebstrap).
.PHONY: test-debian13
test-debian13:
	JOBS=$(JOBS) WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS) TEST_EXCLUDE='$(TEST_EXCLUDE)' \
	  SKIP_FUZZ=$(SKIP_FUZZ) scripts/test-debian13.sh

# Hours of random real input on one program on a virtual X server, checked
# against a model of the window at every step (SOAK_SECONDS, SOAK_SEED); it
# reports the program's resident memory at the start and the end and its exit
# code once closed. A failure is shrunk and kept in build/tests/e2e/random/artifacts/x11/.
SOAK_SECONDS ?= 7200
SOAK_SEED ?=
.PHONY: soak-display
soak-display: deps-test
	$(call CONFIGURE,dev)
	cmake --build build -j $(JOBS) --target huepick huepick_e2e_soak
	build/bin/huepick_e2e_soak $(SOAK_SECONDS) $(SOAK_SEED)

# The Debian package, build-release/huepick_<version>_<arch>.deb, for
# `apt install ./build-release/huepick_*.deb`.
.PHONY: package
package: deps-run
	$(call CONFIGURE,release)
	cmake --build build-release -j $(JOBS) --target package

# Proves the core needs no Qt: configured and tested without the window.
core-test: deps-test
	$(call CONFIGURE,core-only)
	cmake --build build-core -j $(JOBS)
	ctest --preset core-only -j $(JOBS)

# The whole program, its tests and the benchmarks cross-built for arm64 into build-arm64/, in
# a Debian 12 root of its own (scripts/test-arm64.sh), and run under qemu-user: the core's and
# the window's tests on a CPU with SVE2 and on one with NEON alone, the kernel tests again with
# SVE vectors of 256 and 128 bits (test presets arm64, arm64-neon, arm64-sve256,
# arm64-sve128), then every eighth test of the App, X11, Wayland and Random suites on the arm64
# program (arm64-e2e-sample); `make test-arm64-full` runs all of them (arm64-e2e).
.PHONY: test-arm64-full test-arm64-in-root
ARM64_E2E = arm64-e2e-sample
test-arm64-full: ARM64_E2E = arm64-e2e
test-arm64 test-arm64-full:
	JOBS=$(JOBS) WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS) scripts/test-arm64.sh \
	  $(MAKE) --no-print-directory test-arm64-in-root ARM64_E2E=$(ARM64_E2E)

test-arm64-in-root:
	$(call CONFIGURE,arm64)
	cmake --build build-arm64 -j $(JOBS)
	ctest --preset arm64 -j $(JOBS)
	ctest --preset arm64-neon -j $(JOBS)
	ctest --preset arm64-sve256 -j $(JOBS)
	ctest --preset arm64-sve128 -j $(JOBS)
	ctest --preset $(ARM64_E2E) -j $(JOBS)

# The core and its tests cross-built with Debian 13's compilers, in the Debian 13 root of
# `make test-debian13` (on this worktree, as `--here` does), and run under qemu-user.
# `make test-cpus-full` builds each CPU twice, for Debian's baseline, where the portable
# kernel paints, and for its vectors: riscv64 (build-riscv64/, build-riscv64-rvv/) with the
# test presets riscv64 (no vectors) and riscv64-rvv (vectors of 128 bits), the kernel and
# picture tests again with 256 and 1024 bits (riscv64-rvv256, riscv64-rvv1024); big-endian
# s390x (build-s390x/, build-s390x-z14/) with s390x (no vectors), s390x-z15 (the newest CPU
# qemu emulates) and the kernel and picture tests again on a z14 (s390x-z14). `make test-cpus`,
# for CI, builds those tests alone of the vector builds, which hold the portable kernel too,
# and runs riscv64-rvv256, riscv64-rvv1024, s390x-z15-kernels and s390x-z14.
.PHONY: test-cpus test-cpus-full test-cpus-in-root
CPUS_BUILDS = riscv64-rvv s390x-z14
CPUS_TARGETS = --target core_colour_square_kernel_test core_picture_surface_test
CPUS_TESTS = riscv64-rvv256 riscv64-rvv1024 s390x-z15-kernels s390x-z14
test-cpus-full: CPUS_BUILDS = riscv64 riscv64-rvv s390x s390x-z14
test-cpus-full: CPUS_TARGETS =
test-cpus-full: CPUS_TESTS = riscv64 riscv64-rvv riscv64-rvv256 riscv64-rvv1024 s390x s390x-z15 s390x-z14
test-cpus test-cpus-full:
	JOBS=$(JOBS) WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS) scripts/test-debian13.sh --here \
	  $(MAKE) --no-print-directory test-cpus-in-root CPUS_BUILDS="$(CPUS_BUILDS)" \
	  CPUS_TARGETS="$(CPUS_TARGETS)" CPUS_TESTS="$(CPUS_TESTS)"

test-cpus-in-root:
	for preset in $(CPUS_BUILDS); do \
	  $(call CONFIGURE,$$preset) && cmake --build --preset $$preset -j $(JOBS) $(CPUS_TARGETS) || exit 1; \
	done
	for preset in $(CPUS_TESTS); do ctest --preset $$preset -j $(JOBS) || exit 1; done

# The program and its tests (not the benchmarks), built and run under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer; any report fails its test.
sanitize: deps-test
	$(call CONFIGURE,asan)
	cmake --build build-asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Bounded libFuzzer runs (clang) of the picker's event handling and of the
# pasted colour's parser, each starting from its committed corpus; new inputs
# they find stay in build-fuzz/corpus and build-fuzz/css-corpus, and an input
# that fails is saved in build-fuzz/artifacts/ as crash-* or timeout-*, for
# `build/bin/core_picker_fuzz_replay build-fuzz/artifacts/crash-...` (or
# core_css_colour_fuzz_replay).
FUZZ_SECONDS ?= 45
CSS_FUZZ_SECONDS ?= 20
fuzz: deps-test
	$(call CONFIGURE,fuzz)
	cmake --build build-fuzz --target core_picker_fuzzer core_css_colour_fuzzer -j $(JOBS)
	mkdir -p build-fuzz/corpus build-fuzz/css-corpus build-fuzz/artifacts
	build-fuzz/bin/core_picker_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=512 -timeout=20 \
	  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ \
	  build-fuzz/corpus tests/fuzz/corpus
	build-fuzz/bin/core_css_colour_fuzzer -max_total_time=$(CSS_FUZZ_SECONDS) -max_len=1100 \
	  -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ \
	  build-fuzz/css-corpus tests/fuzz/css-corpus

# The shipped build (Release, default x86-64 target) with the benchmarks, medians of five runs.
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
bench: deps-bench
	$(call CONFIGURE,bench)
	cmake --build build-bench -j $(JOBS) --target huepick-bench
	build-bench/bin/huepick-bench $(BENCH_ARGS)

# From a hue move to the screen on Xvfb + openbox and on sway at 3840 x 2160, at the
# start-up size and maximised, and maximised on GNOME and Plasma at 3840 x 2160, beside the
# painter alone (shipped build). Not in CI.
BENCH_DISPLAY_ARGS ?=
bench-display: deps-bench
	scripts/install-deps.sh deps/test-build-e2e.txt deps/test-e2e.txt deps/test-build-wayland.txt \
	  deps/test-wayland.txt deps/test-gnome.txt deps/test-kde.txt
	$(call CONFIGURE,bench)
	cmake --build build-bench -j $(JOBS) --target huepick-bench-display huepick
	build-bench/bin/huepick-bench-display $(BENCH_DISPLAY_ARGS)

SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

format:
	scripts/install-deps.sh deps/test-lint.txt
	clang-format -i $(SOURCES)

format-check:
	scripts/install-deps.sh deps/test-lint.txt
	clang-format --dry-run --Werror $(SOURCES)

# Every file's copyright and licence, as `reuse lint` checks them:
# a header in the file, or .reuse/dep5 where none can go; the texts in LICENSES/.
.PHONY: reuse-lint
reuse-lint:
	scripts/install-deps.sh deps/test-lint.txt
	reuse lint

# clang-tidy over our own sources in TIDY_DIRS with the checks in .clang-tidy; any finding
# fails. CI tidies the program's own (core|window|app) to stay within its time.
TIDY_DIRS ?= core|window|app|bench|tests
tidy: deps-test
	scripts/install-deps.sh deps/test-lint.txt
	$(call CONFIGURE,dev)
	cmake --build build -j $(JOBS)
	run-clang-tidy -quiet -p build -j $(JOBS) '^$(CURDIR)/($(TIDY_DIRS))/'
