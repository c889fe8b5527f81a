// The locker room's SKILLS tab: the eleven card tiles, the allotment panel that attaches a card to
// a player of the eleven, and the home screen's skill bar and team strength button.
#include <string>

#include "economy/LockerRoomController.h"
#include "economy/SkillPanelView.h"
#include "economy/SkillPlayerDataUIView.h"
#include "economy/UpgradeButtonSetup.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;
using Locker = LockerRoomController;

// The action is attached first, then the button goes to GameMenuManager::Clicking with its default
// second argument. The team strength button on the home screen does not use this helper, because
// it passes true there.
platform::ui::Button& Action(Object& parent, const char* name, const char* caption, std::function<void()> action) {
  platform::ui::Button& button = ScreenParts::Press(parent, name, caption);
  button.onClick.AddListener(std::move(action));
  GameMenuManager::Clicking(button);
  return button;
}

// A price: the currency's icon and the amount.
Object& Price(Object& parent, const char* name, const char* icon, platform::ui::Text*& amount) {
  // The text comes back through `amount` and the whole price as the result, so a caller can show
  // or hide icon and amount together.
  Object& price = ScreenParts::Node(parent, name);
  ScreenParts::Picture(price, "Icon").SetSprite(icon);
  amount = &ScreenParts::Label(price, "Amount");
  return price;
}

platform::ui::Slider& Bar(Object& parent, const char* name, const char* caption) {
  Object& row = ScreenParts::Node(parent, name);
  auto& bar = row.CreateChild("Bar").AddComponent<platform::ui::Slider>();
  // The slider is for display: it is moved from code and does not respond to the player.
  bar.SetInteractable(false);
  ScreenParts::Label(row, "Label", caption);
  return bar;
}

void BuildHolder(Object& tile, SkillPanelView& view) {
  // The holder starts hidden, with its texts empty, and shows who has the card once the view fills
  // it in.
  Object& holder = ScreenParts::Node(tile, "EquipedPanel", false);
  view.equipedPanel = &holder;
  view.playerNameTxt = &ScreenParts::Label(holder, "PlayerName");
  view.percentageTxt = &ScreenParts::Label(holder, "Percentage");
  view.batting = &Bar(holder, "Batting", "BAT");
  view.bowling = &Bar(holder, "Bowling", "BWL");
  view.fielding = &Bar(holder, "Fielding", "FLD");
}

// The allotment panel takes the locker room's place while it is open.
void ShowCatalogue(Object& lockerPanel, bool shown) {
  // The USE and CHANGE buttons pass false and the panel's CLOSE button passes true. The calls have
  // to stay paired, because these three parts remain hidden until true is passed.
  for (const char* part : {"Shop", "Batsman", "BackButton"}) ScreenParts::Show(lockerPanel.Find(part), shown);
}

void BuildTile(Object& grid, Object& lockerPanel, Locker& locker, int S) {
  // The card must already exist with its limit set, so the catalogue is loaded before any tile is
  // built. The reference serves only during the build; the listeners capture the locker and the
  // index instead, and look the card up again at a click.
  UpgradableShopItem& card = locker.skills[static_cast<std::size_t>(S)];
  // Object names count from 1 and indexes from 0, so index 0 gives the tile "Skill1".
  Object& tile = ScreenParts::Node(grid, "Skill" + std::to_string(S + 1));
  auto& view = tile.AddComponent<SkillPanelView>();
  view.lockerRoom = &locker;
  view.starSprite = "Stars/On";
  // Tiles are built in index order, so a view's place in skillPanels matches its card's place in
  // skills.
  locker.skillPanels.push_back(&view);
  card.itemImage = &ScreenParts::Picture(tile, "Picture");
  card.title = &ScreenParts::Label(tile, "Name");
  Object& stars = ScreenParts::Node(tile, "Stars");
  view.starsParent = &stars;
  // There is one star per level that can be gained, and they start unlit. A limit of 5 gives Star1
  // to Star5.
  for (int star = 0; star < card.limit; ++star) {
    platform::ui::Image& image = ScreenParts::Picture(stars, "Star" + std::to_string(star + 1));
    image.SetSprite("Stars/Off");
    view.stars.push_back(&image.object());
  }
  Object& levels = ScreenParts::Node(tile, "Levels");
  // The loop includes the limit itself because level 0 has a caption too. A limit of 5 gives six
  // captions, from LEVEL 0/5 to LEVEL 5/5, and the level is the index into card.levels.
  for (int level = 0; level <= card.limit; ++level)
    card.levels.push_back(
        &ScreenParts::Label(levels, "Level" + std::to_string(level),
                            "LEVEL " + std::to_string(level) + "/" + std::to_string(card.limit)).object());
  BuildHolder(tile, view);
  card.buyBtn = &Action(tile, "BuyButton", "BUY", [&locker, S] { locker.BuySkill(S); });
  // The catalogue is hidden before the locker opens the allotment, so the two do not show
  // together.
  card.useBtn = &Action(tile, "UseButton", "", [&locker, &lockerPanel, S] {
                  ShowCatalogue(lockerPanel, false);
                  locker.UseThisSkill(S);
                }).object();
  // The button is created with an empty caption and its "Caption" child is then filled, because
  // the card keeps that child as an object of its own. The name has to match the one that
  // ScreenParts::Press gives it.
  card.useInfoTextBtn = card.useBtn->Find("Caption");
  ScreenParts::Write(card.useInfoTextBtn->GetComponent<platform::ui::Text>(), "USE");
  card.changeBtn = &Action(tile, "ChangeButton", "", [&locker, &lockerPanel, S] {
                     ShowCatalogue(lockerPanel, false);
                     locker.ChangeThisSkill(S);
                   }).object();
  card.changeInfoTextBtn = card.changeBtn->Find("Caption");
  ScreenParts::Write(card.changeInfoTextBtn->GetComponent<platform::ui::Text>(), "CHANGE");
  card.updateBtn = &Action(tile, "UpgradeButton", "UPGRADE", [&locker, S] { locker.UpgradeSkill(S); });
  // The upgrade price is a child of its button and so disappears with it, while the ball and
  // trophy prices below belong to the tile and are switched on their own.
  card.updateObj = &Price(card.updateBtn->object(), "UpgradePrice", "Currency/GoldBall", card.updatePriceTxt);
  card.priceInBallsObj = &Price(tile, "BallPrice", "Currency/GoldBall", card.priceInBallsTxt);
  card.priceInTrophyObj = &Price(tile, "TrophyPrice", "Currency/Trophy", card.priceInTrophyTxt);
}

// One entry of the allotment list: the role icon (child 0) and the name (child 1).
Object& PlayerEntry(Object& parent) {
  // The child count is read before the new child is added, so entries are named Player0, Player1
  // and so on.
  Object& entry = parent.CreateChild("Player" + std::to_string(parent.childCount()));
  entry.AddComponent<platform::ui::Image>();
  auto& button = entry.AddComponent<platform::ui::Button>();
  auto& view = entry.AddComponent<SkillPlayerDataUIView>();
  // The icon must be created before the name: anything that reads an entry by child index expects
  // them in this order.
  view.playerType = &ScreenParts::Picture(entry, "Type");
  view.playerName = &ScreenParts::Label(entry, "Name");
  view.allRounder = "Icons/LogoAllRounder";
  view.batsman = "Icons/LogoBatsman";
  view.bowler = "Icons/LogoBowler";
  view.wicketKeeper = "Icons/LogoWicketKeeper";
  GameMenuManager::Clicking(button);
  return entry;
}

// A strength row of the allotment panel: the fill at the card's level behind the player's own.
void StrengthRow(Object& parent, const char* name, const char* caption, platform::ui::Image*& withCard,
                 platform::ui::Slider*& own) {
  Object& row = ScreenParts::Node(parent, name);
  ScreenParts::Label(row, "Label", caption);
  // Created before the player's own slider so that it is drawn behind it. What sticks out past the
  // player's bar is then the part the card adds.
  withCard = &ScreenParts::Picture(row, "WithCard");
  withCard->SetType(platform::ui::Image::Type::Filled);
  withCard->SetColor({242, 183, 5, 255});
  own = &row.CreateChild("Own").AddComponent<platform::ui::Slider>();
  own->SetInteractable(false);
}

void BuildAllotment(Object& panel, Locker& locker) {
  // The panel starts hidden, with its texts and flag empty. Everything it shows is stored in the
  // locker, which fills it in for the chosen card and player.
  Object& allotment = ScreenParts::Node(panel, "SkillAllotmentPanel", false);
  locker.skillAllotmentPanel = &allotment;
  locker.selectedCountryImg = &ScreenParts::Picture(allotment, "Flag");
  locker.selectedCountryTxt = &ScreenParts::Label(allotment, "Country");
  locker.playerPrefabParent = &ScreenParts::Node(allotment, "Players");
  // The "prefab" is a function: the locker can call PlayerEntry with a parent whenever it needs
  // another row, and no template object sits in the scene.
  locker.playerPrefab = PlayerEntry;
  locker.currentPlayerNameTxt = &ScreenParts::Label(allotment, "PlayerName");
  Object& rows = ScreenParts::Node(allotment, "Strengths");
  StrengthRow(rows, "Batting", "BATTING", locker.currentPlayerBattingWithLevelPercentageSlider,
              locker.currentPlayerBattingSlider);
  StrengthRow(rows, "Bowling", "BOWLING", locker.currentPlayerBowlingWithLevelPercentageSlider,
              locker.currentPlayerBowlingSlider);
  StrengthRow(rows, "Fielding", "FIELDING", locker.currentPlayerFieldingWithLevelPercentageSlider,
              locker.currentPlayerFieldingSlider);
  ScreenParts::Label(allotment, "StrengthLabel", "PLAYER STRENGTH");
  // The strength without the card, the arrow and the strength with it are created in this order,
  // so they read as a change from one value to the other.
  locker.currentPlayerStrengthWithOutLevelPercentageText = &ScreenParts::Label(allotment, "WithoutCard");
  locker.arrow = &ScreenParts::Label(allotment, "Arrow", ">>").object();
  locker.currentPlayerStrengthPercentageText = &ScreenParts::Label(allotment, "WithCard");
  locker.applyBtn = &Action(allotment, "ApplyButton", "APPLY", [&locker] { locker.ApplySkill(); }).object();
  // The locker closes its panel first, and then the catalogue parts hidden by USE or CHANGE are
  // brought back.
  Action(allotment, "CloseButton", "CLOSE", [&locker, &panel] {
    locker.CloseSkillAllotmentPanel();
    ShowCatalogue(panel, true);
  });
}

// The tab shows its container and hides the catalogue's others.
void BuildHomeParts(Object& home, Locker& locker, Object& lockerPanel) {
  Object& bar = ScreenParts::Node(home, "SkillBar");
  ScreenParts::Label(bar, "Label", "SKILL CARDS");
  locker.mainMenuSkillBar = &ScreenParts::Picture(bar, "Fill");
  locker.mainMenuSkillBar->SetType(platform::ui::Image::Type::Filled);
  locker.mainMenuSkillBar->SetColor({242, 183, 5, 255});
  // The bar is empty until the locker sets the real share.
  locker.mainMenuSkillBar->SetFillAmount(0);
  platform::ui::Button& strength = ScreenParts::Press(home, "UpgradeTeamButton", "");
  auto& setup = strength.object().AddComponent<UpgradeButtonSetup>();
  setup.flag = &ScreenParts::Picture(strength.object(), "Flag");
  ScreenParts::Label(strength.object(), "Label", "TEAM STRENGTH");
  setup.percetageSlider = &strength.object().CreateChild("Bar").AddComponent<platform::ui::Slider>();
  setup.percetageSlider->SetInteractable(false);
  setup.percentageTxt = &ScreenParts::Label(strength.object(), "Percentage");
  // Upgrading the team is the locker room's skill cards; opening it loads them onto the eleven.
  Object* open = home.Find("ModeScreens/OfflineModes/LockerRoomButton");
  ScreenParts::OnClick(open, [&locker] { locker.SetEverySkillFromOutSide(); });
  // This button presses two others in turn: the locker room button, with whatever listeners it
  // has, and then the SKILLS tab, which shows the cards. The order matters, as the locker room has
  // to be open before one of its tabs is chosen. If either button is not found, that step is
  // skipped.
  strength.onClick.AddListener([open, &lockerPanel] {
    if (auto* button = open ? open->GetComponent<platform::ui::Button>() : nullptr) button->onClick.Invoke();
    // The tab is looked up at the click, so it does not matter when it was built.
    if (auto* tab = lockerPanel.Find("Shop/Tabs/SkillsTab")) tab->GetComponent<platform::ui::Button>()->onClick.Invoke();
  });
  GameMenuManager::Clicking(strength, true);
}

// After the menu's start has restored the eleven, the cards are loaded onto it.
platform::Routine LoadCards(Locker& locker) {
  // One frame is given up before the cards are loaded. The routine holds a reference to the locker
  // and not a copy, so the locker has to outlive that wait; running the routine on the locker
  // itself ties the two together.
  co_await platform::Wait::NextFrame();
  locker.SetInitialSkillValues();
}

}  // namespace

void MenuScene::BuildSkills(Object& lockerPanel, Object& home) {
  // Built in the same pass, so its single instance is not claimed yet.
  platform::SceneObject* owner = lockerPanel.runtime().Find("LockerRoomController");
  Locker* found = owner ? owner->GetComponent<Locker>() : nullptr;
  // Without a locker controller nothing is built, and neither the tab nor the home parts appear.
  if (!found) return;
  Locker& locker = *found;
  // Has to come before the tiles, since BuildTile reads each card's entry and its limit. It also
  // comes before the check for the tab nodes, so the catalogue is loaded even when the tab cannot
  // be built.
  locker.LoadSkillCatalogue();
  locker.lockSprite = "SkillCards/Locked";
  Object* tabs = lockerPanel.Find("Shop/Tabs");
  Object* items = lockerPanel.Find("Shop/Containers");
  if (!tabs || !items) return;
  Object& container = ScreenParts::Node(*items, "SkillsContainer", false);
  Object& grid = ScreenParts::Node(container, "Cards");
  for (int S = 0; S < Locker::kSkillItems; ++S) BuildTile(grid, lockerPanel, locker, S);
  // The size before the push below is the index that the new container will get: with three
  // containers already there, `tab` is 3. Reading it after the push would point one past the end.
  // The button and the container are each pushed once, to keep both lists in step.
  const std::size_t tab = locker.itemsContainersForLockerRoom.size();
  platform::ui::Button& button = Action(*tabs, "SkillsTab", "SKILLS", [&locker, tab] {
    locker.ShowItems(static_cast<int>(tab));
    locker.SetEverySkillFromOutSide();
  });
  locker.leftBtnsForLockerRoom.push_back(&button);
  locker.itemsContainersForLockerRoom.push_back(&container);
  BuildAllotment(lockerPanel, locker);
  BuildHomeParts(home, locker, lockerPanel);
  // Started last, when the tiles, the allotment panel and the home bar exist for the loaded values
  // to be shown in.
  locker.StartRoutine(LoadCards(locker));
}
