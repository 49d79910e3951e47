#!/usr/bin/env bash
# Renders the application icon's PNG sizes for the hicolor theme from its SVG. The PNGs are
# committed beside it; run this after changing the SVG (rsvg-convert: scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
theme=packaging/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "$theme/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --output "$theme/${size}x${size}/apps/plattenkiste.png" \
    "$theme/scalable/apps/plattenkiste.svg"
done
ls -l "$theme"/*/apps
