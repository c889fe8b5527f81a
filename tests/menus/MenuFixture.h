#pragma once
// A runtime with the game's scenes on a fresh data folder, and what the menu tests read of it.
#include <gtest/gtest.h>

#include <string>

#include "GameScenes.h"
#include "economy/CurrencyManager.h"
#include "menus/CollisionContollerOfFlags.h"
#include "menus/FlagStrip.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuModesController.h"
#include "menus/MenuScene.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/TempFolder.h"
#include "platform/ui/Click.h"

namespace testing_support {

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    platform::DataFolder::SetPath(temp_.Path());
    RegisterGameScenes(runtime);
  }
  void TearDown() override {
    MenuModesController::matchMode = MatchMode::None;
    CurrencyManager::defaultGoldBallsValue = 500;
    platform::PrefsStore::Instance().Close();
  }

  // The menu scene, built and started.
  void OpenMenu() {
    runtime.LoadScene(MenuScene::kSceneName);
    runtime.Step();
    runtime.Step();
  }
  // The menu with the roster team as the user's, its home screen started.
  void OpenMenuAs(const std::string& team) {
    OpenMenu();
    ASSERT_TRUE(Menu().ConfirmDefaultTeam(team));
    runtime.Step();
  }
  platform::SceneObject* Find(const std::string& path) const { return runtime.Find(path); }
  bool Shown(const std::string& path) const {
    const platform::SceneObject* object = Find(path);
    return object && object->activeInHierarchy();
  }
  static void Press(const std::string& path) {
    if (!platform::ui::Click(path)) ADD_FAILURE() << "could not press " << path;
  }
  static GameMenuManager& Menu() { return *GameMenuManager::instance(); }

  static constexpr const char* kCountryPick = "Canvas/DefaultTeamSelection/CountryPick";
  // The team's flag brought to the strip's centre and confirmed; its best eleven follows.
  void PickCountry(const std::string& team) {
    auto* strip = Find(std::string(kCountryPick) + "/Strip")->GetComponent<FlagStrip>();
    ASSERT_TRUE(strip);
    std::size_t index = strip->elements.size();
    for (std::size_t i = 0; i < strip->elements.size(); ++i)
      if (strip->elements[i]->childFlagTxt->text() == team) index = i;
    ASSERT_LT(index, strip->elements.size()) << team;
    strip->CentreOn(index, true);
    runtime.Step();
    Press(std::string(kCountryPick) + "/TickButton");
    runtime.RunFor(0.6);
  }
  // The country picked and its best eleven confirmed as offered.
  void ChooseCountry(const std::string& team) {
    PickCountry(team);
    Press("Canvas/DefaultTeamSelection/PlayerPanel/Buttons/DoneButton");
    runtime.Step();
  }

  TempFolder temp_;
  platform::Runtime runtime{platform::RuntimeOptions{1}};
};

}  // namespace testing_support
