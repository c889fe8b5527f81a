/*
 * Sends the game's REST calls and keeps the purchases table in memory and in the encrypted store.
 * A public method builds a Call, which pairs a request with its two events; Send adds the
 * authorization and starts the Request routine, which waits for the answer, lets BackendReply read
 * it and raises one of the events. A login profile also has its purchases table filed before its
 * event goes out. Wallet posts share two flags that let one run at a time, so their routine must
 * report its end whatever the outcome.
 */
#include "backend/QBWPFBackend.h"

#include <optional>
#include <utility>
#include <variant>

#include "backend/BackendSettings.h"
#include "backend/PurchaseFiling.h"
#include "data/PF_BackendData.h"
#include "economy/AnalyticsController.h"
#include "economy/CurrencyManager.h"
#include "data/CurrentMatchTeam.h"
#include "economy/LockerRoomController.h"
#include "match/MatchController.h"
#include "menus/GameMenuManager.h"
#include "platform/DeviceIdentifier.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"

namespace {

using platform::HttpRequest;
using platform::Json;
using Kind = BackendReply::Kind;

constexpr std::string_view kPurchasesKey = "user_purchases";
constexpr std::string_view kDeviceType = "Desktop";

std::vector<platform::HttpField> AccountForm(const std::string& userName, const std::string& password) {
  return {{"username", userName},
          {"password", password},
          {"device_id", platform::DeviceIdentifier::Get()},
          {"device_type", std::string(kDeviceType)}};
}

}  // namespace

QBWPFBackend* QBWPFBackend::GetInstance() {
  if (QBWPFBackend* live = Get()) return live;
  QBWPFBackend* made = InstantiateKept(TEMPLATE_NAME, "backend client");
  // Only a newly made instance loads the table; a live one keeps what it has in memory.
  if (made) made->Initialize();
  return made;
}

std::string QBWPFBackend::BASE_URL() {
  return BackendSettings::BaseUrl();
}

// The empty dictionary comes first so that userPurchases is one on every way out, which
// SetPurchase relies on when it indexes by key.
void QBWPFBackend::Initialize() {
  userPurchases = Json::Value::object();
  if (!platform::SecurePrefs::HasKey(kPurchasesKey)) {
    platform::SecurePrefs::SetString(kPurchasesKey, Json::Dump(userPurchases));
    return;
  }
  std::string error;
  auto stored = Json::Parse(platform::SecurePrefs::GetString(kPurchasesKey), error);
  // The stored text stays as it is until the table is next written, so nothing is lost here.
  if (!stored || !stored->is_object()) {
    platform::Log::Error("the stored purchases table cannot be read ({}); starting from an empty one",
                         stored ? "not a dictionary" : error);
    return;
  }
  userPurchases = std::move(*stored);
}

void QBWPFBackend::SetPurchase(const std::string& key, int intValue, const std::string& stringValue,
                               PurchaseInfoSaveType type) {
  if (!userPurchases.is_object()) {
    platform::Log::Error("User Purchases Hash is not Initialized");
    Initialize();
  }
  // A type outside the two known values returns before the store is written.
  if (type == PurchaseInfoSaveType::k_int)
    userPurchases[key] = intValue;
  else if (type == PurchaseInfoSaveType::k_string)
    userPurchases[key] = stringValue;
  else
    return;
  platform::SecurePrefs::SetString(kPurchasesKey, Json::Dump(userPurchases));
}

// Replaces the table in memory and does not merge: an entry that was refused or not sent is gone
// from userPurchases afterwards. The cards are cleared before the check, so this happens for a
// profile without a table too.
void QBWPFBackend::GetPurchaseFromServer(platform::Json::Value table) {
  // The account's cards come back with its table; none stays on a player of the device's eleven.
  if (LockerRoomController* locker = LockerRoomController::GetInstance()) locker->ClearEverySkill();
  if (!table.is_object()) {
    platform::Log::Warning("backend: the login profile holds no purchases table; nothing is filed");
    return;
  }
  PurchaseFiling::Result filed = PurchaseFiling::File(table);
  for (const std::string& reason : filed.refused)
    platform::Log::Warning("backend: an entry of the server's purchases table is skipped: {}", reason);
  // Copied before the next line moves the table out of the result.
  purchase_FromProfile = filed.table;
  userPurchases = std::move(filed.table);
  for (const PurchaseFiling::Entry& entry : filed.entries) {
    if (const int* number = std::get_if<int>(&entry.value))
      platform::SecurePrefs::SetInt(entry.key, *number);
    else
      platform::SecurePrefs::SetString(entry.key, std::get<std::string>(entry.value));
  }
  // A balance that is missing or was refused keeps its last value: with balls at 40 and only 3
  // trophies in the table, the wallet is given 40 and 3.
  balls = filed.balls.value_or(balls);
  trophy = filed.trophy.value_or(trophy);
  if (CurrencyManager* wallet = CurrencyManager::GetInstance()) {
    wallet->myWallet.SetBallsFromServer(balls);
    wallet->myWallet.SetTrophiesFromServer(trophy);
  }
}

// ---- Requests ----

void QBWPFBackend::RegisterUser(const std::string& userName, const std::string& password) {
  // The call holds only the addresses of its events; they are static members, so they outlast the
  // request.
  Call call{PostRequest(REGISTER_URL, AccountForm(userName, password)), &onPostRegisterComplete, &onPostRegisterFailed};
  call.registrationAction = "SignUp";
  Send(Auth::None, std::move(call));
}

void QBWPFBackend::PostLogin(const std::string& userName, const std::string& password) {
  Call call{PostRequest(POSTLOGIN_URL, AccountForm(userName, password)), &onPostLoginComplete, &onPostLoginFailed};
  call.registrationAction = "SignIn";
  Send(Auth::None, std::move(call));
}

void QBWPFBackend::GetProfile(bool forLogin) {
  // Both cases ask the same address. The event pair tells the listeners which flow is answered,
  // and only LoginProfile makes Request file the purchases table.
  if (forLogin)
    Send(Auth::Account,
         {GetRequest(GETPPROFILE_URL), &onGetProfileComplete, &onGetProfileFailed, Kind::LoginProfile});
  else
    Send(Auth::Account, {GetRequest(GETPPROFILE_URL), &onGetProfileComplete_Register,
                         &onGetProfileFailed_Register, Kind::Profile});
}

void QBWPFBackend::GetUserStats() {
  Send(Auth::Account,
       {GetRequest(GETUSERSTATS_URL), &OnGetUserStatsComplete, &OnGetUserStatsFailed, Kind::UserStats});
}

void QBWPFBackend::PostPlayerStatsUpdate() {
  // The statistics travel as JSON text inside one form field, not as the body itself.
  Send(Auth::Account, {PostRequest(POSTPLAYERSTATSUPDATE_URL, {{"userStat", Json::Dump(userStats)}}),
                       &onPostPlayerStatsUpdateComplete, &onPostPlayerStatsUpdateFailed});
}

void QBWPFBackend::GetScore(int limit, const std::string& parameterType) {
  // The parameter's name becomes the query key: a limit of 10 and "runs" give
  // "limit=10&runs=true".
  const std::string query =
      "limit=" + std::to_string(limit) + "&" + HttpRequest::Escape(parameterType) + "=true";
  Send(Auth::Account, {GetRequest(GETSCORE_URL, query), &onGetScoresComplete, &onGetScoresFailed});
}

void QBWPFBackend::GetTeamMatch(MatchMode matchMode) {
  const GameMenuManager* menu = GameMenuManager::instance();
  Json::Value players = Json::Value::array();
  // Empty places in the eleven are skipped, so the list may be shorter than the team; without a
  // menu it is an empty array.
  if (menu)
    for (const auto& player : menu->myTopEleven)
      if (player) players.push_back(player->playerName);
  Json::Value filter = {{"players", std::move(players)}};
  // Only these two modes narrow the search; for another mode the filter carries the players alone.
  if (matchMode == MatchMode::T20 || matchMode == MatchMode::TestMatch)
    filter["match_type"] = std::string(EnumNames<MatchMode>::Name(matchMode));
  const std::string team = menu ? menu->SelectedTeamName : std::string();
  // Both go into the address escaped: a team name or a player name may hold any character.
  const std::string path = std::string(GETTEAMMATCH_URL) + HttpRequest::Escape(team);
  Send(Auth::Account, {GetRequest(path, "filter=" + HttpRequest::Escape(Json::Dump(filter))),
                       &onGetTeamMatchComplete, &onGetTeamMatchFailed, Kind::TeamMatch});
}

void QBWPFBackend::GetTeamWiseResult() {
  // At a match's end the menu is not loaded: the user's side of the match is that team.
  const GameMenuManager* menu = GameMenuManager::instance();
  const MatchController* match = MatchController::Get();
  std::string team = menu ? menu->SelectedTeamName : match && match->myTeam ? match->myTeam->TeamName : std::string();
  const Json::Value filter = {{"team_name", std::move(team)}};
  Send(Auth::Account, {GetRequest(GETTEAMWISERESULT_URL, "filter=" + HttpRequest::Escape(Json::Dump(filter))),
                       &onGetTeamWiseResultComplete, &onGetTeamWiseResultFailed, Kind::TeamWiseResult});
}

void QBWPFBackend::PostTeamMatchStatsUpdate() {
  Send(Auth::Account, {PostRequest(POSTTEAMMATCHSTATSUPDATE_URL, {{"teamStat", Json::Dump(teamMatchStats)}}),
                       &onPostTeamMatchStatsUpdateComplete, &onPostTeamMatchStatsUpdateFailed});
}

void QBWPFBackend::GetVersion() {
  // Uses the version token from the settings, so it goes out with no account stored. The final
  // true marks the call quiet.
  Send(Auth::Version, {GetRequest(GETVERSION_URL), &OnGetVersionComplete, &OnGetVersionFailed,
                       BackendReply::Kind::Unread, true});
}

void QBWPFBackend::PostUpdatePurchase() {
  Send(Auth::Account, {PostRequest(POSTUpdatePurchase_URL, {{"purchaseItems", Json::Dump(userPurchases)}}),
                       &OnPostUpdatePurchaseComplete, &OnPostUpdatePurchaseFailed});
}

void QBWPFBackend::PostUserCurrency() {
  // Only a flag is kept, not the balances: three calls during one post lead to a single further
  // post, which reads the wallet when it is sent.
  if (walletPosting_) {
    walletAgain_ = true;
    return;
  }
  const Json::Value wallet = {{"currency_ball", Currency::Stored(Currency::kBalls)},
                              {"currency_trophies", Currency::Stored(Currency::kTrophies)}};
  Call call{PostRequest(POSTUserCurrency_URL, {{"userStat", Json::Dump(wallet)}}), &OnPostUserCurrencyComplete,
            &OnPostUserCurrencyFailed};
  call.wallet = true;
  // Send returns false when no token is stored. Taking its result keeps the flag down then, as no
  // routine will run to lower it.
  walletPosting_ = Send(Auth::Account, std::move(call));
}

void QBWPFBackend::WalletPostEnded() {
  walletPosting_ = false;
  if (!walletAgain_) return;
  // Both flags must be down before the call below: with walletPosting_ still set it would only
  // note another wish, and with walletAgain_ still set one extra post would follow.
  walletAgain_ = false;
  PostUserCurrency();
}

// ---- The request frame ----

platform::HttpRequest QBWPFBackend::GetRequest(std::string_view path, std::string query) {
  // The paths have no leading slash and are joined to the base address as they are. The query must
  // arrive already escaped, since only the "?" is added here.
  HttpRequest request = HttpRequest::Get(BASE_URL() + std::string(path) + (query.empty() ? "" : "?" + query));
  request.timeoutSeconds = TIMEOUT_SECONDS;
  return request;
}

platform::HttpRequest QBWPFBackend::PostRequest(std::string_view path,
                                                std::vector<platform::HttpField> form) {
  HttpRequest request = HttpRequest::Post(BASE_URL() + std::string(path), std::move(form));
  request.timeoutSeconds = TIMEOUT_SECONDS;
  return request;
}

bool QBWPFBackend::Send(Auth auth, Call call) {
  if (auth == Auth::Account) {
    // Read from the store for each request, so a token saved by a login applies to the next call.
    // With none, the method returns before any routine starts and neither event is raised.
    std::string token = platform::SecurePrefs::GetString(PF_BackendData::TOKEN);
    if (token.empty()) return false;
    call.request.headers.push_back({"Authorization", std::move(token)});
  } else if (auth == Auth::Version) {
    call.request.headers.push_back({"Authorization", "Bearer " + BackendSettings::VersionToken()});
  }
  StartRoutine(Request(std::move(call)));
  return true;
}

// The call is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's object would dangle once the routine is suspended.
platform::Routine QBWPFBackend::Request(Call call) {
  std::optional<platform::HttpReply> reply;
  // The callback writes through a reference to reply, which stays valid across the wait because it
  // is in the frame too. pending is declared after reply, so it is destroyed before it.
  const platform::HttpClient::Pending pending = runtime().GetSystem<platform::HttpClient>().Send(
      call.request, [&reply](platform::HttpReply answer) { reply = std::move(answer); });
  co_await platform::Wait::Until([&reply] { return reply.has_value(); });

  std::string error = reply->error;
  // An answer that arrived can still count as failed: the text Keep returns is treated like a
  // transport error and goes to the failed event.
  if (error.empty()) error = BackendReply::Keep(call.reading, reply->body, *this).value_or("");
  if (!error.empty()) {
    if (call.quiet)
      platform::Log::Message("backend: {} failed: {}", call.request.url, error);
    else
      platform::Log::Warning("backend: {} failed: {}", call.request.url, error);
    BackendReply::Fail(call.reading, *this);
    Raise(*call.failed, error);
  } else {
    // Filed before the event, so listeners already find the new table and balances.
    if (call.reading == Kind::LoginProfile) GetPurchaseFromServer(purchase_FromProfile);
    Raise(*call.complete, reply->body);
    if (call.registrationAction)
      if (AnalyticsController* analytics = AnalyticsController::GetInstance())
        analytics->RegistrationActionAnalytics(call.registrationAction);
  }
  // Stands outside both branches: if a failed post did not end here, walletPosting_ would stay set
  // and every later wallet post would only be noted.
  if (call.wallet) WalletPostEnded();
}

void QBWPFBackend::Raise(BackendEvent& event, const std::string& text) {
  if (event.listenerCount() > 0) event.Invoke(text);
}
