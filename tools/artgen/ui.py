"""User-interface sprites: panels, buttons, icons, stars, progress bar, logo.

Each function returns (width, height, body). Icons are 120x120 and are white
with the soft outline so they read on any of the round buttons.
"""

import math
import re

from parts import (blob, cat_head, cross_d, dog_head, heart, little_paw, paw, sparkle_d, star)
from svg import (OUTLINE, circle, circle_d, ellipse, f, fat_stroke, g, lin, path, rad, rect, rounded_poly,
                 rrect_d, shadow, star_d, stroke, top_rounded_d)

O = OUTLINE


# ---- panels ----------------------------------------------------------------

def _panel(w, h, header, band="sky", band_dark="sky_dark"):
    """Cream rounded panel with a coloured header band and a soft shadow."""
    m, r = 10, 44 if w > 600 else 36
    pw, ph = w - 2 * m, h - 2 * m - 8
    out = [rect(m + 4, m + 12, pw, ph, r, "outline", 0, op=0.16),
           rect(m, m, pw, ph, r, "cream", O)]
    if header:
        out.append(path(top_rounded_d(m + 2, m + 2, pw - 4, header, r - 2), band, 0))
        out.append(rect(m + 2, m + header - 10, pw - 4, 10, 0, band_dark, 0, op=0.35))
        out.append(stroke("M%s,%s H%s" % (f(m), f(m + header), f(m + pw)), "outline", O))
        out.append(rect(m + r, m + 14, pw * 0.3, 12, 6, "white", 0, op=0.45))
    # inner rim so the body reads as a tray
    out.append(path(rrect_d(m + 16, m + header + 16, pw - 32, ph - header - 32, r - 16),
                    None, 3, sc="cream_deep"))
    return out


def panel_popup():
    return 720, 480, _panel(720, 480, 92)


def panel_small():
    return 480, 320, _panel(480, 320, 70, "mint", "mint_dark")


def health_panel():
    """Calm notice board: mint frame, cream paper, two pins and a small badge."""
    w, h = 900, 560
    out = [rect(18, 26, 866, 520, 40, "outline", 0, op=0.14),
           rect(12, 14, 866, 520, 40, "mint", O),
           rect(24, 26, 842, 496, 30, "mint_dark", 0, op=0.35),
           rect(40, 44, 810, 464, 24, "cream", O)]
    for x in (90, 800):
        out.append(circle(x + 3, 70, 13, "outline", 0, op=0.2))
        out.append(circle(x, 66, 13, "coral" if x < 400 else "sky", O))
        out.append(circle(x - 4, 62, 4, "white", 0, op=0.8))
    out.append(circle(445, 26, 34, "white", O))
    out.append(heart(445, 27, 20, "coral", O * 0.8, shine=False))
    out.append(path(cross_d(445, 27, 20, 7), "white", 0))
    return w, h, out


def ribbon_header():
    w, h = 480, 110
    out = [shadow(240, 102, 200, 7, 0.14)]
    for side in (-1, 1):
        def X(v):
            return 240 + side * (240 - v)
        tail = [(X(12), 38), (X(116), 38), (X(116), 96), (X(12), 96), (X(36), 67)]
        out.append(path(rounded_poly(tail, [4, 6, 6, 4, 3]), "coral_dark", O))
        out.append(path(rounded_poly([(X(72), 80), (X(116), 80), (X(116), 96)], 2), "outline", O * 0.5,
                        op=0.55))
    out.append(path("M72,20 Q240,2 408,20 L408,80 Q240,62 72,80Z", "coral", O))
    out.append(stroke("M94,31 Q240,17 386,31", "white", 6, op=0.45))
    out.append(stroke("M90,68 Q240,53 390,68", "coral_dark", 4, op=0.5))
    return w, h, out


def toast_panel():
    return 600, 100, [rect(4, 4, 592, 92, 46, "outline", 0, op=0.8),
                      rect(10, 10, 580, 80, 40, None, 2, sc="white", op=0.25)]


def progress_frame():
    return 600, 70, [rect(6, 10, 592, 58, 29, "outline", 0, op=0.14),
                     rect(4, 4, 592, 62, 31, "cream", 6),
                     rect(12, 12, 576, 12, 6, "cream_deep", 0, op=0.8)]


def progress_fill():
    grad = lin([(0, "coral"), (1, "sunflower")], 0, 0, 1, 0)
    return 584, 54, [rect(0, 0, 584, 54, 27, grad, 0),
                     rect(0, 38, 584, 16, 8, "coral_dark", 0, op=0.18),
                     rect(18, 9, 548, 11, 5.5, "white", 0, op=0.5)]


# ---- buttons ---------------------------------------------------------------

def _round_button(face, rim, shine="white"):
    out = [shadow(90, 166, 70, 11, 0.22),
           circle(90, 90, 80, rim, O),
           circle(90, 82, 72, face, 0),
           circle(90, 82, 68, None, 3, sc="white", op=0.3),
           ellipse(62, 50, 26, 13, shine, 0, op=0.45, transform="rotate(-35 62 50)"),
           circle(112, 40, 5, shine, 0, op=0.45)]
    return 180, 180, out


def button_round_coral():
    return _round_button("coral", "coral_dark")


def button_round_mint():
    return _round_button("mint", "mint_dark")


def button_round_sky():
    return _round_button("sky", "sky_dark")


def button_pill_yellow():
    return 320, 120, [shadow(160, 108, 140, 9, 0.22),
                      rect(8, 10, 304, 92, 46, "sun_dark", O),
                      rect(12, 12, 296, 80, 40, "sunflower", 0),
                      rect(44, 20, 120, 14, 7, "white", 0, op=0.55),
                      circle(186, 27, 6, "white", 0, op=0.5)]


# ---- icons -----------------------------------------------------------------

def icon_play():
    return 120, 120, [path(rounded_poly([(38, 20), (102, 60), (38, 100)], 14), "white", O)]


def icon_minigames():
    body = blob([("r", 10, 34, 100, 50, 25), ("c", 30, 76, 21), ("c", 90, 76, 21)], "lavender", O)
    dpad = fat_stroke("M24,58 H48 M36,46 V70", "white", 9, 3)
    out = [body, dpad]
    for x, y, c in ((84, 48, "coral"), (96, 60, "sunflower"), (72, 60, "mint"), (84, 72, "sky")):
        out.append(circle(x, y, 7, c, 3))
    out.append(rect(26, 40, 30, 6, 3, "white", 0, op=0.5))
    return 120, 120, out


def _gear_d(cx, cy, R, r, teeth, hole):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for frac, rr in ((-0.28, r), (-0.17, R), (0.17, R), (0.28, r)):
            a = a0 + frac * step
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return rounded_poly(pts, 5) + " " + circle_d(cx, cy, hole)


def icon_settings():
    return 120, 120, [path(_gear_d(60, 60, 52, 38, 8, 15), "white", O, fill_rule="evenodd")]


def _speaker():
    return path(rounded_poly([(14, 44), (34, 44), (60, 20), (60, 100), (34, 76), (14, 76)],
                             [6, 3, 6, 6, 3, 6]), "white", O)


def icon_sound():
    return 120, 120, [_speaker(),
                      fat_stroke("M74,44 Q84,60 74,76", "white", 9, O),
                      fat_stroke("M88,30 Q108,60 88,90", "white", 9, O)]


def icon_music():
    out = [fat_stroke("M46,86 V28 L98,16 V74", "white", 9, O)]
    for x, y in ((34, 88), (86, 76)):
        out.append(ellipse(x, y, 17, 13, "white", O, transform="rotate(-20 %s %s)" % (x, y)))
    out.append(stroke("M46,38 L98,26", "white", 9))
    return 120, 120, out


def icon_off_mark():
    return 120, 120, [fat_stroke("M22,22 L98,98", "coral_dark", 16, O),
                      stroke("M28,25 L50,47", "white", 4, op=0.5)]


def icon_back():
    pts = [(12, 60), (54, 20), (54, 42), (106, 42), (106, 78), (54, 78), (54, 100)]
    return 120, 120, [path(rounded_poly(pts, [8, 8, 4, 10, 10, 4, 8]), "white", O)]


def icon_close():
    return 120, 120, [fat_stroke("M28,28 L92,92 M92,28 L28,92", "white", 20, O)]


def icon_arrow_left():
    return 120, 120, [stroke("M82,22 L40,60 L82,98", "outline", 34, op=0.15),
                      fat_stroke("M78,18 L36,58 L78,98", "sunflower", 24, O),
                      stroke("M70,28 L48,50", "white", 5, op=0.6)]


def icon_arrow_right():
    return 120, 120, [stroke("M42,22 L84,60 L42,98", "outline", 34, op=0.15),
                      fat_stroke("M42,18 L84,58 L42,98", "sunflower", 24, O),
                      stroke("M50,28 L72,50", "white", 5, op=0.6)]


def icon_ok():
    return 120, 120, [fat_stroke("M24,62 L50,88 L98,32", "white", 22, O)]


def icon_video_star():
    out = [rect(8, 24, 94, 74, 16, "white", O),
           rect(18, 34, 74, 54, 10, "sky", O * 0.75),
           path(rounded_poly([(46, 46), (70, 61), (46, 76)], 5), "white", O * 0.75),
           rect(40, 98, 30, 10, 4, "white", O * 0.75),
           star(94, 28, 24, "sunflower", O)]
    return 120, 120, out


def icon_home():
    out = [rect(72, 18, 14, 30, 4, "coral_dark", O),
           rect(24, 54, 72, 54, 8, "white", O),
           path(rounded_poly([(8, 62), (60, 14), (112, 62)], [8, 10, 8]), "coral", O),
           path("M50,108 V84 A10,10 0 0 1 70,84 V108Z", "sky", O)]
    return 120, 120, out


def icon_map():
    top = [(10, 30), (44, 18), (76, 30), (110, 18)]
    bot = [(10, 104), (44, 92), (76, 104), (110, 92)]
    out = []
    for i, c in enumerate(("mint", "sky_light", "mint")):
        pts = [top[i], top[i + 1], bot[i + 1], bot[i]]
        out.append(path(rounded_poly(pts, 4), c, O))
    out.append(stroke("M20,88 Q40,70 58,80 T92,62", "coral_dark", 4, op=0.8))
    out.append(path("M76,62 C62,46 60,36 60,30 A16,16 0 0 1 92,30 C92,36 90,46 76,62Z", "coral", O))
    out.append(circle(76, 30, 6, "white", O * 0.6))
    return 120, 120, out


def icon_bell():
    out = [circle(60, 17, 8, "sun_dark", O),
           circle(60, 96, 11, "sun_dark", O),
           path("M60,20 C84,20 92,40 92,62 C92,74 98,80 106,86 L14,86 C22,80 28,74 28,62 C28,40 36,20 60,20Z",
                "sunflower", O),
           rect(10, 80, 100, 14, 7, "sunflower", O),
           ellipse(44, 46, 7, 16, "white", 0, op=0.6, transform="rotate(20 44 46)")]
    return 120, 120, out


def _lock_body():
    return [shadow(80, 170, 62, 8, 0.18),
            rect(18, 74, 124, 92, 26, "sunflower", O),
            rect(18, 140, 124, 26, 0, "sun_dark", 0, op=0.35),
            rect(18, 74, 124, 92, 26, None, O),
            circle(80, 110, 13, "outline", 0),
            path(rounded_poly([(74, 112), (86, 112), (90, 142), (70, 142)], 4), "outline", 0),
            rect(32, 84, 32, 10, 5, "white", 0, op=0.55)]


def icon_lock():
    return 160, 180, [fat_stroke("M46,80 V56 A34,34 0 0 1 114,56 V80", "stone", 16, O)] + _lock_body()


def icon_lock_open():
    return 160, 180, [fat_stroke("M114,80 V44 A34,34 0 0 0 46,44 V52", "stone", 16, O)] + _lock_body()


# ---- small sprites ---------------------------------------------------------

def star_full():
    return 128, 128, [star(64, 68, 60, "sunflower", O)]


def star_empty():
    return 128, 128, [path(star_d(64, 68, 60), "cream_deep", O),
                      path(star_d(64, 70, 38), "outline", 0, op=0.08)]


def heart_sprite():
    return 128, 128, [heart(64, 64, 56, "coral", O)]


def paw_sprite():
    return 128, 128, [paw(64, 70, 48, "coral", O)]


def sparkle():
    return 64, 64, [path(sparkle_d(32, 32, 28, 0.2), "white", 2, sc="sun_dark"),
                    circle(32, 32, 5, "sun_light", 0)]


def circle_soft():
    grad = rad([(0, "white", 1), (0.45, "white", 0.85), (1, "white", 0)])
    return 64, 64, [circle(32, 32, 32, grad, 0)]


def hint_dot():
    """A dot of the hint hand's drag path: white with a dark outline and a soft dark ring
    round it, so that it reads on the cream walls as well as on a dark panel."""
    return 48, 48, [circle(24, 24, 23, "outline", 0, op=0.22),
                    circle(24, 24, 14, "white", O),
                    circle(24, 24, 6, "sky", 0)]


def logo():
    """The clinic cross with a paw and a heart, a cat and a puppy peeking over it."""
    cx, cy = 350, 180
    out = [ellipse(cx, 338, 220, 14, "outline", 0, op=0.14)]
    # glow disc behind everything
    out.append(circle(cx, cy, 158, "sky_light", O))
    out.append(circle(cx, cy, 140, "white", 0, op=0.6))
    # pets behind the cross arm
    out.append(cat_head(196, 112, 72, O))
    out.append(dog_head(506, 116, 68, O))
    out.append(path(cross_d(cx, cy, 292, 124), "coral", O))
    out.append(rect(cx - 48, 46, 34, 13, 6.5, "white", 0, op=0.5))
    out.append(circle(cx, cy + 6, 54, "white", O))
    out.append(paw(cx, cy + 10, 34, "coral", O * 0.8))
    out.append(little_paw(240, 124, 17, "orange", O))
    out.append(little_paw(282, 124, 17, "orange", O))
    out.append(little_paw(418, 124, 17, "tan", O))
    out.append(little_paw(460, 124, 17, "tan", O))
    out.append(heart(468, 276, 32, "pink", O))
    out.append(path(sparkle_d(142, 272, 22), "sunflower", 3))
    out.append(path(sparkle_d(600, 262, 16), "lavender", 3))
    out.append(path(sparkle_d(560, 36, 14), "sunflower", 3))
    out.append(path(sparkle_d(120, 40, 12), "lavender", 3))
    return 700, 360, out


# ---- rewards ---------------------------------------------------------------

def panel_daily():
    """The daily-reward calendar: a wide cream panel with a sunflower header band."""
    return 960, 600, _panel(960, 600, 96, "sunflower", "sun_dark")


def day_tile():
    """One day of the calendar: a rounded sky card with a lighter window for the prize."""
    out = [rect(10, 16, 200, 180, 28, "outline", 0, op=0.16),
           rect(6, 6, 200, 180, 28, "sky", O),
           rect(18, 46, 176, 128, 20, "white", 0, op=0.9),
           rect(26, 14, 70, 10, 5, "white", 0, op=0.5)]
    return 212, 200, out


def _coin(cx, cy, r, o=O):
    return (circle(cx, cy + r * 0.12, r, "sun_dark", o)
            + circle(cx, cy, r, "sunflower", o)
            + circle(cx, cy, r * 0.66, None, o * 0.7, sc="sun_dark")
            + path(star_d(cx, cy + r * 0.03, r * 0.4), "sun_light", 0)
            + ellipse(cx - r * 0.42, cy - r * 0.46, r * 0.22, r * 0.12, "white", 0, op=0.7,
                      transform="rotate(-35 %s %s)" % (f(cx - r * 0.42), f(cy - r * 0.46))))


def icon_coin():
    return 120, 120, [_coin(60, 58, 48)]


def icon_coins():
    """A little heap of coins: the prize of days 1 to 5."""
    out = [shadow(80, 140, 64, 8, 0.16)]
    for x, y, r in ((48, 104, 34), (112, 104, 34), (80, 88, 36), (80, 52, 38)):
        out.append(_coin(x, y, r))
    return 160, 160, out


def icon_chest():
    """A treasure chest with a star on its lock: the big prize of day 6 and the bonus star."""
    out = [shadow(80, 150, 66, 8, 0.18),
           path("M16,70 Q16,26 80,26 Q144,26 144,70Z", "brown", O),
           rect(16, 68, 128, 76, 10, "brown", O),
           rect(16, 68, 128, 14, 0, "brown_dark", 0, op=0.45),
           rect(16, 62, 128, 16, 4, "sun_dark", O),
           rect(36, 26, 14, 118, 3, "sunflower", O * 0.8),
           rect(110, 26, 14, 118, 3, "sunflower", O * 0.8),
           rect(62, 64, 36, 40, 10, "sunflower", O),
           path(star_d(80, 86, 13), "white", 0),
           ellipse(50, 42, 18, 7, "white", 0, op=0.35, transform="rotate(-18 50 42)")]
    return 160, 160, out


def bonus_badge():
    """The bonus button's face: a sunflower disc with a ring of little sparkles."""
    out = [shadow(90, 168, 70, 10, 0.2),
           circle(90, 90, 82, "sun_dark", O),
           circle(90, 84, 74, "sunflower", 0),
           circle(90, 84, 62, None, 4, sc="white", op=0.45)]
    for i in range(8):
        a = math.radians(i * 45 + 22)
        out.append(path(sparkle_d(90 + math.cos(a) * 68, 84 + math.sin(a) * 68, 7), "white", 0, op=0.8))
    out.append(ellipse(60, 48, 22, 11, "white", 0, op=0.5, transform="rotate(-35 60 48)"))
    return 180, 180, out


def time_label():
    """The dark rounded label under the bonus button that carries its time or "Collect"."""
    return 220, 84, [rect(4, 8, 212, 72, 28, "outline", 0, op=0.2),
                     rect(4, 4, 212, 70, 28, "outline", 0, op=0.85),
                     rect(14, 10, 192, 12, 6, "white", 0, op=0.2)]


# ---- channel buttons and age badges -----------------------------------------

# Stroke digits in a 36x56 cell, so badges need no font (nanosvg draws no <text>).
_GLYPHS = {
    "1": "M7,13 L20,3 V53",
    "2": "M4,15 C4,7 10,3 18,3 C27,3 32,9 32,16 C32,27 22,33 4,53 H33",
    "3": "M4,9 C8,4 13,3 18,3 C27,3 31,8 31,15 C31,22 26,27 16,27 C27,27 33,32 33,40 C33,49 27,53 18,53 "
         "C12,53 6,51 3,46",
    "6": "M30,7 C26,4 22,3 18,3 C8,3 3,15 3,32 C3,46 8,53 18,53 C28,53 33,47 33,39 C33,30 27,25 18,25 "
         "C10,25 4,30 3,35",
    "8": "M18,27 C10,27 6,22 6,15 C6,8 11,3 18,3 C25,3 30,8 30,15 C30,22 26,27 18,27 C9,27 3,33 3,41 "
         "C3,49 10,53 18,53 C26,53 33,49 33,41 C33,33 27,27 18,27Z",
    "+": "M18,18 V40 M7,29 H29",
}


def _glyph_d(ch, x, y, s):
    """The glyph's path moved to (x, y) and scaled by s."""
    nums = iter(float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", _GLYPHS[ch]))
    out = []
    for tok in re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", _GLYPHS[ch]):
        if tok.isalpha():
            out.append(tok)
            axis = 0
            cmd = tok
            continue
        v = next(nums)
        if cmd == "V":
            out.append(f(y + v * s))
        elif cmd == "H":
            out.append(f(x + v * s))
        else:
            out.append(f((x if axis == 0 else y) + v * s) + ("," if axis == 0 else " "))
            axis ^= 1
    return "".join(out).replace(" M", "M").strip()


def _age_badge(label, face, rim):
    """A rounded plate with the age and a plus in big white strokes."""
    out = [shadow(80, 150, 62, 9, 0.2),
           rect(8, 8, 144, 136, 34, rim, O),
           rect(14, 12, 132, 120, 28, face, 0),
           rect(30, 20, 56, 12, 6, "white", 0, op=0.45)]
    glyphs = label + "+"
    s = 1.5 if len(glyphs) == 2 else 1.2
    adv = [26 * s if ch == "1" else 36 * s for ch in glyphs]
    adv[-1] = 30 * s
    x = 80 - sum(adv) / 2
    for ch, a in zip(glyphs, adv):
        gx = x - (5 * s if ch == "1" else 0)
        y = 72 - 28 * s
        if ch == "+":
            y += 2 * s
        out.append(fat_stroke(_glyph_d(ch, gx, y, s), "white", 8.5 * s, O))
        x += a
    return 160, 160, out


def age_3():
    return _age_badge("3", "grass", "grass_dark")


def age_8():
    return _age_badge("8", "sky", "sky_dark")


def age_12():
    return _age_badge("12", "sunflower", "sun_dark")


def age_16():
    return _age_badge("16", "orange", "desert_dark")


def age_18():
    return _age_badge("18", "coral", "coral_dark")


def age_plate():
    """The plate of the text badge, for an age that has no picture of its own."""
    return 160, 160, [shadow(80, 150, 62, 9, 0.2),
                      rect(8, 8, 144, 136, 34, "stone_dark", O),
                      rect(14, 12, 132, 120, 28, "stone", 0),
                      rect(30, 20, 56, 12, 6, "white", 0, op=0.45)]


def icon_more_games():
    out = []
    for (x, y), c in zip(((14, 14), (64, 14), (14, 64), (64, 64)), ("coral", "sunflower", "mint", "lavender")):
        out.append(rect(x, y, 42, 42, 12, c, O))
    out.append(path(rounded_poly([(30, 26), (44, 35), (30, 44)], 3), "white", 0))
    out.append(path(star_d(85, 35, 13), "white", 0))
    out.append(circle(35, 85, 10, "white", 0))
    out.append(path("M75,96 L85,74 L95,96Z", "white", 0))
    return 120, 120, out


def icon_privacy():
    shield = "M60,10 C76,20 92,22 104,22 C104,62 90,92 60,110 C30,92 16,62 16,22 C28,22 44,20 60,10Z"
    return 120, 120, [path(shield, "white", O),
                      path("M60,22 C72,30 84,32 92,32 C92,62 82,84 60,98Z", "sky_light", 0),
                      fat_stroke("M40,60 L54,74 L80,44", "mint_dark", 10, 3)]


def icon_kefu():
    out = [fat_stroke("M22,66 V56 A38,38 0 0 1 98,56 V66", "white", 10, O),
           rect(12, 58, 26, 38, 12, "white", O),
           rect(82, 58, 26, 38, 12, "white", O),
           fat_stroke("M95,96 Q92,108 72,108", "white", 6, 3),
           circle(66, 108, 8, "coral", 3)]
    return 120, 120, out


def icon_exit():
    return 120, 120, [rect(16, 12, 56, 96, 10, "white", O),
                      rect(26, 22, 36, 76, 6, "sky_light", 0),
                      circle(52, 62, 5, "outline", 0),
                      fat_stroke("M66,60 H104 M90,44 L106,60 L90,76", "sunflower", 12, O)]


def icon_lang():
    out = [circle(60, 60, 48, "white", O),
           path("M60,14 C40,34 40,86 60,106 C80,86 80,34 60,14Z", "sky_light", 3),
           stroke("M14,60 H106 M24,36 H96 M24,84 H96", "outline", 3),
           stroke("M60,12 V108", "outline", 3)]
    return 120, 120, out



def icon_camera():
    """A chunky toy camera: body, lens, flash window and the shutter button on top."""
    return 120, 120, [rect(40, 20, 26, 16, 5, "white", O),
                      rect(10, 32, 100, 70, 18, "white", O),
                      circle(60, 67, 25, "sky", O),
                      circle(60, 67, 13, "outline", 0, op=0.75),
                      circle(54, 61, 5, "white", 0, op=0.9),
                      rect(84, 40, 16, 10, 4, "sunflower", 3)]


def photo_frame():
    """The photo's frame in the dialog: a white mount on a sunflower frame with paw corners."""
    out = [rect(14, 18, 692, 488, 30, "outline", 0, op=0.16),
           rect(10, 10, 700, 490, 30, "sunflower", O),
           rect(30, 30, 660, 390, 12, "white", 4),
           rect(30, 430, 660, 50, 12, "sun_light", 0)]
    for x in (80, 640):
        out.append(little_paw(x, 455, 16, "sun_dark"))
    out += heart(360, 455, 18)
    return 720, 510, out


def photo_not_saved():
    """The photo could not be kept: a picture with a big coral cross on it."""
    return 220, 220, [rect(20, 40, 180, 140, 18, "white", O),
                      path("M40,160 L90,100 L120,135 L145,110 L180,160 Z", "mint", 4),
                      circle(150, 75, 16, "sunflower", 4),
                      circle(160, 160, 52, "coral", O),
                      fat_stroke("M138,138 L182,182 M182,138 L138,182", "white", 14, O)]


def hint_hand():
    """The helper's pointing hand: the fingertip at the top left corner (the point it shows),
    the hand and its sky-blue cuff below and to the right, so it never hides what it points at."""
    body = [
        # the index finger, pointing up and to the left
        rect(44, 14, 34, 92, 17, "white", O),
        rect(52, 24, 10, 26, 5, "sky_light", 0, op=0.9),
        # the other three fingers curled into the palm
        rect(76, 74, 30, 44, 15, "white", O),
        rect(100, 82, 28, 40, 14, "white", O),
        rect(120, 94, 24, 34, 12, "white", O),
        # palm and thumb
        path(rrect_d(40, 92, 104, 70, 30), "white", O),
        ellipse(40, 124, 15, 23, "white", O),
        # the cuff
        rect(58, 156, 82, 30, 12, "sky", O),
        rect(66, 162, 60, 8, 4, "white", 0, op=0.45),
    ]
    return 180, 200, [shadow(98, 192, 60, 7), g(*body, t="rotate(-24 90 100)")]


ALL = {
    "panel_popup": panel_popup, "panel_small": panel_small, "ribbon_header": ribbon_header,
    "button_round_coral": button_round_coral, "button_round_mint": button_round_mint,
    "button_round_sky": button_round_sky, "button_pill_yellow": button_pill_yellow,
    "icon_play": icon_play, "icon_minigames": icon_minigames, "icon_settings": icon_settings,
    "icon_sound": icon_sound, "icon_music": icon_music, "icon_off_mark": icon_off_mark,
    "icon_back": icon_back, "icon_close": icon_close, "icon_arrow_left": icon_arrow_left,
    "icon_arrow_right": icon_arrow_right, "icon_ok": icon_ok, "icon_video_star": icon_video_star,
    "icon_home": icon_home, "icon_map": icon_map, "icon_bell": icon_bell, "icon_lock": icon_lock,
    "icon_lock_open": icon_lock_open, "star": star_full, "star_empty": star_empty,
    "heart": heart_sprite, "paw": paw_sprite, "sparkle": sparkle, "circle_soft": circle_soft,
    "progress_frame": progress_frame, "progress_fill": progress_fill, "toast_panel": toast_panel,
    "health_panel": health_panel, "logo": logo, "hint_hand": hint_hand, "hint_dot": hint_dot,
    "panel_daily": panel_daily, "day_tile": day_tile, "icon_coin": icon_coin, "icon_coins": icon_coins,
    "icon_chest": icon_chest, "bonus_badge": bonus_badge, "time_label": time_label,
    "age_3": age_3, "age_8": age_8, "age_12": age_12, "age_16": age_16, "age_18": age_18, "age_plate": age_plate,
    "icon_more_games": icon_more_games, "icon_privacy": icon_privacy, "icon_kefu": icon_kefu,
    "icon_exit": icon_exit, "icon_lang": icon_lang,
    "icon_camera": icon_camera, "photo_frame": photo_frame, "photo_not_saved": photo_not_saved,
}
