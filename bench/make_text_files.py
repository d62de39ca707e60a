#!/usr/bin/env python3
"""Generates the text-search files once: 200 files of 1 to 20 MiB of text.
A 64-byte phrase line stands about every 4 KiB (the frequent needles are
its prefixes); a 64-byte marker line stands twice per file (the rare needles).
With a second folder, the same text in UTF-16 as well, behind its byte-order
mark (little-endian and big-endian in turn), each file as large as its UTF-8
twin: half as many characters, the markers at the same places."""
import os
import random
import sys

root = sys.argv[1]
utf16_root = sys.argv[2] if len(sys.argv) > 2 else None
marker = (utf16_root or root).rstrip("/") + ".complete"
if os.path.exists(marker):
    sys.exit(0)
os.makedirs(root, exist_ok=True)
if utf16_root:
    os.makedirs(utf16_root, exist_ok=True)
rng = random.Random(7)
words = ["".join(rng.choice("abcdefghijklmnoprstuvwy") for _ in range(rng.randint(2, 9))) for _ in range(4000)]
phrase = b"frequent phrase of sixty-four bytes that stands every few kB...." + b"\n"
rare = b"QZXV rare marker: this sixty-four byte text stands twice a file." + b"\n"
assert len(phrase) == 65 and len(rare) == 65
block = bytearray()
while len(block) < 1 << 20:
    line = " ".join(rng.choice(words) for _ in range(12)).encode() + b"\n"
    block += line
    if len(block) % 4096 < len(line):
        block += phrase
block = bytes(block[: 1 << 20])
for i in range(200):
    size = (1 << 20) + (i * 97 % 20) * (1 << 20) - (i % 3) * 4096
    data = bytearray(block * (size // len(block) + 1))[:size]
    for at in (size // 3, size - 100):
        data[at : at + 65] = rare
    with open(os.path.join(root, f"text{i:03}.txt"), "wb") as f:
        f.write(data)
    if utf16_root:
        encoding, mark = ("utf-16-le", b"\xff\xfe") if i % 2 == 0 else ("utf-16-be", b"\xfe\xff")
        wide = bytearray(mark + bytes(data[: (size - 2) // 2]).decode("ascii").encode(encoding))
        for at in (size // 3 // 2 * 2, (size - 200) // 2 * 2):
            wide[at : at + 130] = rare.decode("ascii").encode(encoding)
        assert len(wide) == size
        with open(os.path.join(utf16_root, f"text{i:03}.txt"), "wb") as f:
            f.write(wide)
open(marker, "w").close()
print(f"generated 200 text files in {root}" + (f" and in UTF-16 in {utf16_root}" if utf16_root else ""))
