#!/usr/bin/env bash
# Build with AddressSanitizer and UndefinedBehaviorSanitizer and run every test: ./test.sh [ctest args]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The game folders include only earlier layers (platform -> record -> ... -> flow -> app).
"$here/scripts/check-layers.sh"
# Game code outside src/platform stays free of POSIX and Linux-only calls (the Android build).
"$here/scripts/check-portable.sh"
"$here/scripts/setup.sh" "$here/build-test" -DCMAKE_BUILD_TYPE=Debug -DKB_SANITIZE=ON -DKB_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
cmake --build "$here/build-test"
# The fuzz targets (clang's libFuzzer, same sanitizers); their short runs are the tests fuzz.*.
"$here/scripts/build-fuzz.sh"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$here/build-test"
ctest --output-on-failure -j"$(nproc)" "$@"
