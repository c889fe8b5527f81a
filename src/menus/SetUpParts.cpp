/*
 * Holds the steps that set-up screens share: finding teams, filling player lists, marking buttons,
 * wording labels, and the path from confirmation to payment and loading. The functions take the
 * screen's widgets as arguments and reach the wallet, locker room, dialogs and ads through their
 * shared instances. Most of them do nothing or return an empty result when an instance is missing.
 */
#include "menus/SetUpParts.h"

#include <algorithm>
#include <cctype>

#include "data/PF_BackendData.h"
#include "data/PF_Player.h"
#include "economy/AdsManagerQW.h"
#include "economy/CurrencyManager.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/MatchHandOver.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

std::string SetUpParts::UpperCase(std::string text) {
  // The character is taken as unsigned because toupper is undefined for negative values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Empty until the roster and its current configuration exist.
std::vector<std::string> SetUpParts::AvailableTeams() {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const auto* configuration = roster ? roster->gameConfigurations.Current() : nullptr;
  return configuration ? configuration->availableTeams : std::vector<std::string>{};
}

// The preferred team wins unless it is the user's own; then the first other team in configuration
// order is taken. The result is empty if there is none.
std::string SetUpParts::FirstOpponent(const std::string& own, const std::string& preferred) {
  if (preferred != own) return preferred;
  for (const std::string& team : AvailableTeams())
    if (team != own) return team;
  return {};
}

// Matches the entry by the text of its "Caption" child and returns its "Selected" child, or null
// if no caption fits.
SetUpParts::Object* SetUpParts::SelectorMark(const std::vector<Object*>& entries, const std::string& teamName) {
  for (Object* entry : entries) {
    const Object* caption = entry ? entry->Find("Caption") : nullptr;
    const auto* text = caption ? caption->GetComponent<platform::ui::Text>() : nullptr;
    if (text && text->text() == teamName) return entry->Find("Selected");
  }
  return nullptr;
}

// Rows beyond the players are hidden, so a shorter list leaves no old names behind; players beyond
// kListRows are not listed.
void SetUpParts::ListPlayers(Object* container, const PlayerList& players) {
  if (!container) return;
  for (std::size_t i = 0; i < kListRows; ++i) {
    Object* row = container->Find("Row" + std::to_string(i));
    const bool filled = i < players.size();
    ScreenParts::Show(row, filled);
    if (!row || !filled) continue;
    const PF_Player& player = *players[i];
    // The order matters: a wicket keeper who also bats is "WK", one who bats and bowls is "AR",
    // and a player with no flag set falls to "BAT".
    const char* role = player.isWicketKeeper ? "WK" : player.isBatsman && player.isBowler ? "AR" : player.isBowler ? "BOWL" : "BAT";
    ScreenParts::Write(row->Find("Name") ? row->Find("Name")->GetComponent<platform::ui::Text>() : nullptr,
                       player.DisplayThisName.empty() ? player.playerName : player.DisplayThisName);
    ScreenParts::Write(row->Find("Role") ? row->Find("Role")->GetComponent<platform::ui::Text>() : nullptr, role);
  }
}

// The chosen button is the one that cannot be pressed. An index past the end leaves them all
// pressable.
void SetUpParts::MarkChosen(const Buttons& buttons, std::size_t chosen) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->SetInteractable(i != chosen);
}

// A missing value gives the list's size, which MarkChosen treats as no choice as long as there are
// no more buttons than values.
std::size_t SetUpParts::IndexOf(const std::vector<int>& values, int value) {
  return static_cast<std::size_t>(std::find(values.begin(), values.end(), value) - values.begin());
}

// Without a locker room, or with a number outside its list, a stadium counts as not bought.
bool SetUpParts::StadiumBought(int stadium) {
  const LockerRoomController* locker = LockerRoomController::GetInstance();
  return locker && stadium >= 0 && static_cast<std::size_t>(stadium) < locker->stadiums.size() &&
         locker->stadiums[static_cast<std::size_t>(stadium)].bought;
}

// Sets the flag that StadiumBought reads and nothing else; payment is not made here.
void SetUpParts::MarkStadiumBought(int stadium) {
  LockerRoomController* locker = LockerRoomController::GetInstance();
  if (locker && stadium >= 0 && static_cast<std::size_t>(stadium) < locker->stadiums.size())
    locker->stadiums[static_cast<std::size_t>(stadium)].bought = true;
}

std::string SetUpParts::StadiumLabel(Stadium stadium) {
  const std::string_view name = EnumNames<Stadium>::Name(stadium);
  std::string label;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A capital after a small letter starts a word, so "EdenGardens" becomes "EDEN GARDENS", while
    // a run of capitals stays together.
    const bool wordStart = i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
                           std::islower(static_cast<unsigned char>(name[i - 1]));
    if (wordStart) label += ' ';
    label += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return label;
}

std::string SetUpParts::DayTimeLabel(DayTime dayTime) {
  switch (dayTime) {
    case DayTime::Night:
      return "Night";
    case DayTime::DaynNight:
      return "Day/Night";
    case DayTime::Day:
      break;
  }
  return "Day";
}

std::string SetUpParts::FeeLine(int fee, int balls) {
  return "ENTRY FEE " + std::to_string(fee) + "   YOU HAVE " + std::to_string(balls);
}

// The text and the bar use the same share; the percentage is cut to a whole number, not rounded.
void SetUpParts::ShowLoading(Object* screen, platform::ui::Text* text, platform::ui::Image* slider) {
  ScreenParts::Show(screen, true);
  ScreenParts::Write(text, "Loading ... " + std::to_string(static_cast<int>(kLoadingShare * 100)) + "% ");
  if (slider) slider->SetFillAmount(kLoadingShare);
}

void SetUpParts::ChangeTeam(GameMenuManager::MenuState from) {
  GameMenuManager* menu = GameMenuManager::instance();
  if (!menu) return;
  menu->OpenDefaultTeamSelection();
  // Set after the selection is opened, so this value is the one that stands when the call returns.
  menu->PreviousState = from;
}

void SetUpParts::OpenConfirmation(const Confirmation& confirmation) {
  PopUpsManager* popUps = PopUpsManager::Instance();
  if (!popUps) return;
  // The stadium's number is also its tile index. With no tile or picture the sprite name stays
  // empty and the dialog still opens.
  const auto at = static_cast<std::size_t>(confirmation.stadium);
  const platform::ui::Image* picture =
      confirmation.tiles && at < confirmation.tiles->size() ? (*confirmation.tiles)[at].stadiumImg : nullptr;
  PopUpsManager::MatchInfo info;
  info.overHeading = confirmation.heading;
  info.stadiumSprite = picture ? picture->sprite() : std::string();
  info.stadiumName = StadiumLabel(confirmation.stadium);
  info.overs = std::to_string(confirmation.overs);
  info.difficulty = confirmation.difficulty;
  info.pitchCondition = confirmation.pitch;
  info.matchTime = DayTimeLabel(confirmation.dayTime);
  info.entryFees = std::to_string(confirmation.fee);
  popUps->OpenMatchInfoPopPanel(info);
}

// The confirmation is closed before the not-enough dialog opens in its place.
void SetUpParts::RefuseFee() {
  if (PopUpsManager* popUps = PopUpsManager::Instance()) {
    popUps->ClosePopUpManager();
    popUps->OpenNotEnoughBallToPlayPopUp();
  }
}

// The balance is not tested here, so the caller has to compare it with the fee first, as
// NextPlayStep does for the quick match.
void SetUpParts::PayAndStart(platform::Component& screen, int fee, const Loading& loading) {
  if (CurrencyManager* wallet = CurrencyManager::GetInstance()) wallet->myWallet.BuyFromBalls(fee);
  if (PopUpsManager* popUps = PopUpsManager::Instance()) popUps->ClosePopUpManager();
  ShowLoading(loading.screen, loading.text, loading.slider);
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->HideAllBanners();
  MatchHandOver::RequestTeamMatch();
  // The scene change is started by name on the calling screen, which therefore has to register a
  // "LoadNextScene" method.
  screen.Invoke("LoadNextScene", MatchHandOver::kLoadDelay);
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->AdnovaShowInterstitial_PauseScreen();
}

// The name and flag are filled before they are made visible; a screen without a flag image still
// gets the name.
void SetUpParts::ShowTeam(platform::ui::Text* name, platform::ui::Image* flag, const std::string& team) {
  ScreenParts::Write(name, team);
  ScreenParts::ShowWidget(name, true);
  if (!flag) return;
  flag->SetSprite("Flags/" + team);
  ScreenParts::ShowWidget(flag, true);
}
