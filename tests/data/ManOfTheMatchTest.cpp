// The man-of-the-match presentation from the result screen: its button starts the cut-scene in
// the result's place, and the cut-scene's end brings the result back over the mode's background
// and considers the rating prompt.
#include <gtest/gtest.h>

#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/AutoplayGame.h"
#include "platform/PlainPrefs.h"
#include "platform/ui/Click.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneManager.h"

namespace {

using Scene = CutSceneManager::CutSceneStyle;

// Walks from the result to the cut-scene and back in one run, so each step relies on the state the
// step before it left behind.
TEST(ManOfTheMatch, TheCutSceneStartsFromTheResultAndItsEndShowsTheModesBackground) {
  testing_support::AutoplayGame game;
  MatchController& match = game.NewMatch(MatchMode::T20, 20, "India", "New Zealand", 5);
  game.StartFirstInnings();
  MatchData& board = *MatchData::Instance();
  match.WinnerIs = "bat";
  match.WinningTeam = match.myTeam;
  board.MatchCompleteUpdates();
  GUIMenuBlockers::Instance()->EnableBlockerMenu(GUIMenuBlockers::BlockerMenus::bm_MatchComplete_MatchStats, true, 0);
  // Stored after MatchCompleteUpdates has run, so the value is in place for the rating check made
  // when the result returns.
  platform::PlainPrefs::SetInt("CanShowRatePanel", 1);

  // The button is found by its scene path, so the result screen has to be open by now.
  ASSERT_TRUE(platform::ui::Click("Canvas/MatchCompletePanel/MatchCompleteScreen/Content/Body/ManOfTheMatch/ShowButton"));
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, Scene::cs_ManOfTheMatch);
  EXPECT_FALSE(board.MatchCompleteBG_SingleDay->activeSelf());
  EXPECT_FALSE(board.MatchCompleteSummaryGO->activeSelf()) << "the result gives way to the cut-scene";
  // Calls the ending handler directly instead of waiting for the animation to play out.
  CutSceneManager::Instance()->KeysOf(Scene::cs_ManOfTheMatch)->ManOfTheMatch_Complete();
  // The result returns behind a delayed fade, so game time must pass both durations; the extra 0.2
  // steps beyond the boundary before the flags are read.
  game.runtime.RunFor(CutSceneAnimationKeys::kFade + CutSceneAnimationKeys::kFadeDelay + 0.2);
  EXPECT_TRUE(board.MatchCompleteSummaryGO->activeSelf()) << "and comes back at its end";
  EXPECT_TRUE(board.MatchCompleteBG_SingleDay->activeSelf());
  EXPECT_FALSE(board.MatchCompleteBG_TestMatch->activeSelf());
  EXPECT_TRUE(board.RateUsPanelGO->activeSelf()) << "the second won match asks for a rating";
}

}  // namespace
