#!/usr/bin/env python3
"""Writes the game's UI and background SVGs into content/art/.

    python3 tools/artgen/artgen.py            # write every file, then check them
    python3 tools/artgen/artgen.py --check    # only check the files already there
    python3 tools/artgen/artgen.py NAME ...   # write only the named sprites

The check keeps the files to what nanosvg (SDL2_image's SVG loader) draws and
to the palette in content/art/palette.md: it fails on any other element, any
colour outside the palette, a viewBox that differs from the size, or a file
over its size budget.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # keep the repo free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import arcade  # noqa: E402
import backgrounds  # noqa: E402
import hospitals  # noqa: E402
import ear_wound_teeth  # noqa: E402
import minigames  # noqa: E402
import svg  # noqa: E402
import ui  # noqa: E402

ART = os.path.join(svg.REPO, "content", "art")
TARGETS = [  # (folder, sprites, size budget in bytes)
    ("ui", ui.ALL, 20 * 1024),
    ("arcade", arcade.ALL, 20 * 1024),
    ("backgrounds", {**backgrounds.ALL, **hospitals.ALL}, 80 * 1024),
    ("minigames", {**minigames.ALL, **ear_wound_teeth.ALL}, 20 * 1024),
]

ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line",
           "linearGradient", "radialGradient", "stop"}
COLOUR_ATTRS = ("fill", "stroke", "stop-color")


def write_all(only):
    written = []
    for folder, sprites, _ in TARGETS:
        os.makedirs(os.path.join(ART, folder), exist_ok=True)
        for name, make in sprites.items():
            if only and name not in only:
                continue
            svg.new_doc()
            w, h, body = make()
            out = os.path.join(ART, folder, name + ".svg")
            with open(out, "w", encoding="utf-8") as fh:
                fh.write(svg.document(w, h, body))
            written.append(out)
    return written


def check_file(path, budget, palette):
    problems = []
    size = os.path.getsize(path)
    if size > budget:
        problems.append("%d bytes, over the %d budget" % (size, budget))
    root = ET.parse(path).getroot()
    w, h = root.get("width"), root.get("height")
    if root.get("viewBox") != "0 0 %s %s" % (w, h):
        problems.append("viewBox %r does not match %sx%s" % (root.get("viewBox"), w, h))
    ids = set()
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED:
            problems.append("element <%s> is not drawn by nanosvg" % tag)
        if el.get("id"):
            ids.add(el.get("id"))
        for a in COLOUR_ATTRS:
            v = el.get(a)
            if v is None or v == "none":
                continue
            m = re.fullmatch(r"url\(#(\w+)\)", v)
            if m:
                continue
            if v.upper() not in palette:
                problems.append("colour %s is not in the palette" % v)
        if el.get("style") or el.get("filter") or el.get("mask") or el.get("clip-path"):
            problems.append("<%s> uses style/filter/mask/clip-path" % tag)
    for el in root.iter():
        for a in ("fill", "stroke"):
            m = re.fullmatch(r"url\(#(\w+)\)", el.get(a) or "")
            if m and m.group(1) not in ids:
                problems.append("gradient #%s is not defined" % m.group(1))
    return problems


def check_all():
    palette = set(svg.P.values())
    bad = 0
    count = 0
    for folder, sprites, budget in TARGETS:
        for name in sprites:
            p = os.path.join(ART, folder, name + ".svg")
            if not os.path.exists(p):
                print("missing: %s" % p)
                bad += 1
                continue
            count += 1
            for problem in check_file(p, budget, palette):
                print("%s: %s" % (os.path.relpath(p, svg.REPO), problem))
                bad += 1
    print("checked %d files, %d problems" % (count, bad))
    return bad == 0


def main(argv):
    if argv[:1] != ["--check"]:
        for p in write_all(set(argv)):
            print("wrote", os.path.relpath(p, svg.REPO))
    return 0 if check_all() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
