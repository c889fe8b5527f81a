#!/usr/bin/env python3
"""Writes the wicket-keeper's animation controller, assets/Animations/Keeper.json.

One state a trigger, named as the trigger (60 frames a second). The four collects of a delivery,
"wk_CollectLow" ... "wk_CollectJump", have the ball in the gloves at the frame the keeper's timing
expects (his `animFramesForStyle`) and raise `PreStumpsCheck` there and `StumpsCheck` a quarter of
a second later, well inside the 1.5 s after which a collected ball ends. The receiving of a throw,
"wk_ReceiveThrow", has the ball in the gloves at frame 25 (his `collectThrowFrame`) and then breaks
the stumps: `PreWicketsHit` in the gloves, `WicketsHit` as the bails go, `ThrowReceived` after it,
so that a run-out is recorded before the ball is taken as collected.
"""
import json
import pathlib

LOOPS = [("wk_SitIdle", 60), ("wk_MoveLeft", 30), ("wk_MoveRight", 30), ("wk_Run", 40), ("wk_StandWait", 60),
         ("wk_Walk", 60)]
# Style, frame the ball is in the gloves, clip frames.
COLLECTS = [("Low", 35, 80), ("Mid", 22, 70), ("High", 48, 90), ("Jump", 26, 80)]
STUMPS_CHECK_AFTER = 15
# He gathers the throw and takes the bails off 0.3 s after it is in his gloves: a run-out is a
# close call, not the rule for a single pushed into the ring.
RECEIVE_CONTACT, WICKETS_HIT, THROW_RECEIVED, RECEIVE_FRAMES = 25, 43, 48, 70


def clip(name, frames, events=()):
    entry = {"name": name, "frames": frames}
    if events:
        entry["events"] = [{"frame": f, "method": m} for f, m in events]
    return entry


def controller():
    collects = ["wk_Collect" + style for style, _, _ in COLLECTS]
    clips = [clip(n, f) for n, f in LOOPS]
    clips += [clip("wk_Collect" + style, frames,
                   [(contact, "PreStumpsCheck"), (contact + STUMPS_CHECK_AFTER, "StumpsCheck")])
              for style, contact, frames in COLLECTS]
    clips.append(clip("wk_ReceiveThrow", RECEIVE_FRAMES,
                      [(RECEIVE_CONTACT, "PreWicketsHit"), (WICKETS_HIT, "WicketsHit"),
                       (THROW_RECEIVED, "ThrowReceived")]))
    states = [{"name": n, "clip": n, "loop": True} for n, _ in LOOPS]
    states += [{"name": n, "clip": n, "exit": "wk_StandWait"} for n in collects + ["wk_ReceiveThrow"]]
    triggers = [n for n, _ in LOOPS] + collects + ["wk_ReceiveThrow"]
    return {
        "parameters": [{"name": t, "type": "trigger"} for t in triggers],
        "clips": clips,
        "layers": [{"name": "Base", "defaultState": "wk_SitIdle", "states": states,
                    "transitions": [{"from": "Any", "to": t, "conditions": [{"trigger": t}]} for t in triggers]}],
    }


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Animations"
    (root / "Keeper.json").write_text(json.dumps(controller(), indent=1) + "\n")


if __name__ == "__main__":
    main()
