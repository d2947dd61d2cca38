"""Medical items: things the child lifts (with a soft shadow and a slight tilt), the
thermometer bar, the X-ray pictures, plasters, the tray and the effect sprites."""
import math
from common import *
from markers import plaster_shape, bone_d, tick_drawing, heart_d

OUT = ART + "/items"
I = {}


def item(name, w, h):
    def deco(fn):
        I[name] = (w, h, fn)
        return fn
    return deco


def tilt(a, cx, cy, *parts):
    return g(*parts, t=rot(a, cx, cy))


@item("item_thermometer", 200, 200)
def thermometer():
    from markers import thermometer_shape
    return [shadow(100, 182, 62, 10), thermometer_shape(100, 92, 35, 0.55, 1.1)]


@item("item_thermometer_bar", 60, 240)
def thermo_bar():
    out = [rect(12, 4, 36, 232, 18, "white"), rect(19, 11, 22, 218, 11, "sky_light", 0)]
    for i in range(8):
        out.append(stroke("M4,%d h6" % (34 + i * 24), "ink_soft", 3))
    return out


@item("item_thermometer_fill", 60, 240)
def thermo_fill():
    return [rect(19, 11, 22, 218, 11, "coral", 0), rect(23, 18, 5, 200, 2.5, "coral_light", 0, op=0.8)]


@item("item_icebag", 200, 180)
def icebag():
    bag = "M40,74 C22,98 22,146 62,156 C92,164 122,164 146,152 C180,136 178,94 156,72 C140,58 120,66 100,62 C78,60 58,52 40,74Z"
    return [shadow(100, 166, 78, 11), tilt(-10, 100, 100,
            path(bag, "sky"),
            path("M58,90 C50,110 54,132 74,140", "none", 6, "white", op=0.6),
            rect(64, 98, 30, 28, 8, "white", 3, "sky_dark", op=0.75),
            rect(102, 110, 30, 28, 8, "white", 3, "sky_dark", op=0.75),
            rect(82, 40, 40, 30, 8, "coral"), rect(76, 26, 52, 20, 8, "coral"),
            stroke("M86,36 h32", "coral_dark", 3)),
            path(star_d(160, 42, 13, 0.4, 4), "white", 2.5, "sky_dark")]


def bottle(cx, top, w, h, body, label_fn=None):
    parts = [rect(cx - w / 2, top, w, h, 18, body)]
    parts.append(rect(cx - w / 2 + 10, top + h * 0.32, w - 20, h * 0.42, 8, "white", 3))
    if label_fn:
        parts += label_fn(cx, top + h * 0.53)
    parts.append(rect(cx - w / 2 + 8, top + 8, 7, h * 0.22, 3.5, "white", 0, op=0.55))
    return parts


@item("item_nose_drops", 140, 200)
def nose_drops():
    nose_label = lambda cx, cy: [path(rounded_poly([(cx - 12, cy - 7), (cx + 12, cy - 7), (cx, cy + 8)], 5), "pink", 3)]
    return [shadow(70, 186, 50, 9), tilt(8, 70, 110,
            rect(58, 56, 24, 30, 4, "sky_light"),
            ellipse(70, 40, 20, 24, "coral"), rect(52, 54, 36, 12, 5, "coral_dark"),
            *bottle(70, 82, 80, 96, "mint", nose_label))]


@item("item_eye_drops", 130, 200)
def eye_drops():
    eye_label = lambda cx, cy: [path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%dZ" % (
        cx - 18, cy, cx - 8, cy - 12, cx + 8, cy - 12, cx + 18, cy, cx + 8, cy + 12, cx - 8, cy + 12, cx - 18, cy),
        "white", 3), circle(cx, cy, 6, "sky_dark", 0)]
    return [shadow(65, 186, 46, 9), tilt(-8, 65, 110,
            path("M56,62 L62,26 Q65,18 68,26 L74,62Z", "white"),
            rect(46, 56, 38, 24, 8, "white"),
            path("M34,92 C34,80 46,74 54,74 H76 C84,74 96,80 96,92Z", "sky"),
            *bottle(65, 86, 66, 92, "sky", eye_label))]


@item("item_spoon_syrup", 220, 130)
def spoon():
    return [shadow(110, 112, 92, 10), tilt(-12, 110, 64,
            rect(84, 54, 126, 20, 10, "stone_light"),
            ellipse(58, 64, 50, 34, "stone_light"),
            ellipse(58, 64, 38, 24, "coral"), ellipse(46, 56, 12, 6, "coral_light", 0),
            stroke("M120,60 h70", "white", 4, op=0.7))]


@item("item_syrup_bottle", 150, 210)
def syrup_bottle():
    heart = lambda cx, cy: [path(heart_d(cx, cy, 11), "pink", 3)]
    return [shadow(75, 194, 56, 10), tilt(6, 75, 120,
            rect(54, 24, 42, 26, 6, "sunflower"), stroke("M62,30 v14 M75,30 v14 M88,30 v14", "sun_dark", 3),
            rect(60, 48, 30, 22, 4, "coral_light"),
            path("M60,66 C60,80 28,82 28,104 V170 Q28,184 42,184 H108 Q122,184 122,170 V104 C122,82 90,80 90,66Z",
                 "coral"),
            rect(38, 112, 74, 52, 10, "white", 3), *heart(75, 137),
            rect(38, 86, 8, 20, 4, "white", 0, op=0.5))]


@item("item_syringe", 220, 140)
def syringe():
    return [shadow(110, 124, 90, 10), tilt(-20, 110, 66,
            rect(20, 56, 28, 20, 6, "coral"),
            rect(44, 60, 40, 12, 3, "stone"),
            rect(80, 40, 96, 52, 14, "white"),
            rect(92, 48, 72, 36, 9, "lavender", 0),
            rect(74, 34, 12, 64, 5, "stone_light"),
            stroke("M108,40 v10 M124,40 v10 M140,40 v10 M156,40 v10", "ink_soft", 3),
            rect(176, 58, 16, 16, 4, "stone_light"),
            stroke("M192,66 H214", "stone_dark", 4),
            rect(96, 52, 50, 6, 3, "white", 0, op=0.6))]


@item("item_bandage_roll", 180, 160)
def bandage_roll():
    tail = "M108,116 C132,128 150,118 166,130 L158,150 C140,140 124,148 98,136Z"
    return [shadow(90, 146, 78, 10), path(tail, "white"),
            stroke("M114,130 c14,4 26,-2 40,8", "stone", 2.5),
            circle(78, 82, 58, "white"), circle(78, 82, 18, "cream_deep"),
            circle(78, 82, 30, "none", 2.5, "stone"), circle(78, 82, 44, "none", 2.5, "stone"),
            circle(78, 82, 9, "tan", 0)]


@item("item_bandage_wrap", 96, 96)
def bandage_wrap():
    # drawn with the 8.6 degree lean of the patients' left front leg
    return [tilt(8.6, 48, 48,
                 rect(14, 22, 68, 52, 12, "white"),
                 stroke("M16,36 L80,30", "stone", 2.5), stroke("M16,50 L80,44", "stone", 2.5),
                 stroke("M16,64 L80,58", "stone", 2.5),
                 rect(62, 40, 14, 16, 4, "sunflower", 3))]


def cotton_d(cx, cy, s):
    bumps = [(-24, 4, 22), (0, -10, 26), (24, 2, 22), (-8, 14, 20), (14, 16, 20)]
    return [(cx + x * s, cy + y * s, r * s) for x, y, r in bumps]


def cotton(cx, cy, s, shade=True):
    b = cotton_d(cx, cy, s)
    out = ["".join(circle(x, y, r, "white") for x, y, r in b),
           "".join(circle(x, y, r - 2, "white", 0) for x, y, r in b)]
    if shade:
        out.append(ellipse(cx + 4 * s, cy + 18 * s, 30 * s, 8 * s, "lavender_light", 0, op=0.9))
    return out


@item("item_cotton", 164, 140)
def cotton_ball():
    return [shadow(82, 122, 68, 10)] + cotton(82, 68, 1.7)


@item("item_needle", 200, 120)
def needle():
    return [shadow(100, 106, 80, 9), tilt(-20, 100, 62,
            stroke("M40,62 C14,40 44,16 30,6", "lavender_dark", 6),
            path("M34,53 H150 L192,62 L150,71 H34 Q24,62 34,53Z", "stone_light", 4),
            ellipse(50, 62, 10, 3.5, "white", 2.5, "stone_dark"),
            stroke("M64,57 H140", "white", 3, op=0.8),
            stroke("M52,60 C92,24 128,104 172,34", "lavender", 5))]


@item("item_creme_tube", 200, 130)
def creme_tube():
    body = "M30,40 H44 C80,40 120,46 150,52 V80 C120,86 80,92 44,92 H30Z"
    return [shadow(100, 112, 84, 10), tilt(-12, 100, 66,
            rect(18, 36, 18, 60, 4, "mint_dark"), stroke("M22,44 v44 M28,44 v44", "mint", 2.5),
            path(body, "mint"),
            rect(60, 52, 60, 28, 8, "white", 3), path(heart_d(90, 66, 8), "pink", 2.5),
            rect(148, 50, 18, 32, 4, "white"), rect(164, 54, 24, 24, 7, "coral"),
            stroke("M48,48 H100", "white", 4, op=0.6))]


@item("item_cotton_stick", 200, 110)
def cotton_stick():
    return [shadow(100, 94, 84, 8), tilt(-18, 100, 54,
            rect(36, 49, 128, 10, 5, "sky_light", 3),
            ellipse(30, 54, 20, 13, "white"), ellipse(170, 54, 20, 13, "white"),
            stroke("M22,50 q6,-4 12,0", "stone", 2.5), stroke("M162,50 q6,-4 12,0", "stone", 2.5))]


@item("item_alcohol_cotton", 168, 157)
def alcohol_cotton():
    return [g(*alcohol_cotton_parts(), t="scale(1.12)")]


def alcohol_cotton_parts():
    return [shadow(75, 124, 62, 9), tilt(-8, 75, 84,
            rect(22, 54, 106, 66, 26, "white"),
            ellipse(80, 88, 32, 18, "sky", 0, op=0.55),
            ellipse(72, 84, 12, 6, "white", 0, op=0.6)),
            path("M74,10 C74,10 90,32 90,40 C90,49 83,54 74,54 C65,54 58,49 58,40 C58,32 74,10 74,10Z",
                 "sky", 3, "sky_dark"), ellipse(69, 40, 3.5, 6, "white", 0, op=0.9)]


@item("item_ear_lamp", 200, 150)
def ear_lamp():
    return [shadow(92, 136, 70, 9), tilt(-6, 100, 80,
            rect(46, 66, 40, 66, 16, "sunflower"), stroke("M56,84 h20 M56,96 h20 M56,108 h20", "sun_dark", 3),
            circle(66, 120, 5, "coral", 2.5),
            rect(26, 34, 90, 42, 18, "stone_light"),
            path("M112,38 L172,46 Q178,55 172,64 L112,72Z", "sky"),
            ellipse(176, 55, 8, 11, "sun_light"),
            rect(38, 42, 50, 7, 3.5, "white", 0, op=0.7))]


@item("item_lamp_light", 220, 160)
def lamp_light():
    # the apex sits at the left middle (the lamp's tip); the light widens to the right
    outer = "M4,72 L196,8 A22,72 0 0 1 196,152 L4,88Z"
    inner = "M4,76 L176,40 A14,40 0 0 1 176,120 L4,84Z"
    return [path(outer, lin([(0, "sunflower", 0.75), (0.6, "sun_light", 0.4), (1, "sun_light", 0.05)], 0, 0, 1, 0), 0),
            path(inner, lin([(0, "white", 0.8), (1, "sun_light", 0)], 0, 0, 1, 0), 0)]


@item("item_mouth_spray", 140, 210)
def mouth_spray():
    smile = lambda cx, cy: [path("M%d,%d Q%d,%d %d,%d Q%d,%d %d,%dZ" % (cx - 16, cy - 4, cx, cy + 14, cx + 16, cy - 4,
                                                                       cx, cy + 2, cx - 16, cy - 4), "pink", 3)]
    return [shadow(66, 194, 48, 9), tilt(6, 66, 120,
            rect(54, 52, 24, 32, 4, "white"),
            path("M44,28 H84 Q92,28 92,36 V40 H116 Q122,40 122,46 Q122,52 116,52 H92 V56 Q92,62 84,62 H44 Q36,62 36,54 V36 Q36,28 44,28Z",
                 "coral"),
            *bottle(66, 80, 72, 104, "mint", smile)),
            circle(130, 26, 4, "sky_light", 2, "sky_dark"), circle(124, 14, 3, "sky_light", 2, "sky_dark")]


@item("item_ultrasound_probe", 200, 150)
def ultrasound():
    return [shadow(96, 136, 76, 9),
            stroke("M150,40 C176,26 196,50 186,78 C178,100 150,96 150,118", "ink_soft", 5),
            tilt(35, 100, 74,
                 rect(64, 58, 96, 34, 17, "lavender"),
                 stroke("M86,64 v22 M98,64 v22", "lavender_dark", 3),
                 path("M30,48 Q30,40 38,40 H70 Q76,40 76,48 V102 Q76,110 70,110 H38 Q30,110 30,102Z", "sky"),
                 rect(20, 44, 14, 62, 6, "lavender_dark"),
                 rect(40, 48, 8, 40, 4, "white", 0, op=0.6))]


@item("item_tweezers", 200, 120)
def tweezers():
    arm1 = "M182,54 L32,44 Q26,44 26,48 L28,52 L176,64Z"
    arm2 = "M182,58 L38,78 Q32,80 32,76 L32,72 L176,62Z"
    return [shadow(100, 106, 82, 8), tilt(-14, 100, 60,
            path(arm2, "stone_light", 3.5), path(arm1, "stone_light", 3.5),
            rect(168, 50, 22, 16, 7, "coral"),
            stroke("M110,52 v5 M122,53 v5 M134,54 v5", "stone_dark", 2.5))]


@item("item_clamp", 200, 140)
def clamp():
    return [shadow(100, 126, 82, 9), tilt(-16, 100, 70,
            path("M60,56 L186,70 L182,76 L58,66Z", "stone_light", 3.5),
            path("M60,84 L186,72 L182,66 L58,74Z", "stone_light", 3.5),
            circle(40, 44, 18, "none", 8, "outline"), circle(40, 44, 18, "none", 5, "coral"),
            circle(40, 96, 18, "none", 8, "outline"), circle(40, 96, 18, "none", 5, "coral"),
            stroke("M56,52 L62,60", "outline", 9), stroke("M56,52 L62,60", "stone_light", 4),
            stroke("M56,88 L62,80", "outline", 9), stroke("M56,88 L62,80", "stone_light", 4),
            circle(110, 70, 8, "stone", 3))]


@item("item_razor", 200, 130)
def razor():
    return [shadow(100, 116, 80, 9), tilt(-20, 100, 68,
            rect(20, 54, 118, 24, 12, "coral"),
            stroke("M44,60 v12 M56,60 v12 M68,60 v12", "coral_dark", 3),
            rect(134, 58, 16, 16, 3, "stone_light"),
            rect(148, 30, 32, 72, 10, "sky"),
            rect(170, 34, 8, 64, 3, "stone_light", 3),
            rect(154, 38, 6, 44, 3, "white", 0, op=0.6))]


@item("item_tick_spray", 130, 210)
def tick_spray():
    def label(cx, cy):
        return [g(*tick_drawing(0, 0, 0.7), t="translate(%d,%d)" % (cx, cy + 2)),
                stroke("M%d,%d L%d,%d" % (cx - 16, cy + 18, cx + 16, cy - 16), "coral_dark", 5)]
    return [shadow(65, 194, 48, 9), tilt(-6, 65, 120,
            rect(52, 22, 26, 20, 5, "sunflower"), rect(76, 28, 14, 8, 3, "sun_dark", 2.5),
            path("M30,64 C30,48 44,40 65,40 C86,40 100,48 100,64Z", "lavender_dark"),
            *bottle(65, 60, 76, 124, "lavender", label))]


@item("item_xray_plate", 360, 372)
def xray_plate():
    return [shadow(180, 356, 150, 12),
            rect(10, 8, 340, 340, 30, "sky_dark"),
            rect(30, 28, 300, 300, 16, "night_deep", 3),
            path("M44,300 L300,44 L316,60 L60,316Z", "white", 0, op=0.05),
            circle(22, 20, 4, "sky", 0), circle(338, 20, 4, "sky", 0), circle(22, 336, 4, "sky", 0),
            circle(338, 336, 4, "sky", 0)]


def bone_v(x, y0, y1, r_shaft, r_knob, fill="white", o=3):
    """A bone standing from y0 to y1 (bone_d turned upright)."""
    return g(path(bone_d(y0, y1, x, r_shaft, r_knob), fill, o, "sky_light"), t="matrix(0,1,1,0,0,0)")


def bones(fracture):
    """A front leg on the X-ray: two long bones, the wrist and four toes."""
    out = [ellipse(150, 108, 84, 100, "sky", 0, op=0.12), ellipse(150, 238, 92, 52, "sky", 0, op=0.12)]
    out.append(bone_v(116, 38, 176, 10, 14))
    out.append(bone_v(184, 38, 176, 10, 14))
    if fracture:
        # a jagged gap across the right bone, lit up so it is easy to find
        gap = "M164,96 L172,88 L180,100 L188,88 L196,98 L204,92 V104 L196,110 L188,100 L180,112 L172,100 L164,108Z"
        out += [circle(184, 100, 38, rad([(0, "sunflower", 0.9), (0.55, "coral", 0.45), (1, "coral", 0)]), 0),
                bone_v(184, 38, 176, 10, 14),
                path(gap, "night_deep", 0),
                stroke("M168,94 L172,90 L180,102 L188,90 L196,100 L200,96", "coral", 3.5),
                stroke("M168,102 L172,102 L180,114 L188,102 L196,112 L200,106", "coral", 3.5)]
    for x in (112, 138, 164, 190):
        out.append(ellipse(x, 204, 11, 9, "white", 3, "sky_light"))
    for x, a in ((104, 14), (134, 4), (166, -4), (196, -14)):
        out.append(g(rect(x - 6, 220, 12, 28, 6, "white", 3, "sky_light"),
                     rect(x - 5, 252, 10, 22, 5, "white", 3, "sky_light"), t=rot(a, x, 210)))
    return out


@item("item_bones", 300, 300)
def bones_ok():
    return bones(False)


@item("item_bones_fracture", 300, 300)
def bones_broken():
    return bones(True)


def _deco_dots(color):
    return lambda w, h, s: [circle(x, y, 4.5, color, 0) for x in (-62, -46, 46, 62) for y in (-9, 9)]


def _deco_stars(color):
    return lambda w, h, s: [path(star_d(x, y, 8, 0.45), color, 0) for x, y in ((-56, -6), (-42, 10), (46, 8), (60, -8))]


def _deco_hearts(color):
    return lambda w, h, s: [path(heart_d(x, y, 6), color, 0) for x, y in ((-56, -6), (-42, 10), (46, 8), (60, -8))]


def _deco_stripes(color):
    return lambda w, h, s: [stroke("M%d,16 L%d,-16" % (x, x + 10), color, 5) for x in (-56, -42, 36, 50)]


def _deco_mix():
    return lambda w, h, s: ([path(star_d(-52, 0, 10, 0.45), "white", 0), circle(-64, 12, 3.5, "sunflower", 0),
                             circle(-38, -12, 3.5, "sunflower", 0)]
                            + [path(star_d(52, 0, 10, 0.45), "white", 0), circle(64, -12, 3.5, "sunflower", 0),
                               circle(38, 12, 3.5, "sunflower", 0)])


PLASTERS = [("coral", _deco_dots("white")), ("sky", _deco_stars("white")), ("mint", _deco_hearts("pink")),
            ("sunflower", _deco_stripes("coral")), ("lavender", _deco_mix()), ("pink", _deco_hearts("white"))]

for _i, (_c, _d) in enumerate(PLASTERS):
    def _fn(c=_c, d=_d):
        return [shadow(100, 90, 84, 8), plaster_shape(100, 50, -8, c, 1.2, d)]
    I["item_plaster_%d" % (_i + 1)] = (200, 104, _fn)


@item("item_tray", 900, 170)
def tray():
    return [shadow(450, 150, 440, 14),
            rect(10, 20, 880, 124, 56, "mint"),
            rect(36, 40, 828, 84, 40, "mint_light", 0),
            stroke("M70,32 H830", "white", 4, op=0.6),
            stroke("M60,130 H840", "mint_dark", 4, op=0.5)]


@item("target_glow", 200, 200)
def target_glow():
    return [circle(100, 100, 99, rad([(0, "sun_light", 0.85), (0.45, "sunflower", 0.55),
                                      (0.75, "lavender", 0.35), (1, "lavender", 0)]), 0)]


@item("particle_sparkle", 64, 64)
def sparkle():
    return [path(star_d(32, 32, 30, 0.32, 4, 0.12, 0.12), "sunflower", 2.5, "sun_dark"),
            path(star_d(32, 32, 14, 0.36, 4, 0.12, 0.12), "white", 0)]


@item("particle_drop", 40, 56)
def drop():
    d = "M20,4 C20,4 36,28 36,38 C36,47 29,52 20,52 C11,52 4,47 4,38 C4,28 20,4 20,4Z"
    return [path(d, "sky", 3, "sky_dark"), ellipse(14, 36, 4, 7, "white", 0, op=0.9)]


@item("particle_mist", 96, 96)
def mist():
    st = [(0, "white", 0.9), (0.6, "white", 0.5), (1, "white", 0)]
    return [circle(48, 52, 40, rad(st), 0), circle(34, 40, 26, rad(st), 0), circle(62, 40, 24, rad(st), 0)]


def write_all():
    sizes = {}
    for name, (w, h, fn) in I.items():
        new_doc()
        sizes[name] = write("%s/%s.svg" % (OUT, name), w, h, fn())
    return sizes


if __name__ == "__main__":
    s = write_all()
    print(len(s), "files, largest", max(s.values()))
