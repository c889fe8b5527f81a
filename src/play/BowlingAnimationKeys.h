#pragma once
// The bowling action's events on a bowler model: the computer batsman gets in line at the start,
// the camera moves to the pitch, the delivery is computed at "DetermineBall" and released at
// "ThrowBallBowler" with the id the first returned. The release starts the delivery clock (seconds
// of game time since the release), which runs until the ball's end resets it.
#include "platform/Component.h"

class BowlerMovement;

class BowlingAnimationKeys : public platform::Component {
 public:
  ::BowlerMovement* bowlerMovement = nullptr;
  // The ball in the bowler's hand: shown and hidden, never moved.
  platform::SceneObject* BallRenderer = nullptr;
  int ballID = 0;
  float ballDeliveredTimer = 0;
  bool ballDeliveredTimerCheck = false;

  // The computer batsman gets in line with the ball and chooses his inputs for it.
  void StartMovement();
  void StartCameraLerp();
  void DetermineBall();
  void ThrowBallBowler();
  void BallRendererOn();
  void BallRendererOff();

  // ---- A replayed ball: the recorded shot, run, cancel and back-to-crease inputs, each re-run at
  // its recorded time after the release on the scaled clock ----
  void ScheduleReplayInputs();
  void callbattingshotplay();
  void TakeRun_ForReplay();
  void CancelRun_ForReplay();
  void GetBackToCrease_ForReplay();

 protected:
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;
};
