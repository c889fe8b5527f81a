// The gates of the "Gameplay" scene: a panel for every gate, the gate and HUD parents, what shows
// after load, and what the gate panels' buttons call.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/MatchData.h"
#include "data/ScoreFormat.h"
#include "hud/GUIMenuBlockers.h"
#include "match/DeliveryScene.h"
#include "match/MatchStateManager.h"
#include "platform/Random.h"
#include "platform/render/ScreenFade.h"
#include "platform/ui/Click.h"
#include "platform/ui/Text.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

using testing_support::DeliveryScene;
using Gate = GUIMenuBlockers::BlockerMenus;

// gtest builds a new fixture for each test, so every test gets its own scene and match and no gate
// opened in one test carries over to the next.
class GameplayGates : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so the tests can use gates_ without a
  // null check of their own.
  void SetUp() override {
    match_ = &scene_.NewMatch();
    match_->totalOvers = 20;
    gates_ = GUIMenuBlockers::Instance();
    ASSERT_NE(gates_, nullptr);
  }

  platform::SceneObject* Find(const std::string& path) const { return scene_.runtime.Find(path); }
  // The enum's value is the index into blockerPanels. A value past the end throws from at()
  // instead of reading outside the vector.
  platform::SceneObject* Panel(Gate gate) const {
    return gates_->blockerPanels.at(static_cast<std::size_t>(gate));
  }
  // The gate's panel and the gate parent are the only panels shown.
  void ExpectOnlyPanelShown(Gate shown) const {
    EXPECT_TRUE(gates_->blockerMenuParent->activeSelf());
    // Panels are compared as objects and not by index, because several gates share one. For the
    // opener gate the batsman panel sits at index 3 and again at 7; an index comparison would want
    // it shown at one and hidden at the other.
    for (platform::SceneObject* panel : gates_->blockerPanels)
      EXPECT_EQ(panel->activeSelf(), panel == Panel(shown)) << panel->Path();
  }

  DeliveryScene scene_;
  MatchController* match_ = nullptr;
  GUIMenuBlockers* gates_ = nullptr;
};

// The paths stand in the order of the Gate enum, since each is compared with the panel at the same
// index. The array is sized by COUNT: a surplus path does not compile, and a gate added without a
// path leaves a null at the end.
TEST_F(GameplayGates, EveryGateHasItsNamedPanelAndNoneShowsBeforeTheFlowOpensOne) {
  const std::array<const char*, static_cast<std::size_t>(Gate::COUNT)> expected{
      "Canvas/LineupScreen",          "Canvas/Gates/TossPanel",       "Canvas/Gates/BatBowlPanel",
      "Canvas/BatsmanSelectionPanel", "Canvas/BowlerSelectionPanel",  "Canvas/BowlerSelectionPanel",
      "Canvas/OverCompletePanel",     "Canvas/BatsmanSelectionPanel", "Canvas/Gates/WicketSummaryPanel",
      "Canvas/InningsCompletePanel",  "Canvas/MatchCompletePanel",    "Canvas/BatsmanStatsCard",
      "Canvas/BowlerStatsCard",       "Canvas/WicketDownBatsmanCard", "Canvas/SessionCompletePanel",
      "Canvas/SessionCompletePanel",  "Canvas/SessionCompletePanel",  "Canvas/Gates/AiTossPanel",
  };
  // The size is settled first because the loop below indexes blockerPanels without a bounds check.
  ASSERT_EQ(gates_->blockerPanels.size(), expected.size());
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_None);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_NE(gates_->blockerPanels[i], nullptr) << "gate " << i;
    EXPECT_EQ(gates_->blockerPanels[i]->Path(), expected[i]) << "gate " << i;
    EXPECT_FALSE(gates_->blockerPanels[i]->activeSelf()) << expected[i];
  }
  ASSERT_NE(gates_->blockerMenuParent, nullptr);
  EXPECT_EQ(gates_->blockerMenuParent, Find("Canvas/Gates"));
  EXPECT_FALSE(gates_->blockerMenuParent->activeSelf());
  // The backdrop draws beneath the scoreboard's screens that serve as gate panels.
  EXPECT_LT(gates_->blockerMenuParent->siblingIndex(), Find("Canvas/LineupScreen")->siblingIndex());
  ASSERT_NE(gates_->gameplayMenuParent, nullptr);
  EXPECT_EQ(gates_->gameplayMenuParent, Find("Canvas/HUD"));
  EXPECT_FALSE(gates_->gameplayMenuParent->activeSelf());
  EXPECT_EQ(gates_->firstScreenContinue, Find("Canvas/LineupScreen/ContinueButton"));
  EXPECT_EQ(gates_->tossSelection, Find("Canvas/Gates/TossPanel/Selection"));
  EXPECT_EQ(gates_->tossWait, Find("Canvas/Gates/TossPanel/Wait"));
  EXPECT_EQ(gates_->batBowlSelection, Find("Canvas/Gates/BatBowlPanel/Selection"));
  EXPECT_EQ(gates_->batBowlWait, Find("Canvas/Gates/BatBowlPanel/Wait"));
  // AItossDecision is a component rather than a scene object, so the path comes from the object
  // that carries it.
  EXPECT_EQ(MatchData::Instance()->AItossDecision->object().Path(), "Canvas/Gates/AiTossPanel/Decision");
  EXPECT_NE(MatchStateManager::Instance(), nullptr);
}

// Covers the step from the opening camera to the line-up and the click that leaves it. What opens
// afterwards is left open here; the check is just that the line-up gate is no longer current and
// its panel is hidden.
TEST_F(GameplayGates, TheOpeningShowsTheLineupAloneAndItsContinueLeadsOn) {
  CutSceneManager::Instance()->EnableCutScene(CutSceneManager::CutSceneStyle::cs_StartCamAnimation);
  // The predicate is polled while the scene runs, for at most 10 seconds, because the gate opens
  // when the camera's cut-scene gets there and not during the call above.
  ASSERT_TRUE(
      scene_.runtime.RunUntil([&] { return gates_->currentBlocker == Gate::bm_MatchStart_TeamsLineUp; }, 10))
      << "the line-up gate did not open";
  ExpectOnlyPanelShown(Gate::bm_MatchStart_TeamsLineUp);
  EXPECT_FALSE(gates_->gameplayMenuParent->activeSelf());
  ASSERT_TRUE(platform::ui::Click("Canvas/LineupScreen/ContinueButton"));
  EXPECT_FALSE(Panel(Gate::bm_MatchStart_TeamsLineUp)->activeSelf());
  EXPECT_NE(gates_->currentBlocker, Gate::bm_MatchStart_TeamsLineUp);
}

// Two independent halves: first the heads or tails call, then the choice between batting and
// bowling. Each half opens its gate directly, so neither the draw of the toss nor its cut-scene
// has to run in between.
TEST_F(GameplayGates, TheTossButtonsMakeTheCallAndTheChoiceStartsTheInnings) {
  struct Call {
    const char* button;
    bool heads;
  };
  // Heads comes twice on purpose. The first call sets headsSelected, tails has to clear it, and
  // the third has to set it again, so a button that leaves the flag as it was fails on one of the
  // last two.
  for (const Call& call :
       {Call{"HeadsButton", true}, Call{"TailsButton", false}, Call{"HeadsButton", true}}) {
    gates_->GoToTossFunc();
    ExpectOnlyPanelShown(Gate::bm_Toss_HeadTailSelect);
    ASSERT_TRUE(platform::ui::Click(std::string("Canvas/Gates/TossPanel/Selection/") + call.button));
    EXPECT_EQ(gates_->headsSelected, call.heads) << call.button;
    // The call closes the toss gate without opening another at once, so the gate parent must go
    // down as well.
    EXPECT_EQ(gates_->currentBlocker, Gate::bm_None) << call.button;
    EXPECT_FALSE(gates_->blockerMenuParent->activeSelf()) << call.button;
  }

  struct Choice {
    const char* button;
    Gate next;
    MatchController::InningType userSide;
  };
  // The user's own side is asked about first: choosing to bat leads to the openers, choosing to
  // bowl leads to the bowler. The loop opens the choice gate again for the second button, although
  // the first has left the opener gate current.
  for (const Choice& choice :
       {Choice{"BatButton", Gate::bm_Inning_OpenerSelect, MatchController::InningType::Batting},
        Choice{"BowlButton", Gate::bm_Inning_BowlerSelect, MatchController::InningType::Bowling}}) {
    gates_->EnableBlockerMenu(Gate::bm_Toss_BatBowlSelect, true, 0);
    ASSERT_TRUE(platform::ui::Click(std::string("Canvas/Gates/BatBowlPanel/Selection/") + choice.button));
    EXPECT_EQ(gates_->currentBlocker, choice.next) << choice.button;
    EXPECT_EQ(match_->myInningType, choice.userSide) << choice.button;
    ExpectOnlyPanelShown(choice.next);
  }
}

// Opens each gate in turn and clicks the button on its panel. For the bowler gate that button is
// the card's ConfirmButton, clicked with no row picked beforehand.
TEST_F(GameplayGates, EachContinueButtonClosesItsOwnGate) {
  match_->StartNewInnings(true);
  struct Case {
    Gate gate;
    const char* button;
  };
  const Case cases[] = {
      {Gate::bm_AiWonTheToss, "Canvas/Gates/AiTossPanel/ContinueButton"},
      {Gate::bm_OverComplete_MatchStats, "Canvas/OverCompletePanel/ContinueButton"},
      {Gate::bm_OverComplete_BowlerSelect, "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton"},
      {Gate::bm_InningComplete_MatchStats, "Canvas/InningsCompletePanel/ContinueButton"},
      {Gate::bm_MatchComplete_MatchStats, "Canvas/MatchCompletePanel/ContinueButton"},
  };
  for (const Case& c : cases) {
    gates_->EnableBlockerMenu(c.gate, true, 0);
    ASSERT_TRUE(Panel(c.gate)->activeSelf()) << c.button;
    ASSERT_TRUE(platform::ui::Click(c.button));
    // Some gates may hand over straight to another, so the check is that this one is no longer
    // current. The gate parent has to be hidden just when nothing followed, since a following gate
    // needs it.
    EXPECT_NE(gates_->currentBlocker, c.gate) << c.button;
    if (gates_->currentBlocker == Gate::bm_None) {
      EXPECT_FALSE(gates_->blockerMenuParent->activeSelf()) << c.button;
    }
  }
}

// The bowler card's confirm must act according to the current gate, not merely because it was
// clicked. With the opener gate current, it has to leave both that gate and the gate parent as
// they are.
TEST_F(GameplayGates, TheBowlingCardsConfirmLeavesTheOpenerGateOpen) {
  match_->StartNewInnings(true);
  gates_->EnableBlockerMenu(Gate::bm_Inning_OpenerSelect, true, 0);
  // The card is switched on by hand, which puts its button on screen without making the bowler
  // gate current.
  Find("Canvas/BowlerSelectionPanel")->SetActive(true);
  ASSERT_TRUE(platform::ui::Click("Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton"));
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_Inning_OpenerSelect);
  EXPECT_TRUE(gates_->blockerMenuParent->activeSelf());
}

// ---- From the opening camera to the first ball, through the panels ----

using Scene = CutSceneManager::CutSceneStyle;
using Side = MatchController::InningType;
using Commentary = PF_SoundManager::CommentarySequenceTypes;

// The row paths are prefixes: the row's number is appended, so 2 gives ".../BattingEntries/Row2".
constexpr const char* kBattingRow = "Canvas/BatsmanSelectionPanel/BattingEntries/Row";
constexpr const char* kBattingConfirm = "Canvas/BatsmanSelectionPanel/ConfirmButton";
constexpr const char* kBowlingRow = "Canvas/BowlerSelectionPanel/BowlingTeamCard/BowlingEntries/Row";
constexpr const char* kBowlingConfirm = "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton";

// The two computer values both mean that the user lost; they differ in the second draw alone.
enum class Toss { UserWins, ComputerBats, ComputerBowls };

// A seed after which the call draws `toss`: the user wins on a first draw below 75; the computer,
// when it wins, bats on a second draw above 74.
std::uint64_t SeedFor(Toss toss) {
  // Replays the toss's draws for one seed after another until they give the wanted result. The
  // order and the limits must match the draws made by the click, or the seed found here forces a
  // different toss.
  for (std::uint64_t seed = 1; seed < 10000; ++seed) {
    platform::Random::Seed(seed);
    const bool userWins = platform::Random::Range(0, 100) < 75;
    // The second number is drawn just when the user has lost, because && stops early. Draws of 80
    // and 75 make the computer bat, 80 and 74 make it bowl, and a first draw of 74 gives the user
    // the toss with no second draw.
    const bool computerBats = !userWins && platform::Random::Range(0, 100) > 74;
    const Toss drawn = userWins ? Toss::UserWins : computerBats ? Toss::ComputerBats : Toss::ComputerBowls;
    // By now the generator has moved past the draws, so the caller has to seed it again with the
    // returned value.
    if (drawn == toss) return seed;
  }
  // This failure is not fatal: the test is marked failed but goes on with seed 0.
  ADD_FAILURE() << "no seed draws that toss";
  return 0;
}

// Adds the steps that drive a match from the opening camera to its first ball. The usual order is
// ReachTheCall, Call, AnswerSelections, RunToFirstBall and then ExpectPicksInPlay, each relying on
// the state the one before it leaves.
class MatchStart : public GameplayGates {
 protected:
  // The sound service, with a sequence for each decision whose first clip is a name slot.
  PF_SoundManager& Sound() {
    PF_SoundManager& sound = scene_.runtime.CreateObject("Sound").AddComponent<PF_SoundManager>();
    // The vector is indexed by sequence type, so it needs one entry more than the highest index
    // used. The entries not filled below stay default-constructed.
    sound.allCommentarySequences.resize(static_cast<std::size_t>(Commentary::c_BowleratRunupMark) + 1);
    for (Commentary type : {Commentary::c_Toss_ElectedBat, Commentary::c_Toss_ElectedBowl})
      sound.allCommentarySequences[static_cast<std::size_t>(type)] = {
          type, {{{{"TeamNameVoices/Slot"}, {"Commentary/HasElected"}}}}};
    return sound;
  }
  // Reads the first clip of the first list, which is the slot that a spoken decision overwrites
  // with a team's voice.
  static std::string NameClip(const PF_SoundManager& sound, Commentary type) {
    return sound.allCommentarySequences[static_cast<std::size_t>(type)].ClipsList[0].sequenceClips[0].name;
  }

  bool RunUntilGate(Gate gate, double seconds) {
    return scene_.runtime.RunUntil([&] { return gates_->currentBlocker == gate; }, seconds);
  }
  // The opening camera, the line-up's continue, the pitch report and the toss up to the call.
  void ReachTheCall() {
    // An ASSERT in a helper returns from the helper alone. The test continues after it, already
    // marked as failed.
    CutSceneManager::Instance()->EnableCutScene(Scene::cs_StartCamAnimation);
    ASSERT_TRUE(RunUntilGate(Gate::bm_MatchStart_TeamsLineUp, 10));
    ASSERT_TRUE(platform::ui::Click("Canvas/LineupScreen/ContinueButton"));
    ASSERT_TRUE(RunUntilGate(Gate::bm_Toss_HeadTailSelect, 10)) << "the toss did not halt for the call";
    // The toss stops the clock while it waits for the call, so the time scale must be 0 here.
    EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0);
  }
  // The call with the draw forced to `toss`; the toss cut-scene then runs to its end.
  void Call(bool heads, Toss toss) {
    // Seeded directly before the click, so that the click's draws are the first after the seed. A
    // random draw placed between these two lines would shift them and change the toss.
    platform::Random::Seed(SeedFor(toss));
    ASSERT_TRUE(platform::ui::Click(std::string("Canvas/Gates/TossPanel/Selection/") +
                                    (heads ? "HeadsButton" : "TailsButton")));
    EXPECT_EQ(gates_->headsSelected, heads);
    EXPECT_EQ(gates_->playerWonToss, toss == Toss::UserWins);
    // Both computer results lead to the same panel, which announces the decision; just a win lets
    // the user choose.
    const Gate next = toss == Toss::UserWins ? Gate::bm_Toss_BatBowlSelect : Gate::bm_AiWonTheToss;
    ASSERT_TRUE(RunUntilGate(next, 10)) << "the toss cut-scene did not end in the next gate";
    ExpectOnlyPanelShown(next);
  }
  // Picks a row as the user would and remembers the name it shows.
  void Pick(const std::string& row) {
    // The name is read before the click, so picked_ holds what the row showed at the moment of
    // choosing.
    picked_.push_back(Find(row + "/Name")->GetComponent<platform::ui::Text>()->text());
    EXPECT_TRUE(platform::ui::Click(row)) << row;
  }
  // Answers the opener and bowler gates as the user would, rows `first` on: his own openers or
  // bowler are picked, the computer's are confirmed as the scoreboard chose them. Gives the gates
  // in the order they asked.
  std::vector<Gate> AnswerSelections(int first) {
    // Cleared on each call, so that after a second innings picked_ holds that innings' names alone
    // and its size can be checked.
    picked_.clear();
    std::vector<Gate> asked;
    // An innings asks two questions, so the loop normally leaves by the break on another gate. The
    // limit of four keeps gates that go on alternating from looping for ever.
    for (int guard = 0; guard < 4; ++guard) {
      const Gate gate = gates_->currentBlocker;
      if (gate != Gate::bm_Inning_OpenerSelect && gate != Gate::bm_Inning_BowlerSelect) break;
      asked.push_back(gate);
      ExpectOnlyPanelShown(gate);
      // Comparing the two conditions covers both sides at once. At the bowler gate with the user
      // bowling, false == false gives true and he picks; at the opener gate with the user bowling,
      // true == false gives false and the computer's choice is just confirmed.
      const bool userPicks =
          (gate == Gate::bm_Inning_OpenerSelect) == (match_->myInningType == Side::Batting);
      if (gate == Gate::bm_Inning_OpenerSelect) {
        if (userPicks) {
          // The order of the two clicks matters: the first name is later expected as the striker
          // and the second as the non-striker. With first = 2 these are Row2 and Row3.
          Pick(kBattingRow + std::to_string(first));
          Pick(kBattingRow + std::to_string(first + 1));
        }
        EXPECT_TRUE(platform::ui::Click(kBattingConfirm));
      } else {
        if (userPicks) Pick(kBowlingRow + std::to_string(first));
        EXPECT_TRUE(platform::ui::Click(kBowlingConfirm));
      }
      // Stops here so that a refused gate is not listed again; the caller finds it still current.
      if (gates_->currentBlocker == gate) break;  // the confirmation was refused
    }
    return asked;
  }
  bool RunToFirstBall() {
    // The HUD parent coming up marks the first ball. The HUD must be hidden before the call, or
    // the condition already holds without a new ball.
    return scene_.runtime.RunUntil([&] { return gates_->gameplayMenuParent->activeSelf(); }, 30);
  }
  // The user's picks at the crease or bowling, by shown name.
  void ExpectPicksInPlay(bool userBats) const {
    // Checked before the names are read, since all three players are dereferenced below.
    ASSERT_TRUE(match_->striker && match_->nonStriker && match_->bowler);
    if (userBats) {
      ASSERT_EQ(picked_.size(), 2u);
      EXPECT_EQ(match_->striker->DisplayThisName, picked_[0]);
      EXPECT_EQ(match_->nonStriker->DisplayThisName, picked_[1]);
    } else {
      ASSERT_EQ(picked_.size(), 1u);
      EXPECT_EQ(match_->bowler->DisplayThisName, picked_[0]);
    }
    EXPECT_NE(match_->striker, match_->nonStriker);
  }

  // Shown names in click order: striker then non-striker when the user bats, the bowler alone when
  // he bowls.
  std::vector<std::string> picked_;
};

// One way into a match: the call, the forced draw and what has to follow from them.
struct Start {
  const char* name;
  bool heads;
  Toss toss;
  bool userBats;         // the user's choice when he wins; what the computer leaves him otherwise
  const char* decision;  // the computer's decision text after its team's name
  // In the order the gates are expected to ask, which AnswerSelections returns.
  std::array<Gate, 2> gates;
  // Follows the choice of the toss winner and not the user's side: in kStarts it is 1 where the
  // winner bats and 2 where the winner bowls. The user bats in the last row, yet the value is 2,
  // because the computer chose to bowl.
  int playerBatting;
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so it has to stay in
// the namespace of Start. Without it a failure would show the struct's raw bytes.
void PrintTo(const Start& s, std::ostream* os) {
  *os << s.name;
}

class MatchStarts : public MatchStart, public ::testing::WithParamInterface<Start> {};

// Runs one row of kStarts through the panels as a user would, from the opening camera to the first
// ball, clicking buttons rather than calling the gate functions.
TEST_P(MatchStarts, TheTossLeadsThroughTheSidesSelectionsAndTheWalkOutToTheFirstBall) {
  const Start& s = GetParam();
  ReachTheCall();
  Call(s.heads, s.toss);
  if (s.toss == Toss::UserWins) {
    ASSERT_TRUE(platform::ui::Click(std::string("Canvas/Gates/BatBowlPanel/Selection/") +
                                    (s.userBats ? "BatButton" : "BowlButton")));
  } else {
    EXPECT_EQ(MatchData::Instance()->AItossDecision->text(),
              ScoreFormat::Upper(match_->enemyTeam->TeamName) + s.decision);
    // The clock was stopped for the call; by the time the computer's decision is up it has to run
    // again.
    EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 1) << "the decision shows over the running scene";
    ASSERT_TRUE(platform::ui::Click("Canvas/Gates/AiTossPanel/ContinueButton"));
  }
  EXPECT_EQ(match_->myInningType, s.userBats ? Side::Batting : Side::Bowling);
  EXPECT_EQ(match_->PlayerBatting, s.playerBatting);

  // The user's picks start at row 2: Row2 and Row3 as openers, or Row2 as bowler.
  const std::vector<Gate> asked = AnswerSelections(2);
  EXPECT_EQ(asked, std::vector<Gate>(s.gates.begin(), s.gates.end()));
  // The list above can be complete even if the second confirmation was refused, so the gate itself
  // is checked too.
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_TeamEnteringScene3)
      << "the first innings starts with the walk-out";
  ASSERT_TRUE(RunToFirstBall()) << "the walk-out did not end in the first ball";
  EXPECT_EQ(MatchStateManager::Instance()->matchState, MatchStateManager::MatchState::MatchFirstBall);
  EXPECT_EQ(gates_->isBatting, s.userBats);
  ExpectPicksInPlay(s.userBats);
  // Just the two openers have entered the batting order when the first ball is due.
  EXPECT_EQ(match_->BattingTeam()->PlayersBattingOrder.size(), 2u);
}

// Covers each toss result, with the user's win played both ways. In every row the user's own
// selection comes first: openers then bowler when he bats, bowler then openers when he bowls.
const Start kStarts[] = {
    {"HeadsWonAndBats",
     true,
     Toss::UserWins,
     true,
     "",
     {Gate::bm_Inning_OpenerSelect, Gate::bm_Inning_BowlerSelect},
     1},
    {"TailsWonAndBowls",
     false,
     Toss::UserWins,
     false,
     "",
     {Gate::bm_Inning_BowlerSelect, Gate::bm_Inning_OpenerSelect},
     2},
    {"HeadsLostAndTheComputerBats",
     true,
     Toss::ComputerBats,
     false,
     " HAVE WON THE TOSS AND ELECTED TO BAT FIRST",
     {Gate::bm_Inning_BowlerSelect, Gate::bm_Inning_OpenerSelect},
     1},
    {"TailsLostAndTheComputerBowls",
     false,
     Toss::ComputerBowls,
     true,
     " HAVE WON THE TOSS AND ELECTED TO BOWL FIRST",
     {Gate::bm_Inning_OpenerSelect, Gate::bm_Inning_BowlerSelect},
     2},
};

// The name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(SinglePlayer, MatchStarts, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// The change of innings asks the sides again, the other way round, and starts the second innings
// with a fade rather than the walk-out; the fade's end bowls with the bowler camera.
class SecondInnings : public MatchStart, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondInnings, SwapsTheSidesSelectionsAndFadesIntoTheFirstBall) {
  const bool userBatsFirst = GetParam();
  // Chooses the side directly, without a toss, because the change of innings is what is tested.
  if (userBatsFirst)
    gates_->SelectBatting();
  else
    gates_->SelectBowling();
  AnswerSelections(0);
  ASSERT_TRUE(RunToFirstBall());
  // Kept from the first innings, so that the check after the break can show the batting side has
  // really changed.
  const auto firstBatting = match_->BattingTeam();

  gates_->EnableBlockerMenu(Gate::bm_InningComplete_MatchStats, true, 0);
  ASSERT_TRUE(platform::ui::Click("Canvas/InningsCompletePanel/ContinueButton"));
  ASSERT_TRUE(match_->lastInnings);
  EXPECT_EQ(match_->myInningType, userBatsFirst ? Side::Bowling : Side::Batting);
  EXPECT_NE(match_->BattingTeam(), firstBatting);
  // Starts at row 4, away from rows 0 and 1 used before the break.
  const std::vector<Gate> asked = AnswerSelections(4);
  const std::vector<Gate> expected =
      userBatsFirst ? std::vector<Gate>{Gate::bm_Inning_BowlerSelect, Gate::bm_Inning_OpenerSelect}
                    : std::vector<Gate>{Gate::bm_Inning_OpenerSelect, Gate::bm_Inning_BowlerSelect};
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_None)
      << "no walk-out in the second innings";
  EXPECT_TRUE(platform::ScreenFade::Active());
  // The first innings may have left the flag set. Clearing it here means that finding it true
  // below proves the call was made when the fade ended.
  Controller::Instance()->nextBallCalled = false;
  ASSERT_TRUE(RunToFirstBall());
  EXPECT_TRUE(Controller::Instance()->nextBallCalled);
  EXPECT_EQ(MatchStateManager::Instance()->matchState, MatchStateManager::MatchState::MatchFirstBall);
  EXPECT_EQ(gates_->isBatting, !userBatsFirst);
  ExpectPicksInPlay(!userBatsFirst);
  EXPECT_EQ(match_->striker->teamName, match_->BattingTeam()->TeamName) << "the second side's openers";
  EXPECT_EQ(match_->bowler->teamName, match_->BowlingTeam()->TeamName) << "the second side's bowler";
}

INSTANTIATE_TEST_SUITE_P(LimitedOvers, SecondInnings, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "UserBattedFirst" : "UserBowledFirst"; });

// Replays are off by default: the replay-confirmed count never moves, and the side's own count
// alone tells that it is all out.
TEST_F(MatchStart, TheTenthWicketWithReplaysOffRefusesTheBatsmanChoiceAndTheWicketSummary) {
  // Either having no replay manager or having one with replays off satisfies this; the instance is
  // tested first, so a null is not dereferenced.
  ASSERT_FALSE(ActionReplayManager::instance() && ActionReplayManager::instance()->isReplaysEnabled);
  match_->StartNewInnings(true);
  match_->striker = match_->BattingTeam()->Playing11[0];
  match_->nonStriker = match_->BattingTeam()->Playing11[1];
  // Nine down is the last count at which a next batsman exists, so the gate must still open. This
  // also shows that the later refusal comes from the tenth wicket and not from the setup.
  match_->BattingTeam()->WicketsLost = 9;
  gates_->EnableBlockerMenu(Gate::bm_WicketDown_BatsmanSelect, true, 0);
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_WicketDown_BatsmanSelect)
      << "nine down: the next man is asked for";
  gates_->HideBlockerMenu();
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_None);

  match_->Out(MatchController::WicketType::Bowled, match_->striker, nullptr);
  ASSERT_EQ(match_->BattingTeam()->WicketsLost, 10);
  // The replay-confirmed count is still below ten, so a refusal based on it alone would not happen
  // and the gates below would open.
  ASSERT_LT(match_->matchWickets(), 10);
  // Put back to running time, so that a gate which is refused but still stops the clock is
  // noticed.
  scene_.runtime.SetTimeScale(1);
  for (Gate gate : {Gate::bm_WicketDown_BatsmanSelect, Gate::bm_WicketDown_MatchStats}) {
    gates_->EnableBlockerMenu(gate, true, 0);
    EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
    EXPECT_FALSE(Panel(gate)->activeSelf());
    EXPECT_FALSE(gates_->blockerMenuParent->activeSelf());
    EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 1);
  }
  // The refusal must not reach further than the two wicket gates: an innings that is all out still
  // needs its break.
  gates_->EnableBlockerMenu(Gate::bm_InningComplete_MatchStats, true, 0);
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_InningComplete_MatchStats) << "the innings break still opens";
}

// The decision is spoken with the deciding side's name, its voice a resource of a roster team.
TEST_F(MatchStart, TheDecisionIsSpokenWithTheDecidingSidesNameVoice) {
  PF_SoundManager& sound = Sound();
  struct Case {
    const char* name;
    bool computerWon;  // else the user chose
    bool aiWonTheToss;
    Commentary spoken;
    std::string voice;
  };
  // In the second case the user's function runs while AIwonTheToss is set, and the voice must be
  // the computer's team. In the third the flag is clear, yet the computer's own decision still
  // carries its team's name.
  const Case cases[] = {
      {"UserBats", false, false, Commentary::c_Toss_ElectedBat, "TeamNameVoices/" + match_->myTeam->TeamName},
      {"UserBatsForTheSceneWinner", false, true, Commentary::c_Toss_ElectedBat,
       "TeamNameVoices/" + match_->enemyTeam->TeamName},
      {"ComputerBowls", true, false, Commentary::c_Toss_ElectedBowl,
       "TeamNameVoices/" + match_->enemyTeam->TeamName},
  };
  for (const Case& c : cases) {
    // Ends the previous case's sequence, so that what is found afterwards was started by this
    // case.
    sound.StopCommentarySequence();
    gates_->AIwonTheToss = c.aiWonTheToss;
    if (c.computerWon) {
      gates_->playerWonToss = false;
      gates_->AIwillBatFirst = false;
      gates_->SelectHeadOrTailsFunc();
    } else {
      gates_->SelectBatting();
    }
    EXPECT_EQ(sound.currentCommentarySequenceType, c.spoken) << c.name;
    EXPECT_EQ(NameClip(sound, c.spoken), c.voice) << c.name;
    EXPECT_EQ(
        sound.allCommentarySequences[static_cast<std::size_t>(c.spoken)].ClipsList[0].sequenceClips[1].name,
        "Commentary/HasElected")
        << c.name << ": only the name slot is replaced";
  }
}

TEST_F(MatchStart, ASideNameFromOutsideTheRosterIsNeitherAResourcePathNorSpoken) {
  PF_SoundManager& sound = Sound();
  // A decision by a known side fills the slot first. Each name below must leave exactly that clip
  // in place.
  gates_->SelectBowling();
  const std::string known = NameClip(sound, Commentary::c_Toss_ElectedBowl);
  // Besides names that climb out of the folder, the list has one that differs from a roster name
  // in case alone and one that is simply unknown; a match has to be exact.
  for (const char* name : {"../../../etc/passwd", "India/../../Secret", "INDIA", "", "Atlantis"}) {
    // Without the stop, the sequence from the known decision could still be current and the check
    // for c_None would fail.
    sound.StopCommentarySequence();
    match_->enemyTeam->TeamName = name;
    gates_->playerWonToss = false;
    gates_->AIwillBatFirst = false;
    gates_->SelectHeadOrTailsFunc();
    EXPECT_EQ(gates_->currentBlocker, Gate::bm_AiWonTheToss) << name << ": the decision panel still shows";
    EXPECT_EQ(sound.currentCommentarySequenceType, Commentary::c_None) << name;
    EXPECT_EQ(NameClip(sound, Commentary::c_Toss_ElectedBowl), known) << name;
  }
}

}  // namespace
