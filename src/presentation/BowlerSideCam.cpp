/*
 * Keeps a camera at a fixed offset from one actor and turned towards him, placing it anew each
 * frame. Enabling picks the target and frames it at once. Later frames pick again only for the
 * striker, so an umpire or bowler stays as chosen until the next enable.
 */
#include "presentation/BowlerSideCam.h"

#include <glm/vec3.hpp>

#include "match/Controller.h"
#include "match/UmpireManager.h"
#include "platform/animation/Animator.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "presentation/CameraMath.h"

platform::SceneObject* BowlerSideCam::Striker() {
  const BattingShotSelection* pair = Controller::BattingPair();
  if (!pair || pair->strinkerNonStriker.empty() || !pair->strinkerNonStriker.front()) return nullptr;
  return &pair->strinkerNonStriker.front()->object();
}

platform::SceneObject* BowlerSideCam::ChooseTarget() const {
  // With both flags set, the striker wins.
  if (batsmanCam) return Striker();
  if (umpireCam) {
    const UmpireManager* umpires = UmpireManager::GetSharedInstance();
    if (!umpires) return nullptr;
    return umpires->UmpireAnimator ? &umpires->UmpireAnimator->object() : &umpires->object();
  }
  const Controller* delivery = Controller::Instance();
  return delivery ? delivery->GetCurrentBowlerObject() : nullptr;
}

// Straight into its place: the view drawn before the first frame step is already the framing one,
// not one from the framed actor's feet.
void BowlerSideCam::OnEnable() {
  target = ChooseTarget();
  Frame();
}

void BowlerSideCam::OnFrame() {
  if (batsmanCam && target.get() != Striker()) target = Striker();
  Frame();
}

void BowlerSideCam::Frame() {
  const platform::SceneObject* framed = target.get();
  if (!framed) return;
  const glm::vec3 at = framed->position();
  // The offset runs along the world axes, whichever way he faces: with the defaults, an actor at
  // (2, 0, 10) puts the camera at (-3, 3, 1).
  object().SetPosition(at + glm::vec3(xOffset, yOffset, zOffset));
  camera_math::LookAt(object(), at);
}
