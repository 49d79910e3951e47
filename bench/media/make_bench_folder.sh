#!/bin/bash
# Makes a mixed folder of small media files for media_read_bench (not committed):
# a handful made by the encoders, copied into artist/album folders up to COUNT files.
# Usage: make_bench_folder.sh [TARGET=/tmp/pk-bench-media] [COUNT=20000]
set -euo pipefail
target=${1:-/tmp/pk-bench-media}
count=${2:-20000}
src=$(mktemp -d)
trap 'rm -rf "$src"' EXIT
ff() { ffmpeg -y -v quiet "$@"; }

ff -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=1" -ac 2 "$src/sine.wav"
ff -f lavfi -i "anoisesrc=color=pink:sample_rate=44100:duration=1:amplitude=0.2" -ac 2 "$src/noise.wav"
lame --quiet -b 128 --cbr --tt "Titel CBR" --ta "Künstler" --tl "Album" --ty 2001 --tg Rock \
    "$src/sine.wav" "$src/cbr.mp3"
lame --quiet -V 4 --vbr-new --tt "Titel VBR" --ta "Künstler" --tl "Album" --ty 2002 \
    "$src/noise.wav" "$src/vbr.mp3"
flac -s -f -T "TITLE=Titel FLAC" -T "ARTIST=Künstler" -o "$src/a.flac" "$src/sine.wav"
oggenc -Q -q 0 -t "Titel OGG" -a "Künstler" -o "$src/a.ogg" "$src/sine.wav"
ff -i "$src/sine.wav" -ar 8000 -ac 1 -c:a pcm_u8 -metadata title="Titel WAV" "$src/a.wav"
ff -i "$src/sine.wav" -c:a wmav2 -b:a 64k -metadata title="Titel WMA" -metadata artist=Künstler \
    "$src/a.wma"

kinds=(cbr.mp3 vbr.mp3 a.flac a.ogg a.wav a.wma)
rm -rf "$target"
for ((i = 0; i < count; i++)); do
    dir="$target/Artist $((i % 97))/Album $((i % 251))"
    [[ -d $dir ]] || mkdir -p "$dir"
    kind=${kinds[i % ${#kinds[@]}]}
    cp "$src/$kind" "$dir/$(printf '%05d' "$i") Titel.${kind##*.}"
done
du -sh "$target"
