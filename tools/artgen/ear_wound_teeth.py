"""Sprites of the ear, sewing and teeth mini-games.

Each function returns (width, height, body). The tooth pictures named
"MiniGames1_N" are compared by name in the game's code: by tooth shape 0, 1, 2
the cavity pictures are 9, 10, 12, the drilled holes 15, 16, 17 and the filled
teeth 18, 19, 20. Each such picture is the whole tooth with its mark, so that it
covers the clean tooth drawn underneath.
"""

import math

from svg import OUTLINE, circle, ellipse, f, path, rect, rrect_d, shadow, stroke

O = OUTLINE


# ---- the ear ---------------------------------------------------------------

def seek_ear_inside():
    """The ear canal seen through the lamp: soft pink folds and a few hairs."""
    w, h = 760, 560
    out = [path(rrect_d(8, 8, w - 16, h - 16, 120), "coral_light", O),
           path("M90,300 C90,120 300,60 420,90 C600,130 690,260 640,400 C590,520 380,520 300,460 "
                "C230,410 320,330 380,360 C430,385 470,330 430,290", None, 14, sc="pink"),
           ellipse(400, 300, 190, 150, "pink", 0, op=0.45),
           ellipse(430, 310, 110, 80, "coral", 0, op=0.25)]
    for x, y, a in ((120, 120, -30), (640, 140, 25), (110, 450, 200), (650, 450, 150), (380, 60, 0)):
        dx, dy = 26 * math.sin(math.radians(a)), -26 * math.cos(math.radians(a))
        out.append(stroke("M%s,%s l%s,%s" % (f(x), f(y), f(dx), f(dy)), "coral", 4))
    return w, h, out


def _bacterium(body, spots):
    w = h = 100
    out = []
    for k in range(8):
        a = math.radians(k * 45 + 22)
        x1, y1 = 50 + 30 * math.cos(a), 52 + 30 * math.sin(a)
        x2, y2 = 50 + 44 * math.cos(a), 52 + 44 * math.sin(a)
        out.append(stroke("M%s,%s L%s,%s" % (f(x1), f(y1), f(x2), f(y2)), "outline", 4))
        out.append(circle(x2, y2, 5.5, body, 3))
    out += [circle(50, 52, 32, body, O),
            circle(36, 40, 5, spots, 0, op=0.8), circle(66, 68, 4, spots, 0, op=0.8),
            circle(40, 50, 8, "white", 3), circle(41.5, 51.5, 4.2, "outline", 0), circle(40, 49, 1.6, "white", 0),
            circle(60, 50, 8, "white", 3), circle(61.5, 51.5, 4.2, "outline", 0), circle(60, 49, 1.6, "white", 0),
            stroke("M43,63 q7,6 14,0", "outline", 3)]
    return w, h, out


def seek_bacteria_a():
    return _bacterium("grass", "grass_light")


def seek_bacteria_b():
    return _bacterium("lavender", "lavender_light")


def seek_bacteria_squashed():
    """A bacterium flattened by a tap: a little puddle with dizzy eyes."""
    w, h = 120, 70
    return w, h, [path("M10,52 C10,30 34,26 44,32 C52,18 74,20 80,32 C94,26 112,34 110,52 C108,64 12,64 10,52Z",
                       "lavender_light", O),
                  stroke("M38,38 l8,8 M46,38 l-8,8", "outline", 3),
                  stroke("M70,38 l8,8 M78,38 l-8,8", "outline", 3),
                  circle(100, 20, 5, "sunflower", 2.5), circle(20, 18, 4, "sunflower", 2.5),
                  circle(60, 10, 3.5, "white", 2.5)]


def seek_hole():
    """The lamp's round view: darkness all round a clear circle with a bright rim."""
    w = h = 420
    r = 170
    d = ("M0,0 H%d V%d H0Z M%d,%d a%d,%d 0 1,0 %d,0 a%d,%d 0 1,0 %d,0Z"
         % (w, h, w / 2 - r, h / 2, r, r, 2 * r, r, r, -2 * r))
    return w, h, [path(d, "night_deep", 0, fill_rule="evenodd"),
                  circle(w / 2, h / 2, r + 2, None, 10, sc="sun_light"),
                  circle(w / 2, h / 2, r + 8, None, 4, sc="outline"),
                  path("M%d,%d a%d,%d 0 0,1 %d,%d" % (w / 2 - r + 30, h / 2 - 60, r - 30, r - 30, 90, -95),
                       None, 6, sc="white", op=0.5, stroke_linecap="round")]


# ---- the wound -------------------------------------------------------------

def sewing_skin():
    """A patch of bare skin with fur all round, where the wound is sewn."""
    w, h = 760, 460
    out = [path(rrect_d(6, 6, w - 12, h - 12, 150), "tan", O)]
    for k in range(18):
        x = 60 + k * 37
        out.append(path("M%s,30 q10,-22 20,0" % f(x), "tan", 3))
        out.append(path("M%s,%d q10,22 20,0" % (f(x), h - 30), "tan", 3))
    out.append(path(rrect_d(60, 60, w - 120, h - 120, 110), "coral_light", 3))
    out.append(ellipse(w / 2, h / 2, 280, 120, "pink", 0, op=0.35))
    return w, h, out


def sewing_wound_open():
    """One piece of the open wound: a pink gash."""
    w, h = 130, 80
    return w, h, [path("M4,40 C30,14 100,14 126,40 C100,66 30,66 4,40Z", "coral", 3),
                  path("M16,40 C44,28 86,28 114,40 C86,52 44,52 16,40Z", "coral_dark", 0, op=0.7)]


def sewing_wound_closed():
    """One piece of the wound once sewn: only a soft pink line is left."""
    w, h = 130, 80
    return w, h, [path("M4,40 C30,30 100,30 126,40 C100,50 30,50 4,40Z", "pink", 0, op=0.8),
                  stroke("M10,40 C40,35 90,35 120,40", "coral", 4)]


def sewing_stitch():
    """A stitch across the wound: a lavender thread with a knot at each end."""
    w, h = 70, 200
    return w, h, [stroke("M35,16 C46,70 24,130 35,184", "outline", 14),
                  stroke("M35,16 C46,70 24,130 35,184", "lavender", 8),
                  circle(35, 16, 9, "lavender_dark", 3), circle(35, 184, 9, "lavender_dark", 3)]


def sewing_guide():
    """Where to draw the needle: a dotted path from a green start to an arrow."""
    w, h = 80, 240
    out = [stroke("M40,40 V186", "white", 7, op=0.9)]
    out[0] = out[0].replace('stroke-linejoin="round"', 'stroke-linejoin="round" stroke-dasharray="2 18"')
    out += [circle(40, 30, 18, "grass", O), circle(34, 24, 5, "white", 0, op=0.7),
            path("M18,186 H62 L40,224Z", "sunflower", O)]
    return w, h, out


def marker_wound_sewn():
    """The patient's wound once sewn: a pink line held by three little stitches."""
    w, h = 70, 56
    out = [path("M6,28 C20,18 50,18 64,28 C50,38 20,38 6,28Z", "pink", 3),
           stroke("M12,28 C26,24 44,24 58,28", "coral", 3)]
    for x in (20, 35, 50):
        out.append(stroke("M%d,16 L%d,40" % (x - 3, x + 3), "lavender_dark", 4))
    return w, h, out


# ---- the teeth -------------------------------------------------------------

def teeth_mouth():
    """A big open mouth: lips, gums above and below, the tongue, dark inside."""
    w, h = 980, 620
    return w, h, [path("M30,310 C30,90 240,30 490,30 C740,30 950,90 950,310 C950,530 740,590 490,590 "
                       "C240,590 30,530 30,310Z", "coral", O),
                  path("M80,310 C80,130 260,80 490,80 C720,80 900,130 900,310 C900,490 720,540 490,540 "
                       "C260,540 80,490 80,310Z", "outline", 0, op=0.85),
                  ellipse(490, 400, 200, 70, "coral_light", 3),
                  stroke("M490,360 V420", "coral", 4),
                  path("M80,300 C90,150 260,96 490,96 C720,96 890,150 900,300 C840,200 700,170 490,170 "
                       "C280,170 140,200 80,300Z", "pink", 3),
                  path("M80,320 C140,420 280,450 490,450 C700,450 840,420 900,320 C890,470 720,524 490,524 "
                       "C260,524 90,470 80,320Z", "pink", 3)]


# Tooth outlines by shape: 0 a front tooth, 1 a pointed tooth, 2 a big back tooth.
_TOOTH = {
    0: (100, 130, "M18,14 C18,6 82,6 82,14 L86,92 C86,122 14,122 14,92Z"),
    1: (100, 130, "M16,12 C16,4 84,4 84,12 L80,82 C76,104 60,124 50,124 C40,124 24,104 20,82Z"),
    2: (120, 120, "M12,20 C12,8 108,8 108,20 L104,86 C102,112 78,112 74,98 C68,86 52,86 46,98 "
                  "C42,112 18,112 16,86Z"),
}
_MARK = {0: (50, 60), 1: (50, 58), 2: (60, 52)}


def _tooth(shape, mark=None):
    w, h, d = _TOOTH[shape]
    out = [path(d, "white", O),
           path("M%s,%s q-2,30 2,52" % (f(w * 0.3), f(h * 0.18)), None, 5, sc="sky_light", stroke_linecap="round")]
    cx, cy = _MARK[shape]
    if mark == "cavity":
        out += [path("M%s,%s c10,-14 26,-8 24,6 c-2,14 -10,20 -20,16 c-10,-4 -12,-12 -4,-22Z"
                     % (f(cx - 12), f(cy - 4)), "brown", 3),
                circle(cx + 18, cy + 22, 5, "brown_dark", 0, op=0.8),
                circle(cx - 14, cy + 20, 4, "brown", 0, op=0.8)]
    elif mark == "hole":
        out += [ellipse(cx, cy + 4, 20, 17, "outline", 3), ellipse(cx - 4, cy, 8, 6, "ink_soft", 0, op=0.8)]
    elif mark == "paste":
        out += [ellipse(cx, cy + 4, 21, 18, "sky_light", 3),
                stroke("M%s,%s q8,-8 16,0" % (f(cx - 8), f(cy + 4)), "sky", 3)]
    return w, h, out


def _sprites():
    out = {}
    for shape in range(3):
        out["tooth_clean_%d" % shape] = (lambda s=shape: _tooth(s))
    for shape, n in enumerate((9, 10, 12)):
        out["MiniGames1_%d" % n] = (lambda s=shape: _tooth(s, "cavity"))
    for shape, n in enumerate((15, 16, 17)):
        out["MiniGames1_%d" % n] = (lambda s=shape: _tooth(s, "hole"))
    for shape, n in enumerate((18, 19, 20)):
        out["MiniGames1_%d" % n] = (lambda s=shape: _tooth(s, "paste"))
    return out


def teeth_drill():
    """The dentist's drill: a sky-blue handpiece, the little bur at the left."""
    w, h = 240, 120
    return w, h, [shadow(130, 104, 90, 9),
                  path("M60,48 H200 C222,48 232,58 232,70 C232,82 222,92 200,92 H60 Q46,70 60,48Z", "sky", O),
                  rect(70, 54, 110, 8, 4, "white", 0, op=0.6),
                  rect(38, 58, 28, 24, 6, "stone", O),
                  path("M8,70 L38,62 V78Z", "stone_dark", 3),
                  circle(205, 70, 8, "coral", 3)]


def teeth_fix_material():
    """The filling syringe: a mint barrel and its nozzle at the left."""
    w, h = 240, 120
    return w, h, [shadow(130, 104, 90, 9),
                  rect(70, 46, 130, 48, 14, "mint", O),
                  rect(80, 54, 100, 10, 5, "white", 0, op=0.6),
                  rect(198, 56, 30, 28, 8, "stone_light", O),
                  path("M10,70 L70,60 V80Z", "stone_light", O)]


def teeth_paste():
    """The paste at the syringe's nozzle."""
    w, h = 60, 44
    return w, h, [path("M6,26 C6,10 24,6 32,12 C42,4 56,12 52,26 C50,38 10,40 6,26Z", "sky_light", 3),
                  circle(24, 20, 4, "white", 0)]


def teeth_polisher():
    """The polisher: a coral handle with a round yellow brush at the left."""
    w, h = 240, 120
    return w, h, [shadow(130, 104, 90, 9),
                  path("M70,50 H206 C224,50 232,60 232,70 C232,80 224,90 206,90 H70Z", "coral", O),
                  rect(80, 56, 100, 8, 4, "white", 0, op=0.55),
                  rect(46, 60, 28, 20, 6, "stone", O),
                  circle(30, 70, 22, "sunflower", O),
                  circle(24, 64, 6, "sun_light", 0)]


ALL = {
    "seek_ear_inside": seek_ear_inside,
    "seek_bacteria_a": seek_bacteria_a,
    "seek_bacteria_b": seek_bacteria_b,
    "seek_bacteria_squashed": seek_bacteria_squashed,
    "seek_hole": seek_hole,
    "sewing_skin": sewing_skin,
    "sewing_wound_open": sewing_wound_open,
    "sewing_wound_closed": sewing_wound_closed,
    "sewing_stitch": sewing_stitch,
    "sewing_guide": sewing_guide,
    "marker_wound_sewn": marker_wound_sewn,
    "teeth_mouth": teeth_mouth,
    "teeth_drill": teeth_drill,
    "teeth_fix_material": teeth_fix_material,
    "teeth_paste": teeth_paste,
    "teeth_polisher": teeth_polisher,
    **_sprites(),
}
