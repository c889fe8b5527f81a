#include "match/MatchController.h"

#include <array>
#include <string_view>

#include "data/CurrentMatchTeam.h"
#include "data/TeamStrength.h"
#include "match/PerBallData.h"
#include "menus/MenuModesController.h"
#include "platform/Random.h"

namespace {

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
  const bool badDay = MatchController::BadLuckProbabilityOfTeam(luckName) >= platform::Random::Value();
  return {badDay, MatchController::WorstPerformanceEffectFactorOnRunrate(luckName)};
}

}  // namespace

float MatchController::BattingStrength() const {
  return myInningType == InningType::Bowling ? GetCurrentStrengthOfOpponentTeam() : GetCurrentStrengthOfMyTeam();
}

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

void MatchController::Set_TargetRunrate(bool secondInnings, bool badDay, float factor) {
  float overFactor = 1;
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
  if (inning != InningNumber::FourthInning || remaining <= 0) return;
  if (!FirstInningsTeam || !SecondInningsTeam || !ThirdInningsTeam) return;
  const int deficit =
      isFollowOn
          ? SecondInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored - FirstInningsTeam->RunsScored_I1
          : FirstInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored - SecondInningsTeam->RunsScored_I1;
  const float required = static_cast<float>(deficit) / static_cast<float>(remaining);
  if (required <= TRR) return;
  const float step = current_11_Runrate * 0.125f;
  TRR = required - TRR <= step ? required : TRR + step;
}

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
bool DrawAbove(float threshold) { return platform::Random::Value() > threshold; }

struct ShotBand {
  float from;
  // Thresholds for the first, second and third draw (a negative third threshold: no third step).
  float t1, t2, t3;
  int a1, b1, a2, b2, a3, b3, a4, b4;
};

// Highest band first; a rate belongs to the first band whose lower bound it reaches.
constexpr std::array<ShotBand, 11> kShotBands{{
    {30, 0.85f, 0.8f, -1, 1, 80, 81, 100, 0, 0, 91, 100},
    {24, 0.85f, 0.7f, -1, 1, 80, 81, 100, 0, 0, 91, 100},
    {18, 0.85f, 0.5f, -1, 1, 80, 81, 90, 0, 0, 91, 100},
    {15, 0.85f, 0.45f, -1, 1, 80, 81, 90, 0, 0, 91, 100},
    {12, 0.8f, 0.6f, 0.4f, 1, 80, 21, 60, 51, 90, 81, 100},
    {10, 0.85f, 0.65f, 0.3f, 1, 50, 21, 80, 21, 80, 81, 100},
    {8, 0.8f, 0.4f, 0.2f, 1, 50, 11, 50, 21, 90, 81, 100},
    {6, 0.8f, 0.35f, 0.15f, 1, 60, 11, 50, 21, 90, 81, 100},
    {4, 0.85f, 0.35f, 0.05f, 1, 50, 11, 25, 21, 90, 81, 100},
    {2, 0.9f, 0.2f, 0.05f, 1, 50, 11, 25, 21, 70, 71, 100},
    {-1e9f, 0.95f, 0.15f, 0.02f, 1, 50, 11, 20, 21, 50, 51, 100},
}};

std::shared_ptr<PF_Player> AnyOf(const MatchController::TeamRef& team) {
  if (!team || team->Playing11.empty()) return nullptr;
  return team->Playing11[static_cast<std::size_t>(Uniform(0, static_cast<int>(team->Playing11.size()) - 1))];
}

}  // namespace

int MatchController::RoundOffToInt(float value) {
  const int n = static_cast<int>(value * 10.0f);
  return n / 10 + (n % 10 > 5 ? 1 : 0);
}

int MatchController::SetShotType(float rr) const {
  const ShotBand* band = &kShotBands.back();
  for (const ShotBand& candidate : kShotBands)
    if (rr >= candidate.from) {
      band = &candidate;
      break;
    }
  if (DrawAbove(band->t1)) return Uniform(band->a1, band->b1);
  if (DrawAbove(band->t2)) return Uniform(band->a2, band->b2);
  if (band->t3 >= 0 && DrawAbove(band->t3)) return Uniform(band->a3, band->b3);
  return Uniform(band->a4, band->b4);
}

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
    record.WicketOf = Uniform(0, 9) > 5 ? nonStriker : striker;
    record.runsScored = Uniform(0, 2);
  }
  record.FielderInvolved = myInningType == InningType::None ? nullptr : AnyOf(BowlingTeam());
  return record;
}

PerBallData& MatchController::CalculateWhatHappenedOnBall(PerBallData& record) {
  record.ball = BallType::legit;
  const auto batting = BattingTeam();
  int N = 0;
  if (MenuModesController::FiveDayMatch() && overs == 0) {
    N = DrawAbove(0.9f) ? Uniform(1, 80) : DrawAbove(0.2f) ? Uniform(11, 20) : Uniform(41, 100);
  } else if (overs == 0 && totalOvers > 2 && overBalls <= 2) {
    N = Uniform(1, 90);
  } else if (_currentRunRate < TRR) {
    const float behind = TRR - _currentRunRate;
    N = SetShotType(TRR < 12 ? TRR + behind + 2 : TRR + behind * 1.25f);
  } else {
    float p = -1;
    const bool lastOver = overs == totalOvers - 1;
    switch (totalOvers) {
      case 2:
      case 5:
        if (lastOver && overBalls >= 3) p = 0.8f;
        break;
      case 10:
      case 20:
        if (lastOver) p = 0.9f;
        break;
      case 30:
        if (overs == 27) p = 0.9f;
        break;
      case 50:
      case 60:
      case 90:
        if (overs == totalOvers - 5) p = 0.9f;
        break;
      default:
        break;
    }
    if (p >= 0) {
      N = DrawAbove(p) ? Uniform(1, 10) : DrawAbove(0.6f) ? Uniform(21, 80) : Uniform(81, 100);
    } else {
      const float ahead = _currentRunRate - TRR;
      N = SetShotType(TRR < 12 ? TRR - ahead - 2 : TRR - ahead * 2);
    }
  }
  if (useTestRandomValue) N = testRandomValue;
  const int b = Uniform(0, 99), c = Uniform(0, 4), d = Uniform(5, 9);
  const auto extrasOrRuns = [&](int k) {
    if (b <= c)
      record.byScore = k;
    else if (b <= c + d)
      record.legByScore = k;
    else
      record.runsScored = k;
  };
  if (N <= randomRangeOfWicket) {
    if (Autoplay && batting && batting->BallsFaced % 6 == 5)
      record.runsScored = Uniform(0, 2);
    else
      FindWicketType(record);
  } else if (N <= randomRangeOfDot) {
    record.runsScored = 0;
  } else if (N <= randomRangeOfSingle) {
    extrasOrRuns(1);
  } else if (N <= randomRangeOfDouble) {
    extrasOrRuns(2);
  } else if (N <= randomRangeOfTriple) {
    extrasOrRuns(3);
  } else if (N <= randomRangeOfFour) {
    record.runsScored = 4;
    record.isFour = true;
  } else if (N <= randomRangeOfSix) {
    record.runsScored = 6;
    record.isSix = true;
  }
  return record;
}

void MatchController::FindBallType() {
  PerBallData& record = *CurrentBallDataStats;
  if (Uniform(0, 79) <= 40) {
    CalculateWhatHappenedOnBall(record);
    record.ball = BallType::noBall;
    return;
  }
  record.ball = BallType::WideBall;
  record.runsScored = Uniform(0, 1);
}

void MatchController::PredictCurrentBallScore() {
  PerBallData& record = *CurrentBallDataStats;
  record.batsman = striker;
  record.FielderInvolved = AnyOf(BowlingTeam());
  const int x = Uniform(0, 99), y = Uniform(0, 3);
  if (x < y)
    FindBallType();
  else
    CalculateWhatHappenedOnBall(record);
}
