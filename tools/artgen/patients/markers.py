"""Ailment markers, the reception speech bubble and its injury pictures, tears and glows.

They are generic (used on every species) and live with the patients. Outlines are the
palette's soft dark; nothing is realistic: hurts are pink, bugs are round and smiling.
"""
import math
from common import *

OUT = ART + "/patients"
M = {}


def marker(name, w, h):
    def deco(fn):
        M[name] = (w, h, fn)
        return fn
    return deco


def face(cx, cy, s=1.0, mood="smile"):
    """Two big eyes and a little mouth for the cute creatures."""
    out = []
    for dx in (-7 * s, 7 * s):
        out.append(circle(cx + dx, cy, 6.2 * s, "white", 2.5))
        out.append(circle(cx + dx + 1 * s, cy + 1 * s, 3.3 * s, "outline", 0))
        out.append(circle(cx + dx, cy - 1 * s, 1.3 * s, "white", 0))
    m = "M%s,%s q%s,%s %s,0" % (f(cx - 4 * s), f(cy + 9 * s), f(4 * s), f(4 * s if mood == "smile" else -3 * s), f(8 * s))
    out.append(stroke(m, "outline", 2.5))
    return "".join(out)


def spiral_d(cx, cy, turns=4, step=3.2):
    x, d, r = cx, "M%s,%s" % (f(cx), f(cy)), step
    for i in range(turns * 2):
        nx = x + (2 * r if i % 2 == 0 else -2 * r)
        d += " A%s,%s 0 0 1 %s,%s" % (f(r), f(r), f(nx), f(cy))
        x = nx
        r += step
    return d


def wave_d(x0, x1, y, amp, n):
    step = (x1 - x0) / n
    d = "M%s,%s" % (f(x0), f(y))
    for i in range(n):
        d += " q%s,%s %s,0" % (f(step / 2), f(-amp if i % 2 == 0 else amp), f(step))
    return d


@marker("marker_fever", 150, 84)
def fever():
    return [glow(75, 44, 72, 38, [(0, "coral", 0.7), (0.55, "pink", 0.45), (1, "pink", 0)]),
            "".join(stroke("M%d,58 q-6,-7 0,-14 q6,-7 0,-14" % x, "coral_dark", 4, op=0.75) for x in (50, 75, 100))]


@marker("marker_runny_nose", 44, 64)
def runny():
    d = "M22,4 C22,4 38,32 38,43 C38,53 31,60 22,60 C13,60 6,53 6,43 C6,32 22,4 22,4Z"
    return [path(d, "sky_light", 3.5, "sky_dark", op=0.92), ellipse(16, 43, 4, 7, "white", 0, op=0.9)]


@marker("marker_red_eye", 92, 96)
def red_eye():
    return [g(ellipse(46, 48, 32, 37, "none", 9, "pink"), op=0.75),
            ellipse(14, 60, 11, 8, "coral", 0, op=0.55), ellipse(78, 60, 11, 8, "coral", 0, op=0.55),
            stroke("M20,72 q8,-4 12,2", "coral", 3, op=0.7), stroke("M72,72 q-8,-4 -12,2", "coral", 3, op=0.7)]


@marker("marker_ear_ache", 84, 84)
def ear_ache():
    return [glow(42, 42, 40, 40, [(0, "coral_light", 0.8), (1, "coral_light", 0)]),
            stroke(spiral_d(42, 42, 2, 4.2), "coral_dark", 5),
            stroke("M10,14 l8,6", "coral_dark", 4), stroke("M74,12 l-7,8", "coral_dark", 4),
            stroke("M74,72 l-8,-6", "coral_dark", 4)]


@marker("marker_tummy_ache", 130, 110)
def tummy():
    return [glow(65, 55, 62, 52, [(0, "lavender", 0.55), (1, "lavender", 0)])] + [
        stroke(wave_d(22, 108, y, 9, 6), "coral_dark", 5) for y in (34, 56, 78)]


@marker("marker_bruise", 100, 100)
def bruise():
    return [glow(50, 50, 48, 48, [(0, "lavender_dark", 0.8), (0.5, "lavender_dark", 0.55),
                                  (0.8, "sky_dark", 0.25), (1, "sky_dark", 0)]),
            path("M36,40 C44,28 64,32 66,46 C70,58 58,68 46,64 C34,62 30,50 36,40Z", "lavender_dark", 0, op=0.35)]


@marker("marker_wound", 100, 80)
def wound():
    d = "M18,40 C14,22 34,12 50,16 C66,10 88,20 84,38 C90,54 74,68 54,64 C38,72 16,62 18,40Z"
    return [path(d, "pink", 3, "coral"), path("M30,40 C30,30 44,26 52,28 C64,26 72,34 70,42 C70,52 58,54 50,52 "
                                               "C40,56 30,50 30,40Z", "coral_light", 0),
            stroke("M36,44 C46,38 56,44 66,36", "coral", 4)]


@marker("marker_scratch", 100, 90)
def scratch():
    out = []
    for dx in (0, 20, 40):
        d = "M%d,%d L%d,%d" % (38 + dx, 12, 14 + dx, 74)
        out += [stroke(d, "pink", 10), stroke(d, "coral", 3.5)]
    return out


@marker("marker_dirty_fur", 130, 100)
def dirty():
    return [path("M20,52 C14,34 36,22 52,30 C62,14 92,16 98,34 C118,36 122,62 104,70 C100,88 72,90 62,78 "
                 "C48,90 22,84 26,68 C16,66 14,58 20,52Z", "brown_dark", 0, op=0.45),
            path("M40,52 C40,40 56,38 62,46 C70,36 88,42 84,56 C88,68 70,72 62,64 C52,72 38,64 40,52Z",
                 "brown", 0, op=0.55),
            circle(16, 30, 5, "brown_dark", 0, op=0.5), circle(112, 24, 4, "brown_dark", 0, op=0.5),
            circle(118, 84, 5, "brown_dark", 0, op=0.45), circle(30, 90, 3.5, "brown_dark", 0, op=0.5)]


@marker("marker_thorn", 50, 50)
def thorn():
    return [ellipse(15, 41, 12, 5, "pink", 0, op=0.9),
            path("M6,38 Q22,24 44,6 Q34,30 24,44 Q14,44 6,38Z", "brown", 3),
            stroke("M16,34 Q26,24 36,14", "tan", 2.5, op=0.9)]


def tick_drawing(cx, cy, s=1.0):
    out = []
    for side in (-1, 1):
        for i, dy in enumerate((-6, 2, 10)):
            x0, y0 = cx + side * 14 * s, cy + dy * s
            out.append(stroke("M%s,%s q%s,%s %s,%s" % (f(x0), f(y0), f(side * 8 * s), f(-4 * s),
                                                     f(side * 12 * s), f((2 + 3 * i) * s)), "outline", 3 * s ** 0.5))
    out.append(circle(cx, cy - 16 * s, 8 * s, "brown_dark", 3 * s ** 0.5))
    out.append(ellipse(cx, cy + 3 * s, 17 * s, 18 * s, "brown", 3.5 * s ** 0.5))
    out.append(ellipse(cx, cy + 10 * s, 9 * s, 6 * s, "stone", 0, op=0.7))
    out.append(face(cx, cy - 1 * s, 0.95 * s))
    return out


@marker("marker_tick", 60, 60)
def tick():
    return tick_drawing(30, 32)


def creature_drawing(cx, cy, s=1.0):
    segs = [(-32, 14, 11), (-16, 10, 13), (2, 6, 14)]
    out = []
    for dx, dy, r in segs:
        out.append(circle(cx + dx * s, cy + dy * s, r * s, "grass", 3.5))
        out.append(ellipse(cx + dx * s, cy + (dy + r * 0.45) * s, r * 0.6 * s, r * 0.3 * s, "grass_light", 0))
    hx, hy = cx + 22 * s, cy - 4 * s
    out.append(stroke("M%s,%s q-2,-14 -8,-18" % (f(hx - 6 * s), f(hy - 14 * s)), "outline", 3))
    out.append(stroke("M%s,%s q2,-14 8,-18" % (f(hx + 6 * s), f(hy - 14 * s)), "outline", 3))
    out.append(circle(hx - 14 * s, hy - 32 * s, 3.5 * s, "pink", 2))
    out.append(circle(hx + 14 * s, hy - 32 * s, 3.5 * s, "pink", 2))
    out.append(circle(hx, hy, 18 * s, "grass", 3.5))
    out.append(face(hx, hy - 2 * s, 1.0 * s))
    out.append(ellipse(hx - 11 * s, hy + 7 * s, 4 * s, 2.5 * s, "pink", 0, op=0.8))
    out.append(ellipse(hx + 11 * s, hy + 7 * s, 4 * s, 2.5 * s, "pink", 0, op=0.8))
    return out


@marker("marker_creature", 100, 74)
def creature():
    return creature_drawing(50, 44)


@marker("marker_broken_bone", 110, 96)
def cast():
    t = rot(8.6, 55, 48)
    return [g(rect(18, 12, 74, 72, 14, "white"),
              rect(22, 16, 66, 10, 5, "stone_light", 0), rect(22, 70, 66, 10, 5, "stone_light", 0),
              stroke("M20,38 H90", "stone", 2.5), stroke("M20,58 H90", "stone", 2.5),
              path(heart_d(42, 48, 7), "pink", 2), path(star_d(68, 48, 9), "sunflower", 2), t=t)]


def tooth_drawing(cx, cy, s=1.0, sad=True, spot=True):
    d = ("M{a},{b} C{c},{e} {g},{e} {h},{b} C{i},{j} {k},{l} {m},{n} C{o},{p} {q},{p} {r},{s_} "
         "C{t},{u} {v},{u} {w},{s_} C{x},{p} {y},{p} {z},{n} C{A},{l} {B},{j} {a},{b}Z")
    P = lambda x, y: (f(cx + x * s), f(cy + y * s))
    pts = dict(a=(-20, -14), c=(-20, -30), g=(20, -30), h=(20, -14))
    path_d = ("M%s,%s C%s,%s %s,%s %s,%s" % (P(-20, -12) + P(-22, -30) + P(-4, -28) + P(0, -24))
              + " C%s,%s %s,%s %s,%s" % (P(4, -28) + P(22, -30) + P(20, -12))
              + " C%s,%s %s,%s %s,%s" % (P(19, 2) + P(16, 12) + P(14, 24))
              + " C%s,%s %s,%s %s,%s" % (P(12, 32) + P(5, 32) + P(4, 22))
              + " C%s,%s %s,%s %s,%s" % (P(3, 14) + P(-3, 14) + P(-4, 22))
              + " C%s,%s %s,%s %s,%s" % (P(-5, 32) + P(-12, 32) + P(-14, 24))
              + " C%s,%s %s,%s %s,%sZ" % (P(-16, 12) + P(-19, 2) + P(-20, -12)))
    out = [path(path_d, "stone_light" if sad else "white", 3.5 * s ** 0.5)]
    if spot:
        out.append(circle(cx + 9 * s, cy - 16 * s, 5 * s, "brown_dark", 0, op=0.85))
    if sad:
        out += [circle(cx - 7 * s, cy - 6 * s, 2.4 * s, "outline", 0), circle(cx + 7 * s, cy - 6 * s, 2.4 * s, "outline", 0),
                stroke("M%s,%s q%s,%s %s,0" % (f(cx - 5 * s), f(cy + 5 * s), f(5 * s), f(-4 * s), f(10 * s)),
                       "outline", 2.5 * s ** 0.5)]
    return out


@marker("marker_bad_tooth", 60, 72)
def bad_tooth():
    return tooth_drawing(30, 38, 1.0)


def germ_drawing(cx, cy, s=1.0, body="grass", knob="grass_dark"):
    out = []
    for i in range(9):
        a = math.radians(i * 40 + 10)
        x, y = cx + 27 * s * math.cos(a), cy + 27 * s * math.sin(a)
        out.append(stroke("M%s,%s L%s,%s" % (f(cx + 18 * s * math.cos(a)), f(cy + 18 * s * math.sin(a)), f(x), f(y)),
                          "outline", 3))
        out.append(circle(x, y, 5 * s, knob, 2.5))
    out.append(circle(cx, cy, 23 * s, body, 3.5))
    out.append(circle(cx - 12 * s, cy - 10 * s, 4 * s, "grass_light", 0, op=0.8))
    out.append(circle(cx + 13 * s, cy + 12 * s, 3 * s, "grass_light", 0, op=0.8))
    out.append(face(cx, cy - 2 * s, 1.05 * s))
    return out


@marker("marker_germ", 80, 80)
def germ():
    return germ_drawing(40, 40)


@marker("speech_bubble", 260, 220)
def bubble():
    d = ("M52,8 H208 A44,44 0 0 1 252,52 V142 A44,44 0 0 1 208,186 H104 L40,214 L66,186 H52 "
         "A44,44 0 0 1 8,142 V52 A44,44 0 0 1 52,8Z")
    return [g(path(d, "outline", 0), t="translate(2,5)", op=0.13), path(d, "white")]


@marker("happy_face_glow", 320, 320)
def happy_glow():
    out = [circle(160, 160, 158, rad([(0, "sun_light", 0.9), (0.5, "sunflower", 0.45), (1, "sunflower", 0)]), 0)]
    for x, y, r in ((52, 70, 15), (272, 92, 12), (262, 250, 16), (62, 240, 11)):
        out.append(path(star_d(x, y, r, 0.38, 4, 0.1, 0.1), "sunflower", 0))
        out.append(path(star_d(x, y, r * 0.45, 0.4, 4, 0.1, 0.1), "white", 0))
    return out


@marker("tear", 36, 52)
def tear():
    d = "M18,4 C18,4 32,26 32,35 C32,44 26,49 18,49 C10,49 4,44 4,35 C4,26 18,4 18,4Z"
    return [path(d, "sky", 3, "sky_dark"), ellipse(13, 34, 3.5, 6, "white", 0, op=0.9)]


# ---- injury pictures for the speech bubble (160x160) --------------------------------
def thermometer_shape(cx, cy, angle, level, s=1.0):
    """A thermometer centred at (cx, cy); level 0..1 is how high the coral column stands."""
    S = lambda v: v * s
    col_top = S(-58 + (1 - level) * 90)
    parts = [rect(S(-15), S(-74), S(30), S(122), S(15), "sky_light"),
             rect(S(-7), col_top, S(14), S(52) - col_top, S(7), "coral", 0),
             circle(0, S(52), S(22), "coral"),
             rect(S(-7), S(20), S(14), S(18), 0, "coral", 0),
             stroke("M%s,%s V%s" % (f(S(-8)), f(S(-60)), f(S(-36))), "white", S(4), op=0.9),
             circle(S(-7), S(46), S(6), "coral_light", 0, op=0.9)]
    for i in range(5):
        parts.append(stroke("M%s,%s h%s" % (f(S(8)), f(S(-54 + i * 16)), f(S(6))), "ink_soft", 2.5))
    return g(*parts, t="translate(%s,%s) rotate(%s)" % (f(cx), f(cy), f(angle)))


INJ = {}


def injury(i):
    def deco(fn):
        INJ[i] = fn
        return fn
    return deco


@injury(0)
def inj_fever():
    return [thermometer_shape(70, 84, 25, 0.9, 0.85),
            path("M120,44 C120,44 134,64 134,72 C134,80 128,86 120,86 C112,86 106,80 106,72 C106,64 120,44 120,44Z",
                 "sky", 3, "sky_dark"),
            stroke("M124,104 q-6,-7 0,-14 q6,-7 0,-14", "coral_dark", 4),
            stroke("M140,122 q-6,-7 0,-14 q6,-7 0,-14", "coral_dark", 4)]


@injury(1)
def inj_sneeze():
    out = [circle(64, 86, 54, "tan"),
           stroke("M34,66 l12,6 -12,6", "outline", 4.5), stroke("M94,66 l-12,6 12,6", "outline", 4.5),
           path(rounded_poly([(48, 92), (80, 92), (64, 110)], 7), "pink", 3.5),
           ellipse(64, 124, 10, 7, "outline", 0),
           ellipse(30, 104, 9, 6, "pink", 0, op=0.8), ellipse(98, 104, 9, 6, "pink", 0, op=0.8)]
    for x, y, r in ((104, 92, 6), (120, 80, 5.5), (124, 104, 6.5), (142, 90, 5), (140, 118, 5), (114, 122, 4.5)):
        out.append(circle(x, y, r, "sky", 2.5, "sky_dark"))
    out += [stroke("M116,54 l12,-10", "ink_soft", 4), stroke("M130,66 l16,-6", "ink_soft", 4),
            stroke("M118,140 l12,8", "ink_soft", 4)]
    return out


@injury(2)
def inj_red_eye():
    eye = "M14,80 C40,36 120,36 146,80 C120,124 40,124 14,80Z"
    return [path(eye, "coral_light"), circle(80, 80, 24, "sky_dark", 3.5), circle(80, 80, 12, "outline", 0),
            circle(72, 72, 6, "white", 0),
            stroke("M26,82 q10,-6 18,0", "coral", 3), stroke("M134,82 q-10,-6 -18,0", "coral", 3),
            stroke("M36,96 q8,2 12,-4", "coral", 3), stroke("M124,96 q-8,2 -12,-4", "coral", 3),
            path(eye, "none", 5, "coral"),
            path("M120,112 C120,112 128,124 128,129 C128,134 124,137 120,137 C116,137 112,134 112,129 "
                 "C112,124 120,112 120,112Z", "sky", 2.5, "sky_dark")]


@injury(3)
def inj_ear():
    ear = lambda pts, pin: (path(rounded_poly(pts, [10, 14, 10]), "orange"),
                            path(rounded_poly(pin, [6, 8, 6]), "pink", 0))
    l_out, l_in = ear([(26, 98), (30, 24), (72, 62)], [(36, 84), (38, 42), (62, 64)])
    r_out, r_in = ear([(130, 98), (126, 24), (84, 62)], [(120, 84), (118, 42), (94, 64)])
    return [glow(48, 58, 44, 44, [(0, "coral", 0.6), (1, "coral", 0)]), r_out, r_in, l_out, l_in,
            circle(78, 108, 48, "orange"), ellipse(60, 104, 6, 7.5, "outline", 0), ellipse(96, 104, 6, 7.5, "outline", 0),
            stroke("M70,124 q8,-6 16,0", "outline", 4),
            ellipse(50, 122, 8, 5, "pink", 0, op=0.8), ellipse(106, 122, 8, 5, "pink", 0, op=0.8),
            stroke("M8,30 l10,6 -6,6 10,6", "coral_dark", 4), stroke("M30,8 l4,12", "coral_dark", 4),
            stroke("M70,10 l-6,12", "coral_dark", 4)]


def paw_pads(cx, cy, s, pad="pink"):
    out = [path("M%s,%s c-14,0 -27,-12 -21,-24 c5,-9 13,-8 21,-8 c8,0 16,-1 21,8 c6,12 -7,24 -21,24Z"
                % (f(cx), f(cy + 30 * s)), pad, 0)]
    for ang in (-150, -112, -68, -30):
        a = math.radians(ang)
        out.append(ellipse(cx + 32 * s * math.cos(a), cy + 6 * s + 30 * s * math.sin(a), 10 * s, 11.5 * s, pad, 0))
    return out


@injury(4)
def inj_thorn():
    return [circle(72, 86, 58, "tan")] + paw_pads(72, 86, 1.0) + [
        g(path("M6,38 Q22,24 44,6 Q34,30 24,44 Q14,44 6,38Z", "brown", 3),
          stroke("M16,34 Q26,24 36,14", "tan", 2.5), t="translate(78,66) scale(1.5)"),
        stroke("M140,34 l10,-8", "coral_dark", 4), stroke("M144,56 l13,0", "coral_dark", 4)]


@injury(5)
def inj_tummy():
    body = "M50,30 C20,44 14,100 22,124 C28,142 54,146 80,146 C106,146 132,142 138,124 C146,100 140,44 110,30 C92,22 68,22 50,30Z"
    return [path(body, "tan"), ellipse(80, 96, 44, 42, "cream", 0),
            ellipse(52, 144, 20, 10, "tan"), ellipse(108, 144, 20, 10, "tan"),
            stroke("M76,118 q4,5 8,0", "ink_soft", 3)] + [
        stroke(wave_d(46, 114, y, 7, 5), "coral_dark", 4.5) for y in (80, 98)] + [
        stroke("M18,22 l10,10", "coral_dark", 4), stroke("M142,22 l-10,10", "coral_dark", 4),
        stroke("M80,6 v12", "coral_dark", 4)]


def plaster_shape(cx, cy, angle, fill, s=1.0, deco=None):
    w, h = 150 * s, 52 * s
    parts = [rect(-w / 2, -h / 2, w, h, h / 2, fill), rect(-24 * s, -h / 2 + 5 * s, 48 * s, h - 10 * s, 8 * s, "cream", 3)]
    for dx in (-12, 0, 12):
        for dy in (-8, 8):
            parts.append(circle(dx * s, dy * s, 2 * s, "tan", 0))
    if deco:
        parts += deco(w, h, s)
    return g(*parts, t="translate(%s,%s) rotate(%s)" % (f(cx), f(cy), f(angle)))


@injury(6)
def inj_cut():
    return [rect(22, 30, 116, 100, 34, "tan"),
            stroke("M40,64 L120,96", "pink", 12), stroke("M40,64 L120,96", "coral", 4),
            plaster_shape(80, 80, -38, "coral", 0.78,
                          lambda w, h, s: [circle(x * s, y * s, 4 * s, "white", 0)
                                           for x, y in ((-50, -8), (-40, 9), (-60, 6), (50, -8), (40, 9), (60, 6))])]


def bone_d(x0, x1, y, r_shaft, r_knob):
    """A cartoon bone lying along y from x0 to x1: a shaft with two round lobes at each end."""
    k, r = r_knob, r_shaft
    d = 0.72 * k
    ax = math.sqrt(k * k - (d - r) ** 2)
    bx = math.sqrt(k * k - d * d)
    return ("M%s,%s H%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%s H%s A%s,%s 0 1 1 %s,%s A%s,%s 0 1 1 %s,%sZ" % (
        f(x0 + ax), f(y - r), f(x1 - ax), f(k), f(k), f(x1 + bx), f(y), f(k), f(k), f(x1 - ax), f(y + r),
        f(x0 + ax), f(k), f(k), f(x0 - bx), f(y), f(k), f(k), f(x0 + ax), f(y - r)))


@injury(7)
def inj_bone():
    return [g(path(bone_d(24, 136, 80, 13, 17), "white"),
              path("M74,62 L84,72 L74,80 L86,88 L78,98", "none", 5, "coral_dark"), t=rot(-20, 80, 80)),
            path(star_d(126, 34, 13, 0.4, 4), "sunflower", 0), path(star_d(30, 128, 10, 0.4, 4), "sunflower", 0)]


@injury(8)
def inj_tooth():
    return tooth_drawing(74, 84, 2.2) + [stroke("M132,30 l-10,10 8,4 -10,10", "coral_dark", 4),
                                          stroke("M136,96 l12,4", "coral_dark", 4)]


@injury(9)
def inj_bug():
    return tick_drawing(80, 82, 2.4)


def write_all():
    sizes = {}
    for name, (w, h, fn) in M.items():
        new_doc()
        sizes[name] = write("%s/%s.svg" % (OUT, name), w, h, fn())
    for i, fn in INJ.items():
        new_doc()
        sizes["injury_%d" % i] = write("%s/injury_%d.svg" % (OUT, i), 160, 160, fn())
    return sizes


if __name__ == "__main__":
    s = write_all()
    print(len(s), "files, largest", max(s.values()))
