// The gates of the "Gameplay" scene: a panel for every gate, the gate and HUD parents, what shows
// after load, and what the gate panels' buttons call.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/DeliveryScene.h"
#include "match/MatchStateManager.h"
#include "platform/ui/Click.h"
#include "platform/ui/Text.h"
#include "presentation/CutSceneManager.h"

namespace {

using testing_support::DeliveryScene;
using Gate = GUIMenuBlockers::BlockerMenus;

class GameplayGates : public ::testing::Test {
 protected:
  void SetUp() override {
    match_ = &scene_.NewMatch();
    match_->totalOvers = 20;
    gates_ = GUIMenuBlockers::Instance();
    ASSERT_NE(gates_, nullptr);
  }

  platform::SceneObject* Find(const std::string& path) const { return scene_.runtime.Find(path); }
  platform::SceneObject* Panel(Gate gate) const {
    return gates_->blockerPanels.at(static_cast<std::size_t>(gate));
  }
  // The gate's panel and the gate parent are the only panels shown.
  void ExpectOnlyPanelShown(Gate shown) const {
    EXPECT_TRUE(gates_->blockerMenuParent->activeSelf());
    for (platform::SceneObject* panel : gates_->blockerPanels)
      EXPECT_EQ(panel->activeSelf(), panel == Panel(shown)) << panel->Path();
  }

  DeliveryScene scene_;
  MatchController* match_ = nullptr;
  GUIMenuBlockers* gates_ = nullptr;
};

TEST_F(GameplayGates, EveryGateHasItsNamedPanelAndNoneShowsBeforeTheFlowOpensOne) {
  const std::array<const char*, static_cast<std::size_t>(Gate::COUNT)> expected{
      "Canvas/LineupScreen",          "Canvas/Gates/TossPanel",       "Canvas/Gates/BatBowlPanel",
      "Canvas/BatsmanSelectionPanel", "Canvas/BowlerSelectionPanel",  "Canvas/BowlerSelectionPanel",
      "Canvas/OverCompletePanel",     "Canvas/BatsmanSelectionPanel", "Canvas/Gates/WicketSummaryPanel",
      "Canvas/InningsCompletePanel",  "Canvas/MatchCompletePanel",    "Canvas/BatsmanStatsCard",
      "Canvas/BowlerStatsCard",       "Canvas/WicketDownBatsmanCard", "Canvas/Gates/TestInningsCompletePanel",
      "Canvas/Gates/DayEndPanel",     "Canvas/Gates/SessionEndPanel", "Canvas/Gates/AiTossPanel",
  };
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
  EXPECT_EQ(MatchData::Instance()->AItossDecision->object().Path(), "Canvas/Gates/AiTossPanel/Decision");
  EXPECT_NE(MatchStateManager::Instance(), nullptr);
}

TEST_F(GameplayGates, TheOpeningShowsTheLineupAloneAndItsContinueLeadsOn) {
  CutSceneManager::Instance()->EnableCutScene(CutSceneManager::CutSceneStyle::cs_StartCamAnimation);
  ASSERT_TRUE(
      scene_.runtime.RunUntil([&] { return gates_->currentBlocker == Gate::bm_MatchStart_TeamsLineUp; }, 5))
      << "the line-up gate did not open";
  ExpectOnlyPanelShown(Gate::bm_MatchStart_TeamsLineUp);
  EXPECT_FALSE(gates_->gameplayMenuParent->activeSelf());
  ASSERT_TRUE(platform::ui::Click("Canvas/LineupScreen/ContinueButton"));
  EXPECT_FALSE(Panel(Gate::bm_MatchStart_TeamsLineUp)->activeSelf());
  EXPECT_NE(gates_->currentBlocker, Gate::bm_MatchStart_TeamsLineUp);
}

TEST_F(GameplayGates, TheTossButtonsMakeTheCallAndTheChoiceStartsTheInnings) {
  struct Call {
    const char* button;
    bool heads;
  };
  for (const Call& call :
       {Call{"HeadsButton", true}, Call{"TailsButton", false}, Call{"HeadsButton", true}}) {
    gates_->GoToTossFunc();
    ExpectOnlyPanelShown(Gate::bm_Toss_HeadTailSelect);
    ASSERT_TRUE(platform::ui::Click(std::string("Canvas/Gates/TossPanel/Selection/") + call.button));
    EXPECT_EQ(gates_->headsSelected, call.heads) << call.button;
    EXPECT_EQ(gates_->currentBlocker, Gate::bm_None) << call.button;
    EXPECT_FALSE(gates_->blockerMenuParent->activeSelf()) << call.button;
  }

  struct Choice {
    const char* button;
    Gate next;
    MatchController::InningType userSide;
  };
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
    EXPECT_NE(gates_->currentBlocker, c.gate) << c.button;
    if (gates_->currentBlocker == Gate::bm_None) {
      EXPECT_FALSE(gates_->blockerMenuParent->activeSelf()) << c.button;
    }
  }
}

TEST_F(GameplayGates, TheBowlingCardsConfirmLeavesTheOpenerGateOpen) {
  match_->StartNewInnings(true);
  gates_->EnableBlockerMenu(Gate::bm_Inning_OpenerSelect, true, 0);
  Find("Canvas/BowlerSelectionPanel")->SetActive(true);
  ASSERT_TRUE(platform::ui::Click("Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton"));
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_Inning_OpenerSelect);
  EXPECT_TRUE(gates_->blockerMenuParent->activeSelf());
}

}  // namespace
