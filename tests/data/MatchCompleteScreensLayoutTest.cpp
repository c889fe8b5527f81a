// The screens a match ends on outside the scripts' reach (the multiplayer interruptions and the
// reward pop-up), laid out on the match scene and read by the layout check at both window sizes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/MatchData.h"
#include "match/AutoplayGame.h"
#include "menus/PopUpsManager.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Typeface.h"

namespace {

class MatchCompleteScreensLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    game.NewMatch(MatchMode::T20, 2, "India", "New Zealand", 5);
    game.StartFirstInnings();
    board = MatchData::Instance();
    ASSERT_NE(board, nullptr);
  }

  std::vector<std::string> Faults() const {
    static const platform::ui::Typeface typeface;
    constexpr std::array<glm::vec2, 2> screens{{{1280, 720}, {1920, 1080}}};
    return platform::ui::LayoutCheck::Run(game.runtime, typeface, screens).faults;
  }

  testing_support::AutoplayGame game;
  MatchData* board = nullptr;
};

TEST_F(MatchCompleteScreensLayout, TheOpponentLeftAndConnectionLostScreensReadWell) {
  board->MP_OtherPlayerLeftMatch();
  ASSERT_TRUE(board->ForfeitScreen_GO->activeInHierarchy());
  EXPECT_EQ(Faults(), std::vector<std::string>{});

  board->ForfeitScreen_GO->SetActive(false);
  board->MP_MyInternetDisconnected();
  ASSERT_TRUE(board->MyInternetDisconnected_GO->activeInHierarchy());
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

TEST_F(MatchCompleteScreensLayout, TheRewardPopUpReadsWell) {
  board->MP_OtherPlayerLeftMatch();
  PopUpsManager::Instance()->ShowRewardPopUpAfterGame("Currency/GoldBall", "200", true, false);
  ASSERT_TRUE(PopUpsManager::Instance()->ballsRewardPopPanel->activeInHierarchy());
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace
