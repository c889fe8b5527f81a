// The bowling desk's pure decisions, each against its table and edge cases.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "multiplayer/VR_GamePlayManager.h"

using Manager = VR_GamePlayManager;
using Comms = CricketCommunicationsManager;
using Type = PF_PlayerBowlingData::BowlerType;

namespace {

// Roles are independent flags: batsman and bowler together make an all-rounder, and a player
// without the bowler flag never reaches the bowling card. Fields not set here keep their defaults.
std::shared_ptr<PF_Player> Player(const std::string& name, bool batsman, bool bowler, bool keeper = false) {
  auto player = std::make_shared<PF_Player>();
  player->playerName = name;
  player->isBatsman = batsman;
  player->isBowler = bowler;
  player->isWicketKeeper = keeper;
  return player;
}

}  // namespace

// The result holds positions in the eleven, not players, so the caller looks each one up in the
// same list. The keeper is flagged as a batsman only and is left out like the other batsmen.
TEST(VRBowlingSteps, TheCardListsPureBowlersThenAllRoundersEachFromTheBack) {
  // Three pure bowlers, two all-rounders, a keeper and pure batsmen.
  const PlayerList eleven{Player("bat0", true, false), Player("ar1", true, true),  Player("bat2", true, false),
                          Player("wk3", true, false, true), Player("bowl4", false, true), Player("ar5", true, true),
                          Player("bat6", true, false), Player("bowl7", false, true), Player("bat8", true, false),
                          Player("bat9", true, false), Player("bowl10", false, true)};
  // Walking back from the end, the players who only bowl stand at 10, 7 and 4. The all-rounders
  // follow at 5 and 1, although 5 lies behind 4 in the eleven.
  const std::vector<std::size_t> expected{10, 7, 4, 5, 1};
  EXPECT_EQ(Manager::BowlingCardOrder(eleven), expected);
  // An empty slot in the team is skipped without being read, and a team with nobody to bowl gives
  // an empty card.
  EXPECT_TRUE(Manager::BowlingCardOrder({Player("a", true, false), nullptr}).empty());
}

TEST(VRBowlingSteps, BowlerTypesGiveTheirTextStanceChannelTypeAndPad) {
  struct Case {
    Type type;
    const char* text;
    Comms::BowlerStance stance;
    Comms::BowlerType channel;
    Manager::PadKind pad;
  };
  using S = Comms::BowlerStance;
  using T = Comms::BowlerType;
  using P = Manager::PadKind;
  // An undefined type still gets a usable look. It is sent over the channel as a right-handed
  // medium-fast bowler but gets the Fast pad, so the pad cannot be worked out from the channel
  // type alone.
  const Case cases[] = {
      {Type::UNDEFINED, "", S::RightHanded, T::MediumFast, P::Fast},
      {Type::RAF, "RIGHT ARM FAST", S::RightHanded, T::Fast, P::Fast},
      {Type::LAF, "LEFT ARM FAST", S::LeftHanded, T::Fast, P::Fast},
      {Type::RAMF, "RIGHT ARM MEDIUM FAST", S::RightHanded, T::MediumFast, P::MediumFast},
      {Type::LAMF, "LEFT ARM MEDIUM FAST", S::LeftHanded, T::MediumFast, P::MediumFast},
      {Type::RAOS, "RIGHT ARM OFF SPIN", S::RightHanded, T::OffSpin, P::OffSpinner},
      {Type::LAOS, "LEFT ARM OFF SPIN", S::LeftHanded, T::OffSpin, P::OffSpinner},
      {Type::RALS, "RIGHT ARM LEG SPIN", S::RightHanded, T::LegSpin, P::LegSpinner},
      {Type::LALS, "LEFT ARM LEG SPIN", S::LeftHanded, T::LegSpin, P::LegSpinner},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Manager::BowlerTypeText(c.type), c.text);
    const Manager::BowlerLook look = Manager::LookOf(c.type);
    EXPECT_EQ(look.stance, c.stance) << c.text;
    EXPECT_EQ(look.type, c.channel) << c.text;
    EXPECT_EQ(look.pad, c.pad) << c.text;
  }
}

TEST(VRBowlingSteps, OverButtonsAndTheSidePicture) {
  // The offered counts 2, 5, 10, 20, 30 and 50 map to buttons 0 to 5. A count with no button of
  // its own, such as 7 or 0, falls back to the first button.
  const std::pair<int, std::size_t> overs[] = {{2, 0}, {5, 1}, {10, 2}, {20, 3}, {30, 4}, {50, 5}, {7, 0}, {0, 0}};
  for (const auto& [count, button] : overs) EXPECT_EQ(Manager::OverButtonIndex(count), button) << count;

  struct Case {
    Comms::BowlerStance stance;
    Comms::BowlingSide side;
    float x;
    bool right;
  };
  using S = Comms::BowlerStance;
  using B = Comms::BowlingSide;
  // Changing the arm and changing the side each mirror the picture, so doing both cancels out: a
  // left-hander around the wicket gives the same marker and non-striker as a right-hander over it.
  const Case cases[] = {{S::RightHanded, B::OverTheWicket, -35, true},
                        {S::RightHanded, B::AroundTheWicket, 35, false},
                        {S::LeftHanded, B::OverTheWicket, 35, false},
                        {S::LeftHanded, B::AroundTheWicket, -35, true}};
  for (const Case& c : cases) {
    const Manager::SidePicture picture = Manager::SidePictureOf(c.stance, c.side);
    EXPECT_EQ(picture.markerX, c.x);
    EXPECT_EQ(picture.rightNonStrikerShown, c.right);
  }
}

TEST(VRBowlingSteps, ThePadMakesTheBallByKindOfBowler) {
  PF_PlayerBowlingData data;
  data.minSpeed = 0.6f;
  data.maxSpeed = 0.9f;
  data.minSwing = 0.2f;
  data.maxSwing = 0.4f;
  // The draw gives the top of its range, so each cell shows which range it drew from.
  const auto top = [](float, float b) { return b; };
  struct Case {
    Manager::PadButton button;
    Comms::BowlerType type;
    Manager::Ball ball;
  };
  using B = Manager::PadButton;
  using T = Comms::BowlerType;
  // Up and Down take the top and bottom speed. For fast bowlers the side buttons draw a swing; for
  // spinners they draw a spin from that same swing range, and swing stays zero. Sideways the sign
  // comes from the button, while on Up and Down the small spin takes its sign from the bowler:
  // plus for leg spin, minus for off spin. Left gives -0.4 because the draw's upper end has size
  // 0.4; a range running from -0.4 up to -0.2 would give -0.2 here.
  const Case cases[] = {
      {B::Up, T::Fast, {0.9f, 0, 0}},          {B::Down, T::MediumFast, {0.6f, 0, 0}},
      {B::Right, T::Fast, {0.9f, 0.4f, 0}},    {B::Left, T::MediumFast, {0.9f, -0.4f, 0}},
      {B::Up, T::LegSpin, {0.9f, 0, 0.05f}},   {B::Down, T::LegSpin, {0.6f, 0, 0.05f}},
      {B::Up, T::OffSpin, {0.9f, 0, -0.05f}},  {B::Down, T::OffSpin, {0.6f, 0, -0.05f}},
      {B::Right, T::LegSpin, {0.9f, 0, 0.4f}}, {B::Left, T::LegSpin, {0.9f, 0, -0.4f}},
      {B::Right, T::OffSpin, {0.9f, 0, 0.4f}}, {B::Left, T::OffSpin, {0.9f, 0, -0.4f}},
  };
  for (const Case& c : cases) {
    const Manager::Ball ball = Manager::BallFor(c.button, c.type, data, top);
    EXPECT_FLOAT_EQ(ball.speed, c.ball.speed) << static_cast<int>(c.button) << " " << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(ball.swing, c.ball.swing) << static_cast<int>(c.button) << " " << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(ball.spin, c.ball.spin) << static_cast<int>(c.button) << " " << static_cast<int>(c.type);
  }
  // The side buttons draw the speed from the bowler's own range.
  const auto bottom = [](float a, float) { return a; };
  // With the low end drawn, the same button gives 0.6 and 0.2, so both numbers really come from
  // the draw and its first argument is the minimum.
  EXPECT_FLOAT_EQ(Manager::BallFor(B::Right, T::Fast, data, bottom).speed, 0.6f);
  EXPECT_FLOAT_EQ(Manager::BallFor(B::Right, T::Fast, data, bottom).swing, 0.2f);
}

TEST(VRBowlingSteps, ThePowerFillGivesTheMultiplierAndTheNoBall) {
  struct Case {
    float fill, multiplier;
    bool noBall;
  };
  // The multiplier climbs from 0.5 to 1 as the fill goes from 0 to 0.72: at 0.36, half way, it is
  // 0.5 + 0.5 * 0.5 = 0.75. Past 0.72 it stays at 1 and the ball becomes a no-ball. A fill of
  // exactly 0.72 is still legal.
  const Case cases[] = {{0, 0.5f, false}, {0.36f, 0.75f, false}, {0.72f, 1.0f, false}, {0.73f, 1.0f, true},
                        {1.0f, 1.0f, true}};
  for (const Case& c : cases) {
    const Manager::Release release = Manager::ReleaseFor(c.fill);
    EXPECT_NEAR(release.multiplier, c.multiplier, 1e-5f) << c.fill;
    EXPECT_EQ(release.noBall, c.noBall) << c.fill;
  }
}

TEST(VRBowlingSteps, ThePowerBarSweepsUpAndBackDown) {
  const float cycle = Manager::kPowerBarCycle;
  // Sample times are fractions of the cycle constant, so its length can change without touching
  // this table. The last sample lies a quarter into the second cycle and must match the first
  // quarter, which shows that the sweep repeats.
  const std::pair<float, float> samples[] = {{0, 0},           {cycle / 4, 0.5f}, {cycle / 2, 1},
                                             {cycle * 3 / 4, 0.5f}, {cycle, 0},  {cycle * 1.25f, 0.5f}};
  for (const auto& [seconds, fill] : samples) EXPECT_NEAR(Manager::PowerBarFill(seconds), fill, 1e-4f) << seconds;
}

TEST(VRBowlingSteps, TheScoreCardTexts) {
  struct Case {
    int score, outs, maxOvers, overs, balls;
    const char *scoreText, *oversText, *runRate;
  };
  // The rate is runs per six balls with the fraction cut off. 45 runs in 2.3 overs are 15 balls,
  // so 45 * 6 / 15 = 18; 7 runs off 4 balls would be 10.5 and shows as 10. Before the first ball
  // the label stands alone with its trailing space.
  const Case cases[] = {
      {45, 0, 5, 2, 3, "45/0", "2.3(5)", "Run Rate: 18"},
      {0, 0, 2, 0, 0, "0/0", "0.0(2)", "Run Rate: "},
      {7, 1, 2, 0, 4, "7/1", "0.4(2)", "Run Rate: 10"},
      {12, 2, 10, 1, 0, "12/2", "1.0(10)", "Run Rate: 12"},
      // Counts that add up to no ball give no rate rather than a division by zero.
      {5, 0, 2, -1, 6, "5/0", "-1.6(2)", "Run Rate: "},
  };
  for (const Case& c : cases) {
    const Manager::ScoreCardTexts texts = Manager::ScoreCardOf(c.score, c.outs, c.maxOvers, c.overs, c.balls);
    EXPECT_EQ(texts.score, c.scoreText);
    EXPECT_EQ(texts.overs, c.oversText);
    EXPECT_EQ(texts.runRate, c.runRate);
  }
  // The percentage is cut, not rounded: 45.6 shows as 45. The space after the sign is part of the
  // text.
  EXPECT_EQ(Manager::LoadingLine(0.456f), "Loading ... 45% ");
  EXPECT_EQ(Manager::LoadingLine(1.0f), "Loading ... 100% ");
}
