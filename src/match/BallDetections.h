#pragma once
// Contacts of the struck ball's body: the boundary ("BoundaryCollider") and the ground
// ("GroundCollider", which marks the bounce on the controller's struck ball).
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class BallDetections : public platform::Component, public platform::SingleInstance<BallDetections> {
 public:
  static BallDetections* GetInstance() { return Get(); }
  bool ballHitBoundry = false;

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnContactEnter(const platform::Contact& contact) override;
};
