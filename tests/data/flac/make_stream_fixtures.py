#!/usr/bin/env python3
"""Fixtures of the FLAC stream analysis (names start with stream_): real files from ffmpeg and
flac, malformed metadata blocks written byte by byte."""
import os
import struct
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def encode(rate, channels, fmt, seconds, out):
    src = path("_src.wav")
    run("ffmpeg", "-y", "-v", "quiet", "-f", "lavfi", "-i",
        f"sine=frequency=440:sample_rate={rate}:duration={seconds}",
        "-ac", str(channels), "-c:a", fmt, src)
    run("flac", "-s", "-f", "--no-padding", "-o", out, src)
    os.remove(src)


def block_header(last, kind, length):
    return bytes([(0x80 if last else 0) | kind]) + struct.pack(">I", length)[1:]


def crafted(base):
    data = open(base, "rb").read()
    streaminfo = data[8:42]
    # STREAMINFO, then a block whose length runs far past the end of the file.
    bogus = b"fLaC" + block_header(False, 0, 34) + streaminfo + block_header(False, 1, 0xFFFFFF)
    open(path("stream_bogus_blocklen.flac"), "wb").write(bogus + bytes(200))
    # Many empty padding blocks before the audio: the walk must step through all of them.
    empties = b"".join(block_header(False, 1, 0) for _ in range(50))
    rest = data[42:]
    open(path("stream_empty_blocks.flac"), "wb").write(
        b"fLaC" + block_header(False, 0, 34) + streaminfo + empties + rest)
    # First block not STREAMINFO: the format stays unread.
    open(path("stream_no_streaminfo.flac"), "wb").write(
        b"fLaC" + block_header(True, 1, 100) + bytes(100) + data[42:])
    open(path("stream_99bytes.flac"), "wb").write(data[:99])
    open(path("stream_not_flac.flac"), "wb").write(b"OggS" + bytes(300))


if __name__ == "__main__":
    encode(48000, 2, "pcm_s24le", 0.05, path("stream_48k_24bit_stereo.flac"))
    encode(8000, 1, "pcm_s16le", 0.1, path("stream_8k_16bit_mono.flac"))
    crafted(path("stream_8k_16bit_mono.flac"))
