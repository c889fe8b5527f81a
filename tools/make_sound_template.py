#!/usr/bin/env python3
"""Writes assets/Sound/PF_SoundManager.json: the sound service's clips with their lengths.

No audio ships; each clip is a resource name and a plausible length in seconds, enough for the
service to time its channels and commentary. Run from the repository root.
"""
import json
import random

EFFECTS = [  # in the order of the effect enumeration
    ("SixAudience", 3.4), ("BallHitGround", 0.35), ("BallHitBatFast", 0.45), ("BallHitBatMedium", 0.4),
    ("BallHitSlow", 0.35), ("BowlerBowlingForce", 0.6), ("WicketsBold", 0.9), ("CrowdClap", 2.6),
    ("ButtonClickNormal", 0.12), ("ButtonClickSpecial", 0.25), ("Howzatt", 1.3), ("Yayyyyy", 1.6),
    ("ClapAndNoise", 4.2),
]
AMBIENCE = [("BowlerRunningAudience", 8.0), ("CrowdLow", 30.0), ("CrowdMedium", 30.0), ("CrowdHigh", 30.0)]
SITUATIONS = """c_GoodBat_30Runs c_GoodBat_50Runs c_GoodBat_100Runs c_GoodBat_100Runs_HittingBoundaryToGet100
c_Runs_OneRunTaken_Single c_Runs_TwoRunsTaken c_Runs_ThreeRunsTaken c_Runs_Four c_Runs_Six c_MissBall c_DotBall
c_ShotType_GoodShot c_ShotType_DefensiveShot c_ShotType_DriveShot c_BatsmanFirstRun
c_BatsmanOpenInningsWithBoundary c_NewBatsmanAtCrease c_Out_Generic c_Out_Bowled c_Out_Catch c_Out_Catch_Blinder
c_Out_RunOut c_NoBall c_WideBall c_GoodFielding c_InningsFirstBall c_FirstInningsComplete c_SecondInningsStarting
c_Win_BattingTeam c_Win_BattingTeam_HighestRunChaseOnGround c_Win_BowlingTeam c_OverComplete_GoodForBattingTeam
c_OverComplete_GoodForBowlingTeam c_PitchReport_ForDry c_PitchReport_ForDusty c_PitchReport_ForGrassy
c_BeforeMatchStart_BowlingTeamEntry c_BeforeMatchStart_OpeningBatsmanEntry
c_BeforeMatchStart_OnTeamOrderScreen_Morning c_BeforeMatchStart_OnTeamOrderScreen_Evening c_Toss_Introduction
c_Toss_CallsHeads c_Toss_CallsTail c_Toss_HeadsWin c_Toss_TailWin c_Toss_ElectedBat c_Toss_ElectedBowl c_FreeHit
c_Wicket_Noball c_Wicket_Freehit c_BatsmanComing_Out c_BatsmanComing_In c_MatchBreak_Short c_FieldChange
c_MakeOrBreakSituation c_ManOfTheMatch c_BrilliantShot c_BowleratRunupMark""".split()
# The decision is spoken as the side's name followed by the rest of the line.
NAME_FIRST = {"c_Toss_ElectedBat", "c_Toss_ElectedBowl"}
TEAMS = ["Australia", "India", "England", "New Zealand", "South Africa", "Pakistan", "West Indies", "Sri Lanka",
         "Bangladesh", "Afghanistan", "Zimbabwe", "Canada", "Ireland", "Netherlands", "Scotland"]


def clip(name, length):
    return {"name": name, "length": round(length, 2)}


def commentary(language, rng):
    out = []
    for value, situation in enumerate(SITUATIONS):
        stem = situation[2:]
        alternatives = []
        for a in range(rng.randint(2, 4)):
            clips = []
            if situation in NAME_FIRST:
                clips.append(clip("TeamNameVoices/Australia", 0.9))
            for part in range(rng.randint(1, 3)):
                clips.append(clip(f"Commentary/{language}/{stem}_{a + 1}{'abc'[part]}", rng.uniform(1.1, 3.4)))
            alternatives.append(clips)
        out.append({"type": value, "name": situation, "alternatives": alternatives})
    return out


def main():
    rng = random.Random(4106)
    template = {
        "effects": [clip(f"Sounds/{n}", l) for n, l in EFFECTS],
        "ambience": [clip(f"Ambience/{n}", l) for n, l in AMBIENCE],
        "commentary": {"English": commentary("English", rng), "Hindi": commentary("Hindi", rng)},
        "teamNameVoices": [clip(f"TeamNameVoices/{t}", 0.6 + 0.05 * len(t)) for t in TEAMS],
    }
    # One clip list or situation a line, so a change reads as a small diff.
    def block(items, indent):
        return "[\n" + ",\n".join(indent + json.dumps(i, ensure_ascii=False) for i in items) + "\n" + indent[:-1] + "]"

    lines = ["{"]
    lines.append(' "effects": ' + block(template["effects"], "  ") + ",")
    lines.append(' "ambience": ' + block(template["ambience"], "  ") + ",")
    lines.append(' "commentary": {')
    lines.append('  "English": ' + block(template["commentary"]["English"], "   ") + ",")
    lines.append('  "Hindi": ' + block(template["commentary"]["Hindi"], "   "))
    lines.append(" },")
    lines.append(' "teamNameVoices": ' + block(template["teamNameVoices"], "  "))
    lines.append("}")
    with open("assets/Sound/PF_SoundManager.json", "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
