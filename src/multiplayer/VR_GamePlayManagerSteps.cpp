// The bowling desk's pure decisions: the card's order, the bowler's looks, the side picture, the
// ball a pad button makes, the release's power, the score card's texts.
#include <algorithm>
#include <cmath>

#include "multiplayer/VR_GamePlayManager.h"

using Manager = VR_GamePlayManager;
using Comms = CricketCommunicationsManager;

// The result holds positions in the eleven, not players: pure bowlers first, then all-rounders,
// each group from the last place up. With pure bowlers at 8 and 10 and an all-rounder at 6 the
// order is 10, 8, 6. Null entries are left out.
std::vector<std::size_t> Manager::BowlingCardOrder(const PlayerList& eleven) {
  std::vector<std::size_t> order;
  const auto pass = [&](auto wanted) {
    // The index is tested before it is lowered, so the unsigned count can't wrap and an empty
    // eleven gives no turns.
    for (std::size_t i = eleven.size(); i-- > 0;)
      if (eleven[i] && wanted(*eleven[i])) order.push_back(i);
  };
  pass([](const PF_Player& p) { return p.isBowler && !p.isBatsman; });
  pass([](const PF_Player& p) { return p.IsAllRounder(); });
  return order;
}

// UNDEFINED gives an empty text. With no default case, a compiler can warn when a new type lacks
// one.
std::string Manager::BowlerTypeText(BowlerType type) {
  switch (type) {
    case BowlerType::RAF: return "RIGHT ARM FAST";
    case BowlerType::LAF: return "LEFT ARM FAST";
    case BowlerType::RAMF: return "RIGHT ARM MEDIUM FAST";
    case BowlerType::LAMF: return "LEFT ARM MEDIUM FAST";
    case BowlerType::RAOS: return "RIGHT ARM OFF SPIN";
    case BowlerType::LAOS: return "LEFT ARM OFF SPIN";
    case BowlerType::RALS: return "RIGHT ARM LEG SPIN";
    case BowlerType::LALS: return "LEFT ARM LEG SPIN";
    case BowlerType::UNDEFINED: break;
  }
  return "";
}

Manager::BowlerLook Manager::LookOf(BowlerType type) {
  using S = Comms::BowlerStance;
  using T = Comms::BowlerType;
  switch (type) {
    case BowlerType::RAF: return {S::RightHanded, T::Fast, PadKind::Fast};
    case BowlerType::LAF: return {S::LeftHanded, T::Fast, PadKind::Fast};
    case BowlerType::RAMF: return {S::RightHanded, T::MediumFast, PadKind::MediumFast};
    case BowlerType::LAMF: return {S::LeftHanded, T::MediumFast, PadKind::MediumFast};
    case BowlerType::RAOS: return {S::RightHanded, T::OffSpin, PadKind::OffSpinner};
    case BowlerType::LAOS: return {S::LeftHanded, T::OffSpin, PadKind::OffSpinner};
    case BowlerType::RALS: return {S::RightHanded, T::LegSpin, PadKind::LegSpinner};
    case BowlerType::LALS: return {S::LeftHanded, T::LegSpin, PadKind::LegSpinner};
    case BowlerType::UNDEFINED: break;
  }
  return {S::RightHanded, T::MediumFast, PadKind::Fast};
}

// The result is a place in allOverButtonsImage. 2 has no case of its own: it shares 0 with every
// unlisted number.
std::size_t Manager::OverButtonIndex(int overs) {
  switch (overs) {
    case 5: return 1;
    case 10: return 2;
    case 20: return 3;
    case 30: return 4;
    case 50: return 5;
    default: return 0;
  }
}

Manager::SidePicture Manager::SidePictureOf(Comms::BowlerStance stance, Comms::BowlingSide side) {
  // The bowler's arm and the side together put him left or right of the stumps.
  const bool overTheWicket = side == Comms::BowlingSide::OverTheWicket;
  const bool rightHanded = stance == Comms::BowlerStance::RightHanded;
  // Equal flags mean left: right arm over the wicket, or left arm round it. The two mixed pairs
  // put him on the right.
  const bool onTheLeft = overTheWicket == rightHanded;
  return {onTheLeft ? -kSideMarkerX : kSideMarkerX, onTheLeft};
}

// Up and Down fix the speed at one end of the bowler's range; Right and Left draw it. Movement
// goes in the second value for pace and in the third for spin. On the side buttons the button
// alone gives the sign, so a drawn 2 on Left becomes -2.
Manager::Ball Manager::BallFor(PadButton button, Comms::BowlerType type, const PF_PlayerBowlingData& data,
                               const std::function<float(float, float)>& range) {
  const bool pace = type == Comms::BowlerType::Fast || type == Comms::BowlerType::MediumFast;
  // Leg spin turns one way, off spin the other.
  const float turn = type == Comms::BowlerType::OffSpin ? -1.0f : 1.0f;
  switch (button) {
    case PadButton::Up:
      return {data.maxSpeed, 0, pace ? 0 : turn * range(0, kSpinNudge)};
    case PadButton::Down:
      return {data.minSpeed, 0, pace ? 0 : turn * range(0, kSpinNudge)};
    case PadButton::Right:
    case PadButton::Left: {
      const float sign = button == PadButton::Right ? 1.0f : -1.0f;
      const float ballSpeed = range(data.minSpeed, data.maxSpeed);
      const float movement = sign * range(data.minSwing, data.maxSwing);
      return pace ? Ball{ballSpeed, movement, 0} : Ball{ballSpeed, 0, movement};
    }
  }
  return {data.maxSpeed, 0, 0};
}

// Only a fill above kNoBallFill is a no-ball; one exactly on it still counts as legal. Legal power
// grows in a straight line from 0.5 at an empty bar.
Manager::Release Manager::ReleaseFor(float fill) {
  if (fill > kNoBallFill) return {1.0f, true};
  return {fill * kFillToMultiplier + 0.5f, false};
}

Manager::ScoreCardTexts Manager::ScoreCardOf(int totalScore, int totalOuts, int maxOvers, int overspassed,
                                             int totalBalls) {
  ScoreCardTexts texts;
  texts.score = std::to_string(totalScore) + "/" + std::to_string(totalOuts);
  texts.overs = std::to_string(overspassed) + "." + std::to_string(totalBalls) + "(" + std::to_string(maxOvers) + ")";
  texts.runRate = "Run Rate: ";
  // 3 overs and 2 balls make 20 balls, so 25 runs give 150 / 20 = 7, cut to a whole number. Before
  // the first ball the label stays bare, which also avoids dividing by zero.
  const int balls = overspassed * 6 + totalBalls;
  if ((overspassed != 0 || totalBalls != 0) && balls > 0) texts.runRate += std::to_string(totalScore * 6 / balls);
  return texts;
}

// Negative time counts as the start. A quarter of the cycle gives 0.5, half gives 1 and three
// quarters 0.5 again.
float Manager::PowerBarFill(float seconds) {
  // A triangle sweep: it rises through the no-ball band and falls back through it every cycle, so
  // a press aimed just under the top lands past it now and then.
  const float phase = std::fmod(std::max(seconds, 0.0f), kPowerBarCycle) / kPowerBarCycle;
  return phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
}

// The percentage is cut, not rounded: 0.999 still shows 99%.
std::string Manager::LoadingLine(float progress) {
  return "Loading ... " + std::to_string(static_cast<int>(progress * 100)) + "% ";
}
