#pragma once
// Batting input of the user and of the computer batsman. So far only the computer-batsman
// switches and the clearing of the batting toggles at an innings change.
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
  // Delivery points at which the computer batsman was asked to play (advance or not).
  int aiShotsAsked = 0;
  // Starts the computer batsman's shot; the shot itself comes with the batting code.
  void AIShotPlay(bool advance);

  // The batting toggles belong to the batting controls, which do not exist yet.
  void ClearBattingToggles();

 protected:
  void OnCreate() override { ClaimInstance(); }
};
