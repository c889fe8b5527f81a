#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "hud/ScreenParts.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Runtime.h"

namespace {
constexpr double kTimingOverlaySeconds = 3.5;

bool UserIn(MatchController::InningType role) {
  const MatchController* match = MatchController::Get();
  return match && match->myInningType == role;
}
}  // namespace

void GUIManager::ShowTimingSliderTutorial() {
  if (!GameplayTutorial::ShowTimingHelp || !UserIn(MatchController::InningType::Batting) ||
      PF_NetworkController::MultiplayerMatch())
    return;
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance())
    tutorial->StartBattingTutorial(GameplayTutorial::TutorialMenus::tm_Batting_TimingVal, 1);
  StartRoutine(TimingTutorialClose());
  GameplayTutorial::ShowTimingHelp = false;
}

// Real time, so the overlay closes even while something else holds the game at time scale 0;
// an overlay opened since is not this timer's to close.
platform::Routine GUIManager::TimingTutorialClose() {
  co_await platform::Wait::RealSeconds(kTimingOverlaySeconds);
  GameplayTutorial* tutorial = GameplayTutorial::Instance();
  if (tutorial && tutorial->TM_Current == GameplayTutorial::TutorialMenus::tm_Batting_TimingVal)
    tutorial->HideTutorial();
}

void GUIManager::SP_TapToContinueBtn(int val) {
  if (val == 0) {
    ScreenParts::Show(Batting_SP_FirstBlocker, false);
    ScreenParts::Show(Bowling_SP_FirstBlocker, false);
    runtime().SetTimeScale(1);
  } else if (UserIn(MatchController::InningType::Bowling)) {
    ScreenParts::Show(Bowling_SP_FirstBlocker, false);
  } else if (UserIn(MatchController::InningType::Batting)) {
    ScreenParts::Show(Batting_SP_FirstBlocker, false);
    runtime().SetTimeScale(1);
    // Only the held-back delivery starts: a hint shown again by the controls starts no second one.
    Controller* delivery = Controller::Instance();
    if (delivery && delivery->waitsForFirstBallTap) {
      delivery->waitsForFirstBallTap = false;
      delivery->InvokeDelayedBowlStart(2);
    }
  }
  ScreenParts::Show(FieldWindowSmall, true);
}
