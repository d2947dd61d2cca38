"""Shared drawing parts: clouds, plants, paws, hearts, stars, furniture.

Every function returns SVG markup. Sizes are in reference pixels; `o` is the
outline width so that parts drawn scaled keep a ~4 px outline on screen.
"""

import math

from svg import (OUTLINE, circle, ellipse, f, fat_stroke, heart_d, path, rect, rounded_poly, rrect_d, shadow,
                 star_d, stroke)


def blob(shapes, fill, o=OUTLINE, sc="outline"):
    """Union of circles/ellipses/rects with one clean outline around the whole.

    The outline is every piece stroked twice as wide, then every piece filled
    without a stroke on top, which hides the inner outline segments.
    """
    under, over = [], []
    for s in shapes:
        kind = s[0]
        if kind == "c":
            _, cx, cy, r = s
            under.append(circle(cx, cy, r, fill, 2 * o, sc) if o else "")
            over.append(circle(cx, cy, r, fill, 0))
        elif kind == "e":
            _, cx, cy, rx, ry = s
            under.append(ellipse(cx, cy, rx, ry, fill, 2 * o, sc) if o else "")
            over.append(ellipse(cx, cy, rx, ry, fill, 0))
        elif kind == "r":
            _, x, y, w, h, r = s
            under.append(rect(x, y, w, h, r, fill, 2 * o, sc) if o else "")
            over.append(rect(x, y, w, h, r, fill, 0))
        elif kind == "p":
            _, d = s
            under.append(path(d, fill, 2 * o, sc) if o else "")
            over.append(path(d, fill, 0))
    return "".join(under) + "".join(over)


def cloud(cx, cy, s=1.0, o=OUTLINE, fill="white"):
    """A puffy cloud with a flat bottom, about 200s wide and 90s tall."""
    return blob([("r", cx - 95 * s, cy - 10 * s, 190 * s, 46 * s, 23 * s),
                 ("c", cx - 45 * s, cy - 5 * s, 38 * s),
                 ("c", cx + 8 * s, cy - 22 * s, 50 * s),
                 ("c", cx + 58 * s, cy - 2 * s, 34 * s)], fill, o)


def sun(cx, cy, r, o=OUTLINE, rays=True):
    out = []
    if rays:
        for i in range(10):
            a = math.radians(i * 36 + 18)
            x1, y1 = cx + math.cos(a) * r * 1.22, cy + math.sin(a) * r * 1.22
            x2, y2 = cx + math.cos(a) * r * 1.5, cy + math.sin(a) * r * 1.5
            out.append(fat_stroke("M%s,%s L%s,%s" % (f(x1), f(y1), f(x2), f(y2)), "sunflower",
                                  r * 0.14, o))
    out.append(circle(cx, cy, r, "sunflower", o))
    out.append(circle(cx - r * 0.3, cy - r * 0.32, r * 0.22, "sun_light", 0, op=0.9))
    return "".join(out)


def paw(cx, cy, s, fill="white", o=OUTLINE):
    """Paw print about 2s wide: one big pad and four toes."""
    pad = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % (
        f(cx), f(cy - 0.12 * s),
        f(cx + 0.42 * s), f(cy - 0.12 * s), f(cx + 0.78 * s), f(cy + 0.5 * s), f(cx + 0.4 * s), f(cy + 0.72 * s),
        f(cx + 0.15 * s), f(cy + 0.86 * s), f(cx - 0.15 * s), f(cy + 0.86 * s), f(cx - 0.4 * s), f(cy + 0.72 * s),
        f(cx - 0.78 * s), f(cy + 0.5 * s), f(cx - 0.42 * s), f(cy - 0.12 * s), f(cx), f(cy - 0.12 * s)))
    out = [path(pad, fill, o)]
    for dx, dy, rx, ry in ((-0.72, -0.2, 0.2, 0.26), (-0.27, -0.62, 0.21, 0.28),
                           (0.27, -0.62, 0.21, 0.28), (0.72, -0.2, 0.2, 0.26)):
        ang = math.degrees(math.atan2(dx, 0.9)) * 0.9
        out.append(ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s, fill, o,
                           transform="rotate(%s %s %s)" % (f(ang), f(cx + dx * s), f(cy + dy * s))))
    return "".join(out)


def heart(cx, cy, s, fill="coral", o=OUTLINE, shine=True):
    out = [path(heart_d(cx, cy, s), fill, o)]
    if shine:
        out.append(ellipse(cx - 0.52 * s, cy - 0.45 * s, 0.2 * s, 0.13 * s, "white", 0, op=0.7,
                           transform="rotate(-35 %s %s)" % (f(cx - 0.52 * s), f(cy - 0.45 * s))))
    return "".join(out)


def star(cx, cy, R, fill="sunflower", o=OUTLINE, shine=True):
    out = [path(star_d(cx, cy, R), fill, o)]
    if shine:
        out.append(ellipse(cx - 0.22 * R, cy - 0.28 * R, 0.16 * R, 0.1 * R, "white", 0, op=0.75,
                           transform="rotate(-30 %s %s)" % (f(cx - 0.22 * R), f(cy - 0.28 * R))))
    return "".join(out)


def sparkle_d(cx, cy, R, thin=0.22):
    """Four-point twinkle made of concave curves."""
    k = R * thin
    return ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
        f(cx), f(cy - R), f(cx + k), f(cy - k), f(cx + R), f(cy), f(cx + k), f(cy + k),
        f(cx), f(cy + R), f(cx - k), f(cy + k), f(cx - R), f(cy), f(cx - k), f(cy - k),
        f(cx), f(cy - R)))


def twinkle(cx, cy, R, fill="white", o=0, op=None):
    return path(sparkle_d(cx, cy, R), fill, o, op=op)


def clinic_sign(cx, cy, r, o=OUTLINE, ring="white"):
    """Round sign with a coral heart holding a white paw: the clinic's emblem."""
    return (circle(cx, cy, r, ring, o)
            + circle(cx, cy, r * 0.82, "mint_light", 0)
            + heart(cx, cy + r * 0.04, r * 0.56, "coral", o * 0.8, shine=False)
            + paw(cx, cy + r * 0.02, r * 0.24, "white", 0))


def cross_d(cx, cy, size, arm):
    """Plus sign `size` across with arms `arm` thick, slightly rounded."""
    a, s = arm / 2, size / 2
    pts = [(cx - a, cy - s), (cx + a, cy - s), (cx + a, cy - a), (cx + s, cy - a), (cx + s, cy + a),
           (cx + a, cy + a), (cx + a, cy + s), (cx - a, cy + s), (cx - a, cy + a), (cx - s, cy + a),
           (cx - s, cy - a), (cx - a, cy - a)]
    # corners 2, 5, 8 and 11 are the inner ones: round them less
    rs = [arm * 0.12 if i in (2, 5, 8, 11) else arm * 0.28 for i in range(12)]
    return rounded_poly(pts, rs)


def flower(cx, cy, s, petal="coral", o=OUTLINE, stem=True):
    out = []
    if stem:
        out.append(stroke("M%s,%s q%s,%s 0,%s" % (f(cx), f(cy), f(-4 * s), f(14 * s), f(30 * s)),
                          "grass_dark", 4 * s))
    out.append(blob([("c", cx + math.cos(math.radians(a)) * 9 * s,
                      cy + math.sin(math.radians(a)) * 9 * s, 7.5 * s) for a in range(0, 360, 72)],
                    petal, o))
    out.append(circle(cx, cy, 5.5 * s, "sunflower", o * 0.75))
    return "".join(out)


def round_tree(cx, base, s, o=OUTLINE, leaf="grass", leaf2="grass_dark"):
    """Lollipop tree about 100s wide, 170s tall, standing on `base`."""
    return (rect(cx - 9 * s, base - 70 * s, 18 * s, 72 * s, 6 * s, "brown", o)
            + blob([("c", cx, base - 118 * s, 48 * s), ("c", cx - 34 * s, base - 92 * s, 30 * s),
                    ("c", cx + 34 * s, base - 92 * s, 30 * s)], leaf, o)
            + circle(cx - 18 * s, base - 132 * s, 12 * s, "white", 0, op=0.25)
            + circle(cx + 22 * s, base - 88 * s, 9 * s, leaf2, 0, op=0.5))


def pine(cx, base, s, o=OUTLINE, leaf="forest", snow=False):
    """Three-tier pine about 92s wide and 185s tall."""
    out = [rect(cx - 8 * s, base - 34 * s, 16 * s, 36 * s, 4 * s, "brown", o)]
    for w, apex, bottom in ((46, 122, 26), (38, 152, 66), (29, 184, 104)):
        tri = [(cx, base - apex * s), (cx + w * s, base - bottom * s), (cx - w * s, base - bottom * s)]
        out.append(path(rounded_poly(tri, [9 * s, 9 * s, 9 * s]), leaf, o))
        if snow:
            ty = base - apex * s
            cap = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
                f(cx), f(ty + 1 * s), f(cx + 7 * s), f(ty + 6 * s), f(cx + 15 * s), f(ty + 26 * s),
                f(cx + 8 * s), f(ty + 32 * s), f(cx + 2 * s), f(ty + 25 * s),
                f(cx - 6 * s), f(ty + 33 * s), f(cx - 15 * s), f(ty + 26 * s),
                f(cx - 7 * s), f(ty + 6 * s), f(cx), f(ty + 1 * s)))
            out.append(path(cap, "white", o * 0.75))
    return "".join(out)


def palm(cx, base, s, o=OUTLINE, lean=1):
    """Palm tree about 170s tall, leaning to the right (lean=1) or left (-1)."""
    L = lean
    tx, ty = cx + 26 * s * L, base - 160 * s
    trunk = "M%s,%s Q%s,%s %s,%s" % (f(cx), f(base), f(cx + 2 * s * L), f(base - 90 * s), f(tx), f(ty))
    out = [fat_stroke(trunk, "tan", 18 * s, o)]
    for i in range(5):
        yy = base - (20 + i * 28) * s
        out.append(stroke("M%s,%s l%s,%s" % (f(cx + (i * 4) * s * L - 7 * s), f(yy), f(14 * s), f(-3 * s)),
                          "brown", 3 * s))
    for ang, ln in ((-165, 84), (-125, 74), (-55, 74), (-15, 84), (-90, 60)):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * ln * s, ty + math.sin(a) * ln * s + 26 * s
        mx, my = tx + math.cos(a) * ln * 0.55 * s, ty + math.sin(a) * ln * 0.55 * s - 14 * s
        nx, ny = -math.sin(a) * 20 * s, math.cos(a) * 20 * s
        d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
            f(tx), f(ty), f(mx + nx), f(my + ny), f(ex), f(ey), f(mx - nx), f(my - ny), f(tx), f(ty))
        out.append(path(d, "grass_dark", o))
    out.append(circle(tx - 6 * s, ty + 6 * s, 8 * s, "brown", o * 0.75))
    out.append(circle(tx + 7 * s, ty + 8 * s, 8 * s, "brown", o * 0.75))
    return "".join(out)


def cactus(cx, base, s, o=OUTLINE):
    """Friendly saguaro about 140s tall with a pink flower on top."""
    out = [fat_stroke("M%s,%s V%s Q%s,%s %s,%s" % (
        f(cx - 40 * s), f(base - 100 * s), f(base - 72 * s), f(cx - 40 * s), f(base - 56 * s),
        f(cx - 16 * s), f(base - 56 * s)), "grass_dark", 20 * s, o),
        fat_stroke("M%s,%s V%s Q%s,%s %s,%s" % (
            f(cx + 40 * s), f(base - 116 * s), f(base - 92 * s), f(cx + 40 * s), f(base - 74 * s),
            f(cx + 16 * s), f(base - 74 * s)), "grass_dark", 20 * s, o)]
    out.append(rect(cx - 18 * s, base - 140 * s, 36 * s, 142 * s, 18 * s, "grass_dark", o))
    out.append(stroke("M%s,%s V%s" % (f(cx), f(base - 126 * s), f(base - 12 * s)), "forest", 3 * s, op=0.6))
    out.append(circle(cx, base - 140 * s, 7 * s, "pink", o * 0.75))
    return "".join(out)


def big_leaf(x, y, ang, ln, w, fill="forest", o=OUTLINE, vein="forest_dark"):
    """Pointed leaf from (x, y) in direction `ang` degrees, `ln` long and `w` wide."""
    a = math.radians(ang)
    ex, ey = x + math.cos(a) * ln, y + math.sin(a) * ln
    mx, my = x + math.cos(a) * ln * 0.5, y + math.sin(a) * ln * 0.5
    nx, ny = -math.sin(a) * w, math.cos(a) * w
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (f(x), f(y), f(mx + nx), f(my + ny), f(ex), f(ey),
                                              f(mx - nx), f(my - ny), f(x), f(y))
    return (path(d, fill, o)
            + stroke("M%s,%s L%s,%s" % (f(x), f(y), f(x + (ex - x) * 0.85), f(y + (ey - y) * 0.85)),
                     vein, max(2, o * 0.6), op=0.7))


def snowflake(cx, cy, r, o=0):
    out = []
    for i in range(3):
        a = math.radians(i * 60)
        dx, dy = math.cos(a) * r, math.sin(a) * r
        out.append(stroke("M%s,%s L%s,%s" % (f(cx - dx), f(cy - dy), f(cx + dx), f(cy + dy)), "white", r * 0.35))
    return "".join(out)


def wall_clock(cx, cy, r, o=OUTLINE, rim="coral"):
    return (circle(cx, cy, r, rim, o) + circle(cx, cy, r * 0.78, "white", o * 0.75)
            + "".join(circle(cx + math.cos(math.radians(a)) * r * 0.6, cy + math.sin(math.radians(a)) * r * 0.6,
                             r * 0.06, "ink_soft", 0) for a in range(0, 360, 90))
            + stroke("M%s,%s L%s,%s" % (f(cx), f(cy), f(cx), f(cy - r * 0.5)), "outline", r * 0.1)
            + stroke("M%s,%s L%s,%s" % (f(cx), f(cy), f(cx + r * 0.36), f(cy + r * 0.1)), "outline", r * 0.1)
            + circle(cx, cy, r * 0.08, "coral_dark", 0))


def potted_plant(cx, base, s, o=OUTLINE, pot="coral", leaf="grass"):
    out = [shadow(cx, base + 2 * s, 44 * s, 9 * s)]
    out.append(big_leaf(cx, base - 48 * s, -120, 80 * s, 18 * s, leaf, o, "grass_dark"))
    out.append(big_leaf(cx, base - 48 * s, -60, 80 * s, 18 * s, leaf, o, "grass_dark"))
    out.append(big_leaf(cx, base - 48 * s, -90, 95 * s, 20 * s, leaf, o, "grass_dark"))
    out.append(big_leaf(cx, base - 48 * s, -160, 60 * s, 15 * s, leaf, o, "grass_dark"))
    out.append(big_leaf(cx, base - 48 * s, -20, 60 * s, 15 * s, leaf, o, "grass_dark"))
    out.append(path(rounded_poly([(cx - 36 * s, base - 58 * s), (cx + 36 * s, base - 58 * s),
                                  (cx + 26 * s, base), (cx - 26 * s, base)], 6 * s), pot, o))
    out.append(rect(cx - 40 * s, base - 64 * s, 80 * s, 16 * s, 6 * s, pot, o))
    return "".join(out)


def chair(x, floor, s, seat="sky", o=OUTLINE):
    """Waiting-room chair about 110s wide, seen from the front, feet on `floor`."""
    out = [shadow(x + 55 * s, floor + 2 * s, 62 * s, 10 * s)]
    out.append(rect(x + 14 * s, floor - 50 * s, 10 * s, 52 * s, 4 * s, "stone_dark", o))
    out.append(rect(x + 86 * s, floor - 50 * s, 10 * s, 52 * s, 4 * s, "stone_dark", o))
    out.append(rect(x + 8 * s, floor - 150 * s, 94 * s, 84 * s, 22 * s, seat, o))
    out.append(rect(x + 20 * s, floor - 140 * s, 70 * s, 16 * s, 8 * s, "white", 0, op=0.3))
    out.append(rect(x, floor - 72 * s, 110 * s, 26 * s, 13 * s, seat, o))
    return "".join(out)


def bottle(x, base, w, h, fill="mint", cap="coral", o=OUTLINE):
    return (rect(x + w * 0.3, base - h - w * 0.3, w * 0.4, w * 0.36, w * 0.1, cap, o)
            + rect(x, base - h, w, h, w * 0.3, fill, o)
            + rect(x + w * 0.18, base - h * 0.62, w * 0.64, h * 0.36, w * 0.12, "white", 0, op=0.7))


def jar(x, base, w, h, fill="sky_light", lid="lavender", o=OUTLINE, dots="coral"):
    out = [rect(x, base - h, w, h, w * 0.22, fill, o),
           rect(x - w * 0.06, base - h - w * 0.2, w * 1.12, w * 0.28, w * 0.1, lid, o)]
    for i in range(3):
        out.append(circle(x + w * (0.3 + 0.2 * i), base - h * (0.35 + 0.15 * (i % 2)), w * 0.09, dots, 0))
    return "".join(out)


def window_frame(x, y, w, h, frame="white", o=OUTLINE, t=18, r=20, bars=True, sill="cream_deep"):
    """Window frame ring over an already drawn view in (x, y, w, h).

    The view must stay inside the inner box; the ring hides its square
    corners because the inner radius is small enough to fit inside the ring.
    """
    ring = rrect_d(x - t, y - t, w + 2 * t, h + 2 * t, r + t) + " " + rrect_d(x, y, w, h, r)
    out = [path(ring, frame, o, fill_rule="evenodd")]
    if bars:
        out.append(rect(x + w / 2 - 6, y - 2, 12, h + 4, 0, frame, o))
    out.append(rect(x - t - 14, y + h + t - 6, w + 2 * t + 28, 20, 10, sill, o))
    return "".join(out)


def framed_view(x, y, w, h, t, r, frame, o=OUTLINE):
    """Only the ring of a frame (used for hospital cards)."""
    ring = rrect_d(x - t, y - t, w + 2 * t, h + 2 * t, r + t) + " " + rrect_d(x, y, w, h, r)
    return path(ring, frame, o, fill_rule="evenodd")


def _eyes(cx, cy, s, dx, o, look=0.0):
    out = []
    for side in (-1, 1):
        ex = cx + side * dx * s
        out.append(ellipse(ex, cy, 0.17 * s, 0.21 * s, "outline", 0))
        out.append(circle(ex - 0.05 * s + look * s, cy - 0.08 * s, 0.07 * s, "white", 0))
        out.append(circle(ex + 0.06 * s + look * s, cy + 0.07 * s, 0.03 * s, "white", 0))
    return "".join(out)


def cat_head(cx, cy, s, o=OUTLINE, fur="orange", stripe="desert_dark"):
    """Round cat face about 2s wide (ears included it is about 2s tall)."""
    out = []
    for side in (-1, 1):
        ear = [(cx + side * 0.92 * s, cy - 0.2 * s), (cx + side * 0.72 * s, cy - 1.08 * s),
               (cx + side * 0.12 * s, cy - 0.72 * s)]
        out.append(path(rounded_poly(ear, [0.12 * s, 0.16 * s, 0.12 * s]), fur, o))
        inner = [(cx + side * 0.74 * s, cy - 0.38 * s), (cx + side * 0.68 * s, cy - 0.86 * s),
                 (cx + side * 0.34 * s, cy - 0.66 * s)]
        out.append(path(rounded_poly(inner, 0.08 * s), "pink", 0))
    out.append(ellipse(cx, cy, 1.0 * s, 0.84 * s, fur, o))
    for dx in (-0.2, 0, 0.2):
        out.append(stroke("M%s,%s l0,%s" % (f(cx + dx * s), f(cy - 0.8 * s), f(0.22 * s)), stripe, 0.09 * s))
    out.append(ellipse(cx, cy + 0.38 * s, 0.5 * s, 0.36 * s, "cream", 0))
    out.append(_eyes(cx, cy - 0.06 * s, s, 0.4, o))
    for side in (-1, 1):
        out.append(ellipse(cx + side * 0.66 * s, cy + 0.22 * s, 0.16 * s, 0.1 * s, "pink", 0, op=0.7))
        for k in (-1, 1):
            out.append(stroke("M%s,%s l%s,%s" % (f(cx + side * 0.5 * s), f(cy + (0.3 + 0.06 * k) * s),
                                                 f(side * 0.5 * s), f(0.1 * k * s)), "ink_soft", 0.035 * s))
    out.append(path(rounded_poly([(cx - 0.12 * s, cy + 0.18 * s), (cx + 0.12 * s, cy + 0.18 * s),
                                  (cx, cy + 0.32 * s)], 0.05 * s), "pink", o * 0.6))
    out.append(stroke("M%s,%s q%s,%s %s,0 q%s,%s %s,0" % (
        f(cx - 0.2 * s), f(cy + 0.4 * s), f(0.1 * s), f(0.12 * s), f(0.2 * s), f(0.1 * s), f(0.12 * s),
        f(0.2 * s)), "outline", 0.05 * s))
    return "".join(out)


def dog_head(cx, cy, s, o=OUTLINE, fur="tan", ear="brown", patch="brown"):
    """Puppy face with floppy ears, about 2.4s wide."""
    out = []
    for side in (-1, 1):
        ex, ey = cx + side * 0.88 * s, cy + 0.12 * s
        out.append(ellipse(ex, ey, 0.3 * s, 0.62 * s, ear, o,
                           transform="rotate(%d %s %s)" % (side * 20, f(ex), f(ey - 0.5 * s))))
    out.append(ellipse(cx, cy, 0.92 * s, 0.82 * s, fur, o))
    out.append(ellipse(cx + 0.4 * s, cy - 0.12 * s, 0.3 * s, 0.28 * s, patch, 0, op=0.8))
    out.append(ellipse(cx, cy + 0.38 * s, 0.46 * s, 0.34 * s, "cream", o * 0.6))
    out.append(_eyes(cx, cy - 0.12 * s, s, 0.38, o))
    out.append(ellipse(cx, cy + 0.17 * s, 0.17 * s, 0.12 * s, "outline", 0))
    out.append(ellipse(cx - 0.05 * s, cy + 0.13 * s, 0.06 * s, 0.035 * s, "white", 0, op=0.8))
    out.append(path("M%s,%s q0,%s %s,%s q%s,0 %s,%sZ" % (
        f(cx - 0.11 * s), f(cy + 0.48 * s), f(0.22 * s), f(0.11 * s), f(0.22 * s), f(0.11 * s), f(0.11 * s),
        f(-0.22 * s)), "pink", o * 0.6))
    out.append(stroke("M%s,%s q%s,%s %s,0 q%s,%s %s,0" % (
        f(cx - 0.22 * s), f(cy + 0.42 * s), f(0.11 * s), f(0.1 * s), f(0.22 * s), f(0.11 * s), f(0.1 * s),
        f(0.22 * s)), "outline", 0.05 * s))
    for side in (-1, 1):
        out.append(ellipse(cx + side * 0.62 * s, cy + 0.22 * s, 0.14 * s, 0.09 * s, "pink", 0, op=0.7))
    return "".join(out)


def little_paw(cx, cy, s, fur="orange", o=OUTLINE):
    """A front paw resting on an edge, seen from above: about 2s wide."""
    return (ellipse(cx, cy, s, 0.7 * s, fur, o)
            + stroke("M%s,%s v%s M%s,%s v%s" % (f(cx - 0.3 * s), f(cy - 0.1 * s), f(0.45 * s),
                                               f(cx + 0.3 * s), f(cy - 0.1 * s), f(0.45 * s)), "outline", 0.1 * s))
