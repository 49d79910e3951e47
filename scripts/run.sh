#!/usr/bin/env bash
# Set-up, build and start Plattenkiste.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default
exec build/bin/Plattenkiste "$@"
