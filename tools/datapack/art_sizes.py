#!/usr/bin/env python3
"""Writes the table of the art's natural sizes for the game's data folder.

  art_sizes.py SOURCE_DIR OUT_FILE NAME...

One line per picture, "art/NAME WIDTH HEIGHT", the size in reference pixels that the root
<svg> element gives: its width and height (px, pt, pc, mm, cm or in), or the viewBox where
one of them is missing. With the table the game registers its pictures without reading
them; each is read when it is first drawn. A picture whose size cannot be read is left out
(the game then reads it at registration and says why).
"""
import os
import re
import sys

UNITS = {"": 1.0, "px": 1.0, "pt": 96.0 / 72.0, "pc": 16.0, "mm": 96.0 / 25.4, "cm": 96.0 / 2.54, "in": 96.0}


def length(text):
    m = re.match(r"\s*([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)([a-z]*)\s*$", text)
    if not m or m.group(2) not in UNITS:
        return None
    value = float(m.group(1)) * UNITS[m.group(2)]
    return value if value > 0 else None


def natural_size(svg):
    tag = re.search(r"<svg(?=[\s>])([^>]*)>", svg)
    if not tag:
        return None
    attrs = {m.group(1): m.group(3) for m in re.finditer(r"(?:^|\s)([\w:-]+)\s*=\s*(['\"])(.*?)\2", tag.group(1))}
    w = length(attrs["width"]) if "width" in attrs else None
    h = length(attrs["height"]) if "height" in attrs else None
    if w and h:
        return w, h
    box = attrs.get("viewBox", "").replace(",", " ").split()
    try:
        vb_w, vb_h = (float(box[2]), float(box[3])) if len(box) == 4 else (0.0, 0.0)
    except ValueError:
        vb_w = vb_h = 0.0
    if vb_w > 0 and vb_h > 0:
        if w:
            return w, w * vb_h / vb_w
        if h:
            return h * vb_w / vb_h, h
        return vb_w, vb_h
    return None


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: art_sizes.py SOURCE_DIR OUT_FILE NAME...")
    source, out, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    lines = ["# Natural sizes of the art, written by the build: data name, width, height.\n"]
    for name in names:
        with open(os.path.join(source, name), encoding="utf-8") as f:
            size = natural_size(f.read())
        if size:
            lines.append(f"art/{name} {size[0]:g} {size[1]:g}\n")
    text = "".join(lines)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
