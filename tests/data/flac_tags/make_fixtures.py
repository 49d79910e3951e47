#!/usr/bin/python3
"""Makes the FLAC tag fixtures: 0.1 s of quiet noise (8 kHz mono) encoded by flac, comments and
pictures written by flac, metaflac and mutagen, and byte-crafted block lists.

Run from anywhere: /usr/bin/python3 tests/data/flac_tags/make_fixtures.py
"""
import os
import struct
import subprocess
import tempfile

from mutagen.flac import FLAC, Picture

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def image(name, spec, pix=None):
    """A tiny picture made by ffmpeg."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, name)
        args = ["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", spec, "-frames:v", "1"]
        if pix:
            args += ["-pix_fmt", pix]
        subprocess.run(args + [out], check=True)
        return open(out, "rb").read()


def encode(name, extra):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "s.wav")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "anoisesrc=r=8000:a=0.05:seed=7", "-ac", "1", "-t", "0.1", "-c:a", "pcm_s16le", wav],
                       check=True)
        subprocess.run(["flac", "-s", "-f", "--no-seektable"] + extra + ["-o", path(name), wav],
                       check=True)


def main():
    jpeg = image("c.jpg", "color=blue:s=4x2", "yuvj420p")
    png = image("c.png", "color=red:s=3x5")
    with tempfile.TemporaryDirectory() as tmp:
        cover = os.path.join(tmp, "cover.jpg")
        open(cover, "wb").write(jpeg)
        encode("flac_basic.flac", ["--tag=TITLE=Flac Titel", "--tag=ARTIST=Flac Künstler",
                                   "--tag=ALBUM=Flac Album", "--tag=DATE=2011",
                                   "--tag=TRACKNUMBER=2", "--tag=GENRE=Ambient",
                                   "--tag=REPLAYGAIN_TRACK_GAIN=-3 dB", "--tag=ORGANIZATION=Label",
                                   "--tag=COMPOSER=Komponistin",
                                   "--picture=3|image/jpeg|Vorne|4x2x24|" + cover,
                                   "--padding=64"])
    # Two pictures written by mutagen, a seek table and an application block kept in place.
    encode("mutagen_pictures.flac", ["--padding=16"])
    subprocess.run(["metaflac", "--add-seekpoint=1", path("mutagen_pictures.flac")], check=True)
    f = FLAC(path("mutagen_pictures.flac"))
    f["TITLE"] = "Zwei Bilder"
    f["ENCODER"] = "mutagen"
    for data, mime, kind in ((png, "image/png", 4), (jpeg, "image/jpeg", 3)):
        p = Picture()
        p.data, p.mime, p.type = data, mime, kind
        f.add_picture(p)
    f.save()
    # 300 comments: above the count that is read.
    encode("comments_300.flac", [])
    with tempfile.TemporaryDirectory() as tmp:
        tags = os.path.join(tmp, "tags.txt")
        open(tags, "w").write("".join("TITLE=t%d\n" % i for i in range(300)))
        subprocess.run(["metaflac", "--import-tags-from=" + tags, path("comments_300.flac")],
                       check=True)
    encode("Überall Ümlaute.flac", ["--tag=TITLE=Ä Ö Ü ß"])
    # Crafted: a block whose length reaches beyond the file, and an ID3v2 tag before "fLaC".
    basic = open(path("flac_basic.flac"), "rb").read()
    broken = bytearray(basic)
    broken[4 + 4 + 34 + 1:4 + 4 + 34 + 4] = struct.pack(">I", 0x00FFFFF0)[1:]
    open(path("bogus_block_length.flac"), "wb").write(bytes(broken))
    id3 = b"ID3\x03\0\0\0\0\0\x0bTIT2\0\0\0\x01\0\0\0"
    open(path("id3_in_front.flac"), "wb").write(id3 + basic)


if __name__ == "__main__":
    main()
