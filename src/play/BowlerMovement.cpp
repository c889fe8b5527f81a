#include "play/BowlerMovement.h"

#include "match/Controller.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"

namespace {
constexpr BowlerMovement::BowlerState kStates[] = {
    BowlerMovement::BowlerState::bs_Idle, BowlerMovement::BowlerState::bs_RunupIdle,
    BowlerMovement::BowlerState::bs_Runup, BowlerMovement::BowlerState::bs_Walk,
    BowlerMovement::BowlerState::bs_Run};
}

const char* BowlerMovement::StateName(BowlerState state) {
  switch (state) {
    case BowlerState::bs_Idle:
      return "bs_Idle";
    case BowlerState::bs_RunupIdle:
      return "bs_RunupIdle";
    case BowlerState::bs_Runup:
      return "bs_Runup";
    case BowlerState::bs_Walk:
      return "bs_Walk";
    case BowlerState::bs_Run:
      return "bs_Run";
  }
  return "bs_Idle";
}

platform::Animator* BowlerMovement::Animator() const {
  return object().GetComponent<platform::Animator>();
}

void BowlerMovement::SwitchState(BowlerState state) {
  bowlerState = state;
  if (platform::Animator* animator = Animator(); animator && animator->controller())
    animator->SetTrigger(StateName(state));
}

void BowlerMovement::ResetBowlerTriggers() {
  platform::Animator* animator = Animator();
  if (!animator || !animator->controller()) return;
  for (BowlerState state : kStates) animator->ResetTrigger(StateName(state));
}

void BowlerMovement::SkipToStart() {
  const Controller* controller = Controller::Instance();
  if (controller && controller->startingPoint) object().SetPosition(controller->startingPoint->position());
  bowlerState = BowlerState::bs_RunupIdle;
  if (platform::Animator* animator = Animator(); animator && animator->controller()) animator->Play("Idle");
}

void BowlerMovement::BowlerWalkEnd() {
  bowlerState = BowlerState::bs_RunupIdle;
  if (Controller* controller = Controller::Instance())
    controller->NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
}

void BowlerMovement::RegisterMethods(platform::MethodTable& table) const {
  table.Add("BowlerWalkEnd", &BowlerMovement::BowlerWalkEnd);
}
