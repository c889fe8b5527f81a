#!/usr/bin/env python3
"""Writes assets/DataFiles/BowlerOptions.plist: the pitch quadrants of the computer bowler.

Per length a depth band ("zValues") and, per striker-hand/bowler-side combination, quadrants
with the swing codes they serve and a sideways band ("xValues"). The controller places the
pitch point at x = -(x1..x2), z = -(z1..z2) under the pitch at the origin: the keeper's stumps
are at z = -10.06 and +x is a right-handed striker's off side.
"""
import pathlib
from xml.sax.saxutils import escape

# Depth of the pitch point before the keeper's stumps, as (z1, z2) of -z.
LENGTHS = {
    "YorkerLength": (8.30, 9.10),
    "FullLength": (6.40, 8.20),
    "GoodLength": (4.20, 6.30),
    "ShortLength": (1.50, 4.10),
}

# World x bands for a right-handed striker: (codes, x from, x to, numbered).
RIGHT_HANDED = [
    (["S"], 0.00, 0.30, True),      # on and just outside off stump
    (["L"], -0.10, 0.20, True),     # middle and off, leaving him
    (["R"], 0.15, 0.45, False),     # wider of off, coming back in
    (["S", "R"], 0.05, 0.25, False),
]
# The bowler's side moves the line a little: from around the wicket it comes in wider.
SIDE_SHIFT = {"L": 0.0, "R": 0.05}


def number(value):
    return f"{(round(value, 2) or 0.0):.2f}"


def quadrants(hand, side):
    mirror = 1.0 if hand == "R" else -1.0
    out = []
    for index, (codes, a, b, numbered) in enumerate(RIGHT_HANDED):
        lo, hi = sorted((mirror * (a + SIDE_SHIFT[side]), mirror * (b + SIDE_SHIFT[side])))
        # x = -(x1..x2): store the negated world band, smaller first.
        x1, x2 = sorted((-hi, -lo))
        if hand == "L":
            codes = [{"L": "R", "R": "L", "S": "S"}[c] for c in codes]
        out.append({"codes": codes, "x1": x1, "x2": x2, "q": index + 1 if numbered else None})
    return out


def plist_quadrant(q, pad):
    lines = [f"{pad}<dict>"]
    if q["q"] is not None:
        lines += [f"{pad}  <key>qNumber</key>", f"{pad}  <integer>{q['q']}</integer>"]
    lines += [f"{pad}  <key>swingCodes</key>", f"{pad}  <array>"]
    lines += [f"{pad}    <string>{escape(c)}</string>" for c in q["codes"]]
    lines += [f"{pad}  </array>", f"{pad}  <key>xValues</key>", f"{pad}  <dict>",
              f"{pad}    <key>x1</key>", f"{pad}    <string>{number(q['x1'])}</string>",
              f"{pad}    <key>x2</key>", f"{pad}    <string>{number(q['x2'])}</string>",
              f"{pad}  </dict>", f"{pad}</dict>"]
    return lines


def main():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for length, (z1, z2) in LENGTHS.items():
        lines += [f"  <key>{length}</key>", "  <dict>"]
        for combo in ("RL", "RR", "LL", "LR"):
            lines += [f"    <key>{combo}</key>", "    <dict>", "      <key>quadrants</key>", "      <array>"]
            for q in quadrants(combo[0], combo[1]):
                lines += plist_quadrant(q, "        ")
            lines += ["      </array>", "    </dict>"]
        lines += ["    <key>zValues</key>", "    <dict>",
                  "      <key>z1</key>", f"      <string>{number(z1)}</string>",
                  "      <key>z2</key>", f"      <string>{number(z2)}</string>",
                  "    </dict>", "  </dict>"]
    lines += ["</dict>", "</plist>", ""]
    target = pathlib.Path(__file__).resolve().parent.parent / "assets" / "DataFiles" / "BowlerOptions.plist"
    target.write_text("\n".join(lines))


if __name__ == "__main__":
    main()
