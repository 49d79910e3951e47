"""Tags the ID3v1 fixtures (mutagen) and writes the byte-exact cases."""
import struct

from mutagen.id3 import ID3, TIT2, TPE1, TALB, TDRC, COMM, TRCK, TCON


def tag_with_mutagen(name, title, artist, album, year, comment, track, genre):
    tags = ID3()
    tags.add(TIT2(encoding=3, text=title))
    tags.add(TPE1(encoding=3, text=artist))
    tags.add(TALB(encoding=3, text=album))
    tags.add(TDRC(encoding=3, text=year))
    tags.add(COMM(encoding=3, lang="eng", desc="", text=comment))
    tags.add(TRCK(encoding=3, text=track))
    tags.add(TCON(encoding=3, text=genre))
    tags.save(name, v1=2, v2_version=3)


def field(text, length):
    return text.encode("cp1252")[:length].ljust(length, b"\0")


def block(title=b"", artist=b"", album=b"", year=b"", comment=b"", track=0, genre=255,
          comment_len=28):
    data = b"TAG" + title.ljust(30, b"\0") + artist.ljust(30, b"\0") + album.ljust(30, b"\0")
    data += year.ljust(4, b"\0")
    if comment_len == 28:
        data += comment.ljust(28, b"\0") + b"\0" + bytes([track])
    else:
        data += comment.ljust(30, b"\0")
    return data + bytes([genre])


audio = open("plain.mp3", "rb").read()
assert len(audio) > 300, len(audio)

tag_with_mutagen("mutagen_v1.mp3", "Größe", "Ärzte", "Album", "1999", "Kommentar", "7", "Rock")
tag_with_mutagen("Künstler – Ärger.mp3", "Ärger", "Künstler", "Ölfeld", "2001", "", "12", "Synthpop")

# Size rule: 200 bytes are refused, 201 bytes are read.
open("size_200.mp3", "wb").write(audio[:72] + block(b"Too small", genre=17))
open("size_201.mp3", "wb").write(audio[:73] + block(b"Just enough", genre=17))
# Older layout: a 30-byte comment whose last byte becomes the track.
open("v10_comment30.mp3", "wb").write(
    audio + block(b"Old", comment=b"c" * 29 + b"\x05", comment_len=30, genre=0))
# Genre bytes without a name.
open("genre_148.mp3", "wb").write(audio + block(b"G148", genre=148))
open("genre_255.mp3", "wb").write(audio + block(b"G255", genre=255))
# A zero block at the end is reused for the tag.
open("zero_tail.mp3", "wb").write(audio + b"\0" * 128)
# A byte-order mark in a field is honoured; a zero inside a field keeps what follows.
open("field_bom_zero.mp3", "wb").write(
    audio + block(b"\xff\xfeA\x00b\x00", artist=b"Hi\x00there", genre=13))
