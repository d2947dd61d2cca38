"""Sprites of the four arcade games: the pause and play-again icons, the memory card
backs and face, the whack-a-mole hole and its mound, the clock and score badges, the
match-it conveyor belt and the soft slot a target picture sits in.
"""

from parts import heart, paw, sparkle_d, star, wall_clock
from svg import OUTLINE, circle, ellipse, fat_stroke, lin, path, rect, shadow, stroke

O = OUTLINE


def icon_pause():
    return 120, 120, [rect(28, 22, 24, 76, 10, "white", O), rect(68, 22, 24, 76, 10, "white", O)]


def icon_restart():
    # A round arrow going all but once around, with its head at the top.
    arc = "M88,44 A34,34 0 1 0 94,70"
    return 120, 120, [fat_stroke(arc, "white", 18, O),
                      path("M70,30 L102,22 L96,56Z", "white", O)]


def _card(fill, dark, motif):
    out = [rect(6, 10, 88, 88, 16, "outline", 0, op=0.18),
           rect(4, 4, 88, 88, 16, fill, O),
           rect(14, 14, 68, 68, 10, None, 3, sc="white", op=0.7)]
    out += motif(48, 48, dark)
    out.append(rect(16, 12, 30, 8, 4, "white", 0, op=0.5))
    return 100, 100, out


def card_back_sky():
    return _card("sky", "sky_dark", lambda x, y, c: [paw(x, y + 2, 16, "white", O * 0.7)])


def card_back_coral():
    return _card("coral", "coral_dark", lambda x, y, c: [heart(x, y + 2, 19, "white", O * 0.7, shine=False)])


def card_back_mint():
    return _card("mint", "mint_dark", lambda x, y, c: [star(x, y + 2, 22, "white", O * 0.7, shine=False)])


def card_face():
    return 100, 100, [rect(6, 10, 88, 88, 16, "outline", 0, op=0.18),
                      rect(4, 4, 88, 88, 16, "white", O),
                      rect(12, 12, 72, 72, 10, "cream", 0)]


def mole_hole():
    """The dark hole a creature pops out of, seen from a little above."""
    return 220, 110, [ellipse(110, 60, 100, 42, "brown_dark", O),
                      ellipse(110, 66, 84, 30, "outline", 0, op=0.75)]


def mole_mound():
    """The front lip of earth that hides a creature sitting low in its hole."""
    d = "M6,30 Q10,14 40,18 Q110,34 180,18 Q210,14 214,30 Q214,70 110,72 Q6,70 6,30Z"
    return 220, 80, [path(d, "brown", O),
                     path("M30,32 Q110,46 190,32", None, 4, sc="tan", op=0.8),
                     circle(50, 52, 5, "brown_dark", 0, op=0.6), circle(150, 56, 6, "brown_dark", 0, op=0.6),
                     circle(104, 60, 4, "brown_dark", 0, op=0.6)]


def badge():
    """The dark rounded badge the clock and the score sit on."""
    return 260, 120, [rect(8, 14, 244, 100, 46, "outline", 0, op=0.2),
                      rect(6, 6, 244, 100, 46, "outline", 0, op=0.82),
                      rect(26, 16, 100, 12, 6, "white", 0, op=0.25)]


def clock_icon():
    return 120, 120, [wall_clock(60, 62, 48, O, "coral"), circle(30, 18, 12, "coral", O), circle(90, 18, 12, "coral", O)]


def belt():
    """One tile of the conveyor belt the match-it pictures ride on; laid side by side."""
    out = [rect(0, 8, 160, 128, 0, lin([(0, "cream_deep"), (1, "tan")]), 0),
           rect(0, 6, 160, 8, 0, "outline", 0, op=0.5), rect(0, 130, 160, 8, 0, "outline", 0, op=0.5)]
    for x in (20, 100):
        out.append(rect(x, 60, 40, 24, 12, "white", 0, op=0.35))
    return 160, 144, out


def target_slot():
    """The soft round slot a target picture sits on; it glows when its picture lands."""
    return 140, 140, [shadow(70, 126, 54, 8, 0.2), circle(70, 66, 60, "white", O),
                      circle(70, 66, 50, None, 4, sc="lavender", op=0.7)]


def new_best():
    """A sunburst with a big star: the new-best-score badge."""
    out = []
    for i in range(12):
        out.append(path(sparkle_d(90, 90, 86 if i % 2 == 0 else 60, 0.12), "sun_light", 0,
                        transform="rotate(%d 90 90)" % (i * 15)))
    out.append(star(90, 92, 58, "sunflower", O))
    return 180, 180, out


ALL = {
    "icon_pause": icon_pause, "icon_restart": icon_restart,
    "card_back_sky": card_back_sky, "card_back_coral": card_back_coral, "card_back_mint": card_back_mint,
    "card_face": card_face, "mole_hole": mole_hole, "mole_mound": mole_mound, "arcade_badge": badge,
    "clock_icon": clock_icon, "belt": belt, "target_slot": target_slot, "new_best": new_best,
}
