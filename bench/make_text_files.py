#!/usr/bin/env python3
"""Generates the text-search files once: 200 files of 1 to 20 MiB of text,
mostly ASCII words, about one word in six Cyrillic, Greek or accented Latin;
no word holds q, x or z, in any case.
A 64-byte phrase line stands about every 4 KiB, and a line of Cyrillic,
Greek and German after it (the frequent needles are their prefixes); a
64-byte marker line and a non-ASCII marker line stand twice per file (the
rare needles). With a second folder, the same text in UTF-16 as well, behind
its byte-order mark (little-endian and big-endian in turn), each file as
large as its UTF-8 twin: fewer characters, the markers at the same places."""
import os
import random
import sys

# Changes with what is generated: an older set is made anew.
VERSION = "3: non-ASCII words and lines, no q, x or z in any word"

root = sys.argv[1]
utf16_root = sys.argv[2] if len(sys.argv) > 2 else None
marker = (utf16_root or root).rstrip("/") + ".complete"
if os.path.exists(marker) and open(marker).read() == VERSION:
    sys.exit(0)
os.makedirs(root, exist_ok=True)
if utf16_root:
    os.makedirs(utf16_root, exist_ok=True)
rng = random.Random(7)
alphabets = [
    ("abcdefghijklmnoprstuvwy", 84),
    ("абвгдеёжзийклмнопрстуфхцчшщъыьэюя", 8),
    ("αβγδεζηθικλμνξοπρστυφχψωάέήίόύώ", 4),
    ("abcdeéèêëfghiïîjklmnoôöprstuùûüvwyçßàâä", 4),
]


def word():
    letters = rng.choices([a for a, _ in alphabets], weights=[w for _, w in alphabets])[0]
    text = "".join(rng.choice(letters) for _ in range(rng.randint(2, 9)))
    return text.capitalize() if rng.random() < 0.1 else text


words = [word() for _ in range(4000)]
phrase = "frequent phrase of sixty-four bytes that stands every few kB....\n"
phrase_other = "частая фраза: Ωραία μέρα, größer und schöner\n"
rare = "QZXV rare marker: this sixty-four byte text stands twice a file.\n"
rare_other = "Жёлтый маркер: Ωμέγα, straße, стоит дважды в файле\n"
assert len(phrase.encode()) == 65 and len(rare.encode()) == 65
lines = []
written = 0
while written < 1 << 20:
    line = " ".join(rng.choice(words) for _ in range(12)) + "\n"
    lines.append(line)
    if written // 4096 != (written + len(line.encode())) // 4096:
        lines += [phrase, phrase_other]
    written += len(line.encode())
block = "".join(lines)


def replace_lines(text, at, line):
    """text with the lines from the first one that starts after at replaced
    by line, padded with blanks to the length of what it replaces."""
    newline, blank = ("\n", " ") if isinstance(text, str) else (b"\n", b" ")
    start = text.index(newline, at) + 1
    end = text.index(newline, start + len(line) - 1) + 1
    return text[:start] + line[:-1] + blank * (end - start - len(line)) + newline + text[end:]


def utf8_file(size):
    data = (block * (size // len(block.encode()) + 2)).encode()[:size]
    # Cut between characters, then filled up to size.
    end = len(data.decode("utf-8", "ignore").encode())
    data = data[:end] + b"\n" * (size - end)
    for at in (size // 3, size - 3000):
        data = replace_lines(data, at, rare.encode())
        data = replace_lines(data, at + 200, rare_other.encode())
    assert len(data) == size
    return data


def utf16_file(size, encoding, mark):
    text = (block * (size // len(block) + 2))[: (size - len(mark)) // 2]
    for at in (len(text) // 3, len(text) - 1500):
        text = replace_lines(text, at, rare)
        text = replace_lines(text, at + 200, rare_other)
    data = mark + text.encode(encoding)
    assert len(data) == size
    return data


for i in range(200):
    size = (1 << 20) + (i * 97 % 20) * (1 << 20) - (i % 3) * 4096
    with open(os.path.join(root, f"text{i:03}.txt"), "wb") as f:
        f.write(utf8_file(size))
    if utf16_root:
        encoding, mark = ("utf-16-le", b"\xff\xfe") if i % 2 == 0 else ("utf-16-be", b"\xfe\xff")
        with open(os.path.join(utf16_root, f"text{i:03}.txt"), "wb") as f:
            f.write(utf16_file(size, encoding, mark))
with open(marker, "w") as f:
    f.write(VERSION)
print(f"generated 200 text files in {root}" + (f" and in UTF-16 in {utf16_root}" if utf16_root else ""))
