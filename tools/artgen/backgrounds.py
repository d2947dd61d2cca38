"""Full-screen backgrounds (1280x720): notice, splash, menu, mini-game choice,
loading curtain and the four arcade games.

Each leaves a calm middle where the screen puts its own pieces and keeps its
decoration to the edges.
"""

import math
import random

from parts import (blob, cat_head, clinic_sign, cloud, dog_head, flower, heart, paw, round_tree, sparkle_d,
                   star, sun, little_paw)
from scenes import building
from svg import (OUTLINE, circle, ellipse, f, g, lin, path, rad, rect, rounded_poly, rrect_d, shadow, star_d,
                 stroke, wave_top_d)

O = OUTLINE
W, H = 1280, 720


def _sky(top="sky", bottom="sky_light"):
    return rect(0, 0, W, H, 0, lin([(0, top), (1, bottom)]), 0)


def _hills(y_far, y_near):
    return [path(wave_top_d(-10, W + 10, H + 10, [(-10, y_far + 20), (300, y_far - 30), (700, y_far + 10),
                                                   (1000, y_far - 36), (W + 10, y_far)]), "grass_light", O),
            path(wave_top_d(-10, W + 10, H + 10, [(-10, y_near), (420, y_near - 34), (900, y_near + 6),
                                                   (W + 10, y_near - 28)]), "grass", O)]


def _flowers(spots):
    cols = ("coral", "sunflower", "white", "pink", "lavender")
    return [flower(x, y, s, cols[i % 5], O * 0.8) for i, (x, y, s) in enumerate(spots)]


def menu_bg():
    out = [_sky(), sun(1130, 110, 54, O), cloud(200, 120, 1.0, O), cloud(520, 80, 0.6, O), cloud(900, 170, 0.7, O)]
    out += _hills(470, 560)
    out += [round_tree(120, 560, 1.15, O), round_tree(1190, 548, 0.95, O), round_tree(1060, 470, 0.5, O),
            round_tree(260, 470, 0.45, O)]
    # path from the door down to the bottom edge
    out.append(path("M610,596 C600,640 560,680 520,730 L780,730 C730,680 680,640 670,596Z", "sand", O))
    out.append(building(1, 640, 598, 1.3))
    # a big round sign on a post beside the clinic
    out += [shadow(900, 604, 40, 8),
            rect(892, 440, 16, 164, 6, "brown", O),
            clinic_sign(900, 420, 72, O)]
    # a white picket fence on the left
    for x in range(300, 450, 34):
        out.append(path(rounded_poly([(x, 598), (x, 536), (x + 11, 522), (x + 22, 536), (x + 22, 598)],
                                     [2, 3, 5, 3, 2]), "white", O))
    out.append(rect(290, 548, 172, 12, 5, "white", O))
    # a kitten and a puppy peeking over two bushes
    out.append(cat_head(176, 556, 50, O))
    out.append(blob([("c", 110, 670, 50), ("c", 176, 656, 56), ("c", 244, 672, 46), ("r", 60, 664, 232, 80, 30)],
                    "grass_dark", O))
    out += [little_paw(152, 604, 13, "orange", O), little_paw(200, 604, 13, "orange", O)]
    out.append(dog_head(1112, 552, 48, O))
    out.append(blob([("c", 1050, 672, 48), ("c", 1112, 654, 56), ("c", 1178, 670, 48), ("r", 1000, 664, 232, 80, 30)],
                    "grass_dark", O))
    out += [little_paw(1088, 602, 13, "tan", O), little_paw(1136, 602, 13, "tan", O)]
    out += _flowers([(40, 700, 1.0), (300, 640, 1.2), (430, 690, 1.0), (850, 680, 1.1),
                     (960, 640, 1.2), (1250, 700, 1.0), (760, 650, 0.9)])
    return W, H, out


def splash_bg():
    out = [rect(0, 0, W, H, 0, "sun_light", 0)]
    cx, cy = 640, 330
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 11.25)
        r = 1100
        out.append(path("M%d,%d L%s,%s L%s,%sZ" % (cx, cy, f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)),
                                                 f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1))),
                        "white", 0, op=0.45))
    out.append(circle(cx, cy, 300, rad([(0, "white", 0.9), (0.6, "white", 0.5), (1, "white", 0)]), 0))
    out.append(path(wave_top_d(-10, W + 10, H + 10, [(-10, 620), (320, 590), (640, 625), (960, 588), (W + 10, 615)]),
                    "mint", O))
    out.append(path(wave_top_d(-10, W + 10, H + 10, [(-10, 670), (400, 650), (800, 678), (W + 10, 652)]),
                    "mint_dark", O))
    out += [cloud(150, 120, 0.9, O), cloud(1130, 150, 1.0, O), cloud(1020, 60, 0.5, O)]
    for x, y, s, c in ((120, 520, 34, "coral"), (1160, 470, 30, "pink"), (260, 300, 20, "pink")):
        out.append(heart(x, y, s, c, O))
    for x, y, s in ((330, 90, 26), (980, 420, 22), (80, 330, 18), (1220, 300, 20)):
        out.append(path(sparkle_d(x, y, s), "sunflower", 3))
    out.append(paw(1010, 300, 22, "lavender", O))
    out.append(paw(240, 450, 20, "sky", O))
    return W, H, out


def health_bg():
    out = [_sky("sky_light", "cream")]
    out.append(path(wave_top_d(-10, W + 10, H + 10, [(-10, 610), (360, 575), (820, 615), (W + 10, 580)]), "mint", O))
    out.append(path(wave_top_d(-10, W + 10, H + 10, [(-10, 672), (500, 650), (W + 10, 676)]), "mint_dark", O))
    out += [cloud(110, 90, 0.7, O), cloud(1180, 120, 0.8, O), cloud(1160, 420, 0.45, O), cloud(90, 420, 0.5, O)]
    for x, y in ((80, 250), (1200, 280)):
        out.append(heart(x, y, 24, "pink", O))
    for x, y in ((150, 560), (1120, 560)):
        out.append(flower(x, y, 1.2, "coral", O * 0.8))
    return W, H, out


def _blocks(x, floor):
    """A little stack of toy blocks with shapes on them."""
    out = [shadow(x + 80, floor + 4, 110, 12)]
    for (bx, by, c, mark) in ((x, floor - 80, "sky", "star"), (x + 84, floor - 80, "coral", "heart"),
                              (x + 42, floor - 164, "sunflower", "circle")):
        out.append(rect(bx, by, 80, 80, 14, c, O))
        if mark == "star":
            out.append(path(star_d(bx + 40, by + 42, 24), "white", 3))
        elif mark == "heart":
            out.append(heart(bx + 40, by + 40, 20, "white", 3, shine=False))
        else:
            out.append(circle(bx + 40, by + 40, 20, "white", 3))
    return out


def _balloon(x, y, c):
    return (stroke("M%s,%s q-14,40 6,90 q16,40 -6,80" % (f(x), f(y + 56)), "ink_soft", 3)
            + ellipse(x, y, 44, 54, c, O)
            + path("M%s,%s l-9,14 h18Z" % (f(x), f(y + 52)), c, O * 0.8)
            + ellipse(x - 16, y - 20, 9, 15, "white", 0, op=0.6, transform="rotate(25 %s %s)" % (f(x - 16), f(y - 20))))


def minigame_select_bg():
    out = [rect(0, 0, W, 560, 0, "lavender_light", 0)]
    for row, y in enumerate(range(40, 540, 90)):
        for x in range(40 + (row % 2) * 60, W, 120):
            out.append(circle(x, y, 10, "lavender", 0, op=0.5))
    out += [rect(-4, 520, W + 8, 40, 0, "lavender", O),
            rect(0, 556, W, 170, 0, "cream_deep", O)]
    for x in range(-40, W, 160):
        out.append(rect(x, 556, 80, 170, 0, "tan", 0, op=0.35))
    out.append(ellipse(640, 650, 520, 56, "mint", O))
    out.append(ellipse(640, 650, 440, 40, "mint_light", 0, op=0.6))
    out.append(stroke("M-10,40 Q320,110 640,50 Q960,110 1290,40", "outline", 3))
    cols = ("coral", "sunflower", "mint", "sky", "lavender_dark")
    segments = (((-10, 40), (320, 110), (640, 50)), ((640, 50), (960, 110), (1290, 40)))
    for i in range(20):
        (x0, y0), (x1, y1), (x2, y2) = segments[i // 10]
        u = (i % 10 + 0.5) / 10
        x = (1 - u) ** 2 * x0 + 2 * (1 - u) * u * x1 + u ** 2 * x2
        y = (1 - u) ** 2 * y0 + 2 * (1 - u) * u * y1 + u ** 2 * y2
        out.append(path(rounded_poly([(x - 22, y - 2), (x + 22, y - 2), (x, y + 38)], [3, 3, 6]), cols[i % 5], 3))
    out += _blocks(40, 640)
    out.append(_balloon(1180, 180, "coral"))
    out.append(_balloon(1100, 250, "sky"))
    out += [shadow(1150, 664, 70, 12), circle(1150, 610, 56, "sunflower", O),
            path("M1094,610 Q1150,570 1206,610 Q1150,650 1094,610Z", "coral", 0),
            circle(1150, 610, 56, None, O), ellipse(1128, 584, 14, 9, "white", 0, op=0.6)]
    return W, H, out


def loading_bg():
    out = [rect(0, 0, W, H, 0, "mint", 0)]
    rnd = random.Random(7)
    for row, y in enumerate(range(60, 720, 130)):
        for x in range(60 + (row % 2) * 110, W + 60, 220):
            ang = rnd.randint(-30, 30)
            out.append(g(paw(0, 0, 30, "white", 0), t="translate(%d %d) rotate(%d)" % (x, y, ang), op=0.35))
    out.append(path(rrect_d(24, 24, W - 48, H - 90, 40), None, 6, sc="white", op=0.7))
    # rounded hem along the bottom edge
    hem = "M-40,%d" % (H - 26)
    for x in range(0, W + 80, 80):
        hem += " a40,24 0 0 1 80,0"
    hem += " V%d H-40Z" % (H + 10)
    out.append(path(hem, "mint_dark", O))
    out.append(circle(640, 330, 150, "white", 0, op=0.25))
    return W, H, out


def _playmat(x, y, w, h, fill="cream", border="white", dots="sky"):
    out = [rect(x + 6, y + 14, w, h, 48, "outline", 0, op=0.14),
           rect(x, y, w, h, 48, fill, O),
           path(rrect_d(x + 18, y + 18, w - 36, h - 36, 32), None, 5, sc=border, stroke_dasharray="2 16",
                stroke_linecap="round")]
    return out


def memory_bg():
    out = [_sky("sky", "sky_light")]
    rnd = random.Random(3)
    for i in range(26):
        x, y = rnd.randint(0, W), rnd.randint(0, H)
        kind = i % 3
        if kind == 0:
            out.append(path(star_d(x, y, 22), "white", 0, op=0.5))
        elif kind == 1:
            out.append(g(heart(x, y, 16, "white", 0, shine=False), op=0.5))
        else:
            out.append(circle(x, y, 12, "white", 0, op=0.45))
    out += _playmat(110, 60, 1060, 620, "cream", "sky")
    for x, y in ((70, 60), (1210, 660)):
        out.append(star(x, y, 40, "sunflower", O))
    return W, H, out


def whack_bg():
    out = [_sky(), cloud(160, 90, 0.8, O), cloud(1080, 70, 0.6, O), sun(640, 40, 40, O)]
    out.append(path(wave_top_d(-10, W + 10, 260, [(-10, 170), (320, 140), (640, 170), (960, 140), (W + 10, 170)]),
                    "grass_dark", O))
    for x in range(-20, W + 20, 64):
        out.append(path(rounded_poly([(x, 250), (x, 176), (x + 12, 162), (x + 24, 176), (x + 24, 250)],
                                     [2, 3, 5, 3, 2]), "white", O))
    out.append(rect(-10, 192, W + 20, 14, 6, "white", O))
    out.append(rect(-10, 226, W + 20, 14, 6, "white", O))
    out.append(rect(-10, 240, W + 20, H, 0, lin([(0, "grass"), (1, "grass_light")]), O))
    rnd = random.Random(11)
    for i in range(40):
        x, y = rnd.randint(20, W - 20), rnd.randint(280, H - 10)
        out.append(stroke("M%d,%d l-6,-16 M%d,%d l0,-20 M%d,%d l6,-16" % (x - 6, y, x, y, x + 6, y), "grass_dark", 4,
                          op=0.6))
    out += _flowers([(40, 330, 1.0), (1240, 350, 1.0), (60, 690, 1.1), (1220, 690, 1.1), (30, 520, 0.9),
                     (1250, 530, 0.9)])
    return W, H, out


def matchit_bg():
    out = [rect(0, 0, W, H, 0, lin([(0, "lavender_light"), (1, "sky_light")]), 0)]
    for i in range(9):
        x = -80 + i * 170
        out.append(circle(x, 40 if i % 2 else 700, 110, "lavender", 0, op=0.35))
    out += _playmat(90, 70, 1100, 590, "cream", "lavender")
    for x, y, s, c in ((50, 100, 26, "sunflower"), (1230, 90, 22, "lavender_dark"), (40, 640, 20, "lavender_dark"),
                       (1236, 630, 28, "sunflower"), (640, 34, 16, "lavender_dark"), (640, 694, 16, "sunflower")):
        out.append(path(sparkle_d(x, y, s), c, 3))
    return W, H, out


def splitit_bg():
    out = [rect(0, 0, W, H, 0, "sun_light", 0)]
    for row, y in enumerate(range(30, H + 40, 70)):
        for x in range((row % 2) * 50, W + 50, 100):
            out.append(circle(x, y, 14, "sunflower", 0, op=0.45))
    out += _playmat(90, 70, 1100, 590, "cream", "coral")
    for x, y, r in ((56, 60, 32), (1226, 660, 30)):
        out.append(heart(x, y, r * 0.8, "coral", O))
    for x, y in ((1224, 66), (52, 662)):
        out.append(paw(x, y, 24, "sky", O))
    return W, H, out


ALL = {
    "health_bg": health_bg, "splash_bg": splash_bg, "menu_bg": menu_bg, "minigame_select_bg": minigame_select_bg,
    "loading_bg": loading_bg, "memory_bg": memory_bg, "whack_bg": whack_bg, "matchit_bg": matchit_bg,
    "splitit_bg": splitit_bg,
}
