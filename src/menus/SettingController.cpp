/*
 * Applies the stored settings to the settings screen and its sound sources, and writes each change
 * back as it is made. A channel number from 0 to 2 picks the stored key, switch, slider and sound
 * source together, so those lists must stay in the same order. Enabling the screen restores
 * everything from the store; after that each handler stores the new value and redraws its own
 * control. Commentary has no source here, so its switch and volume reach listeners only through
 * the static getters. These read the store directly and need no open screen.
 */
#include "menus/SettingController.h"

#include <string>

#include "backend/UserRegistrationController.h"
#include "hud/ScreenParts.h"
#include "match/UtilityMethods.h"
#include "menus/MainMenuAudioController.h"
#include "platform/DeviceInfo.h"
#include "platform/PlainPrefs.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/SecurePrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::PlainPrefs;
using platform::SecurePrefs;

constexpr const char* kQualityKey = "GraphicsQuality";
constexpr const char* kDefaultGraphicsKey = "defaultGraphics";
constexpr const char* kShowSignUpKey = "showSignUp";
constexpr const char* kCommentaryKey = "Commentary";
constexpr const char* kCommentarySliderKey = "CommentarySlider";
constexpr const char* kLanguageKey = "CommentryLanguage";
constexpr const char* kReplayKey = "ReplayOn";

// Channel 0 gives "BGSoundSlider". The index is not checked here, so callers pass a constant or
// test it with ValidChannel first.
std::string SliderKey(int channel) { return std::string(SettingController::kChannelKeys[channel]) + "Slider"; }
// A missing key reads as 1 and so counts as on; every stored value other than 1 counts as off.
bool Off(std::string_view key) { return SecurePrefs::GetInt(key, 1) != 1; }
bool ValidChannel(int channel) { return channel >= 0 && channel < 3; }

// The slider's text: the volume in percent, the fraction dropped.
void WriteVolume(const SettingController::SettingSlider& slider, float volume) {
  // The cast cuts rather than rounds: 0.756 shows as 75.
  ScreenParts::Write(slider.text, std::to_string(static_cast<int>(volume * 100)));
}

void Click() {
  if (MainMenuAudioController* audio = MainMenuAudioController::instance()) audio->BtnClick();
}

}  // namespace

// Both limits belong to the lower step: 2048 gives quality 0, 2049 to 3072 give 1, and 3073 gives
// 2.
SettingController::DefaultQuality SettingController::DefaultQualityFor(long long memoryMegabytes) {
  if (memoryMegabytes <= 2048) return {0, "Your Graphic Quality Has Been Set To Low"};
  if (memoryMegabytes <= 3072) return {1, "Your Graphic Quality Has Been Set To Medium"};
  return {2, "Your Graphic Quality Has Been Set To High"};
}

bool SettingController::GetBGOnOffStatus() { return Off(kChannelKeys[0]); }
bool SettingController::GetInGameOnOffStatus() { return Off(kChannelKeys[1]); }
bool SettingController::GetCrowdOnOffStatus() { return Off(kChannelKeys[2]); }
bool SettingController::GetCommentaryOnOffStatus() { return Off(kCommentaryKey); }
// With nothing stored, the music starts at half volume while the other channels start at full.
float SettingController::GetBGMusicSoundSliderValue() { return SecurePrefs::GetFloat(SliderKey(0), 0.5f); }
float SettingController::GetInGameSoundSliderValue() { return SecurePrefs::GetFloat(SliderKey(1), 1.0f); }
float SettingController::GetCrowdSoundSliderValue() { return SecurePrefs::GetFloat(SliderKey(2), 1.0f); }
float SettingController::GetCommentarySliderValue() { return SecurePrefs::GetFloat(kCommentarySliderKey, 1.0f); }

void SettingController::RegisterMethods(platform::MethodTable& table) const {
  // OpenDefaultGraphicSetting invokes this method by its text name, so the two strings must stay
  // equal.
  table.Add("ShowDefaultGraphicSetting", &SettingController::ShowDefaultGraphicSetting);
}

// The list is filled from outside and may be shorter than the three channels. A channel without an
// entry gives null, and callers test for it.
platform::AudioSource* SettingController::Source(int channel) const {
  return channel >= 0 && channel < static_cast<int>(sources.size()) ? sources[channel] : nullptr;
}

void SettingController::ShowSwitch(const SoundButton& button, bool on) const {
  if (button.toggleBtn) button.toggleBtn->SetSprite(on ? soundOn : soundOff);
  ScreenParts::Show(button.onText, on);
  ScreenParts::Show(button.offText, !on);
}

void SettingController::OnEnable() {
  const DefaultQuality fallback = DefaultQualityFor(platform::DeviceInfo::Get().systemMemorySize());
  ScreenParts::Write(defaultNote, fallback.note);
  // The device's default counts only while no quality is stored. SetGraphicsQuality stores what it
  // is given, so the first enabling turns the default into the stored choice.
  SetGraphicsQuality(SecurePrefs::GetInt(kQualityKey, fallback.quality));
  for (int channel = 0; channel < 3; ++channel) {
    const bool on = !Off(kChannelKeys[channel]);
    ShowSwitch(soundButtons[channel], on);
    const SettingSlider& slider = soundSliders[channel];
    // Without a stored volume the slider's present position is used, or full volume if there is no
    // slider.
    const float current = slider.slider ? slider.slider->value() : 1.0f;
    const float volume = SecurePrefs::GetFloat(SliderKey(channel), current);
    // Set without notice, so that restoring the position does not pass for a change made by the
    // user.
    if (slider.slider) slider.slider->SetValueWithoutNotify(volume);
    WriteVolume(slider, volume);
    if (platform::AudioSource* source = Source(channel)) {
      // Mute and volume are kept apart: a channel that is off still gets its volume and has it
      // ready when switched on.
      source->SetMute(!on);
      source->SetVolume(volume);
    }
  }
  ShowSwitch(commentaryBtn, !GetCommentaryOnOffStatus());
  const float commentary = GetCommentarySliderValue();
  if (commentarySlider.slider) commentarySlider.slider->SetValueWithoutNotify(commentary);
  WriteVolume(commentarySlider, commentary);
  for (int which = 0; which < 4; ++which) SetIndicator(which);
}

void SettingController::OnStart() {
  // Only "Hindi" selects the Hindi button; any other stored text shows as English.
  ShowLanguage(PlainPrefs::GetString(kLanguageKey, "English") != "Hindi");
  // The replay readers take a missing key as 0, so the switch would start as off without this
  // first 1.
  if (!SecurePrefs::HasKey(kReplayKey)) SecurePrefs::SetInt(kReplayKey, 1);
  ReplayToggleAdjust();
}

void SettingController::OpenSettingScreen() {
  ScreenParts::Show(settingScreen, true);
  UtilityMethods::ShowAdnovaInterstitial_NoVideo(100);
  // The screen opens on the graphics tab whichever tab was open last.
  OpenPanel(static_cast<int>(TabName::graphics));
}

// The account screen that the first close offers comes with the account; the key says it was offered.
void SettingController::CloseSettingScreen() {
  ScreenParts::Show(settingScreen, false);
  ScreenParts::Show(defaultSettingScreen, false);
  // The key's presence decides, not its value.
  if (SecurePrefs::HasKey(kShowSignUpKey)) return;
  if (UserRegistrationController* account = UserRegistrationController::GetInstance()) account->OpenSignUpScreen("menu");
  SecurePrefs::SetInt(kShowSignUpKey, 1);
}

// The method looks for its own key when it runs, so calling this again after the notice was shown
// does nothing.
void SettingController::OpenDefaultGraphicSetting() { Invoke("ShowDefaultGraphicSetting", 1); }

void SettingController::ShowDefaultGraphicSetting() {
  if (SecurePrefs::HasKey(kDefaultGraphicsKey)) return;
  ScreenParts::Show(defaultSettingScreen, true);
  SecurePrefs::SetInt(kDefaultGraphicsKey, 1);
}

// Shows the one panel whose index equals the tab and hides the rest. The loop follows the panels,
// so a tab picture without a panel is left as it is.
void SettingController::OpenPanel(int tab) {
  for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
    if (i < static_cast<int>(tabs.size()) && tabs[i]) tabs[i]->SetSprite(i == tab ? selectedImg : unselectedImg);
    ScreenParts::Show(panels[i], i == tab);
  }
}

void SettingController::SetGraphicsQuality(int quality) {
  // The settings tab and the default-quality notice each have a row of quality buttons; both are
  // marked so that they agree.
  auto mark = [this, quality](const std::vector<platform::ui::Image*>& buttons) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
      if (buttons[i]) buttons[i]->SetSprite(i == quality ? selectedQualityImg : unselectedQualityImg);
  };
  mark(graphicsQualityBtns);
  mark(defaultGraphicsQualityBtns);
  platform::Screen::Get().SetQualityLevel(quality);
  SecurePrefs::SetInt(kQualityKey, quality);
}

void SettingController::SwitchSoundOnOFF(int channel) {
  if (!ValidChannel(channel)) return;
  // The old off state is the new on state: a stored 1 gives false and 0 is written, a stored 0
  // gives true and 1 is written.
  const bool on = Off(kChannelKeys[channel]);
  SecurePrefs::SetInt(kChannelKeys[channel], on ? 1 : 0);
  ShowSwitch(soundButtons[channel], on);
  if (platform::AudioSource* source = Source(channel)) source->SetMute(!on);
  Click();
}

// Reads the volume from the slider itself, so a channel without one is left alone. The mute is not
// touched, and a channel that is off stays silent while its slider moves.
void SettingController::ChangeSoundSliderValue(int channel) {
  if (!ValidChannel(channel) || !soundSliders[channel].slider) return;
  const float volume = soundSliders[channel].slider->value();
  SecurePrefs::SetFloat(SliderKey(channel), volume);
  WriteVolume(soundSliders[channel], volume);
  if (platform::AudioSource* source = Source(channel)) source->SetVolume(volume);
}

void SettingController::SwitchCommentaryOnOff() {
  // A missing key reads as 1, so the first press stores 0 and switches the commentary off.
  const bool on = SecurePrefs::GetInt(kCommentaryKey, 1) == 0;
  SecurePrefs::SetInt(kCommentaryKey, on ? 1 : 0);
  ShowSwitch(commentaryBtn, on);
  Click();
}

void SettingController::ChangeCommentarySliderValue() {
  if (!commentarySlider.slider) return;
  const float volume = commentarySlider.slider->value();
  SecurePrefs::SetFloat(kCommentarySliderKey, volume);
  WriteVolume(commentarySlider, volume);
}

void SettingController::ShowLanguage(bool english) const {
  if (englishButton) englishButton->SetSprite(english ? selectedImg : unselectedImg);
  if (hindiButton) hindiButton->SetSprite(english ? unselectedImg : selectedImg);
}

void SettingController::EnglishLanguageSelected() {
  // The language is kept in the plain store, unlike the sound settings. The start-up migrations in
  // SplashSequence.cpp clear that store and later write "English" under this same key, so its
  // spelling must match there.
  PlainPrefs::SetString(kLanguageKey, "English");
  ShowLanguage(true);
}

void SettingController::HindiLanguageSelected() {
  PlainPrefs::SetString(kLanguageKey, "Hindi");
  ShowLanguage(false);
}

void SettingController::ReplayToggleClicked() {
  // Anything but 1 turns into 1, and 1 turns into 0; the redraw then reads the new value back from
  // the store.
  SecurePrefs::SetInt(kReplayKey, SecurePrefs::GetInt(kReplayKey, 0) == 1 ? 0 : 1);
  ReplayToggleAdjust();
}

void SettingController::ReplayToggleAdjust() {
  const bool on = SecurePrefs::GetInt(kReplayKey, 0) == 1;
  if (ReplayToggleBtn) ReplayToggleBtn->SetSprite(on ? replayToggleon : replayToggleOff);
  ScreenParts::Show(ReplayOnText, on);
  ScreenParts::Show(ReplayOffText, !on);
}

void SettingController::ToggleIndicator(int which) {
  if (which < 0 || which >= 4) return;
  const std::string_view key = kIndicatorKeys[which];
  const int value = PlainPrefs::GetInt(key, 1);
  // One minus the value swaps 0 and 1. SetIndicator then reads the store again, so the switch
  // shows what was really kept.
  if (value == 0 || value == 1) PlainPrefs::SetInt(key, 1 - value);
  SetIndicator(which);
}

void SettingController::SetIndicator(int which) {
  if (which < 0 || which >= 4) return;
  const int value = PlainPrefs::GetInt(kIndicatorKeys[which], 1);
  // For a value other than 0 or 1 the switch keeps its present look.
  if (value == 0 || value == 1) ShowSwitch(indicators[which], value == 1);
}
