/*
 * Takes the quick match screen from its opening to the load of the match scene. OnEnable publishes
 * the own eleven and asks for a room, and the countdown begins when HidePreMatchMakingStatus is
 * called. Two endings compete: SetEnemyTeam when an opponent's eleven arrives, StartFallbackMatch
 * when OnFrame runs the countdown out. Each clears or finds cleared isCounting, writes its choices
 * through MatchHandOver, closes the room with the message queue paused, and schedules the same two
 * loading steps by name.
 */
#include "multiplayer/QuickMatchMultiplayerSetting.h"

#include <algorithm>
#include <cmath>

#include "economy/AdsManagerQW.h"
#include "economy/AnalyticsController.h"
#include "economy/CurrencyManager.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MatchHandOver.h"
#include "menus/SetUpParts.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/net/NetClient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Invoke is given these methods by name, so each string here must stay equal to the one passed to
// Invoke further down.
void QuickMatchMultiplayerSetting::RegisterMethods(platform::MethodTable& table) const {
  table.Add("ShowLoadingScreen", &QuickMatchMultiplayerSetting::ShowLoadingScreen);
  table.Add("ShowLoadingScreenForFakeMultiplayer", &QuickMatchMultiplayerSetting::ShowLoadingScreenForFakeMultiplayer);
  table.Add("LoadSceneAsync", &QuickMatchMultiplayerSetting::LoadSceneAsync);
}

std::string QuickMatchMultiplayerSetting::CounterLine(float secondsLeft) {
  // Rounds down: 29.98 gives "Time Left : 29 secs". OnFrame stops below kLastSecond before it
  // writes, so the lowest number the countdown shows is 5.
  return "Time Left : " + std::to_string(static_cast<int>(std::floor(secondsLeft))) + " secs";
}

// Runs at each showing of the screen, so it also undoes what an earlier showing left: a running
// countdown, the opponent's name and flag, the hidden back button and the loading overlay.
void QuickMatchMultiplayerSetting::OnEnable() {
  ShowPreMatchMakingStatus("Joining Lobby...");
  isCounting = false;
  // Published before the room is asked for, so that the eleven is among this player's properties
  // when an opponent meets it there. If it comes back empty, neither ending below starts a match.
  myTeam = PF_NetworkController::PublishMenuEleven();
  if (!myTeam.empty()) SetUpParts::ShowTeam(MyTeamName, MyTeamFlag, myTeam.front()->teamName);
  PF_NetworkController::JoinOrCreateQuickMatch();
  ScreenParts::Show(waitingForOppTextObj, true);
  ScreenParts::ShowWidget(OpponentTeamName, false);
  ScreenParts::ShowWidget(OpponentTeamFlag, false);
  ScreenParts::Show(waitText, false);
  ScreenParts::Show(backButton, true);
  ScreenParts::Show(loadingScreen, false);
  if (const GameMenuManager* menu = GameMenuManager::instance()) StadiumSelected = menu->DefaultStadium;
}

void QuickMatchMultiplayerSetting::ShowPreMatchMakingStatus(const std::string& status) {
  ScreenParts::Write(statusText, status);
  ScreenParts::ShowWidget(statusText, true);
  ScreenParts::ShowWidget(counterText, false);
}

void QuickMatchMultiplayerSetting::HidePreMatchMakingStatus() {
  ScreenParts::Write(statusText, "");
  ScreenParts::ShowWidget(statusText, false);
  ScreenParts::ShowWidget(counterText, true);
  StartCountDownTimer();
}

// Each call grants the full timeToWait again, whatever was left of an earlier countdown.
void QuickMatchMultiplayerSetting::StartCountDownTimer() {
  isCounting = true;
  counterValue = static_cast<float>(timeToWait);
}

void QuickMatchMultiplayerSetting::OnFrame() {
  if (!isCounting) return;
  counterValue -= static_cast<float>(runtime().deltaTime());
  // With timeToWait at 30 the fallback starts after about 25 seconds: a frame that takes 5.01 down
  // to 4.99 ends the count. isCounting is cleared before the call, so the next frame does not
  // start a second match.
  if (counterValue < kLastSecond) {
    counterValue = kLastSecond;
    isCounting = false;
    StartFallbackMatch();
    return;
  }
  ScreenParts::Write(counterText, CounterLine(counterValue));
}

void QuickMatchMultiplayerSetting::CloseRoomAndHoldMessages() {
  PF_NetworkController* network = PF_NetworkController::Instance();
  if (!network) return;
  platform::net::NetClient& client = network->Client();
  // Messages from the other phone wait from here until the match scene can receive them;
  // RTM_MatchSynchronizer::OnStart runs the queue again. Left running, the queue could deliver
  // match calls while this screen is still up.
  client.SetMessageQueueRunning(false);
  // Hidden and closed, the room takes no late joiner once the match is settled, be it against a
  // phone or a computer side.
  if (client.InRoom()) {
    client.SetRoomVisible(false);
    client.SetRoomOpen(false);
  }
}

void QuickMatchMultiplayerSetting::ShowOpponent(const std::string& teamName) {
  SetUpParts::ShowTeam(OpponentTeamName, OpponentTeamFlag, teamName);
  ScreenParts::Show(waitingForOppTextObj, false);
  ScreenParts::ShowWidget(statusText, false);
  ScreenParts::ShowWidget(counterText, false);
  // Without the button the player cannot go back during the 3.5 seconds in which the load is
  // already scheduled.
  ScreenParts::Show(backButton, false);
  ScreenParts::Show(waitText, true);
}

void QuickMatchMultiplayerSetting::SetEnemyTeam(const PlayerList& team) {
  opponentTeamFromNetworkController = team;
  // Stopped first, so that the countdown cannot start the fallback on top of the networked match.
  isCounting = false;
  if (myTeam.empty() || team.empty()) {
    platform::Log::Warning("quick online match: {} eleven is empty; no match", myTeam.empty() ? "the own" : "the opponent's");
    return;
  }
  MatchHandOver::Choices choices;
  choices.mode = MatchMode::ODI;
  choices.type = MatchTypes::MultiplayerRandomMatch;
  choices.myTeamName = myTeam.front()->teamName;
  choices.myTeam = myTeam;
  choices.enemyTeamName = team.front()->teamName;
  choices.enemyTeam = team;
  choices.overs = OversSelected;
  choices.difficulty = MatchDifficulty::Easy;
  choices.stadium = StadiumSelected;
  choices.pitch = PitchSelected;
  choices.dayTime = DayTimeSelected;
  // A refused hand-over returns before any side effect: the room stays open, the queue keeps its
  // state, no balls are taken and no load is scheduled.
  if (!MatchHandOver::Write(choices)) return;
  CloseRoomAndHoldMessages();
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->HideAllBanners();
  ShowOpponent(choices.enemyTeamName);
  Invoke("ShowLoadingScreen", kShowLoadingDelay);
  const GameMenuManager* menu = GameMenuManager::instance();
  if (CurrencyManager* wallet = CurrencyManager::GetInstance(); wallet && menu) {
    // The fee is taken after the hand-over has succeeded, and just when the balance covers it;
    // with a smaller balance the match goes on and nothing is taken. StartFallbackMatch has no
    // such step.
    if (wallet->myWallet.GetBalls() >= menu->QuickMultiplayerMatchFee) wallet->myWallet.BuyFromBalls(menu->QuickMultiplayerMatchFee);
  }
  if (AnalyticsController* analytics = AnalyticsController::GetInstance()) {
    analytics->MatchStarted();
    analytics->GameMode();
  }
}

void QuickMatchMultiplayerSetting::StartFallbackMatch() {
  ScreenParts::ShowWidget(counterText, false);
  if (myTeam.empty()) return;
  const std::string own = myTeam.front()->teamName;
  allTeamNames = SetUpParts::AvailableTeams();
  allEnemyTeamsAvailable = allTeamNames;
  // The own side is taken out of a copy, so the draw cannot set a team against itself, while
  // allTeamNames keeps the full list.
  if (const auto mine = std::find(allEnemyTeamsAvailable.begin(), allEnemyTeamsAvailable.end(), own);
      mine != allEnemyTeamsAvailable.end())
    allEnemyTeamsAvailable.erase(mine);
  if (allEnemyTeamsAvailable.empty()) {
    platform::Log::Warning("quick online match: no computer side to play instead");
    return;
  }
  const std::string drawn =
      allEnemyTeamsAvailable[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(allEnemyTeamsAvailable.size())))];
  MatchHandOver::Choices choices;
  choices.mode = MatchMode::ODI;
  choices.type = MatchTypes::SinglePlayerQuickMatch;
  choices.fakeMultiplayer = true;
  choices.myTeamName = own;
  choices.myTeam = myTeam;
  choices.enemyTeamName = drawn;
  choices.enemyTeam = MatchHandOver::DefaultSlots(drawn);
  choices.overs = OversSelected;
  choices.difficulty = MatchDifficulty::Easy;
  choices.stadium = StadiumSelected;
  // Pitch and time of day are drawn here, where the networked match uses PitchSelected and
  // DayTimeSelected.
  choices.pitch = static_cast<PitchCondition>(platform::Random::Range(0, 3));
  choices.dayTime = static_cast<DayTime>(platform::Random::Range(0, 3));
  if (!MatchHandOver::Write(choices)) return;
  enemyTeam = GameMenuManager::LineUpOrder(choices.enemyTeam);
  ShowOpponent(drawn);
  CloseRoomAndHoldMessages();
  Invoke("ShowLoadingScreenForFakeMultiplayer", kShowLoadingDelay);
}

// The overlay goes up and the match is requested kLoadDelay before LoadSceneAsync loads the
// prepared scene, so the request must stay in this earlier step.
void QuickMatchMultiplayerSetting::ShowLoadingScreen() {
  ScreenParts::Show(loadingScreen, true);
  MatchHandOver::RequestTeamMatch();
  Invoke("LoadSceneAsync", kLoadDelay);
}

void QuickMatchMultiplayerSetting::LoadSceneAsync() {
  SetUpParts::ShowLoading(loadingScreen, loadingText, loadingSlider);
  MatchHandOver::LoadPreparedGameplay();
}

void QuickMatchMultiplayerSetting::BackToMainMenu() {
  // A countdown left running could start the fallback match after the player has gone back to the
  // menu.
  isCounting = false;
  if (GameMenuManager* menu = GameMenuManager::instance()) menu->BackToMainMenu();
  ScreenParts::Show(&object(), false);
  PF_NetworkController::LeaveRoom();
}
