#!/usr/bin/env python3
"""Counts the #include lines between the game's source folders.

Each cell is the number of #include "B/..." lines in the sources and headers of folder A.
Usage: tools/include_counts.py [SRC_DIR] [--from A,B] [--to C,D]
"""
import argparse
import pathlib
import re

FOLDERS = ["data", "match", "play", "presentation", "hud", "menus", "economy", "backend", "multiplayer"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')


def counts(src):
    table = {a: {b: 0 for b in FOLDERS} for a in FOLDERS}
    for a in FOLDERS:
        for path in sorted((src / a).glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for line in path.read_text(errors="replace").splitlines():
                m = INCLUDE.match(line)
                if m and m.group(1) in table[a] and m.group(1) != a:
                    table[a][m.group(1)] += 1
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src", nargs="?", default=str(pathlib.Path(__file__).resolve().parent.parent / "src"))
    parser.add_argument("--from", dest="rows", default=",".join(FOLDERS))
    parser.add_argument("--to", dest="cols", default=",".join(FOLDERS))
    args = parser.parse_args()
    rows, cols = args.rows.split(","), args.cols.split(",")
    for name in rows + cols:
        if name not in FOLDERS:
            parser.error(f"no game folder {name!r}")
    table = counts(pathlib.Path(args.src))
    width = max(len(c) for c in cols) + 1
    print("from \\ to".ljust(14) + "".join(c.rjust(width) for c in cols))
    for a in rows:
        print(a.ljust(14) + "".join(("" if a == b else str(table[a][b])).rjust(width) for b in cols))


if __name__ == "__main__":
    main()
