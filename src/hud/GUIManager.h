#pragma once
// The in-match heads-up display. So far only what the match flow calls: the score, overs and
// over-strip displays, the target line and the scorecard headers are drawn by the display code,
// so those calls show nothing yet. The six-distance text is written by the match controller.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class CurrentMatchTeam;
namespace platform {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace platform

class GUIManager : public platform::Component, public platform::SingleInstance<GUIManager> {
 public:
  static GUIManager* Instance() { return Get(); }

  // The display's over strip; its first child is the ball-chip template.
  platform::SceneObject* OverBallsDetailGO = nullptr;
  platform::ui::Text* SixDistText = nullptr;

  void SetScore(int score, int wickets);
  void SetOvers(int overs, int balls);
  void SetOversStats(const std::vector<std::string>& overStats);
  // The target line; empty where no line is returned.
  std::string UpdateTargetScore();
  void DisableRunnerUI();
  void SetBattingTeamInScoreCard(const std::shared_ptr<CurrentMatchTeam>& battingTeam);
  void UpdateScorecardFlags(const std::shared_ptr<CurrentMatchTeam>& battingTeam,
                            const std::shared_ptr<CurrentMatchTeam>& bowlingTeam);
  void UpdateInningBasicDetailEverywhere();

 protected:
  void OnCreate() override { ClaimInstance(); }
};
