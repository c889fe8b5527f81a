#pragma once
// Innings played by autoplay in the game's own scene, each started and each panel closed through
// the gates as the player does; the user bats first.
#include "hud/GUIMenuBlockers.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Click.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneManager.h"

namespace bench_support {

inline void AutoplayInnings() {
  platform::ui::Click("Canvas/HUD/MatchButtons/AutoplayButton");
  platform::ui::Click("Canvas/AutoplayScreen/InningsButton");
  // The loading screen's animation starts the innings at its end.
  platform::Runtime& runtime = platform::Runtime::Current();
  const platform::SceneObject* loading = runtime.Find("Canvas/AutoplayScreen/Loading");
  runtime.RunUntil([loading] { return !loading || !loading->activeInHierarchy(); }, 5);
  if (GUIMenuBlockers::Instance()->currentBlocker == GUIMenuBlockers::BlockerMenus::bm_OverComplete_MatchStats)
    platform::ui::Click("Canvas/OverCompletePanel/ContinueButton");
}

// From the bat-or-bowl choice to the innings break, closed.
inline void PlayFirstInnings() {
  GUIMenuBlockers::Instance()->SelectBatting();
  platform::ui::Click("Canvas/BatsmanSelectionPanel/BattingEntries/Row0");
  platform::ui::Click("Canvas/BatsmanSelectionPanel/BattingEntries/Row1");
  platform::ui::Click("Canvas/BatsmanSelectionPanel/ConfirmButton");
  platform::ui::Click("Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton");
  CutSceneManager::Instance()->DisableAllCutScenes();
  CutSceneAnimationKeys::FirstBall();
  AutoplayInnings();
  platform::ui::Click("Canvas/InningsCompletePanel/ContinueButton");
}

// The chase, from its opening bowler to the result.
inline void PlaySecondInnings(platform::Runtime& runtime) {
  platform::ui::Click("Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton");
  platform::ui::Click("Canvas/BatsmanSelectionPanel/ConfirmButton");
  runtime.Step(CutSceneAnimationKeys::kLongFade + CutSceneAnimationKeys::kFadeDelay + 0.1);
  AutoplayInnings();
}

}  // namespace bench_support
