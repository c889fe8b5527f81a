// The locker room's screen: tabs for the kits, stadiums and special shots down the left, a card a
// item (picture, name, price with its currency, buy, equip and unequip), the picture standing for
// the preview batsman, and the hub's item dialog. The items come from the shipped catalogue; one
// it cannot read gets no card.
#include <algorithm>
#include <string>
#include <vector>

#include "data/PF_BackendData.h"
#include "economy/LockerRoomCatalogue.h"
#include "economy/LockerRoomController.h"
#include "economy/LockerRoomWallet.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "menus/PopUpsManager.h"
#include "platform/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;
using Catalogue = LockerRoomController::Catalogue;
namespace ui = platform::ui;

// Cards fill a row before the next begins: items 0 to 4 go to Row0, items 5 to 9 to Row1.
constexpr std::size_t kCardsPerRow = 5;

// A price: the currency's icon and the amount.
Object& Price(Object& parent, const char* name, const char* icon, ui::Text*& amount) {
  // Made hidden and returned, so the caller decides whether it shows. `amount` is a reference to
  // the caller's pointer, which is how the value's label reaches a field of the item, the wallet
  // or the hub.
  Object& price = ScreenParts::Node(parent, name, false);
  ScreenParts::Picture(price, "Icon").SetSprite(icon);
  amount = &ScreenParts::Label(price, "Value");
  return price;
}

// Joins the two steps the locker's buttons share, making the button and passing it to Clicking.
// `special` goes through unchanged; the buy buttons are the ones that set it.
ui::Button& Pressing(Object& parent, const char* name, const char* caption, bool special = false) {
  ui::Button& button = ScreenParts::Press(parent, name, caption);
  GameMenuManager::Clicking(button, special);
  return button;
}

platform::Material Look(const std::string& name, platform::Color colour) {
  platform::Material material(name);
  material.SetColor(colour);
  return material;
}

// The card of one item, laid out in rows of kCardsPerRow.
void Card(Object& container, ShopItem& item, std::size_t at, const LockerRoomCatalogue::Item& entry, Catalogue catalogue,
          LockerRoomController& locker) {
  // The row is looked up by name and made by the first card that needs it: item 7 gives 7 / 5 = 1,
  // so it goes in Row1, which item 5 normally made. If item 5 had no card, item 6 or 7 makes the
  // row instead.
  const std::string row = "Row" + std::to_string(at / kCardsPerRow);
  Object* into = container.Find(row);
  if (!into) into = &ScreenParts::Node(container, row);
  // The card is named by its catalogue and position through KeyOf, so its name follows the item's
  // place in the list and not its display name.
  Object& card = ScreenParts::Node(*into, "Card_" + std::string(LockerRoomController::KeyOf(catalogue, static_cast<int>(at))));
  card.AddComponent<ui::Image>().SetSprite("Panels/Card");
  const int index = static_cast<int>(at);
  // A stadium has nothing to preview, so its picture is a plain image. A kit's or shot's picture
  // is a button, and the image kept is the one on the button's own object; it has to exist, since
  // the sprite is set on it below.
  if (catalogue == Catalogue::Stadium) {
    item.itemImage = &ScreenParts::Picture(card, "Picture");
  } else {
    ui::Button& picture = ScreenParts::Press(card, "Picture", "");
    item.itemImage = picture.object().GetComponent<ui::Image>();
    // The enum and the index are captured by value, as both are locals of this call; the locker is
    // captured by reference and must outlive the button.
    picture.onClick.AddListener([&locker, catalogue, index] {
      catalogue == Catalogue::Kits ? locker.PreviewKit(index) : locker.PreviewShot(index);
    });
    GameMenuManager::Clicking(picture);
  }
  item.itemImage->SetSprite(entry.picture);
  item.title = &ScreenParts::Label(card, "Name");
  // Both currencies' tags are built for any item, and both start hidden; the item keeps the two
  // objects so that either can be shown later.
  item.priceInBallsObj = &Price(card, "BallPrice", "Currency/GoldBall", item.priceInBallsTxt);
  item.priceInTrophyObj = &Price(card, "TrophyPrice", "Currency/Trophy", item.priceInTrophyTxt);
  item.buyBtn = &Pressing(card, "BuyButton", "BUY", true);
  // The ball-priced stadiums past the first two are won, not bought here: their price shows alone.
  if (catalogue == Catalogue::Stadium && at > 1) {
    item.buyBtn->object().SetActive(false);
    item.priceInBallsObj->SetActive(true);
  }
  // The objects are kept here, not the buttons, so equip and unequip can be shown or hidden as a
  // whole.
  item.equipBtn = &Pressing(card, "EquipButton", "EQUIP").object();
  item.unequipBtn = &Pressing(card, "UnequipButton", "UNEQUIP").object();
}

// The scene's values of the items and their cards.
void Fill(Object& container, Catalogue catalogue, const LockerRoomCatalogue& catalogueData, LockerRoomController& locker) {
  // The enum's value is the index into kLists, so the two must keep the same order.
  const auto& entries = catalogueData.List(LockerRoomCatalogue::kLists[static_cast<std::size_t>(catalogue)]);
  std::vector<ShopItem>& items = locker.Items(catalogue);
  // Stops at the shorter of the two lists. An unreadable entry is skipped without closing the gap:
  // if entry 1 is missing, entry 2 still fills item 2, and Row0 simply holds one card fewer. That
  // keeps an item's index equal to its place in the catalogue.
  for (std::size_t i = 0; i < items.size() && i < entries.size(); ++i) {
    if (!entries[i]) continue;
    const LockerRoomCatalogue::Item& entry = *entries[i];
    ShopItem& item = items[i];
    item.name = entry.name;
    // The currency flag also picks the field the price goes into; the other price field keeps the
    // value it had.
    item.purchaseWithTrophy = entry.inTrophies;
    (entry.inTrophies ? item.priceInTrophy : item.priceInBalls) = entry.price;
    item.bought = entry.bought;
    item.equiped = entry.equiped;
    item.index = static_cast<int>(i);
    Card(container, item, i, entry, catalogue, locker);
  }
}

// The kits' and teams' looks, and the model that wears them.
void Model(Object& screen, const LockerRoomCatalogue& catalogue, LockerRoomController& locker) {
  // Emptied first, so building the menu again does not append a second set of kits.
  locker.customKits.clear();
  // An unreadable kit still gets an entry, in white, so customKits[k] stays the look of kit k.
  // Skipping it would shift the later kits by one.
  for (std::size_t k = 0; k < catalogue.kits.size(); ++k) {
    const auto& entry = catalogue.kits[k];
    const platform::Color shirt = entry ? entry->shirt : platform::Color::White();
    const platform::Color trim = entry ? entry->trim : platform::Color::White();
    locker.customKits.push_back({Look("Materials/Super_body_" + std::to_string(k), shirt),
                                 Look("Materials/Super_kit_" + std::to_string(k), trim),
                                 "Locker/Batsmen/" + std::string(LockerRoomController::KeyOf(Catalogue::Kits, static_cast<int>(k)))});
  }
  locker.batsmanPicture = &ScreenParts::Picture(ScreenParts::Node(screen, "Batsman"), "Picture");
  // Off the canvas: the model and its view are the scene's, the picture stands for them on the screen.
  locker.camera3d = &locker.object().CreateChild("PreviewCamera");
  Object& batsmen = locker.object().CreateChild("Batsman");
  locker.batsmen = &batsmen;
  // The loop below pairs each child's name with the address of a pointer in `parts` and writes the
  // new renderer through it. `parts` is copied into the locker afterwards, so it must be complete
  // by then.
  LockerRoomController::SkinnedMeshContainer parts;
  for (auto [name, renderer] : {std::pair{"Body", &parts.body}, std::pair{"Gloves", &parts.gloves},
                                std::pair{"Helmet", &parts.helmet}, std::pair{"Pads", &parts.pads},
                                std::pair{"Shoes", &parts.shoes}})
    *renderer = &batsmen.CreateChild(name).AddComponent<platform::Renderer>();
  locker.skinnedMeshContainers = {parts};
  // The bat hangs under the batsman, so it goes with the model, but its renderer is kept apart
  // from the body's parts.
  locker.bat = &batsmen.CreateChild("Bat");
  locker.bat->AddComponent<platform::Renderer>();
}

// In the order of the locker room's sorted team names.
void TeamKits(const LockerRoomCatalogue& catalogue, LockerRoomController& locker) {
  // Stays empty when there is no roster or no current configuration; the locker then ends up with
  // no team kits.
  std::vector<std::string> teams;
  if (const PF_BackendData* roster = PF_BackendData::GetSharedInstance())
    if (const auto* configuration = roster->gameConfigurations.Current()) teams = configuration->availableTeams;
  // Sorts a local copy, leaving the configuration's own order alone. The comparison is by
  // character code, so capitals come before small letters.
  std::sort(teams.begin(), teams.end());
  locker.allTeamRealKits.clear();
  // Every team gets an entry, even one the catalogue has no kit for: it is white with an empty
  // picture path. Positions therefore keep matching the sorted names.
  for (const std::string& team : teams) {
    const LockerRoomCatalogue::TeamKit* kit = catalogue.TeamKitOf(team);
    const platform::Color shirt = kit ? kit->shirt : platform::Color::White();
    const platform::Color trim = kit ? kit->trim : platform::Color::White();
    locker.allTeamRealKits.push_back({Look("Materials/" + team + "body", shirt), Look("Materials/" + team + "kit", trim),
                                      kit ? "Locker/TeamKits/" + team : std::string()});
  }
}

// The hub's dialog of one kit or shot, with its arrows and its buy.
void ItemDialog(Object& canvas) {
  // PopUps, with its manager, and PopUps/Parent must be on the canvas already, because both are
  // used here without a check.
  PopUpsManager* hub = canvas.Find("PopUps")->GetComponent<PopUpsManager>();
  Object& dialog = ScreenParts::Node(*canvas.Find("PopUps/Parent"), "ItemPanel", false);
  hub->emptyPanel = &dialog;
  hub->itemNameForShotAndKit = &ScreenParts::Label(dialog, "Heading");
  hub->itemPicture = &ScreenParts::Picture(dialog, "Picture");
  hub->itemWearer = &ScreenParts::Picture(dialog, "Wearer");
  Pressing(dialog, "CloseButton", "X").onClick.AddListener([hub] { hub->ClosePopUpManager(); });
  // The hub keeps the arrows as objects, and their listeners are attached through the object as
  // well. `hub` is captured as a copied pointer, so the listeners do not depend on this function's
  // locals.
  hub->left = &Pressing(dialog, "LeftButton", "<").object();
  ScreenParts::OnClick(hub->left, [hub] { hub->ShowLeftItem(); });
  hub->right = &Pressing(dialog, "RightButton", ">").object();
  ScreenParts::OnClick(hub->right, [hub] { hub->ShowRightItem(); });
  hub->animationBtn = &Pressing(dialog, "AnimationButton", "PLAY SHOT").object();
  ScreenParts::OnClick(hub->animationBtn, [hub] { hub->AnimationCurrentShot(); });
  Object& price = ScreenParts::Node(dialog, "Price");
  // Both prices and the buy button share this parent, so one switch hides them together. The OWNED
  // label is made outside it and can show while the group is hidden.
  hub->priceAndBtnParent = &price;
  hub->priceInBallsObject = &Price(price, "BallPrice", "Currency/GoldBall", hub->priceInBallsTxt);
  hub->priceInTrophyObject = &Price(price, "TrophyPrice", "Currency/Trophy", hub->priceInTrophyTxt);
  hub->buyBtn = &Pressing(price, "BuyButton", "BUY", true).object();
  ScreenParts::OnClick(hub->buyBtn, [hub] { hub->BuyClicked(); });
  hub->purchased = &ScreenParts::Label(dialog, "Purchased", "OWNED").object();
}

}  // namespace

// Loads the catalogue once and hands it to the steps that need it. It is a local that ends with
// this function, so the click listeners hold the locker and an index, never the catalogue. The
// canvas must already have LockerRoomPanel.
void MenuScene::BuildLocker(Object& canvas, GameMenuManager& menu, LockerRoomController& locker) {
  Object& screen = *canvas.Find("LockerRoomPanel");
  const LockerRoomCatalogue catalogue = LockerRoomCatalogue::Load();
  locker.lockerRoomScreen = &screen;
  Object& panel = ScreenParts::Node(screen, "Shop");
  locker.itemsContainerPanels = {&panel};
  Object& tabs = ScreenParts::Node(panel, "Tabs");
  Object& containers = ScreenParts::Node(panel, "Containers");
  struct Tab {
    const char* button;
    const char* caption;
    const char* container;
    Catalogue catalogue;
    const char* hint;
  };
  // Counts along with the loop and is at once the tab's number, its place in leftBtnsForLockerRoom
  // and its place in itemsContainersForLockerRoom.
  int index = 0;
  const Tab tabList[] = {
      {"KitsTab", "KITS", "Kits", Catalogue::Kits, "Tap a kit to try it on. Kits priced in trophies are bought there."},
      {"StadiumsTab", "STADIUMS", "Stadiums", Catalogue::Stadium, "Grounds you do not own yet are won in the rewards."},
      {"ShotsTab", "SPECIAL SHOTS", "Shots", Catalogue::Shot, "Tap a shot to see it played."}};
  for (const Tab& tab : tabList) {
    ui::Button& button = Pressing(tabs, tab.button, tab.caption);
    // `index` is copied, so the button keeps its own number while the loop counts on: the
    // stadiums' tab calls ShowItems(1), and its container is the second one added on this pass.
    button.onClick.AddListener([&locker, index] { locker.ShowItems(index); });
    locker.leftBtnsForLockerRoom.push_back(&button);
    Object& container = ScreenParts::Node(containers, tab.container, false);
    locker.itemsContainersForLockerRoom.push_back(&container);
    Fill(container, tab.catalogue, catalogue, locker);
    // Added after Fill, so the hint follows the rows of cards among the container's children.
    ScreenParts::Label(container, "Hint", tab.hint);
    ++index;
  }
  Object& wallet = ScreenParts::Node(screen, "Wallet");
  LockerRoomWallet& balances = wallet.AddComponent<LockerRoomWallet>();
  // Price makes its node hidden; unlike the cards' prices, the balances are to be seen at once.
  Price(wallet, "Balls", "Currency/GoldBall", balances.ballsTxt).SetActive(true);
  Price(wallet, "Trophies", "Currency/Trophy", balances.trophiesTxt).SetActive(true);
  Model(screen, catalogue, locker);
  TeamKits(catalogue, locker);
  ItemDialog(canvas);
  ScreenParts::OnClick(menu.homeScreen->Find("ModeScreens/OfflineModes/LockerRoomButton"), [&locker] { locker.OpenLockerRoomScreen(); });
  ScreenParts::OnClick(screen.Find("BackButton"), [&locker] { locker.CloseLockerScreen(); });
}
