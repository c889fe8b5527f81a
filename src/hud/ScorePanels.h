#pragma once
// Lays out the display's score, target and player panels under the play HUD and wires them into
// GUIManager:
// "ScorePanel": "BattingTeamFlag" (battingTeamFlag), "BattingTeamName", "Score", "Overs",
//   "BowlingTeamName", "TargetScore", and "InningBasicDetail/Text" (InningBasicDetailText_GP, its
//   frame hidden until a five-day match shows it);
// "OversBallsData" (OversBallsDataGO): the over strip's texts "Ball0" to "Ball5";
// "Players": "Batting" (0 "BattingFlag", 1 "Striker", 2 "NonStriker") and "Bowling"
//   (0 "BowlingFlag", 1 "Bowler", 2 "BowlerFigures" = BowlerCMData).
namespace platform {
class SceneObject;
}
class GUIManager;

class ScorePanels {
 public:
  static constexpr int kOverStripBalls = 6;

  static void Build(platform::SceneObject& hud, GUIManager& display);
};
