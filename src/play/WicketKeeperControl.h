#pragma once
// The wicket-keeper. So far showing and hiding his model (this component's object) and taking
// the fielders' throws: a throw announced to him is taken when the thrown ball reaches the end of
// its path at `ballReceiver`, and the ball is then collected. His moves and receiving animation come
// with the keeper's own code.
#include "match/ThrowBall.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/SingleInstance.h"


class WicketKeeperControl : public platform::Component, public platform::SingleInstance<WicketKeeperControl> {
 public:
  static WicketKeeperControl* Instance() { return Get(); }

  // Path index at which the keeper takes the delivery; -1 before he is activated.
  int closestBallPos = -1;
  bool KeeperWillCollectThrownBall = false;
  // Scene value: the point every throw is aimed at, by his gloves above the stumps.
  platform::SceneObject* ballReceiver = nullptr;
  // The throw announced to him, until he takes it.
  platform::Handle<ThrowBall> throwBallReceived;
  // Times ActivateKeeper was called (the speed read-out's companion).
  int activations = 0;
  // Finds the delivery's path point nearest the keeper (his move comes with the fielding code).
  void ActivateKeeper();
  void ResetKeeper();
  void KeeperWalk() {}
  // Off to the stumps once the ball is struck; the walk comes with the keeper's own code.
  void MoveToWickets() {}
  void CollectThrowExternal(ThrowBall* tBall);
  void EnableKeeper();
  void DisableKeeper();

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnPhysicsStep() override;
};
