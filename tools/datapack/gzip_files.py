#!/usr/bin/env python3
"""Stores data files gzip-compressed for the game's data folder.

  gzip_files.py SOURCE_DIR OUT_DIR NAME...

Writes OUT_DIR/NAME.gz for each NAME under SOURCE_DIR, at the highest compression and with
no time or file name in the header, so the same picture always packs to the same bytes. A
file is rewritten only when its source is newer, and .gz files under OUT_DIR that no NAME
makes any more are removed (a picture deleted from the sources leaves the data folder too).
The engine inflates them when it reads them (engine/data/DataFiles.h).
"""
import gzip
import os
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: gzip_files.py SOURCE_DIR OUT_DIR NAME...")
    source, out, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    wanted = set()
    for name in names:
        src = os.path.join(source, name)
        dst = os.path.join(out, name + ".gz")
        wanted.add(os.path.normpath(dst))
        if os.path.exists(dst) and os.path.getmtime(dst) >= os.path.getmtime(src):
            continue
        with open(src, "rb") as f:
            data = f.read()
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        tmp = dst + ".tmp"
        with open(tmp, "wb") as f:
            f.write(gzip.compress(data, compresslevel=9, mtime=0))
        os.replace(tmp, dst)
    for folder, _, files in os.walk(out):
        for f in files:
            path = os.path.normpath(os.path.join(folder, f))
            if f.endswith(".gz") and path not in wanted:
                os.remove(path)


if __name__ == "__main__":
    main()
