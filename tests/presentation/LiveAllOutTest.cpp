// A side bowled out live, the user's spinners bowling at the computer: the tenth wicket ends the
// innings (or, in the last innings, the match) whether its replay is watched, skipped or switched
// off, and the boundaries replayed off the spinners on the way each lead to the next ball. Once a
// spinner has been hit for a boundary the outcome model's fixed draw makes every ball one the
// computer's batsman means to get out to (a soft lofted shot), so the side falls in a few overs
// however well it bats.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "data/PF_Player.h"
#include "hud/GUIMenuBlockers.h"
#include "match/LiveInnings.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Click.h"
#include "presentation/ActionReplayManager.h"

namespace {
using testing_support::LiveInnings;
using Gate = GUIMenuBlockers::BlockerMenus;
using Type = PF_PlayerBowlingData::BowlerType;

enum class Replays { Off, Watched, Skipped };

std::string Name(Replays replays) {
  switch (replays) {
    case Replays::Off:
      return "ReplaysOff";
    case Replays::Watched:
      return "Watched";
    case Replays::Skipped:
      return "Skipped";
  }
  return {};
}

// A draw of the outcome model that falls in its wicket range.
constexpr int kDismissalDraw = 1;

bool Spinner(const PF_Player& player) {
  const Type type = player.playerBowlingData.bowlerType;
  return type == Type::RAOS || type == Type::LAOS || type == Type::RALS || type == Type::LALS;
}

// India's two left-arm spinners (the `spin_2` action) bowl every over they may.
bool StartSpin(LiveInnings& innings, Replays replays, MatchMode mode = MatchMode::ODI, int overs = 50) {
  platform::SecurePrefs::SetInt("ReplayOn", replays == Replays::Off ? 0 : 1);
  innings.preferredBowler = Spinner;
  return innings.Start("India", "New Zealand", overs, mode);
}

// Plays until the innings is over, skipping each dismissal's replay as soon as its button shows
// when asked to, every ball a dismissal drawn after the first boundary off a spinner;
// false, with `error`, when no ball is counted for a minute of game time.
bool PlayItOut(LiveInnings& innings, Replays replays, int& spinBoundaries) {
  ActionReplayManager& replay = *ActionReplayManager::instance();
  MatchController& match = innings.Match();
  match.testRandomValue = kDismissalDraw;
  double mark = innings.runtime.time();
  const PerBallData* counted = match.PreviousBallDataStats.get();
  while (!innings.InningsOver()) {
    innings.Step();
    if (const PerBallData* ball = match.PreviousBallDataStats.get(); ball != counted) {
      counted = ball;
      mark = innings.runtime.time();
      if ((ball->isFour || ball->isSix) && match.bowler && Spinner(*match.bowler)) ++spinBoundaries;
      match.useTestRandomValue = spinBoundaries > 0;
    }
    const PerBallData* current = match.CurrentBallDataStats.get();
    if (replays == Replays::Skipped && replay.isInReplayMode && replay.SkipBtn && replay.SkipBtn->activeSelf() &&
        current && current->wicket != MatchController::WicketType::None)
      platform::ui::Click(*replay.SkipBtn);
    if (innings.runtime.time() - mark > 60) {
      innings.error = "no ball counted for a minute: " + innings.Describe();
      return false;
    }
  }
  return true;
}

class SpinAllOut : public ::testing::TestWithParam<std::tuple<std::uint64_t, Replays>> {};

TEST_P(SpinAllOut, TheTenthWicketOpensTheInningsBreak) {
  const auto [seed, replays] = GetParam();
  LiveInnings innings(seed);
  ASSERT_TRUE(StartSpin(innings, replays)) << innings.error;
  int spinBoundaries = 0;
  ASSERT_TRUE(PlayItOut(innings, replays, spinBoundaries)) << innings.error;
  EXPECT_EQ(innings.Batting().WicketsLost, 10) << "these seeds bowl the side out";
  EXPECT_EQ(GUIMenuBlockers::Instance()->currentBlocker, Gate::bm_InningComplete_MatchStats);
  EXPECT_GT(spinBoundaries, 0) << "no boundary off the spinners to replay";
  EXPECT_FALSE(ActionReplayManager::instance()->isReplayBall);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpinAllOut,
                         ::testing::Combine(::testing::Values(1, 2),
                                            ::testing::Values(Replays::Off, Replays::Watched, Replays::Skipped)),
                         [](const auto& info) {
                           return "Seed" + std::to_string(std::get<0>(info.param)) + Name(std::get<1>(info.param));
                         });

class LastInningsAllOut : public ::testing::TestWithParam<Replays> {};

// A chase of a target out of reach: the tenth wicket wins the match for the bowling side.
TEST_P(LastInningsAllOut, TheTenthWicketWinsTheMatchForTheBowlingSide) {
  LiveInnings innings(1);
  ASSERT_TRUE(StartSpin(innings, GetParam())) << innings.error;
  MatchController& match = innings.Match();
  match.lastInnings = true;
  match._targetScore = 999;
  int spinBoundaries = 0;
  ASSERT_TRUE(PlayItOut(innings, GetParam(), spinBoundaries)) << innings.error;
  EXPECT_EQ(innings.Batting().WicketsLost, 10);
  EXPECT_EQ(match.WinnerIs, "bowl");
  ASSERT_TRUE(innings.runtime.RunUntil(
      [] { return GUIMenuBlockers::Instance()->currentBlocker == Gate::bm_MatchComplete_MatchStats; }, 60))
      << "no result after the match-won scene: " << innings.Describe();
}

INSTANTIATE_TEST_SUITE_P(Replays, LastInningsAllOut,
                         ::testing::Values(Replays::Off, Replays::Watched, Replays::Skipped),
                         [](const auto& info) { return Name(info.param); });

TEST(FiveDayAllOut, TheTenthWicketOfAWatchedReplayEndsTheInnings) {
  LiveInnings innings(1);
  ASSERT_TRUE(StartSpin(innings, Replays::Watched, MatchMode::TestMatch, 90)) << innings.error;
  int spinBoundaries = 0;
  ASSERT_TRUE(PlayItOut(innings, Replays::Watched, spinBoundaries)) << innings.error;
  EXPECT_EQ(innings.Batting().WicketsLost, 10);
  EXPECT_EQ(GUIMenuBlockers::Instance()->currentBlocker, Gate::bm_TestMatchInningComplete_MatchStats);
}

}  // namespace
