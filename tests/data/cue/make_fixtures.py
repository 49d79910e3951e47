#!/usr/bin/env python3
"""Cue sheets in the ANSI code page, in UTF-8 with and without byte-order mark, and in UTF-16."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

ALBUM = """REM GENRE Rock
PERFORMER "Die Ärzte"
TITLE "Grüße aus Köln"
FILE "Grüße.wav" WAVE
  TRACK 01 AUDIO
    TITLE "Schöne Grüße"
    PERFORMER "Die Ärzte"
    INDEX 00 00:00:00
    INDEX 01 00:00:32
  TRACK 02 AUDIO
    TITLE "Zweiter Titel mit Blanks"
    PERFORMER Solo
    INDEX 01 03:15:40
"""

LOWER = """performer "lower case"
title album
file "C:\\Musik\\Platte\\image.flac" WAVE
  track 01 audio
    title one
    index 01 00:00:00
  TRACK 02 VIDEO
    TITLE "not a track"
  TRACK 03 AUDIO
    TITLE ""
    INDEX 01 01:00:00
"""

NOTRACK = """PERFORMER "Nobody"
FILE "nothing.wav" WAVE
  TRACK 01 MODE1/2352
    INDEX 01 00:00:00
"""


def write(name, data):
    open(os.path.join(HERE, name), "wb").write(data)


if __name__ == "__main__":
    write("Prüfung_cp1252.cue", ALBUM.encode("cp1252"))
    write("album_utf8.cue", ALBUM.encode("utf-8"))
    write("album_utf8_bom.cue", b"\xef\xbb\xbf" + ALBUM.replace("\n", "\r\n").encode("utf-8"))
    write("album_utf16le.cue", b"\xff\xfe" + ALBUM.encode("utf-16-le"))
    write("lowercase_keywords.cue", LOWER.encode("cp1252"))
    write("no_track.cue", NOTRACK.encode("cp1252"))
    # A line that opens a quote and never closes it, then a track.
    write("crash_unclosed_quote.cue", b'"PERFORMER x\nTRACK 01 AUDIO\nTITLE "open\n')
