"""Shared bits for the patient and item art generators (on top of tools/artgen/svg.py)."""
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import svg
from svg import (f, f2, col, rect, circle, ellipse, path, poly, stroke, fat_stroke, g, shadow,
                 rounded_poly, rrect_d, circle_d, star_d, heart_d, pts_d, new_doc)

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "art")


def _stops(stops):
    s = []
    for st in stops:
        op = ' stop-opacity="%s"' % f2(st[2]) if len(st) > 2 else ""
        s.append('<stop offset="%s%%" stop-color="%s"%s/>' % (f(st[0] * 100), col(st[1]), op))
    return "".join(s)


def lin(stops, x1=0, y1=0, x2=0, y2=1):
    """Linear gradient in the shape's box. Percent coordinates: SDL2_image's nanosvg
    ignores plain fractions in objectBoundingBox units."""
    gid = "g%d" % len(svg._defs)
    svg._defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>'
                     % (gid, f(x1 * 100), f(y1 * 100), f(x2 * 100), f(y2 * 100), _stops(stops)))
    return "url(#%s)" % gid


def rad(stops, cx=0.5, cy=0.5, r=0.5):
    """Radial gradient in the shape's box (use it on circles: nanosvg keeps it round)."""
    gid = "g%d" % len(svg._defs)
    svg._defs.append('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">%s</radialGradient>'
                     % (gid, f(cx * 100), f(cy * 100), f(r * 100), _stops(stops)))
    return "url(#%s)" % gid


def glow(cx, cy, rx, ry, stops):
    """A soft elliptical glow: a gradient circle squashed by a transform."""
    fill = rad(stops)
    return g(circle(0, 0, rx, fill, 0), t="translate(%s,%s) scale(1,%s)" % (f(cx), f(cy), f2(ry / rx)))


def write(path_, w, h, body):
    doc = svg.document(w, h, body)
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as fh:
        fh.write(doc)
    return len(doc)


def rot(t, cx=0, cy=0):
    return "rotate(%s %s %s)" % (f(t), f(cx), f(cy))
