#pragma once
// The field. So far only the fielders' visibility, the active fielder and the two boundary
// reactions, which belong to the fielders' behaviour and do nothing yet.
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class FielderAI;

class FielderManager : public platform::Component, public platform::SingleInstance<FielderManager> {
 public:
  static FielderManager* Instance() { return Get(); }

  std::vector<FielderAI*> fielders;
  // The fielder who took the ball (the catcher after a catch).
  FielderAI* currentActiveFielder = nullptr;
  // A fielder holds the ball.
  bool isBallInHandOfFielder = false;
  // The fielders' animations and placement come with the fielding code.
  void ResetFielders() {}
  void SetIdleAnimationStateOfAllFielders() {}
  void SetStraightIdleAnimationStateOfAllFielders() {}

  // Every fielder but `fielderAI` (none: every fielder) stops.
  void DeActivateOtherFielders(FielderAI* fielderAI);
  void WalkToStopFielder();
  void EnableAllFielders();
  // The bowler's fielder model is not in `fielders`, so `exceptBowler` changes nothing yet.
  void DisableAllFielders(bool exceptBowler);

 protected:
  void OnCreate() override { ClaimInstance(); }
};
