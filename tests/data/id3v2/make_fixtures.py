#!/usr/bin/python3
"""Makes the ID3v2 fixtures: tiny MP3 files (1 s of silence, 8 kHz mono, 8 kbit/s) tagged by
lame, ffmpeg and mutagen, and byte-crafted tags for the cases no tagger writes.

Run from anywhere: /usr/bin/python3 tests/data/id3v2/make_fixtures.py
"""
import os
import struct
import subprocess
import tempfile

from mutagen.id3 import (
    APIC, COMM, ID3, PRIV, POPM, POSS, TALB, TBPM, TCON, TDRC, TIT2, TPE1, TRCK, TXXX, TYER, WOAR,
)

HERE = os.path.dirname(os.path.abspath(__file__))
def path(name):
    return os.path.join(HERE, name)


def tiny_png():
    """A 2x3 pixel PNG made by ffmpeg."""
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "p.png")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=red:s=2x3",
                        "-frames:v", "1", png], check=True)
        with open(png, "rb") as f:
            return f.read()


PNG = tiny_png()


def silence_mp3():
    """Untagged MPEG audio made by lame, shared by every fixture."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "s.wav")
        mp3 = os.path.join(tmp, "s.mp3")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "anullsrc=r=8000:cl=mono", "-t", "1", wav], check=True)
        subprocess.run(["lame", "--quiet", "-b", "8", "-m", "m", wav, mp3], check=True)
        with open(mp3, "rb") as f:
            return f.read()


def synchsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def frame(fid, content, version=3, flags=b"\0\0"):
    if version == 2:
        return fid.encode() + struct.pack(">I", len(content))[1:] + content
    size = synchsafe(len(content)) if version == 4 else struct.pack(">I", len(content))
    return fid.encode() + size + flags + content


def tag(version, body, flags=0, declared=None):
    size = len(body) if declared is None else declared
    return b"ID3" + bytes([version, 0, flags]) + synchsafe(size) + body


def unsync(data):
    out = bytearray()
    for i, b in enumerate(data):
        out.append(b)
        nxt = data[i + 1] if i + 1 < len(data) else 0
        if b == 0xFF and (nxt == 0 or nxt >= 0xE0):
            out.append(0)
    return bytes(out)


def write(name, data):
    with open(path(name), "wb") as f:
        f.write(data)


def tagger_files(audio):
    # lame: ID3v2.3 in Latin-1 and in UTF-16
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "s.wav")
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "anullsrc=r=8000:cl=mono", "-t", "1", wav], check=True)
        common = ["lame", "--quiet", "-b", "8", "-m", "m", "--id3v2-only", "--tt", "Lame Titel",
                  "--ta", "Lame Künstler", "--tl", "Lame Album", "--ty", "2001", "--tn", "7",
                  "--tg", "Rock", "--tc", "lame comment"]
        subprocess.run(common + [wav, path("lame_v23_latin1.mp3")], check=True)
        subprocess.run(common + ["--id3v2-utf16", wav, path("lame_v23_utf16.mp3")], check=True)
    # ffmpeg: ID3v2.4 in UTF-8
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", path("lame_v23_latin1.mp3"),
                    "-map_metadata", "-1", "-c", "copy", "-id3v2_version", "4",
                    "-metadata", "title=FFmpeg Überschrift", "-metadata", "artist=FFmpeg Artist",
                    "-metadata", "album=FFmpeg Album", "-metadata", "genre=Techno",
                    "-metadata", "track=3/9", path("ffmpeg_v24.mp3")], check=True)


def mutagen_files(audio):
    # mutagen: ID3v2.3 UTF-16 with everything the model maps, a picture and kept frames
    name = path("mutagen_v23_utf16.mp3")
    write(name, audio)
    t = ID3()
    t.add(TIT2(encoding=1, text="Grüße aus Köln"))
    t.add(TPE1(encoding=1, text="Die Ärzte"))
    t.add(TALB(encoding=1, text="Album ☃"))
    t.add(TYER(encoding=1, text="1999"))
    t.add(TCON(encoding=1, text="(17)Rock"))
    t.add(TRCK(encoding=1, text="5"))
    t.add(TBPM(encoding=1, text="128"))
    t.add(COMM(encoding=1, lang="deu", desc="", text="Kommentar"))
    t.add(WOAR(url="http://example.com/a"))
    t.add(POPM(email="Windows Media Player 9 Series", rating=196))
    t.add(POSS(format=2, position=12345))
    t.add(TXXX(encoding=1, desc="MOOD", text="ruhig"))
    t.add(APIC(encoding=0, mime="image/png", type=3, desc="", data=PNG * 3))
    t.save(name, v2_version=3)
    # mutagen: ID3v2.4 UTF-8, a frame over 127 bytes (synchsafe size), a date frame kept raw
    name = path("mutagen_v24_utf8.mp3")
    write(name, audio)
    t = ID3()
    t.add(TIT2(encoding=3, text="T" * 150 + " Ende"))
    t.add(TPE1(encoding=3, text="Sigur Rós"))
    t.add(TDRC(encoding=3, text="2004"))
    t.add(COMM(encoding=3, lang="eng", desc="", text="utf8 comment"))
    t.add(PRIV(owner="", data="KLANGOR\xa14\xa1Party/Chill".encode("latin-1")))
    t.save(name, v2_version=4)


def crafted_files(audio):
    # version 2.2: TT2, TP1, TCO, COM and a PIC that is dropped on save
    body = (frame("TT2", b"\0Titel 22", 2) + frame("TP1", b"\0Artist 22", 2) +
            frame("TCO", b"\0(17)", 2) + frame("COM", b"\0eng\0hi", 2) +
            frame("PIC", b"\0PNG\x03\0" + PNG, 2))
    write("crafted_v22.mp3", tag(2, body + b"\0" * 20) + audio)
    # version 2.3 with an extended header (6 bytes after its size field)
    ext = struct.pack(">I", 6) + b"\0\0" + b"\0\0\0\0"
    body = ext + frame("TIT2", b"\0Mit Zusatzkopf") + frame("TPE1", b"\0Ext Artist")
    write("crafted_v23_exthdr.mp3", tag(3, body + b"\0" * 10, flags=0x40) + audio)
    # version 2.4 with an extended header (synchsafe size counting itself)
    ext = synchsafe(6) + b"\x01\0"
    body = ext + frame("TIT2", b"\3Vier Zusatz", 4)
    write("crafted_v24_exthdr.mp3", tag(4, body + b"\0" * 10, flags=0x40) + audio)
    # version 2.3, whole tag unsynchronised: a title with "ÿ" bytes and a picture with FF E0
    pic = b"\0image/jpeg\0\x03\0" + b"\xff\xd8\xff\xe0" + bytes(range(256)) * 2
    body = frame("TIT2", b"\0Zwei \xff\xff Punkte") + frame("APIC", pic)
    write("crafted_v23_unsync.mp3", tag(3, unsync(body + b"\0" * 10), flags=0x80) + audio)
    # version 2.4, one unsynchronised frame with a data length indicator
    content = b"\0image/jpeg\0\x03\0" + b"\xff\xd8\xff\xe0" + bytes(range(256))
    stored = synchsafe(len(content)) + unsync(content)
    body = frame("TIT2", b"\3Frame-Unsync", 4) + frame("APIC", stored, 4, flags=b"\0\x03")
    write("crafted_v24_unsync_frame.mp3", tag(4, body + b"\0" * 10) + audio)
    # version 2.4, each frame flag alone: a picture only unsynchronised (its FF E0 stored as
    # FF 00 E0), and one only with a data length indicator whose FF 00 bytes are real data
    front = b"\0image/jpeg\0\x03\0" + b"\xff\xd8\xff\xe0" + bytes(range(128))
    back = b"\0image/png\0\x04\0" + b"\xff\x00\xff\x00" + bytes(range(128))
    body = (frame("APIC", unsync(front), 4, flags=b"\0\x02") +
            frame("APIC", synchsafe(len(back)) + back, 4, flags=b"\0\x01"))
    write("crafted_v24_frame_flags.mp3", tag(4, body + b"\0" * 10) + audio)
    # a frame whose size reaches beyond the tag
    body = frame("TIT2", b"\0Gut") + b"TPE1" + struct.pack(">I", 5000) + b"\0\0\0Kaputt"
    write("bogus_frame_size.mp3", tag(3, body + b"\0" * 10) + audio)
    # a tag header that declares more than the file holds
    body = frame("TIT2", b"\0Zu lang")
    write("bogus_tag_size.mp3", tag(3, body, declared=200000) + audio)
    # a tag header above the 5 MiB read limit
    write("huge_tag_size.mp3", tag(3, frame("TIT2", b"\0Riesig"), declared=6000000) + audio)
    # an unknown frame and a compressed frame kept byte for byte, a TCON number
    body = (frame("TIT2", b"\0Roh") + frame("TCON", b"\0(17)") +
            frame("TXXX", b"\0KEY\0value \x01\x02") +
            frame("TALB", b"x\x9c\x01\x02", flags=b"\0\x80"))
    write("crafted_v23_raw.mp3", tag(3, body + b"\0" * 41) + audio)
    # UTF-16 without byte-order mark (read in the ANSI code page) and one with it
    body = frame("TIT2", b"\x01\xff\xfeA\0") + frame("TPE1", b"\x01B\0")
    write("crafted_v23_utf16_bom.mp3", tag(3, body + b"\0" * 10) + audio)
    # no tag at all, and a tag in a file whose name is not ASCII
    write("no_tag.mp3", audio)
    write("Ünïcödé Lied.mp3", tag(3, frame("TIT2", b"\0Umlaut \xe4\xf6\xfc") + b"\0" * 10) + audio)


def main():
    audio = silence_mp3()
    tagger_files(audio)
    mutagen_files(audio)
    crafted_files(audio)


if __name__ == "__main__":
    main()
