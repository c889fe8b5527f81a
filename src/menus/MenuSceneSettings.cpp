// The menu's settings screen: three tabs (graphics with the replays and in-match aids, sound,
// commentary), and the first-run graphics notice.
#include <functional>
#include <string>
#include <vector>

#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "menus/SettingController.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;
using Settings = SettingController;

// A row with its label and an on/off switch button whose captions say the state.
Settings::SoundButton SwitchRow(Object& parent, const std::string& name, const std::string& label,
                                std::function<void()> toggle) {
  // Both captions are created here and neither is hidden, so the code that holds the returned
  // pointers must show the one that fits the state. The result lists the switch's own image first,
  // then the ON object, then the OFF object.
  Object& row = ScreenParts::Node(parent, name);
  ScreenParts::Label(row, "Label", label);
  platform::ui::Button& button = ScreenParts::Press(row, "Switch", "");
  button.onClick.AddListener(std::move(toggle));
  Object& on = ScreenParts::Label(button.object(), "On", "ON").object();
  Object& off = ScreenParts::Label(button.object(), "Off", "OFF").object();
  return {button.object().GetComponent<platform::ui::Image>(), &on, &off};
}

// The listener drops the slider's new value and calls `changed` with nothing, so a handler has to
// read the level back through the settings object. The returned pair is the slider and a "Value"
// label whose text is left for later.
Settings::SettingSlider VolumeSlider(Object& row, float first, std::function<void()> changed) {
  auto& slider = ScreenParts::Node(row, "Volume").AddComponent<platform::ui::Slider>();
  // The first value is set silently and before the listener is attached, so building a row never
  // runs `changed`. The caller stores the returned slider in the settings only after this function
  // ends.
  slider.SetValueWithoutNotify(first);
  slider.onValueChanged.AddListener([changed = std::move(changed)](float) { changed(); });
  return {&slider, &ScreenParts::Label(row, "Value")};
}

// Called twice, for the graphics tab and for the first-run notice, so both sets of buttons drive
// the same setting. The images come back in caption order, which makes an image's position equal
// to its quality number.
std::vector<platform::ui::Image*> QualityButtons(Object& parent, Settings& settings) {
  std::vector<platform::ui::Image*> buttons;
  Object& row = ScreenParts::Node(parent, "Quality");
  int quality = 0;
  for (const char* caption : {"LOW", "MEDIUM", "HIGH"}) {
    platform::ui::Button& button = ScreenParts::Press(row, caption, caption);
    // The number is captured by value, so LOW sends 0, MEDIUM 1 and HIGH 2. A capture by reference
    // would outlive the local counter.
    button.onClick.AddListener([&settings, quality] { settings.SetGraphicsQuality(quality); });
    GameMenuManager::Clicking(button);
    buttons.push_back(button.object().GetComponent<platform::ui::Image>());
    ++quality;
  }
  return buttons;
}

void BuildGraphics(Object& panel, Settings& settings) {
  ScreenParts::Label(panel, "QualityLabel", "GRAPHICS QUALITY");
  settings.graphicsQualityBtns = QualityButtons(panel, settings);
  Object& replays = ScreenParts::Node(panel, "Replays");
  ScreenParts::Label(replays, "Label", "ACTION REPLAYS");
  // This switch has the same shape as the one from SwitchRow, but the settings keep its image and
  // two captions in three separate fields instead of one SoundButton.
  platform::ui::Button& replay = ScreenParts::Press(replays, "Switch", "");
  replay.onClick.AddListener([&settings] { settings.ReplayToggleClicked(); });
  settings.ReplayToggleBtn = replay.object().GetComponent<platform::ui::Image>();
  settings.ReplayOnText = &ScreenParts::Label(replay.object(), "On", "ON").object();
  settings.ReplayOffText = &ScreenParts::Label(replay.object(), "Off", "OFF").object();
  // These captions run parallel to Settings::kIndicatorKeys. The key at the same position names
  // the row, and that position is what ToggleIndicator receives, so a change of order has to be
  // made in both lists.
  const char* aids[] = {"BALL MARKER", "SHOT ARROW", "BALL TRAILS", "PITCH MARKER"};
  for (int which = 0; which < 4; ++which)
    settings.indicators[which] = SwitchRow(panel, std::string(Settings::kIndicatorKeys[which]), aids[which],
                                           [&settings, which] { settings.ToggleIndicator(which); });
}

void BuildSound(Object& panel, Settings& settings) {
  // The captions pair by position with Settings::kChannelKeys, and the channel number also picks
  // the entry in soundButtons and soundSliders. A click on the CROWD switch therefore calls
  // SwitchSoundOnOFF(2).
  const char* labels[] = {"MUSIC", "EFFECTS", "CROWD"};
  for (int channel = 0; channel < 3; ++channel) {
    settings.soundButtons[channel] = SwitchRow(panel, std::string(Settings::kChannelKeys[channel]), labels[channel],
                                               [&settings, channel] { settings.SwitchSoundOnOFF(channel); });
    // SwitchRow returns no row, so the row is reached from the switch's image: its object is the
    // button, and the button's parent is the row. This places the slider beside its switch, and it
    // needs soundButtons[channel] filled first.
    Object& row = *settings.soundButtons[channel].toggleBtn->object().parent();
    // The music starts at half volume, as its getter says.
    settings.soundSliders[channel] =
        VolumeSlider(row, channel == 0 ? 0.5f : 1.0f, [&settings, channel] { settings.ChangeSoundSliderValue(channel); });
  }
}

void BuildCommentary(Object& panel, Settings& settings) {
  settings.commentaryBtn = SwitchRow(panel, "Commentary", "COMMENTARY", [&settings] { settings.SwitchCommentaryOnOff(); });
  // The row is recovered from the switch as in BuildSound, so the commentary slider also lands
  // next to its own switch.
  Object& row = *settings.commentaryBtn.toggleBtn->object().parent();
  settings.commentarySlider = VolumeSlider(row, 1.0f, [&settings] { settings.ChangeCommentarySliderValue(); });
  Object& languages = ScreenParts::Node(panel, "Language");
  ScreenParts::Label(languages, "Label", "LANGUAGE");
  platform::ui::Button& english = ScreenParts::Press(languages, "English", "ENGLISH");
  english.onClick.AddListener([&settings] { settings.EnglishLanguageSelected(); });
  GameMenuManager::Clicking(english);
  platform::ui::Button& hindi = ScreenParts::Press(languages, "Hindi", "HINDI");
  hindi.onClick.AddListener([&settings] { settings.HindiLanguageSelected(); });
  GameMenuManager::Clicking(hindi);
  // The language clicks are wired above, so the settings need just the two images from here on.
  settings.englishButton = english.object().GetComponent<platform::ui::Image>();
  settings.hindiButton = hindi.object().GetComponent<platform::ui::Image>();
}

// The notice hangs on the canvas and not on the settings screen, so it can show while that screen
// is hidden. It starts hidden itself.
void BuildNotice(Object& canvas, Settings& settings) {
  Object& notice = ScreenParts::Node(canvas, "GraphicsNotice", false);
  settings.defaultSettingScreen = &notice;
  ScreenParts::Label(notice, "Heading", "GRAPHICS");
  settings.defaultNote = &ScreenParts::Label(notice, "Note");
  // These buttons go in a list of their own, apart from graphicsQualityBtns, because the same
  // three choices exist twice in the scene.
  settings.defaultGraphicsQualityBtns = QualityButtons(notice, settings);
  platform::ui::Button& ok = ScreenParts::Press(notice, "OkButton", "OK");
  // OK just hides the notice. A quality is passed to the settings at the moment its own button is
  // clicked, so there is nothing left to confirm here.
  ok.onClick.AddListener([&notice] { notice.SetActive(false); });
  GameMenuManager::Clicking(ok);
}

}  // namespace

// The settings component is created first because the builders below store their parts in it and
// their listeners capture it by reference. It belongs to the screen object, so those references
// remain valid after this function returns for as long as the screen exists.
void MenuScene::BuildSettings(Object& canvas, Object& audio, GameMenuManager& menu) {
  Object& screen = ScreenParts::Node(canvas, "SettingsScreen", false);
  auto& settings = screen.AddComponent<Settings>();
  settings.settingScreen = &screen;
  // Selected tabs, selected qualities and switches that are on share one sprite path; their
  // opposites share the one on the next line.
  settings.selectedImg = settings.selectedQualityImg = settings.soundOn = settings.replayToggleon = "Buttons/Primary";
  settings.unselectedImg = settings.unselectedQualityImg = settings.soundOff = settings.replayToggleOff = "Buttons/Secondary";
  // `audio` must already hold children with these three names, each with an AudioSource, since the
  // lookups are used without a check. The order here is the order of settings.sources.
  for (const char* source : {"Music", "Effects", "Effects2"})
    settings.sources.push_back(audio.Find(source)->GetComponent<platform::AudioSource>());
  ScreenParts::Label(screen, "Heading", "SETTINGS");
  platform::ui::Button& close = ScreenParts::Press(screen, "CloseButton", "X");
  close.onClick.AddListener([&settings] { settings.CloseSettingScreen(); });
  GameMenuManager::Clicking(close);

  Object& tabs = ScreenParts::Node(screen, "Tabs");
  Object& panels = ScreenParts::Node(screen, "Panels");
  const char* names[][2] = {{"GraphicsTab", "GRAPHICS"}, {"SoundTab", "SOUND"}, {"CommentaryTab", "COMMENTARY"}};
  const char* panelNames[] = {"GraphicsPanel", "SoundPanel", "CommentaryPanel"};
  // Each pass adds one tab image and one panel, which keeps the two lists in step. Tab 1, for
  // example, opens panels[1], the SoundPanel.
  for (int tab = 0; tab < 3; ++tab) {
    platform::ui::Button& button = ScreenParts::Press(tabs, names[tab][0], names[tab][1]);
    button.onClick.AddListener([&settings, tab] { settings.OpenPanel(tab); });
    GameMenuManager::Clicking(button);
    settings.tabs.push_back(button.object().GetComponent<platform::ui::Image>());
    settings.panels.push_back(&ScreenParts::Node(panels, panelNames[tab]));
  }
  // The fixed indexes follow the order of panelNames, and the panels exist only once the loop
  // above has run.
  BuildGraphics(*settings.panels[0], settings);
  BuildSound(*settings.panels[1], settings);
  BuildCommentary(*settings.panels[2], settings);
  BuildNotice(canvas, settings);

  // The home screen and its corner have to be built before this function runs, because the result
  // is dereferenced straight away.
  Object* home = canvas.Find("HomeScreen/Corner");
  platform::ui::Button& open = ScreenParts::Press(*home, "SettingsButton", "SETTINGS");
  // The menu's panels give way to the screen while it is open.
  menu.settingScreens.push_back(&screen);
  // The menu acts first and the settings second. The captured screen and settings are scene
  // objects, not locals of this function, so the listener can use them at a later click.
  open.onClick.AddListener([&menu, &settings, &screen] {
    menu.OpenSettingScreen(screen);
    settings.OpenSettingScreen();
  });
  GameMenuManager::Clicking(open);
}
