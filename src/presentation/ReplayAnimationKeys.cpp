/*
 * The banner's switch event flips `isreplayStart`, and its end event reads that flag to tell the
 * intro from the outro, so in each pass the switch has to come before the end. The skip button is
 * shown by a delayed call that the outro's switch cancels.
 */
#include "presentation/ReplayAnimationKeys.h"

#include "match/Controller.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"

namespace {
void RunnersToIdle(BattingShotSelection& pair) {
  for (BatsmanRunnerControl* runner : pair.strinkerNonStriker)
    if (runner && runner->animator && runner->animator->controller())
      runner->animator->SetTrigger("RunnerIdle");
  if (pair.brControl && pair.brControl->shotAnimator)
    if (auto* stroke = pair.brControl->shotAnimator->object().GetComponent<platform::Animator>())
      stroke->speed = 1;
  pair.ResetBattingPositions();
}
}  // namespace

void ReplayAnimationKeys::SwitchReplayCams() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  isreplayStart = !isreplayStart;
  if (isreplayStart) {
    if (replay) {
      replay->EnableReplayCamera();
      replay->OnlyReplayCamera = true;
    }
    Invoke("turnSkipButtonOn", kSkipButtonDelay);
    return;
  }
  // An outro that begins less than 1.5 s after the intro's switch would otherwise leave the
  // delayed call pending, and the skip button would appear once the replay is over.
  CancelInvoke("turnSkipButtonOn");
  if (BattingShotSelection* pair = Controller::BattingPair()) RunnersToIdle(*pair);
  if (replay) replay->ReplayComplete();
}

void ReplayAnimationKeys::TurnOffBGGO() {
  object().SetActive(false);
  // A flag still set means the intro has just ended and the replay is running, so its canvas has
  // to stay up.
  if (isreplayStart) return;
  const ActionReplayManager* replay = ActionReplayManager::instance();
  if (replay && replay->ReplayCanvas) replay->ReplayCanvas->SetActive(false);
}

void ReplayAnimationKeys::turnSkipButtonOn() {
  const ActionReplayManager* replay = ActionReplayManager::instance();
  if (!replay || !replay->SkipBtn) return;
  replay->SkipBtn->SetActive(true);
  replay->SetSkipEnabled(true);
}

void ReplayAnimationKeys::RegisterMethods(platform::MethodTable& table) const {
  table.Add("SwitchReplayCams", &ReplayAnimationKeys::SwitchReplayCams);
  table.Add("TurnOffBGGO", &ReplayAnimationKeys::TurnOffBGGO);
  // The name has to match the string given to `Invoke` and `CancelInvoke` above.
  table.Add("turnSkipButtonOn", &ReplayAnimationKeys::turnSkipButtonOn);
}
