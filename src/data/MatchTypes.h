#pragma once
// The value enumerations a match is described by: its set-up, its innings and sessions, its
// balls and its result. The controller, the match's records and the saved match share them.
#include <cstdint>

enum class MatchTypes : std::int32_t {
  None = 0,
  SinglePlayerQuickMatch = 1,
  MultiplayerRandomMatch = 2,
  ChallangeAFriend = 3
};
enum class MatchDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };
enum class PitchCondition : std::int32_t { Dry = 0, Dusty = 1, Green = 2 };
enum class DayTime : std::int32_t { Day = 0, Night = 1, DaynNight = 2 };
// What the user's side does in the current innings.
enum class InningType : std::int32_t { None = 0, Batting = 1, Bowling = 2 };
enum class BallType : std::int32_t { legit = 0, noBall = 1, WideBall = 2 };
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
enum class SessionNumber : std::int32_t { FirstSession = 0, SecondSession = 1, ThirdSession = 2 };
