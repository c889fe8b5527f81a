/*
 * Covers the settings screen from its stored values to its switches, sliders and buttons. Static
 * getters are tested on bare preferences, while the rest opens the screen in the menu, presses its
 * controls and reads back the key, the sprite or text, and the audio source. The values are split
 * between two stores: sound, quality and replays are in the encrypted one, the commentary language
 * and the indicator aids in the plain one. Checks have to ask the right store, or they would see
 * only the fallback.
 */
#include "menus/SettingController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PF_BackendData.h"
#include "menus/MenuFixture.h"
#include "platform/DeviceInfo.h"
#include "platform/PlainPrefs.h"
#include "platform/SecurePrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::PlainPrefs;
using platform::SecurePrefs;

// The limits belong to the lower class: 2048 is still low and 2049 medium, 3072 is still medium
// and 3073 high. A device that reports 0 also gets low.
TEST(SettingDefaults, TheFirstQualityGoesByTheDevicesMemory) {
  struct Case {
    long long megabytes;
    int quality;
    const char* note;
  };
  const std::vector<Case> cases = {
      {0, 0, "Your Graphic Quality Has Been Set To Low"},      {2048, 0, "Your Graphic Quality Has Been Set To Low"},
      {2049, 1, "Your Graphic Quality Has Been Set To Medium"}, {3072, 1, "Your Graphic Quality Has Been Set To Medium"},
      {3073, 2, "Your Graphic Quality Has Been Set To High"},   {16384, 2, "Your Graphic Quality Has Been Set To High"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.megabytes);
    const SettingController::DefaultQuality chosen = SettingController::DefaultQualityFor(c.megabytes);
    EXPECT_EQ(chosen.quality, c.quality);
    EXPECT_EQ(chosen.note, c.note);
  }
}

class Settings : public testing_support::MenuFixture {
 protected:
  static constexpr const char* kScreen = "Canvas/SettingsScreen";
  // A device of 2 GB, with the user's team chosen before.
  void Open() {
    // Set before the menu opens, because the first opening of the screen derives the quality from
    // this memory size: 2048 gives quality 0.
    runtime.GetSystem<platform::DeviceInfo>().SetFacts({2048, "Test Box", "Test OS"});
    GameMenuManager::SaveTeamChoice(*PF_BackendData::GetSharedInstance()->GetTeamData("India"));
    OpenMenu();
    screen = Find(kScreen)->GetComponent<SettingController>();
    Press("Canvas/HomeScreen/Corner/SettingsButton");
    runtime.Step();
  }
  std::string TextAt(const std::string& path) const { return Find(path)->GetComponent<platform::ui::Text>()->text(); }
  SettingController* screen = nullptr;
};

TEST_F(Settings, WithNothingStoredEveryChannelIsOnAndTheVolumesAreTheirDefaults) {
  // The status getters answer true for off, so false here means that the channel is on. An absent
  // key counts as on.
  EXPECT_FALSE(SettingController::GetBGOnOffStatus());
  EXPECT_FALSE(SettingController::GetInGameOnOffStatus());
  EXPECT_FALSE(SettingController::GetCrowdOnOffStatus());
  EXPECT_FALSE(SettingController::GetCommentaryOnOffStatus());
  EXPECT_FLOAT_EQ(SettingController::GetBGMusicSoundSliderValue(), 0.5f);
  EXPECT_FLOAT_EQ(SettingController::GetInGameSoundSliderValue(), 1.0f);
  EXPECT_FLOAT_EQ(SettingController::GetCrowdSoundSliderValue(), 1.0f);
  EXPECT_FLOAT_EQ(SettingController::GetCommentarySliderValue(), 1.0f);
  // A stored 0 reads as off, and so does 2, a number the switch itself does not write.
  SecurePrefs::SetInt("Crowd", 0);
  SecurePrefs::SetInt("Commentary", 2);
  SecurePrefs::SetFloat("BGSoundSlider", 0.25f);
  EXPECT_TRUE(SettingController::GetCrowdOnOffStatus());
  EXPECT_TRUE(SettingController::GetCommentaryOnOffStatus());
  EXPECT_FLOAT_EQ(SettingController::GetBGMusicSoundSliderValue(), 0.25f);
}

TEST_F(Settings, TheFirstOpeningStoresTheQualityAndReplaysOnAndAStoredQualityWins) {
  Open();
  // The fallback of -1 is no valid quality, so 0 shows that opening the screen wrote the value and
  // did not merely use it.
  EXPECT_EQ(SecurePrefs::GetInt("GraphicsQuality", -1), 0);
  EXPECT_EQ(SecurePrefs::GetInt("ReplayOn", -1), 1);
  EXPECT_EQ(TextAt(std::string(kScreen) + "/Panels/GraphicsPanel/Replays/Switch/On"), "ON");
  EXPECT_TRUE(Shown(std::string(kScreen) + "/Panels/GraphicsPanel/Replays/Switch/On"));
  Press(std::string(kScreen) + "/CloseButton");
  runtime.Step();
  // Changed while the screen is closed. If reopening derived the quality from the memory again,
  // the 2 GB device would put it back to 0.
  SecurePrefs::SetInt("GraphicsQuality", 2);
  Press("Canvas/HomeScreen/Corner/SettingsButton");
  runtime.Step();
  EXPECT_EQ(SecurePrefs::GetInt("GraphicsQuality", -1), 2);
  // The buttons are indexed by quality, so the stored 2 has to highlight the third and release the
  // first, which was chosen at the first opening.
  EXPECT_EQ(screen->graphicsQualityBtns[2]->sprite(), screen->selectedQualityImg);
  EXPECT_EQ(screen->graphicsQualityBtns[0]->sprite(), screen->unselectedQualityImg);
}

TEST_F(Settings, EachSwitchStoresItsKeyAndMutesItsSource) {
  Open();
  Press(std::string(kScreen) + "/Tabs/SoundTab");
  // kChannelKeys and sources share one index, and the key is also the name of the row in the
  // scene, so the three must stay in step. Commentary is not part of this loop; it has its own tab
  // and is checked by its key alone.
  for (int channel = 0; channel < 3; ++channel) {
    const std::string key(SettingController::kChannelKeys[channel]);
    SCOPED_TRACE(key);
    const std::string row = std::string(kScreen) + "/Panels/SoundPanel/" + key;
    Press(row + "/Switch");
    // Nothing was stored for the channel and absent means on, so the first press turns it off and
    // the second stores 1.
    EXPECT_EQ(SecurePrefs::GetInt(key, -1), 0);
    EXPECT_TRUE(screen->sources[channel]->mute());
    EXPECT_TRUE(Shown(row + "/Switch/Off"));
    Press(row + "/Switch");
    EXPECT_EQ(SecurePrefs::GetInt(key, -1), 1);
    EXPECT_FALSE(screen->sources[channel]->mute());
  }
  Press(std::string(kScreen) + "/Tabs/CommentaryTab");
  Press(std::string(kScreen) + "/Panels/CommentaryPanel/Commentary/Switch");
  EXPECT_EQ(SecurePrefs::GetInt("Commentary", -1), 0);
  Press(std::string(kScreen) + "/Panels/CommentaryPanel/Commentary/Switch");
  EXPECT_EQ(SecurePrefs::GetInt("Commentary", -1), 1);
}

TEST_F(Settings, ASliderStoresItsVolumeAndWritesItAsWholePercent) {
  Open();
  const std::string row = std::string(kScreen) + "/Panels/SoundPanel/INGameFX";
  // Setting the value on the slider has to reach the screen's handler, which stores it, writes the
  // label and sets the volume.
  Find(row + "/Volume")->GetComponent<platform::ui::Slider>()->SetValue(0.457f);
  EXPECT_FLOAT_EQ(SecurePrefs::GetFloat("INGameFXSlider", -1), 0.457f);
  // The percentage is cut, not rounded: 0.457 is 45.7 percent and shows as 45. The stored volume
  // keeps its full precision.
  EXPECT_EQ(TextAt(row + "/Value"), "45");
  // Index 1 is the source that belongs to the INGameFX key.
  EXPECT_FLOAT_EQ(screen->sources[1]->volume(), 0.457f);
  const std::string commentary = std::string(kScreen) + "/Panels/CommentaryPanel/Commentary";
  Find(commentary + "/Volume")->GetComponent<platform::ui::Slider>()->SetValue(0.2f);
  EXPECT_FLOAT_EQ(SecurePrefs::GetFloat("CommentarySlider", -1), 0.2f);
  EXPECT_EQ(TextAt(commentary + "/Value"), "20");
}

TEST_F(Settings, TheLanguageReplaysAndAidsToggleTheirKeys) {
  Open();
  Press(std::string(kScreen) + "/Tabs/CommentaryTab");
  Press(std::string(kScreen) + "/Panels/CommentaryPanel/Language/Hindi");
  EXPECT_EQ(PlainPrefs::GetString("CommentryLanguage"), "Hindi");
  EXPECT_EQ(screen->hindiButton->sprite(), screen->selectedImg);
  Press(std::string(kScreen) + "/Panels/CommentaryPanel/Language/English");
  EXPECT_EQ(PlainPrefs::GetString("CommentryLanguage"), "English");
  Press(std::string(kScreen) + "/Tabs/GraphicsTab");
  Press(std::string(kScreen) + "/Panels/GraphicsPanel/Replays/Switch");
  // Opening the screen stored 1 for replays, so a single press brings 0.
  EXPECT_EQ(SecurePrefs::GetInt("ReplayOn", -1), 0);
  EXPECT_TRUE(Shown(std::string(kScreen) + "/Panels/GraphicsPanel/Replays/Switch/Off"));
  for (std::string_view key : SettingController::kIndicatorKeys) {
    SCOPED_TRACE(key);
    const std::string toggle = std::string(kScreen) + "/Panels/GraphicsPanel/" + std::string(key) + "/Switch";
    Press(toggle);
    // The first press gives 0, so each aid starts out on; the second press brings it back to 1.
    EXPECT_EQ(PlainPrefs::GetInt(key, -1), 0);
    Press(toggle);
    EXPECT_EQ(PlainPrefs::GetInt(key, -1), 1);
  }
  // A value the switch does not know is left as it is.
  PlainPrefs::SetInt("Ball_Indicator", 2);
  Press(std::string(kScreen) + "/Panels/GraphicsPanel/Ball_Indicator/Switch");
  EXPECT_EQ(PlainPrefs::GetInt("Ball_Indicator", -1), 2);
}

TEST_F(Settings, ClosingTheFirstTimeMarksTheSignUpOffer) {
  Open();
  // Opening alone must not leave the mark; only then does the 1 below come from the close button.
  EXPECT_FALSE(SecurePrefs::HasKey("showSignUp"));
  Press(std::string(kScreen) + "/CloseButton");
  EXPECT_EQ(SecurePrefs::GetInt("showSignUp", 0), 1);
  EXPECT_FALSE(Shown(kScreen));
  // The home screen is looked for after one more frame, while the settings screen is already gone
  // at the press itself.
  runtime.Step();
  EXPECT_TRUE(Shown("Canvas/HomeScreen"));
}

}  // namespace
