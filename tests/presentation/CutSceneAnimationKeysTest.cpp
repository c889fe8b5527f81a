// The dismissal cut-scenes of a live one-day match: each ends into the next, the walk-off shows
// the wicket-down gates, and the batsman choice, the over end or the innings end follows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/StartedMatch.h"
#include "presentation/CutSceneAnimationKeys.h"

namespace {

using testing_support::StartedMatch;
using Gate = GUIMenuBlockers::BlockerMenus;
using Flow = GUIMenuBlockers::OverEndFlow;
using Scene = CutSceneManager::CutSceneStyle;
using Wicket = MatchController::WicketType;

class Dismissals : public StartedMatch {
 protected:
  Dismissals() : StartedMatch(20) {}
  void SetUp() override {
    StartedMatch::SetUp();
    gates_ = &scene_.GatePanels();
  }

  void PlayTo(int balls) {
    while (match_->overBalls < balls) {
      match_->CurrentBallDataStats->runsScored = 0;
      match_->BallIncrement();
    }
  }
  // The ball's dismissal, then the ball's end; the cut-scenes run on behind it.
  void Dismiss(Wicket type) {
    match_->Out(type, match_->striker, match_->BowlingTeam()->Playing11[3]);
    match_->BallIncrement();
  }
  // Runs until `done`, recording every cut-scene shown in turn and whether the wicket-down
  // figures were up during the walk-off.
  bool RunChain(const std::function<bool()>& done, double seconds = 40) {
    return scene_.runtime.RunUntil(
        [&] {
          const Scene now = CutSceneManager::Instance()->currentCutScene;
          if (now != Scene::cs_None && (chain_.empty() || chain_.back() != now)) chain_.push_back(now);
          if (now == Scene::cs_BatsmanGoingOut &&
              gates_->currentBlocker == Gate::bm_WicketDown_BatsmanMatchStats &&
              scene_.runtime.timeScale() == 1)
            figuresOverWalkOff_ = true;
          return done();
        },
        seconds);
  }
  bool GateIs(Gate gate) const { return gates_->currentBlocker == gate; }

  GUIMenuBlockers* gates_ = nullptr;
  std::vector<Scene> chain_;
  bool figuresOverWalkOff_ = false;
};

struct Kind {
  const char* name;
  Wicket type;
  std::vector<Scene> chain;
};

TEST_F(Dismissals, EachKindChainsItsScenesIntoTheWalkOffAndTheBatsmanChoice) {
  const Kind kinds[] = {
      {"bowled", Wicket::Bowled, {Scene::cs_Bowled, Scene::cs_PlayerDance, Scene::cs_BowlingCelebrate}},
      {"caught", Wicket::CatchOut, {Scene::cs_Catchout, Scene::cs_BowlingCelebrate}},
      {"run out", Wicket::RunOut, {Scene::cs_RunOut, Scene::cs_BowlingCelebrate}},
      {"stumped", Wicket::StumpOut, {Scene::cs_StumpOut, Scene::cs_PlayerDance, Scene::cs_BowlingCelebrate}},
      {"leg before", Wicket::LBW, {Scene::cs_BowlingCelebrate}},
  };
  int wicketsDown = 0;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    chain_.clear();
    figuresOverWalkOff_ = false;
    const auto out = match_->striker;
    const auto next = match_->BattingTeam()->Playing11[static_cast<std::size_t>(2 + wicketsDown)];
    Dismiss(kind.type);  // balls one to five of the over
    ++wicketsDown;
    ASSERT_TRUE(RunChain([&] { return GateIs(Gate::bm_WicketDown_BatsmanSelect); }))
        << "scenes " << chain_.size() << ", gate " << static_cast<int>(gates_->currentBlocker);
    std::vector<Scene> expected = kind.chain;
    expected.push_back(Scene::cs_BatsmanGoingOut);
    EXPECT_EQ(chain_, expected);
    EXPECT_TRUE(figuresOverWalkOff_) << "the batsman's figures over his walk-off, the match running";
    EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_None);
    EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0) << "the choice waits for the user";
    EXPECT_TRUE(Controller::Instance()->wicketManager->object().activeSelf()) << "the stumps are back";
    EXPECT_EQ(match_->BattingTeam()->WicketsLost, wicketsDown);

    MatchData& board = *MatchData::Instance();
    board.NextBatsmanSelected = next;
    board.BatsmanSelected();
    EXPECT_TRUE(GateIs(Gate::bm_None));
    EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_BatsmanGoingIn);
    ASSERT_TRUE(RunChain([] { return CutSceneManager::Instance()->currentCutScene == Scene::cs_None; }));
    EXPECT_TRUE(match_->striker == next || match_->nonStriker == next) << "the new man is in";
    EXPECT_TRUE(match_->striker != out && match_->nonStriker != out) << "the dismissed batsman is gone";
    EXPECT_EQ(CameraManager::Instance()->currentCameraStyle, CameraManager::CameraStyle::c_BowlerCam);
    EXPECT_TRUE(gates_->gameplayMenuParent->activeSelf());
  }
}

TEST_F(Dismissals, AWicketOnTheOversLastBallLeadsToTheOverEndWithTheWicket) {
  PlayTo(5);
  Dismiss(Wicket::Bowled);
  ASSERT_TRUE(RunChain([&] { return GateIs(Gate::bm_OverComplete_MatchStats); }));
  EXPECT_EQ(chain_.back(), Scene::cs_BatsmanGoingOut);
  EXPECT_EQ(gates_->overEndFlow, Flow::isBatting__Out);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0);
}

TEST_F(Dismissals, TheTenthWicketOfAOneDayInningsGoesFromTheCelebrationToTheInningsBreak) {
  PlayTo(2);
  match_->BattingTeam()->WicketsLost = 9;
  match_->matchWickets(9);
  Dismiss(Wicket::LBW);
  ASSERT_TRUE(RunChain([&] { return GateIs(Gate::bm_InningComplete_MatchStats); }));
  EXPECT_EQ(chain_, std::vector<Scene>{Scene::cs_BowlingCelebrate}) << "nobody walks off";
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_None);
  EXPECT_EQ(CameraManager::Instance()->currentCameraStyle, CameraManager::CameraStyle::c_MatchStart);
}

// The celebration and the walk-off may be skipped; whether the skip comes before or after the
// scene's own end, the flow continues once, so the batsman choice comes on time.
TEST_F(Dismissals, ASkippedSceneEndsOnceWhetherTheSkipOrTheSceneEndsFirst) {
  struct Case {
    const char* name;
    double skipAt;    // seconds into the celebration
    double choiceAt;  // when the batsman choice opens
  };
  // The celebration's stand-in lasts 2 s, each fade 2 s, the walk-off 2 s.
  const Case cases[] = {{"skipped before its end", 1.0, 1.0 + 2 + 2 + 2},
                        {"skipped after its end", 2.5, 2 + 2 + 2 + 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PlayTo(match_->overBalls + 1);
    Dismiss(Wicket::LBW);
    const double start = scene_.runtime.time();
    scene_.runtime.RunFor(k.skipAt);
    ASSERT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_BowlingCelebrate);
    CutSceneManager::Instance()->SkipCutScene();
    ASSERT_TRUE(RunChain([&] { return GateIs(Gate::bm_WicketDown_BatsmanSelect); }));
    EXPECT_NEAR(scene_.runtime.time() - start, k.choiceAt, 0.1);
    MatchData& board = *MatchData::Instance();
    board.NextBatsmanSelected =
        match_->BattingTeam()->Playing11[static_cast<std::size_t>(1 + match_->BattingTeam()->WicketsLost)];
    board.BatsmanSelected();
    ASSERT_TRUE(RunChain([] { return CutSceneManager::Instance()->currentCutScene == Scene::cs_None; }));
  }
}

}  // namespace

namespace {

using After = CutSceneAnimationKeys::AfterWicket;

// Where a wicket leads once its celebration ends, or once its replay has been restored (which
// counts the wicket): the tenth wicket is decided only when it is counted.
TEST(AfterWicket, TheTenthWicketIsDecidedOnceItIsCounted) {
  struct Case {
    const char* name;
    CutSceneAnimationKeys::WicketState state;
    After expected;
  };
  const std::vector<Case> cases = {
      {"FifthDown", {true, false, false, 5, false}, After::NextBatsman},
      {"ReplayDueOfTheFifth", {true, false, true, 4, false}, After::Replay},
      {"ReplayDueOfTheTenth", {true, false, true, 9, false}, After::Replay},
      {"TenthCounted", {true, false, false, 10, false}, After::InningsBreak},
      {"TenthOfAFiveDayInnings", {false, true, false, 10, false}, After::FiveDayAllOut},
      {"NinthOfAFiveDayInnings", {false, true, false, 9, false}, After::NextBatsman},
      {"TenthOfTheLastInningsDecided", {true, false, false, 10, true}, After::Nothing},
      {"RunOutThatWonTheChase", {true, false, false, 3, true}, After::Nothing},
      {"NoMatchMode", {false, false, false, 10, false}, After::Nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CutSceneAnimationKeys::DecideAfterWicket(c.state), c.expected) << c.name;
}

}  // namespace
