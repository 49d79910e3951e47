#!/usr/bin/env python3
"""Writes the INI fixtures byte by byte: well-formed files in the encodings the reader accepts
and malformed ones (unclosed sections, NUL bytes, stray CRs, absurd placement numbers)."""
import pathlib

HERE = pathlib.Path(__file__).parent

FILES = {
    "konfig_utf8.ini": "[KONFIG]\nAKTUELL=Hörbücher\nindexmemmode=5\nsuchbegriff1=Die Ärzte\n"
                       "[FORM_Mainform]\nWINDOWSTATE=0\nMONITOR=0\nTOP=10\nLEFT=20\n"
                       "HEIGHT=400\nWIDTH=580\nDPI=96\nSCALED=0\n".encode("utf-8"),
    "konfig_bom_crlf.ini": b"\xef\xbb\xbf[KONFIG]\r\nSuchquelle=a\r\n; Kommentar\r\n\r\n",
    "konfig_cp1252.ini": "[konfig]\nAKTUELL=Größe\n".encode("cp1252"),
    "konfig_utf16le.ini": b"\xff\xfe" + "[KONFIG]\r\nNAMEPLAYER1=Winamp v1.x\r\n".encode("utf-16-le"),
    "odd_utf16be.ini": b"\xfe\xff" + "[A]\nk=v".encode("utf-16-be") + b"\x00",
    "unclosed_section.ini": b"[KONFIG\nAKTUELL=x\n[]\n=ohne Schluessel\n[FORM_X]]]\nTOP=1",
    "nul_and_cr.ini": b"[KONFIG]\x00\rAKTUELL=a\x00b\r\r\nkey only\n=\n;x=y\n  [ S ]  junk\nk = v = w\n",
    "placement_extremes.ini": b"[FORM_Mainform]\nMONITOR=1\nWINDOWSTATE=-7\n"
                              b"TOP=-2147483648\nLEFT=2147483647\nHEIGHT=-2147483648\n"
                              b"WIDTH=2147483647\nHEIGHT_SCALED=2147483647\nWIDTH_SCALED=-5\n",
    "invalid_utf8.ini": b"[KONFIG]\nAKTUELL=\xc3\x28\xff\xfe\nx=\xe2\x82\n",
}

for name, data in FILES.items():
    (HERE / name).write_bytes(data)
