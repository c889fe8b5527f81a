/*
 * Checks what the three offline mode buttons do when a saved match exists, and what a logout
 * keeps. Saved matches are copied from the test data into the data folder under the name the game
 * itself looks for, so the offer and the loading run on real files. The logout tests fill the
 * secure and the plain preferences first, log out, and then compare key by key. Both parts begin
 * with India as the user's team.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GameSaveLoadSystem.h"
#include "data/PF_BackendData.h"
#include "match/MatchController.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuFixture.h"
#include "menus/SplashScene.h"
#include "menus/SplashSequence.h"
#include "platform/DataFolder.h"
#include "platform/FileBytes.h"
#include "platform/PlainPrefs.h"
#include "platform/SecurePrefs.h"

namespace {

constexpr const char* kOfflineModes = "Canvas/HomeScreen/ModeScreens/OfflineModes/";
constexpr const char* kSavedGame = "Canvas/PopUps/Parent/SavedGamePanel";

class ModeButtons : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenuAs("India");
  }
  // A save an earlier build wrote, put where the mode's button looks.
  static void PlaceSave(MatchMode mode) {
    // One name serves for the source and the target, so the test data must be named exactly as the
    // game names its saves.
    const std::string name = GameSaveLoadSystem::SavedMatchFileName(mode);
    const std::string bytes = testing_support::FileBytes(std::string(CRICKET_SOURCE_DIR) + "/tests/data/saved-matches/" + name);
    // An empty read ends the helper before anything is written, so a missing sample is not taken
    // for a save.
    ASSERT_FALSE(bytes.empty()) << name;
    testing_support::WriteBytes(platform::DataFolder::Path() / name, bytes);
  }
};

// The T20 save is placed once and stays through all three rounds, so the other two buttons are
// pressed while a save of another mode exists. One-day and twenty-over matches share a panel;
// matchMode is what tells them apart.
TEST_F(ModeButtons, EachModeButtonOffersOnlyItsOwnModesSavedMatch) {
  PlaceSave(MatchMode::T20);
  struct Case {
    const char* button;
    const char* screen;
    MatchMode mode;
    bool offered;
  };
  const Case cases[] = {{"OneDayButton", "Canvas/QuickMatchPanel", MatchMode::ODI, false},
                        {"TwentyButton", "Canvas/QuickMatchPanel", MatchMode::T20, true},
                        {"TestMatchButton", "Canvas/TestMatchPanel", MatchMode::TestMatch, false}};
  for (const Case& c : cases) {
    OpenMenu();
    Press(std::string(kOfflineModes) + c.button);
    EXPECT_TRUE(Shown(c.screen)) << c.button;
    EXPECT_EQ(Shown(kSavedGame), c.offered) << c.button;
    EXPECT_EQ(MenuModesController::matchMode, c.mode) << c.button;
  }
}

// Each round places its own save and opens the menu again, as the round before ended in the
// Gameplay scene. The mode must be the button's, and savedMatchLoaded tells a resumed match from a
// new one.
TEST_F(ModeButtons, AcceptingTheOfferTakesTheSavedMatchOfEachModeUp) {
  for (const auto& [mode, button] : {std::pair{MatchMode::T20, "TwentyButton"}, std::pair{MatchMode::TestMatch, "TestMatchButton"}}) {
    SCOPED_TRACE(button);
    PlaceSave(mode);
    OpenMenu();
    Press(std::string(kOfflineModes) + button);
    ASSERT_TRUE(Shown(kSavedGame));
    Press(std::string(kSavedGame) + "/YesButton");
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(runtime.sceneName(), "Gameplay");
    const MatchController& match = *MatchController::Instance();
    EXPECT_TRUE(match.savedMatchLoaded);
    EXPECT_EQ(match._currentMatchType, MatchTypes::SinglePlayerQuickMatch);
    EXPECT_EQ(MenuModesController::matchMode, mode);
  }
}

TEST_F(ModeButtons, TheLogoutKeepsTheConfiguredKeysAndNothingElse) {
  using platform::SecurePrefs;
  SecurePrefs::SetString("BattingTutorial", "Off");
  SecurePrefs::SetString("BattingTutOnce", "True");
  // The bowling keys are removed on purpose, to show that the logout does not write back a text
  // key that was never there.
  SecurePrefs::DeleteKey("BowlingTutorial");
  SecurePrefs::DeleteKey("BowlingTutOnce");
  SecurePrefs::SetInt("RemoveAds", 1);
  SecurePrefs::SetString("username", "someone");
  platform::PlainPrefs::SetInt("ClearDataOnce", 1);
  PF_BackendData::GetSharedInstance()->Token("a-token");
  // Opened after the token is set, so that the logout button is there to be pressed.
  OpenMenu();
  ASSERT_TRUE(Shown("Canvas/HomeScreen/Corner/LogoutButton"));
  Press("Canvas/HomeScreen/Corner/LogoutButton");
  Press("Canvas/PopUps/Parent/LogoutPanel/YesButton");

  EXPECT_EQ(SecurePrefs::GetString("BattingTutorial"), "Off");
  EXPECT_EQ(SecurePrefs::GetString("BattingTutOnce"), "True");
  // A tutorial key that was absent stays absent.
  EXPECT_FALSE(SecurePrefs::HasKey("BowlingTutorial"));
  EXPECT_FALSE(SecurePrefs::HasKey("BowlingTutOnce"));
  EXPECT_EQ(SecurePrefs::GetInt("RemoveAds"), 1);
  // The user's name, the stored eleven, the plain flag and the token must all go. Without a stored
  // eleven the menu has to ask for a country again when it returns.
  EXPECT_FALSE(SecurePrefs::HasKey("username"));
  EXPECT_FALSE(SecurePrefs::HasKey("SelectedTopEleven"));
  EXPECT_FALSE(platform::PlainPrefs::HasKey("ClearDataOnce"));
  EXPECT_EQ(PF_BackendData::GetSharedInstance()->Token(), "");
  EXPECT_FALSE(Shown("Canvas/HomeScreen/Corner/LogoutButton"));

  // The menu comes back a moment later, asking for the country again.
  runtime.RunFor(0.5);
  EXPECT_EQ(runtime.sceneName(), "MenuScene");
  EXPECT_TRUE(Shown("Canvas/DefaultTeamSelection"));
}

// Integers differ from the text keys: an absent one comes out of the logout as a stored 0.
// LogOutUser is called directly, without the button and its question.
TEST_F(ModeButtons, AnIntegerKeptThroughTheLogoutIsWrittenAsZeroWhenItWasAbsent) {
  platform::SecurePrefs::DeleteKey("RemoveAds");
  Menu().LogOutUser();
  EXPECT_TRUE(platform::SecurePrefs::HasKey("RemoveAds"));
  // The fallback of -1 tells a stored 0 from a missing key, which would otherwise be able to read
  // the same.
  EXPECT_EQ(platform::SecurePrefs::GetInt("RemoveAds", -1), 0);
}

}  // namespace
