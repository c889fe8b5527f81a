#pragma once
// Batting input of the user and of the computer batsman. So far the computer-batsman switches,
// the clearing of the batting toggles at an innings change and the ball's input clocks: the time
// since the struck ball's launch and, per run, cancel and back-to-crease input, the bowler's
// delivery clock at that moment.
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class BattingInputManager : public platform::Component, public platform::SingleInstance<BattingInputManager> {
 public:
  static BattingInputManager* Instance() { return Get(); }

  // The computer bats; it advances down the pitch.
  bool aiEnabled = false;
  bool aiAdvance = false;
  bool AllowToPlayShot = true;
  bool didTakeRunThisBall = false;
  // The struck ball was launched this ball; seconds since then, counted while set.
  bool ShotPlayed = false;
  float ShotPlayedTimer = 0;
  std::vector<float> runTakenTimer;
  std::vector<float> runCancelTimer;
  std::vector<float> getBackToCreaseTimer_BIPM;
  // Delivery points at which the computer batsman was asked to play (advance or not).
  int aiShotsAsked = 0;
  // Starts the computer batsman's shot; the shot itself comes with the batting code.
  void AIShotPlay(bool advance);

  // The batting toggles belong to the batting controls, which do not exist yet.
  void ClearBattingToggles();
  // The ball's clocks back to none, for the next ball.
  void ResetBallTimers();

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnFrame() override;
};
