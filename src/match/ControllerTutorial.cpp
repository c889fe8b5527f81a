/*
 * Starts the swing step of the bowling tutorial after a touch has ended, and tells whether the
 * batting hint is due at the start of an innings.
 */
#include "data/CurrentMatchTeam.h"
#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "match/Controller.h"
#include "match/ControllerInternal.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "presentation/ActionReplayManager.h"

using namespace controller_internal;

void Controller::TutorialBallSwing() {
  // Several touches can have scheduled this method, so the waiting calls are dropped and the step
  // starts once.
  CancelInvoke("TutorialBallSwing");
  const GUIManager* display = GUIManager::Instance();
  // While the power panel is up the step is skipped, not postponed.
  if (display && display->powerParent && display->powerParent->activeInHierarchy()) return;
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance())
    tutorial->StartBowlingTutorial(GameplayTutorial::TutorialMenus::tm_Bowling_SelectSwing, 0);
}

void Controller::ActiveBattingTapTC() {
  const GUIManager* display = GUIManager::Instance();
  if (display && display->Batting_SP_FirstBlocker) display->Batting_SP_FirstBlocker->SetActive(true);
}

bool Controller::FirstBallBattingHintDue() const {
  const MatchController* match = Match();
  if (!match || Multiplayer() || ActionReplayManager::Running()) return false;
  if (match->myInningType != MatchController::InningType::Batting) return false;
  const auto batting = match->BattingTeam();
  // Either count above zero rules the hint out, even if runs came before a ball was faced.
  if (!batting || batting->BallsFaced != 0 || batting->RunsScored != 0) return false;
  return platform::SecurePrefs::GetString(GameplayTutorial::kBattingTutorial, "") == "Off" &&
         platform::SecurePrefs::GetString(GameplayTutorial::kBattingTutOnce, "") == "True";
}
