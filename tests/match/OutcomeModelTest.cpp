// The simulated-ball outcome model: the outcome numbers it draws for each rate band, what each
// number yields, and the frequencies of extras and dismissals over many seeded draws.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "match/StartedMatch.h"
#include "platform/Random.h"

namespace {

using testing_support::StartedMatch;
using BallType = MatchController::BallType;
using Wicket = MatchController::WicketType;

// Sets the sampling error: for a share near one half it is sqrt(0.25 / 20000), about 0.0035, so
// the band of 0.015 below is some four deviations wide. Fewer draws would call for a wider band.
constexpr int kDraws = 20000;
constexpr double kBand = 0.015;

// Outcome classes by number: wicket, dot, 1, 2, 3, four, six.
constexpr std::array<int, 7> kUpper{10, 20, 50, 70, 80, 90, 100};
// Gives the first class whose upper bound reaches `n`: 10 is class 0, 11 is class 1, 100 is class
// 6. A number past 100 gives 7, which is why the counts below have eight slots; one under 1 would
// pass as a wicket.
int ClassOf(int n) {
  for (int i = 0; i < 7; ++i)
    if (n <= kUpper[static_cast<std::size_t>(i)]) return i;
  return 7;
}

// Both ends of the range are included.
struct Step {
  double p;
  int a, b;
};
struct BandCase {
  float rate;
  std::array<Step, 4> steps;  // probability of each step deciding, and its range
};

// Probabilities from the thresholds: 1 - t1, t1 (1 - t2), t1 t2 (1 - t3), the rest.
BandCase Band(float rate, double t1, double t2, double t3, std::array<int, 8> r) {
  // A negative `t3` marks a band with two thresholds: the third step gets probability 0 and its
  // share goes to the last. For rate 24, with 0.85 and 0.7, the steps are 0.15, 0.85 x 0.3 =
  // 0.255, 0 and 0.595.
  const double s1 = 1 - t1, s2 = t1 * (1 - t2), s3 = t3 < 0 ? 0 : t1 * t2 * (1 - t3);
  return {rate, {{{s1, r[0], r[1]}, {s2, r[2], r[3]}, {s3, r[4], r[5]}, {1 - s1 - s2 - s3, r[6], r[7]}}}};
}

std::array<double, 7> Expected(const BandCase& c) {
  std::array<double, 7> p{};
  for (const Step& s : c.steps)
    for (int n = s.a; n <= s.b && s.p > 0; ++n)
      p[static_cast<std::size_t>(ClassOf(n))] += s.p / (s.b - s.a + 1);
  return p;
}

class OutcomeModel : public StartedMatch {
 protected:
  OutcomeModel() : StartedMatch(20) {}
  void SetUp() override {
    StartedMatch::SetUp();
    match_->LimitsOfRanges();
    // Seeded last, so whatever the set-up draws has no effect on the numbers the test sees.
    platform::Random::Seed(11);
  }
  PerBallData Draw() {
    PerBallData record;
    return match_->CalculateWhatHappenedOnBall(record);
  }
};

TEST_F(OutcomeModel, ShotNumbersFollowTheRateBands) {
  const BandCase cases[] = {
      Band(31, 0.85, 0.8, -1, {1, 80, 81, 100, 0, 0, 91, 100}),
      Band(24, 0.85, 0.7, -1, {1, 80, 81, 100, 0, 0, 91, 100}),
      Band(20, 0.85, 0.5, -1, {1, 80, 81, 90, 0, 0, 91, 100}),
      Band(15, 0.85, 0.45, -1, {1, 80, 81, 90, 0, 0, 91, 100}),
      Band(13, 0.8, 0.6, 0.4, {1, 80, 21, 60, 51, 90, 81, 100}),
      Band(10, 0.85, 0.65, 0.3, {1, 50, 21, 80, 21, 80, 81, 100}),
      Band(9.9f, 0.8, 0.4, 0.2, {1, 50, 11, 50, 21, 90, 81, 100}),
      Band(6, 0.8, 0.35, 0.15, {1, 60, 11, 50, 21, 90, 81, 100}),
      Band(5, 0.85, 0.35, 0.05, {1, 50, 11, 25, 21, 90, 81, 100}),
      Band(2, 0.9, 0.2, 0.05, {1, 50, 11, 25, 21, 70, 71, 100}),
      Band(-3, 0.95, 0.15, 0.02, {1, 50, 11, 20, 21, 50, 51, 100}),
  };
  // The seed is set once per test, not per case, so each band goes on from where the one before
  // stopped; adding or moving a case changes the draws of those after it.
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.rate);
    std::array<int, 8> counts{};
    for (int i = 0; i < kDraws; ++i) {
      const int n = match_->SetShotType(c.rate);
      // Checked before the number is classed, as `ClassOf` would count a 0 as a wicket.
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 100);
      ++counts[static_cast<std::size_t>(ClassOf(n))];
    }
    const auto expected = Expected(c);
    for (std::size_t k = 0; k < 7; ++k)
      EXPECT_NEAR(counts[k] / static_cast<double>(kDraws), expected[k], kBand) << "class " << k;
  }
}

TEST_F(OutcomeModel, FixedOutcomeNumbersYieldTheirResults) {
  match_->useTestRandomValue = true;
  match_->overs = 5;  // past the opening over's own draw
  struct Case {
    int n;
    bool wicket, four, six;
    int minRuns, maxRuns;
  };
  // The bounds on runs leave room for what is still drawn once the number is fixed: 21 yields one
  // run, but as a bye or leg bye it leaves `runsScored` at 0. Hence also the 200 repeats for each
  // number.
  for (const Case c : {Case{10, true, false, false, 0, 2}, Case{11, false, false, false, 0, 0},
                       Case{20, false, false, false, 0, 0}, Case{21, false, false, false, 0, 1},
                       Case{81, false, true, false, 4, 4}, Case{90, false, true, false, 4, 4},
                       Case{100, false, false, true, 6, 6}}) {
    match_->testRandomValue = c.n;
    for (int i = 0; i < 200; ++i) {
      const PerBallData ball = Draw();
      SCOPED_TRACE(c.n);
      EXPECT_EQ(ball.ball, BallType::legit);
      EXPECT_EQ(ball.wicket != Wicket::None, c.wicket);
      EXPECT_EQ(ball.isFour, c.four);
      EXPECT_EQ(ball.isSix, c.six);
      EXPECT_GE(ball.runsScored, c.minRuns);
      EXPECT_LE(ball.runsScored, c.maxRuns);
    }
  }
}

TEST_F(OutcomeModel, AWicketOnAnAutoplayOversLastBallBecomesRuns) {
  match_->useTestRandomValue = true;
  match_->testRandomValue = 5;
  match_->Autoplay = true;
  // Eleven balls faced makes the next one the twelfth, the last of the second over. With 10,
  // further down, it is the eleventh ball, and the same number 5 takes a wicket again.
  match_->myTeam->BallsFaced = 11;
  for (int i = 0; i < 100; ++i) {
    const PerBallData ball = Draw();
    EXPECT_EQ(ball.wicket, Wicket::None);
    EXPECT_LE(ball.runsScored, 2);
  }
  match_->myTeam->BallsFaced = 10;
  EXPECT_NE(Draw().wicket, Wicket::None);
  match_->Autoplay = false;
}

TEST_F(OutcomeModel, DismissalsAndRunsOffTheBatFollowTheirShares) {
  std::array<int, 6> kinds{};
  const auto fielders = match_->enemyTeam->Playing11;
  for (int i = 0; i < kDraws; ++i) {
    PerBallData record;
    match_->FindWicketType(record);
    ++kinds[static_cast<std::size_t>(record.wicket)];
    const bool needsFielder = record.wicket == Wicket::CatchOut || record.wicket == Wicket::RunOut;
    EXPECT_EQ(record.FielderInvolved != nullptr, needsFielder);
    // For a run out the test leaves open which batsman goes; in the other dismissals it has to be
    // the striker.
    if (record.wicket != Wicket::RunOut) {
      EXPECT_EQ(record.WicketOf, match_->striker);
    }
  }
  // The four shares below add up to 1, so no other kind of dismissal is expected from
  // `FindWicketType`.
  const auto share = [&](Wicket w) { return kinds[static_cast<std::size_t>(w)] / static_cast<double>(kDraws); };
  EXPECT_NEAR(share(Wicket::CatchOut), 0.51, kBand);
  EXPECT_NEAR(share(Wicket::Bowled), 0.20, kBand);
  EXPECT_NEAR(share(Wicket::LBW), 0.25, kBand);
  EXPECT_NEAR(share(Wicket::RunOut), 0.04, 0.01);

  // One, two and three run: byes about 3 %, leg byes about 7 %, the rest off the bat.
  match_->useTestRandomValue = true;
  match_->overs = 5;
  // 30 lies in the range of a single, so each ball should add one to exactly one of the three
  // counters, and their sum has to equal the number of draws.
  match_->testRandomValue = 30;
  int byes = 0, legByes = 0, bat = 0;
  for (int i = 0; i < kDraws; ++i) {
    const PerBallData ball = Draw();
    byes += ball.byScore == 1;
    legByes += ball.legByScore == 1;
    bat += ball.runsScored == 1;
  }
  EXPECT_EQ(byes + legByes + bat, kDraws);
  EXPECT_NEAR(byes / static_cast<double>(kDraws), 0.03, 0.01);
  EXPECT_NEAR(legByes / static_cast<double>(kDraws), 0.07, kBand);
}

TEST_F(OutcomeModel, AutoplayBallsAreRarelyExtrasAndNoBallsKeepTheirOutcome) {
  int wides = 0, noBalls = 0, noBallFours = 0;
  match_->overs = 5;
  // Extras are rare, so four times the draws are made: 80000 balls at 0.015 give about 1200
  // extras. The no-ball share among those has a deviation of about 0.014, hence its wider
  // tolerance of 0.06.
  for (int i = 0; i < 4 * kDraws; ++i) {
    // Comes before each prediction, because the result is read from the match's shared ball record
    // and not from a return value.
    match_->ResetPerBallStats();
    match_->PredictCurrentBallScore();
    const PerBallData& ball = *match_->CurrentBallDataStats;
    EXPECT_EQ(ball.batsman, match_->striker);
    ASSERT_NE(ball.FielderInvolved, nullptr);
    if (ball.ball == BallType::WideBall) {
      ++wides;
      EXPECT_LE(ball.runsScored, 1);
    }
    if (ball.ball == BallType::noBall) {
      ++noBalls;
      noBallFours += ball.isFour || ball.isSix;
    }
  }
  const double extras = (wides + noBalls) / (4.0 * kDraws);
  EXPECT_NEAR(extras, 0.015, 0.003);
  EXPECT_NEAR(noBalls / static_cast<double>(wides + noBalls), 41.0 / 80.0, 0.06);
  // A no ball has to be able to carry a boundary; if the extra replaced the outcome, this count
  // would stay at 0.
  EXPECT_GT(noBallFours, 0);
}

// An exact half goes down, so 2.5 gives 2 where `std::round` would give 3.
TEST(OutcomeModelRounding, RoundsUpOnlyAboveAHalf) {
  struct Case {
    float value;
    int expected;
  };
  for (const Case c : {Case{2.6f, 3}, Case{2.5f, 2}, Case{2.0f, 2}, Case{0.59f, 0}, Case{7.91f, 8}})
    EXPECT_EQ(MatchController::RoundOffToInt(c.value), c.expected) << c.value;
}

}  // namespace
