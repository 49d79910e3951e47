#!/usr/bin/env bash
# Makes the documentation's pictures in docs/images/ from the real windows, offscreen:
# the cover browser, the list print as PDF and (with pdftoppm) its first page as PNG.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake --preset default
cmake --build build --target docs_screenshots -j2
out=docs/images
mkdir -p "$out"
# The offscreen screen is 1280 × 720, the size the cover browser takes.
screens=$(mktemp --suffix=.json)
trap 'rm -f "$screens"' EXIT
printf '{"screens":[{"name":"docs","x":0,"y":0,"width":1280,"height":720,"logicalDpi":96}]}\n' >"$screens"
QT_QPA_PLATFORM="offscreen:configfile=$screens" build/docs/docs_screenshots "$out"
if command -v pdftoppm >/dev/null; then
  pdftoppm -png -r 90 -f 1 -l 1 -singlefile "$out/list_print.pdf" "$out/list_print"
fi
ls -l "$out"
