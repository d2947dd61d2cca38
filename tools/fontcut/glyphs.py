#!/usr/bin/env python3
"""Collects every character the game can draw: printable ASCII and Latin-1, and every
other character that appears in the game's sources, written out or as an escape (its
texts are string literals there).
Writes them to OUT only when the set changed, so that the font cut after it runs again
only then.

usage: glyphs.py OUT SOURCE_DIR...
"""
import os
import re
import sys

# Characters written as universal-character escapes in C++ ("\U0001F9F8", "\u00e9").
ESCAPE = re.compile(r"\\U([0-9A-Fa-f]{8})|\\u([0-9A-Fa-f]{4})")

out, roots = sys.argv[1], sys.argv[2:]
chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
# Typographic marks a text may use, and the joiners and selectors of emoji sequences.
chars |= set("‘’“”…–—•·×÷€™°") | {"\u200d", "\ufe0f"}
for root in roots:
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                source = f.read()
            chars |= {c for c in source if ord(c) > 0x7F and c != "\ufffd"}
            for m in ESCAPE.finditer(source):
                chars.add(chr(int(m.group(1) or m.group(2), 16)))
text = "".join(sorted(chars))
try:
    with open(out, encoding="utf-8") as f:
        if f.read() == text:
            sys.exit(0)
except FileNotFoundError:
    pass
os.makedirs(os.path.dirname(out) or ".", exist_ok=True)
with open(out, "w", encoding="utf-8") as f:
    f.write(text)
