#pragma once
// The match scene's phase switch: the opening gates with the field hidden, and the first ball
// with the field shown.
#include <cstdint>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class MatchStateManager : public platform::Component, public platform::SingleInstance<MatchStateManager> {
 public:
  enum class MatchState : std::int32_t {
    none = -1,
    InitialCamAndBlockers = 0,
    TossCamAndBlockers = 1,
    MatchFirstBall = 2,
    SecondInningFirstBall = 3
  };

  static MatchStateManager* Instance() { return Get(); }

  MatchState matchState = MatchState::none;

  // Stores the state; MatchFirstBall shows the field and starts the first ball,
  // InitialCamAndBlockers hides the field; other states are only stored.
  void ChangeMatchState(MatchState state);

 protected:
  void OnCreate() override { ClaimInstance(); }
  // Enters InitialCamAndBlockers unless the match was restored from a save.
  void OnStart() override;
};
