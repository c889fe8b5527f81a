/*
 * Checks how a squad entry shows a player's card level as stars, both for the menu's own eleven
 * and during a match. The fixture puts a GameMenuManager with three carded players in the runtime,
 * and Entry builds rows under one list object. Tests then call the setter, directly or through the
 * list's controller, and read back which objects are active.
 */
#include <gtest/gtest.h>

#include "data/CurrentMatchTeam.h"
#include "data/TopElevenPlayerDataController.h"
#include "data/TopElevenPlayerDataSetter.h"
#include "match/MatchController.h"
#include "menus/GameMenuManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Text.h"

namespace {

// Slot -1 means the player holds no slot, while 0 is a real one, so Ann Bee shows stars and Cal
// Dee does not.
std::shared_ptr<PF_Player> Carded(const std::string& name, int level, int slot) {
  auto p = std::make_shared<PF_Player>();
  p->playerName = name;
  p->_playerAttributes.playerLevel = level;
  p->_playerAttributes.slotNumber = slot;
  return p;
}

class SquadWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    menu_ = &runtime_.CreateObject("menu").AddComponent<GameMenuManager>();
    menu_->myTopEleven = {Carded("Ann Bee", 2, 0), Carded("Cal Dee", 1, -1), Carded("Eve Fay", 5, 3)};
    list_ = &runtime_.CreateObject("list");
    runtime_.Step();
  }

  // An entry with three stars, all shown, and its name text.
  TopElevenPlayerDataSetter& Entry(const std::string& shown) {
    // The row becomes a child of the shared list, where the controller looks for entries. The step
    // at the end lets the new component start before a test calls it.
    platform::SceneObject& row = list_->CreateChild("row");
    auto& entry = row.AddComponent<TopElevenPlayerDataSetter>();
    entry.isEditionOn = false;
    entry.playerName = &row.CreateChild("name").AddComponent<platform::ui::Text>();
    entry.playerName->SetText(shown);
    entry.starsParent = &row.CreateChild("stars");
    for (int i = 0; i < 3; ++i) entry.stars.push_back(&entry.starsParent->CreateChild("star"));
    runtime_.Step();
    return entry;
  }

  static std::vector<bool> Shown(const TopElevenPlayerDataSetter& entry) {
    // The first value is the stars' parent, the rest are the stars: {true, true, true, false}
    // reads as parent shown with two stars. Own flags are read, so a star can count as active
    // under a hidden parent.
    std::vector<bool> shown{entry.starsParent->activeSelf()};
    for (const auto* star : entry.stars) shown.push_back(star->activeSelf());
    return shown;
  }

  static void HideStars(TopElevenPlayerDataSetter& entry) {
    for (auto* star : entry.stars) star->SetActive(false);
  }

  platform::Runtime runtime_;
  GameMenuManager* menu_ = nullptr;
  platform::SceneObject* list_ = nullptr;
};

TEST_F(SquadWidgets, StarsShowTheCardLevelOfASlottedPlayer) {
  auto& entry = Entry("Ann Bee");
  // Stars start out shown, so they are hidden first; otherwise a setter that did nothing could
  // seem to have lit them.
  HideStars(entry);
  entry.SetPlayerElement("Ann Bee");
  EXPECT_EQ(Shown(entry), (std::vector<bool>{true, true, true, false}));

  entry.SetPlayerElement("Cal Dee");  // no slot: no stars at all
  EXPECT_EQ(Shown(entry), (std::vector<bool>{false, false, false, false}));

  // The previous call hid the parent, so it is shown again; without this the next check would pass
  // even if nothing happened.
  entry.starsParent->SetActive(true);
  entry.SetPlayerElement("Eve Fay");  // more levels than stars
  EXPECT_FALSE(entry.starsParent->activeSelf());
  entry.starsParent->SetActive(true);
  entry.SetPlayerElement("Nobody");
  EXPECT_FALSE(entry.starsParent->activeSelf());
}

// Cal Dee has no slot and would lose his stars in the ordinary case, so their staying on proves
// the flag's effect.
TEST_F(SquadWidgets, TheEditionFlagLeavesTheStarsAlone) {
  auto& entry = Entry("Cal Dee");
  entry.isEditionOn = true;
  entry.SetPlayerElement("Cal Dee");
  EXPECT_EQ(Shown(entry), (std::vector<bool>{true, true, true, true}));
}

TEST_F(SquadWidgets, TheControllerRefreshesEveryActiveEntryByItsShownName) {
  auto& ann = Entry("Ann Bee");
  auto& cal = Entry("Cal Dee");
  // Shares its name with cal, so the only thing that spares it from the refresh is being inactive.
  auto& hidden = Entry("Cal Dee");
  hidden.object().SetActive(false);
  auto& controller = runtime_.CreateObject("controller").AddComponent<TopElevenPlayerDataController>();
  controller.parentObj = list_;
  controller.SetChildren();
  EXPECT_TRUE(ann.starsParent->activeSelf());
  EXPECT_FALSE(cal.starsParent->activeSelf());
  EXPECT_TRUE(hidden.starsParent->activeSelf());
}

TEST_F(SquadWidgets, TheMatchFormTakesTheBattingSidesPlayer) {
  auto& entry = Entry("");
  entry.SetPlayerElementMP("Ann Bee");  // no match controller: nothing changes
  EXPECT_EQ(Shown(entry), (std::vector<bool>{true, true, true, true}));

  auto& controller = runtime_.CreateObject("match").AddComponent<MatchController>();
  runtime_.Step();
  controller.myTeam = std::make_shared<CurrentMatchTeam>();
  controller.enemyTeam = std::make_shared<CurrentMatchTeam>();
  controller.myTeam->Playing11 = {Carded("Mine", 1, 0)};
  // The user's side is bowling, so the enemy list is the one searched. The two Twins differ in
  // level: the first would light one star, the second lights two.
  controller.enemyTeam->Playing11 = {Carded("Theirs", 0, -1), Carded("Twin", 1, 0), Carded("Twin", 2, 0)};
  controller.myInningType = MatchController::InningType::Bowling;
  HideStars(entry);
  entry.SetPlayerElementMP("Twin");  // the last of that name
  EXPECT_EQ(Shown(entry), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(entry.MyPlayersList, controller.myTeam->Playing11);
  EXPECT_EQ(entry.OpponentPlayerList, controller.enemyTeam->Playing11);
  // The fallback is the first of the batting side, with slot -1. "Mine" holds slot 0, so picking
  // from the wrong side would leave the stars visible.
  entry.SetPlayerElementMP("Unknown");  // the first player, who holds no slot
  EXPECT_FALSE(entry.starsParent->activeSelf());
}

}  // namespace
