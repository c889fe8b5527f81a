// The developer tuning panel on the real scene: its defaults on a fresh install, Apply putting the
// thirteen values into configuration row 0 and the store keeping them for the next run of the
// program, the reset, and the pitch that waits for the delayed start. Developer builds only.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/DataTemplates.h"
#include "data/GameSaveLoadSystem.h"
#include "data/PF_BackendData.h"
#include "data/PF_Pitch.h"
#include "hud/GUIManager.h"
#include "hud/TutorialSwitches.h"
#include "match/Controller.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "match/PitchCharacterstics.h"
#include "match/TesterUI.h"
#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/DeveloperBuild.h"
#include "platform/PlainPrefs.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/TempFolder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PresentationTemplates.h"

namespace {
using testing_support::TempFolder;

// Runs the tuning panel on the real match scene and follows its values from sliders to
// configuration row 0, to the preference store and back. A TuningScene stands for one run of the
// program; building two in turn over the same data folder imitates a restart. Stored choices come
// back only after a delayed start, so most tests call Started before they touch the panel. The
// three arrays follow the order of TesterUI::kTunings and are read by the same index, so they must
// change together with that table.
constexpr std::array<float, 13> kDefaults{95, 25, 16, 10, 10, 40, 0.7f, 0, 1, 25, 12, 1, 5};
// What the input fields should show for those defaults: whole numbers without a decimal point, and
// 0.7 without trailing zeros.
constexpr std::array<const char*, 13> kDefaultTexts{"95", "25", "16", "10", "10", "40", "0.7",
                                                    "0",  "1",  "25", "12", "1",  "5"};
// Each value differs from the default at the same position, so a setting that was not applied,
// stored or reset cannot pass unnoticed.
constexpr std::array<float, 13> kTuned{90, 20, 20, 12, 14, 35, 0.9f, 0.1f, 0.8f, 30, 14, 2, 4};

// The match scene over the data folder `data`, as one run of the program finds it.
class TuningScene {
 public:
  // The asset root, data folder, templates and match mode all have to be in place before
  // LoadScene, since the scene is built from them. The cut scenes are switched off last, once two
  // steps have brought their manager up.
  explicit TuningScene(const std::filesystem::path& data) : runtime(platform::RuntimeOptions{5}) {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    platform::DataFolder::SetPath(data);
    testing_support::SwitchTutorialsOff();
    DataTemplates::Register(runtime);
    MatchTemplates::Register(runtime);
    PresentationTemplates::Register(runtime);
    GameplayScene::Register(runtime);
    MenuModesController::matchMode = MatchMode::T20;
    runtime.LoadScene(GameplayScene::kSceneName);
    runtime.Step();
    runtime.Step();
    CutSceneManager::Instance()->DisableAllCutScenes();
  }
  // The match mode and the preference store are global and would outlive the scene. Closing the
  // store lets the next TuningScene open it over its own data folder. The runtime member is
  // destroyed only after this body has run.
  ~TuningScene() {
    MenuModesController::matchMode = MatchMode::None;
    platform::PrefsStore::Instance().Close();
  }

  // Looks the panel up anew on each call, so it also finds the right one after the scene has been
  // loaded again. A reference kept from before a reload must not be used.
  TesterUI& tester() const { return *runtime.Find("TesterUI")->GetComponent<TesterUI>(); }
  // Past the delayed start that restores the stored choices.
  void Started() { runtime.RunFor(TesterUI::kDelayedStartSeconds + 0.1); }
  // Reads each slider through the member pointer in kTunings, which gives the values in the order
  // of the arrays above.
  std::array<float, 13> Sliders() const {
    std::array<float, 13> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = (tester().*TesterUI::kTunings[i].slider)->value();
    return values;
  }

  platform::Runtime runtime;
};

// The text of the selected option. An index outside the list throws and fails the test instead of
// reading past the end.
std::string Chosen(const platform::ui::Dropdown* dd) {
  return dd->options().at(static_cast<std::size_t>(dd->value()));
}

// Refers to the live row and not to a snapshot, so a test that wants the values from before Apply
// has to copy them.
const PF_GameConfigurations::Configurations& RowZero() {
  return PF_BackendData::GetSharedInstance()->gameConfigurations.allConfigurations.at(0);
}

BatsmanCharacteristics& LiveBatsman() {
  return *Controller::BattingPair()->brControl->batsmanCharacteristics;
}

class TuningPanel : public ::testing::Test {
 protected:
  // Skipping here keeps the test body from running at all, so the tests can use the panel without
  // checking that it exists.
  void SetUp() override {
    if (!platform::kDeveloperBuild) GTEST_SKIP() << "the tuning panel is a developer build's";
  }
  TempFolder data;
};

// Uses no fixture, because the fixture would skip it in other builds, and those are where the
// absence of the panel has to be checked.
TEST(TuningPanelBuild, OnlyADeveloperBuildHasThePanelAndItsButton) {
  TempFolder data;
  TuningScene scene(data.Path());
  EXPECT_EQ(scene.runtime.Find("TesterUI") != nullptr, platform::kDeveloperBuild);
  EXPECT_EQ(GUIManager::Instance()->testConfButton != nullptr, platform::kDeveloperBuild);
}

TEST_F(TuningPanel, AFreshInstallOpensOnTheDefaultsAndStopsTheGame) {
  TuningScene scene(data.Path());
  TesterUI& tester = scene.tester();
  EXPECT_FALSE(tester.testMenu->activeSelf());
  EXPECT_FALSE(GUIManager::Instance()->testConfButton->activeSelf()) << "hidden from the start";
  scene.Started();
  ASSERT_TRUE(tester.init);
  tester.OpenMenu();
  EXPECT_TRUE(tester.testMenu->activeSelf());
  EXPECT_EQ(scene.runtime.timeScale(), 0);
  EXPECT_EQ(scene.Sliders(), kDefaults);
  for (std::size_t i = 0; i < kDefaults.size(); ++i)
    EXPECT_EQ((tester.*TesterUI::kTunings[i].field)->text(), kDefaultTexts[i]) << TesterUI::kTunings[i].key;
  EXPECT_EQ(Chosen(tester.bowlingTeamDropDown), "India");
  EXPECT_EQ(Chosen(tester.battingTeamDropDown), "Pakistan");
  EXPECT_EQ(Chosen(tester.bowlingPlayerDropDown), TesterUI::DefaultPlayer("India", true));
  EXPECT_EQ(Chosen(tester.battingPlayerDropDown), TesterUI::DefaultPlayer("Pakistan", false));
  // Without this, two empty names would satisfy the comparisons above and the default player would
  // go unchecked.
  EXPECT_FALSE(TesterUI::DefaultPlayer("Pakistan", false).empty());
  EXPECT_EQ(LiveBatsman().batsmanPlayerData->playerName, Chosen(tester.battingPlayerDropDown));
  tester.Cancel();
  EXPECT_EQ(scene.runtime.timeScale(), 1);
  EXPECT_TRUE(GUIManager::Instance()->testConfButton->activeSelf());
}

TEST_F(TuningPanel, ApplyOverridesConfigurationRowZeroAndTheNextRunRestoresTheValues) {
  // Kept outside the block because the second run compares with it. The block itself ends the
  // first run, closing the store before the same folder is opened again.
  float tableAnimSpeed = 0;
  {
    TuningScene scene(data.Path());
    scene.Started();
    TesterUI& tester = scene.tester();
    // A copy on purpose: Apply changes row 0, and the fields it must leave alone are compared with
    // this copy afterwards.
    const PF_GameConfigurations::Configurations stored = RowZero();
    tableAnimSpeed = stored.maxAnimSpeed;
    tester.OpenMenu();
    for (std::size_t i = 0; i < kTuned.size(); ++i) (tester.*TesterUI::kTunings[i].slider)->SetValue(kTuned[i]);
    EXPECT_EQ(tester.maxAnimSpeedField->text(), "20") << "the fields follow the sliders";
    tester.Apply();
    const PF_GameConfigurations::Configurations& row = RowZero();
    for (std::size_t i = 0; i < kTuned.size(); ++i)
      EXPECT_FLOAT_EQ(row.*TesterUI::kTunings[i].configuration, kTuned[i]) << TesterUI::kTunings[i].key;
    EXPECT_EQ(row.versionNumber, stored.versionNumber) << "the stored row keeps its version";
    EXPECT_EQ(row.maxSkillLevel, stored.maxSkillLevel);
    EXPECT_EQ(row.availableTeams, stored.availableTeams);
    EXPECT_FLOAT_EQ(LiveBatsman().maxAnimSpeed, 20) << "the batsman's values come from the new row";
    EXPECT_FALSE(tester.testMenu->activeSelf());
    EXPECT_EQ(scene.runtime.timeScale(), 1);
  }
  TuningScene restarted(data.Path());
  restarted.Started();
  // The sliders come back from the store, while row 0 still holds the table's value. Restoring the
  // choices does not apply them.
  EXPECT_EQ(restarted.Sliders(), kTuned);
  EXPECT_FLOAT_EQ(RowZero().maxAnimSpeed, tableAnimSpeed) << "the new run's row is the table's until Apply";
  restarted.tester().OpenMenu();
  EXPECT_EQ(restarted.Sliders(), kTuned);
  EXPECT_EQ(restarted.tester().shotHeightMultiplierField->text(), "0.9");
}

TEST_F(TuningPanel, TheResetWritesEveryDefaultAndRestartsWithoutTheSavedMatch) {
  TuningScene scene(data.Path());
  scene.Started();
  TesterUI& tester = scene.tester();
  tester.OpenMenu();
  for (std::size_t i = 0; i < kTuned.size(); ++i) (tester.*TesterUI::kTunings[i].slider)->SetValue(kTuned[i]);
  tester.Apply();
  // Moves a level and a team off their defaults too, so that the reset has more than the sliders
  // to put back.
  tester.battingLevelDropDown->SetValue(3);
  tester.battingTeamDropDown->SetValue(static_cast<int>(tester.teamNamesBat.size()) - 1);
  const auto saved = GameSaveLoadSystem::SavedMatchPath(MatchMode::T20);
  ASSERT_TRUE(saved);
  // Only the file's existence matters, so a stub is enough to show that the reset deletes it.
  std::ofstream(*saved) << "{}";
  // A mark on the running scene: a controller from a new load starts at 0, so losing the 7 proves
  // that the scene was replaced.
  scene.runtime.Find("Controller")->GetComponent<Controller>()->ballId = 7;

  tester.ResetAndRestart();
  // Gives the reload the same two steps the constructor gives the first load. From here the panel
  // is reached through scene.tester(), since the earlier reference belongs to the old scene.
  scene.runtime.Step();
  scene.runtime.Step();
  for (const TesterUI::Tuning& tuning : TesterUI::kTunings)
    EXPECT_FLOAT_EQ(platform::PlainPrefs::GetFloat(tuning.key, -1), tuning.fallback) << tuning.key;
  EXPECT_EQ(platform::PlainPrefs::GetString(TesterUI::kLastBowlingTeam), "India");
  EXPECT_EQ(platform::PlainPrefs::GetString(TesterUI::kLastBattingTeam), "Pakistan");
  EXPECT_EQ(platform::PlainPrefs::GetString(TesterUI::kLastBattingPlayer), TesterUI::DefaultPlayer("Pakistan", false));
  EXPECT_EQ(platform::PlainPrefs::GetString(TesterUI::kLastBowlingPlayer), TesterUI::DefaultPlayer("India", true));
  EXPECT_EQ(platform::PlainPrefs::GetInt(TesterUI::kLastBattingLevel, -1), 0);
  EXPECT_EQ(platform::PlainPrefs::GetInt(TesterUI::kLastBowlingLevel, -1), 0);
  EXPECT_FALSE(std::filesystem::exists(*saved));
  EXPECT_EQ(Controller::Instance()->ballId, 0) << "the scene was loaded again";
  // The new scene has not yet reached its delayed start, so the panel is not ready again.
  EXPECT_FALSE(scene.tester().init);
}

TEST_F(TuningPanel, APitchChosenBeforeTheDelayedStartIsIgnored) {
  TuningScene scene(data.Path());
  TesterUI& tester = scene.tester();
  const PitchCharacterstics& pitch = *Controller::Instance()->pitchCharacteristics;
  const auto green = static_cast<int>(PF_Pitch::PitchType::Green);
  const PF_Pitch::PitchType before = pitch.pitchData->pitchType;
  // If the pitch were green already, an ignored choice would look the same as an accepted one.
  ASSERT_NE(before, PF_Pitch::PitchType::Green);
  tester.pitchDropdown->SetValue(green);
  EXPECT_EQ(pitch.pitchData->pitchType, before);
  scene.Started();
  // The dropdown may still stand on green from the ignored choice, so it goes through option 0 to
  // make the second choice a real change.
  tester.pitchDropdown->SetValue(0);
  tester.pitchDropdown->SetValue(green);
  EXPECT_EQ(pitch.pitchData->pitchType, PF_Pitch::PitchType::Green);
}

}  // namespace
