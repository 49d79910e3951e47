#!/usr/bin/env python3
"""Index configuration files (index folder + name + ".ini") byte by byte: as pkctl index create
and index adjust write them (folders, then the run-time adjustment), the older "!" notation from Windows, other
encodings, and the damaged values the reader refuses (infloop_* once made an update walk the
same folder for ever)."""
import pathlib

HERE = pathlib.Path(__file__).parent


def folders(*entries):
    text = "[INDEXKONFIG]\n"
    for n, (folder, sub, audio, video) in enumerate(entries, 1):
        text += f"Verz{n}={folder}\nVerz{n}Unterverz={sub}\nVerz{n}Audio={audio}\nVerz{n}Video={video}\n"
    return text


ADJUSTMENT = ("[INDEXANPASSUNG]\nanptyp=1\nstatisch_laufw=/mnt/platte\nweb_webroot=\n"
              "web_internetadresse=\n")

FILES = {
    "written_by_program.ini": (folders(("/home/ich/Musik Sammlung/", 1, 1, 1),
                                       ("/home/ich/Hörbücher/", 0, 1, 0),
                                       ("/media/platte/Filme/", 1, 0, 1)) + "\n" + ADJUSTMENT).encode(),
    "windows_old_notation.ini": "[INDEXKONFIG]\r\nVerz1= ! D:\\Musik\r\nVerz1Unterverz=0\r\n"
                                "Verz2=E:\\Hörspiele\\\r\nVerz2Audio=1\r\nVerz2Video=0\r\n"
                                "Verz4=F:\\nie gelesen\\\r\n".encode("cp1252"),
    "utf16_with_mark.ini": b"\xff\xfe" + folders(("/musik/Ärzte/", 1, 1, 1)).encode("utf-16-le"),
    "only_bang.ini": b"[INDEXKONFIG]\nVerz1=!\nVerz2=/musik/\n",
    "infloop_nul_folder.ini": b"[INDEXKONFIG]\nVerz1=/tmp/\x00x\nVerz1Unterverz=1\n",
    "control_escape.ini": b"[INDEXKONFIG]\nVerz1=/musik/\nVerz2=/musik/\x1b[2J\n",
}

for name, data in FILES.items():
    (HERE / name).write_bytes(data)
