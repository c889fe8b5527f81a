#pragma once
// The persistent holder of the running match. So far only what the game-data records read of it:
// the shared enumerations, the two sides, which side the user plays and the innings in progress.
#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class CurrentMatchTeam;

class MatchController : public platform::Component, public platform::SingleInstance<MatchController> {
 public:
  enum class InningType : std::int32_t { None = 0, Batting = 1, Bowling = 2 };
  enum class WicketType : std::int32_t {
    None = 0,
    Bowled = 1,
    CatchOut = 2,
    RunOut = 3,
    StumpOut = 4,
    LBW = 5
  };
  enum class MatchResultType : std::int32_t { None = 0, Won = 1, Lost = 2, Tie = 3 };
  enum class InningNumber : std::int32_t {
    FirstInning = 0,
    SecondInning = 1,
    ThirdInning = 2,
    FourthInning = 3
  };

  // The live controller, or nullptr while none has been created.
  static MatchController* Instance() { return Get(); }

  // What the user's side does in the innings in progress.
  InningType myInningType = InningType::None;
  std::shared_ptr<CurrentMatchTeam> myTeam;
  std::shared_ptr<CurrentMatchTeam> enemyTeam;
  InningNumber CurrentInning = InningNumber::FirstInning;

  // myTeam while the user bats, otherwise enemyTeam.
  std::shared_ptr<CurrentMatchTeam> BattingTeam() const;
  // myTeam while the user bowls, otherwise enemyTeam.
  std::shared_ptr<CurrentMatchTeam> BowlingTeam() const;

 protected:
  void OnCreate() override { ClaimInstance(); }
};
