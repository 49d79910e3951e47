#!/usr/bin/env python3
"""Writes the bus frame fixtures byte by byte: valid requests and replies, and malformed ones."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
MAGIC, VERSION = 0x4D574B50, 1


def request(kind, msg=0, payload=b"", wparam=0, lparam=0, instance=0, length=None):
    n = len(payload) if length is None else length
    return struct.pack("<IHHIIqqQ", MAGIC, VERSION, kind, msg, n, wparam, lparam, instance) + payload


def reply(kind, status=0, result=0, length=0, instance=0):
    return struct.pack("<IHHIIqQ", MAGIC, VERSION, kind | 0x8000, status, length, result, instance)


FIXTURES = {
    "send_1026.bin": request(2, 1026, wparam=900, lparam=2),
    "post_command.bin": request(3, 273, wparam=40045, lparam=40045),
    "copydata_umlaut.bin": request(6, 74, "/musik/Küche.ogg".encode(), wparam=1),
    "reply_text.bin": reply(4, result=0, length=5) + b"1. ab",
    "bad_magic.bin": b"XKWM" + request(2)[4:],
    "bad_version.bin": request(2)[:4] + struct.pack("<H", 7) + request(2)[6:],
    "payload_beyond_cap.bin": request(6, 74, length=0x7FFFFFFF),
    "payload_short.bin": request(6, 74, b"abc", length=10),
    "truncated_header.bin": request(2)[:17],
}

for name, data in FIXTURES.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
