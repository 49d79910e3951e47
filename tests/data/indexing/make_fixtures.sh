#!/bin/bash
# Tiny media files with known tags for the index build tests (encoders only).
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ffmpeg -v quiet -y -f lavfi -i "anullsrc=r=8000:cl=mono" -t 0.1 -c:a pcm_s16le \
    -map_metadata -1 -fflags +bitexact "$tmp/s.wav"
lame --quiet -b 8 -m m --id3v2-only --ta "Künstler" --tt "Lied" --tl "Das Album" --ty 2001 \
    --tg Rock --tn 3 --tv TBPM=128 "$tmp/s.wav" artist_title.mp3
oggenc -Q -t "Solo Gesang" -o only_title.ogg "$tmp/s.wav"
flac -s -f -T "TITLE=Untitled Track" -T "ARTIST=Jemand" -o placeholder.flac "$tmp/s.wav"
cp "$tmp/s.wav" "ohne Tags.wav"
cat > "drei Spuren.cue" <<'CUE'
PERFORMER "Die Ärzte"
TITLE "Live"
FILE "drei Spuren.wav" WAVE
  TRACK 01 AUDIO
    TITLE "Eins"
    PERFORMER "A"
    INDEX 01 00:00:00
  TRACK 02 AUDIO
    TITLE "Zwei"
    PERFORMER "B"
    INDEX 01 01:00:00
  TRACK 03 AUDIO
    TITLE "Drei"
    PERFORMER "C"
    INDEX 01 02:30:10
CUE
