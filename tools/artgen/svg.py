"""Small SVG writer for the game's flat art.

Shapes are plain strings of SVG elements limited to what nanosvg (SDL2_image's
SVG loader) draws: paths, basic shapes, solid fills and strokes, simple
gradients and opacity. Colours are given by palette name only, so every file
keeps to content/art/palette.md.
"""

import math
import os
import re

OUTLINE = 4  # soft dark outline width at the 1280x720 reference size

_HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(_HERE, "..", ".."))
PALETTE_FILE = os.path.join(REPO, "content", "art", "palette.md")


def load_palette(path=PALETTE_FILE):
    """Reads the `| name | #hex | use |` rows of the palette table."""
    pal = {}
    row = re.compile(r"^\|\s*([a-z_]+)\s*\|\s*(#[0-9A-Fa-f]{6})\s*\|")
    with open(path, encoding="utf-8") as fh:
        for line in fh:
            m = row.match(line)
            if m:
                pal[m.group(1)] = m.group(2).upper()
    if not pal:
        raise SystemExit("no colours found in " + path)
    return pal


P = load_palette()


def f(v):
    """Formats a coordinate with at most one decimal, dropping a trailing .0."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def col(name):
    if name is None or name == "none" or name.startswith("url("):
        return name
    if name not in P:
        raise KeyError("colour %r is not in the palette" % name)
    return P[name]


# Gradients are collected per document; Doc() starts a fresh set.
_defs = []


def new_doc():
    _defs.clear()


def lin(stops, x1=0, y1=0, x2=0, y2=1, user=False):
    """A linear gradient (vertical by default, in the shape's own box)."""
    gid = "g%d" % len(_defs)
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    # nanosvg reads bare numbers as pixels even in the shape's own box, so
    # box-relative ends are written as percentages
    c = (lambda v: f(v)) if user else (lambda v: f(v * 100) + "%")
    s = ['<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>'
         % (gid, c(x1), c(y1), c(x2), c(y2), units)]
    for st in stops:
        off, c = st[0], st[1]
        op = ' stop-opacity="%s"' % st[2] if len(st) > 2 else ""
        s.append('<stop offset="%s" stop-color="%s"%s/>' % (f(off), col(c), op))
    s.append("</linearGradient>")
    _defs.append("".join(s))
    return "url(#%s)" % gid


def rad(stops, cx=0.5, cy=0.5, r=0.5):
    gid = "g%d" % len(_defs)
    s = ['<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%">' % (gid, f(cx * 100), f(cy * 100), f(r * 100))]
    for st in stops:
        off, c = st[0], st[1]
        op = ' stop-opacity="%s"' % st[2] if len(st) > 2 else ""
        s.append('<stop offset="%s" stop-color="%s"%s/>' % (f(off), col(c), op))
    s.append("</radialGradient>")
    _defs.append("".join(s))
    return "url(#%s)" % gid


def _paint(fill, o, sc, op, extra):
    a = ' fill="%s"' % (col(fill) if fill is not None else "none")
    if o:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (col(sc), f(o))
    if op is not None and op != 1:
        a += ' opacity="%s"' % f2(op)
    for k, v in extra.items():
        a += ' %s="%s"' % (k.replace("_", "-"), v)
    return a


def f2(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def rect(x, y, w, h, r=0, fill="white", o=OUTLINE, sc="outline", op=None, **kw):
    rr = ' rx="%s"' % f(r) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
        f(x), f(y), f(w), f(h), rr, _paint(fill, o, sc, op, kw))


def circle(cx, cy, r, fill="white", o=OUTLINE, sc="outline", op=None, **kw):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), _paint(fill, o, sc, op, kw))


def ellipse(cx, cy, rx, ry, fill="white", o=OUTLINE, sc="outline", op=None, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
        f(cx), f(cy), f(rx), f(ry), _paint(fill, o, sc, op, kw))


def path(d, fill="white", o=OUTLINE, sc="outline", op=None, **kw):
    return '<path d="%s"%s/>' % (d, _paint(fill, o, sc, op, kw))


def poly(pts, fill="white", o=OUTLINE, sc="outline", op=None, **kw):
    p = " ".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    return '<polygon points="%s"%s/>' % (p, _paint(fill, o, sc, op, kw))


def stroke(d, color="outline", w=OUTLINE, op=None, cap="round"):
    """An open stroked path (lines, curls, whiskers)."""
    a = ' fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"' % (
        col(color), f(w), cap)
    if op is not None and op != 1:
        a += ' opacity="%s"' % f2(op)
    return '<path d="%s"%s/>' % (d, a)


def fat_stroke(d, color="white", w=20, o=OUTLINE):
    """A thick rounded stroke with an outline: the outline colour drawn wider underneath."""
    return stroke(d, "outline", w + 2 * o) + stroke(d, color, w)


def g(*children, t=None, op=None):
    a = ' transform="%s"' % t if t else ""
    if op is not None and op != 1:
        a += ' opacity="%s"' % f2(op)
    return "<g%s>%s</g>" % (a, "".join(children))


def shadow(cx, cy, rx, ry, op=0.18):
    """Soft drop shadow faked with two stacked translucent ellipses."""
    return (ellipse(cx, cy, rx, ry, "outline", 0, op=op * 0.6)
            + ellipse(cx, cy, rx * 0.8, ry * 0.72, "outline", 0, op=op * 0.7))


def document(w, h, body):
    defs = "<defs>%s</defs>" % "".join(_defs) if _defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            "%s%s</svg>\n" % (w, h, w, h, defs, "".join(body) if isinstance(body, list) else body))


# ---- path builders ---------------------------------------------------------

def pts_d(pts, close=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    return d + ("Z" if close else "")


def rounded_poly(pts, r):
    """Closed polygon path whose corners are rounded by quadratic curves.

    r is one radius or a list with one radius per corner; each is limited to
    half of the shorter neighbouring edge so curves never cross.
    """
    n = len(pts)
    rs = r if isinstance(r, (list, tuple)) else [r] * n
    d = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        l0 = math.dist(p0, p1)
        l2 = math.dist(p1, p2)
        ri = min(rs[i], l0 / 2, l2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * ri / l0, p1[1] + (p0[1] - p1[1]) * ri / l0)
        b = (p1[0] + (p2[0] - p1[0]) * ri / l2, p1[1] + (p2[1] - p1[1]) * ri / l2)
        d.append("%s%s,%s Q%s,%s %s,%s" % ("L" if i else "M", f(a[0]), f(a[1]),
                                          f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return "".join(d) + "Z"


def rrect_d(x, y, w, h, r):
    """Rounded rectangle as a path (for holes and bands)."""
    r = min(r, w / 2, h / 2)
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s "
            "A%s,%s 0 0 1 %s,%sZ") % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
        f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
        f(x + r), f(y))


def top_rounded_d(x, y, w, h, r):
    """Rectangle with only its top corners rounded (header bands)."""
    return "M%s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%sZ" % (
        f(x), f(y + h), f(y + r), f(r), f(r), f(x + r), f(y), f(x + w - r), f(r), f(r),
        f(x + w), f(y + r), f(y + h))


def circle_d(cx, cy, r):
    return "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%sZ" % (
        f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy))


def star_pts(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def star_d(cx, cy, R, inner=0.5, n=5, round_tip=0.16, round_in=0.06, rot=-90):
    pts = star_pts(cx, cy, R, R * inner, n, rot)
    rs = [R * round_tip if i % 2 == 0 else R * round_in for i in range(2 * n)]
    return rounded_poly(pts, rs)


def heart_d(cx, cy, s):
    """Heart about 2s wide; (cx, cy) is its middle."""
    k = [(0, -0.45), (-0.28, -1.0), (-1.08, -0.82), (-0.98, -0.12),
         (-0.9, 0.38), (-0.38, 0.6), (0, 0.95), (0.38, 0.6), (0.9, 0.38),
         (0.98, -0.12), (1.08, -0.82), (0.28, -1.0), (0, -0.45)]
    p = [(cx + x * s, cy + y * s) for x, y in k]
    d = "M%s,%s" % (f(p[0][0]), f(p[0][1]))
    for i in range(1, 13, 3):
        d += " C%s,%s %s,%s %s,%s" % (f(p[i][0]), f(p[i][1]), f(p[i + 1][0]), f(p[i + 1][1]),
                                       f(p[i + 2][0]), f(p[i + 2][1]))
    return d + "Z"


def wave_top_d(x0, x1, y_bottom, tops):
    """A band from y_bottom up to a smooth edge through the points `tops`
    (list of (x, y) from left to right); curves stay inside the points' box."""
    d = "M%s,%s L%s,%s" % (f(x0), f(y_bottom), f(tops[0][0]), f(tops[0][1]))
    for (ax, ay), (bx, by) in zip(tops, tops[1:]):
        mx = (ax + bx) / 2
        d += " C%s,%s %s,%s %s,%s" % (f(mx), f(ay), f(mx), f(by), f(bx), f(by))
    d += " L%s,%sZ" % (f(x1), f(y_bottom))
    return d
