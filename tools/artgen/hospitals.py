"""The eight hospitals: selection cards, waiting rooms and treatment rooms.

All 24 pictures share one room layout and one set of furniture; each hospital
brings its own outdoor setting (seen on the card and through the windows),
wall, floor and furniture colours, and a few props of its own.
"""

from parts import (bottle, chair, clinic_sign, framed_view, heart, jar, potted_plant, wall_clock, window_frame,
                   big_leaf, flower, cactus, pine)
from scenes import SCENERY, building
from svg import (OUTLINE, circle, ellipse, f, path, rect, rounded_poly, shadow, star_pts, stroke)

O = OUTLINE

# wall, lower wall, floor, floor lines, furniture, furniture shade, chairs, window frame, card rim
THEMES = {
    1: dict(name="meadow", wall="mint_light", low="mint", floor="tan", line="sand_dark",
            furn="coral", shade="coral_dark", seat="sky", frame="white", rim="grass"),
    2: dict(name="seaside", wall="sky_light", low="sky", floor="sand", line="sand_dark",
            furn="sea", shade="sea_dark", seat="coral", frame="white", rim="sea"),
    3: dict(name="forest", wall="cream_deep", low="brown", floor="tan", line="brown",
            furn="forest", shade="forest_dark", seat="mint", frame="brown", rim="forest"),
    4: dict(name="snow", wall="white", low="ice", floor="stone_light", line="stone",
            furn="coral", shade="coral_dark", seat="sky", frame="white", rim="ice"),
    5: dict(name="desert", wall="sand", low="desert", floor="sand_dark", line="desert_dark",
            furn="orange", shade="desert_dark", seat="sky", frame="cream", rim="desert"),
    6: dict(name="jungle", wall="grass_light", low="grass", floor="brown", line="brown_dark",
            furn="sunflower", shade="sun_dark", seat="coral", frame="brown_dark", rim="grass_dark"),
    7: dict(name="city", wall="coral_light", low="stone", floor="stone_light", line="stone",
            furn="sky_dark", shade="stone_dark", seat="sunflower", frame="white", rim="stone_dark"),
    8: dict(name="space", wall="lavender_light", low="lavender", floor="stone", line="stone_dark",
            furn="lavender_dark", shade="lavender", seat="mint", frame="stone_light", rim="night"),
}


# ---- cards -----------------------------------------------------------------

def card(n):
    t = THEMES[n]
    x, y, w, h = 14, 14, 532, 392
    out = [SCENERY[n](x, y, w, h, O), building(n, 280, y + h * 0.88, 0.98),
           framed_view(x, y, w, h, 14, 28, t["rim"], O),
           rect(30, 5, 160, 5, 2.5, "white", 0, op=0.45)]
    return 560, 420, out


# ---- room pieces -----------------------------------------------------------

def _walls(t, floor_y, low_top):
    out = [rect(0, 0, 1280, floor_y, 0, t["wall"], 0),
           rect(0, 0, 1280, 26, 0, t["low"], O),
           rect(-4, low_top, 1288, floor_y - low_top, 0, t["low"], O),
           rect(-4, low_top - 8, 1288, 16, 8, "white", O, op=1),
           rect(0, floor_y, 1280, 720 - floor_y, 0, t["floor"], O)]
    yy, step = floor_y + 34, 40
    while yy < 720:
        out.append(stroke("M0,%d H1280" % yy, t["line"], 3, op=0.6))
        yy += step
        step += 14
    out.append(rect(-4, floor_y - 14, 1288, 18, 0, t["shade"], O))
    return out


def _picture(cx, cy, n, t, o=O):
    """Framed wall picture with the hospital's emblem (no words)."""
    out = [rect(cx - 78, cy - 64, 156, 128, 14, t["frame"] if t["frame"] != "white" else "cream", o),
           rect(cx - 62, cy - 48, 124, 96, 8, "sky_light", o)]
    icon = {
        1: lambda: flower(cx, cy - 6, 2.2, "coral", o, stem=False),
        2: lambda: path(rounded_poly(star_pts(cx, cy, 36, 16), 6), "coral", o),
        3: lambda: pine(cx, cy + 44, 0.46, o),
        4: lambda: _flake(cx, cy, 34, o),
        5: lambda: cactus(cx, cy + 42, 0.58, o),
        6: lambda: big_leaf(cx - 30, cy + 30, -45, 90, 24, "forest", o),
        7: lambda: (rect(cx - 40, cy - 20, 30, 62, 4, "stone", o) + rect(cx - 10, cy - 40, 30, 82, 4, "lavender", o)
                    + rect(cx + 20, cy - 6, 24, 48, 4, "coral_light", o)),
        8: lambda: (circle(cx, cy, 28, "coral", o)
                    + path("M%s,%s q%s,%s %s,0" % (f(cx - 48), f(cy + 4), f(48), f(24), f(96)), None, 7,
                           sc="sunflower")),
    }[n]
    out.append(icon())
    return "".join(out)


def _flake(cx, cy, r, o):
    d = ""
    for a in ((0, 1), (0.866, 0.5), (0.866, -0.5)):
        d += "M%s,%s L%s,%s " % (f(cx - a[0] * r), f(cy - a[1] * r), f(cx + a[0] * r), f(cy + a[1] * r))
    return stroke(d, "outline", 12) + stroke(d, "white", 6) + circle(cx, cy, 8, "ice", o * 0.7)


def _theme_extra(n, where):
    """A few props that belong to one hospital only."""
    out = []
    if n == 2 and where == "reception":  # life ring on the wall
        out += [circle(430, 190, 46, "white", O), circle(430, 190, 24, "sky_light", O)]
        for a in ("M430,144 V166", "M430,214 V236", "M384,190 H406", "M454,190 H476"):
            out.append(stroke(a, "coral", 16, cap="butt"))
    if n == 6:  # jungle vines along the ceiling
        spots = (((60, 150), (330, 90), (470, 130), (690, 110), (1230, 140)) if where == "reception" else
                 ((60, 150), (330, 90), (490, 120), (900, 100), (1258, 120)))
        for x, ln in spots:
            out.append(stroke("M%d,20 q18,%d 0,%d" % (x, ln // 2, ln), "grass_dark", 7))
            for i in range(3):
                out.append(big_leaf(x + 4, 30 + ln * (0.25 + 0.3 * i), 30 + 120 * (i % 2), 36, 11, "grass", O))
    if n == 8:  # little stars painted on the walls
        for x, y in ((80, 80), (380, 60), (520, 250), (700, 40), (880, 330), (940, 40), (60, 330)):
            out.append(path(rounded_poly(star_pts(x, y, 16, 7), 2), "sunflower", 3))
    if n == 4 and where == "reception":
        for x, y in ((460, 150), (500, 290), (370, 320)):
            out.append(_flake(x, y, 20, 3))
    return out


def _wainscot(n, y0, y1):
    """A pattern on the lower wall that belongs to each setting."""
    out, mid = [], (y0 + y1) / 2
    if n == 1:
        for x in range(60, 1280, 130):
            out.append(flower(x, mid, 1.0, "white", 3, stem=False))
    elif n == 2:
        for yy, c in ((mid - 14, "white"), (mid + 16, "sea")):
            d = "M-20,%s" % f(yy) + "".join(" q30,-16 60,0 q30,16 60,0" for _ in range(12))
            out.append(stroke(d, c, 6, op=0.8))
    elif n == 3:
        for x in range(40, 1280, 56):
            out.append(stroke("M%d,%s V%s" % (x, f(y0 + 10), f(y1 - 16)), "brown_dark", 4, op=0.6))
            out.append(circle(x - 28, y0 + 26, 3.5, "brown_dark", 0, op=0.6))
    elif n == 4:
        for x in range(70, 1280, 150):
            out.append(_flake(x, mid, 20, 3))
    elif n == 5:
        d = "M-10,%s" % f(mid + 14) + "".join(" l30,-28 l30,28" for _ in range(22))
        out.append(stroke(d, "coral", 7, op=0.85))
        for x in range(20, 1280, 60):
            out.append(circle(x, mid + 28, 5, "sunflower", 2))
    elif n == 6:
        for x in range(40, 1280, 110):
            out.append(big_leaf(x, mid + 24, -60, 50, 12, "grass_dark", 3))
            out.append(big_leaf(x + 8, mid + 24, -20, 40, 10, "forest", 3))
    elif n == 7:
        for x in range(0, 1280, 80):
            for row, yy in enumerate((y0 + 12, mid + 2)):
                out.append(rect(x + 6 + (40 if row else 0), yy, 68, (y1 - y0) / 2 - 18, 6, "stone_light", 0, op=0.6))
    elif n == 8:
        for x in range(0, 1280, 160):
            out.append(stroke("M%d,%s V%s" % (x, f(y0 + 8), f(y1 - 14)), "lavender_dark", 4, op=0.6))
            for yy in (y0 + 24, y1 - 30):
                out.append(circle(x + 20, yy, 5, "white", 2))
                out.append(circle(x + 140, yy, 5, "white", 2))
    return out


def _corner_plant(n, x, floor, t):
    if n == 5:
        return (shadow(x, floor + 2, 50, 9) + cactus(x, floor - 56, 0.62, O)
                + path(rounded_poly([(x - 38, floor - 62), (x + 38, floor - 62), (x + 28, floor), (x - 28, floor)], 6),
                       "coral", O)
                + rect(x - 42, floor - 68, 84, 16, 6, "coral", O))
    if n in (3, 4):
        return (shadow(x, floor + 2, 50, 9) + pine(x, floor - 50, 0.62, O, "forest", snow=(n == 4))
                + path(rounded_poly([(x - 38, floor - 62), (x + 38, floor - 62), (x + 28, floor), (x - 28, floor)], 6),
                       t["furn"], O)
                + rect(x - 42, floor - 68, 84, 16, 6, t["furn"], O))
    return potted_plant(x, floor, 1.1, O, t["furn"] if n != 6 else "coral")


def _bunting(x0, x1, y, sag):
    """String of little flags across the top of the wall."""
    cols = ("coral", "sunflower", "mint", "sky", "lavender")
    out = [stroke("M%s,%s Q%s,%s %s,%s" % (f(x0), f(y), f((x0 + x1) / 2), f(y + 2 * sag), f(x1), f(y)), "outline", 3)]
    count = int((x1 - x0) / 62)
    for i in range(count):
        tt = (i + 0.5) / count
        px = x0 + (x1 - x0) * tt
        py = (1 - tt) ** 2 * y + 2 * (1 - tt) * tt * (y + 2 * sag) + tt ** 2 * y
        out.append(path(rounded_poly([(px - 22, py), (px + 22, py), (px, py + 40)], [3, 3, 6]), cols[i % 5], 3))
    return "".join(out)


def _desk(x0, x1, top, floor, t):
    cx = (x0 + x1) / 2
    out = [shadow(cx, floor + 6, (x1 - x0) / 2 + 30, 16),
           rect(x0 + 20, top + 22, x1 - x0 - 40, floor - top - 18, 18, t["furn"], O),
           rect(x0 + 20, floor - 30, x1 - x0 - 40, 34, 0, t["shade"], O, op=1),
           rect(x0 + 20, top + 22, x1 - x0 - 40, floor - top - 18, 18, None, O),
           clinic_sign(cx, top + (floor - top) / 2 + 4, 52, O),
           rect(x0, top, x1 - x0, 30, 14, "cream_deep", O),
           rect(x0 + 16, top + 6, (x1 - x0) * 0.4, 8, 4, "white", 0, op=0.7)]
    # screen, papers and a bell on the counter
    out += [rect(x1 - 150, top - 82, 110, 74, 10, "stone_dark", O),
            rect(x1 - 140, top - 72, 90, 54, 6, "sky", O * 0.7),
            heart(x1 - 95, top - 46, 14, "coral", 3, shine=False),
            rect(x1 - 104, top - 10, 18, 12, 3, "stone", O * 0.7),
            rect(x0 + 50, top - 6, 70, 8, 3, "white", O * 0.6),
            ellipse(x0 + 190, top - 3, 30, 6, "sun_dark", O * 0.7),
            path("M%s,%s a22,22 0 0 1 44,0Z" % (f(x0 + 168), f(top - 5)), "sunflower", O * 0.8),
            circle(x0 + 190, top - 30, 5, "sun_dark", O * 0.6)]
    return out


def reception(n):
    t = THEMES[n]
    floor_y, low = 500, 372
    out = _walls(t, floor_y, low) + _wainscot(n, low + 8, floor_y - 14)
    if n not in (6, 8):
        out.append(_bunting(-20, 700, 34, 26))
    wx, wy, ww, wh = 760, 96, 380, 228
    out.append(SCENERY[n](wx, wy, ww, wh, O * 0.8))
    out.append(window_frame(wx, wy, ww, wh, t["frame"], O, 18, 18))
    out.append(_picture(200, 200, n, t))
    out.append(wall_clock(600, 170, 46, O, t["furn"]))
    out += _theme_extra(n, "reception")
    out += _desk(470, 930, 420, 640, t)
    out.append(chair(980, 660, 1.0, t["seat"]))
    out.append(chair(1115, 660, 1.0, t["seat"]))
    out.append(_corner_plant(n, 70, 690, t))
    return 1280, 720, out


def _cabinet(x, top, w, bottom, t):
    out = [shadow(x + w / 2, bottom + 4, w / 2 + 24, 12),
           rect(x, top, w, bottom - top, 16, t["furn"], O)]
    gy0, gy1 = top + 18, top + (bottom - top) * 0.52
    out.append(rect(x + 16, gy0, w - 32, gy1 - gy0, 10, "sky_light", O))
    shelf = gy0 + (gy1 - gy0) / 2
    out.append(rect(x + 16, shelf - 4, w - 32, 8, 0, "white", O * 0.6))
    items = [("mint", "coral"), ("pink", "sky_dark"), ("sunflower", "mint_dark"), ("lavender", "coral")]
    bw = (w - 60) / 4
    for i, (c, cap) in enumerate(items):
        out.append(bottle(x + 26 + i * (bw + 2), shelf - 4, bw - 8, 40 + (i % 2) * 12, c, cap, 3))
    out.append(jar(x + 30, gy1 - 4, 44, 40, "white", "coral", 3, "pink"))
    out.append(jar(x + w - 80, gy1 - 4, 48, 44, "white", "mint", 3, "sky_dark"))
    out.append(stroke("M%s,%s V%s" % (f(x + w / 2), f(gy0 + 2), f(gy1 - 2)), "white", 4))
    out.append(rect(x + 22, gy0 + 8, 12, (gy1 - gy0) * 0.4, 6, "white", 0, op=0.6))
    dy = (bottom - 18 - (gy1 + 14)) / 3
    for i in range(3):
        yy = gy1 + 14 + i * dy
        out.append(rect(x + 16, yy, w - 32, dy - 10, 10, t["shade"], O))
        out.append(rect(x + w / 2 - 24, yy + (dy - 10) / 2 - 5, 48, 10, 5, "cream", O * 0.7))
    return out


def _exam_table(cx, top, floor, t):
    out = [ellipse(cx, floor + 10, 400, 40, t["low"], O),
           ellipse(cx, floor + 10, 340, 28, "white", 0, op=0.3),
           shadow(cx, floor + 8, 260, 18, 0.22),
           rect(cx - 180, floor - 10, 360, 22, 11, "stone_dark", O),
           rect(cx - 46, top + 44, 92, floor - top - 50, 10, "stone", O),
           rect(cx - 30, top + 60, 12, floor - top - 90, 6, "white", 0, op=0.5),
           rect(cx - 300, top + 28, 600, 26, 12, "stone_light", O),
           rect(cx - 310, top - 20, 620, 56, 26, t["furn"] if t["furn"] != t["seat"] else "mint", O),
           rect(cx - 290, top - 10, 580, 12, 6, "white", 0, op=0.45),
           rect(cx - 330, top - 26, 150, 52, 24, "white", O),
           rect(cx - 316, top - 18, 60, 10, 5, "sky_light", 0)]
    return out


def _lamp(cx):
    return [stroke("M%s,0 V70" % f(cx), "outline", 6),
            path("M%s,120 Q%s,62 %s,62 Q%s,62 %s,120Z" % (f(cx - 80), f(cx - 70), f(cx), f(cx + 70), f(cx + 80)),
                 "stone_light", O),
            ellipse(cx, 120, 80, 12, "sun_light", O),
            ellipse(cx, 120, 60, 7, "white", 0, op=0.8),
            path("M%s,126 L%s,300 H%s L%s,126Z" % (f(cx - 60), f(cx - 150), f(cx + 150), f(cx + 60)),
                 "sun_light", 0, op=0.14),
            path("M%s,126 L%s,240 H%s L%s,126Z" % (f(cx - 50), f(cx - 100), f(cx + 100), f(cx + 50)),
                 "white", 0, op=0.12)]


def doctor(n):
    t = THEMES[n]
    floor_y, low = 520, 400
    out = _walls(t, floor_y, low) + _wainscot(n, low + 8, floor_y - 14)
    wx, wy, ww, wh = 972, 96, 236, 196
    out.append(SCENERY[n](wx, wy, ww, wh, O * 0.7))
    out.append(window_frame(wx, wy, ww, wh, t["frame"], O, 16, 16))
    out += _theme_extra(n, "doctor")
    out.append(_picture(790, 200, n, t))
    out += _lamp(640)
    out += _cabinet(40, 150, 250, 660, t)
    # low counter on the right with jars on top
    out += [shadow(1110, 664, 170, 12),
            rect(960, 440, 300, 220, 16, t["furn"], O),
            rect(976, 460, 126, 180, 10, t["shade"], O), rect(1118, 460, 126, 180, 10, t["shade"], O),
            rect(1080, 540, 12, 40, 6, "cream", O * 0.7), rect(1128, 540, 12, 40, 6, "cream", O * 0.7),
            rect(946, 424, 328, 28, 14, "cream_deep", O),
            jar(980, 424, 60, 66, "sky_light", "coral", O, "white"),
            jar(1064, 424, 50, 50, "white", "mint_dark", O, "pink"),
            bottle(1140, 424, 38, 70, "lavender", "sunflower", O),
            bottle(1196, 424, 34, 54, "mint", "coral", O)]
    out.append(wall_clock(420, 120, 40, O, t["furn"]))
    out += _exam_table(640, 560, 670, t)
    return 1280, 720, out


ALL = {}
for _n in THEMES:
    ALL["hospital%d_card" % _n] = (lambda n: lambda: card(n))(_n)
    ALL["reception%d" % _n] = (lambda n: lambda: reception(n))(_n)
    ALL["doctor%d" % _n] = (lambda n: lambda: doctor(n))(_n)
