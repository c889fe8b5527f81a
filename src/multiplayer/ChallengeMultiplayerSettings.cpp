/*
 * Runs the challenge-a-friend screen from choosing settings to loading the match. The setters keep
 * the choices in fields and redraw the summary, and PublishSettings copies them into the local
 * player's network properties. Once an opponent's team arrives, SetEnemyTeam reads the settings
 * back from the room's master player, overwrites the local choices and hands the match over.
 * Starting runs through two delayed steps: SendStartCall, whose remote call lands in
 * StartChallengeMatch, and then LoadGameplay. ShowOnly switches between the five pages, and
 * ShowStartMatchScreen dresses the last of them by a state from 0 to 4.
 */
#include "multiplayer/ChallengeMultiplayerSettings.h"

#include <algorithm>
#include <array>

#include "data/EnumNames.h"
#include "economy/AdsManagerQW.h"
#include "economy/AnalyticsController.h"
#include "economy/CurrencyManager.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MatchHandOver.h"
#include "menus/MenuModesController.h"
#include "menus/PopUpsManager.h"
#include "menus/SetUpParts.h"
#include "multiplayer/ChallengeMatchStarter.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/ShareSheet.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetworkView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using platform::net::PropertyTable;

namespace {

// SettingsProperties writes under these four keys and ReadSettings looks them up on the other
// phone, so both phones must use the same strings or the settings count as missing.
constexpr const char* kOversKey = "p_totalOvers";
constexpr const char* kStadiumKey = "p_stadiumSelected";
constexpr const char* kPitchKey = "p_pitchSelected";
constexpr const char* kTimeKey = "p_matchTimeSelected";
constexpr int kMaxOvers = 50;
// Indexed by the PitchCondition value, so the order must follow that enumeration. The array's
// length is also the upper limit for SetPitch and ReadSettings.
constexpr std::array<const char*, 3> kPitchNames{"Dry", "Dusty", "Green"};
constexpr int kPitches = static_cast<int>(kPitchNames.size());
constexpr int kDayTimes = 3;
// Range checks accept 0 to kStadiums - 1, which relies on the Stadium values running from 0
// without gaps.
const int kStadiums = static_cast<int>(EnumEntries<Stadium>::values.size());

std::string StadiumName(Stadium stadium) { return std::string(EnumNames<Stadium>::Name(stadium)); }
std::string PitchName(PitchCondition pitch) { return kPitchNames[static_cast<std::size_t>(pitch)]; }

// Both limits are inclusive. A missing key, a value held as another type and a number out of range
// all give the same empty result: with limits 0 and 2, a 3 is refused just like an absent key.
std::optional<int> IntIn(const PropertyTable& properties, const char* key, int low, int high) {
  const auto found = properties.find(key);
  const auto* value = found == properties.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
  if (!value || *value < low || *value > high) return std::nullopt;
  return *value;
}

// Null while there is no network controller, so callers test the result before using it.
platform::net::NetClient* Client() {
  PF_NetworkController* network = PF_NetworkController::Instance();
  return network ? &network->Client() : nullptr;
}

}  // namespace

// ---- Pure steps ----

std::size_t ChallengeMultiplayerSettings::OverButtonFor(int overs) {
  // The position in kOverChoices doubles as the button index: 20 overs is row 3 and marks button
  // 3, while 7 overs has no row and marks button 0.
  const auto found = std::find_if(kOverChoices.begin(), kOverChoices.end(), [overs](const OverChoice& c) { return c.overs == overs; });
  return found == kOverChoices.end() ? 0 : static_cast<std::size_t>(found - kOverChoices.begin());
}

// Unlike OverButtonFor there is no fallback: 20 overs gives 350, 7 overs gives nothing, and
// SetOvers then leaves MatchPrice as it was.
std::optional<int> ChallengeMultiplayerSettings::FeeFor(int overs) {
  const auto found = std::find_if(kOverChoices.begin(), kOverChoices.end(), [overs](const OverChoice& c) { return c.overs == overs; });
  if (found == kOverChoices.end()) return std::nullopt;
  return found->fee;
}

// Fields not named in a case keep their StartPage defaults. States 0, 3 and 4 leave opponentShown
// false, which sends ShowStartMatchScreen to ShowWaiting; states 1 and 2 send it to ShowOpponent.
std::optional<ChallengeMultiplayerSettings::StartPage> ChallengeMultiplayerSettings::StartPageFor(int state) {
  switch (state) {
    case 0: return StartPage{.roomCodeBox = true};
    case 1: return StartPage{.hostAwaited = true, .opponentShown = true};
    case 2: return StartPage{.startButton = true, .opponentShown = true};
    case 3: return StartPage{.roomCodeBox = true, .opponentLeft = kOpponentLeftHost};
    case 4: return StartPage{.opponentLeft = kOpponentLeftFriend};
    default: return std::nullopt;
  }
}

// The values must be stored as std::int32_t: IntIn asks the variant for exactly that type, and any
// other integer type would be read as missing.
PropertyTable ChallengeMultiplayerSettings::SettingsProperties(const Settings& settings) {
  return {{kOversKey, std::int32_t{settings.totalOvers}},
          {kStadiumKey, static_cast<std::int32_t>(settings.stadium)},
          {kPitchKey, static_cast<std::int32_t>(settings.pitch)},
          {kTimeKey, static_cast<std::int32_t>(settings.dayTime)}};
}

// All four values must pass or none is used, so a half-read set never reaches the match. Overs may
// be any number from 1 to 50, not just those in kOverChoices: 7 is accepted although no button
// offers it.
std::optional<ChallengeMultiplayerSettings::Settings> ChallengeMultiplayerSettings::ReadSettings(const PropertyTable& properties) {
  const auto overs = IntIn(properties, kOversKey, 1, kMaxOvers);
  const auto stadium = IntIn(properties, kStadiumKey, 0, kStadiums - 1);
  const auto pitch = IntIn(properties, kPitchKey, 0, kPitches - 1);
  const auto time = IntIn(properties, kTimeKey, 0, kDayTimes - 1);
  if (!overs || !stadium || !pitch || !time) return std::nullopt;
  return Settings{*overs, static_cast<Stadium>(*stadium), static_cast<PitchCondition>(*pitch), static_cast<DayTime>(*time)};
}

// For room 1234567 the text is the link's beginning followed by ?1234567?cm.
std::string ChallengeMultiplayerSettings::ShareText(const std::string& roomName) {
  return std::string(kDeepLinkAddress) + "?" + roomName + "?cm";
}

// ---- Life ----

void ChallengeMultiplayerSettings::RegisterMethods(platform::MethodTable& table) const {
  // These strings are the names that Invoke is given in StartMultiplayerChallengeAFriendMatch and
  // StartChallengeMatch; rename them in both places together.
  table.Add("SendStartCall", &ChallengeMultiplayerSettings::SendStartCall);
  table.Add("LoadGameplay", &ChallengeMultiplayerSettings::LoadGameplay);
}

// Fetches the player's eleven afresh each time the screen is enabled, then shows the loading page
// and asks for the challenge lobby if there is a connection. Another method has to bring up the
// next page.
void ChallengeMultiplayerSettings::OnEnable() {
  myTeam = PF_NetworkController::PublishMenuEleven();
  if (!myTeam.empty()) SetUpParts::ShowTeam(MyTeamName, MyTeamFlag, myTeam.front()->teamName);
  ShowRoomLoadingScreen("Loading ...");
  if (PF_NetworkController::IsConnected()) PF_NetworkController::JoinChallengeLobby();
  // Starts at 1 because stadium 0 needs no purchase; SetStadium makes the same exception.
  for (std::size_t i = 1; i < allStadiumButtons.size(); ++i)
    if (allStadiumButtons[i]) allStadiumButtons[i]->SetInteractable(SetUpParts::StadiumBought(static_cast<int>(i)));
}

// Goes through the setters so that the marked buttons and the summary agree with the fields.
// Publishing comes last, since the setters change only local state and the properties should carry
// all four choices.
void ChallengeMultiplayerSettings::OnStart() {
  SetOvers(2);
  SetStadium(static_cast<int>(stadiumSelected));
  SetPitch(0);
  SetMatchTime(0);
  PublishSettings();
}

ChallengeMultiplayerSettings::Settings ChallengeMultiplayerSettings::Current() const {
  return {totalOvers, stadiumSelected, pitchSelected, matchTimeSelected};
}

void ChallengeMultiplayerSettings::PublishSettings() const {
  if (platform::net::NetClient* client = Client()) client->SetLocalPlayerProperties(SettingsProperties(Current()));
}

// ---- The properties page ----

void ChallengeMultiplayerSettings::SetOvers(int overs) {
  totalOvers = overs;
  SetUpParts::MarkChosen(allOverButtonsImage, OverButtonFor(overs));
  if (const auto fee = FeeFor(overs)) MatchPrice = *fee;
  ShowSummary();
}

// A stadium out of range or not bought returns before anything changes, so the previous choice and
// its mark stay. This ownership test is why SetEnemyTeam does not use this method for the host's
// stadium.
void ChallengeMultiplayerSettings::SetStadium(int stadium) {
  if (stadium < 0 || stadium >= kStadiums) return;
  if (stadium != 0 && !SetUpParts::StadiumBought(stadium)) return;
  stadiumSelected = static_cast<Stadium>(stadium);
  SetUpParts::MarkChosen(allStadiumButtons, stadium);
  ShowSummary();
}

void ChallengeMultiplayerSettings::SetPitch(int pitch) {
  if (pitch < 0 || pitch >= kPitches) return;
  pitchSelected = static_cast<PitchCondition>(pitch);
  SetUpParts::MarkChosen(allPitchButtonsImage, pitch);
  ShowSummary();
}

void ChallengeMultiplayerSettings::SetMatchTime(int time) {
  if (time < 0 || time >= kDayTimes) return;
  matchTimeSelected = static_cast<DayTime>(time);
  SetUpParts::MarkChosen(allDayTimeButtonsImage, time);
  ShowSummary();
}

// Rewrites all three texts from the fields, so callers can use it after any change. Daytime is
// indexed by the DayTime value and must keep that enumeration's order.
void ChallengeMultiplayerSettings::ShowSummary() {
  ScreenParts::Write(ss_TotalOversText, std::to_string(totalOvers) + " OVERS");
  ScreenParts::Write(ss_SelectedStadiumText, SetUpParts::StadiumLabel(stadiumSelected));
  ScreenParts::Write(ss_SummaryText, SetUpParts::UpperCase(PitchName(pitchSelected)) + " PITCH · " +
                                         SetUpParts::UpperCase(Daytime[static_cast<std::size_t>(matchTimeSelected)]));
}

// Only fills and opens the pop-up; nothing is paid and no room is made here. The sprite path is
// built from the enumeration's name, so renaming a Stadium value also changes the picture asked
// for.
void ChallengeMultiplayerSettings::OpenMPMatchPanel() {
  PopUpsManager* popUps = PopUpsManager::Instance();
  if (!popUps) return;
  PopUpsManager::MatchInfo info;
  info.overHeading = "OVERS";
  info.stadiumSprite = "Stadiums/" + StadiumName(stadiumSelected);
  info.stadiumName = StadiumName(stadiumSelected);
  info.overs = std::to_string(totalOvers);
  info.difficulty = "Normal";
  info.pitchCondition = PitchName(pitchSelected);
  info.matchTime = Daytime[static_cast<std::size_t>(matchTimeSelected)];
  info.entryFees = std::to_string(MatchPrice) + " Gold Balls";
  info.isMpMatch = true;
  popUps->OpenMatchInfoPopPanel(info);
}

// Charges the fee and only then creates the match. A balance equal to the fee is enough; without a
// menu the fee is 0, and a missing wallet takes the same branch as a balance that is too low.
void ChallengeMultiplayerSettings::CreateChallengeAFriendMatch() {
  const GameMenuManager* menu = GameMenuManager::instance();
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  PopUpsManager* popUps = PopUpsManager::Instance();
  const int fee = menu ? menu->ChallengeMultiplayerMatchFee : 0;
  if (!wallet || wallet->myWallet.GetBalls() < fee) {
    if (popUps) popUps->OpenNotEnoughBallToChallengeAFriendPopUp();
    return;
  }
  wallet->myWallet.BuyFromBalls(fee);
  if (popUps) popUps->ClosePopUpManager();
  CreateMatch();
}

// Publishes again because choices made after OnStart are so far only in the fields, and the
// friend's SetEnemyTeam reads them from the properties. The same choices are copied to the local
// MatchController.
void ChallengeMultiplayerSettings::CreateMatch() {
  PF_NetworkController::CreateChallengeMatchRoom();
  ShowRoomLoadingScreen("Creating Match ...");
  PublishSettings();
  if (MatchController* match = MatchController::Instance()) {
    match->totalOvers = totalOvers;
    match->matchDifficulty = MatchDifficulty::Easy;
    match->matchStadium = stadiumSelected;
    match->matchPitchCondition = pitchSelected;
    match->matchDayTime = matchTimeSelected;
  }
}

// ---- Joining by code ----

void ChallengeMultiplayerSettings::JoinMatch() { ShowRoomJoinDetailsScreen(); }

// Stores the code only once it has at least kCodeLength characters. With 6 the button is disabled,
// the hint is shown and roomIDName keeps its earlier value; the seventh character stores the text
// and enables the button.
void ChallengeMultiplayerSettings::SetRoomID(const std::string& text) {
  const bool whole = text.size() >= kCodeLength;
  if (whole) roomIDName = text;
  if (joinNowButton) joinNowButton->SetInteractable(whole);
  ScreenParts::Write(idStatusText, whole ? "" : kEnterCode);
}

void ChallengeMultiplayerSettings::JoinRoom() {
  PF_NetworkController::JoinRoomChallange(roomIDName);
  ShowRoomLoadingScreen("Joining Match ...");
}

// Returns to the code page with the join button disabled; it stays so until SetRoomID next
// receives a long enough code, which also clears the error text.
void ChallengeMultiplayerSettings::OnJoinRoomFailed(const std::string& message) {
  if (joinNowButton) joinNowButton->SetInteractable(false);
  ScreenParts::Write(idStatusText, "Error : " + message);
  ShowRoomJoinDetailsScreen();
}

// ---- Pages ----

void ChallengeMultiplayerSettings::ShowOnly(Object* page) {
  for (Object* each : {roomSelectScreen, roomPropertiesScreen, roomJoinDetailsScreen, roomLoadingScreen, startMatchScreen})
    ScreenParts::Show(each, each == page);
}

// The message is written only when showError is set; otherwise the error object is hidden and its
// old text left in place.
void ChallengeMultiplayerSettings::ShowRoomSelectScreen(bool showError, const std::string& message) {
  ScreenParts::Show(roomCreateFailedTextObj, showError);
  if (showError && roomCreateFailedTextObj)
    ScreenParts::Write(roomCreateFailedTextObj->GetComponent<platform::ui::Text>(), message);
  ShowOnly(roomSelectScreen);
}

void ChallengeMultiplayerSettings::ShowRoomLoadingScreen(const std::string& text) {
  ScreenParts::Write(loadingStatusText, text);
  ShowOnly(roomLoadingScreen);
}

void ChallengeMultiplayerSettings::ShowRoomPropertiesScreen() { ShowOnly(roomPropertiesScreen); }
void ChallengeMultiplayerSettings::ShowRoomJoinDetailsScreen() { ShowOnly(roomJoinDetailsScreen); }
void ChallengeMultiplayerSettings::ShowRoomSelectScreenOnBackPress() { ShowRoomSelectScreen(false, ""); }

// Undoes what a match in preparation set up: SetEnemyTeam hides and closes the room and
// StartChallengeMatch stops the message queue. Here the queue runs again, and if still in a room,
// the room is visible and open for another opponent.
void ChallengeMultiplayerSettings::ShowWaiting() {
  ScreenParts::Show(waitingForOppTextObj, true);
  ScreenParts::ShowWidget(OpponentTeamName, false);
  ScreenParts::ShowWidget(OpponentTeamFlag, false);
  platform::net::NetClient* client = Client();
  if (!client) return;
  client->SetMessageQueueRunning(true);
  if (client->InRoom()) {
    client->SetRoomVisible(true);
    client->SetRoomOpen(true);
  }
}

// Draws on the list that SetEnemyTeam stored, so that must run first for a name and flag to
// appear; with an empty list only the waiting text is hidden.
void ChallengeMultiplayerSettings::ShowOpponent() {
  ScreenParts::Show(waitingForOppTextObj, false);
  if (opponentTeamFromNetworkController.empty() || !opponentTeamFromNetworkController.front()) return;
  SetUpParts::ShowTeam(OpponentTeamName, OpponentTeamFlag, opponentTeamFromNetworkController.front()->teamName);
}

// A state off the table returns before any write, leaving the current page and room_Name alone.
// For a valid state the name is kept for OnShareButtonClick as well as shown.
void ChallengeMultiplayerSettings::ShowStartMatchScreen(const std::string& roomName, int state) {
  const auto page = StartPageFor(state);
  if (!page) return;
  room_Name = roomName;
  ScreenParts::Write(mID_Text, roomName);
  ShowOnly(startMatchScreen);
  ScreenParts::Show(matchID_Obj, page->roomCodeBox);
  ScreenParts::Show(waitTextObj, page->hostAwaited);
  ScreenParts::Show(startMatchButton, page->startButton);
  ScreenParts::Write(opponentLeftText, page->opponentLeft);
  if (page->opponentShown) ShowOpponent();
  else ShowWaiting();
  // The host's room carries the object the start call travels by.
  platform::net::NetClient* client = Client();
  // Only the master client in state 0 creates the object, and the search keeps a repeated state 0
  // from making a second. SendStartCall later needs it to send through.
  if (state == 0 && client && client->IsMasterClient() &&
      !object().runtime().FindObjectOfType<ChallengeMatchStarter>(true))
    client->InstantiateRoomObject(ChallengeMatchStarter::kTemplateName);
}

// ---- The match ----

void ChallengeMultiplayerSettings::SetEnemyTeam(const PlayerList& team) {
  opponentTeamFromNetworkController = team;
  PF_NetworkController* network = PF_NetworkController::Instance();
  platform::net::NetClient* client = Client();
  const platform::net::Room* room = client ? client->currentRoom() : nullptr;
  const platform::net::Player* host = room ? room->FindPlayer(room->masterActor) : nullptr;
  const auto settings = host ? ReadSettings(host->properties) : std::nullopt;
  if (!settings) {
    platform::Log::Warning("challenge: the host's match settings are missing or malformed; no match");
    return;
  }
  // Assigned directly because SetStadium would refuse a stadium that this phone's player has not
  // bought, yet both phones must play in the host's.
  totalOvers = settings->totalOvers;
  stadiumSelected = settings->stadium;
  pitchSelected = settings->pitch;
  matchTimeSelected = settings->dayTime;
  // An empty team is logged but does not stop the hand-over; its name then keeps the default in
  // choices.
  if (myTeam.empty()) platform::Log::Warning("my team is null!!!");
  if (team.empty()) platform::Log::Warning("opp team is null!!!");
  MatchHandOver::Choices choices;
  choices.mode = MatchMode::ODI;
  choices.type = MatchTypes::ChallangeAFriend;
  if (!myTeam.empty()) choices.myTeamName = myTeam.front()->teamName;
  choices.myTeam = myTeam;
  if (!team.empty()) choices.enemyTeamName = team.front()->teamName;
  choices.enemyTeam = team;
  choices.overs = totalOvers;
  choices.difficulty = MatchDifficulty::Easy;
  choices.stadium = stadiumSelected;
  choices.pitch = pitchSelected;
  choices.dayTime = matchTimeSelected;
  MatchHandOver::Write(choices);
  if (network) network->isMultiplayerMatch = true;
  // SetOvers has no ownership test, so it can mark the button and update the price. The other
  // three choices are marked directly, since their fields are already set.
  SetOvers(totalOvers);
  SetUpParts::MarkChosen(allStadiumButtons, static_cast<int>(stadiumSelected));
  SetUpParts::MarkChosen(allPitchButtonsImage, static_cast<int>(pitchSelected));
  SetUpParts::MarkChosen(allDayTimeButtonsImage, static_cast<int>(matchTimeSelected));
  ShowSummary();
  // Takes the room out of view and closes it now that the opponent is known; ShowWaiting reverses
  // both.
  if (client) {
    client->SetMessageQueueRunning(true);
    client->SetRoomVisible(false);
    client->SetRoomOpen(false);
  }
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->HideAllBanners();
  if (AnalyticsController* analytics = AnalyticsController::GetInstance()) {
    analytics->MatchStarted();
    analytics->GameMode();
  }
}

// Shows the loading page first and sends the call after kStartDelay. With the later kLoadDelay,
// the host's load begins at least 0.1 + 0.5 = 0.6 after this method, plus the call's own travel.
void ChallengeMultiplayerSettings::StartMultiplayerChallengeAFriendMatch() {
  ShowRoomLoadingScreen("Starting Match ...");
  Invoke("SendStartCall", kStartDelay);
}

// RpcTarget::All includes the sender, so the host enters its match by the same StartChallengeMatch
// as the friend and needs no separate local start.
void ChallengeMultiplayerSettings::SendStartCall() {
  const ChallengeMatchStarter* starter = object().runtime().FindObjectOfType<ChallengeMatchStarter>(true);
  if (!starter || !starter->CallRpc(kStartCall, platform::net::RpcTarget::All))
    platform::Log::Warning("challenge: the start call could not be sent");
}

// Runs when the remote call arrives. The queue is stopped before the delay begins, so that no
// network object arrives during the wait for LoadGameplay.
void ChallengeMultiplayerSettings::StartChallengeMatch() {
  MenuModesController::matchMode = MatchMode::ODI;
  // The other phone may be in its match already, making the match's network objects: they wait
  // for this phone's match scene, as the menu's load would end them.
  if (platform::net::NetClient* client = Client()) client->SetMessageQueueRunning(false);
  ScreenParts::Show(loadingScreen, true);
  MatchHandOver::RequestTeamMatch();
  Invoke("LoadGameplay", kLoadDelay);
}

void ChallengeMultiplayerSettings::LoadGameplay() {
  SetUpParts::ShowLoading(loadingScreen, loadingText, loadingSlider);
  MatchHandOver::LoadPreparedGameplay();
}

// Shares the name last given to ShowStartMatchScreen, not roomIDName, which holds the code typed
// for joining.
void ChallengeMultiplayerSettings::OnShareButtonClick() { platform::ShareSheet::Get().Share(ShareText(room_Name)); }

// ---- Leaving ----

void ChallengeMultiplayerSettings::LeaveMatch() {
  // Keeps this screen open on its loading page, unlike BackToMainMenu, which hides it.
  PF_NetworkController::LeaveRoom();
  ShowRoomLoadingScreen("Quiting Match ...");
}

void ChallengeMultiplayerSettings::ToMainMenu() {
  if (GameMenuManager* menu = GameMenuManager::instance()) menu->BackToMainMenu();
  ScreenParts::Show(&object(), false);
}

// Leaves the room after the menu is back, whereas BackToMainMenuFromLoading ends by calling
// Connect.
void ChallengeMultiplayerSettings::BackToMainMenu() {
  ToMainMenu();
  PF_NetworkController::LeaveRoom();
}

void ChallengeMultiplayerSettings::BackToMainMenuFromLoading() {
  ToMainMenu();
  PF_NetworkController::Connect();
}
