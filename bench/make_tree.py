#!/usr/bin/env python3
"""Generates the benchmark tree once: 10,000 leaf folders of 20 small files
each (200,000 files); every 100th file is named *.log (1 %). With --links,
every tenth leaf folder holds besides a link "link" to its next sibling. With
--half NAME, the first half of the folders lie below a folder NAME and the
other half below "src". With --million, 50,000 leaf folders of 20 empty
files each (1,000,000 files)."""
import os
import sys

root = sys.argv[1]
links = "--links" in sys.argv[2:]
half = sys.argv[sys.argv.index("--half") + 1] if "--half" in sys.argv[2:] else None
million = "--million" in sys.argv[2:]
marker = root.rstrip("/") + ".complete"
if os.path.exists(marker):
    sys.exit(0)
n = 0
for a in range(50 if million else 10):
    top = root if half is None else os.path.join(root, half if a < 5 else "src")
    for b in range(10):
        for c in range(100):
            folder = os.path.join(top, f"d{a}", f"d{b}", f"leaf{c:03}")
            os.makedirs(folder, exist_ok=True)
            for _ in range(20):
                ext = "log" if n % 100 == 0 else "dat"
                with open(os.path.join(folder, f"file{n:06}.{ext}"), "wb") as f:
                    f.write(b"" if million else b"x" * (n % 64))
                n += 1
            if links and c % 10 == 0:
                os.symlink(f"../leaf{c + 1:03}", os.path.join(folder, "link"))
open(marker, "w").close()
print(f"generated {n} files in {root}" + (", a link in every tenth folder" if links else "")
      + (f", half of them below {half}" if half else ""))
