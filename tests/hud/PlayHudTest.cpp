// The play HUD of the "Gameplay" scene: the match buttons it takes over and the over strip that
// the played balls fill.
#include <gtest/gtest.h>

#include "data/MatchData.h"
#include "hud/GUIManager.h"
#include "match/DeliveryScene.h"
#include "platform/ui/Text.h"

namespace {

// Starts an innings in a delivery scene, checks that the HUD's references point at the expected
// objects, then ends three balls by hand and reads the strip they fill. Each ball's runs must be
// written before BallIncrement, which puts that ball on the strip.
TEST(PlayHud, TheHudHoldsTheMatchButtonsAndItsStripShowsEachBall) {
  testing_support::DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  match.StartNewInnings(true);
  const GUIManager& display = *GUIManager::Instance();
  EXPECT_EQ(MatchData::Instance()->AutoplayBtnGO->Path(), "Canvas/HUD/MatchButtons/AutoplayButton");
  ASSERT_NE(display.SixDistText, nullptr);
  EXPECT_EQ(display.SixDistText->object().Path(), "Canvas/HUD/SixDistance/SixDistText");
  ASSERT_EQ(display.OverBallsDetailGO, scene.runtime.Find("Canvas/HUD/OverBalls"));

  // Three different values also prove the order, and the last shows that a scoreless ball reads
  // "0".
  const int runs[] = {1, 4, 0};
  for (int r : runs) {
    match.CurrentBallDataStats->runsScored = r;
    match.BallIncrement();
  }
  const platform::SceneObject& strip = *display.OverBallsDetailGO;
  // One hidden chip plus three balls makes four children, so ball i sits at child i + 1.
  ASSERT_EQ(strip.childCount(), 1 + std::size(runs));
  EXPECT_FALSE(strip.GetChild(0)->activeSelf()) << "the chip the strip copies stays hidden";
  for (std::size_t i = 0; i < std::size(runs); ++i) {
    const platform::SceneObject& chip = *strip.GetChild(i + 1);
    EXPECT_TRUE(chip.activeSelf()) << i;
    EXPECT_EQ(chip.GetChild(0)->GetComponent<platform::ui::Text>()->text(), std::to_string(runs[i])) << i;
  }
}

}  // namespace
