#pragma once
// The one client of the game's REST backend. Each request runs as a timed routine with a 10 s
// time-out and ends in exactly one of its two static events, which receive the reply text or the
// error text. Requests that need an account do nothing at all while no account token is stored.
// Created from the template "Singleton/QBWPFBackEnd" on first use and kept across scene loads.
// The account token is sent only in the "Authorization" header and never logged. An answered
// registration or login is reported to analytics ("SignUp", "SignIn") after its event. The
// team-wise result asks for the menu's team, or, at a match's end (no menu), the user's side.
#include <cstdint>
#include <string>
#include <string_view>

#include "backend/BackendDocuments.h"
#include "backend/BackendReply.h"
#include "menus/MatchMode.h"
#include "platform/Component.h"
#include "platform/HttpRequest.h"
#include "platform/Json.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Event.h"

class QBWPFBackend : public platform::Component,
                     public platform::SingleInstance<QBWPFBackend>,
                     public BackendDocuments {
 public:
  using BackendEvent = platform::ui::Event<const std::string&>;

  static constexpr std::string_view TEMPLATE_NAME = "Singleton/QBWPFBackEnd";
  static constexpr double TIMEOUT_SECONDS = 10;

  static constexpr std::string_view REGISTER_URL = "api/v1/auth/register";
  static constexpr std::string_view POSTLOGIN_URL = "api/v1/auth/login";
  static constexpr std::string_view GETPPROFILE_URL = "api/v1/getProfile";
  static constexpr std::string_view GETUSERSTATS_URL = "api/v1/player_stat/get_by_user";
  static constexpr std::string_view POSTPLAYERSTATSUPDATE_URL = "api/v1/player_stat";
  static constexpr std::string_view GETSCORE_URL = "api/v1/player_stat/get_by_query";
  static constexpr std::string_view GETTEAMMATCH_URL = "api/v1/team_match/get_by_team/";
  static constexpr std::string_view GETTEAMWISERESULT_URL = "api/v1/team_match/list";
  static constexpr std::string_view POSTTEAMMATCHSTATSUPDATE_URL = "api/v1/team_match";
  static constexpr std::string_view GETVERSION_URL = "api/v1/version";
  static constexpr std::string_view POSTUpdatePurchase_URL = "api/v1/purchase";
  static constexpr std::string_view POSTUserCurrency_URL = "api/v1/player_stat/item";

  static inline BackendEvent onPostRegisterComplete, onPostRegisterFailed;
  static inline BackendEvent onPostLoginComplete, onPostLoginFailed;
  static inline BackendEvent onGetProfileComplete, onGetProfileFailed;
  static inline BackendEvent onGetProfileComplete_Register, onGetProfileFailed_Register;
  static inline BackendEvent OnGetUserStatsComplete, OnGetUserStatsFailed;
  static inline BackendEvent onPostPlayerStatsUpdateComplete, onPostPlayerStatsUpdateFailed;
  static inline BackendEvent onGetScoresComplete, onGetScoresFailed;
  static inline BackendEvent onGetTeamMatchComplete, onGetTeamMatchFailed;
  static inline BackendEvent onGetTeamWiseResultComplete, onGetTeamWiseResultFailed;
  static inline BackendEvent onPostTeamMatchStatsUpdateComplete, onPostTeamMatchStatsUpdateFailed;
  static inline BackendEvent OnGetVersionComplete, OnGetVersionFailed;
  static inline BackendEvent OnPostUpdatePurchaseComplete, OnPostUpdatePurchaseFailed;
  static inline BackendEvent OnPostUserCurrencyComplete, OnPostUserCurrencyFailed;

  // The purchases table (a dictionary of store keys).
  platform::Json::Value userPurchases;
  // The gold balls and trophies last seen in a server purchases table.
  int balls = 0;
  int trophy = 0;

  // The instance; the first call makes it from its template and loads the purchases table.
  // nullptr (with an error) when there is no runtime or no such template.
  static QBWPFBackend* GetInstance();
  // The backend's base address (the CRICKET_BACKEND_URL setting); it ends with "/".
  static std::string BASE_URL();

  void RegisterUser(const std::string& userName, const std::string& password);
  void PostLogin(const std::string& userName, const std::string& password);
  void GetProfile(bool forLogin);
  void GetUserStats();
  void PostPlayerStatsUpdate();
  void GetScore(int limit, const std::string& parameterType);
  void GetTeamMatch(MatchMode matchMode);
  void GetTeamWiseResult();
  void PostTeamMatchStatsUpdate();
  void GetVersion();
  void PostUpdatePurchase();
  // Asked for while one is in flight, the post waits for its answer and goes once, with the wallet
  // as it is then.
  void PostUserCurrency();

  // Loads the purchases table from the encrypted store, or stores an empty one.
  void Initialize();

  // ---- Purchases table entries (the wallet and the locker room write them) ----
  enum class PurchaseInfoSaveType : std::int32_t { k_int = 0, k_string = 1 };
  // Sets one entry (intValue for k_int, stringValue for k_string) and stores the whole table;
  // sends nothing.
  void SetPurchase(const std::string& key, int intValue, const std::string& stringValue,
                   PurchaseInfoSaveType type);
  // Files a server's purchases table (the login profile's) into the store: its accepted entries
  // (PurchaseFiling) become the table in memory and are written to their keys, then the wallet
  // takes the table's gold balls and trophies. Each refused entry is a warning; the stored
  // "user_purchases" text is left for the next change to rewrite.
  void GetPurchaseFromServer(platform::Json::Value table);

 protected:
  void OnCreate() override { ClaimKeptInstance(); }

 private:
  enum class Auth { None, Account, Version };
  struct Call {
    platform::HttpRequest request;
    BackendEvent* complete;
    BackendEvent* failed;
    BackendReply::Kind reading = BackendReply::Kind::Unread;
    // A failure the game goes on from unseen (the start-up's version check) is a debug line only.
    bool quiet = false;
    // The wallet's post, of which one at a time is in flight.
    bool wallet = false;
    // The registration action an answered request reports ("SignUp", "SignIn").
    const char* registrationAction = nullptr;
  };

  // A GET or a POST of the path (and query) under the base address.
  static platform::HttpRequest GetRequest(std::string_view path, std::string query = {});
  static platform::HttpRequest PostRequest(std::string_view path, std::vector<platform::HttpField> form);
  // Adds the request's "Authorization" and starts its routine; an account request without a
  // stored token is dropped (false).
  bool Send(Auth auth, Call call);
  // Ends the wallet's post in flight and sends the one asked for meanwhile, if any.
  void WalletPostEnded();
  platform::Routine Request(Call call);
  static void Raise(BackendEvent& event, const std::string& text);

  // Wallet posts go one at a time, each with the wallet as it is when sent: two in flight could
  // reach the server in either order and leave it the older balances.
  bool walletPosting_ = false;
  bool walletAgain_ = false;
};
