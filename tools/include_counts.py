#!/usr/bin/env python3
"""Counts the #include lines between the game's source folders.

Each cell is the number of #include "B/..." lines in the sources and headers of folder A.
With --reach HEADER, each cell is instead the number of folder A's sources (.cpp) that include
HEADER, directly or through other headers.
Usage: tools/include_counts.py [SRC_DIR] [--from A,B] [--to C,D] [--reach hud/GUIManager.h]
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


def includes_of(src):
    """Every file under src and the quoted includes it names, as paths relative to src."""
    quoted = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
    table = {}
    for path in src.rglob("*"):
        if path.suffix in (".h", ".cpp"):
            names = [m.group(1) for line in path.read_text(errors="replace").splitlines() if (m := quoted.match(line))]
            table[str(path.relative_to(src))] = names
    return table


def reach(src, header):
    """Per folder, the sources that include `header` directly or through other headers."""
    table = includes_of(src)
    memo = {}

    def reaches(name, seen):
        if name == header:
            return True
        if name in memo:
            return memo[name]
        seen.add(name)
        found = any(reaches(n, seen) for n in table.get(name, []) if n not in seen)
        memo[name] = found
        return found

    counts = {a: 0 for a in FOLDERS}
    totals = {a: 0 for a in FOLDERS}
    for name in table:
        folder = name.split("/")[0]
        if folder in counts and name.endswith(".cpp"):
            totals[folder] += 1
            counts[folder] += name != header.replace(".h", ".cpp") and reaches(name, set())
    return counts, totals


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src", nargs="?", default=str(pathlib.Path(__file__).resolve().parent.parent / "src"))
    parser.add_argument("--from", dest="rows", default=",".join(FOLDERS))
    parser.add_argument("--to", dest="cols", default=",".join(FOLDERS))
    parser.add_argument("--reach", help="a header, as included: the sources that reach it")
    args = parser.parse_args()
    if args.reach:
        reached, totals = reach(pathlib.Path(args.src), args.reach)
        for a in args.rows.split(","):
            print(f"{a.ljust(14)}{reached[a]:>4} of {totals[a]} sources reach {args.reach}")
        return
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
