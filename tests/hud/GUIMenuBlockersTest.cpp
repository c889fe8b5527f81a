// The gates of a limited-overs match: the panel shown, the time scale, and what closing drives.
#include <gtest/gtest.h>

#include <string>

#include "match/MatchScene.h"
#include "platform/render/ScreenFade.h"

namespace {

using testing_support::MatchScene;
using Gate = GUIMenuBlockers::BlockerMenus;
using Flow = GUIMenuBlockers::OverEndFlow;

class Gates : public ::testing::Test {
 protected:
  void SetUp() override {
    match_ = &scene_.NewMatch(MatchController::MatchTypes::SinglePlayerQuickMatch, 2);
    scene_.Load();
    match_->StartNewInnings(true);
    match_->striker = match_->myTeam->Playing11[0];
    match_->nonStriker = match_->myTeam->Playing11[1];
    match_->bowler = match_->enemyTeam->Playing11[10];
    gates_ = GUIMenuBlockers::Instance();
    platform::SceneObject& parent = scene_.runtime.CreateObject("BlockerPanels");
    gates_->blockerMenuParent = &parent;
    for (int i = 0; i < static_cast<int>(Gate::COUNT); ++i) {
      gates_->blockerPanels.push_back(&parent.CreateChild("Gate" + std::to_string(i)));
      gates_->blockerPanels.back()->SetActive(false);
    }
    parent.SetActive(false);
    gates_->gameplayMenuParent = &scene_.runtime.CreateObject("PlayHud");
  }

  void PlayTo(int balls) {
    while (match_->overBalls < balls) {
      match_->CurrentBallDataStats->runsScored = 1;
      match_->BallIncrement();
    }
  }
  // Plays the first innings out and closes its last over summary by hand.
  void EndFirstInnings() {
    PlayTo(6);
    gates_->HideBlockerMenu();
    gates_->currentBlocker = Gate::bm_None;
    PlayTo(6);
    gates_->currentBlocker = Gate::bm_None;
    match_->NextOver();
  }
  bool OnlyPanelShown(Gate gate) const {
    for (int i = 0; i < static_cast<int>(Gate::COUNT); ++i)
      if (gates_->blockerPanels[i]->activeSelf() != (i == static_cast<int>(gate))) return false;
    return gates_->blockerMenuParent->activeSelf();
  }

  MatchScene scene_;
  MatchController* match_ = nullptr;
  GUIMenuBlockers* gates_ = nullptr;
};

enum class Reach { Start, OverEnd, FirstInningsEnd };  // where the match is when the gate opens

struct Transition {
  const char* name;
  Reach reach;
  Gate gate;
  float openScale;
  Flow flow;
  Gate next;  // the gate current after the close
  float closedScale;
};

void PrintTo(const Transition& t, std::ostream* os) { *os << t.name; }

class GateTransitions : public Gates, public ::testing::WithParamInterface<Transition> {};

TEST_P(GateTransitions, OpenShowsThePanelAndCloseDrivesTheNextStep) {
  const Transition& t = GetParam();
  if (t.reach == Reach::OverEnd) PlayTo(6);
  if (t.reach == Reach::FirstInningsEnd) EndFirstInnings();
  if (gates_->currentBlocker != t.gate) gates_->EnableBlockerMenu(t.gate, true, t.openScale);
  gates_->overEndFlow = t.flow;
  ASSERT_TRUE(OnlyPanelShown(t.gate));
  EXPECT_FALSE(gates_->gameplayMenuParent->activeSelf()) << "a gate hides the play HUD";
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), t.openScale);

  gates_->HideBlockerMenu();
  EXPECT_EQ(gates_->currentBlocker, t.next);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), t.closedScale);
  if (t.next == Gate::bm_None)
    EXPECT_FALSE(gates_->blockerMenuParent->activeSelf());
  else
    EXPECT_TRUE(OnlyPanelShown(t.next));
}

const Transition kTransitions[] = {
    {"OverSummaryToBowlerChoice", Reach::OverEnd, Gate::bm_OverComplete_MatchStats, 0,
     Flow::isBatting_Normal, Gate::bm_OverComplete_BowlerSelect, 0},
    {"OverSummaryWithWicketToBatsmanChoice", Reach::OverEnd,
     Gate::bm_OverComplete_MatchStats, 0, Flow::isBatting__Out, Gate::bm_WicketDown_BatsmanSelect, 0},
    {"OverSummaryBowlingWithWicketToBowlerChoice", Reach::OverEnd,
     Gate::bm_OverComplete_MatchStats, 0, Flow::isBowling__Out, Gate::bm_OverComplete_BowlerSelect, 0},
    {"OverSummaryWithoutFlowOpensNothing", Reach::OverEnd,
     Gate::bm_OverComplete_MatchStats, 0, Flow::none, Gate::bm_None, 1},
    {"BatsmanChoiceAfterOverWicketToBowlerChoice", Reach::Start, Gate::bm_WicketDown_BatsmanSelect, 0,
     Flow::isBatting__Out, Gate::bm_OverComplete_BowlerSelect, 0},
    {"BowlerChoiceBowlingWithWicketToBatsmanChoice", Reach::Start, Gate::bm_OverComplete_BowlerSelect, 0,
     Flow::isBowling__Out, Gate::bm_WicketDown_BatsmanSelect, 0},
    {"BowlerChoiceBackToPlay", Reach::Start, Gate::bm_OverComplete_BowlerSelect, 0, Flow::isBatting_Normal,
     Gate::bm_None, 1},
    {"BatsmanChoiceInsideOverBackToPlay", Reach::Start, Gate::bm_WicketDown_BatsmanSelect, 0, Flow::none,
     Gate::bm_None, 1},
    {"NewBowlerCardBackToPlay", Reach::Start, Gate::bm_NewBowler_BowlerStats, 1, Flow::none, Gate::bm_None, 1},
    {"NewBatsmanCardBackToPlay", Reach::Start, Gate::bm_NewBatsman_BatsmanStats, 1, Flow::none, Gate::bm_None, 1},
    {"InningsBreakToSecondInningsBowlerChoice", Reach::FirstInningsEnd,
     Gate::bm_InningComplete_MatchStats, 0, Flow::none, Gate::bm_Inning_BowlerSelect, 0},
    {"ResultRunsAtFullSpeed", Reach::Start, Gate::bm_MatchComplete_MatchStats, 1, Flow::none, Gate::bm_None, 1},
};

INSTANTIATE_TEST_SUITE_P(LimitedOvers, GateTransitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gates, ClosingTheOverSummaryClosesTheOver) {
  PlayTo(6);
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_OverComplete_MatchStats);
  gates_->HideBlockerMenu();
  EXPECT_EQ(match_->overBalls, 0) << "the over is closed";
  EXPECT_TRUE(match_->PerBallFullOverData.empty());
}

TEST_F(Gates, TheOverSummaryOffersAutoplayUntilTheOversAreUsedUp) {
  platform::SceneObject& autoplay = scene_.runtime.CreateObject("AutoplayButton");
  autoplay.SetActive(false);
  MatchData::Instance()->AutoplayBtnGO = &autoplay;
  match_->TFH_Info = 50;
  PlayTo(6);
  EXPECT_TRUE(autoplay.activeSelf());
  EXPECT_EQ(match_->TFH_Info, -1) << "a pending milestone banner is dropped";
  gates_->HideBlockerMenu();
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_OverComplete_BowlerSelect);
  gates_->currentBlocker = Gate::bm_None;
  PlayTo(6);
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_OverComplete_MatchStats);
  EXPECT_FALSE(autoplay.activeSelf()) << "no overs are left to buy";
}

TEST_F(Gates, ClosingTheInningsBreakChangesTheInnings) {
  EndFirstInnings();
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_InningComplete_MatchStats);
  gates_->HideBlockerMenu();
  EXPECT_TRUE(match_->lastInnings);
  EXPECT_EQ(match_->_targetScore, 12.0f);
}

TEST_F(Gates, ClosingWithTheParentHiddenOnlyClearsTheGate) {
  PlayTo(6);
  gates_->blockerMenuParent->SetActive(false);
  gates_->HideBlockerMenu();
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  EXPECT_EQ(match_->overBalls, 6) << "no continuation closed the over";
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0);
}

TEST_F(Gates, AutoplayKeepsItsTimeScaleAndDrivesNothing) {
  PlayTo(6);
  match_->Autoplay = true;
  gates_->HideBlockerMenu();
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0);
  EXPECT_EQ(match_->overBalls, 6);
  match_->Autoplay = false;
}

TEST_F(Gates, TheTenthWicketRefusesTheBatsmanChoice) {
  match_->_matchWickets = 10;
  scene_.runtime.SetTimeScale(1);
  gates_->EnableBlockerMenu(Gate::bm_WicketDown_BatsmanSelect, true, 0);
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  EXPECT_FALSE(gates_->blockerMenuParent->activeSelf());
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 1);
}

TEST_F(Gates, TheMatchWonCutSceneEndsIntoTheResultAfterAFadeToBlack) {
  CutSceneManager::Instance()->EnableCutScene(CutSceneManager::CutSceneStyle::cs_MatchWonBatting);
  scene_.runtime.RunFor(1.9);
  EXPECT_TRUE(match_->isMatchComplete);
  EXPECT_TRUE(platform::ScreenFade::Active());
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  scene_.runtime.RunFor(0.2);
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_MatchComplete_MatchStats);
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, CutSceneManager::CutSceneStyle::cs_None);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 1);
}

TEST_F(Gates, ThePlayHudWaitsForTheCutSceneUnlessForced) {
  gates_->DisableGameplayPanel();
  gates_->overEndFlow = Flow::isBatting_Normal;
  CutSceneManager::Instance()->EnableCutScene(CutSceneManager::CutSceneStyle::cs_Bowled);
  gates_->EnableGameplayPanel(false);
  EXPECT_FALSE(gates_->gameplayMenuParent->activeSelf());
  EXPECT_EQ(gates_->overEndFlow, Flow::isBatting_Normal);
  gates_->EnableGameplayPanel(true);
  EXPECT_TRUE(gates_->gameplayMenuParent->activeSelf());
  EXPECT_EQ(gates_->overEndFlow, Flow::none);
}

}  // namespace
