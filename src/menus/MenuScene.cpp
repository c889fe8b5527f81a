/*
 * Assembles the menu scene in one pass and ties its parts together by reference. Each builder adds
 * its objects to the canvas and stores pointers to them in the menu component, where later
 * builders and button listeners find them. The order of the builders therefore matters: the home
 * screen comes before whatever adds buttons to it, and the panels before whatever fills them.
 * Opening a panel hides the home screen, and the panel's back button hides the panel and hands
 * control back to the menu.
 */
#include "menus/MenuScene.h"

#include <string>
#include <string_view>

#include "data/PF_BackendData.h"
#include "data/PlayerMaker.h"
#include "data/PlayerStatsController.h"
#include "data/PlayerStatsScreen.h"
#include "economy/AdsManagerQW.h"
#include "economy/CurrencyManager.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/CountryNameSetter.h"
#include "menus/GameMenuManager.h"
#include "menus/MainMenuAudioController.h"
#include "menus/MenuModesController.h"
#include "multiplayer/ChallengeMatchStarter.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

using Object = platform::SceneObject;

MainMenuAudioController& BuildAudio(Object& audio) {
  auto& controller = audio.AddComponent<MainMenuAudioController>();
  // The order fixes the source numbers that the controller plays on: Music is 0, Effects is 1 and
  // Effects2 is 2. A new channel belongs at the end, or the clicks move to another source.
  for (const char* channel : {"Music", "Effects", "Effects2"})
    controller.sources.push_back(&audio.CreateChild(channel).AddComponent<platform::AudioSource>());
  // Listed in the order of the Clip enum, because Play uses the enum value as the index: entry 1
  // is kSuccess and entry 5 is kFail. The plain click serves entries 0, 3 and 4.
  controller.clips = {{{"Sounds/ButtonClickNormal", 0.12f},
                       {"Sounds/Yayyyyy", 1.5f},
                       {"Sounds/ButtonClickSpecial", 0.25f},
                       {"Sounds/ButtonClickNormal", 0.12f},
                       {"Sounds/ButtonClickNormal", 0.12f},
                       {"Sounds/WicketsBold", 0.9f}}};
  return controller;
}

}  // namespace

void MenuScene::Register(platform::Runtime& runtime) {
  runtime.registry().AddScene(kSceneName, [](platform::Runtime& rt) { Build(rt); });
  // The template is registered along with the scene; it does no more than attach the component to
  // the object it is handed.
  runtime.registry().AddTemplate(ChallengeMatchStarter::kTemplateName,
                                 [](platform::SceneObject& object) { object.AddComponent<ChallengeMatchStarter>(); });
}

void MenuScene::Build(platform::Runtime& runtime) {
  runtime.Build([&runtime] {
    // Created first because nearly all the builders below take this component and fill in its
    // pointers.
    GameMenuManager& menu = runtime.CreateObject("GameMenuManager").AddComponent<GameMenuManager>();
    runtime.CreateObject("PlayerMaker").AddComponent<PlayerMaker>();
    LockerRoomController& locker = runtime.CreateObject("LockerRoomController").AddComponent<LockerRoomController>();
    runtime.CreateObject("CurrencyManager").AddComponent<CurrencyManager>();
    AdsManagerQW::Instance();
    Object& audio = runtime.CreateObject("MainMenuAudio");
    BuildAudio(audio);
    Object& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<platform::ui::Canvas>().SetLayoutFolder(kSceneName);
    BuildHome(canvas, menu);
    // Reads the pointer that BuildHome has just stored, so the two calls cannot change places.
    BuildTopBar(*menu.homeScreen);
    menu.playerStatePanel = &PlayerStatsScreen::Build(canvas).object();
    BuildPanels(canvas, menu);
    BuildEleven(canvas, menu);
    BuildSettings(canvas, audio, menu);
    BuildRating(canvas, menu);
    BuildInformation(canvas, menu);
    BuildDailyBonus(canvas, menu);
    BuildAccount(canvas, menu);
    BuildPopUps(canvas);
    BuildLocker(canvas, menu, locker);
    // The panel is found by the name BuildPanels gave it, and the result is used unchecked.
    // Renaming the panel, or calling this before BuildPanels, would dereference a null pointer.
    BuildSkills(*canvas.Find("LockerRoomPanel"), *menu.homeScreen);
    BuildSetups(canvas, menu);
    BuildOnline(canvas, menu);
    BuildQuit(canvas);
    BuildAds(canvas, menu);
    BuildLeaderboard(canvas, menu);
    BuildLinkPanels(canvas, menu);
  });
}

// Fills the home screen and stores it in the menu before adding anything to it. The mode screens
// are left empty here; BuildPanels, for one, puts its button into them later.
void MenuScene::BuildHome(Object& canvas, GameMenuManager& menu) {
  Object& home = ScreenParts::Node(canvas, "HomeScreen", false);
  menu.homeScreen = &home;
  ScreenParts::Picture(home, "Backdrop");
  Object& country = ScreenParts::Node(home, "Country");
  auto& setter = country.AddComponent<CountryNameSetter>();
  setter.countryImg = &ScreenParts::Picture(country, "Flag");
  setter.countryName = &ScreenParts::Label(country, "Name");
  platform::ui::Button& change = ScreenParts::Press(country, "MyTeamButton", "CHANGE");
  change.onClick.AddListener([&menu] { menu.OpenDefaultTeamSelection(); });
  GameMenuManager::Clicking(change);

  auto& modes = home.AddComponent<MenuModesController>();
  Object& tabs = ScreenParts::Node(home, "ModeTabs");
  Object& screens = ScreenParts::Node(home, "ModeScreens");
  struct Tab {
    const char* button;
    const char* caption;
    const char* screen;
  };
  int index = 0;
  for (const Tab& entry : {Tab{"OfflineTab", "PLAY", "OfflineModes"}, Tab{"OnlineTab", "ONLINE", "OnlineModes"}}) {
    platform::ui::Button& tab = ScreenParts::Press(tabs, entry.button, entry.caption);
    // The index is captured by value, so each tab keeps its own number although the counter moves
    // on: OfflineTab opens screen 0 and OnlineTab screen 1.
    tab.onClick.AddListener([&modes, index] { modes.SelectModeScreen(index); });
    GameMenuManager::Clicking(tab);
    // The three lists grow together, one entry per tab, so that one index finds a tab's button,
    // its label and its screen.
    modes.modeBtns.push_back(&tab);
    // Relies on Press giving the button a child named Caption, as the lookup is not checked.
    modes.modeTexts.push_back(tab.object().Find("Caption")->GetComponent<platform::ui::Text>());
    modes.modeScreens.push_back(&ScreenParts::Node(screens, entry.screen));
    ++index;
  }
  ScreenParts::Label(home, "Title", "CRICKET");
  platform::ui::Button& stats = ScreenParts::Press(home, "PlayerStatsButton", "STATS");
  stats.onClick.AddListener([&menu] { menu.ShowPlayerStats(); });
  GameMenuManager::Clicking(stats);
  Object& corner = ScreenParts::Node(home, "Corner");
  // The login button gets no action here; BuildAccount adds it later through this pointer.
  menu.loginBtn = &ScreenParts::Press(corner, "LoginButton", "LOG IN").object();
  menu.logOutBtn = &ScreenParts::Press(corner, "LogoutButton", "LOG OUT").object();
}

MenuScene::Object& MenuScene::BuildPanel(Object& canvas, const char* name, const char* heading, GameMenuManager& menu) {
  Object& panel = ScreenParts::Node(canvas, name, false);
  ScreenParts::Label(panel, "Heading", heading);
  platform::ui::Button& back = ScreenParts::Press(panel, "BackButton", "BACK");
  // Both captures are references to scene objects, not to this function's locals, so they stay
  // valid after it returns for as long as those objects live.
  back.onClick.AddListener([&menu, &panel] {
    // For a panel inside TeamsContainer this hides the panel alone and leaves the container as it
    // is.
    panel.SetActive(false);
    menu.BackToMainMenu();
  });
  GameMenuManager::Clicking(back);
  return panel;
}

// The locker room's button opens its panel over the hidden home screen; what the panel holds comes
// with it.
void MenuScene::BuildPanels(Object& canvas, GameMenuManager& menu) {
  using State = GameMenuManager::MenuState;
  struct Mode {
    const char* screen;
    const char* button;
    const char* caption;
    const char* panel;
    const char* heading;
    State state;
  };
  // Each row makes one button and the panel it opens, so another such screen needs only another
  // row here.
  const Mode modes[] = {
      {"OfflineModes", "LockerRoomButton", "LOCKER ROOM", "LockerRoomPanel", "LOCKER ROOM", State::PlayerCustomizationScreen},
  };
  for (const Mode& mode : modes) {
    Object& panel = BuildPanel(canvas, mode.panel, mode.heading, menu);
    // The row's path is "ModeScreens/OfflineModes", built from node names set in BuildHome; the
    // names in both places have to agree, as the result is used unchecked.
    Object* screen = menu.homeScreen->Find(std::string("ModeScreens/") + mode.screen);
    platform::ui::Button& button = ScreenParts::Press(*screen, mode.button, mode.caption);
    // The state is copied into the listener because the table of rows is a local that is gone by
    // the time the button is pressed.
    button.onClick.AddListener([&menu, &panel, state = mode.state] {
      menu.CurrentMenuState = state;
      menu.homeScreen->SetActive(false);
      panel.SetActive(true);
    });
    GameMenuManager::Clicking(button, true);
  }
  menu.MultiplayerScreen = &BuildPanel(canvas, "MultiplayerScreen", "ONLINE", menu);
  // The team, eleven and match-making panels share this parent, so a lookup from the canvas needs
  // the container's name in its path.
  Object& container = ScreenParts::Node(canvas, "TeamsContainer", false);
  menu.teamsPanel = &BuildPanel(container, "TeamsPanel", "CHOOSE A TEAM", menu);
  menu.playerPanel = &BuildPanel(container, "PlayerPanel", "YOUR ELEVEN", menu);
  menu.playerPanelContent = &ScreenParts::Node(*menu.playerPanel, "Content");
  menu.matchMakingScreen = &BuildPanel(container, "MatchMakingScreen", "FINDING A MATCH", menu);
}
