#pragma once
// The backend's storage in one SQLite file: write-ahead log, one writer connection that every
// write waits for, a pool of reader connections, statements prepared once per connection.
#include <filesystem>
#include <memory>

#include "backend-server/BackendStorage.h"

class SqliteStorage : public BackendStorage {
 public:
  // Opens or creates the file and migrates its schema.
  explicit SqliteStorage(const std::filesystem::path& file, int readers = 8);
  ~SqliteStorage() override;

  std::optional<long long> CreateAccount(const NewAccount& account, const Scores& scores) override;
  std::optional<Credentials> FindCredentials(const std::string& userName) override;
  void AddToken(long long accountId, const std::string& tokenHash, long long now, long long expiresAt, int keep) override;
  std::optional<Account> FindByToken(const std::string& tokenHash, long long now) override;
  Json UserStat(long long accountId) override;
  void SetUserStat(long long accountId, const Json& userStat, const Scores& scores) override;
  void MergeWallet(long long accountId, const Json& keys) override;
  std::vector<Json> Teams(long long accountId) override;
  std::optional<Json> Team(long long accountId, const std::string& teamName) override;
  void PutTeam(long long accountId, const std::string& teamName, const Json& document) override;
  void SetCurrentTeam(long long accountId, const std::string& teamName) override;
  Json Purchases(long long accountId) override;
  void SetPurchases(long long accountId, const Json& items) override;
  std::vector<Ranked> Top(int field, int limit) override;
  long long Score(long long accountId, int field) override;
  int SchemaVersion() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
