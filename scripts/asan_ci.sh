#!/usr/bin/env bash
# The logic tests under AddressSanitizer and UndefinedBehaviorSanitizer (the asan preset: clang,
# Debug, every report aborts the test that made it). The widgets are left to the normal build:
# with them the sanitizer build would double the time CI takes. Arguments go to the configure
# step (e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan -DPK_BUILD_GUI=OFF "$@"
cmake --build --preset asan
ctest --preset asan -j2
