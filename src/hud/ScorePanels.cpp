/*
 * Creates the HUD's text and picture widgets and leaves their addresses in the display, which can
 * then write scores and names without searching the scene. The widgets belong to the scene
 * objects, so the display's pointers hold only as long as those objects do. The order of the calls
 * is the order of the children.
 */
#include "hud/ScorePanels.h"

#include <string>

#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "platform/SceneObject.h"

using platform::SceneObject;
using Parts = ScreenParts;

void ScorePanels::Build(SceneObject& hud, GUIManager& display) {
  SceneObject& score = Parts::Node(hud, "ScorePanel");
  display.battingTeamFlag = &Parts::Picture(score, "BattingTeamFlag");
  display.battingTeamName = &Parts::Label(score, "BattingTeamName");
  display.scoreText = &Parts::Label(score, "Score");
  display.oversText = &Parts::Label(score, "Overs");
  display.bowlingTeamName = &Parts::Label(score, "BowlingTeamName");
  display.targetScore = &Parts::Label(score, "TargetScore");
  display.InningBasicDetailText_GP = &Parts::Label(Parts::Node(score, "InningBasicDetail", false), "Text");

  SceneObject& strip = Parts::Node(hud, "OversBallsData");
  display.OversBallsDataGO = &strip;
  // Emptied first, so that a second build leaves six texts and not twelve, with entry 0 on "Ball0"
  // of the new strip.
  display.overStatsTexts.clear();
  for (int i = 0; i < kOverStripBalls; ++i)
    display.overStatsTexts.push_back(&Parts::Label(strip, "Ball" + std::to_string(i)));

  SceneObject& players = Parts::Node(hud, "Players");
  SceneObject& batting = Parts::Node(players, "Batting");
  display.BattingFlag = &Parts::Picture(batting, "BattingFlag");
  display.striker = &Parts::Label(batting, "Striker");
  display.nonStriker = &Parts::Label(batting, "NonStriker");
  SceneObject& bowling = Parts::Node(players, "Bowling");
  display.BowlingFlag = &Parts::Picture(bowling, "BowlingFlag");
  display.bowler = &Parts::Label(bowling, "Bowler");
  display.BowlerCMData = &Parts::Label(bowling, "BowlerFigures");
}
