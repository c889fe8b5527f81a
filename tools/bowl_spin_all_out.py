#!/usr/bin/env python3
"""Bowls India's two left-arm spinners at the computer's New Zealand in a one-day match, through
the headless game's script verbs as a player would (replays on, tutorial off), until the side is
all out, and tells for each seed whether the innings-complete panel opened.

    tools/bowl_spin_all_out.py [--cricket build/release/cricket] SEED...

A script cannot branch, so each ball is followed by the answers to every gate it may bring (the
over summary, the bowler for the next over, the next batsman), each tapped only when shown. The
first run goes on until a ball's inputs no longer open (the innings is over, or the match hangs);
the second stops there and waits for the innings-complete panel. A seed whose toss gives the
computer the choice and it bowls first is reported and skipped."""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

BALLS = 300
CARD = "Canvas/BowlerSelectionPanel/BowlingTeamCard/BowlingEntries/"
# The spinners' rows of India's bowling card; the one who bowled the last over is refused.
SPINNERS = ("Row1", "Row4")

HEAD = """tutorial off
match ODI India vs New Zealand 50
until Canvas/LineupScreen active 12
click Canvas/LineupScreen/ContinueButton
until Canvas/Gates/TossPanel active 10
click Canvas/Gates/TossPanel/Selection/HeadsButton
until Canvas/Gates/BatBowlPanel active 5
click Canvas/Gates/BatBowlPanel/Selection/BowlButton
until Canvas/BowlerSelectionPanel active 10
click {card}{first}
click Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton
until Canvas/BatsmanSelectionPanel/ConfirmButton active 10
click Canvas/BatsmanSelectionPanel/ConfirmButton
until Canvas/HUD active 30
""".format(card=CARD, first=SPINNERS[0])

NEXT_BOWLER = "".join(f"click-if-shown {CARD}{row}\n" for row in SPINNERS) + \
    "click-if-shown Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton\nwait 2\n"
NEXT_BATSMAN = "click-if-shown Canvas/BatsmanSelectionPanel/ConfirmButton\nwait 2\n"
# After an over that ended with a wicket both choices come, in either order.
GATES = "wait 30\nclick-if-shown Canvas/OverCompletePanel/ContinueButton\nwait 2\n" + \
    (NEXT_BOWLER + NEXT_BATSMAN) * 2
DELIVERIES = ("straight 0.5", "left 0.45", "right 0.55", "straight 0.6")


def script(balls, tail):
    body = "".join(f"bowl {DELIVERIES[i % len(DELIVERIES)]} 90\n{GATES}" for i in range(balls))
    return HEAD + body + tail


def run(cricket, seed, text, folder):
    path = folder / f"seed{seed}.script"
    path.write_text(text)
    data = folder / f"data{seed}-{len(text)}"
    done = subprocess.run([cricket, "--headless", "--seed", str(seed), "--data-dir", str(data),
                           "--script", str(path)], capture_output=True, text=True, timeout=1800)
    return done.returncode, done.stdout + done.stderr


def failed_line(output):
    found = re.findall(r"script line (\d+): (.*)", output)
    return (int(found[-1][0]), found[-1][1]) if found else (None, "")


def play(cricket, seed, folder):
    code, output = run(cricket, seed, script(BALLS, "quit\n"), folder)
    line, reason = failed_line(output)
    if code == 0 or line is None:
        return False, "the side was never bowled out"
    if line <= HEAD.count("\n"):
        return None, f"the toss left the user batting ({reason})"
    balls = (line - HEAD.count("\n") - 1) // (1 + GATES.count("\n"))
    tail = "until Canvas/InningsCompletePanel active 60\ndump Canvas/InningsCompletePanel/Target\nquit\n"
    code, output = run(cricket, seed, script(balls, tail), folder)
    if code != 0:
        return False, f"after {balls} balls: {failed_line(output)[1]}"
    need = re.search(r'text="([^"]*NEED[^"]*)"', output)
    return True, f"after {balls} balls: {need.group(1) if need else 'innings complete'}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cricket", default="build/release/cricket")
    parser.add_argument("seeds", nargs="+", type=int)
    args = parser.parse_args()
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for seed in args.seeds:
            reached, what = play(args.cricket, seed, pathlib.Path(folder))
            mark = "skipped" if reached is None else "innings complete" if reached else "HANGS"
            print(f"seed {seed}: {mark}, {what}")
            failures += reached is False
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
