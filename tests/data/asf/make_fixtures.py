"""Adds attributes with mutagen and crafts broken headers from plain.wma (run by make_fixtures.sh)."""
import shutil
import struct
import uuid

from mutagen.asf import (ASF, ASFBoolAttribute, ASFByteArrayAttribute, ASFDWordAttribute,
                         ASFGUIDAttribute, ASFUnicodeAttribute)

HEADER_EXT = uuid.UUID("5FBF03B5-A92E-11CF-8EE3-00C00C205365").bytes_le
METADATA_LIB = uuid.UUID("44231C94-9498-49D1-A141-1D134E457054").bytes_le
EXT_CONTENT = uuid.UUID("D2D0A440-E307-11D2-97F0-00A0C95EA850").bytes_le


def tagged(name, tags):
    shutil.copy("plain.wma", name)
    f = ASF(name)
    for key, values in tags.items():
        f.tags[key] = values
    f.save()


# A tiny PNG (1x1) stored as WM/Picture: type byte, data length, MIME, description, data.
PNG = bytes.fromhex("89504e470d0a1a0a0000000d4948445200000001000000010806000000"
                    "1f15c4890000000d49444154789c6360000002000100e221bc330000000049454e44ae426082")
PICTURE = (b"\x03" + struct.pack("<I", len(PNG)) + "image/png\0".encode("utf-16-le")
           + "\0".encode("utf-16-le") + PNG)

tagged("rating_75.wma", {
    "Title": [ASFUnicodeAttribute("Lied")],
    "WM/SharedUserRating": [ASFDWordAttribute(75)],
    "Rating": [ASFUnicodeAttribute("KLANGOR\u00a14\u00a1Party/Tanz")],
    "WM/OriginalArtist": [ASFUnicodeAttribute("Urheber")],
    "WM/Publisher": [ASFUnicodeAttribute("Verlag")],
    "WM/BPM": [ASFUnicodeAttribute("128")],
    "WM/TrackNumber": [ASFDWordAttribute(7)],
    "WM/Picture": [ASFByteArrayAttribute(PICTURE)],
    "IsVBR": [ASFBoolAttribute(True, stream=1)],
    "WM/MediaClassPrimaryID": [ASFGUIDAttribute(
        uuid.UUID("D1607DBC-E323-4BE2-86A1-48A42A28441E").bytes_le)],
    "WM/Lyrics": [ASFUnicodeAttribute("Text", language=1)],
})
tagged("rating_60.wma", {"WM/SharedUserRating": [ASFDWordAttribute(60)]})
# Copyright beside WM/Publisher: the own name wins whatever the order.
tagged("publisher_after_copyright.wma", {
    "Copyright": [ASFUnicodeAttribute("Eigner")],
    "WM/Publisher": [ASFUnicodeAttribute("Verlag")],
})

plain = bytearray(open("plain.wma", "rb").read())
header_size = struct.unpack_from("<Q", plain, 16)[0]


def objects(data, start, end):
    """(offset, guid, size) of each object between start and end."""
    pos = start
    while pos + 24 <= end:
        size = struct.unpack_from("<Q", data, pos + 16)[0]
        yield pos, bytes(data[pos:pos + 16]), size
        pos += size


def find(data, guid):
    for pos, g, size in objects(data, 30, header_size):
        if g == guid:
            return pos, size
    raise KeyError(guid)


def crafted(name, change):
    data = bytearray(open("rating_75.wma", "rb").read())
    global header_size
    header_size = struct.unpack_from("<Q", data, 16)[0]
    change(data)
    open(name, "wb").write(bytes(data))


def first_object_size(value):
    return lambda d: struct.pack_into("<Q", d, 30 + 16, value)


crafted("header_size_past_end.wma", lambda d: struct.pack_into("<Q", d, 16, len(d) + 1000))
crafted("object_size_past_end.wma", first_object_size(0x7FFFFFFFFFFFFFFF))
crafted("object_size_zero.wma", first_object_size(0))
crafted("object_count_huge.wma", lambda d: struct.pack_into("<I", d, 24, 0xFFFFFFFF))


def ecd_count(d):
    pos, _ = find(d, EXT_CONTENT)
    struct.pack_into("<H", d, pos + 24, 0xFFFF)


def library_length(d):
    pos, _ = find(d, HEADER_EXT)
    for p, g, _ in objects(d, pos + 46, pos + struct.unpack_from("<Q", d, pos + 16)[0]):
        if g == METADATA_LIB:
            struct.pack_into("<I", d, p + 24 + 2 + 8, 0xFFFFFFFF)  # first record's data length
            return
    raise KeyError("library")


def extension_size(d):
    pos, _ = find(d, HEADER_EXT)
    struct.pack_into("<I", d, pos + 42, 0xFFFFFF00)


def content_twice(d):
    pos, size = find(d, uuid.UUID("75B22633-668E-11CF-A6D9-00AA0062CE6C").bytes_le)
    d[pos:pos] = d[pos:pos + size]
    struct.pack_into("<Q", d, 16, header_size + size)
    struct.pack_into("<I", d, 24, struct.unpack_from("<I", d, 24)[0] + 1)


crafted("ecd_count_huge.wma", ecd_count)
crafted("content_description_twice.wma", content_twice)
crafted("library_length_huge.wma", library_length)
crafted("extension_size_wrong.wma", extension_size)
open("truncated_prefix.wma", "wb").write(bytes(plain[:20]))
open("not_asf.wma", "wb").write(b"RIFF" + bytes(60))
