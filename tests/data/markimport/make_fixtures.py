#!/usr/bin/env python3
"""Writes the mark-import list fixtures byte by byte: the list formats the presets read, in
ANSI (Windows-1252), UTF-8 with and without byte order mark and UTF-16 (spreadsheet
"Unicode text"), with umlauts and Windows paths."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, text, encoding, bom=b""):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(bom + text.encode(encoding))


# BPM LST: path | BPM | artist | title
write("bpm_ansi.lst",
      "E:\\Musik\\Ärzte\\01 Männer.mp3|125|Die Ärzte|Männer sind Schweine\r\n"
      "E:\\Musik\\Queen\\Bohemian Rhapsody.mp3|72|Queen|Bohemian Rhapsody\r\n"
      "\r\n"
      "E:\\Musik\\Fehlt\\nicht da.mp3|90|Niemand|Nicht da\r\n",
      "cp1252")

# BPM GRP: number = path | BPM | artist | title, LF line ends, UTF-8 without mark
write("bpm_utf8.grp",
      "[Gruppe]\n"
      "1=E:\\Musik\\Ärzte\\01 Männer.mp3|125|Die Ärzte|Männer sind Schweine\n"
      "2=E:\\Musik\\Queen\\Bohemian Rhapsody.mp3|72|Queen|Bohemian Rhapsody\n"
      "3=E:\\Musik\\Fehlt\\nicht da.mp3|90|Niemand|Nicht da\n",
      "utf-8")

# CSV with text qualifiers: path, artist, title; a comma inside a quoted field
write("liste_bom.csv",
      "\"E:\\Musik\\Ärzte\\01 Männer.mp3\",\"Die Ärzte\",\"Männer, sind Schweine\"\r\n"
      "\"E:\\Musik\\Queen\\Bohemian Rhapsody.mp3\",\"Queen\",\"Bohemian Rhapsody\"\r\n"
      "\"E:\\Musik\\Fehlt\\nicht da.mp3\",\"Niemand\",\"Nicht da\"\r\n",
      "utf-8", b"\xef\xbb\xbf")

# Spreadsheet text with tabs: artist, title, duration (ANSI, as "Text (Tabstopp-getrennt)")
write("excel_ansi.txt",
      "Die Ärzte\tMänner sind Schweine\t3:12\r\n"
      "Queen\tBohemian Rhapsody\t5:55\r\n"
      "Niemand\tNicht da\t1:00\r\n",
      "cp1252")

# The same as "Unicode-Text": UTF-16 little endian with byte order mark
write("excel_unicode.txt",
      "Die Ärzte\tMänner sind Schweine\t3:12\r\n"
      "Queen\tBohemian Rhapsody\t5:55\r\n"
      "Niemand\tNicht da\t1:00\r\n",
      "utf-16-le", b"\xff\xfe")

# A plain file list, CR line ends, one line without end; an unclosed qualifier
write("dateiliste_cr.txt",
      "E:\\Musik\\Ärzte\\01 Männer.mp3\r"
      "  \r"
      "Queen \"Bohemian|Rhapsody\r"
      "E:\\Musik\\Fehlt\\nicht da.mp3",
      "cp1252")
