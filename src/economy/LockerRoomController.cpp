/*
 * Runs the locker room: it loads the items' state, draws their cards, and sells and equips them.
 * The item lists hold the state in use, SecurePrefs keeps it between runs, and the backend is
 * handed the stored values. SetInitialValues seeds missing entries, reads all of them back, binds
 * the buttons and draws. From then on a change follows one path: the item's flags are set, SetData
 * stores them and passes them on, and Show redraws the card. Buying goes through Buy, which checks
 * and asks for consent, and then Pay.
 */
#include "economy/LockerRoomController.h"

#include <algorithm>

#include "backend/QBWPFBackend.h"
#include "data/PF_BackendData.h"
#include "economy/AnalyticsController.h"
#include "economy/Currency.h"
#include "economy/CurrencyManager.h"
#include "economy/Kits.h"
#include "hud/ScreenParts.h"
#include "match/Stadium.h"
#include "menus/MainMenuAudioController.h"
#include "menus/PopUpsManager.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::SecurePrefs;
using Catalogue = LockerRoomController::Catalogue;

constexpr std::array kCatalogues{Catalogue::Kits, Catalogue::Stadium, Catalogue::Shot};

// The spelling has to match what FlagAt compares with; another text would read back as false.
const char* Flag(bool value) { return value ? "True" : "False"; }
// Only the text "True" reads as set; an absent key reads false.
bool FlagAt(const std::string& key) { return SecurePrefs::GetString(key) == "True"; }

// The three stored keys of an item: its name, "bought" + name and "equiped" + name.
std::array<std::string, 3> KeysOf(std::string_view key) {
  // Callers rely on this order: 0 is the name, 1 bought, 2 equipped. For the first kit these are
  // "FishEye", "boughtFishEye" and "equipedFishEye".
  return {std::string(key), "bought" + std::string(key), "equiped" + std::string(key)};
}

const char* GroupOf(Catalogue catalogue) {
  switch (catalogue) {
    case Catalogue::Kits: return "Kits";
    case Catalogue::Stadium: return "Stadium";
    case Catalogue::Shot: return "Special Shots";
  }
  return "";
}

void SetText(platform::ui::Text* text, int value) { ScreenParts::Write(text, std::to_string(value)); }

void ShowIf(platform::SceneObject* object, const std::optional<bool>& shown) {
  // An unset value leaves the object as it is, which is different from hiding it.
  if (shown) ScreenParts::Show(object, *shown);
}

}  // namespace

void LockerRoomController::RegisterMethods(platform::MethodTable& table) const {
  // These texts must stay equal to the ones given to Invoke in this class, such as
  // "SetInitialValues" in OnEnable.
  table.Add("SetInitialValues", &LockerRoomController::SetInitialValues);
  table.Add("SetFancyIdle", &LockerRoomController::SetFancyIdle);
  table.Add("PlayFancyAnimation", &LockerRoomController::PlayFancyAnimation);
}

// Each enabling runs the whole setup again, so what SetInitialValues does must bear repetition.
void LockerRoomController::OnEnable() { Invoke("SetInitialValues", kInitialDelay); }

std::string_view LockerRoomController::KeyOf(Catalogue catalogue, int index) {
  switch (catalogue) {
    // The index is cast straight to the enumeration, so the scene's items must stand in the order
    // of its values.
    case Catalogue::Kits: return EnumNames<Kits>::Name(static_cast<Kits>(index));
    case Catalogue::Stadium: return EnumNames<Stadium>::Name(static_cast<Stadium>(index));
    case Catalogue::Shot: return EnumNames<Shots>::Name(static_cast<Shots>(index));
  }
  return {};
}

std::vector<ShopItem>& LockerRoomController::Items(Catalogue catalogue) {
  return catalogue == Catalogue::Kits ? kits : catalogue == Catalogue::Stadium ? stadiums : shots;
}

void LockerRoomController::SetInitialValues() {
  teamNames.clear();
  if (const PF_BackendData* roster = PF_BackendData::GetSharedInstance())
    if (const auto* configuration = roster->gameConfigurations.Current()) teamNames = configuration->availableTeams;
  std::sort(teamNames.begin(), teamNames.end());
  // The scene's values are the first-run defaults; an item the catalogue could not describe
  // (no name) is not written, so a mended catalogue still takes effect.
  for (Catalogue catalogue : kCatalogues) {
    // The name key stands for all three keys of an item, since SetData writes them together. Once
    // it exists, the scene's flags are no longer used.
    std::vector<ShopItem>& items = Items(catalogue);
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
      if (!items[static_cast<std::size_t>(i)].name.empty() && !SecurePrefs::HasKey(KeyOf(catalogue, i))) SetData(catalogue, i);
  }
  for (Catalogue catalogue : kCatalogues)
    for (int i = 0; i < static_cast<int>(Items(catalogue).size()); ++i) {
      // Must follow the seeding loop. GetData reads an absent flag as false, so on a first run an
      // item marked bought in the scene would otherwise lose that mark.
      GetData(catalogue, i);
      Show(catalogue, i);
    }
  ShowItems(0);
  OpenPanels(0);
}

void LockerRoomController::OpenLockerRoomScreen() {
  ScreenParts::Show(lockerRoomScreen, true);
  Selected3dBatsman();
}

void LockerRoomController::CloseLockerScreen() {
  ScreenParts::Show(lockerRoomScreen, false);
  // SetDataForServer only hands values to the backend while the screen is in use; the post is
  // asked for here, on closing.
  if (QBWPFBackend* backend = QBWPFBackend::GetInstance()) backend->PostUpdatePurchase();
}

void LockerRoomController::ShowItems(int index) {
  for (platform::SceneObject* container : itemsContainersForLockerRoom) ScreenParts::Show(container, false);
  for (platform::ui::Button* tab : leftBtnsForLockerRoom)
    if (tab) tab->SetInteractable(true);
  // Tab 0 shows the batsman without the bat and starts the fancy idle a moment later. The other
  // tabs end that idle and bring the bat back.
  if (index == 0) {
    HideBat();
    Invoke("SetFancyIdle", 0.1);
  } else {
    SetKitBackToNormal();
    models.fancyIdle = false;
    ShowBat();
  }
  // A negative index ends with no container shown and all tabs pressable.
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  if (at < itemsContainersForLockerRoom.size()) ScreenParts::Show(itemsContainersForLockerRoom[at], true);
  // The open tab's own button is disabled; the loop above has just enabled the rest, so at most
  // one is off.
  if (at < leftBtnsForLockerRoom.size() && leftBtnsForLockerRoom[at]) leftBtnsForLockerRoom[at]->SetInteractable(false);
}

void LockerRoomController::OpenPanels(int index) {
  for (platform::SceneObject* panel : itemsContainerPanels) ScreenParts::Show(panel, false);
  for (platform::ui::Button* header : headerBtns)
    if (header) header->SetInteractable(true);
  const auto at = static_cast<std::size_t>(index);
  if (index >= 0 && at < itemsContainerPanels.size()) ScreenParts::Show(itemsContainerPanels[at], true);
  if (index >= 0 && at < headerBtns.size() && headerBtns[at]) headerBtns[at]->SetInteractable(false);
  // Opening a panel, whichever it is, puts the inner tabs back to the first one.
  ShowItems(0);
}

// ---- Store ----

void LockerRoomController::SetData(Catalogue catalogue, int i) {
  const ShopItem& item = Items(catalogue)[static_cast<std::size_t>(i)];
  const auto keys = KeysOf(KeyOf(catalogue, i));
  SecurePrefs::SetString(keys[0], item.name);
  SecurePrefs::SetString(keys[1], Flag(item.bought));
  SecurePrefs::SetString(keys[2], Flag(item.equiped));
  // Comes after the three writes because SetDataForServer reads the values back from the store,
  // not from the item.
  SetDataForServer(catalogue, i);
}

void LockerRoomController::SetDataForServer(Catalogue catalogue, int i) {
  QBWPFBackend* backend = QBWPFBackend::GetInstance();
  // Without a backend the change stays in the local store. SetUserPurchase goes through all the
  // items again and can hand it over later.
  if (!backend) return;
  for (const std::string& key : KeysOf(KeyOf(catalogue, i)))
    backend->SetPurchase(key, 0, SecurePrefs::GetString(key), QBWPFBackend::PurchaseInfoSaveType::k_string);
}

void LockerRoomController::SetUserPurchase() {
  for (Catalogue catalogue : kCatalogues)
    for (int i = 0; i < static_cast<int>(Items(catalogue).size()); ++i) SetDataForServer(catalogue, i);
  for (int S = 0; S < kSkillItems; ++S) SetSkillDataForServer(S);
}

void LockerRoomController::GetData(Catalogue catalogue, int i) {
  ShopItem& item = Items(catalogue)[static_cast<std::size_t>(i)];
  const auto keys = KeysOf(KeyOf(catalogue, i));
  // The name falls back to the item's present one when its key is absent; the two flags below have
  // no such fallback.
  item.name = SecurePrefs::GetString(keys[0], item.name);
  item.index = i;
  item.bought = FlagAt(keys[1]);
  item.equiped = FlagAt(keys[2]);
  switch (catalogue) {
    case Catalogue::Kits:
      // The actions capture the index, not a reference to the item, so each press looks the item
      // up afresh.
      Bind(item.buyBtn, [this, i] { BuyKit(i); });
      Bind(item.equipBtn, [this, i] { EquipThisKit(i); });
      Bind(item.unequipBtn, [this, i] { UnEquipThisKit(i); });
      break;
    case Catalogue::Stadium:
      Bind(item.buyBtn, [this, i] { BuyStadium(i); });
      Bind(item.equipBtn, [this, i] { EquipThisStadium(i); });
      Bind(item.unequipBtn, [this, i] { UnEquipThisStadium(i); });
      break;
    case Catalogue::Shot:
      Bind(item.buyBtn, [this, i] { Buyshot(i); });
      Bind(item.equipBtn, [this, i] { EquipThisShot(i); });
      Bind(item.unequipBtn, [this, i] { UnEquipThisShot(i); });
      break;
  }
}

void LockerRoomController::Bind(platform::ui::Button* button, std::function<void()> action) {
  if (!button) return;
  // Takes off the listener this class added before, leaving those of others in place. Without it,
  // a second enabling would make one press run its action twice.
  if (const auto bound = bindings_.find(button); bound != bindings_.end()) button->onClick.RemoveListener(bound->second);
  bindings_[button] = button->onClick.AddListener(std::move(action));
}

void LockerRoomController::Bind(platform::SceneObject* button, std::function<void()> action) {
  // An object without a Button component gives null, which the other overload ignores.
  if (button) Bind(button->GetComponent<platform::ui::Button>(), std::move(action));
}

// ---- Drawing ----

LockerRoomController::CardView LockerRoomController::DrawCard(Catalogue catalogue, int index, const ShopItem& item) {
  // The fields start unset, and Show leaves alone whatever stays unset. Each branch therefore sets
  // just the parts it means to change.
  CardView view;
  if (item.bought) {
    view.ballPrice = view.trophyPrice = view.buy = false;
    const bool kit = catalogue == Catalogue::Kits;
    // A bought kit swaps its two buttons: equip while it is not worn, unequip while it is. A
    // bought stadium or shot keeps the equip button in both states, and "worn" changes its caption
    // instead.
    view.equip = !kit || !item.equiped;
    view.unequip = kit && item.equiped;
    if (kit) view.tint = item.equiped ? kEquipedTint : platform::Color::White();
    else view.worn = item.equiped;
    return view;
  }
  view.equip = view.unequip = false;
  if (item.purchaseWithTrophy) {
    view.trophyPrice = true;
    view.ballPrice = false;
    // Only a shot is bought from its card; a kit from its preview.
    view.buy = catalogue == Catalogue::Shot;
    return view;
  }
  view.trophyPrice = false;
  // Past the first two, a stadium's card keeps its buy button and price as the scene made them.
  if (catalogue != Catalogue::Stadium || index <= 1) view.buy = view.ballPrice = true;
  return view;
}

void LockerRoomController::Show(Catalogue catalogue, int i) {
  ShopItem& item = Items(catalogue)[static_cast<std::size_t>(i)];
  ScreenParts::Write(item.title, item.name);
  // A bought item's price texts are not written, as DrawCard hides both prices.
  if (!item.bought) SetText(item.purchaseWithTrophy ? item.priceInTrophyTxt : item.priceInBallsTxt,
                            item.purchaseWithTrophy ? item.priceInTrophy : item.priceInBalls);
  const CardView view = DrawCard(catalogue, i, item);
  ShowIf(item.priceInBallsObj, view.ballPrice);
  ShowIf(item.priceInTrophyObj, view.trophyPrice);
  if (item.buyBtn) ShowIf(&item.buyBtn->object(), view.buy);
  ShowIf(item.equipBtn, view.equip);
  ShowIf(item.unequipBtn, view.unequip);
  // The tint goes on the image of the equip button's parent, and DrawCard sets it for bought kits
  // alone.
  if (view.tint && item.equipBtn && item.equipBtn->parent())
    if (auto* frame = item.equipBtn->parent()->GetComponent<platform::ui::Image>()) frame->SetColor(*view.tint);
  if (view.worn && item.equipBtn) {
    // A worn stadium or shot has its button disabled, so pressing it again does nothing.
    if (auto* button = item.equipBtn->GetComponent<platform::ui::Button>()) button->SetInteractable(!*view.worn);
    if (platform::SceneObject* caption = item.equipBtn->Find("Caption"))
      ScreenParts::Write(caption->GetComponent<platform::ui::Text>(), *view.worn ? "EQUIPPED" : "EQUIP");
  }
}

void LockerRoomController::ShowKits(int i) {
  Show(Catalogue::Kits, i);
  Selected3dBatsman();
}

// ---- Buying and equipping ----

void LockerRoomController::Buy(Catalogue catalogue, int i) {
  const ShopItem& item = Items(catalogue)[static_cast<std::size_t>(i)];
  PopUpsManager* hub = PopUpsManager::Instance();
  MainMenuAudioController* audio = MainMenuAudioController::instance();
  const bool trophies = item.purchaseWithTrophy;
  // Bought once: a second press (a stale dialog, a double tap) sells nothing.
  if (item.bought) return Show(catalogue, i);
  // A sale takes two calls. The first finds the consent pop-up closed, hands it this item's buy
  // button and opens it; a call made while the pop-up is active pays. The balance is checked in
  // both, so balls spent in between are noticed. Without a PopUpsManager nothing is sold.
  if (!Currency::IsCurrenyAvailable(trophies ? CurrenyEnum::currency_trophies : CurrenyEnum::currency_ball,
                                           trophies ? item.priceInTrophy : item.priceInBalls)) {
    if (hub) trophies ? hub->OpenNotEnoughTrophyPopUp() : hub->OpenNotEnoughBallsPopUp();
    if (audio) audio->FailPanelSound();
  } else if (hub && !(hub->consentPopUpPanel && hub->consentPopUpPanel->activeInHierarchy())) {
    hub->consentPopUpContinueBtn = item.buyBtn;
    hub->OpenPopUpManager();
  } else if (hub) {
    Pay(catalogue, i);
  }
  // Redraws after every outcome; when Pay has run, this is what turns the price into the equip
  // button.
  Show(catalogue, i);
}

void LockerRoomController::Pay(Catalogue catalogue, int i) {
  ShopItem& item = Items(catalogue)[static_cast<std::size_t>(i)];
  if (CurrencyManager* wallet = CurrencyManager::GetInstance())
    item.purchaseWithTrophy ? wallet->myWallet.BuyFromTrophies(item.priceInTrophy)
                            : wallet->myWallet.BuyFromBalls(item.priceInBalls);
  // Set before the kit is equipped, so that whatever is stored or drawn on the way already sees it
  // as owned.
  item.bought = true;
  if (catalogue == Catalogue::Kits) EquipThisKit(i);
  // Stored after the equipping, so the equipped flag written is the final one. A stadium or shot
  // is bought without being put on.
  SetData(catalogue, i);
  if (MainMenuAudioController* audio = MainMenuAudioController::instance()) audio->SuccessSound();
  if (PopUpsManager* hub = PopUpsManager::Instance())
    hub->ShowRewardPopUp(item.itemImage ? item.itemImage->sprite() : std::string(), item.name);
  if (AnalyticsController* analytics = AnalyticsController::GetInstance()) analytics->ItemBought(GroupOf(catalogue), item.name);
}

void LockerRoomController::Equip(Catalogue catalogue, int i) {
  std::vector<ShopItem>& items = Items(catalogue);
  for (int k = 0; k < static_cast<int>(items.size()); ++k) {
    // Rewrites the flag of every item, which keeps one equipped per catalogue: with five kits and
    // i = 2 the flags become false, false, true, false, false.
    items[static_cast<std::size_t>(k)].equiped = k == i;
    SetData(catalogue, k);
    // The shots redraw only the one equipped.
    if (catalogue == Catalogue::Kits) ShowKits(k);
    else if (catalogue == Catalogue::Stadium || k == i) Show(catalogue, k);
  }
}

void LockerRoomController::UnEquip(Catalogue catalogue, int i) {
  // No other item takes its place, so the catalogue may be left with nothing equipped.
  Items(catalogue)[static_cast<std::size_t>(i)].equiped = false;
  SetData(catalogue, i);
  Show(catalogue, i);
}

void LockerRoomController::UnEquipThisKit(int i) {
  UnEquip(Catalogue::Kits, i);
  // Called after the flag is cleared, so the search no longer finds this kit.
  GetCurrentKit();
  Selected3dBatsman();
}

int LockerRoomController::GetCurrentKit() {
  for (std::size_t i = 0; i < kits.size(); ++i)
    if (kits[i].equiped) return currentKit = static_cast<int>(i);
  // currentKit is not touched here and keeps its last index; the return value is what tells that
  // no kit is worn.
  return -1;
}

int LockerRoomController::StoredKit() {
  // Asks the store and not the kits list, so the answer does not depend on SetInitialValues having
  // run. The lowest equipped index wins.
  for (int i = 0; i < kKitItems; ++i)
    if (FlagAt("equiped" + std::string(KeyOf(Catalogue::Kits, i)))) return i;
  return -1;
}

void LockerRoomController::ResetKits() {
  for (int i = 0; i < static_cast<int>(kits.size()); ++i) {
    kits[static_cast<std::size_t>(i)].equiped = false;
    SetKitsData(i);
  }
  GetCurrentKit();
  // A loop of its own, because ShowKits also refreshes the batsman: by now all the flags are
  // cleared, and no card is drawn while a later kit still counts as worn.
  for (int i = 0; i < static_cast<int>(kits.size()); ++i) ShowKits(i);
}

std::string LockerRoomController::PreviewName(std::string name) {
  // Each hyphen or digit becomes one space and nothing is trimmed, so the length stays the same:
  // "Blue-7" turns into "Blue" and two spaces. The parameter is a copy, so the caller's name is
  // unchanged.
  std::replace_if(name.begin(), name.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); }, ' ');
  return name;
}
