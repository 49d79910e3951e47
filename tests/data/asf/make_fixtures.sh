#!/bin/sh
# Makes the ASF fixtures: tiny WMA files from ffmpeg (0.1 s of silence, mono, 8 kHz), attributes
# added with mutagen, and byte-crafted broken headers (make_fixtures.py).
set -eu
cd "$(dirname "$0")"
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3
enc() { ffmpeg -hide_banner -loglevel error -y -f lavfi -i anullsrc=r=8000:cl=mono -t 0.1 \
    -c:a wmav2 -b:a 24k -fflags +bitexact -flags:a +bitexact "$@"; }

enc -map_metadata -1 plain.wma
enc -metadata title="Tëst Title" -metadata artist="Ärtist" -metadata album="Album X" \
    -metadata genre=Rock -metadata date=2001 -metadata track=3 -metadata comment=Kommentar \
    -metadata copyright="(c) Me" -metadata composer=Komponist ffmpeg_tags.wma
cp ffmpeg_tags.wma "Künstler – Lied ü.wma"
"$PY" make_fixtures.py
