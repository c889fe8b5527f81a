#!/usr/bin/env python3
"""Writes the bowler's two animation controllers under assets/Animations/.

"Bowler.json" is the body: one state a trigger of the bowler's state machine, no events.
"BowlerActions.json" is the root: one run-up clip per bowling action, and its mirror "<action>_Left"
for a left-arm bowler, carrying the run-up by root motion (local +z: the model faces the batsman)
and the delivery's events in their order.
"""
import json
import pathlib

# Run-up length (m), release time and clip length (s) per action.
ACTIONS = {
    "medium_0": (6.0, 1.70, 2.15),
    "medium_1": (6.5, 1.75, 2.20),
    "spin_0": (3.5, 1.35, 1.85),
    "spin_1": (3.0, 1.25, 1.75),
    "spin_2": (4.0, 1.45, 1.95),
    "fast_0": (7.0, 1.90, 2.35),
    "fast_1": (7.0, 2.00, 2.45),
}

BODY_STATES = [("Idle", "bs_Idle", 1.0, True), ("RunupIdle", "bs_RunupIdle", 1.0, True),
               ("Runup_0", "bs_Runup_0", 2.4, False), ("Runup_1", "bs_Runup_1", 2.4, False),
               ("Runup_2", "bs_Runup_2", 2.4, False),
               ("Walk", "bs_Walk", 1.0, True), ("Run", "bs_Run", 0.8, True),
               ("Celebrate", "Celebrate", 2.0, False)]


def body():
    return {
        "parameters": [{"name": trigger, "type": "trigger"} for _, trigger, _, _ in BODY_STATES],
        "clips": [{"name": name, "length": length} for name, _, length, _ in BODY_STATES],
        "layers": [{
            "name": "Base", "defaultState": "Idle",
            "states": [dict({"name": name, "clip": name}, **({"loop": True} if loop else {"exit": "RunupIdle"}))
                       for name, _, _, loop in BODY_STATES],
            "transitions": [{"from": "Any", "to": name, "conditions": [{"trigger": trigger}]}
                            for name, trigger, _, _ in BODY_STATES],
        }],
    }


def action_clip(name, run, release, length):
    # The flight down the pitch starts with the run-up, so that its view is live by the release.
    events = [(0.0, "BallRendererOn"), (0.05, "StartMovement"), (0.1, "StartCameraLerp"),
              (round(release - 0.1, 2), "DetermineBall"), (release, "ThrowBallBowler"), (release, "BallRendererOff")]
    # The bowler covers almost all his run-up by the release and carries on a little in the follow-through.
    return {"name": name, "length": length,
            "events": [{"time": t, "method": m} for t, m in events],
            "rootMotion": {"displacement": [0, 0, run], "curve": [[round(release / length, 4), 0.9]]}}


def actions():
    names = [n for a in ACTIONS for n in (a, a + "_Left")]
    clips = [action_clip(n, *ACTIONS[n.removesuffix("_Left")]) for n in names]
    return {
        "parameters": [{"name": n, "type": "trigger"} for n in names],
        "clips": [{"name": "Stand", "length": 1.0}] + clips,
        "layers": [{
            "name": "Base", "defaultState": "Stand",
            "states": [{"name": "Stand", "clip": "Stand", "loop": True}] +
                      [{"name": n, "clip": n, "exit": "Stand"} for n in names],
            "transitions": [{"from": "Any", "to": n, "conditions": [{"trigger": n}]} for n in names],
        }],
    }


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Animations"
    for name, controller in (("Bowler.json", body()), ("BowlerActions.json", actions())):
        (root / name).write_text(json.dumps(controller, indent=1) + "\n")


if __name__ == "__main__":
    main()
