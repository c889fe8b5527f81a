#pragma once
// The local backend's accounts and documents, in memory, and the answer to each endpoint. Not
// locked: the server serialises every call. Inputs are as the requests carry them (decoded texts);
// anything malformed is answered with statusCode 400 and changes nothing.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class BackendStore {
 public:
  using Json = nlohmann::ordered_json;
  using Query = std::multimap<std::string, std::string>;

  // An HTTP status and the JSON body that goes with it.
  struct Reply {
    int status = 200;
    Json body;
  };

  struct Account {
    int id = 0;
    std::string userName;
    std::string passwordHash;
    std::string deviceId;
    std::string deviceType;
    // The team of the user's latest team request.
    std::string currentTeam;
    Json userStat;
    std::vector<Json> teams;
    Json purchaseItems = Json::object();
  };

  // Registration and login answer HTTP 200 and say how it went in "statusCode".
  Reply Register(const std::string& userName, const std::string& password, const std::string& deviceId,
                 const std::string& deviceType);
  Reply Login(const std::string& userName, const std::string& password);
  // The account a token was given to; nullptr for any other text.
  Account* FindByToken(std::string_view token);

  Reply Profile(const Account& account) const;
  Reply UserStats(const Account& account) const;
  Reply PostUserStats(Account& account, const std::string& document);
  // The wallet's "currency_ball" and "currency_trophies" into the statistics root.
  Reply PostCurrency(Account& account, const std::string& wallet);
  // "limit" and one "<prefix>_<field>=true": s_ single-player, m_ multiplayer, ba_ batsman,
  // bo_ bowler, fi_ fielder; a field is summed over the modes, a best figure is their highest.
  Reply Leaderboard(const Account& account, const Query& query) const;
  // The team's document, created on first request with a section for the filter's mode and its
  // players; a later request of another mode adds that mode's section.
  Reply TeamMatch(Account& account, const std::string& teamName, const std::string& filter);
  Reply TeamList(const Account& account, const std::string& filter) const;
  Reply PostTeamMatch(Account& account, const std::string& document);
  Reply PostPurchases(Account& account, const std::string& items);

  const Account* FindByName(std::string_view userName) const;

 private:
  std::string NewToken(const Account& account);

  std::vector<std::unique_ptr<Account>> accounts_;
  // Token to account id; ids count from 1 in the order of registration.
  std::map<std::string, int, std::less<>> tokens_;
};
