// The menu's rewarded-ad screens: the home screen's free-balls, ladder and free-packages buttons,
// the free packages with the native ad beside them, and the rewarded-video ladder.
#include <string>

#include "economy/AdnovaNativeAD.h"
#include "economy/AdsPackagesController.h"
#include "economy/BannerAdDisplayer.h"
#include "economy/WatchVideoRewardsManager.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;

// Returns the button so that the caller can go on wiring it, for example to reach its caption or
// to attach a further listener.
platform::ui::Button& Action(Object& parent, const char* name, const char* caption, std::function<void()> action) {
  platform::ui::Button& button = ScreenParts::Press(parent, name, caption);
  button.onClick.AddListener(std::move(action));
  GameMenuManager::Clicking(button);
  return button;
}

// Lays out two alternatives in one slot: a placeholder that shows at first and a real ad that
// starts hidden. The component sits on the slot above both, so switching either one off does not
// switch off the component.
void BuildNativeAd(Object& panel) {
  Object& slot = ScreenParts::Node(panel, "NativeAd");
  Object& fake = ScreenParts::Node(slot, "Placeholder");
  ScreenParts::Label(fake, "Message", "SPONSORED");
  Object& real = ScreenParts::Node(slot, "Ad", false);
  auto& native = slot.AddComponent<AdnovaNativeAD>();
  native.fakeNativePanel = &fake;
  native.adNativePanel = &real;
  native.BodyImage = &ScreenParts::Picture(real, "Body");
  native.adIcon = &ScreenParts::Picture(real, "Icon");
  native.adChoices = &ScreenParts::Picture(real, "Choices");
  native.adHeadline = &ScreenParts::Label(real, "Headline");
  native.adAdvertiser = &ScreenParts::Label(real, "Advertiser");
  platform::ui::Button& more = ScreenParts::Press(real, "CallToAction", "");
  // The caption is made empty and handed to the component as the text of the ad's call to action;
  // the lookup relies on Press making a child named Caption.
  native.adCallToAction = more.object().Find("Caption")->GetComponent<platform::ui::Text>();
  more.onClick.AddListener([&native] { native.OurMoreGamesInNative(); });
}

// Makes one card per package, with the package's index as the link between the card, its button
// and its entry in the controller's list.
void BuildPackages(Object& panel, AdsPackagesController& packages) {
  Object& cards = ScreenParts::Node(panel, "Packages");
  // The controller comes from a static accessor and is not created by this scene, so it may still
  // hold entries from an earlier build; without the clear they would be listed twice.
  packages.items.clear();
  for (int i = 0; i < static_cast<int>(AdsPackagesController::Packages().size()); ++i) {
    const AdsPackagesController::Package& package = AdsPackagesController::Packages()[static_cast<std::size_t>(i)];
    Object& card = ScreenParts::Node(cards, "Package" + std::to_string(i));
    ScreenParts::Picture(card, "Picture").SetSprite(package.picture);
    ScreenParts::Label(card, "Name", package.name);
    // Captures the index by value and asks for the controller at each press, so the listener holds
    // no pointer that could go stale. The card named Package2 asks for package 2.
    Action(card, "WatchButton", "WATCH", [i] {
      if (AdsPackagesController* live = AdsPackagesController::adsPackageController()) live->WatchAdForPackage(i);
    });
    // Added in the loop's order, so entry i of the list belongs to card i.
    packages.items.push_back({package.name, package.picture});
  }
}

// Builds the cards of the ladder and gives the component a record of pointers for each, through
// which it can restyle and tick a card later. The records are added in step order, so record 0
// belongs to Step0.
void BuildLadderSteps(Object& panel, WatchVideoRewardsManager& ladder) {
  Object& steps = ScreenParts::Node(panel, "Steps");
  for (int j = 0; j < WatchVideoRewardsManager::kSteps; ++j) {
    Object& step = steps.CreateChild("Step" + std::to_string(j));
    WatchVideoRewardsManager::RewardButtonData data;
    // The card is no button of its own here: its watch button is the one press of the step.
    data.ButtonBG = &step.AddComponent<platform::ui::Image>();
    data.Heading = &ScreenParts::Label(step, "Heading");
    data.RewardLogo = &ScreenParts::Picture(step, "Logo");
    data.CoinsAmount = &ScreenParts::Label(step, "Amount");
    // All the steps call the same method without a step number, so the ladder's own state, and not
    // the button pressed, has to decide which step is rewarded.
    platform::ui::Button& watch = Action(step, "WatchButton", "WATCH", [&ladder] { ladder.WatchVideoForReward(); });
    data.RewardSubButton = &watch;
    data.WatchvideoAdBtnText = watch.object().Find("Caption")->GetComponent<platform::ui::Text>();
    // Hidden until the step is done; this tick is separate from the one on the slider.
    data.TickGameobject = &ScreenParts::Node(step, "Tick", false);
    ScreenParts::Picture(*data.TickGameobject, "Mark").SetSprite("DailyBonus/Tick");
    ladder.rewardButtonsData.push_back(data);
  }
}

// Puts the ladder component on the panel and fills its pointers from top to bottom: counters,
// slider, steps and the three messages that start hidden.
void BuildLadder(Object& panel) {
  auto& ladder = panel.AddComponent<WatchVideoRewardsManager>();
  ladder.NormalButtonBGSprite = "Panels/Card";
  ladder.HighlightedButtonBGSprite = "DailyBonus/GreenContainer";
  Object& counters = ScreenParts::Node(panel, "Counters");
  ScreenParts::Label(counters, "WatchedLabel", "VIDEOS WATCHED");
  ladder.VideosWatchedCountText = &ScreenParts::Label(counters, "Watched");
  ladder.VideosAdsLeftCountText = &ScreenParts::Label(counters, "Left");
  Object& slider = ScreenParts::Node(panel, "Slider");
  ladder.SliderHandle = &ScreenParts::Picture(slider, "Fill");
  // The bar is an image that is filled in part, so it needs the Filled type for the fill amount to
  // have an effect; at 0 it starts out empty.
  ladder.SliderHandle->SetType(platform::ui::Image::Type::Filled);
  ladder.SliderHandle->SetFillAmount(0);
  Object& ticks = ScreenParts::Node(slider, "Ticks");
  // One tick per step, from the same kSteps that sets the number of cards, so that tick i and card
  // i stand for the same step.
  for (int i = 0; i < WatchVideoRewardsManager::kSteps; ++i) {
    Object& tick = ScreenParts::Node(ticks, "Tick" + std::to_string(i), false);
    ScreenParts::Picture(tick, "Mark").SetSprite("DailyBonus/Tick");
    ladder.WatchedVideosTick.push_back(&tick);
  }
  BuildLadderSteps(panel, ladder);
  // Shown from the first reward on.
  Object& given = ScreenParts::Node(panel, "RewardGiven", false);
  ladder.RewardGivenLogo = &ScreenParts::Picture(given, "Logo");
  ladder.RewardGivenText = &ScreenParts::Label(given, "Text");
  ladder.LoadingAdGO = &ScreenParts::Node(panel, "LoadingAd", false);
  ScreenParts::Label(*ladder.LoadingAdGO, "Message", "LOADING VIDEO...");
  Object& done = ScreenParts::Node(panel, "RefillComplete", false);
  ladder.RewardHasbeenGivenGO = &done;
  // The number in this heading is fixed text and does not follow kSteps, so a change to the number
  // of steps needs a change here too.
  ScreenParts::Label(done, "Heading", "ALL FIVE COLLECTED!");
  ScreenParts::Label(done, "Message", "A new set of rewards is ready.");
  // The message closes itself and leaves the ladder panel open beneath it.
  Action(done, "OkButton", "OK", [&done] { done.SetActive(false); });
}

// The button opens the panel over the hidden home screen, in a state that leaves the menu's large
// panels as they are (as the locker room does).
void Opens(Object& button, Object& panel, GameMenuManager& menu) {
  // The parameters are references, so the listener refers to the menu and panel objects themselves
  // and can run long after this function has returned.
  ScreenParts::OnClick(&button, [&menu, &panel] {
    menu.CurrentMenuState = GameMenuManager::MenuState::PlayerCustomizationScreen;
    menu.homeScreen->SetActive(false);
    panel.SetActive(true);
  });
}

}  // namespace

// Puts the three buttons on the home screen first, then builds each panel and connects it to its
// button. It needs the home screen from BuildHome.
void MenuScene::BuildAds(Object& canvas, GameMenuManager& menu) {
  // Used unchecked, so the accessor must return a controller by the time the scene is built.
  AdsPackagesController& packages = *AdsPackagesController::adsPackageController();
  Object& corner = ScreenParts::Node(*menu.homeScreen, "FreeCorner");
  // Starts a video directly and opens no panel, so it is complete here, unlike the two buttons
  // after it.
  Action(corner, "FreeBallsButton", "FREE BALLS", [] {
    if (AdsPackagesController* live = AdsPackagesController::adsPackageController()) live->WatchAd();
  });
  // The panels do not exist yet, so this button and the next are made with an empty action; Opens
  // attaches the real one once the panel is built.
  Object& ladderButton = Action(corner, "LadderButton", "WATCH & WIN", [] {}).object();
  Object& packsButton = Action(corner, "FreePacksButton", "FREE PACKS", [] {}).object();

  // Each panel shows the wallet, and a banner while it is open.
  auto openable = [&canvas, &menu](const char* name, const char* heading) -> Object& {
    // BuildPanel supplies the back button, the way home from a panel that Opens has shown over the
    // hidden home screen.
    Object& panel = BuildPanel(canvas, name, heading, menu);
    panel.AddComponent<BannerAdDisplayer>();
    BuildTopBar(panel);
    return panel;
  };
  Object& freePacks = openable("FreePackagesPanel", "FREE PACKAGES");
  BuildPackages(freePacks, packages);
  BuildNativeAd(freePacks);
  Opens(packsButton, freePacks, menu);

  Object& ladder = openable("WatchVideoRewardsPanel", "WATCH & WIN");
  BuildLadder(ladder);
  Opens(ladderButton, ladder, menu);
}
