/*
 * Simulates deliveries without live play. AdjustTRR or its five-day twin turns the batting side's
 * strength, its luck and any chase into the target rate TRR, then sets the outcome ranges. For
 * each ball, PredictCurrentBallScore picks a legal or illegal delivery, a ladder chosen from TRR
 * and the current rate yields a number from 1 to 100, and the ranges turn that number into runs,
 * extras or a wicket on the current ball record. The rate and the ranges must therefore be set
 * before the first ball.
 */
#include "match/MatchController.h"

#include <array>
#include <string_view>

#include "data/CurrentMatchTeam.h"
#include "data/TeamStrength.h"
#include "match/PerBallData.h"
#include "menus/MenuModesController.h"
#include "platform/Random.h"

namespace {

// probability is the chance of a bad day, and factor is what the target rate is multiplied by on
// one, so a lower factor hurts more.
struct TeamLuck {
  std::string_view name;
  float probability;
  float factor;
};
constexpr std::array<TeamLuck, 15> kTeamLuck{{{"Australia", 0.1f, 0.7f},
                                              {"India", 0.15f, 0.7f},
                                              {"England", 0.17f, 0.7f},
                                              {"New Zealand", 0.19f, 0.68f},
                                              {"South Africa", 0.2f, 0.68f},
                                              {"Pakistan", 0.22f, 0.65f},
                                              {"West Indies", 0.25f, 0.65f},
                                              {"Sri Lanka", 0.27f, 0.65f},
                                              {"Bangladesh", 0.31f, 0.65f},
                                              {"Afghanistan", 0.35f, 0.85f},
                                              {"Zimbabwe", 0.36f, 0.85f},
                                              {"Canada", 0.37f, 0.85f},
                                              {"Ireland", 0.38f, 0.85f},
                                              {"Netherlands", 0.39f, 0.85f},
                                              {"Scotland", 0.4f, 0.85f}}};

// Matches the exact spelling, case included. The pointer refers to the constant table and stays
// valid; null means no entry, and both callers then use 0.5.
const TeamLuck* FindLuck(const std::string& teamName) {
  for (const auto& luck : kTeamLuck)
    if (luck.name == teamName) return &luck;
  return nullptr;
}

}  // namespace

// ---- Tuning of the simulated-ball model ----

float MatchController::GetCurrentStrengthOfMyTeam() const {
  return myTeam ? TeamStrength::teamCombinedStrength(myTeam->Playing11) : 0.0f;
}

float MatchController::GetCurrentStrengthOfOpponentTeam() const {
  return enemyTeam ? TeamStrength::teamCombinedStrength(enemyTeam->Playing11) : 0.0f;
}

float MatchController::GetRunrate(float strength) const {
  // Strength works as a percentage: 50 gives half the rate that 100 gives at the same difficulty.
  return strength / 100.0f *
         (maxRunRateForEasyMode + additionalFactorByMode * static_cast<float>(matchDifficulty));
}

float MatchController::GetRunrate_forTestMatch(float strength) const {
  return strength / 100.0f *
         (maxRunRateForEasyMode_forTestMatch +
          additionalFactorByMode_forTestMatch * static_cast<float>(matchDifficulty));
}

float MatchController::BadLuckProbabilityOfTeam(const std::string& teamName) {
  const TeamLuck* luck = FindLuck(teamName);
  return luck ? luck->probability : 0.5f;
}

float MatchController::WorstPerformanceEffectFactorOnRunrate(const std::string& teamName) {
  const TeamLuck* luck = FindLuck(teamName);
  return luck ? luck->factor : 0.5f;
}

namespace {

// The team name a side's luck is looked up by: that of its first player.
std::string FirstPlayersTeam(const std::shared_ptr<CurrentMatchTeam>& team) {
  if (!team || team->Playing11.empty() || !team->Playing11.front()) return "";
  return team->Playing11.front()->teamName;
}

// The batting side's luck for an innings: a bad day is drawn with its team's probability.
struct InningsLuck {
  bool badDay;
  float factor;
};
InningsLuck DrawLuck(const std::shared_ptr<CurrentMatchTeam>& batting) {
  const std::string luckName = FirstPlayersTeam(batting);
  // Drawn once per innings, so the luck holds for all of it. At a probability of 0.1 about one
  // innings in ten goes badly. The factor is returned either way but applied only on a bad day.
  const bool badDay = MatchController::BadLuckProbabilityOfTeam(luckName) >= platform::Random::Value();
  return {badDay, MatchController::WorstPerformanceEffectFactorOnRunrate(luckName)};
}

}  // namespace

float MatchController::BattingStrength() const {
  return myInningType == InningType::Bowling ? GetCurrentStrengthOfOpponentTeam() : GetCurrentStrengthOfMyTeam();
}

// With no innings type the old rate is kept, yet the ranges are still set. current_11_Runrate must
// be assigned before Set_TargetRunrate, which starts from it.
void MatchController::AdjustTRR(bool secondInnings, bool) {
  if (myInningType != InningType::None) {
    current_11_Runrate = GetRunrate(BattingStrength());
    const InningsLuck luck = DrawLuck(BattingTeam());
    Set_TargetRunrate(secondInnings, luck.badDay, luck.factor);
  }
  LimitsOfRanges();
}

void MatchController::AdjustTRR_forTestMatch(bool, const std::string& dayName, InningNumber inning,
                                             SessionNumber session) {
  if (myInningType != InningType::None) {
    current_11_Runrate = GetRunrate_forTestMatch(BattingStrength());
    const InningsLuck luck = DrawLuck(BattingTeam());
    Set_TargetRunrate_forTestMatch(dayName, inning, session, luck.badDay, luck.factor);
  }
  LimitsOfRanges();
}

// Scales the base rate to the match length, then either cuts it for a bad day or lifts it towards
// a chase. The bad day returns first, so an unlucky side is not lifted by the target.
void MatchController::Set_TargetRunrate(bool secondInnings, bool badDay, float factor) {
  float overFactor = 1;
  // Shorter matches score faster and longer ones slower; a length not listed, such as 20, keeps
  // the base rate.
  switch (totalOvers) {
    case 2:
      overFactor = 1.25f;
      break;
    case 5:
      overFactor = 1.0f + 1.0f / 6.0f;
      break;
    case 10:
      overFactor = 1.1f;
      break;
    case 30:
      overFactor = 0.9f;
      break;
    case 50:
      overFactor = 0.75f;
      break;
    default:
      break;
  }
  TRR = current_11_Runrate * overFactor;
  if (badDay) {
    TRR *= factor;
    return;
  }
  if (!secondInnings || totalOvers <= 0) return;
  const float required = _targetScore / static_cast<float>(totalOvers);
  if (required <= TRR) return;
  // The lift is limited to a sixth of the base rate. With a base of 6 over 20 overs, a target of
  // 180 needs 9.0 but gives 7, while a target of 130 needs 6.5 and gets it in full.
  const float step = current_11_Runrate / 6.0f;
  TRR = required - TRR <= step ? required : TRR + step;
}

void MatchController::Set_TargetRunrate_forTestMatch(const std::string& dayName, InningNumber inning,
                                                     SessionNumber, bool badDay, float factor) {
  TRR = current_11_Runrate;
  const int remaining = GetTotalOversRemainingInMatch(dayName);
  if (badDay) {
    TRR = current_11_Runrate * factor;
    return;
  }
  // Only a fourth innings has a total to chase. The second test also keeps the division below away
  // from zero, which GetTotalOversRemainingInMatch returns for an unknown day name.
  if (inning != InningNumber::FourthInning || remaining <= 0) return;
  if (!FirstInningsTeam || !SecondInningsTeam || !ThirdInningsTeam) return;
  // With 300, 250 and 100 and no follow-on the deficit is 150; over 75 remaining overs that is 2.0
  // an over. A base of 1.6 may rise by an eighth, 0.2, so TRR becomes 1.8. A side already ahead
  // gets a negative figure and keeps its base.
  const int deficit =
      isFollowOn
          ? SecondInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored - FirstInningsTeam->RunsScored_I1
          : FirstInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored - SecondInningsTeam->RunsScored_I1;
  const float required = static_cast<float>(deficit) / static_cast<float>(remaining);
  if (required <= TRR) return;
  const float step = current_11_Runrate * 0.125f;
  TRR = required - TRR <= step ? required : TRR + step;
}

// The ranges are inclusive upper bounds that must keep rising: 1 to 10 is a wicket, 11 to 20 a
// dot, 21 to 50 a single, and so on to 91 to 100 for a six. The percentages are the widths of
// those same ranges and add up to 100, so change both together.
void MatchController::LimitsOfRanges() {
  randomRangeOfWicket = 10;
  randomRangeOfDot = 20;
  randomRangeOfSingle = 50;
  randomRangeOfDouble = 70;
  randomRangeOfTriple = 80;
  randomRangeOfFour = 90;
  randomRangeOfSix = 100;
  percentageofDot = 10;
  percentageOfSingle = 30;
  percentageOfDouble = 20;
  percentageofTriple = 10;
  percentageOfFour = 10;
  percentageOfSix = 10;
  percentageOfWicket = 10;
}

// ---- Simulated ball outcome model ----

namespace {

// a..b, both ends included.
int Uniform(int a, int b) { return platform::Random::Range(a, b + 1); }

// Each rung gets a fresh draw, so its chance applies to what the rungs before it left over. For
// thresholds 0.85 and 0.7 the first is taken 15% of the time, the second 30% of the other 85%, or
// 25.5%, and the closing range the remaining 59.5%.
int Roll(const MatchController::OutcomeLadder& ladder) {
  for (int i = 0; i < ladder.count; ++i) {
    const auto& rung = ladder.rungs[static_cast<std::size_t>(i)];
    if (platform::Random::Value() > rung.above) return Uniform(rung.from, rung.to);
  }
  return Uniform(ladder.from, ladder.to);
}

// from is an inclusive lower bound, so the table must stay in falling order. The last band's huge
// negative bound catches rates below 2, including the negative ones a side far ahead can produce.
struct ShotBand {
  float from;
  MatchController::OutcomeLadder ladder;
};

// Highest band first; a rate belongs to the first band whose lower bound it reaches.
const std::array<ShotBand, 11> kShotBands{{
    {30, {{{{0.85f, 1, 80}, {0.8f, 81, 100}}}, 2, 91, 100}},
    {24, {{{{0.85f, 1, 80}, {0.7f, 81, 100}}}, 2, 91, 100}},
    {18, {{{{0.85f, 1, 80}, {0.5f, 81, 90}}}, 2, 91, 100}},
    {15, {{{{0.85f, 1, 80}, {0.45f, 81, 90}}}, 2, 91, 100}},
    {12, {{{{0.8f, 1, 80}, {0.6f, 21, 60}, {0.4f, 51, 90}}}, 3, 81, 100}},
    {10, {{{{0.85f, 1, 50}, {0.65f, 21, 80}, {0.3f, 21, 80}}}, 3, 81, 100}},
    {8, {{{{0.8f, 1, 50}, {0.4f, 11, 50}, {0.2f, 21, 90}}}, 3, 81, 100}},
    {6, {{{{0.8f, 1, 60}, {0.35f, 11, 50}, {0.15f, 21, 90}}}, 3, 81, 100}},
    {4, {{{{0.85f, 1, 50}, {0.35f, 11, 25}, {0.05f, 21, 90}}}, 3, 81, 100}},
    {2, {{{{0.9f, 1, 50}, {0.2f, 11, 25}, {0.05f, 21, 70}}}, 3, 71, 100}},
    {-1e9f, {{{{0.95f, 1, 50}, {0.15f, 11, 20}, {0.02f, 21, 50}}}, 3, 51, 100}},
}};

// The closing spurt's threshold in the overs that have one: negative outside them.
float SpurtThreshold(const MatchController::OutcomeFacts& f) {
  // overs counts completed overs, so the final one is under way at totalOvers - 1. In 2- and
  // 5-over matches the spurt waits for three legal balls of it.
  const bool lastOver = f.overs == f.totalOvers - 1;
  switch (f.totalOvers) {
    case 2:
    case 5:
      return lastOver && f.overBalls >= 3 ? 0.8f : -1;
    case 10:
    case 20:
      return lastOver ? 0.9f : -1;
    case 30:
      return f.overs == 27 ? 0.9f : -1;
    case 50:
    case 60:
    case 90:
      return f.overs == f.totalOvers - 5 ? 0.9f : -1;
    default:
      return -1;
  }
}

std::shared_ptr<PF_Player> AnyOf(const MatchController::TeamRef& team) {
  // An empty side has to be caught here, because the draw below would otherwise run from 0 to -1.
  if (!team || team->Playing11.empty()) return nullptr;
  return team->Playing11[static_cast<std::size_t>(Uniform(0, static_cast<int>(team->Playing11.size()) - 1))];
}

// The byes roll, drawn after the outcome number, against the model's outcome ranges.
MatchController::OutcomeRoll RollAgainst(const MatchController& m, int number) {
  // Takes every draw and copies every range up front, which leaves YieldOf free of randomness: the
  // same roll always gives the same yield.
  MatchController::OutcomeRoll roll;
  roll.number = number;
  roll.b = Uniform(0, 99);
  roll.c = Uniform(0, 4);
  roll.d = Uniform(5, 9);
  const auto batting = m.BattingTeam();
  // Five legal balls into the over means the ball being simulated is the sixth; YieldOf then turns
  // a wicket into runs during autoplay.
  roll.autoplayOversLastBall = m.Autoplay && batting && batting->BallsFaced % 6 == 5;
  roll.wicket = m.randomRangeOfWicket;
  roll.dot = m.randomRangeOfDot;
  roll.single = m.randomRangeOfSingle;
  roll.twos = m.randomRangeOfDouble;
  roll.threes = m.randomRangeOfTriple;
  roll.four = m.randomRangeOfFour;
  roll.six = m.randomRangeOfSix;
  return roll;
}

}  // namespace

int MatchController::RoundOffToInt(float value) {
  const int n = static_cast<int>(value * 10.0f);
  return n / 10 + (n % 10 > 5 ? 1 : 0);
}

MatchController::OutcomeLadder MatchController::ShotTypeLadder(float rateToAchieve) {
  for (const ShotBand& band : kShotBands)
    if (rateToAchieve >= band.from) return band.ladder;
  // Reached when no comparison holds, as with a rate that is not a number.
  return kShotBands.back().ladder;
}

int MatchController::SetShotType(float rr) const {
  return Roll(ShotTypeLadder(rr));
}

MatchController::OutcomeLadder MatchController::OutcomeLadderFor(const OutcomeFacts& f) {
  // The rules run in priority order. In a five-day match's opening over of a day, 10% of balls
  // draw from 1 to 80, 72% from the dot range 11 to 20, and the other 18% from 41 to 100.
  if (f.fiveDay && f.overs == 0) return {{{{0.9f, 1, 80}, {0.2f, 11, 20}}}, 2, 41, 100};
  // No rungs, just an even draw from 1 to 90, which stops short of the six range for the first
  // three legal balls.
  if (f.overs == 0 && f.totalOvers > 2 && f.overBalls <= 2) return {{}, 0, 1, 90};
  if (f.currentRunRate < f.TRR) {
    const float behind = f.TRR - f.currentRunRate;
    // Being behind raises the rate aimed for beyond TRR. At 6 against a TRR of 8 it is 8 + 2 + 2 =
    // 12; at 10 against 14 it is 14 + 4 * 1.25 = 19, which falls in the band from 18.
    return ShotTypeLadder(f.TRR < 12 ? f.TRR + behind + 2 : f.TRR + behind * 1.25f);
  }
  // Reached only by a side not behind its rate. With a threshold of 0.8, 20% of balls fall in the
  // wicket range, 32% between 21 and 80, and 48% in the four and six ranges.
  if (const float p = SpurtThreshold(f); p >= 0) return {{{{p, 1, 10}, {0.6f, 21, 80}}}, 2, 81, 100};
  const float ahead = f.currentRunRate - f.TRR;
  // Being ahead lowers the aim: at 9 against a TRR of 8 it is 8 - 1 - 2 = 5, and at 16 against 14
  // it is 14 - 2 * 2 = 10.
  return ShotTypeLadder(f.TRR < 12 ? f.TRR - ahead - 2 : f.TRR - ahead * 2);
}

MatchController::OutcomeYield MatchController::YieldOf(const OutcomeRoll& r) {
  const auto runs = [&r](int k) -> OutcomeYield {
    // With c at 2 and d at 6, a b of 0 to 2 means byes, 3 to 8 leg byes and 9 to 99 runs off the
    // bat.
    if (r.b <= r.c) return {BallYield::Byes, k};
    if (r.b <= r.c + r.d) return {BallYield::LegByes, k};
    return {BallYield::Runs, k};
  };
  // Each test checks an upper bound alone and relies on the ones before it having failed, so the
  // order must follow the ranges.
  if (r.number <= r.wicket)
    return {r.autoplayOversLastBall ? BallYield::RunsInsteadOfWicket : BallYield::Wicket, 0};
  if (r.number <= r.dot) return {BallYield::Dot, 0};
  if (r.number <= r.single) return runs(1);
  if (r.number <= r.twos) return runs(2);
  if (r.number <= r.threes) return runs(3);
  if (r.number <= r.four) return {BallYield::Four, 4};
  if (r.number <= r.six) return {BallYield::Six, 6};
  return {};
}

// Out of 100 draws 51 are catches, 20 bowled, 25 LBW and 4 run-outs. Bowled and LBW return early
// and keep the fielder already on the record; the other two draw one at the end.
PerBallData& MatchController::FindWicketType(PerBallData& record) {
  const int x = Uniform(0, 99);
  if (x <= 50) {
    record.wicket = WicketType::CatchOut;
    record.WicketOf = striker;
  } else if (x <= 70) {
    record.wicket = WicketType::Bowled;
    record.WicketOf = striker;
    return record;
  } else if (x <= 95) {
    record.wicket = WicketType::LBW;
    record.WicketOf = striker;
    return record;
  } else {
    record.wicket = WicketType::RunOut;
    // 6 to 9 out of 0 to 9, so the non-striker is the one run out 40% of the time.
    record.WicketOf = Uniform(0, 9) > 5 ? nonStriker : striker;
    record.runsScored = Uniform(0, 2);
  }
  record.FielderInvolved = myInningType == InningType::None ? nullptr : AnyOf(BowlingTeam());
  return record;
}

// Fills in the record for one delivery. The boundary flags are set here but not cleared, so the
// record must arrive blank.
PerBallData& MatchController::CalculateWhatHappenedOnBall(PerBallData& record) {
  record.ball = BallType::legit;
  const int drawn =
      Roll(OutcomeLadderFor({MenuModesController::FiveDayMatch(), overs, overBalls, totalOvers, _currentRunRate, TRR}));
  // The ladder is rolled even when the test value replaces its result, so the override does not
  // change how many random numbers are used.
  const OutcomeYield yield = YieldOf(RollAgainst(*this, useTestRandomValue ? testRandomValue : drawn));
  switch (yield.yield) {
    case BallYield::Wicket:
      return FindWicketType(record);
    case BallYield::RunsInsteadOfWicket:
      record.runsScored = Uniform(0, 2);
      break;
    case BallYield::Byes:
      record.byScore = yield.runs;
      break;
    case BallYield::LegByes:
      record.legByScore = yield.runs;
      break;
    case BallYield::Four:
      record.isFour = true;
      record.runsScored = yield.runs;
      break;
    case BallYield::Six:
      record.isSix = true;
      record.runsScored = yield.runs;
      break;
    case BallYield::Dot:
    case BallYield::Runs:
      record.runsScored = yield.runs;
      break;
    case BallYield::Nothing:
      break;
  }
  return record;
}

void MatchController::FindBallType() {
  PerBallData& record = *CurrentBallDataStats;
  // 41 of the 80 values make a no-ball, just over half; the rest are wides.
  if (Uniform(0, 79) <= 40) {
    CalculateWhatHappenedOnBall(record);
    // Must follow the call above, which marks the delivery as legal.
    record.ball = BallType::noBall;
    return;
  }
  record.ball = BallType::WideBall;
  // These runs come on top of the extra run BallIncrement adds for an illegal delivery, so a wide
  // is worth 1 or 2.
  record.runsScored = Uniform(0, 1);
}

void MatchController::PredictCurrentBallScore() {
  PerBallData& record = *CurrentBallDataStats;
  record.batsman = striker;
  record.FielderInvolved = AnyOf(BowlingTeam());
  const int x = Uniform(0, 99), y = Uniform(0, 3);
  // y is 0 to 3 and x must fall below it, so the chance is 0, 1, 2 or 3 in 100, on average 1.5%
  // illegal deliveries.
  if (x < y)
    FindBallType();
  else
    CalculateWhatHappenedOnBall(record);
}
