#pragma once
// Where the backend keeps its accounts, tokens and documents. Every call is one transaction and may
// come from any thread; an implementation creates or migrates its schema when it opens and throws
// std::runtime_error when its database fails.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class BackendStorage {
 public:
  using Json = nlohmann::ordered_json;
  // A user's leaderboard figures, by the field's code (its place in the server's list of fields).
  using Scores = std::vector<long long>;

  // The schema both implementations migrate to.
  static constexpr int kSchemaVersion = 1;

  struct NewAccount {
    std::string userName;
    std::string passwordHash;
    std::string deviceId;
    std::string deviceType;
    Json userStat;
  };
  struct Credentials {
    long long id = 0;
    std::string passwordHash;
  };
  struct Account {
    long long id = 0;
    std::string userName;
    // The team of the user's latest team request.
    std::string currentTeam;
  };
  struct Ranked {
    Account account;
    long long score = 0;
  };

  virtual ~BackendStorage() = default;

  // The new account's id; nothing when the name is taken.
  virtual std::optional<long long> CreateAccount(const NewAccount& account, const Scores& scores) = 0;
  virtual std::optional<Credentials> FindCredentials(const std::string& userName) = 0;
  // Keeps a token's hash until `expiresAt` (seconds since the epoch, like `now`) and drops the
  // account's tokens expired by `now` and all but its newest `keep`.
  virtual void AddToken(long long accountId, const std::string& tokenHash, long long now, long long expiresAt, int keep) = 0;
  // The account of a token hash that has not expired by `now`.
  virtual std::optional<Account> FindByToken(const std::string& tokenHash, long long now) = 0;

  virtual Json UserStat(long long accountId) = 0;
  virtual void SetUserStat(long long accountId, const Json& userStat, const Scores& scores) = 0;
  // Writes the wallet's keys into the root of the statistics document and into the purchases
  // table, in one transaction, and leaves their other keys.
  virtual void MergeWallet(long long accountId, const Json& keys) = 0;

  // In the order first stored.
  virtual std::vector<Json> Teams(long long accountId) = 0;
  virtual std::optional<Json> Team(long long accountId, const std::string& teamName) = 0;
  // Stores the team's document and makes it the account's current team.
  virtual void PutTeam(long long accountId, const std::string& teamName, const Json& document) = 0;
  virtual void SetCurrentTeam(long long accountId, const std::string& teamName) = 0;

  virtual Json Purchases(long long accountId) = 0;
  virtual void SetPurchases(long long accountId, const Json& items) = 0;

  // Highest figure first, then in the order of registration.
  virtual std::vector<Ranked> Top(int field, int limit) = 0;
  virtual long long Score(long long accountId, int field) = 0;

  virtual int SchemaVersion() = 0;
};
