#!/usr/bin/env bash
# Tiny audio files for the pkplayer tests: long enough (20 s) that playback is still running
# while a test talks to the player, small because silence compresses to almost nothing.
set -euo pipefail
cd "$(dirname "$0")"
make() {  # name artist title
  ffmpeg -hide_banner -loglevel error -y -f lavfi -i anullsrc=r=8000:cl=mono -t 20 \
    -c:a libvorbis -q:a -1 -map_metadata -1 -metadata artist="$2" -metadata title="$3" "$1"
}
make "stille_ä.ogg" "Künstler" "Erste Stille"
make "zweite.ogg" "Band" "Zweite Stille"
# A short WAV for exact seeks.
ffmpeg -hide_banner -loglevel error -y -f lavfi -i anullsrc=r=8000:cl=mono -t 6 -c:a pcm_u8 \
  -map_metadata -1 sechs.wav
