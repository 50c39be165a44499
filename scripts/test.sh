#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test: once as built, once
# under AddressSanitizer + UndefinedBehaviorSanitizer (the headless and the renderer's tests), and
# under ThreadSanitizer (those and the window tests). The window tests run on private Xvfb
# displays. Every test has a time bound of its own (tests/CMakeLists.txt); --timeout bounds any
# test that has none, in place of ctest's 1,500 s.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
ctest_args=(--output-on-failure -j"$jobs" --timeout 300)

run_suite() {  # name, extra cmake arguments...
  local name=$1
  shift
  echo "=== $name"
  cmake -S . -B "build/$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "build/$name" -j"$jobs"
}

run_suite test
ctest --test-dir build/test "${ctest_args[@]}"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite asan -DSANITIZE=address,undefined -DBUILD_WINDOW=OFF -DBUILD_BENCHMARKS=OFF
ctest --test-dir build/asan "${ctest_args[@]}"

export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
run_suite tsan -DSANITIZE=thread -DBUILD_BENCHMARKS=OFF
# The whole game in a window adds no thread of its own to what the window tests cover, and is
# slow under the sanitizer on a small machine.
ctest --test-dir build/tsan "${ctest_args[@]}" -E '^GameWindow'

