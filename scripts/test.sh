#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test: once as built, once
# under AddressSanitizer + UndefinedBehaviorSanitizer (the headless tests), and under
# ThreadSanitizer (the headless and the window tests). The window tests run on private Xvfb displays.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

run_suite() {  # name, extra cmake arguments...
  local name=$1
  shift
  echo "=== $name"
  cmake -S . -B "build/$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "build/$name" -j"$jobs"
}

run_suite test
ctest --test-dir build/test --output-on-failure -j"$jobs"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite asan -DSANITIZE=address,undefined -DBUILD_WINDOW=OFF -DBUILD_BENCHMARKS=OFF
ctest --test-dir build/asan --output-on-failure -j"$jobs"

export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
run_suite tsan -DSANITIZE=thread -DBUILD_BENCHMARKS=OFF
# The whole game in a window adds no thread of its own to what the window tests cover, and is
# slow under the sanitizer on a small machine.
ctest --test-dir build/tsan --output-on-failure -j"$jobs" -E '^GameWindow'

