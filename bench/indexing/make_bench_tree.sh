#!/bin/bash
# Generates a music tree for index_bench and taglib_peer (not committed): COUNT media files of
# mixed formats, made by the encoders once and copied with varied tags into artist/album
# folders, every third album split into "CD 1"/"CD 2", with cover files beside the tracks.
# Usage: make_bench_tree.sh [TARGET=/tmp/pk-bench-index] [COUNT=20000]
set -euo pipefail
target=${1:-/tmp/pk-bench-index}
count=${2:-20000}
src=$(mktemp -d)
trap 'rm -rf "$src"' EXIT
ff() { ffmpeg -y -v quiet "$@"; }
ff -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=2" -ac 2 "$src/s.wav"
ff -f lavfi -i "color=c=blue:s=64x64" -frames:v 1 "$src/cover.jpg"
for v in 0 1 2 3; do
    lame --quiet -b 128 --tt "Titel $v" --ta "Künstler $v" --tl "Album $v" --ty 200$v --tg Rock \
        --tn $((v + 1)) "$src/s.wav" "$src/t$v.mp3"
    lame --quiet -V 4 --tt "VBR $v" --ta "Band $v" "$src/s.wav" "$src/v$v.mp3"
    flac -s -f -T "TITLE=Flac $v" -T "ARTIST=Künstler $v" -T "ALBUM=Album $v" -o "$src/f$v.flac" \
        "$src/s.wav"
    oggenc -Q -q 0 -t "Ogg $v" -a "Gruppe $v" -o "$src/o$v.ogg" "$src/s.wav"
done
ff -i "$src/s.wav" -ar 8000 -ac 1 -c:a pcm_u8 "$src/w0.wav"
ff -i "$src/s.wav" -c:a wmav2 -b:a 64k -metadata title="WMA" -metadata artist=Künstler "$src/a0.wma"
kinds=(t0.mp3 v1.mp3 f2.flac o3.ogg t1.mp3 f0.flac o1.ogg t2.mp3 w0.wav a0.wma v3.mp3 t3.mp3)
rm -rf "$target"
for ((i = 0; i < count; i++)); do
    album=$((i / 12))
    dir="$target/Künstler $((album % 300))/Album $album"
    ((album % 3 == 0)) && dir="$dir/CD $((i % 2 + 1))"
    if [[ ! -d $dir ]]; then
        mkdir -p "$dir"
        cp "$src/cover.jpg" "$dir/folder.jpg"
    fi
    kind=${kinds[i % ${#kinds[@]}]}
    cp "$src/$kind" "$dir/$(printf '%05d' "$i") Stück.${kind##*.}"
done
du -sh "$target"
