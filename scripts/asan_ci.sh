#!/usr/bin/env bash
# The test suite under AddressSanitizer and UndefinedBehaviorSanitizer (the asan preset: Debug,
# every report aborts the test that made it). Arguments go to the configure step (e.g.
# -DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan "$@"
cmake --build --preset asan
QT_QPA_PLATFORM=offscreen ctest --preset asan -j2
