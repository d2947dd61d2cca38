"""Builds patients from the piece files using only layout.md, rasterised by nanosvg."""
import re, subprocess, sys
D = "/work/main/content/art/patients"
text = open(D + "/layout.md").read()
for sec in re.split(r"\n## ", text)[1:]:
    name = sec.split("\n")[0].strip()
    rows = re.findall(r"^\| (\d+) \| `(\w+)` \| ([-\d]+(?: and [-\d]+)?) \| ([-\d]+) \|", sec, re.M)
    places = dict((m[0], (int(m[1]), int(m[2]))) for m in re.findall(r"^\| (\w+) \| ([-\d]+) \| ([-\d]+) \| \d+ \| \d+ \|", sec, re.M))
    for pose, skip in (("a", ("hand_up", "mouth_open", "mouth_chew", "mouth_swallow", "sad_brows", "happy_brows")),
                       ("b", ("arm_right", "mouth_closed", "mouth_chew", "mouth_swallow", "sad_brows"))):
        lines = []
        for order, piece, xs, y in sorted(rows, key=lambda r: int(r[0])):
            if any(piece.endswith("_" + s) for s in skip):
                continue
            for x in xs.split(" and "):
                lines.append("%s/%s.svg %d %d" % (D, piece, 200 + int(x), 420 + int(y)))
        # mark the body places with the generic markers to see they land right
        items = D
        extra = [("marker_fever", "Forehead"), ("marker_ear_ache", "Ear"), ("marker_tummy_ache", "StomackPlace"),
                 ("marker_wound", "BandagePlace"), ("marker_red_eye", "LeftEye")] if pose == "b" else [
                 ("marker_runny_nose", "NoseDrip"), ("marker_germ", "Mouth"), ("marker_red_eye", "RightEye")]
        for m, pl in extra:
            import os
            if os.path.exists("%s/%s.svg" % (items, m)):
                x, y = places[pl]; lines.append("%s/%s.svg %d %d" % (items, m, 200 + x, 420 + y))
        if pose == "a":
            x, y = places["BandagePlace"]
            lines.append("/work/main/content/art/items/item_bandage_wrap.svg %d %d" % (200 + x, 420 + y))
            lines.append("%s/marker_tick.svg %d %d" % (D, 200 + 40, 420 + 40))
            lines.append("%s/tear.svg %d %d" % (D, 200 + 46, 420 - 140))
        open("/tmp/artgen/list_%s_%s.txt" % (name, pose), "w").write("\n".join(lines) + "\n")
        subprocess.run(["/tmp/artgen/svgcheck", "compose", "/tmp/artgen/comp_%s_%s.png" % (name, pose),
                        "440", "560", "/tmp/artgen/list_%s_%s.txt" % (name, pose)], check=True)
