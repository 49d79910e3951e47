#!/usr/bin/env python3
"""Fixtures of the MPEG stream analysis (names start with stream_). Real files come from lame
and ffmpeg; the precise malformed cases are written byte by byte."""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def sine(seconds, rate, out):
    run("ffmpeg", "-y", "-v", "quiet", "-f", "lavfi", "-i",
        f"sine=frequency=440:sample_rate={rate}:duration={seconds}", "-ac", "1", out)


def lame_fixtures():
    wav44 = path("_src44.wav")
    wav22 = path("_src22.wav")
    wav8 = path("_src8.wav")
    sine(0.4, 44100, wav44)
    sine(0.6, 22050, wav22)
    sine(1.0, 8000, wav8)
    run("lame", "--quiet", "-b", "128", "--cbr", wav44, path("stream_cbr128_v1.mp3"))
    noise = path("_noise44.wav")
    run("ffmpeg", "-y", "-v", "quiet", "-f", "lavfi", "-i",
        "anoisesrc=color=pink:sample_rate=44100:duration=1.0:amplitude=0.3", "-ac", "1", noise)
    run("lame", "--quiet", "-V", "6", "--vbr-new", noise, path("stream_vbr_v1_xing.mp3"))
    os.remove(noise)
    wav24 = path("_src24.wav")
    sine(2.5, 24000, wav24)
    run("lame", "--quiet", "-b", "80", "--cbr", wav24, path("stream_cbr80_v2_2500ms.mp3"))
    os.remove(wav24)
    run("lame", "--quiet", "-b", "64", "--cbr", wav44, path("stream_cbr64_v1.mp3"))
    run("lame", "--quiet", "-b", "32", "--cbr", wav22, path("stream_cbr32_v2.mp3"))
    run("lame", "--quiet", "-b", "16", "--cbr", "--resample", "8", wav8, path("stream_cbr16_v25.mp3"))
    run("ffmpeg", "-y", "-v", "quiet", "-i", wav44, "-ar", "48000", "-c:a", "mp2", "-b:a", "128k",
        "-f", "mp2", path("stream_layer2_v1.mp3"))
    run("ffmpeg", "-y", "-v", "quiet", "-i", wav44, "-ar", "48000", "-c:a", "mp2", "-b:a", "128k",
        "-f", "mp2", path("stream_layer2_v1.mp2"))
    for tmp in (wav44, wav22, wav8):
        os.remove(tmp)


def synchsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def layer1_frames(count):
    # MPEG-1 layer 1, 384 kbit/s, 44100 Hz, mono, no CRC: 416 bytes per frame.
    return (b"\xFF\xFF\xC0\xC0" + bytes(412)) * count


def crafted_fixtures():
    cbr = open(path("stream_cbr128_v1.mp3"), "rb").read()
    # ID3v2.3 tag of 4096 bytes in all (synchsafe size 4086), then the CBR stream.
    tag = b"ID3\x03\x00\x00" + synchsafe(4086) + bytes(4086)
    open(path("stream_id3_4096.mp3"), "wb").write(tag + cbr)
    # Tag size pointing far beyond the end of the file.
    open(path("stream_bogus_id3size.mp3"), "wb").write(b"ID3\x03\x00\x00\x7F\x7F\x7F\x7F" + cbr[:500])
    # Stream cut in the middle of its fifth frame.
    open(path("stream_truncated.mp3"), "wb").write(cbr[:417 * 4 + 100])
    # 99 bytes: too short to walk.
    open(path("stream_99bytes.mp3"), "wb").write(cbr[:99])
    open(path("stream_layer1_v1.mp3"), "wb").write(layer1_frames(12))
    # Twelve frames 3 bytes shorter than their headers say: the walk finds some of them by
    # looking behind its position.
    frame = b"\xFF\xFF\xC0\xC0" + bytes(409)
    open(path("stream_lookbehind.mp3"), "wb").write(frame * 12)
    # No frame at all: text bytes and invalid sync patterns.
    open(path("stream_noframes.mp3"), "wb").write((b"\xFF\xE8\x00\x00not audio " * 40))


if __name__ == "__main__":
    lame_fixtures()
    crafted_fixtures()
