#pragma once
// Signature (stable, called by the "Gameplay" scene builder):
//   static MatchData& ScoreboardScreens::Build(platform::SceneObject& canvas);
//
// Builds the scoreboard's screens in code below a canvas object: the line-up screen, the
// batting and bowling team sheets (the bowling sheet doubles as the bowling card), the batting
// scorecard, the over-complete panel with its over strip, the pause screen (both with buttons that
// open the two cards over them), the three career cards, the innings-break panel, the match-complete
// panel (result, sides, summary, rewards, a continue button and the hidden rating prompt) and
// the match buttons, each in the child order the scoreboard addresses by position. Adds the
// scoreboard component (`MatchData`) on a child "Scoreboard" of the canvas, wires every object it
// reaches into its fields, and returns it. Every screen but the line-up screen starts hidden;
// showing them is the blocker panels' concern, and their continue buttons are wired by the gate
// panels (GatePanels). Call it inside Runtime::Build (or outside it: the component is then
// created at once).
#include <string>

class MatchData;
namespace platform {
class SceneObject;
}

class ScoreboardScreens {
 public:
  static MatchData& Build(platform::SceneObject& canvas);

  // The template that the over strips copy for each ball: an image with child 0 the chip text.
  static constexpr const char* kBallChipTemplate = "Scoreboard/BallChip";

  // Names of the screens' root objects below the canvas.
  static constexpr const char* kLineupScreen = "LineupScreen";
  static constexpr const char* kBatsmanSelection = "BatsmanSelectionPanel";
  static constexpr const char* kBowlerSelection = "BowlerSelectionPanel";
  static constexpr const char* kBattingScoreCard = "BattingScoreCard";
  static constexpr const char* kOverComplete = "OverCompletePanel";
  static constexpr const char* kPauseScreen = "PauseScreen";
  static constexpr const char* kBatsmanStats = "BatsmanStatsCard";
  static constexpr const char* kBowlerStats = "BowlerStatsCard";
  static constexpr const char* kWicketDownStats = "WicketDownBatsmanCard";
  static constexpr const char* kInningsComplete = "InningsCompletePanel";
  static constexpr const char* kMatchComplete = "MatchCompletePanel";
  static constexpr const char* kMatchButtons = "MatchButtons";
};
