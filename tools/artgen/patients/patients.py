"""Patient art: four species drawn as separate pieces in one shared frame.

Every piece is drawn in patient coordinates (origin = centre of the body piece, y down,
reference pixels). A piece file is its box cut out of that frame, so the centre of the
file is exactly the offset the layout table gives. Previews reuse the same drawings.
"""
import math
from common import *

OUT = ART + "/patients"

# Shared geometry (patient coordinates).
HEAD_C = (0, -165)
EYE_X, EYE_Y, EYE_RX, EYE_RY = 46, -180, 28, 33
NOSE_C = (0, -140)
MOUTH_C = (0, -110)
BROW_Y = -226
ARM_A, ARM_B, ARM_R = (-56, -80), (-72, 26), 23        # left arm: shoulder, paw end, radius
HAND_A, HAND_W, PALM, PALM_R = (60, -80), (160, -166), (180, -194), 34
PUPIL_RANGE = (8, 10)
TEAR_C = (46, -140)                                     # below each eye (+-x)
HAPPY_GLOW_C = (0, -168)                                # behind the head

SPECIES = {
    "cat": dict(fur="orange", light="cream", dark="desert_dark", inner="pink", nose="pink",
                pad="pink", iris="grass_dark", muzzle="cream", mw=22, nb=-132, bw=1.0),
    "dog": dict(fur="tan", light="cream", dark="brown_dark", patch="brown", inner="brown",
                nose="outline", pad="brown", iris="brown", muzzle="cream", mw=28, nb=-127, bw=1.0),
    "bunny": dict(fur="lavender_light", light="white", dark="lavender", inner="pink", nose="pink",
                  pad="pink", iris="lavender_dark", muzzle="white", mw=18, nb=-135, bw=0.95),
    "bear": dict(fur="brown", light="tan", dark="brown_dark", inner="tan", nose="brown_dark",
                 pad="tan", iris="brown_dark", muzzle="tan", mw=26, nb=-128, bw=1.07),
}


def mirror(s):
    return g(s, t="scale(-1,1)")


# ---- body -------------------------------------------------------------------
def body(sp, name):
    k = sp["bw"]
    d = ("M-60,-90 C-98,-74 -112,0 -106,50 C-100,86 -60,92 0,92 C60,92 100,86 106,50 "
         "C112,0 98,-74 60,-90 C30,-102 -30,-102 -60,-90Z")
    out = [shadow(0, 96, 128, 11, 0.22)]
    torso = [path(d, sp["fur"])]
    if name == "bunny":   # fluffy chest tuft
        torso.append(path("M-54,-20 C-60,20 -50,62 0,66 C50,62 60,20 54,-20 C44,-34 36,-18 28,-30 "
                          "C20,-42 10,-26 0,-36 C-10,-26 -20,-42 -28,-30 C-36,-18 -44,-34 -54,-20Z",
                          "white", 0))
    else:
        torso.append(ellipse(0, 20, 56 if name != "bear" else 64, 62, sp["light"], 0))
    out.append(g(*torso, t="scale(%s,1)" % f2(k)) if k != 1 else "".join(torso))
    for s in (-1, 1):
        tx = 80 * k * s
        out.append(ellipse(tx, 50, 40, 42, sp["fur"]))
        if name == "cat":
            out.append(stroke("".join("M%s,%s q%s,-6 %s,4" % (f(tx + 30 * s), f(48 + dy), f(-10 * s), f(-18 * s))
                                      for dy in (-14, 4)), "desert_dark", 6))
        if name == "dog" and s == 1:
            out.append(ellipse(tx + 8, 40, 16, 13, "brown", 0))
    for s in (-1, 1):
        fx = 56 * s
        rx, fill = (40, "white") if name == "bunny" else (34, sp["fur"])
        out.append(ellipse(fx, 88, rx, 18, fill))
        out.append(stroke("M%s,98 v-9 M%s,98 v-9" % (f(fx - 10), f(fx + 10)), "outline", 3.5))
    return out


# ---- arms -------------------------------------------------------------------
def _tube(a, b, r, fill):
    return fat_stroke("M%s,%s L%s,%s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])), fill, 2 * r)


def _toes(a, b, r):
    """Two little toe lines at the round end b of a limb coming from a."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    L = math.hypot(dx, dy); ux, uy = dx / L, dy / L; nx, ny = -uy, ux
    d = ""
    for o in (-7, 7):
        px, py = b[0] + ux * (r - 1) + nx * o, b[1] + uy * (r - 1) + ny * o
        d += "M%s,%s L%s,%s" % (f(px), f(py), f(px - ux * 8), f(py - uy * 8))
    return stroke(d, "outline", 3.5)


def arm_left(sp, name):
    return [_tube(ARM_A, ARM_B, ARM_R, sp["fur"]), _toes(ARM_A, ARM_B, ARM_R)]


def arm_right(sp, name):
    return [mirror("".join(arm_left(sp, name)))]


def hand_up(sp, name):
    px, py = PALM
    out = [_tube(HAND_A, HAND_W, ARM_R, sp["fur"]), circle(px, py, PALM_R, sp["fur"])]
    out.append(path("M%s,%s c-9,0 -17,-8 -13,-15 c3,-6 8,-5 13,-5 c5,0 10,-1 13,5 c4,7 -4,15 -13,15Z"
                    % (f(px), f(py + 20)), sp["pad"], 0))
    for ang in (-150, -112, -68, -30):
        a = math.radians(ang)
        out.append(ellipse(px + 21 * math.cos(a), py + 4 + 19 * math.sin(a), 6.5, 7.5, sp["pad"], 0))
    return out


# ---- head -------------------------------------------------------------------
def _blush():
    return ellipse(-74, -128, 16, 10, "pink", 0, op=0.75) + ellipse(74, -128, 16, 10, "pink", 0, op=0.75)


def head(sp, name):
    out = []
    if name == "cat":
        out.append(path("M-100,-200 C-95,-250 -50,-270 0,-270 C50,-270 95,-250 100,-200 "
                        "C108,-180 114,-150 116,-134 L128,-122 L112,-114 L122,-100 "
                        "C100,-78 60,-66 0,-66 C-60,-66 -100,-78 -122,-100 L-112,-114 L-128,-122 "
                        "L-116,-134 C-114,-150 -108,-180 -100,-200Z", "orange"))
        out.append(stroke("M0,-264 L0,-242 M-20,-259 L-15,-243 M20,-259 L15,-243", "desert_dark", 7))
        out.append(stroke("M-112,-166 l18,2 M-115,-150 l16,-1 M112,-166 l-18,2 M115,-150 l-16,-1", "desert_dark", 6))
        out.append(ellipse(-19, -118, 30, 23, "cream", 0) + ellipse(19, -118, 30, 23, "cream", 0)
                   + ellipse(0, -97, 20, 13, "cream", 0))
        out.append(_blush())
        out.append(stroke("M-52,-126 L-100,-134 M-52,-116 L-98,-112 M52,-126 L100,-134 M52,-116 L98,-112",
                          "ink_soft", 3))
    elif name == "dog":
        out.append(ellipse(0, -166, 110, 99, "tan"))
        out.append(path("M-14,-262 C-10,-282 4,-282 2,-266 C8,-282 22,-276 14,-260Z", "tan", 4))
        out.append(ellipse(0, -166, 106, 95, "tan", 0))      # hides the tuft's base line
        out.append(path("M14,-196 C14,-226 44,-232 70,-222 C92,-212 96,-180 88,-160 "
                        "C78,-140 46,-136 28,-148 C16,-156 14,-176 14,-196Z", "brown", 0))
        out.append(ellipse(0, -115, 56, 40, "cream", 0))
        out.append(_blush())
    elif name == "bunny":
        out.append(ellipse(0, -164, 104, 94, "lavender_light"))
        out.append(circle(-17, -118, 24, "white", 0) + circle(17, -118, 24, "white", 0)
                   + ellipse(0, -100, 16, 11, "white", 0))
        out.append(_blush())
        out.append(stroke("M-46,-122 L-84,-128 M-46,-112 L-82,-108 M46,-122 L84,-128 M46,-112 L82,-108",
                          "ink_soft", 3))
    else:  # bear
        out.append(ellipse(0, -165, 116, 100, "brown"))
        out.append(ellipse(0, -116, 56, 43, "tan", 0))
        out.append(_blush())
    return out


# ---- ears -------------------------------------------------------------------
def ear_left(sp, name):
    if name == "cat":
        return [path(rounded_poly([(-114, -198), (-98, -306), (-24, -256)], [12, 16, 12]), "orange"),
                path(rounded_poly([(-97, -214), (-91, -282), (-48, -250)], [8, 10, 8]), "pink", 0)]
    if name == "dog":
        return [path("M-62,-250 C-100,-270 -148,-238 -143,-180 C-140,-140 -134,-114 -112,-111 "
                     "C-90,-108 -84,-142 -82,-176 C-80,-206 -58,-224 -62,-250Z", "brown_dark"),
                stroke("M-120,-200 C-126,-170 -124,-146 -118,-128", "brown", 6, op=0.8)]
    if name == "bunny":
        t = rot(-10, -40, -310)
        return [g(ellipse(-40, -310, 28, 76, "lavender_light"), ellipse(-40, -300, 14, 56, "pink", 0), t=t)]
    return [circle(-82, -236, 34, "brown"), circle(-84, -240, 18, "tan", 0)]


def ear_right(sp, name):
    return [mirror("".join(ear_left(sp, name)))]


# ---- face ---------------------------------------------------------------------
def eye_white(sp, name):
    return [ellipse(-EYE_X, EYE_Y, EYE_RX, EYE_RY, "white")]


def pupil(sp, name):
    x, y = -EYE_X, EYE_Y
    return [ellipse(x, y, 17, 20, sp["iris"], 0), ellipse(x, y + 1, 11, 13, "outline", 0),
            circle(x - 6, y - 8, 6, "white", 0), circle(x + 6, y + 7, 2.6, "white", 0)]


def nose(sp, name):
    x, y = NOSE_C
    if name == "cat":
        return [path(rounded_poly([(-15, -149), (15, -149), (0, -132)], 5), "pink", 3.5),
                ellipse(-4, -145, 4, 2.2, "white", 0, op=0.8)]
    if name == "bunny":
        return [path(rounded_poly([(-11, -147), (11, -147), (0, -135)], 4), "pink", 3.5),
                ellipse(-3, -144, 3, 1.8, "white", 0, op=0.8)]
    if name == "dog":
        return [path("M-22,-148 C-22,-158 22,-158 22,-148 C22,-136 8,-127 0,-127 C-8,-127 -22,-136 -22,-148Z",
                     "outline", 3), ellipse(-8, -150, 6, 3.5, "white", 0, op=0.9)]
    return [path("M-20,-146 C-20,-155 20,-155 20,-146 C20,-136 8,-128 0,-128 C-8,-128 -20,-136 -20,-146Z",
                 "brown_dark"), ellipse(-7, -147, 5, 3, "white", 0, op=0.8)]


def _nose_line(sp, to=-120):
    return stroke("M0,%s L0,%s" % (f(sp["nb"]), f(to)), "outline", 4)


def mouth_closed(sp, name):
    w = sp["mw"]
    return [_nose_line(sp),
            stroke("M%s,-124 C%s,-107 -4,-107 0,-120 C4,-107 %s,-107 %s,-124"
                   % (f(-w), f(-w + 2), f(w - 2), f(w)), "outline", 4)]


def mouth_open(sp, name):
    w = sp["mw"] + 6
    d = "M%s,-122 Q0,-116 %s,-122 C%s,-100 18,-84 0,-84 C-18,-84 %s,-100 %s,-122Z" % (
        f(-w), f(w), f(w + 2), f(-w - 2), f(-w))
    out = [_nose_line(sp, -119), path(d, "outline", 0), ellipse(0, -93, 15, 9, "pink", 0)]
    if name == "bunny":
        out += [rect(-9, -121, 8, 11, 2, "white", 2.5), rect(1, -121, 8, 11, 2, "white", 2.5)]
    if name == "cat":
        out += [poly([(-14, -120), (-6, -120), (-10, -111)], "white", 0),
                poly([(14, -120), (6, -120), (10, -111)], "white", 0)]
    out.append(path(d, "none", 4))
    return out


def mouth_chew(sp, name):
    out = [_nose_line(sp, -124)]
    for s in (-1, 1):
        out.append(circle(38 * s, -110, 25, sp["muzzle"]))
        out.append(ellipse(42 * s, -103, 10, 6, "pink", 0, op=0.8))
    out.append(stroke("M-10,-104 Q-5,-98 0,-104 Q5,-98 10,-104", "outline", 4))
    return out


def mouth_swallow(sp, name):
    return [_nose_line(sp, -118),
            stroke("M-14,-114 Q0,-108 14,-114", "outline", 4),
            stroke("M-24,-122 Q-29,-116 -25,-109", "ink_soft", 3),
            stroke("M24,-122 Q29,-116 25,-109", "ink_soft", 3),
            stroke("M-8,-93 Q0,-87 8,-93", "ink_soft", 3.5)]


def sad_brows(sp, name):
    return [stroke("M-64,-219 Q-48,-221 -28,-233", "outline", 6),
            stroke("M64,-219 Q48,-221 28,-233", "outline", 6)]


def happy_brows(sp, name):
    return [stroke("M-62,-224 Q-46,-240 -30,-226", "outline", 6),
            stroke("M62,-224 Q46,-240 30,-226", "outline", 6)]


# ---- tails --------------------------------------------------------------------
def tail(sp, name):
    if name == "cat":
        d = "M70,70 C150,84 168,20 146,-22 C134,-46 150,-66 170,-58"
        return [stroke(d, "outline", 30), stroke(d, "orange", 22),
                stroke("M140,-34 C138,-52 152,-66 170,-58", "desert_dark", 22),
                stroke("M149,16 l14,4 M146,-6 l14,0", "desert_dark", 7)]
    if name == "dog":
        d = "M80,50 C110,42 124,14 128,-22"
        return [stroke(d, "outline", 30), stroke(d, "tan", 22), stroke("M126,-6 L128,-22", "cream", 22)]
    if name == "bunny":
        bumps = [(104, 62, 22), (118, 50, 12), (122, 66, 12), (110, 80, 12), (94, 44, 11)]
        return ["".join(circle(x, y, r, "white") for x, y, r in bumps),
                "".join(circle(x, y, r - 2, "white", 0) for x, y, r in bumps)]
    return None


# ---- piece table ------------------------------------------------------------------
# (piece, centre x, centre y, width, height, drawing order, drawer)
def pieces(name):
    ear_box = {"cat": (-69, -252, 118, 136), "dog": (-102, -186, 108, 176),
               "bunny": (-40, -310, 80, 170), "bear": (-82, -237, 80, 80)}[name]
    tail_box = {"cat": (122, 6, 136, 176), "dog": (106, 12, 84, 112), "bunny": (108, 62, 70, 70)}.get(name)
    ears_front = name == "dog"
    ex, ey, ew, eh = ear_box
    t = []
    if tail_box:
        t.append(("tail",) + tail_box + (0, tail))
    t += [("ear_left", ex, ey, ew, eh, 7 if ears_front else 1, ear_left),
          ("ear_right", -ex, ey, ew, eh, 8 if ears_front else 2, ear_right),
          ("body", 0, 0, 264, 220, 3, body),
          ("arm_left", -64, -27, 80, 168, 4, arm_left),
          ("arm_right", 64, -27, 80, 168, 5, arm_right),
          ("head", 0, -168, 264, 236, 6, head),
          ("eye_white", -EYE_X, EYE_Y, 68, 78, 9, eye_white),
          ("pupil", -EYE_X, EYE_Y, 40, 46, 10, pupil),
          ("nose", 0, -141, 52, 36, 11, nose),
          ("mouth_closed", 0, -110, 160, 80, 12, mouth_closed),
          ("mouth_open", 0, -110, 160, 80, 12, mouth_open),
          ("mouth_chew", 0, -110, 160, 80, 12, mouth_chew),
          ("mouth_swallow", 0, -110, 160, 80, 12, mouth_swallow),
          ("sad_brows", 0, BROW_Y, 150, 36, 13, sad_brows),
          ("happy_brows", 0, BROW_Y, 150, 36, 13, happy_brows),
          ("hand_up", 124, -144, 196, 188, 5, hand_up)]
    return t


def piece_svg(name, p, dx=None, dy=None):
    """Content of one piece; (dx, dy) moves it (defaults cut it out to its own box)."""
    _, cx, cy, w, h, _, fn = p
    if dx is None:
        dx, dy = w / 2 - cx, h / 2 - cy
    return g(*fn(SPECIES[name], name), t="translate(%s,%s)" % (f(dx), f(dy)))


def write_pieces(name):
    sizes = {}
    for p in pieces(name):
        new_doc()
        fname = "%s/%s_%s.svg" % (OUT, name, p[0])
        sizes[p[0]] = write(fname, p[3], p[4], [piece_svg(name, p)])
    return sizes


POSES = [  # (mouth, brows, right arm, pupil offset, whole patient?)
    ("mouth_closed", "sad_brows", "arm_right", (0, 0), True),
    ("mouth_open", "happy_brows", "hand_up", (4, -5), True),
    ("mouth_chew", None, None, (-6, 4), False),
    ("mouth_swallow", None, None, (0, 8), False),
]
FACE_PIECES = ("head", "eye_white", "pupil", "nose")


def pose_svg(name, ox, oy, pose):
    """One composed patient (or just its head) with its body centre at (ox, oy)."""
    mouth, brows, arm, (px, py), whole = pose
    seq = sorted(pieces(name), key=lambda p: p[5])
    out = []
    for p in seq:
        n = p[0]
        if n.startswith("mouth_") and n != mouth: continue
        if n.endswith("_brows") and n != brows: continue
        if n in ("arm_right", "hand_up") and n != arm: continue
        if not whole and n not in FACE_PIECES and n != mouth: continue
        if n in ("eye_white", "pupil"):
            for s in (0, 1):
                sx = p[1] + (2 * EYE_X if s else 0) + (px if n == "pupil" else 0)
                sy = p[2] + (py if n == "pupil" else 0)
                out.append(piece_svg(name, p, ox + sx - p[1], oy + sy - p[2]))
            continue
        out.append(piece_svg(name, p, ox, oy))
    return "".join(out)


def write_preview(name):
    """Resting and high-five patients side by side, then two heads chewing and swallowing."""
    new_doc()
    W, H = 1000, 520
    top = {"bunny": 170, "cat": 100}.get(name, 80)   # head centre of the upper inset
    body = [rect(0, 0, W, H, 0, "mint_light", 0),
            pose_svg(name, 170, 400, POSES[0]), pose_svg(name, 520, 400, POSES[1]),
            g(pose_svg(name, 0, 0, POSES[2]), t="translate(850,%d) scale(0.72)" % (top + 121)),
            g(pose_svg(name, 0, 0, POSES[3]), t="translate(850,%d) scale(0.72)" % (top + 121 + 205))]
    return write("%s/%s_preview.svg" % (OUT, name), W, H, body)


def debug_pose(name, i, out):
    new_doc()
    body = [rect(0, 0, 400, 520, 0, "mint_light", 0), pose_svg(name, 170, 400, POSES[i])]
    write(out, 400, 520, body)


# ---- layout table ------------------------------------------------------------------
def places(name):
    ear = {"cat": (-72, -258, 56, 70), "dog": (-112, -178, 60, 120),
           "bunny": (-39, -304, 50, 120), "bear": (-83, -239, 60, 60)}[name]
    return [("Mouth", 0, -108, 70, 50, "the mouth pieces' opening; spoon, spray, food and mouth games aim here"),
            ("Nose", 0, -141, 50, 36, "nose drops"),
            ("NoseDrip", 8, -104, 44, 64, "centre of marker_runny_nose: its top tucks under the nose"),
            ("Ear", ear[0], ear[1], ear[2], ear[3], "the left ear (screen left); ear lamp, ear-ache swirl"),
            ("LeftEye", -EYE_X, EYE_Y, 64, 74, "screen-left eye"),
            ("RightEye", EYE_X, EYE_Y, 64, 74, "screen-right eye"),
            ("StomackPlace", 0, 22, 110, 120, "belly patch; ultrasound, tummy ache"),
            ("Forehead", 0, -238, 120, 44, "thermometer glow, fever marker"),
            ("BandagePlace", -66, -14, 60, 64, "middle of the left front leg (arm_left); the leg leans 8.6 deg "
             "(bottom outward), item_bandage_wrap is drawn with that lean"),
            ("VakcinePlace", -80, -64, 80, 80, "upper left front leg, below the shoulder; the syringe's place"),
            ("HighFivePalm", PALM[0], PALM[1], 2 * PALM_R + 8, 2 * PALM_R + 8, "the open palm of hand_up: the high-five button"),
            ("CheekLeft", -74, -128, 36, 24, "blush spot; chewing puffs cover it"),
            ("CheekRight", 74, -128, 36, 24, "")]


def pivots(name):
    pv = {"ear_left": {"cat": (-70, -220), "dog": (-66, -240), "bunny": (-40, -246), "bear": (-82, -222)}[name],
          "arm_left": ARM_A, "hand_up": HAND_A}
    if name != "bear":
        pv["tail"] = {"cat": (84, 72), "dog": (86, 48), "bunny": (98, 64)}[name]
    pv["ear_right"] = (-pv["ear_left"][0], pv["ear_left"][1])
    pv["arm_right"] = (-ARM_A[0], ARM_A[1])
    return pv


def bounds(name):
    top = {"cat": -310, "dog": -284, "bunny": -388, "bear": -272}[name]
    return top, 106


LAYOUT_HEAD = """# Patient pieces and body places

The numbers are the ones the pieces were cut with: the art and this table come from one source.

All numbers are reference pixels (1280x720 screen), y grows downwards, and every
position is the centre of a piece relative to the centre of `S_body` (S is the
species). A piece file's width, height and viewBox equal its size, and its centre is
the centre of that box, so a piece is drawn at `bodyCentre + (x, y)` at its own size.
"Left" and "right" always mean the screen's left and right (the patient faces the
player). The whole patient may be scaled uniformly: scale positions by the same factor.

Drawing order: lower numbers first (further back). Pieces with the same number are
alternatives; only one of them is shown at a time:

- mouth: `S_mouth_closed` (default smile), `S_mouth_open`, `S_mouth_chew`, `S_mouth_swallow`;
  all four share one box, so swapping them needs no offset change.
- brows: none (neutral), `S_sad_brows` or `S_happy_brows`.
- right front leg: `S_arm_right` (resting) or `S_hand_up` (raised for the high five).
  `S_hand_up` is drawn in the same slot, behind the head; its palm stays clear of the head.

`S_eye_white` and `S_pupil` are drawn twice: at the LeftEye and RightEye centres. The
pupil rests at the eye centre and may move inside the eye by up to +-%d px across and
+-%d px up and down (keep the offset inside the ellipse (dx/%d)^2 + (dy/%d)^2 <= 1).

Pivots (for wagging, waving, ear twitches) are given in the same body-centred
coordinates; rotate a piece about its pivot, not its centre. Rotations of about
+-10 degrees stay hidden at the joins.

Markers (ailment pictures `marker_*` beside these pieces, shared by all species) go on
the places at the end of each species section: `marker_fever` on Forehead,
`marker_runny_nose` on NoseDrip, `marker_red_eye` centred on an eye,
`marker_ear_ache` on Ear, `marker_tummy_ache` on StomackPlace, `marker_bad_tooth` and
`marker_germ` on Mouth, `marker_broken_bone`, `marker_wound`, `marker_scratch`,
`marker_bruise` and `marker_thorn` on BandagePlace, `marker_tick`, `marker_creature`,
`marker_dirty_fur` anywhere on the body or belly; `tear` below an eye at (+-%d, %d);
`happy_face_glow` behind the head at (%d, %d).

The build writes these tables as a C++ header too (layout_data.py), which the game's
patient templates are built from.
"""


def write_layout():
    out = [LAYOUT_HEAD % (PUPIL_RANGE + PUPIL_RANGE + TEAR_C + HAPPY_GLOW_C)]
    for name in SPECIES:
        top, bottom = bounds(name)
        out.append("\n## %s\n\nWhole patient (with ears, without the raised paw): y from %d to %d "
                   "(%d px tall); the body box spans x -132..132.\n" % (name, top, bottom, bottom - top))
        out.append("\n| order | piece | x | y | width | height | pivot x | pivot y |\n"
                   "| --- | --- | --- | --- | --- | --- | --- | --- |\n")
        pv = pivots(name)
        tab = sorted(pieces(name), key=lambda p: (p[5], p[0]))
        for p in tab:
            pn, cx, cy, w, h, order, _ = p
            pvx, pvy = pv.get(pn, ("", ""))
            if pn in ("eye_white", "pupil"):
                out.append("| %d | `%s_%s` | %d and %d | %d | %d | %d | | |\n" % (order, name, pn, cx, -cx, cy, w, h))
            else:
                out.append("| %d | `%s_%s` | %d | %d | %d | %d | %s | %s |\n" % (order, name, pn, cx, cy, w, h, pvx, pvy))
        out.append("\nBody places (centre and size of the invisible target area):\n\n"
                   "| place | x | y | width | height | notes |\n| --- | --- | --- | --- | --- | --- |\n")
        for pl in places(name):
            out.append("| %s | %d | %d | %d | %d | %s |\n" % pl)
        out.append("\n`%s_preview.svg` shows the pieces put together (resting with sad brows; high five "
                   "with open mouth and happy brows; two heads chewing and swallowing). It is a check "
                   "picture, not used by the game.\n" % name)
    with open(OUT + "/layout.md", "w") as fh:
        fh.write("".join(out))


if __name__ == "__main__":
    for sp in SPECIES:
        s = write_pieces(sp)
        print(sp, "preview", write_preview(sp), "max piece", max(s.values()))
    write_layout()
