#!/usr/bin/env python3
"""Writes the field presets under assets/FieldGen/: the fifteen standard fields of the stadium
"roma" (power play 0..4, moderate 5..8, normal 9..14) and the numbered test-match fields under
FieldGen/TestMatch/.

Each preset holds nine positions for a right-handed striker, one per fielder in the field's
order. Positions are named by their cricket place; a place is an angle from the straight line
towards the bowler (positive towards the off side, +x) and a distance from the striker, who
stands at z = -9.4 with the bowler's end at +z. The ring is 30 around the pitch centre and the
boundary 65: a power-play field has at most two fielders outside the ring, and every fielder
stays a few metres inside the rope.

Field types: 1 power play, 2 normal, 0 defensive (late in an innings), 3 test match.
"""
import json
import math
import pathlib

STRIKER_Z = -9.4
RING = 30.0
BOUNDARY = 65.0
STADIUM = "roma"

# Place: (angle in degrees from straight, positive off side; distance from the striker).
PLACES = {
    "slip": (168, 14), "second_slip": (160, 15), "gully": (125, 16),
    "point": (95, 19), "backward_point": (115, 18), "cover_point": (75, 21), "cover": (55, 23), "extra_cover": (38, 25),
    "mid_off": (14, 26), "mid_on": (-14, 26), "midwicket": (-55, 22),
    "square_leg": (-95, 19), "backward_square_leg": (-120, 21), "short_fine_leg": (-150, 15), "short_third_man": (150, 16),
    "silly_point": (80, 7), "short_leg": (-80, 7), "leg_slip": (-165, 12),
    "deep_point": (95, 57), "deep_cover": (55, 62), "long_off": (12, 70), "long_on": (-12, 70),
    "cow_corner": (-38, 66), "deep_midwicket": (-58, 62), "deep_square_leg": (-95, 57),
    "fine_leg": (-140, 50), "third_man": (140, 52),
}

POWERPLAY = [
    ["slip", "point", "cover", "gully", "mid_off", "backward_square_leg", "midwicket", "third_man", "fine_leg"],
    ["slip", "gully", "point", "cover", "mid_off", "mid_on", "backward_square_leg", "deep_square_leg", "third_man"],
    ["backward_point", "cover_point", "extra_cover", "mid_off", "mid_on", "midwicket", "backward_square_leg", "fine_leg", "long_on"],
    ["slip", "backward_point", "cover", "mid_off", "mid_on", "midwicket", "backward_square_leg", "deep_point", "cow_corner"],
    ["slip", "second_slip", "gully", "point", "cover", "mid_off", "mid_on", "backward_square_leg", "fine_leg"],
]
MODERATE = [
    ["backward_point", "cover", "mid_off", "mid_on", "backward_square_leg", "third_man", "fine_leg", "deep_cover", "deep_midwicket"],
    ["gully", "point", "extra_cover", "mid_off", "mid_on", "backward_square_leg", "third_man", "long_on", "deep_square_leg"],
    ["backward_point", "extra_cover", "mid_off", "midwicket", "backward_square_leg", "fine_leg", "deep_point", "long_off", "cow_corner"],
    ["backward_point", "cover", "mid_off", "mid_on", "midwicket", "backward_square_leg", "third_man", "long_off", "deep_midwicket"],
]
NORMAL = [
    ["backward_point", "cover", "mid_off", "mid_on", "midwicket", "third_man", "fine_leg", "long_off", "deep_square_leg"],
    ["backward_point", "extra_cover", "mid_on", "backward_square_leg", "third_man", "fine_leg", "deep_cover", "long_on", "deep_midwicket"],
    ["gully", "extra_cover", "mid_off", "midwicket", "backward_square_leg", "deep_point", "long_off", "long_on", "cow_corner"],
]
# Late in an innings: most of the field on the rope.
DEFENSIVE = [
    ["backward_point", "mid_off", "backward_square_leg", "third_man", "fine_leg", "deep_cover", "long_off", "long_on", "deep_midwicket"],
    ["backward_point", "backward_square_leg", "deep_point", "deep_cover", "long_off", "cow_corner", "deep_midwicket", "deep_square_leg", "fine_leg"],
    ["backward_point", "midwicket", "third_man", "deep_point", "long_off", "long_on", "cow_corner", "deep_square_leg", "fine_leg"],
]
TEST_MATCH = [
    ["slip", "second_slip", "gully", "point", "cover", "mid_off", "mid_on", "square_leg", "fine_leg"],
    ["slip", "second_slip", "gully", "silly_point", "short_leg", "cover", "mid_on", "midwicket", "fine_leg"],
    ["slip", "gully", "point", "extra_cover", "mid_off", "mid_on", "midwicket", "square_leg", "third_man"],
    ["slip", "leg_slip", "short_leg", "point", "cover", "mid_off", "mid_on", "deep_square_leg", "fine_leg"],
]


def position(place):
    angle, distance = PLACES[place]
    a = math.radians(angle)
    x = round(distance * math.sin(a), 2) + 0.0
    z = round(STRIKER_Z + distance * math.cos(a), 2) + 0.0
    return {"x": x, "y": 0.0, "z": z}


def outside_ring(p):
    return math.hypot(p["x"], p["z"]) >= RING


def preset(index, field_type, places, power_play=False):
    if len(places) != 9 or len(set(places)) != 9:
        raise SystemExit(f"preset {index}: nine different places expected")
    positions = [position(p) for p in places]
    for place, p in zip(places, positions):
        if math.hypot(p["x"], p["z"]) > BOUNDARY - 3:
            raise SystemExit(f"preset {index}: {place} is too near the boundary")
    if power_play and sum(outside_ring(p) for p in positions) > 2:
        raise SystemExit(f"preset {index}: a power-play field has at most two fielders outside the ring")
    return {"id": index, "stadiumName": STADIUM, "fieldType": field_type, "fieldPositions": positions}


def write(path, record):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(record, indent=1) + "\n")


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "FieldGen"
    n = 0
    for places in POWERPLAY:
        write(root / f"{STADIUM}_Field_powerplay_{n}.json", preset(n, 1, places, power_play=True))
        n += 1
    for places in MODERATE:
        write(root / f"{STADIUM}_Field_moderate_{n}.json", preset(n, 2, places))
        n += 1
    for field_type, fields in ((2, NORMAL), (0, DEFENSIVE)):
        for places in fields:
            write(root / f"{STADIUM}_Field_normal_{n}.json", preset(n, field_type, places))
            n += 1
    for i, places in enumerate(TEST_MATCH):
        write(root / "TestMatch" / f"{STADIUM}_Field_testmatch_{i}.json", preset(i, 3, places))


if __name__ == "__main__":
    main()
