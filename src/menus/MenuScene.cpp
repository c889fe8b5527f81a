#include "menus/MenuScene.h"

#include "data/PlayerStatsController.h"
#include "data/PlayerStatsScreen.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

void MenuScene::Register(platform::Runtime& runtime) {
  runtime.registry().AddScene(kSceneName, [](platform::Runtime& rt) { Build(rt); });
}

void MenuScene::Build(platform::Runtime& runtime) {
  runtime.Build([&runtime] {
    GameMenuManager& menu = runtime.CreateObject("GameMenuManager").AddComponent<GameMenuManager>();
    runtime.CreateObject("LockerRoomController").AddComponent<LockerRoomController>();
    platform::SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<platform::ui::Canvas>().SetLayoutFolder(kSceneName);
    platform::SceneObject& home = ScreenParts::Node(canvas, "HomeScreen", false);
    ScreenParts::Press(home, "PlayerStatsButton", "STATS").onClick.AddListener([&menu] { menu.ShowPlayerStats(); });
    menu.homeScreen = &home;
    menu.playerStatePanel = &PlayerStatsScreen::Build(canvas).object();
  });
}
