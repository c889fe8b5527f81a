#!/usr/bin/env python3
"""Writes the fielder's animation controller, assets/Animations/Fielder.json.

The base layer holds one state a trigger. The collecting and catching clips raise `BallCollected`
at the frame the fielder's timing expects the ball in his hands (60 frames a second) and
`CollectComplete` at their end; the low collect has three variants, chosen by the integer
"CollectBallLowAnimNum" and named "Collect_Low_<n>". The throw raises `ThrowBall` at its release and
`ThrowComplete` at its end. A second layer holds the pose: crouched ready to catch while the boolean
"FielderReadyToCatch" is set, upright otherwise.
"""
import json
import pathlib

LOOPS = [("Idle", 60), ("Wait", 60), ("Run", 42), ("Walk", 60)]
# State, trigger, contact frame, clip frames. A collect ends with the fielder up and balanced to
# throw, about a second after the ball is in his hands, and the throw's wind-up and step take 0.7 s
# before the release: with the keeper's gather at the stumps, a single pushed into the ring is safe
# and a run-out a close call.
CONTACTS = [("Collect_Low_1", "Collect_Low", 45, 105), ("Collect_Low_2", "Collect_Low", 45, 101),
            ("Collect_Low_3", "Collect_Low", 45, 109), ("Collect_Mid", "Collect_Mid", 30, 90),
            ("Collect_High", "Collect_High", 28, 88), ("Catch_Low", "Catch_Low", 50, 90),
            ("Catch_Mid", "Catch_Mid", 50, 90), ("Catch_High", "Catch_High", 42, 90)]
THROW_RELEASE, THROW_FRAMES = 42, 66
CELEBRATE_FRAMES = 120

TRIGGERS = ["Idle", "Wait", "Run", "Walk", "Throw", "Celebrate", "Catch_Low", "Catch_Mid", "Catch_High",
            "Collect_Low", "Collect_Mid", "Collect_High"]


def contact_clip(name, contact, frames):
    return {"name": name, "frames": frames,
            "events": [{"frame": contact, "method": "BallCollected"}, {"frame": frames, "method": "CollectComplete"}]}


def low_variant(state):
    return int(state.rsplit("_", 1)[1]) if state.startswith("Collect_Low_") else None


def transition(state, trigger):
    conditions = [{"trigger": trigger}]
    if low_variant(state) is not None:
        conditions.append({"int": "CollectBallLowAnimNum", "equals": low_variant(state)})
    return {"from": "Any", "to": state, "conditions": conditions}


def controller():
    clips = [{"name": n, "frames": f} for n, f in LOOPS]
    clips += [contact_clip(n, c, f) for n, _, c, f in CONTACTS]
    clips.append({"name": "Throw", "frames": THROW_FRAMES,
                  "events": [{"frame": THROW_RELEASE, "method": "ThrowBall"},
                             {"frame": THROW_FRAMES, "method": "ThrowComplete"}]})
    clips.append({"name": "Celebrate", "frames": CELEBRATE_FRAMES})
    clips += [{"name": "Straight", "frames": 60}, {"name": "ReadyToCatch", "frames": 60}]
    states = [{"name": n, "clip": n, "loop": True} for n, _ in LOOPS]
    states += [{"name": n, "clip": n, "exit": "Idle"} for n, _, _, _ in CONTACTS]
    states += [{"name": n, "clip": n, "exit": "Idle"} for n in ("Throw", "Celebrate")]
    transitions = [{"from": "Any", "to": n, "conditions": [{"trigger": n}]}
                   for n in ("Idle", "Wait", "Run", "Walk", "Throw", "Celebrate")]
    transitions += [transition(n, t) for n, t, _, _ in CONTACTS]
    pose = {"name": "Pose", "defaultState": "Straight",
            "states": [{"name": "Straight", "clip": "Straight", "loop": True},
                       {"name": "ReadyToCatch", "clip": "ReadyToCatch", "loop": True}],
            "transitions": [
                {"from": "Straight", "to": "ReadyToCatch",
                 "conditions": [{"bool": "FielderReadyToCatch", "equals": True}]},
                {"from": "ReadyToCatch", "to": "Straight",
                 "conditions": [{"bool": "FielderReadyToCatch", "equals": False}]}]}
    return {
        "parameters": [{"name": t, "type": "trigger"} for t in TRIGGERS] +
                      [{"name": "FielderReadyToCatch", "type": "bool", "default": False},
                       {"name": "CollectBallLowAnimNum", "type": "int", "default": 1}],
        "clips": clips,
        "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "transitions": transitions}, pose],
    }


def main():
    root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Animations"
    (root / "Fielder.json").write_text(json.dumps(controller(), indent=1) + "\n")


if __name__ == "__main__":
    main()
