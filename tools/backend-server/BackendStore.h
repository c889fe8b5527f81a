#pragma once
// The backend's endpoints over its storage: checks what a request carries, answers it, and keeps
// what it changes. Safe from any thread; passwords are hashed with no lock held. Inputs are the
// decoded texts of the request; anything malformed is answered with statusCode 400 and changes nothing.
#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "backend-server/BackendStorage.h"
#include "backend-server/LoginThrottle.h"

class BackendStore {
 public:
  using Json = nlohmann::ordered_json;
  using Query = std::multimap<std::string, std::string>;
  using Account = BackendStorage::Account;

  // An HTTP status and the JSON body that goes with it.
  struct Reply {
    int status = 200;
    Json body;
  };

  struct Settings {
    // libsodium's password hash cost; the interactive limits by default.
    unsigned long long passwordOpsLimit;
    std::size_t passwordMemLimit;
    double tokenSeconds = 30.0 * 24 * 3600;
    // A login past this many live tokens of its account ends the oldest.
    int tokensKept = 8;
    LoginThrottle::Settings accountThrottle;
    LoginThrottle::Settings addressThrottle;

    Settings();
  };

  BackendStore(std::shared_ptr<BackendStorage> storage, Settings settings);

  // Registration and login answer HTTP 200 and say how it went in "statusCode".
  Reply Register(const std::string& userName, const std::string& password, const std::string& deviceId,
                 const std::string& deviceType);
  // `peer` is the client's address, throttled apart from the account.
  Reply Login(const std::string& userName, const std::string& password, const std::string& peer);
  // The account a live token was given to.
  std::optional<Account> FindByToken(std::string_view token);

  // The statistics, the team documents (the current team's first) and the purchases table.
  Reply Profile(const Account& account);
  Reply UserStats(const Account& account);
  Reply PostUserStats(const Account& account, const std::string& document);
  // The wallet's "currency_ball" and "currency_trophies" into the statistics root and the
  // purchases table, so a later login finds the balances in both.
  Reply PostCurrency(const Account& account, const std::string& wallet);
  // "limit" and one "<prefix>_<field>=true": s_ single-player, m_ multiplayer, ba_ batsman,
  // bo_ bowler, fi_ fielder; a field is summed over the modes, a best figure is their highest.
  Reply Leaderboard(const Account& account, const Query& query);
  // The team's document, created on first request with a section for the filter's mode and its
  // players; a later request of another mode adds that mode's section.
  Reply TeamMatch(const Account& account, const std::string& teamName, const std::string& filter);
  Reply TeamList(const Account& account, const std::string& filter);
  Reply PostTeamMatch(const Account& account, const std::string& document);
  Reply PostPurchases(const Account& account, const std::string& items);

  // The leaderboard's parameter names ("ba_total_six"), each at its field code.
  static const std::vector<std::string>& LeaderboardParameters();
  // A statistics document's figure for each leaderboard parameter.
  static BackendStorage::Scores Scores(const Json& userStat);

 private:
  Json ProfileTeams(const Account& account);
  Reply IssueToken(const BackendStorage::Credentials& credentials, const std::string& userName,
                   std::string_view message);

  std::shared_ptr<BackendStorage> storage_;
  Settings settings_;
  LoginThrottle accounts_;
  LoginThrottle addresses_;
  // Checked against when the user is unknown, so a login takes as long either way.
  std::string decoyHash_;
};
