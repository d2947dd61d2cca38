#!/usr/bin/env python3
"""Writes the patient layout as a C++ header, from the tables the patient pieces are cut with.

    python3 -B tools/artgen/patients/layout_data.py OUT.h

The build runs this (cmake/PatientLayout.cmake), so the patient templates are built from
the same numbers as the art (patients.py: pieces(), places(), pivots(), bounds()). Before
writing, it checks that every piece picture in content/art/patients is the one the tables
draw now: a table changed without the art written again (python3 tools/artgen/patients/patients.py)
stops the build here instead of putting pieces where their pictures are not.

The header holds, per species, each piece's centre, size, pivot and drawing order and each
body place's centre and size, in body-centred reference pixels with y down, as in layout.md.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import patients  # noqa: E402
import svg  # noqa: E402


def camel(name):
    """"ear_left" -> "earLeft", "StomackPlace" -> "stomackPlace"."""
    if "_" in name:
        head, *rest = name.split("_")
        return head + "".join(w.capitalize() for w in rest)
    return name[0].lower() + name[1:]


def num(v):
    """A C++ float literal: "122", "-0.5f"."""
    s = svg.f(v)
    return s + "f" if "." in s else s


def stale_pieces():
    """The piece files that differ from what the tables draw now (or are missing)."""
    bad = []
    for name in patients.SPECIES:
        for p in patients.pieces(name):
            svg.new_doc()
            want = svg.document(p[3], p[4], [patients.piece_svg(name, p)])
            path = "%s/%s_%s.svg" % (patients.OUT, name, p[0])
            try:
                with open(path, encoding="utf-8") as fh:
                    have = fh.read()
            except OSError:
                have = None
            if have != want:
                bad.append(os.path.relpath(os.path.normpath(path), svg.REPO))
    return bad


def piece_names():
    """Every piece name of any species, in first-seen table order."""
    seen = []
    for name in patients.SPECIES:
        for p in patients.pieces(name):
            if p[0] not in seen:
                seen.append(p[0])
    return seen


def place_names():
    names = [pl[0] for pl in patients.places(next(iter(patients.SPECIES)))]
    for name in patients.SPECIES:
        if [pl[0] for pl in patients.places(name)] != names:
            raise SystemExit("layout_data: species %s lists other body places" % name)
    return names


def species_block(name, pieces_order, places_order):
    table = {p[0]: p for p in patients.pieces(name)}
    pv = patients.pivots(name)
    lines = []
    for pn in pieces_order:
        if pn not in table:
            lines.append("        .%s = {}," % camel(pn))
            continue
        _, cx, cy, w, h, order, _ = table[pn]
        if pn in pv:
            px, py = pv[pn]
            pivot = "%s, %s, true" % (num(px), num(py))
        else:
            pivot = "0, 0, false"
        lines.append("        .%s = {{%s, %s, %s, %s}, %s, %d, true}," % (
            camel(pn), num(cx), num(cy), num(w), num(h), pivot, order))
    places = {pl[0]: pl for pl in patients.places(name)}
    plines = ["        .%s = {%s, %s, %s, %s}," % (camel(pn), num(places[pn][1]), num(places[pn][2]),
                                                   num(places[pn][3]), num(places[pn][4]))
              for pn in places_order]
    top, bottom = patients.bounds(name)
    return ("inline constexpr Layout k%s{\n    .pieces =\n        {\n%s\n        },\n"
            "    .places =\n        {\n%s\n        },\n    .top = %s,\n    .bottom = %s,\n};\n" % (
                name.capitalize(), "\n".join(lines), "\n".join(plines), num(top), num(bottom)))


HEAD = """// Written by tools/artgen/patients/layout_data.py at build time, from the tables the patient
// piece pictures are cut with (content/art/patients/layout.md shows the same numbers).
// Do not edit: change tools/artgen/patients/patients.py and write the art again.
//
// Reference pixels, centred on the centre of the body piece, y down. A piece's box is the
// box of its picture; a pivoted piece turns about (pivotX, pivotY); pieces of the same
// order are alternatives shown one at a time. A body place is an invisible target area.
#pragma once

namespace content::patientart {

struct Box {
    float x = 0, y = 0, w = 0, h = 0;  // centre and size
};

struct Piece {
    Box box;
    float pivotX = 0, pivotY = 0;
    bool pivoted = false;
    int order = 0;
    bool drawn = false;  // false: this species has no such piece
};

"""


def header():
    pieces_order = piece_names()
    places_order = place_names()
    out = [HEAD]
    out.append("struct Pieces {\n%s\n};\n\n" % "\n".join("    Piece %s;" % camel(p) for p in pieces_order))
    out.append("struct Places {\n%s\n};\n\n" % "\n".join("    Box %s;" % camel(p) for p in places_order))
    out.append("struct Layout {\n    Pieces pieces;\n    Places places;\n"
               "    float top = 0, bottom = 0;  // the figure from the ear tips to the feet, without the raised paw\n"
               "};\n\n")
    for name in patients.SPECIES:
        out.append(species_block(name, pieces_order, places_order))
        out.append("\n")
    rx, ry = patients.PUPIL_RANGE
    tx, ty = patients.TEAR_C
    gx, gy = patients.HAPPY_GLOW_C
    out.append("// How far a pupil may move from its eye's centre, across and up and down.\n"
               "inline constexpr float kPupilRangeX = %s, kPupilRangeY = %s;\n" % (num(rx), num(ry)))
    out.append("// Where a tear starts below each eye (the right one mirrored), and the happy glow behind the head.\n"
               "inline constexpr float kTearX = %s, kTearY = %s;\n"
               "inline constexpr float kHappyGlowX = %s, kHappyGlowY = %s;\n" % (num(tx), num(ty), num(gx), num(gy)))
    out.append("\n}  // namespace content::patientart\n")
    return "".join(out)


def main(argv):
    if len(argv) != 1:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    bad = stale_pieces()
    if bad:
        print("layout_data: these patient pictures are not what tools/artgen/patients/patients.py draws now; "
              "run it to write them again:", file=sys.stderr)
        for b in bad:
            print("  " + b, file=sys.stderr)
        return 1
    text = header()
    out = argv[0]
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out + ".tmp", "w", encoding="utf-8") as fh:
        fh.write(text)
    os.replace(out + ".tmp", out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
