#!/usr/bin/env python3
"""Standard MIDI files written byte by byte: text meta events at delta time 0, a text event
after the first note, bogus lengths."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def meta(kind, text, delta=b"\x00"):
    return delta + bytes([0xFF, kind, len(text)]) + text


def track(events):
    return b"MTrk" + struct.pack(">I", len(events)) + events


HEADER = b"MThd" + struct.pack(">IHHH", 6, 1, 2, 96)
NOTES = b"".join(b"\x10\x90\x3C\x40\x10\x80\x3C\x00" for _ in range(70))  # 560 bytes
END = b"\x00\xFF\x2F\x00"


def write(name, data):
    open(path(name), "wb").write(data)


if __name__ == "__main__":
    first = (meta(3, b"Pr\xfcfstand") + meta(2, b"(c) 2024 Plattenkiste") + meta(9, b"Synth")
             + b"\x00\x90\x3C\x40" + meta(1, b"after the first note") + NOTES + END)
    write("names.mid", HEADER + track(first) + track(meta(3, b"Second track") + END))
    # Every text type 0 to 10 at delta 0, later ones of a field winning.
    kinds = b"".join(meta(k, b"type %d" % k) for k in range(0, 11))
    write("all_types.mid", HEADER + track(kinds + NOTES + END))
    # A meta event whose length runs past the end of the track and of the bytes read.
    write("bogus_metalen.mid", HEADER + track(meta(3, b"Cut") + b"\x00\xFF\x01\xFF" + b"x" * 20)
          + b"\x00" * 600)
    # A track length far beyond the file; a huge MThd length.
    write("bogus_tracklen.mid", HEADER + b"MTrk" + struct.pack(">I", 0x7FFFFFFF) + meta(3, b"Title") + NOTES)
    write("bogus_headerlen.mid", b"MThd" + struct.pack(">I", 0xFFFFFFFF) + bytes(600))
    write("small_400.mid", (HEADER + track(meta(3, b"Small") + END)).ljust(400, b"\x00"))
