#pragma once
// The settings screen and the owner of the stored settings: graphics quality, the three sound
// channels with their volumes, commentary, action replays and the in-match aids. Its static
// getters are where the sound service and the match read the sound settings; every change is
// stored at once and applied to the screen's sound sources.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace platform {
class AudioSource;
class SceneObject;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace platform

class SettingController : public platform::Component {
 public:
  enum class SoundConfigurations : std::int32_t { BGSound = 0, INGameFX = 1, Crowd = 2 };
  enum class TabName : std::int32_t { graphics = 0, sound = 1, commentary = 2 };
  static constexpr std::array<std::string_view, 3> kChannelKeys = {"BGSound", "INGameFX", "Crowd"};
  static constexpr std::array<std::string_view, 4> kIndicatorKeys = {"Ball_Indicator", "Arrow_Indicator",
                                                                     "BallTrail_Indicator", "BallDropPoint_Indicator"};

  struct SettingSlider {
    platform::ui::Slider* slider = nullptr;
    platform::ui::Text* text = nullptr;
  };
  // A switch's picture and its two captions.
  struct SoundButton {
    platform::ui::Image* toggleBtn = nullptr;
    platform::SceneObject* onText = nullptr;
    platform::SceneObject* offText = nullptr;
  };
  using ToggleButton = SoundButton;

  // The quality a device of this much memory starts on, and the notice that says so.
  struct DefaultQuality {
    int quality = 0;
    std::string note;
  };
  static DefaultQuality DefaultQualityFor(long long memoryMegabytes);

  // True when the channel is switched off (its stored value, default 1, is not 1).
  static bool GetBGOnOffStatus();
  static bool GetInGameOnOffStatus();
  static bool GetCrowdOnOffStatus();
  static bool GetCommentaryOnOffStatus();
  static float GetBGMusicSoundSliderValue();
  static float GetInGameSoundSliderValue();
  static float GetCrowdSoundSliderValue();
  static float GetCommentarySliderValue();

  platform::SceneObject* settingScreen = nullptr;
  platform::SceneObject* defaultSettingScreen = nullptr;
  std::vector<platform::ui::Image*> tabs;
  std::string selectedImg, unselectedImg;
  std::vector<platform::SceneObject*> panels;
  std::vector<platform::ui::Image*> graphicsQualityBtns;
  std::vector<platform::ui::Image*> defaultGraphicsQualityBtns;
  std::string selectedQualityImg, unselectedQualityImg;
  platform::ui::Text* defaultNote = nullptr;
  std::string soundOn, soundOff;
  std::array<SoundButton, 3> soundButtons;
  std::array<SettingSlider, 3> soundSliders;
  SoundButton commentaryBtn;
  SettingSlider commentarySlider;
  std::array<ToggleButton, 4> indicators;
  platform::ui::Image* ReplayToggleBtn = nullptr;
  std::string replayToggleon, replayToggleOff;
  platform::SceneObject* ReplayOnText = nullptr;
  platform::SceneObject* ReplayOffText = nullptr;
  // The language buttons, the chosen one marked as a selected tab.
  platform::ui::Image* englishButton = nullptr;
  platform::ui::Image* hindiButton = nullptr;
  // Indexed like the channels.
  std::vector<platform::AudioSource*> sources;

  void OpenSettingScreen();
  void CloseSettingScreen();
  void OpenDefaultGraphicSetting();
  void ShowDefaultGraphicSetting();
  void OpenPanel(int tab);
  void SetGraphicsQuality(int quality);
  void SwitchSoundOnOFF(int channel);
  void ChangeSoundSliderValue(int channel);
  void SwitchCommentaryOnOff();
  void ChangeCommentarySliderValue();
  void EnglishLanguageSelected();
  void HindiLanguageSelected();
  void ReplayToggleClicked();
  void ReplayToggleAdjust();
  // The in-match aids: 0 and 1 swap, another value stays.
  void ToggleIndicator(int which);
  void SetIndicator(int which);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void ShowSwitch(const SoundButton& button, bool on) const;
  platform::AudioSource* Source(int channel) const;
  void ShowLanguage(bool english) const;
};
