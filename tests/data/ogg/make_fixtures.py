#!/usr/bin/python3
"""Makes the Ogg Vorbis fixtures: 0.1 s of silence (8 kHz mono) encoded by oggenc, comments
written by oggenc and mutagen, and byte-crafted comment headers for the malformed cases.

Run from anywhere: /usr/bin/python3 tests/data/ogg/make_fixtures.py
"""
import os
import struct
import subprocess
import tempfile

from mutagen.oggvorbis import OggVorbis

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def encode(name, comments):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "s.wav")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "anullsrc=r=8000:cl=mono", "-t", "0.1", wav], check=True)
        args = ["oggenc", "-Q", "-q", "0"]
        for c in comments:
            args += ["-c", c]
        subprocess.run(args + ["-o", path(name), wav], check=True)


def crc(data):
    value = 0
    for b in data:
        value ^= b << 24
        for _ in range(8):
            value = ((value << 1) ^ 0x04C11DB7) if value & 0x80000000 else value << 1
            value &= 0xFFFFFFFF
    return value


def pages(data):
    """Splits an Ogg file into its pages (header, segment table, payload)."""
    out, pos = [], 0
    while pos < len(data):
        n = data[pos + 26]
        lacing = data[pos + 27:pos + 27 + n]
        size = 27 + n + sum(lacing)
        out.append(bytearray(data[pos:pos + size]))
        pos += size
    return out


def page(serial, seq, packet, flags=0):
    """One page holding one whole packet (under 64 KiB)."""
    lacing = [255] * (len(packet) // 255) + [len(packet) % 255]
    head = (b"OggS\0" + bytes([flags]) + struct.pack("<qIII", 0, serial, seq, 0) +
            bytes([len(lacing)]) + bytes(lacing))
    raw = bytearray(head + packet)
    raw[22:26] = struct.pack("<I", crc(raw))
    return bytes(raw)


def comment_packet(entries, count=None):
    vendor = b"crafted"
    body = struct.pack("<I", len(vendor)) + vendor
    body += struct.pack("<I", len(entries) if count is None else count)
    for e in entries:
        body += struct.pack("<I", len(e)) + e
    return b"\x03vorbis" + body + b"\x01"


def with_comments(source, packet, junk=b""):
    """The source file with its comment header page replaced (setup header on its own page)."""
    data = open(path(source), "rb").read()
    ps = pages(data)
    serial = struct.unpack("<I", bytes(ps[0][14:18]))[0]
    # The second page of oggenc's output holds the comment and the setup header.
    second = ps[1]
    n = second[26]
    lacing = list(second[27:27 + n])
    payload = bytes(second[27 + n:])
    sizes, cur = [], 0
    for lace in lacing:
        cur += lace
        if lace < 255:
            sizes.append(cur)
            cur = 0
    setup = payload[sizes[0]:sizes[0] + sizes[1]]
    rest = b"".join(bytes(p) for p in ps[2:])
    return bytes(ps[0]) + junk + page(serial, 1, packet) + page(serial, 2, setup) + rest


def main():
    encode("oggenc_basic.ogg", ["TITLE=Song", "ARTIST=Künstlerin", "ALBUM=Platte",
                                "TRACKNUMBER=3", "GENRE=Jazz", "DATE=1987", "title=Other",
                                "ENCODED_USING=oggenc", "REPLAYGAIN_TRACK_GAIN=-3 dB"])
    encode("Grüße aus Köln.ogg", ["TITLE=Umlaut ÄÖÜ", "ARTIST=Größe"])
    # A comment header spanning several pages: the title behind it must still come out whole.
    encode("long_comment.ogg", [])
    f = OggVorbis(path("long_comment.ogg"))
    f["DESCRIPTION"] = "x" * 70000
    f["TITLE"] = "Nach der Seitengrenze"
    f.save()
    base = "oggenc_basic.ogg"
    many = [b"TITLE=t%d" % i for i in range(300)]
    open(path("count_300.ogg"), "wb").write(with_comments(base, comment_packet(many)))
    odd = [b"TITLE=Ohne Fehler", b"NOEQUALS", b"EMPTY=", b"=novalue", b"ARTIST=Letzter"]
    open(path("odd_entries.ogg"), "wb").write(with_comments(base, comment_packet(odd)))
    bad = comment_packet([b"TITLE=Vor dem Fehler"], count=2)[:-1] + struct.pack("<I", 0x7FFFFFFF)
    open(path("bogus_comment_length.ogg"), "wb").write(with_comments(base, bad + b"\x01"))
    junk = b"\0garbage OggS not a page \xff" * 3
    open(path("junk_between_pages.ogg"), "wb").write(
        with_comments(base, comment_packet([b"TITLE=Nach Muell"]), junk=junk))
    data = open(path("long_comment.ogg"), "rb").read()
    open(path("truncated.ogg"), "wb").write(data[:30000])


if __name__ == "__main__":
    main()
