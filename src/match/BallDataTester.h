#pragma once
// A test aid of the match scene: runs the match controller's per-ball statistics update on the
// current ball record when asked. Its figure fields are for the inspector and not read.
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class BallDataTester : public platform::Component, public platform::SingleInstance<BallDataTester> {
 public:
  static BallDataTester* GetSharedInstance() { return Get(); }

  int currentBall = 0;
  int runsScored = 0;
  int legBy = 0;
  int ByScore = 0;
  int OverThroughScore = 0;
  bool isSix = false;
  bool IsFour = false;

  // MatchController::UpdateBallStats on the current ball; nothing without a match or a ball record.
  void TestBall();

 protected:
  void OnStart() override { ClaimInstance(); }
};
