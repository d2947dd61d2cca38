"""Sprites of the in-level mini-games: the bone puzzle, the crane, the magic potion and
the mouth bacteria. Each function returns (width, height, body).

Creatures are round and friendly, bones are chunky cartoon bones, the potions are
small bottles of one bright colour each, so a child tells them apart by colour and
shape alone.
"""

from parts import blob, sparkle_d
from svg import OUTLINE, circle, ellipse, f, path, rect, rrect_d, shadow, stroke

O = OUTLINE


# ---- bone puzzle -------------------------------------------------------------

def _bone_shapes(w, h, knob):
    """A cartoon bone standing upright in a w x h box: a shaft with two knobs at each end."""
    cx = w / 2
    shaft = w * 0.36
    k = knob
    return [("r", cx - shaft / 2, k, shaft, h - 2 * k, shaft / 2),
            ("c", cx - k * 0.78, k + 2, k), ("c", cx + k * 0.78, k + 2, k),
            ("c", cx - k * 0.78, h - k - 2, k), ("c", cx + k * 0.78, h - k - 2, k)]


def _knee_shapes(w, h):
    return [("e", w / 2, h / 2, w / 2 - 8, h / 2 - 8)]


def _paw_shapes(w, h):
    """The foot: a palm bone and four toes fanned out below it."""
    s = [("e", w / 2, h * 0.34, w * 0.3, h * 0.26)]
    for i, dx in enumerate((-0.33, -0.11, 0.11, 0.33)):
        s.append(("e", w / 2 + dx * w, h * (0.74 if i in (1, 2) else 0.68), w * 0.09, h * 0.2))
    return s


def _bone_piece(w, h, shapes):
    body = [shadow(w / 2, h - 6, w * 0.36, 6, 0.16)]
    body.append(blob(shapes, "cream", O))
    # a soft shine down the left side
    body.append(ellipse(w * 0.4, h * 0.42, w * 0.07, h * 0.2, "white", 0, op=0.7))
    return body


def _slot(w, h, shapes):
    """Where a bone belongs on the X-ray: a pale dashed ghost of its shape."""
    out = []
    for s in shapes:
        if s[0] == "r":
            _, x, y, ww, hh, r = s
            out.append(rect(x, y, ww, hh, r, "sky_light", 0, op=0.18))
        elif s[0] == "c":
            _, cx, cy, r = s
            out.append(circle(cx, cy, r, "sky_light", 0, op=0.18))
        elif s[0] == "e":
            _, cx, cy, rx, ry = s
            out.append(ellipse(cx, cy, rx, ry, "sky_light", 0, op=0.18))
    for s in shapes:
        dash = {"stroke-dasharray": "10 8"}
        if s[0] == "r":
            _, x, y, ww, hh, r = s
            out.append(rect(x, y, ww, hh, r, None, 4, sc="sky_light", **dash))
        elif s[0] == "c":
            _, cx, cy, r = s
            out.append(circle(cx, cy, r, None, 4, sc="sky_light", **dash))
        elif s[0] == "e":
            _, cx, cy, rx, ry = s
            out.append(ellipse(cx, cy, rx, ry, None, 4, sc="sky_light", **dash))
    return out


BONE_SIZES = {"long": (96, 200), "short": (86, 176), "knee": (110, 96), "paw": (160, 112)}


def _shapes(kind):
    w, h = BONE_SIZES[kind]
    if kind == "long":
        return _bone_shapes(w, h, 24)
    if kind == "short":
        return _bone_shapes(w, h, 21)
    if kind == "knee":
        return _knee_shapes(w, h)
    return _paw_shapes(w, h)


def _bone(kind):
    def make():
        w, h = BONE_SIZES[kind]
        return w, h, _bone_piece(w, h, _shapes(kind))
    return make


def _bone_slot(kind):
    def make():
        w, h = BONE_SIZES[kind]
        return w, h, _slot(w, h, _shapes(kind))
    return make


def xray_board():
    """A glowing X-ray viewer with the faint outline of a leg."""
    w, h = 520, 600
    out = [rect(14, 20, w - 28, h - 28, 36, "outline", 0, op=0.16),
           rect(10, 10, w - 20, h - 24, 36, "stone", O),
           rect(34, 34, w - 68, h - 72, 22, "night_deep", O),
           rect(34, 34, w - 68, h - 72, 22, "night", 0, op=0.55)]
    # the leg's silhouette
    leg = ("M214,70 C200,150 206,230 214,300 C220,380 210,440 196,500 C186,530 196,548 240,548 "
           "C300,548 330,540 326,514 C320,480 300,460 296,420 C292,360 304,300 306,240 "
           "C308,170 300,110 300,70Z")
    out.append(path(leg, "sky", 0, op=0.16))
    out.append(path(leg, None, 3, sc="sky", op=0.35))
    # scan lines and two clips at the top
    for y in range(80, h - 60, 46):
        out.append(stroke("M50,%s H%s" % (f(y), f(w - 50)), "sky", 2, op=0.08))
    for x in (150, 370):
        out.append(rect(x - 26, 4, 52, 30, 10, "stone_light", O))
    out.append(circle(w - 60, h - 40, 9, "grass", 3))
    return w, h, out


def bone_tray():
    """A soft round cushion the loose bones wait on."""
    w, h = 540, 540
    return w, h, [ellipse(274, 282, 252, 246, "outline", 0, op=0.14),
                  ellipse(270, 270, 250, 246, "sky_light", O),
                  ellipse(270, 270, 216, 212, None, 4, sc="white", op=0.9, **{"stroke-dasharray": "14 12"}),
                  ellipse(200, 150, 70, 30, "white", 0, op=0.5)]


# ---- creatures (crane and mouth) -------------------------------------------

GERM_COLOURS = {"green": ("grass", "grass_dark"), "pink": ("pink", "coral_dark"),
                "purple": ("lavender", "lavender_dark"), "blue": ("sky", "sky_dark")}


def _germ_body(cx, cy, r, fill, dark):
    bumps = []
    for i in range(8):
        import math
        a = math.radians(i * 45 + 22)
        bumps.append(("c", cx + math.cos(a) * r * 0.92, cy + math.sin(a) * r * 0.92, r * 0.24))
    return blob([("c", cx, cy, r)] + bumps, fill, O) + ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.14,
                                                               "white", 0, op=0.6) + circle(
        cx + r * 0.45, cy + r * 0.3, r * 0.1, dark, 0, op=0.5) + circle(cx - r * 0.5, cy + r * 0.35, r * 0.07, dark, 0,
                                                                        op=0.5)


def _germ_face(cx, cy, r):
    out = []
    for dx in (-0.32, 0.32):
        out.append(circle(cx + dx * r, cy - r * 0.1, r * 0.2, "white", 3))
        out.append(circle(cx + dx * r + r * 0.04, cy - r * 0.06, r * 0.1, "outline", 0))
        out.append(circle(cx + dx * r + r * 0.07, cy - r * 0.12, r * 0.035, "white", 0))
    out.append(stroke("M%s,%s Q%s,%s %s,%s" % (f(cx - r * 0.2), f(cy + r * 0.3), f(cx), f(cy + r * 0.46),
                                               f(cx + r * 0.2), f(cy + r * 0.3)), "outline", 4))
    out.append(ellipse(cx - r * 0.55, cy + r * 0.22, r * 0.12, r * 0.07, "coral", 0, op=0.55))
    out.append(ellipse(cx + r * 0.55, cy + r * 0.22, r * 0.12, r * 0.07, "coral", 0, op=0.55))
    return out


def _germ(colour):
    def make():
        w = h = 140
        fill, dark = GERM_COLOURS[colour]
        return w, h, [shadow(70, 128, 40, 7, 0.14), _germ_body(70, 66, 44, fill, dark)] + _germ_face(70, 66, 44)
    return make


def germ_squashed():
    """A flattened, dizzy creature: a puddle with crossed eyes and little stars."""
    w, h = 170, 110
    out = [blob([("e", 85, 76, 72, 24), ("c", 40, 70, 18), ("c", 130, 72, 16), ("e", 85, 62, 44, 22)], "grass_light",
                O)]
    for cx in (66, 104):
        out.append(stroke("M%s,56 L%s,68 M%s,56 L%s,68" % (f(cx - 6), f(cx + 6), f(cx + 6), f(cx - 6)), "outline",
                          4))
    out.append(stroke("M76,82 Q85,76 94,82", "outline", 4))
    for x, y, r in ((34, 26, 11), (136, 20, 9), (88, 14, 8)):
        out.append(path(sparkle_d(x, y, r), "sunflower", 3))
    return w, h, out


# ---- crane -----------------------------------------------------------------

def crane_box():
    """The toy machine: a coral cabinet with a glass front and a soft floor of sand."""
    w, h = 940, 620
    out = [rect(14, 22, w - 28, h - 30, 40, "outline", 0, op=0.16),
           rect(10, 10, w - 20, h - 28, 40, "coral", O),
           rect(40, 84, w - 80, h - 150, 24, "sky_light", O),
           rect(40, 84, w - 80, h - 150, 24, "white", 0, op=0.25),
           path("M44,%s C200,%s 340,%s 470,%s C600,%s 760,%s %s,%s V%s H44Z" %
                (f(h - 170), f(h - 210), f(h - 190), f(h - 200), f(h - 212), f(h - 180), f(w - 44), f(h - 176),
                 f(h - 70)), "sand", 0),
           stroke("M44,%s C200,%s 340,%s 470,%s C600,%s 760,%s %s,%s" %
                  (f(h - 170), f(h - 210), f(h - 190), f(h - 200), f(h - 212), f(h - 180), f(w - 44), f(h - 176)),
                  "sand_dark", 4),
           # glass shine
           path("M90,110 L160,110 L90,260Z", "white", 0, op=0.45),
           path("M180,110 L210,110 L90,320 L90,268Z", "white", 0, op=0.3),
           # the top sign with light bulbs
           rect(300, 20, w - 600, 52, 26, "sunflower", O)]
    for i in range(7):
        out.append(circle(330 + i * ((w - 660) / 6), 46, 8, "white", 3))
    out.append(rect(60, h - 56, 120, 30, 14, "coral_dark", 3))
    out.append(rect(w - 180, h - 56, 120, 30, 14, "coral_dark", 3))
    return w, h, out


def crane_rail():
    w, h = 860, 70
    return w, h, [rect(6, 14, w - 12, 34, 17, "stone", O), rect(20, 20, w - 40, 8, 4, "white", 0, op=0.5),
                  circle(w / 2, 34, 28, "sunflower", O), circle(w / 2, 34, 10, "sun_dark", 3)]


def crane_arm():
    """The rod the claw hangs from: a metal bar with a joint at each end."""
    w, h = 44, 300
    return w, h, [rect(12, 6, 20, h - 12, 10, "stone_light", O), rect(16, 14, 5, h - 40, 2.5, "white", 0, op=0.7),
                  circle(22, 16, 14, "stone_dark", O), circle(22, h - 18, 14, "stone_dark", O)]


def crane_claw():
    """Three friendly prongs under a round yellow hub."""
    w, h = 170, 150
    out = []
    for d in ("M70,50 C40,60 18,90 26,128 C28,140 44,140 46,128 C44,104 56,84 78,74Z",
              "M100,50 C130,60 152,90 144,128 C142,140 126,140 124,128 C126,104 114,84 92,74Z"):
        out.append(path(d, "stone", O))
    out.append(path("M76,70 C74,96 80,118 85,136 C90,118 96,96 94,70Z", "stone_light", O))
    out.append(ellipse(85, 48, 50, 34, "sunflower", O))
    out.append(ellipse(70, 38, 16, 8, "white", 0, op=0.6))
    out.append(rect(71, 4, 28, 22, 8, "stone_dark", O))
    return w, h, out


# ---- magic potion ------------------------------------------------------------

POTIONS = [("coral", "coral_dark", "round"), ("sunflower", "sun_dark", "tall"), ("mint", "mint_dark", "flask"),
           ("sky", "sky_dark", "round"), ("lavender", "lavender_dark", "tall"), ("pink", "coral", "flask"),
           ("orange", "desert_dark", "round"), ("grass", "grass_dark", "tall")]


def _potion(i):
    fill, dark, shape = POTIONS[i]

    def make():
        w, h = 120, 170
        out = [shadow(60, 160, 40, 7, 0.16)]
        if shape == "round":
            glass = [("c", 60, 104, 48), ("r", 42, 26, 36, 50, 10)]
            liquid = "M16,104 A44,44 0 0 0 104,104Z"
            shine = ellipse(42, 88, 9, 16, "white", 0, op=0.7)
        elif shape == "tall":
            glass = [("r", 26, 60, 68, 96, 22), ("r", 44, 26, 32, 44, 10)]
            liquid = rrect_d(30, 92, 60, 60, 18)
            shine = rect(36, 70, 10, 60, 5, "white", 0, op=0.6)
        else:
            glass = [("p", "M46,26 H74 V70 L106,140 C110,152 102,158 92,158 H28 C18,158 10,152 14,140 L46,70Z")]
            liquid = "M34,104 H86 L104,142 C106,150 100,154 92,154 H28 C20,154 14,150 16,142Z"
            shine = path("M50,78 L40,110 L46,112 L56,80Z", "white", 0, op=0.7)
        out.append(blob(glass, "sky_light", O))
        out.append(path(liquid, fill, 0))
        out.append(path(liquid, None, 3, sc=dark, op=0.6))
        out.append(shine)
        out.append(circle(70, 124, 6, "white", 0, op=0.55))
        out.append(circle(52, 136, 4, "white", 0, op=0.45))
        # the cork and a paper tag in the potion's colour
        out.append(rect(40, 10, 40, 26, 8, "tan", O))
        out.append(rect(48, 14, 8, 16, 4, "white", 0, op=0.45))
        return w, h, out
    return make


def cauldron():
    w, h = 360, 300
    out = [shadow(180, 286, 140, 12, 0.2),
           path("M40,96 C30,200 90,270 180,272 C270,270 330,200 320,96Z", "night", O),
           ellipse(180, 96, 152, 40, "night_deep", O),
           path("M70,150 C80,200 110,230 140,240", None, 8, sc="white", op=0.15),
           rect(90, 264, 40, 26, 10, "night_deep", O), rect(230, 264, 40, 26, 10, "night_deep", O)]
    out.append(ellipse(180, 92, 166, 30, None, 10, sc="stone_dark"))
    out.append(ellipse(180, 92, 166, 30, None, 4, sc="outline"))
    for x, y in ((24, 150), (336, 150)):
        out.append(circle(x, y, 18, "stone_dark", O))
    return w, h, out


def cauldron_liquid():
    """The brew's surface: drawn white, coloured by its image's colour."""
    w, h = 290, 70
    return w, h, [ellipse(145, 36, 138, 28, "white", 0),
                  ellipse(100, 30, 34, 9, "white", 0, op=0.8),
                  circle(190, 34, 12, "white", 0, op=0.8),
                  circle(214, 44, 7, "white", 0, op=0.8)]


def recipe_board():
    w, h = 560, 170
    return w, h, [rect(14, 20, w - 28, h - 30, 34, "outline", 0, op=0.15),
                  rect(10, 10, w - 20, h - 28, 34, "cream", O),
                  rect(28, 28, w - 56, h - 64, 22, None, 3, sc="cream_deep"),
                  path(sparkle_d(34, 30, 16), "lavender", 3), path(sparkle_d(w - 36, h - 40, 13), "lavender", 3)]


def shelf():
    """A wooden plank on two brackets, for the potion bottles."""
    w, h = 640, 70
    return w, h, [rect(10, 40, w - 20, 18, 9, "outline", 0, op=0.15),
                  path("M90,30 L90,62 L120,30Z", "brown_dark", 3), path("M%s,30 L%s,62 L%s,30Z" % (w - 90, w - 90, w - 120),
                                                                         "brown_dark", 3),
                  rect(8, 8, w - 16, 26, 12, "brown", O), rect(24, 14, w - 48, 6, 3, "tan", 0, op=0.7)]


def tick():
    w, h = 80, 80
    return w, h, [circle(40, 40, 34, "grass", O), stroke("M24,42 L36,54 L58,28", "white", 9)]


def puff():
    w, h = 100, 100
    return w, h, [blob([("c", 50, 56, 30), ("c", 30, 46, 20), ("c", 70, 46, 22), ("c", 50, 30, 22)], "stone_light",
                       3)]


def drop():
    w, h = 40, 50
    return w, h, [path("M20,4 C20,4 36,26 36,34 C36,43 29,48 20,48 C11,48 4,43 4,34 C4,26 20,4 20,4Z", "white", 0)]


# ---- mouth bacteria ------------------------------------------------------------

def mouth():
    """A patient's wide open mouth seen from the front: lips, teeth, tongue."""
    w, h = 1000, 560
    out = [ellipse(500, 282, 480, 262, "coral_dark", O),
           ellipse(500, 282, 440, 226, "outline", 0, op=0.85),
           ellipse(500, 300, 430, 210, "coral_dark", 0, op=0.55),
           # the tongue
           path("M250,470 C260,360 380,330 500,330 C620,330 740,360 750,470 C660,520 340,520 250,470Z", "pink", O),
           stroke("M500,360 C496,410 500,450 500,486", "coral", 5, op=0.8),
           ellipse(410, 390, 50, 16, "white", 0, op=0.3)]
    # top and bottom teeth
    for i in range(8):
        x = 190 + i * 88
        top = 74 + abs(i - 3.5) * 10
        out.append(rect(x, top, 74, 78, 24, "white", O))
        out.append(rect(x + 12, top + 14, 12, 30, 6, "sky_light", 0, op=0.8))
    for i in range(7):
        x = 232 + i * 80
        bottom = 430 - abs(i - 3) * 12
        out.append(rect(x, bottom + 40, 66, 62, 22, "white", O))
    return w, h, out


ALL = {
    "mg_xray_board": xray_board,
    "mg_bone_tray": bone_tray,
    **{"mg_bone_" + k: _bone(k) for k in BONE_SIZES},
    **{"mg_bone_slot_" + k: _bone_slot(k) for k in BONE_SIZES},
    **{"mg_germ_" + c: _germ(c) for c in GERM_COLOURS},
    "mg_germ_squashed": germ_squashed,
    "mg_crane_box": crane_box,
    "mg_crane_rail": crane_rail,
    "mg_crane_arm": crane_arm,
    "mg_crane_claw": crane_claw,
    **{"mg_potion_%d" % i: _potion(i) for i in range(len(POTIONS))},
    "mg_cauldron": cauldron,
    "mg_cauldron_liquid": cauldron_liquid,
    "mg_recipe_board": recipe_board,
    "mg_tick": tick,
    "mg_shelf": shelf,
    "mg_puff": puff,
    "mg_drop": drop,
    "mg_mouth": mouth,
}
