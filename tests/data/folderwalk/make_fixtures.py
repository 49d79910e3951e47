#!/usr/bin/env python3
"""Seed inputs of the folder-walk fuzz target: byte 0 the options (bit 0 subfolders, bit 1
debug log, bits 2-3 filter), then the start folder below the tree's root and the tree's paths,
one a line (a trailing "/" makes a folder). The trees copy the music trees of the indexing
tests; infloop_* are inputs that once made the walk run for ever."""
from pathlib import Path

SUBFOLDERS, DEBUG, AUDIO, VIDEO, ALL = 1, 2, 4, 8, 12

TREES = {
    "music_tree.txt": (SUBFOLDERS | AUDIO, "Musik Sammlung", [
        "Musik Sammlung/Künstler mp3/Album/CD 1/artist_title.mp3",
        "Musik Sammlung/Künstler mp3/Album/CD 1/cover.jpg",
        "Musik Sammlung/Künstler flac/Album/CD 2/placeholder.flac",
        "Musik Sammlung/Künstler indexing/Album/CD 1/drei Spuren.cue",
        "Musik Sammlung/Künstler indexing/Album/CD 2/ohne Tags.wav",
        "Musik Sammlung/Filme/c.avi",
    ]),
    "excluded_and_empty.txt": (SUBFOLDERS | DEBUG | ALL, "", [
        "a.mp3", "b.ogg", "Unter/c.flac", "recycler/x.mp3", "Leer/", "song.Mp3", "ohne_endung",
    ]),
    "no_subfolders.txt": (VIDEO, "Filme", ["Filme/a.avi", "Filme/Sub/b.mkv"]),
    "infloop_nul_start.txt": (SUBFOLDERS, "Musik\0x", ["Musik/Sub/a.mp3", "Musik/Sub/Tief/"]),
}

here = Path(__file__).parent
for name, (options, start, paths) in TREES.items():
    text = "\n".join([start] + paths).encode("utf-8")
    (here / name).write_bytes(bytes([options]) + text)
