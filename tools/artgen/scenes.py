"""Outdoor settings of the eight hospitals and their clinic buildings.

A scenery function paints a view that stays strictly inside the box
(x, y, w, h), so the same view fills a hospital card, a waiting-room window
or a treatment-room window without any clipping. Buildings are drawn in
their own coordinates: x = 0 is the middle, y = 0 the ground, about 300 wide
and up to 275 tall.
"""

from parts import (cactus, clinic_sign, cloud, flower, pine, palm, round_tree, snowflake, sun, twinkle,
                   big_leaf)
from svg import (OUTLINE, circle, ellipse, f, g, lin, path, poly, rect, rounded_poly, shadow, star_pts, stroke,
                 wave_top_d)


class Box:
    """Maps 0..1 coordinates inside a box to pixels; k scales props to the box."""

    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h
        self.k = min(w, h * 1.36) / 544

    def X(self, u):
        return self.x + u * self.w

    def Y(self, v):
        return self.y + v * self.h

    def band(self, tops, fill, o=OUTLINE, bottom=1.0):
        pts = [(self.X(u), self.Y(v)) for u, v in tops]
        return path(wave_top_d(self.x, self.x + self.w, self.Y(bottom), pts), fill, o)

    def sky(self, top="sky", bottom="sky_light"):
        return rect(self.x, self.y, self.w, self.h, 0, lin([(0, top), (1, bottom)]), 0)


def meadow(x, y, w, h, o=OUTLINE):
    b, k = Box(x, y, w, h), Box(x, y, w, h).k
    out = [b.sky(), sun(b.X(0.84), b.Y(0.2), 32 * k, o),
           cloud(b.X(0.22), b.Y(0.22), 0.55 * k, o), cloud(b.X(0.56), b.Y(0.14), 0.4 * k, o),
           b.band([(0, 0.6), (0.35, 0.5), (0.7, 0.6), (1, 0.52)], "grass_light", o),
           round_tree(b.X(0.82), b.Y(0.6), 0.34 * k, o),
           b.band([(0, 0.74), (0.5, 0.67), (1, 0.76)], "grass", o)]
    out.append(round_tree(b.X(0.1), b.Y(0.74), 0.55 * k, o))
    for u, v, c in ((0.12, 0.86, "coral"), (0.24, 0.92, "sunflower"), (0.33, 0.83, "white"),
                    (0.68, 0.9, "pink"), (0.78, 0.82, "sunflower"), (0.9, 0.9, "coral")):
        out.append(flower(b.X(u), b.Y(v) - 22 * k, 0.8 * k, c, o * 0.8))
    return "".join(out)


def seaside(x, y, w, h, o=OUTLINE):
    b = Box(x, y, w, h)
    k = b.k
    out = [b.sky(), sun(b.X(0.14), b.Y(0.2), 30 * k, o),
           cloud(b.X(0.5), b.Y(0.2), 0.5 * k, o), cloud(b.X(0.82), b.Y(0.13), 0.36 * k, o),
           rect(b.x, b.Y(0.55), w, b.h * 0.45, 0, "sea", o)]
    for u, v in ((0.12, 0.62), (0.42, 0.66), (0.62, 0.61), (0.86, 0.67)):
        out.append(stroke("M%s,%s q%s,%s %s,0 q%s,%s %s,0" % (
            f(b.X(u)), f(b.Y(v)), f(10 * k), f(-8 * k), f(20 * k), f(10 * k), f(8 * k), f(20 * k)), "sky_light", 4 * k))
    # sailboat
    bx, by = b.X(0.88), b.Y(0.57)
    k = b.k * 0.7
    out.append(path("M%s,%s l%s,0 l%s,%s l%s,0Z" % (f(bx - 40 * k), f(by - 12 * k), f(80 * k), f(-14 * k),
                                                   f(20 * k), f(-52 * k)), "coral", o))
    out.append(rect(bx - 2 * k, by - 82 * k, 5 * k, 72 * k, 2 * k, "brown", o * 0.6))
    out.append(path(rounded_poly([(bx + 4 * k, by - 80 * k), (bx + 38 * k, by - 20 * k), (bx + 4 * k, by - 20 * k)],
                                 4 * k), "white", o))
    out.append(path(rounded_poly([(bx - 4 * k, by - 64 * k), (bx - 4 * k, by - 20 * k), (bx - 30 * k, by - 20 * k)],
                                 4 * k), "sunflower", o))
    k = b.k
    out.append(b.band([(0, 0.76), (0.45, 0.71), (1, 0.79)], "sand", o))
    out.append(palm(b.X(0.1), b.Y(0.9), 0.72 * k, o))
    for u, v, c in ((0.3, 0.88, "coral"), (0.58, 0.92, "pink"), (0.86, 0.88, "orange")):
        out.append(path(rounded_poly(star_pts(b.X(u), b.Y(v), 13 * k, 6 * k), 3 * k), c, o * 0.7))
    return "".join(out)


def forest(x, y, w, h, o=OUTLINE):
    b = Box(x, y, w, h)
    k = b.k
    out = [b.sky(), cloud(b.X(0.3), b.Y(0.18), 0.45 * k, o), cloud(b.X(0.76), b.Y(0.12), 0.35 * k, o),
           b.band([(0, 0.5), (0.3, 0.4), (0.62, 0.5), (1, 0.42)], "forest_dark", o)]
    for u in (0.22, 0.38, 0.55, 0.7):
        out.append(pine(b.X(u), b.Y(0.62), 0.42 * k, o, "forest"))
    out.append(b.band([(0, 0.72), (0.5, 0.66), (1, 0.74)], "grass", o))
    out.append(pine(b.X(0.09), b.Y(0.92), 0.78 * k, o, "forest"))
    out.append(pine(b.X(0.91), b.Y(0.9), 0.72 * k, o, "forest"))
    for u, v, s in ((0.24, 0.9, 1.0), (0.3, 0.87, 0.7), (0.76, 0.92, 0.85)):
        mx, my = b.X(u), b.Y(v)
        out.append(rect(mx - 6 * s * k, my - 16 * s * k, 12 * s * k, 18 * s * k, 5 * s * k, "cream", o * 0.8))
        out.append(path("M%s,%s a%s,%s 0 0 1 %s,0Z" % (f(mx - 18 * s * k), f(my - 14 * s * k), f(18 * s * k),
                                                      f(16 * s * k), f(36 * s * k)), "coral", o * 0.8))
        out.append(circle(mx - 6 * s * k, my - 22 * s * k, 3.5 * s * k, "white", 0))
        out.append(circle(mx + 7 * s * k, my - 20 * s * k, 3 * s * k, "white", 0))
    return "".join(out)


def snow(x, y, w, h, o=OUTLINE):
    b = Box(x, y, w, h)
    k = b.k
    out = [b.sky("sky", "sky_light")]
    for (l, p, r), c in ((((0.02, 0.64), (0.3, 0.24), (0.6, 0.64)), "stone"),
                         (((0.42, 0.64), (0.72, 0.32), (0.98, 0.64)), "ice")):
        pts = [(b.X(u), b.Y(v)) for u, v in (l, p, r)]
        out.append(path(rounded_poly(pts, [2, 16 * k, 2]), c, o))
        px, py = pts[1]
        sl = (pts[2][0] - px) / (pts[2][1] - py)
        dy = 0.12 * b.h
        cap = [(px, py), (px + sl * dy, py + dy), (px + sl * dy * 0.4, py + dy * 1.25), (px, py + dy * 0.9),
               (px - sl * dy * 0.4, py + dy * 1.25), (px - sl * dy, py + dy)]
        out.append(path(rounded_poly(cap, [16 * k, 2, 8 * k, 8 * k, 8 * k, 2]), "white", o))
    out.append(cloud(b.X(0.2), b.Y(0.16), 0.4 * k, o))
    out.append(b.band([(0, 0.66), (0.5, 0.6), (1, 0.68)], "white", o))
    out.append(stroke("M%s,%s q%s,%s %s,0" % (f(b.X(0.3)), f(b.Y(0.8)), f(60 * k), f(-16 * k), f(120 * k)), "ice", 5 * k))
    out.append(pine(b.X(0.1), b.Y(0.88), 0.62 * k, o, "forest", snow=True))
    out.append(pine(b.X(0.24), b.Y(0.8), 0.42 * k, o, "forest", snow=True))
    # snowman
    sx, sy = b.X(0.84), b.Y(0.88)
    out.append(circle(sx, sy - 30 * k, 32 * k, "white", o))
    out.append(circle(sx, sy - 82 * k, 23 * k, "white", o))
    out.append(path(rounded_poly([(sx + 4 * k, sy - 86 * k), (sx + 26 * k, sy - 80 * k), (sx + 4 * k, sy - 76 * k)],
                                 2 * k), "orange", o * 0.6))
    out.append(circle(sx - 8 * k, sy - 90 * k, 3.5 * k, "outline", 0))
    out.append(circle(sx + 8 * k, sy - 90 * k, 3.5 * k, "outline", 0))
    out.append(rect(sx - 24 * k, sy - 64 * k, 48 * k, 10 * k, 5 * k, "coral", o * 0.7))
    out.append(rect(sx - 17 * k, sy - 128 * k, 34 * k, 26 * k, 4 * k, "sky_dark", o * 0.7))
    out.append(rect(sx - 25 * k, sy - 106 * k, 50 * k, 8 * k, 4 * k, "sky_dark", o * 0.7))
    for u, v in ((0.45, 0.1), (0.62, 0.2), (0.9, 0.12), (0.36, 0.3), (0.08, 0.36), (0.55, 0.42)):
        out.append(snowflake(b.X(u), b.Y(v), 9 * k))
    return "".join(out)


def desert(x, y, w, h, o=OUTLINE):
    b = Box(x, y, w, h)
    k = b.k
    out = [b.sky("sky", "sun_light"), sun(b.X(0.78), b.Y(0.22), 38 * k, o),
           cloud(b.X(0.26), b.Y(0.16), 0.38 * k, o),
           b.band([(0, 0.58), (0.32, 0.48), (0.66, 0.6), (1, 0.5)], "sand_dark", o),
           b.band([(0, 0.72), (0.45, 0.64), (1, 0.74)], "desert", o)]
    out.append(stroke("M%s,%s q%s,%s %s,0" % (f(b.X(0.4)), f(b.Y(0.84)), f(50 * k), f(-14 * k), f(100 * k)),
                      "desert_dark", 4 * k, op=0.6))
    out.append(cactus(b.X(0.12), b.Y(0.9), 0.72 * k, o))
    out.append(cactus(b.X(0.88), b.Y(0.74), 0.42 * k, o))
    for u, v, r in ((0.3, 0.9, 14), (0.34, 0.91, 9), (0.72, 0.92, 12)):
        out.append(ellipse(b.X(u), b.Y(v), r * 1.4 * k, r * k, "stone", o * 0.8))
    return "".join(out)


def jungle(x, y, w, h, o=OUTLINE):
    b = Box(x, y, w, h)
    k = b.k
    out = [b.sky(), cloud(b.X(0.5), b.Y(0.18), 0.42 * k, o),
           b.band([(0, 0.52), (0.25, 0.44), (0.55, 0.54), (0.8, 0.44), (1, 0.5)], "forest_dark", o)]
    out.append(palm(b.X(0.62), b.Y(0.68), 0.5 * k, o, -1))
    out.append(b.band([(0, 0.74), (0.5, 0.68), (1, 0.76)], "grass_dark", o))
    # big leaves growing from the lower corners
    for ang, ln, wd in ((-62, 170, 30), (-35, 150, 26), (-88, 130, 24)):
        out.append(big_leaf(b.X(0.02), b.Y(0.98), ang, ln * k, wd * k, "forest", o))
        out.append(big_leaf(b.X(0.98), b.Y(0.98), 180 - ang, ln * k, wd * k, "grass_dark", o))
    # vines hanging from the top edge
    for u, ln in ((0.12, 0.3), (0.3, 0.18), (0.9, 0.26)):
        vx = b.X(u)
        out.append(stroke("M%s,%s q%s,%s 0,%s" % (f(vx), f(b.y), f(12 * k), f(ln * b.h / 2), f(ln * b.h)),
                          "grass_dark", 5 * k))
        for i in range(3):
            ly = b.y + ln * b.h * (0.3 + 0.3 * i)
            out.append(big_leaf(vx + 4 * k, ly, 20 + 140 * (i % 2), 22 * k, 7 * k, "grass", o * 0.7))
    for u, v, c in ((0.3, 0.9, "pink"), (0.44, 0.86, "orange"), (0.7, 0.9, "pink")):
        out.append(flower(b.X(u), b.Y(v), 1.0 * k, c, o * 0.8, stem=False))
    return "".join(out)


def city(x, y, w, h, o=OUTLINE):
    b = Box(x, y, w, h)
    k = b.k
    out = [b.sky(), cloud(b.X(0.72), b.Y(0.14), 0.42 * k, o)]
    towers = ((0.02, 0.16, 0.36, "stone"), (0.17, 0.14, 0.24, "lavender"), (0.3, 0.12, 0.42, "sky_dark"),
              (0.66, 0.14, 0.3, "coral_light"), (0.8, 0.17, 0.4, "stone"))
    for u, uw, v, c in towers:
        tx, ty, tw = b.X(u), b.Y(v), uw * b.w
        out.append(rect(tx, ty, tw, b.Y(0.72) - ty, 6 * k, c, o))
        cols = max(1, int(tw / (26 * k)))
        gap = tw / cols
        yy = ty + 14 * k
        while yy < b.Y(0.66):
            for i in range(cols):
                out.append(rect(tx + i * gap + gap * 0.25, yy, gap * 0.5, 14 * k, 3 * k, "sun_light", 0))
            yy += 28 * k
    out.append(b.band([(0, 0.7), (1, 0.7)], "stone_light", o))
    out.append(b.band([(0, 0.8), (1, 0.8)], "stone_dark", o))
    for i in range(6):
        out.append(rect(b.X(0.04 + i * 0.17), b.Y(0.885), 40 * k, 7 * k, 3.5 * k, "white", 0))
    out.append(round_tree(b.X(0.53), b.Y(0.74), 0.45 * k, o))
    out.append(round_tree(b.X(0.13), b.Y(0.74), 0.36 * k, o))
    # lamp post
    lx = b.X(0.95)
    out.append(rect(lx - 4 * k, b.Y(0.74) - 120 * k, 8 * k, 120 * k, 4 * k, "stone_dark", o * 0.8))
    out.append(circle(lx, b.Y(0.74) - 126 * k, 12 * k, "sunflower", o * 0.8))
    return "".join(out)


def space(x, y, w, h, o=OUTLINE):
    b = Box(x, y, w, h)
    k = b.k
    out = [b.sky("night_deep", "night")]
    for u, v, r, c in ((0.08, 0.1, 9, "sunflower"), (0.34, 0.08, 6, "white"), (0.52, 0.3, 8, "sunflower"),
                       (0.62, 0.08, 6, "white"), (0.93, 0.52, 7, "white"), (0.12, 0.5, 6, "white"),
                       (0.44, 0.52, 5, "white"), (0.95, 0.1, 6, "sunflower"), (0.26, 0.34, 4, "white")):
        out.append(twinkle(b.X(u), b.Y(v), r * k * 1.6, c))
    # ringed planet: back half of the ring, the planet, then the front half
    px, py, pr = b.X(0.78), b.Y(0.28), 40 * k
    rot = "rotate(-18 %s %s)" % (f(px), f(py))
    for sweep in (1, 0):
        arc = "M%s,%s a%s,%s 0 0 %d %s,0" % (f(px - pr * 1.8), f(py), f(pr * 1.8), f(pr * 0.5), sweep, f(pr * 3.6))
        if sweep == 0:
            out.append(circle(px, py, pr, "coral", o))
        out.append(path(arc, None, 9 * k + 2 * o, sc="outline", transform=rot, stroke_linecap="round"))
        out.append(path(arc, None, 9 * k, sc="sunflower", transform=rot, stroke_linecap="round"))
    out.append(circle(px - pr * 0.35, py - pr * 0.4, pr * 0.18, "coral_light", 0, op=0.7))
    # little blue-green planet
    out.append(circle(b.X(0.14), b.Y(0.24), 26 * k, "sky", o))
    out.append(path(blob_d(b.X(0.14), b.Y(0.24), 26 * k), "grass", 0))
    out.append(b.band([(0, 0.7), (0.4, 0.62), (1, 0.72)], "stone_light", o))
    for u, v, r in ((0.16, 0.84, 22), (0.5, 0.78, 14), (0.7, 0.9, 26), (0.9, 0.8, 12)):
        out.append(ellipse(b.X(u), b.Y(v), r * k, r * 0.42 * k, "stone", o * 0.7))
    # rocket
    rx, ry = b.X(0.3), b.Y(0.36)
    rk = 0.7 * k
    out.append(g(path("M0,-50 C22,-30 22,10 14,30 L-14,30 C-22,10 -22,-30 0,-50Z", "white", o / rk),
                 path("M-14,14 L-28,34 L-12,30Z M14,14 L28,34 L12,30Z", "lavender", o / rk),
                 circle(0, -8, 9, "sky", o / rk),
                 path("M-9,30 Q0,56 9,30Z", "orange", o / rk),
                 t="translate(%s %s) scale(%s) rotate(30)" % (f(rx), f(ry), f2(rk))))
    return "".join(out)


def f2(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def blob_d(cx, cy, r):
    """Two little continents on a planet of radius r."""
    return ("M%s,%s q%s,%s %s,%s q%s,%s %s,%s q%s,%s %s,%sZ M%s,%s q%s,%s %s,%s q%s,%s %s,%sZ" % (
        f(cx - r * 0.7), f(cy - r * 0.2), f(r * 0.3), f(-r * 0.5), f(r * 0.7), f(-r * 0.45),
        f(r * 0.2), f(r * 0.5), f(-r * 0.1), f(r * 0.7), f(-r * 0.3), f(r * 0.2), f(-r * 0.6), f(-r * 0.25),
        f(cx + r * 0.2), f(cy + r * 0.45), f(r * 0.4), f(-r * 0.3), f(r * 0.6), f(-r * 0.1),
        f(-r * 0.1), f(r * 0.4), f(-r * 0.6), f(r * 0.1)))


SCENERY = {1: meadow, 2: seaside, 3: forest, 4: snow, 5: desert, 6: jungle, 7: city, 8: space}


# ---- clinic buildings (local coordinates, ground at y = 0) -----------------

def _door(o, fill="sky", w=34, h=110):
    return (path("M%s,0 V%s A%s,%s 0 0 1 %s,%s V0Z" % (f(-w), f(-h + w), f(w), f(w), f(w), f(-h + w)), fill, o)
            + circle(0, -h + w + 4, w * 0.42, "sky_light", o * 0.75)
            + circle(w * 0.6, -h * 0.4, 4, "sunflower", o * 0.6))


def _window(x, y, w, h, o, frame="white", glass="sky_light"):
    return (rect(x, y, w, h, 8, glass, o)
            + stroke("M%s,%s V%s M%s,%s H%s" % (f(x + w / 2), f(y + 2), f(y + h - 2), f(x + 2), f(y + h / 2),
                                               f(x + w - 2)), frame, 5)
            + rect(x, y, w, h, 8, None, o)
            + rect(x + 6, y + 6, w * 0.22, h * 0.28, 3, "white", 0, op=0.7))


def _flowerbox(x, y, w, o):
    return (flower(x + w * 0.25, y - 8, 0.6, "pink", o * 0.7, stem=False)
            + flower(x + w * 0.7, y - 10, 0.6, "sunflower", o * 0.7, stem=False)
            + rect(x - 4, y - 4, w + 8, 16, 6, "coral", o))


def building_meadow(o):
    out = [rect(-124, -182, 248, 184, 14, "cream", o),
           rect(-124, -40, 248, 42, 0, "mint", o),
           rect(-124, -182, 248, 184, 14, None, o),
           path(rounded_poly([(-152, -168), (0, -276), (152, -168)], [12, 20, 12]), "coral", o),
           rect(-156, -178, 312, 20, 10, "coral_dark", o),
           clinic_sign(0, -212, 34, o),
           _door(o),
           _window(-104, -150, 56, 52, o), _window(48, -150, 56, 52, o),
           _flowerbox(-104, -92, 56, o), _flowerbox(48, -92, 56, o)]
    return "".join(out)


def building_seaside(o):
    out = [rect(-130, -176, 220, 178, 14, "white", o)]
    for yy in (-140, -104):
        out.append(rect(-128, yy, 216, 12, 0, "sky_light", 0))
    out += [rect(-130, -176, 220, 178, 14, None, o),
            rect(-140, -190, 240, 24, 12, "sky_dark", o),
            # lighthouse
            path(rounded_poly([(92, 2), (144, 2), (134, -210), (102, -210)], 6), "white", o)]
    def tower(yy, side):  # x of the tapering lighthouse wall at height yy
        return 118 + side * (26 - 10 * (2 - yy) / 212)
    for yy in (-40, -120):
        out.append(poly([(tower(yy, -1) + 2, yy), (tower(yy, 1) - 2, yy), (tower(yy - 40, 1) - 2, yy - 40),
                         (tower(yy - 40, -1) + 2, yy - 40)], "coral", 0))
    out += [path(rounded_poly([(92, 2), (144, 2), (134, -210), (102, -210)], 6), None, o),
            rect(96, -250, 44, 42, 10, "sunflower", o),
            stroke("M110,-248 V-210 M126,-248 V-210", "outline", 3),
            path("M92,-250 Q118,-284 144,-250Z", "coral", o),
            rect(88, -214, 60, 12, 6, "coral_dark", o),
            clinic_sign(-20, -218, 32, o),
            g(_door(o, "sea"), t="translate(-20 0)"),
            # striped awning over the door
            path("M-76,-116 H36 L44,-92 H-84Z", "white", o)]
    for i in range(4):
        out.append(path("M%s,-116 h14 l%s,24 h-14Z" % (f(-76 + i * 28), f(2 - i * 0.6)), "coral", 0))
    out += [path("M-76,-116 H36 L44,-92 H-84Z", None, o),
            _window(-116, -160, 40, 36, o),
            circle(-98, -58, 20, "coral", o), circle(-98, -58, 10, "sky", o),
            stroke("M-116,-58 H-108 M-88,-58 H-80 M-98,-76 V-68 M-98,-48 V-40", "white", 5)]
    return "".join(out)


def building_forest(o):
    out = [rect(-122, -170, 244, 172, 10, "brown", o)]
    for yy in range(-150, 0, 22):
        out.append(stroke("M-118,%d H118" % yy, "brown_dark", 4, op=0.7))
    for side in (-1, 1):
        for yy in range(-160, 0, 22):
            out.append(circle(side * 122, yy + 11, 9, "tan", o * 0.7))
    out += [rect(76, -270, 28, 70, 4, "stone", o),
            circle(96, -286, 10, "white", o * 0.6, op=0.9), circle(110, -304, 13, "white", o * 0.6, op=0.8),
            path(rounded_poly([(-156, -160), (0, -282), (156, -160)], [12, 18, 12]), "forest", o),
            path(rounded_poly([(-100, -168), (0, -246), (100, -168)], [8, 12, 8]), "tan", o),
            clinic_sign(0, -202, 30, o),
            _door(o, "brown_dark", 30, 104)]
    for x in (-104, 52):
        out.append(rect(x - 14, -146, 12, 52, 4, "mint", o))
        out.append(rect(x + 54, -146, 12, 52, 4, "mint", o))
        out.append(_window(x, -146, 52, 52, o, "brown_dark", "sun_light"))
    return "".join(out)


def building_snow(o):
    out = [rect(82, -262, 30, 80, 4, "coral_dark", o),
           circle(98, -276, 10, "white", o * 0.6, op=0.9), circle(112, -296, 13, "white", o * 0.6, op=0.8),
           rect(-120, -172, 240, 174, 12, "cream", o)]
    out.append(stroke("M-120,-110 H120 M-60,-172 V-110 M60,-172 V-110 M-84,-110 L-60,-140 L-36,-110 "
                      "M36,-110 L60,-140 L84,-110", "brown", 7))
    out += [rect(-120, -172, 240, 174, 12, None, o),
            path(rounded_poly([(-158, -150), (0, -262), (158, -150)], [12, 16, 12]), "coral", o),
            # thick snow on the roof
            path("M-166,-148 Q-170,-168 -148,-170 L-6,-272 Q0,-280 6,-272 L148,-170 Q170,-168 166,-148 "
                 "Q150,-140 136,-152 Q118,-138 100,-154 L0,-230 L-100,-154 Q-118,-138 -136,-152 "
                 "Q-150,-140 -166,-148Z", "white", o)]
    for x in (-130, -96, 96, 130):
        out.append(path(rounded_poly([(x - 6, -152), (x + 6, -152), (x, -128)], 2), "ice", o * 0.6))
    out += [clinic_sign(0, -190, 30, o),
            _door(o, "sky_dark", 30, 100),
            _window(-100, -96, 48, 48, o), _window(52, -96, 48, 48, o),
            path("M-128,2 Q-120,-14 -100,-10 Q-88,-22 -72,-10 Q-58,-16 -50,2Z", "white", o),
            path("M50,2 Q60,-18 82,-10 Q100,-20 112,-8 Q126,-12 130,2Z", "white", o)]
    return "".join(out)


def building_desert(o):
    body = ("M-130,2 V-150 Q-130,-168 -112,-168 H-84 V-184 H-56 V-168 H-14 V-184 H14 V-168 H56 V-184 H84 "
            "V-168 H112 Q130,-168 130,-150 V2Z")
    out = [circle(0, -182, 56, "sand_dark", o),
           path(body, "desert", o)]
    for x in (-100, -40, 40, 100):
        out.append(rect(x - 7, -152, 14, 12, 3, "brown", o * 0.7))
    out += [circle(0, -236, 6, "coral", o * 0.6),
            clinic_sign(0, -182, 30, o),
            _door(o, "sky_dark", 30, 100),
            path("M-52,-108 H52 L62,-84 H-62Z", "coral", o),
            circle(-90, -96, 22, "sky_light", o), circle(90, -96, 22, "sky_light", o),
            stroke("M-90,-116 V-76 M90,-116 V-76", "brown", 5),
            rect(-108, -62, 36, 8, 4, "brown", o * 0.7), rect(72, -62, 36, 8, 4, "brown", o * 0.7)]
    return "".join(out)


def building_jungle(o):
    out = []
    for x in (-100, -30, 30, 100):
        out.append(rect(x - 9, -98, 18, 100, 5, "brown", o))
    out += [stroke("M-100,-10 L-30,-80 M30,-80 L100,-10", "brown_dark", 7),
            # ladder
            rect(48, -96, 8, 98, 3, "tan", o * 0.8), rect(80, -96, 8, 98, 3, "tan", o * 0.8)]
    for yy in range(-80, 0, 20):
        out.append(rect(50, yy, 36, 6, 3, "tan", o * 0.7))
    out += [rect(-140, -112, 280, 20, 8, "brown_dark", o),
            rect(-104, -224, 208, 114, 12, "tan", o),
            _window(-86, -200, 48, 44, o, "brown", "sun_light"),
            _window(38, -200, 48, 44, o, "brown", "sun_light"),
            g(_door(o, "brown", 24, 78), t="translate(0 -112)"),
            clinic_sign(0, -248, 28, o)]
    # thatched leaf roof: a rounded dome with a fringe of leaf tips
    top = [(x, -214 - 84 * (1 - (x / 140.0) ** 2)) for x in range(-140, 141, 35)]
    fringe = []
    for i, x in enumerate(range(140, -141, -28)):
        fringe.append((x, -190 if i % 2 else -212))
    roof = top + fringe[1:-1]
    out.insert(len(out) - 1, path(rounded_poly(roof, [18] * len(top) + [5] * (len(fringe) - 2)), "grass_dark", o))
    out.insert(len(out) - 1, stroke("M-104,-232 Q0,-300 104,-232 M-70,-212 Q0,-262 70,-212", "grass", 6, op=0.8))
    out.append(stroke("M-92,-226 q12,40 -4,70", "grass_dark", 5))
    out.append(big_leaf(-96, -176, 150, 22, 8, "grass", o * 0.7))
    return "".join(out)


def building_city(o):
    out = [rect(-110, -276, 220, 278, 10, "sky_light", o),
           rect(-118, -284, 236, 22, 10, "stone", o)]
    for row in range(3):
        for col in range(3):
            if row == 0 and col == 1:
                continue
            out.append(_window(-92 + col * 64, -246 + row * 54, 56, 40, o, "white", "sky"))
    out += [clinic_sign(0, -228, 28, o),
            rect(-110, -86, 220, 88, 0, "stone_light", o),
            rect(-60, -96, 120, 18, 9, "mint", o),
            rect(-48, -76, 96, 78, 6, "sky", o),
            stroke("M0,-74 V0", "white", 4),
            rect(-42, -70, 16, 40, 6, "white", 0, op=0.6),
            rect(-100, -60, 44, 54, 6, "sky", o), rect(56, -60, 44, 54, 6, "sky", o),
            rect(-130, -8, 260, 10, 5, "stone", o)]
    return "".join(out)


def building_space(o):
    out = [stroke("M0,-230 V-262", "stone_dark", 6), circle(0, -268, 9, "coral", o),
           path("M-26,-244 Q0,-262 26,-244", None, 5, sc="stone"),
           rect(-150, -60, 300, 64, 26, "stone", o),
           path("M-132,-56 A132,176 0 0 1 132,-56Z", "sky_light", o),
           path("M-100,-80 A104,146 0 0 1 -20,-200", None, 8, sc="white", op=0.8),
           circle(0, -124, 40, "white", o), ]
    out.append(clinic_sign(0, -124, 36, o))
    for x in (-108, 108):
        out.append(circle(x, -30, 13, "sky", o))
    for x in (-60, 60):
        out.append(circle(x, -30, 10, "lavender", o))
    out += [path("M-24,2 V-30 A24,24 0 0 1 24,-30 V2Z", "lavender_dark", o),
            rect(-134, -6, 30, 12, 6, "stone_dark", o), rect(104, -6, 30, 12, 6, "stone_dark", o)]
    return "".join(out)


BUILDING = {1: building_meadow, 2: building_seaside, 3: building_forest, 4: building_snow, 5: building_desert,
            6: building_jungle, 7: building_city, 8: building_space}


def building(n, x, ground, s=1.0):
    """Building of hospital n standing at (x, ground), scaled by s, with a shadow."""
    o = OUTLINE / s
    return (shadow(x, ground + 2 * s, 170 * s, 14 * s, 0.2)
            + g(BUILDING[n](o), t="translate(%s %s) scale(%s)" % (f(x), f(ground), f2(s))))
