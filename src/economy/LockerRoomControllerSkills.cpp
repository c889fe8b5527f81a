// The locker room's skill cards: their stored keys, buying and upgrading, attaching a card to one
// player of the user's eleven through the allotment panel, and the menu's skill bar.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "backend/QBWPFBackend.h"
#include "data/EnumNames.h"
#include "data/TeamStrength.h"
#include "data/TopElevenPlayerDataController.h"
#include "economy/AnalyticsController.h"
#include "economy/CurrencyManager.h"
#include "economy/LockerRoomController.h"
#include "economy/SkillPanelView.h"
#include "economy/SkillPlayerDataUIView.h"
#include "economy/Skills.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MainMenuAudioController.h"
#include "menus/PopUpsManager.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::SecurePrefs;
using Save = QBWPFBackend::PurchaseInfoSaveType;

std::string Key(int S) { return std::string(EnumNames<Skills>::Name(static_cast<Skills>(S))); }

const char* FlagText(bool flag) { return flag ? "True" : "False"; }
bool Flag(const std::string& key) { return SecurePrefs::GetString(key) == "True"; }

struct CardKeys {
  std::string name, level, bought, equiped, limitExceeded, selectedPlayer, selectedPlayerName;
};
CardKeys KeysOf(int S) {
  const std::string k = Key(S);
  return {k, "level" + k, "bought" + k, "equiped" + k, "limitExceeded" + k, "selectedPlayer" + k, "selectedPlayerName" + k};
}

PlayerList* Eleven() {
  GameMenuManager* menu = GameMenuManager::instance();
  return menu ? &menu->myTopEleven : nullptr;
}

// The player at index k of the eleven, or nullptr.
PF_Player* ElevenPlayer(int k) {
  PlayerList* eleven = Eleven();
  if (!eleven || k < 0 || k >= static_cast<int>(eleven->size())) return nullptr;
  return (*eleven)[static_cast<std::size_t>(k)].get();
}

// The index in the eleven of the player with this roster name, -1 when he is not in it.
int ElevenIndexByName(const std::string& name) {
  PlayerList* eleven = Eleven();
  if (!eleven || name.empty()) return -1;
  for (std::size_t i = 0; i < eleven->size(); ++i)
    if ((*eleven)[i] && (*eleven)[i]->playerName == name) return static_cast<int>(i);
  return -1;
}

std::string Percentage(float strength) { return std::to_string(static_cast<int>(strength)) + "%"; }

void Fill(platform::ui::Image* image, float strength) {
  if (image) image->SetFillAmount(strength / 100);
}
void Fill(platform::ui::Slider* slider, float strength) {
  if (slider) slider->SetValue(strength / 100);
}

bool ConsentShowing() {
  const PopUpsManager* hub = PopUpsManager::Instance();
  return hub && hub->consentPopUpPanel && hub->consentPopUpPanel->activeInHierarchy();
}

// The consent dialog, whose continue presses the button again (or runs the action without one).
void AskConsent(platform::ui::Button* button, std::function<void()> action) {
  PopUpsManager* hub = PopUpsManager::Instance();
  if (!hub) return;
  hub->OpenPopUpManager([button, action = std::move(action)] {
    if (button) {
      button->onClick.Invoke();
    } else {
      action();
    }
  });
}

void Sound(bool success) {
  if (MainMenuAudioController* audio = MainMenuAudioController::instance()) {
    if (success) {
      audio->SuccessSound();
    } else {
      audio->FailPanelSound();
    }
  }
}

void Bought(const std::string& group, const std::string& item) {
  if (AnalyticsController* analytics = AnalyticsController::GetInstance()) analytics->ItemBought(group, item);
}

// The card is with no one.
void Free(UpgradableShopItem& card) {
  card.equiped = false;
  card.selectedPlayerIndex = -1;
  card.selectedPlayerName.clear();
  card.player = nullptr;
}

void FreePlayer(PF_Player& player) {
  player._playerAttributes.playerLevel = 0;
  player._playerAttributes.slotNumber = -1;
}

// Opens the allotment panel for card S on the first player of the eleven whose card is `slot`.
void OpenAllotment(LockerRoomController& locker, int S, int slot) {
  if (S < 0 || S >= static_cast<int>(locker.skills.size()) || !locker.skills[static_cast<std::size_t>(S)].bought) return;
  locker.currentSkillIndex = S;
  locker.OpenSkillAllotmentPanel();
  const PlayerList* eleven = Eleven();
  const std::size_t players = eleven ? eleven->size() : 0;
  for (std::size_t i = 0; i < players; ++i)
    if ((*eleven)[i] && (*eleven)[i]->_playerAttributes.slotNumber == slot) {
      locker.SelectThisPlayer(static_cast<int>(i));
      break;
    }
  locker.HideBat();
  locker.PlayFancyAnimation();
}

Currency* Wallet() {
  CurrencyManager* manager = CurrencyManager::GetInstance();
  return manager ? &manager->myWallet : nullptr;
}

}  // namespace

bool LockerRoomController::LoadSkillCatalogue() {
  const std::optional<std::string> text = platform::Resources::LoadText(kSkillCardsFile);
  if (!text) {
    platform::Log::Error("skill cards: {} is missing", kSkillCardsFile);
    return false;
  }
  if (std::string fault = UpgradableShopItem::ReadCatalogue(*text, skills); !fault.empty()) {
    platform::Log::Error("skill cards: {}: {}", kSkillCardsFile, fault);
    return false;
  }
  return true;
}

void LockerRoomController::SetInitialSkillValues() {
  for (int S = 0; S < kSkillItems; ++S)
    if (!SecurePrefs::HasKey(Key(S))) SetSkillData(S);
  for (int S = 0; S < kSkillItems; ++S) {
    GetSkillData(S);
    ShowSkill(S);
  }
  CalculateSkillLevelForMenuBar();
}

void LockerRoomController::SetSkillData(int S) {
  if (S < 0 || S >= static_cast<int>(skills.size())) return;
  const UpgradableShopItem& card = skills[static_cast<std::size_t>(S)];
  const CardKeys keys = KeysOf(S);
  SecurePrefs::SetString(keys.name, card.name);
  SecurePrefs::SetInt(keys.level, card.level);
  SecurePrefs::SetString(keys.bought, FlagText(card.bought));
  SecurePrefs::SetString(keys.equiped, FlagText(card.equiped));
  SecurePrefs::SetString(keys.limitExceeded, FlagText(card.limitExceeded));
  SecurePrefs::SetInt(keys.selectedPlayer, card.selectedPlayerIndex);
  SecurePrefs::SetString(keys.selectedPlayerName, card.selectedPlayerName);
  SetSkillDataForServer(S);
}

void LockerRoomController::SetSkillDataForServer(int S) {
  QBWPFBackend* backend = QBWPFBackend::Get();
  if (!backend) return;
  const CardKeys keys = KeysOf(S);
  for (const std::string* key : {&keys.name, &keys.bought, &keys.equiped, &keys.limitExceeded, &keys.selectedPlayerName})
    backend->SetPurchase(*key, 0, SecurePrefs::GetString(*key), Save::k_string);
  for (const std::string* key : {&keys.level, &keys.selectedPlayer})
    backend->SetPurchase(*key, SecurePrefs::GetInt(*key), "", Save::k_int);
}

void LockerRoomController::GetSkillData(int S) {
  if (S < 0 || S >= static_cast<int>(skills.size())) return;
  UpgradableShopItem& card = skills[static_cast<std::size_t>(S)];
  const CardKeys keys = KeysOf(S);
  card.name = SecurePrefs::GetString(keys.name, card.name);
  card.level = std::clamp(SecurePrefs::GetInt(keys.level), 0, card.limit);
  card.bought = Flag(keys.bought);
  if (Flag(keys.equiped)) {
    card.equiped = true;
    card.selectedPlayerIndex = SecurePrefs::GetInt(keys.selectedPlayer, -1);
    card.selectedPlayerName = SecurePrefs::GetString(keys.selectedPlayerName);
    GetSkillDataFromGameMenuManager(S);
  } else {
    Free(card);
  }
  // A level at the limit is full whatever the flag says (a lowered limit, a damaged store).
  card.limitExceeded = Flag(keys.limitExceeded) || card.level >= card.limit;
  card.index = S;
  if (topElevenDataController) topElevenDataController->SetChildren();
}

void LockerRoomController::DeleteSkillData() {
  for (int S = 0; S < kSkillItems; ++S) DeleteSkillData(S);
}

void LockerRoomController::DeleteSkillData(int S) {
  const CardKeys keys = KeysOf(S);
  for (const std::string* key : {&keys.name, &keys.level, &keys.bought, &keys.equiped, &keys.limitExceeded,
                                 &keys.selectedPlayer, &keys.selectedPlayerName})
    SecurePrefs::DeleteKey(*key);
}

// The holder gets the card's level and number. A holder who is no longer in the eleven frees the
// card, so no other player takes its level in his place.
void LockerRoomController::GetSkillDataFromGameMenuManager(int S) {
  if (S < 0 || S >= static_cast<int>(skills.size()) || !GameMenuManager::instance()) return;
  UpgradableShopItem& card = skills[static_cast<std::size_t>(S)];
  const int k = ElevenIndexByName(card.selectedPlayerName);
  if (k < 0) {
    Free(card);
    return;
  }
  card.player = (*Eleven())[static_cast<std::size_t>(k)];
  card.player->_playerAttributes.playerLevel = card.level;
  card.player->_playerAttributes.slotNumber = S;
  card.selectedPlayerIndex = k;
}

void LockerRoomController::ShowSkill(int S) {
  if (S < 0 || S >= static_cast<int>(skills.size())) return;
  const UpgradableShopItem& card = skills[static_cast<std::size_t>(S)];
  const UpgradableShopItem::Look look = card.DrawnLook();
  ScreenParts::Write(card.title, card.name);
  if (card.itemImage) card.itemImage->SetSprite(look.unlocked ? card.UnlockSprite : lockSprite);
  ScreenParts::Show(card.useBtn, look.useShown);
  ScreenParts::Show(card.useInfoTextBtn, look.useShown);
  ScreenParts::Show(card.changeBtn, look.changeShown);
  ScreenParts::Show(card.changeInfoTextBtn, look.changeShown);
  ScreenParts::ShowWidget(card.buyBtn, look.buyShown);
  ScreenParts::Show(card.priceInTrophyObj, look.trophyPriceShown);
  ScreenParts::Write(card.priceInTrophyTxt, std::to_string(card.priceInTrophy));
  ScreenParts::Show(card.priceInBallsObj, look.ballPriceShown);
  ScreenParts::Write(card.priceInBallsTxt, std::to_string(card.priceInBalls));
  ScreenParts::ShowWidget(card.updateBtn, look.upgradeShown);
  ScreenParts::Show(card.updateObj, look.upgradeShown);
  ScreenParts::Write(card.updatePriceTxt, std::to_string(look.upgradePrice));
  for (std::size_t mark = 0; mark < card.levels.size(); ++mark)
    ScreenParts::Show(card.levels[mark], static_cast<int>(mark) == look.levelMark);
  if (S < static_cast<int>(skillPanels.size()) && skillPanels[static_cast<std::size_t>(S)])
    skillPanels[static_cast<std::size_t>(S)]->SetView(S);
}

void LockerRoomController::BuySkill(int S) {
  if (S < 0 || S >= static_cast<int>(skills.size())) return;
  UpgradableShopItem& card = skills[static_cast<std::size_t>(S)];
  // A bought card is never paid for again (a second press, a stale consent).
  if (!card.bought) {
    const bool trophies = card.purchaseWithTrophy;
    const int price = trophies ? card.priceInTrophy : card.priceInBalls;
    PopUpsManager* hub = PopUpsManager::Instance();
    Currency* wallet = Wallet();
    if (!Currency::IsCurrenyAvailable(trophies ? CurrenyEnum::currency_trophies : CurrenyEnum::currency_ball, price)) {
      if (hub && trophies) hub->OpenNotEnoughTrophyPopUp();
      if (hub && !trophies) hub->OpenNotEnoughBallsPopUp();
      Sound(false);
    } else if (!ConsentShowing() || !wallet) {
      AskConsent(card.buyBtn, [this, S] { BuySkill(S); });
    } else {
      if (trophies) {
        wallet->BuyFromTrophies(price);
      } else {
        wallet->BuyFromBalls(price);
      }
      card.bought = true;
      SetSkillData(S);
      Sound(true);
      if (hub) hub->ShowRewardPopUpForBuyingSkill(card.UnlockSprite, card.MessageName() + "\nPurchased");
      Bought("Skills", card.name);
    }
  }
  ShowSkill(S);
}

void LockerRoomController::UpgradeSkill(int S) {
  if (S < 0 || S >= static_cast<int>(skills.size())) return;
  UpgradableShopItem& card = skills[static_cast<std::size_t>(S)];
  if (!card.bought) return;
  Currency* wallet = Wallet();
  PopUpsManager* hub = PopUpsManager::Instance();
  using Outcome = UpgradableShopItem::Upgrade::Outcome;
  const UpgradableShopItem::Upgrade step = card.DecideUpgrade(wallet ? wallet->GetBalls() : 0, ConsentShowing());
  switch (step.outcome) {
    case Outcome::FullyUpgraded:
      card.limitExceeded = true;
      if (hub) hub->ShowRewardPopUp(card.UnlockSprite, step.message);
      break;
    case Outcome::NotEnoughBalls:
      if (hub) hub->OpenNotEnoughBallsPopUp();
      Sound(false);
      break;
    case Outcome::AskConsent:
      AskConsent(card.updateBtn, [this, S] { UpgradeSkill(S); });
      break;
    case Outcome::Upgraded:
      if (wallet) wallet->BuyFromBalls(step.price);
      card.IncreaseLevelOfItem(1);
      card.limitExceeded = step.limitExceeded;
      Sound(true);
      if (hub) hub->ShowRewardPopUpForSkill(card.UnlockSprite, step.message, card.level - 1);
      Bought("SKILL BOUGHT", std::to_string(card.level));
      break;
  }
  SetSkillData(S);
  GetSkillData(S);
  ShowSkill(S);
  CalculateSkillLevelForMenuBar();
}

void LockerRoomController::UseThisSkill(int S) { OpenAllotment(*this, S, -1); }

void LockerRoomController::ChangeThisSkill(int S) { OpenAllotment(*this, S, S); }

// The holder gives the card back and plays at no card's level again.
void LockerRoomController::UnUseThisSkill(int S) {
  if (S < 0 || S >= static_cast<int>(skills.size())) return;
  UpgradableShopItem& card = skills[static_cast<std::size_t>(S)];
  if (card.player && card.player->_playerAttributes.slotNumber == S) FreePlayer(*card.player);
  card.equiped = false;
  SetSkillData(S);
  ShowSkill(S);
  CalculateSkillLevelForMenuBar();
}

void LockerRoomController::OpenSkillAllotmentPanel() {
  // A second opening lists the eleven once, not twice.
  DeletePlayersFromScrollView();
  currentPlayerIndex = -1;
  ScreenParts::Show(skillAllotmentPanel, true);
  ScreenParts::Show(applyBtn, false);
  GameMenuManager* menu = GameMenuManager::instance();
  const std::string team = menu ? menu->SelectedTeamName : std::string();
  if (selectedCountryImg) selectedCountryImg->SetSprite("Flags/" + team);
  ScreenParts::Write(selectedCountryTxt, team);
  const PlayerList* eleven = Eleven();
  if (!eleven || !playerPrefab || !playerPrefabParent) return;
  for (std::size_t i = 0; i < eleven->size(); ++i) {
    if (!(*eleven)[i]) continue;
    platform::SceneObject& entry = playerPrefab(*playerPrefabParent);
    if (auto* view = entry.GetComponent<SkillPlayerDataUIView>()) {
      ScreenParts::Write(view->playerName, (*eleven)[i]->playerName);
      view->SetType(*(*eleven)[i]);
    }
    ScreenParts::OnClick(&entry, [this, k = static_cast<int>(i)] { SelectThisPlayer(k); });
    playersList.push_back(&entry);
  }
}

void LockerRoomController::SelectThisPlayer(int k) {
  PF_Player* player = ElevenPlayer(k);
  if (!player) return;
  const int slot = player->_playerAttributes.slotNumber;
  if (slot >= 0 && slot != currentSkillIndex) return;
  currentPlayerIndex = k;
  for (std::size_t i = 0; i < playersList.size(); ++i)
    if (auto* view = playersList[i]->GetComponent<SkillPlayerDataUIView>())
      if (const PF_Player* listed = ElevenPlayer(static_cast<int>(i))) view->SetLook(*listed, static_cast<int>(i) == k);
  const int own = player->_playerAttributes.playerLevel;
  const int level = skills[static_cast<std::size_t>(currentSkillIndex)].level;
  const bool holds = slot == currentSkillIndex;
  ScreenParts::Write(currentPlayerNameTxt, player->DisplayThisName);
  const int shownLevel = holds ? level : own;
  Fill(currentPlayerBattingSlider, TeamStrength::PlayerBattingStrength(*player, shownLevel));
  Fill(currentPlayerBowlingSlider, TeamStrength::PlayerBowlingStrength(*player, shownLevel));
  Fill(currentPlayerFieldingSlider, TeamStrength::PlayerFieldingStrength(*player, shownLevel));
  Fill(currentPlayerBattingWithLevelPercentageSlider, TeamStrength::PlayerBattingStrength(*player, level));
  Fill(currentPlayerBowlingWithLevelPercentageSlider, TeamStrength::PlayerBowlingStrength(*player, level));
  Fill(currentPlayerFieldingWithLevelPercentageSlider, TeamStrength::PlayerFieldingStrength(*player, level));
  ScreenParts::Write(currentPlayerStrengthPercentageText, Percentage(TeamStrength::PlayerCombineStrength(*player, level)));
  const bool gain = !holds && level > 0;
  if (currentPlayerStrengthWithOutLevelPercentageText)
    ScreenParts::Show(&currentPlayerStrengthWithOutLevelPercentageText->object(), gain);
  ScreenParts::Show(arrow, gain);
  ScreenParts::Show(applyBtn, !holds);
  ScreenParts::Write(currentPlayerStrengthWithOutLevelPercentageText,
                     Percentage(TeamStrength::PlayerCombineStrength(*player, own)));
}

void LockerRoomController::ApplySkill() {
  PF_Player* player = ElevenPlayer(currentPlayerIndex);
  if (!player || currentSkillIndex < 0 || currentSkillIndex >= static_cast<int>(skills.size())) return;
  const int slot = player->_playerAttributes.slotNumber;
  if (slot >= 0 && slot != currentSkillIndex) return;
  UpgradableShopItem& card = skills[static_cast<std::size_t>(currentSkillIndex)];
  card.equiped = true;
  card.selectedPlayerName = player->playerName;
  card.selectedPlayerIndex = currentPlayerIndex;
  card.player = (*Eleven())[static_cast<std::size_t>(currentPlayerIndex)];
  ApplyChangeInUI(currentPlayerIndex);
  GetSkillDataFromGameMenuManager(currentSkillIndex);
  ReleaseAlreadyAssignedSlot();
  for (int S = 0; S < kSkillItems; ++S) {
    SetSkillData(S);
    GetSkillData(S);
  }
  CalculateSkillLevelForMenuBar();
  ShowSkill(currentSkillIndex);
}

void LockerRoomController::ApplyChangeInUI(int k) {
  const PF_Player* player = ElevenPlayer(k);
  if (!player || currentSkillIndex < 0 || currentSkillIndex >= static_cast<int>(skills.size())) return;
  const int level = skills[static_cast<std::size_t>(currentSkillIndex)].level;
  const float combined = TeamStrength::PlayerCombineStrength(*player, level);
  Fill(currentPlayerBattingSlider, TeamStrength::PlayerBattingStrength(*player, level));
  Fill(currentPlayerBowlingSlider, TeamStrength::PlayerBowlingStrength(*player, level));
  Fill(currentPlayerFieldingSlider, TeamStrength::PlayerFieldingStrength(*player, level));
  ScreenParts::Write(currentPlayerStrengthPercentageText, Percentage(combined));
  ScreenParts::Write(currentPlayerStrengthWithOutLevelPercentageText, Percentage(combined));
  if (currentPlayerStrengthWithOutLevelPercentageText)
    ScreenParts::Show(&currentPlayerStrengthWithOutLevelPercentageText->object(), false);
  ScreenParts::Show(arrow, false);
  ScreenParts::Show(applyBtn, false);
}

// Every player but the card's holder who still carries the current card gives it up.
void LockerRoomController::ReleaseAlreadyAssignedSlot() {
  if (currentSkillIndex < 0 || currentSkillIndex >= static_cast<int>(skills.size())) return;
  const PF_Player* holder = skills[static_cast<std::size_t>(currentSkillIndex)].player.get();
  if (PlayerList* eleven = Eleven())
    for (const auto& player : *eleven)
      if (player && player.get() != holder && player->_playerAttributes.slotNumber == currentSkillIndex)
        FreePlayer(*player);
  for (std::size_t i = 0; i < playersList.size(); ++i)
    if (auto* view = playersList[i]->GetComponent<SkillPlayerDataUIView>())
      if (const PF_Player* listed = ElevenPlayer(static_cast<int>(i))) view->SetType(*listed);
}

void LockerRoomController::CloseSkillAllotmentPanel() {
  ScreenParts::Show(skillAllotmentPanel, false);
  models.batHidden = false;
  DeletePlayersFromScrollView();
}

void LockerRoomController::DeletePlayersFromScrollView() {
  for (platform::SceneObject* entry : playersList) runtime().Destroy(*entry);
  playersList.clear();
}

void LockerRoomController::ClearThisPlayerSkill(PF_Player& player) {
  const int S = player._playerAttributes.slotNumber;
  FreePlayer(player);
  if (S < 0 || S >= static_cast<int>(skills.size())) return;
  Free(skills[static_cast<std::size_t>(S)]);
  SetSkillData(S);
  GetSkillData(S);
  ShowSkill(S);
  CalculateSkillLevelForMenuBar();
}

// A new team: no card stays with anyone. Every card is freed, not only those whose number is
// below the eleven's size.
void LockerRoomController::ClearEverySkill() {
  if (PlayerList* eleven = Eleven())
    for (const auto& player : *eleven)
      if (player) FreePlayer(*player);
  for (int S = 0; S < static_cast<int>(skills.size()); ++S) {
    Free(skills[static_cast<std::size_t>(S)]);
    SetSkillData(S);
    GetSkillData(S);
    ShowSkill(S);
  }
  CalculateSkillLevelForMenuBar();
}

void LockerRoomController::SetEverySkillFromOutSide() {
  for (int S = 0; S < static_cast<int>(skills.size()); ++S) {
    GetSkillData(S);
    ShowSkill(S);
  }
  CalculateSkillLevelForMenuBar();
}

void LockerRoomController::CalculateSkillLevelForMenuBar() {
  int levels = 0;
  for (const UpgradableShopItem& card : skills) levels += card.level;
  if (mainMenuSkillBar) mainMenuSkillBar->SetFillAmount(static_cast<float>(levels) / kSkillBarLevels);
}
