#!/usr/bin/env bash
# Tiny cover pictures made by ffmpeg: 4x2 PNG, JPEG and BMP.
set -euo pipefail
cd "$(dirname "$0")"
ff() { ffmpeg -hide_banner -loglevel error -y -f lavfi -i color=c=red:s=4x2 -frames:v 1 "$@"; }
ff front.png
ff -pix_fmt yuvj420p front.jpg
ff -pix_fmt bgr24 back.bmp
