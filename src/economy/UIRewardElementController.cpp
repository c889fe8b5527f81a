/*
 * Playing shows the parent object and one animation, then schedules the hiding through Invoke,
 * which finds CloseAnimation by the name registered in the method table, so the two strings have
 * to stay the same.
 */
#include "economy/UIRewardElementController.h"

#include "platform/SceneObject.h"

namespace {

// An object left unassigned is skipped.
void Show(platform::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UIRewardElementController::RegisterMethods(platform::MethodTable& table) const {
  table.Add("CloseAnimation", &UIRewardElementController::CloseAnimation);
}

void UIRewardElementController::Play(platform::SceneObject* animator) {
  Show(AnimatorParentObject, true);
  Show(animator, true);
  Invoke("CloseAnimation", kShowSeconds);
}

void UIRewardElementController::PlayBallAnimation() { Play(ballAnimator); }
void UIRewardElementController::PlayTrophieAnimation() { Play(trophieAnimator); }

void UIRewardElementController::CloseAnimation() {
  Show(AnimatorParentObject, false);
  Show(ballAnimator, false);
  Show(trophieAnimator, false);
}
