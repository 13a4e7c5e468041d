#!/usr/bin/env bash
# Sets up, builds and runs every test, headless: once as shipped, once more
# with AddressSanitizer and UndefinedBehaviorSanitizer, and the threaded ones a
# third time with ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs="$(nproc)"
root="$PWD"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

# The fuzzer is already built with both sanitizers; everything else runs again under them.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_SANITIZE=ON -DVK_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs" -E '^fuzz\.')

# The tests of what runs threads (the engine, the game, the connection and
# the background jobs) once more under ThreadSanitizer. tests/tsan.supp says
# which of Qt's insides it does not check, and why; our own code it checks.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVK_TSAN=ON -DVK_BUILD_BENCH=OFF
cmake --build build-tsan -j"$jobs" --target vk_threaded_tests
(cd build-tsan && QT_QPA_PLATFORM=offscreen \
  TSAN_OPTIONS="suppressions=$root/tests/tsan.supp:die_after_fork=0" \
  ctest --output-on-failure -j"$jobs" -R '^(engine|game|net|platform)\.' -E '_(x11|atspi)$')
