#pragma once
// The wicket-keeper. So far only showing and hiding his model (this component's object).
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class WicketKeeperControl : public platform::Component, public platform::SingleInstance<WicketKeeperControl> {
 public:
  static WicketKeeperControl* Instance() { return Get(); }

  // Path index at which the keeper takes the delivery; -1 before he is activated.
  int closestBallPos = -1;
  bool KeeperWillCollectThrownBall = false;
  // Times ActivateKeeper was called (the speed read-out's companion).
  int activations = 0;
  // Finds the delivery's path point nearest the keeper (his move comes with the fielding code).
  void ActivateKeeper();
  void ResetKeeper();
  void KeeperWalk() {}
  // Off to the stumps once the ball is struck; the walk comes with the keeper's own code.
  void MoveToWickets() {}
  void CollectThrowExternal(platform::SceneObject* thrownBall);
  void EnableKeeper();
  void DisableKeeper();

 protected:
  void OnCreate() override { ClaimInstance(); }
};
