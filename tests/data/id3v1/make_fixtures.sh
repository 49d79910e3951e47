#!/usr/bin/env bash
# Makes the ID3v1 fixtures: real MP3 audio from lame, tags from mutagen, and byte-written
# blocks for the precise cases. Run from this folder; needs lame and python3-mutagen.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 0.1 s of silence, mono, 8 kHz: a few hundred bytes of real MPEG frames.
head -c 1600 /dev/zero > "$tmp/silence.raw"
lame --quiet -r -s 8 -m m --bitwidth 16 --signed --little-endian -b 32 "$tmp/silence.raw" plain.mp3

cp plain.mp3 mutagen_v1.mp3
cp plain.mp3 "Künstler – Ärger.mp3"
/usr/bin/python3 make_fixtures.py
