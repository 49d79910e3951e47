#!/usr/bin/env python3
"""WAV fixtures: real files from ffmpeg (with and without a LIST/INFO chunk written by ffmpeg),
odd RIFF strings and bogus chunk sizes written byte by byte."""
import os
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def chunk(cid, data, pad=True):
    body = cid + struct.pack("<I", len(data)) + data
    return body + (b"\x00" if pad and len(data) % 2 else b"")


def riff(form, chunks):
    body = form + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def fmt_pcm(rate, channels, bits):
    align = channels * bits // 8
    return chunk(b"fmt ", struct.pack("<HHIIHH", 1, channels, rate, rate * align, align, bits))


def info(entries, pad=True):
    data = b"INFO" + b"".join(chunk(k, v, pad) for k, v in entries)
    return chunk(b"LIST", data)


SAMPLES = bytes([0x80]) * 800  # 0.1 s of 8-bit silence at 8000 Hz


def real_files():
    run("ffmpeg", "-y", "-v", "quiet", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=0.1",
        "-ac", "1", "-c:a", "pcm_u8", path("real_8k_mono_u8.wav"))
    run("ffmpeg", "-y", "-v", "quiet", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=11025:duration=0.05",
        "-ac", "2", "-c:a", "pcm_s16le", "-metadata", "title=Intro", "-metadata", "artist=Die Ärzte",
        "-metadata", "album=Live", "-metadata", "genre=Punk", "-metadata", "date=1998",
        path("real_info_ffmpeg.wav"))


def crafted_files():
    inam = [(b"INAM", b"Intro\x00")]
    # LIST/INFO before "fmt ": the format is still found.
    open(path("list_before_fmt.wav"), "wb").write(
        riff(b"WAVE", [info(inam + [(b"IART", "Jürgen".encode() + b"\x00")]),
                       fmt_pcm(8000, 1, 8), chunk(b"data", SAMPLES)]))
    # Odd string lengths, with pad bytes as RIFF asks and without as some writers do.
    odd = [(b"INAM", b"Odd\x00"[:3]), (b"IART", b"Artist\x00"), (b"ICMT", b"x\x00")]
    open(path("odd_info_strings.wav"), "wb").write(
        riff(b"WAVE", [fmt_pcm(8000, 1, 8), info(odd, pad=True), chunk(b"data", SAMPLES)]))
    open(path("odd_info_unpadded.wav"), "wb").write(
        riff(b"WAVE", [fmt_pcm(8000, 1, 8), info(odd, pad=False), chunk(b"data", SAMPLES)]))
    # An odd-length chunk with its pad byte before "data".
    open(path("odd_chunk_padded.wav"), "wb").write(
        riff(b"WAVE", [fmt_pcm(8000, 1, 8), chunk(b"junk", b"abc"), chunk(b"data", SAMPLES)]))
    # INFO strings in the ANSI code page.
    open(path("info_cp1252.wav"), "wb").write(
        riff(b"WAVE", [fmt_pcm(8000, 1, 8), info([(b"INAM", "Grüße".encode("cp1252") + b"\x00")]),
                       chunk(b"data", SAMPLES)]))
    # A sub-chunk whose length runs past the end of its LIST chunk.
    past = b"INFO" + b"INAM" + struct.pack("<I", 6) + b"Intro\x00" + b"IART" + struct.pack("<I", 0x7FFFFFF0) + b"x"
    open(path("bogus_info_sublen.wav"), "wb").write(
        riff(b"WAVE", [fmt_pcm(8000, 1, 8), chunk(b"LIST", past), chunk(b"data", SAMPLES)]))
    # A chunk length far beyond the end of the file, before "fmt ".
    huge = b"junk" + struct.pack("<I", 0xFFFFFFF0) + bytes(8)
    open(path("bogus_chunklen.wav"), "wb").write(
        riff(b"WAVE", []) + huge + fmt_pcm(8000, 1, 8) + chunk(b"data", SAMPLES))
    # A zero-length chunk before the LIST chunk: the INFO reader fails.
    open(path("zero_chunklen.wav"), "wb").write(
        riff(b"WAVE", [fmt_pcm(8000, 1, 8), chunk(b"junk", b""), info(inam), chunk(b"data", SAMPLES)]))
    # "fmt " with fewer than 14 bytes: no format.
    open(path("short_fmt.wav"), "wb").write(
        riff(b"WAVE", [chunk(b"fmt ", b"\x01\x00\x01\x00"), chunk(b"data", SAMPLES)]))
    # Another RIFF form (AVI): not a WAVE file.
    open(path("riff_avi.wav"), "wb").write(riff(b"AVI ", [chunk(b"LIST", bytes(600))]))
    open(path("99bytes.wav"), "wb").write(riff(b"WAVE", [fmt_pcm(8000, 1, 8), chunk(b"data", SAMPLES)])[:99])


if __name__ == "__main__":
    real_files()
    crafted_files()
