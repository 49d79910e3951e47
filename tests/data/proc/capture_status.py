#!/usr/bin/env python3
"""Writes status_threads.txt: the kernel's status text of a process with four threads whose
peaks differ from its current sizes (50 MB touched and freed before the capture)."""
import os
import threading

block = bytearray(50 * 1024 * 1024)
for i in range(0, len(block), 4096):
    block[i] = 1
del block
done = threading.Event()
threads = [threading.Thread(target=done.wait) for _ in range(3)]
for t in threads:
    t.start()
here = os.path.dirname(os.path.abspath(__file__))
with open("/proc/self/status") as src, open(os.path.join(here, "status_threads.txt"), "w") as out:
    out.write(src.read())
done.set()
