// The daily bonus calendar: seven day tiles with their packs and rewards, the claim and ad-claim
// buttons with their texts, the reward pop-up, and the home screen's daily-reward and share
// buttons; the local notifications' planner beside it.
#include <string>

#include "economy/DailyBonus.h"
#include "economy/DailyBonusManager.h"
#include "economy/LocalNotificationController.h"
#include "economy/PF_PushNotificationController.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/InformationManager.h"
#include "menus/MenuScene.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;

constexpr const char* kTileClips = "Animations/DailyBonusTile";
// Opaque, with alpha 0xFF. It serves two places, a tile's blackFontColor and the starting colour
// of its amount text, so a change here keeps the two alike.
constexpr platform::Color kInk{0x16, 0x20, 0x2A, 0xFF};

// The action is taken by value and moved into the listener, so anything a lambda captures by
// reference has to live as long as the button can be pressed.
platform::ui::Button& Action(Object& parent, const char* name, const char* caption, std::function<void()> action) {
  platform::ui::Button& button = ScreenParts::Press(parent, name, caption);
  button.onClick.AddListener(std::move(action));
  GameMenuManager::Clicking(button);
  return button;
}

platform::ui::Image& Picture(Object& parent, const char* name, const char* sprite) {
  platform::ui::Image& image = ScreenParts::Picture(parent, name);
  image.SetSprite(sprite);
  return image;
}

// The day counts from 1. Its reward is read once, while the tile is built, and written into both
// the container's amount and the pop-up's, so a later change in what DayReward returns does not
// reach these texts by itself.
DailyBonus& Tile(Object& days, int day) {
  const std::string number = std::to_string(day), reward = std::to_string(DailyBonusManager::DayReward(day));
  Object& object = ScreenParts::Node(days, "Day" + number);
  DailyBonus& tile = object.AddComponent<DailyBonus>();
  tile.day = day;
  // The sprite names are handed to the tile as well as used for its first pictures below: the pack
  // starts grey and the container white.
  tile.greyPackSprite = "DailyBonus/GreyPack";
  tile.goldPackSprite = "DailyBonus/GoldPack";
  tile.whiteContainerSprite = "DailyBonus/WhiteContainer";
  tile.greyContainerSprite = "DailyBonus/GreyContainer";
  tile.greenContainerSprite = "DailyBonus/GreenContainer";
  tile.blackFontColor = kInk;
  tile.glow = &Picture(object, "Glow", "DailyBonus/Glow").object();
  tile.content = &ScreenParts::Node(object, "Content");
  tile.dayTitleText = &ScreenParts::Label(*tile.content, "Title", "DAY " + number);
  tile.packImage = &Picture(*tile.content, "Pack", "DailyBonus/GreyPack");
  tile.goldBallTextContainerImage = &Picture(*tile.content, "Container", "DailyBonus/WhiteContainer");
  Object& container = tile.goldBallTextContainerImage->object();
  Picture(container, "Ball", "Currency/GoldBall");
  ScreenParts::Label(container, "Amount", reward).SetColor(kInk);
  tile.tick = &Picture(object, "Tick", "DailyBonus/Tick").object();
  tile.popUp = &ScreenParts::Node(object, "PopUp", false);
  ScreenParts::Label(*tile.popUp, "Amount", "+" + reward);
  // Without clips the tile gets no Animator and tile.animator is not set here, so code that plays
  // a tile's animation must allow for that. With clips it asks for unscaled time, so the tile does
  // not follow a slowed or stopped game clock.
  if (const auto clips = platform::AnimatorController::Load(kTileClips)) {
    tile.animator = &object.AddComponent<platform::Animator>(clips);
    tile.animator->unscaledTime = true;
  }
  return tile;
}

}  // namespace

void MenuScene::BuildDailyBonus(Object& canvas, GameMenuManager& menu) {
  // The manager sits on an object of its own and not under the calendar, which starts hidden, so
  // hiding the calendar does not switch the manager off. The buttons below hold references to it,
  // so it must outlive them.
  Object& holder = platform::Runtime::Current().CreateObject("DailyBonusManager");
  DailyBonusManager& bonus = holder.AddComponent<DailyBonusManager>();
  Object& calendar = ScreenParts::Node(canvas, "DailyBonusMenu", false);
  bonus.DailyBonusMenu = &calendar;
  menu.settingScreens.push_back(&calendar);
  ScreenParts::Label(calendar, "Heading", "DAILY BONUS");
  bonus.backBtn = &Action(calendar, "CloseButton", "X", [&bonus] { bonus.CloseDailyRewardPanel(); }).object();
  Object& days = ScreenParts::Node(calendar, "Days");
  // The tiles go in by rising day, so day n is found at index n - 1: day 1 at 0, day 7 at 6.
  for (int day = 1; day <= 7; ++day) bonus._dailyBonuses.push_back(&Tile(days, day));
  bonus.regularTxt = &ScreenParts::Label(calendar, "RegularText", "Claim today's reward, and come back tomorrow for more").object();
  bonus.AdText = &ScreenParts::Label(calendar, "AdText", "Watch a video to collect tomorrow's reward today").object();
  bonus.comebackTxt = &ScreenParts::Label(calendar, "ComebackText", "Come back tomorrow for your next reward").object();
  bonus.claimBtn = &Action(calendar, "ClaimButton", "CLAIM", [&bonus] { bonus.ClaimBonus(); }).object();
  bonus.claimAdBtn = &Action(calendar, "ClaimAdButton", "WATCH & CLAIM", [&bonus] { bonus.ClaimAdButton(); }).object();
  bonus.PopupView = &ScreenParts::Node(calendar, "PopupView");
  Picture(*bonus.PopupView, "Ball", "Currency/GoldBall");
  ScreenParts::Label(*bonus.PopupView, "Message", "REWARD COLLECTED!");

  // HomeScreen must already be on the canvas, since the corner with its two buttons is hung under
  // it.
  Object* home = canvas.Find("HomeScreen");
  Object& corner = ScreenParts::Node(*home, "BonusCorner");
  bonus.dailyRewardBtn = &Action(corner, "DailyRewardButton", "DAILY BONUS", [&bonus] { bonus.OpenDailyRewardPanel(); }).object();
  Object* information = canvas.Find("InformationScreen");
  // The lookup happens once and its result is captured by value. If the information screen is not
  // on the canvas yet, sharing stays null and SHARE does nothing from then on, so BuildInformation
  // has to run before this.
  InformationManager* sharing = information ? information->GetComponent<InformationManager>() : nullptr;
  bonus.shareBtn = &Action(corner, "ShareButton", "SHARE", [sharing] {
                      if (sharing) sharing->OnShareButtonClick();
                    }).object();

  Object& notifications = platform::Runtime::Current().CreateObject("LocalNotificationController");
  notifications.AddComponent<LocalNotificationController>();
  notifications.AddComponent<PF_PushNotificationController>();
}
