// The wallet's top bar, which any menu screen can carry: the gold-ball and trophy balances at the
// top edge, and the reward flights that bring credits into them.
#include <string>

#include "economy/RewardFlyAnimation.h"
#include "economy/TopBarManager.h"
#include "economy/UIRewardElementController.h"
#include "hud/ScreenParts.h"
#include "menus/MenuScene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;

constexpr int kFlyingIcons = 5;
constexpr float kIconSize = 40;
// Each flight starts on the side of the screen's centre where its balance sits.
constexpr float kStartApart = 72;

// One balance of the bar: its currency's icon and its number.
platform::ui::Text& Balance(Object& bar, const char* name, const char* sprite) {
  Object& pill = ScreenParts::Node(bar, name);
  ScreenParts::Picture(pill, "Icon").SetSprite(sprite);
  return ScreenParts::Label(pill, "Value", "0");
}

// The icons of one currency's flight to its balance on the bar.
Object& Flight(Object& parent, const char* name, const char* sprite, Object& target, float side) {
  Object& flight = ScreenParts::Node(parent, name, false);
  auto& animation = flight.AddComponent<RewardFlyAnimation>();
  animation.target = &target;
  animation.startOffset = {side * kStartApart, 0.0f};
  for (int i = 0; i < kFlyingIcons; ++i) {
    platform::ui::Image& icon = ScreenParts::Picture(flight, "Icon" + std::to_string(i));
    icon.SetSprite(sprite);
    icon.SetSize({kIconSize, kIconSize});
    animation.icons.push_back(&icon);
  }
  return flight;
}

}  // namespace

void MenuScene::BuildTopBar(Object& screen) {
  Object& bar = ScreenParts::Node(screen, "TopBar");
  auto& manager = bar.AddComponent<TopBarManager>();
  manager.ballsText = &Balance(bar, "Balls", "Currency/GoldBall");
  manager.trophyText = &Balance(bar, "Trophies", "Currency/Trophy");
  auto& animations = bar.AddComponent<UIRewardElementController>();
  Object& fly = ScreenParts::Node(bar, "RewardFly", false);
  animations.AnimatorParentObject = &fly;
  animations.ballAnimator = &Flight(fly, "Balls", "Currency/GoldBall", *bar.Find("Balls/Icon"), -1);
  animations.trophieAnimator = &Flight(fly, "Trophies", "Currency/Trophy", *bar.Find("Trophies/Icon"), 1);
  manager.uiAnimatorController = &animations;
}
