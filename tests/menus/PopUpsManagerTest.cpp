/*
 * Drives the hub of menu dialogs through a really opened menu and checks which panels can be seen,
 * what they say and what their buttons do. Most dialogs sit under one shared parent object, so a
 * test looks at the parent for "something is open" and at a child panel for which one. The
 * saved-match tests also go through the files on disk and the static match mode, which together
 * decide what the Yes and No buttons act on.
 */
#include "menus/PopUpsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "data/GameSaveLoadSystem.h"
#include "menus/MenuFixture.h"
#include "platform/PersistentFiles.h"
#include "platform/ui/Text.h"

namespace {

class PopUpHub : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenu();
  }
  // The instance is dereferenced unchecked, so the menu has to be open before the first call;
  // SetUp sees to that.
  static PopUpsManager& Hub() { return *PopUpsManager::Instance(); }
  std::string TextAt(const std::string& path) const { return Find(path)->GetComponent<platform::ui::Text>()->text(); }
  static constexpr const char* kParent = "Canvas/PopUps/Parent";
};

TEST_F(PopUpHub, StartsWithEveryDialogHiddenAndClosingHidesWhateverWasOpen) {
  EXPECT_FALSE(Shown(kParent));
  Hub().OpenNotEnoughBallsPopUp();
  Hub().OpenAdUnavailabelPopUp();
  EXPECT_TRUE(Shown(std::string(kParent) + "/NotEnoughBallsPanel"));
  Hub().ClosePopUpManager();
  EXPECT_FALSE(Shown(kParent));
  // With the parent hidden a panel is out of sight even if it is still switched on. Its own flag
  // shows that closing reset it, so the next dialog to open the parent does not bring it back.
  EXPECT_FALSE(Find(std::string(kParent) + "/NotEnoughBallsPanel")->activeSelf());
  EXPECT_FALSE(Find(std::string(kParent) + "/AdUnavailablePanel")->activeSelf());
}

TEST_F(PopUpHub, TheErrorHeadingIsUpperCasedAndTheMessageKept) {
  Hub().OpenErrorPop("Login Successfully!", "Welcome, sam");
  EXPECT_TRUE(Shown(std::string(kParent) + "/ErrorPanel"));
  EXPECT_EQ(TextAt(std::string(kParent) + "/ErrorPanel/Heading"), "LOGIN SUCCESSFULLY!");
  EXPECT_EQ(TextAt(std::string(kParent) + "/ErrorPanel/Message"), "Welcome, sam");
}

TEST_F(PopUpHub, ACombinedRewardSplitsAtItsFirstComma) {
  // Both amounts arrive in one string: "100,5" puts 100 in the Balls text and 5 in the Trophies
  // text.
  Hub().ShowRewardPopUp("Currency/Ball", "100,5", true, true);
  EXPECT_TRUE(Shown(std::string(kParent) + "/BallsAndTrophiesRewardPanel"));
  EXPECT_EQ(TextAt(std::string(kParent) + "/BallsAndTrophiesRewardPanel/Balls"), "100");
  EXPECT_EQ(TextAt(std::string(kParent) + "/BallsAndTrophiesRewardPanel/Trophies"), "5");
  // In the menus it stays until closed.
  for (int frame = 0; frame < 240; ++frame) runtime.Step();
  EXPECT_TRUE(Shown(std::string(kParent) + "/BallsAndTrophiesRewardPanel"));
}

TEST_F(PopUpHub, TheSkillCardDialogShowsOnlyTheNewLevelsMark) {
  const std::string dialog = std::string(kParent) + "/SkillRewardPanel";
  struct Case {
    const char* what;
    int level;
    bool marks[3];
  };
  // Levels count from 0 while the marks are named from 1, so level 0 lights Level1 and level 2
  // lights Level3 alone. The -1 is this table's own sign for the buying call, which takes no level
  // and lights no mark.
  for (const Case& c : {Case{"bought", -1, {false, false, false}}, Case{"to level 1", 0, {true, false, false}},
                        Case{"to level 3", 2, {false, false, true}}}) {
    // The hub is put to use with a callback dialog first, so the ConsentPanel check below is not
    // made on an untouched hub.
    Hub().OpenPopUpManager([] {});
    if (c.level < 0) {
      Hub().ShowRewardPopUpForBuyingSkill("SkillCards/Skill1", "IRON WALL\nPurchased");
    } else {
      Hub().ShowRewardPopUpForSkill("SkillCards/Skill1", "IRON WALL CARD\nUPGRADED", c.level);
    }
    EXPECT_TRUE(Shown(dialog)) << c.what;
    EXPECT_FALSE(Shown(std::string(kParent) + "/ConsentPanel")) << c.what;
    for (int mark = 0; mark < 3; ++mark)
      EXPECT_EQ(Shown(dialog + "/Levels/Level" + std::to_string(mark + 1)), c.marks[mark]) << c.what << " " << mark;
    Hub().ClosePopUpManager();
    EXPECT_FALSE(Shown(dialog)) << c.what;
  }
}

TEST_F(PopUpHub, DecliningTheSavedMatchDeletesOnlyTheCurrentModesFile) {
  for (MatchMode mode : {MatchMode::ODI, MatchMode::T20})
    platform::PersistentFiles::WriteAllText(GameSaveLoadSystem::SavedMatchFileName(mode), "{}");
  // The static mode picks the file that the No button deletes. Files for both modes exist by now,
  // so the ODI one surviving shows that the deletion is not a general one.
  MenuModesController::matchMode = MatchMode::T20;
  Hub().OpenSavedGamePopUpMenu();
  Press(std::string(kParent) + "/SavedGamePanel/NoButton");
  EXPECT_FALSE(platform::PersistentFiles::Exists(GameSaveLoadSystem::SavedMatchFileName(MatchMode::T20)));
  EXPECT_TRUE(platform::PersistentFiles::Exists(GameSaveLoadSystem::SavedMatchFileName(MatchMode::ODI)));
  EXPECT_FALSE(Shown(kParent));
}

TEST_F(PopUpHub, ASavedMatchThatCannotBeTakenUpStaysInTheMenusWithTheReason) {
  MenuModesController::matchMode = MatchMode::ODI;
  platform::PersistentFiles::WriteAllText(GameSaveLoadSystem::SavedMatchFileName(MatchMode::ODI), "not a match");
  Hub().OpenSavedGamePopUpMenu();
  Press(std::string(kParent) + "/SavedGamePanel/YesButton");
  // A scene change asked for by the press gets a frame to happen in, which gives the scene name
  // check below its meaning.
  runtime.Step();
  EXPECT_EQ(runtime.sceneName(), MenuScene::kSceneName);
  EXPECT_EQ(TextAt(std::string(kParent) + "/ErrorPanel/Heading"), "SORRY!");
}

TEST_F(PopUpHub, TheUnderConstructionPanelLeavesTheParentAlone) {
  Hub().OpenUnderConstructionPanel();
  // This panel is a sibling of the shared parent, not a child, so it has its own open and close
  // calls.
  EXPECT_TRUE(Shown("Canvas/PopUps/UnderConstructionPanel"));
  EXPECT_FALSE(Shown(kParent));
  Hub().CloseUnderConstructionPanel();
  EXPECT_FALSE(Shown("Canvas/PopUps/UnderConstructionPanel"));
}

}  // namespace
