#!/usr/bin/env python3
"""Writes the table-file fixtures byte by byte (valid files and one file per fault)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BOM = b"\xef\xbb\xbf"


def header(dc=b"0000000000", cc=b"0000000002", settings=b"10", rev=b"C", ctype=b"", params=b""):
    h = bytearray(1024)
    h[0:3] = b"#DB"
    h[15:16] = rev
    h[17:17 + len(dc)] = dc
    h[28:28 + len(cc)] = cc
    h[39:39 + len(settings)] = settings
    h[100:100 + len(ctype)] = ctype
    h[161:161 + len(params)] = params
    return bytes(h)


def record(pos, values, flag=b"0", bom=True):
    out = pos + b"\t" + flag + b"\x05"
    for v in values:
        out += (BOM if bom else b"") + v + b"\x05"
    return b"\x02" + out


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# Valid files.
write("empty_2cols.db", header())
write("three_rows.db",
      header(dc=b"0000000004", cc=b"0000000004", settings=b"1000", ctype=b"#MEDIAINDEX")
      + record(b"0000000001", [b"Abba - Waterloo", b"/musik/abba/waterloo.mp3", b"", b"Arrival\t03:14\t"])
      + record(b"0000000000", [b"alt", b"", b"", b""], flag=b"1")
      + record(b"0000000003", [b"M\xfcller", b"/musik/m\xfcller.mp3", b"", b""], bom=False)
      + record(b"0000000004", ["Ärzte - Schrei nach Liebe".encode(), "/musik/ärzte.flac".encode(), b"", b""])
      + b"\x00\x00\x00")
write("two_empty_segments.db",
      header(dc=b"0000000001") + b"\x02" + record(b"0000000001", [b"a", b"b"]))

# Old revision B: lines ended by CR, fields by 0xA1, subfields by 0xBF.
old = b"#DB\xa10000000002\xa1B\xa10000000002\xa110\xa1\r\n"
old += b"\xbf0000000001\xbf0\xa1Pop\xbfRock\xa1x\xa1\r\n"
old += b"\xbf0000000002\xbf1\xa1gone\xa1y\xa1\r\n"
write("revb_small.db", old)

# One fault per file, named after it.
write("bad_magic.db", b"#XY" + header()[3:])
write("rev_zero.db", header(rev=b"\x00"))
write("rev_d.db", header(rev=b"D"))
write("short_header.db", header()[:500])
write("dc_not_number.db", header(dc=b"00000000x1"))
write("cc_not_number.db", header(cc=b"000000000z"))
write("settings_count_mismatch.db", header(settings=b"101"))
write("huge_cc.db", header(cc=b"9999999999", settings=b"1"))
write("bad_position.db", header(dc=b"0000000001") + record(b"00000001", [b"a", b"b"]))
write("bad_delete_flag.db", header(dc=b"0000000001") + record(b"0000000001", [b"a", b"b"], flag=b"x"))
write("dc_too_large.db", header(dc=b"9999999999") + record(b"0000000001", [b"a", b"b"]))
write("record_without_terminator.db", header(dc=b"0000000001") + b"\x02" + b"0000000001\t0" + b"x" * 20)
