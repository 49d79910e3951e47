#!/usr/bin/python3
"""Makes the playlist fixtures: playlist and list files written byte by byte (ANSI with
umlauts, UTF-8 with byte order mark, Windows paths, CR LF, malformed lines, EXTINF variants)
and one tiny tagged MP3 (2.3 s of silence, 8 kHz mono) made by ffmpeg and tagged by mutagen.

Run from anywhere: /usr/bin/python3 tests/data/playlists/make_fixtures.py
"""
import os
import subprocess

from mutagen.id3 import ID3, TIT2, TPE1

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def ansi(text):
    return text.encode("cp1252")


# Our own playlist as Windows wrote it: ANSI, CR LF, title lines with " | " information.
write("windows_ansi.m3u", ansi(
    "#EXTM3U\r\n"
    "#EXTINF:0,Müller - Über den Wolken | 3:12¿128 kBit\r\n"
    "E:\\Musik\\Müller\\Über den Wolken.mp3\r\n"
    "#EXTINF:0,Ärzte - Schrei nach Liebe |\r\n"
    "\\\\server\\share\\Ärzte\\Schrei.mp3\r\n"
    "\r\n"
    "   \r\n"
    "D:\\Sammlung\\ohne Titel.flac\r\n"
    "#EXTINF:0,Relativ | mit Rückstrich\r\n"
    "\\Unterordner\\relativ1.mp3\r\n"
    "Unterordner\\relativ2.mp3\r\n"
))

# The same kind of list as a Linux program writes it: UTF-8 with byte order mark, LF only,
# lower-case EXTINF with a duration, a comment that is not EXTINF, a title without comma.
write("linux_utf8_bom.m3u", b"\xef\xbb\xbf" + (
    "#extm3u\n"
    "#extinf:183,Björk - Jóga\n"
    "/musik/Björk/Jóga.mp3\n"
    "#EXTVLCOPT:network-caching=1000\n"
    "#EXTINF:12\n"
    "/musik/kurz.ogg\n"
    "#EXTINF:-1,Titel | Info | mit Strich\n"
    "/musik/strich.mp3\n"
).encode("utf-8"))

# Plain UTF-8 without mark (other Linux players) with only path lines and a lone CR.
write("plain_utf8.m3u", "#EXTM3U\r/musik/Grüße.mp3\r\n/musik/a.b\n".encode("utf-8"))

# No header: loading must fail.
write("no_header.m3u", ansi("E:\\Musik\\a.mp3\r\n#EXTM3U\r\n"))
# Header only, then binary junk and a NUL inside a line.
write("malformed.m3u", b"#EXTM3U\r\n#EXTINF\r\n\x00\x01\x02\r\n#EXTINF:,\r\n\xff\xfe\x81.mp3\r\n")
write("empty.m3u", b"")

# Import sources.
write("bpm.lst", ansi("E:\\Musik\\Müller.mp3|120\r\n#kommentar|99\r\n|80\r\n"))
write("bpm.grp", ansi("[Gruppe]\r\nTitel1=E:\\Musik\\Eins.mp3|128\r\nTitel2=E:\\Musik\\ohne.mp3\r\n"))
write("liste.csv", ansi(
    '"Titel","Pfad"\r\n'
    '"Eins","E:\\Musik\\Eins, Zwei.mp3"\r\n'
    '"Zwei";"nicht"\r\n'))
write("excel.txt", ansi("E:\\Musik\\Tab.mp3\tSpalte 2\r\n#Kommentar\tx\r\n"))
write("squeezebox.m3u", b"\xef\xbb\xbf" + (
    "#CURTRACK 0\r\n"
    "#EXTM3U\r\n"
    "#EXTURL:file:///media/usb0/Musik/M%C3%BCller.mp3\r\n"
    "#EXTINF:3,Müller\r\n"
    "/media/usb0/Musik/Müller.mp3\r\n"
    "\\relativ\\datei.mp3\r\n"
    "ab\r\n"
    "\\\\server\\x.mp3\r\n"
    "1/zahl.mp3\r\n").encode("utf-8"))
write("no_bom.txt", "/media/usb0/a.mp3\r\n".encode("utf-8"))

# A real media file with tags and a duration of 2.3 s.
mp3 = os.path.join(HERE, "Müller_Ärger.mp3")
subprocess.run(["ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                "anullsrc=r=8000:cl=mono", "-t", "2.3", "-c:a", "libmp3lame", "-b:a", "8k",
                "-write_xing", "0", "-id3v2_version", "0", mp3], check=True)
tags = ID3()
tags.add(TPE1(encoding=1, text="Müller"))
tags.add(TIT2(encoding=1, text="Ärger"))
tags.save(mp3, v2_version=3)
