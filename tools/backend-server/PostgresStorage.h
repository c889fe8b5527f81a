#pragma once
// The backend's storage in a PostgreSQL database, for several server processes over one set of
// accounts: a pool of connections, statements prepared per connection, documents as jsonb. The
// schema is migrated at open under an advisory lock, so processes starting together agree.
#include <memory>
#include <string>

#include "backend-server/BackendStorage.h"

class PostgresStorage : public BackendStorage {
 public:
  // `conninfo` as libpq reads it ("host=/tmp/x port=5432 dbname=backend").
  explicit PostgresStorage(const std::string& conninfo, int connections = 8);
  ~PostgresStorage() override;

  std::optional<long long> CreateAccount(const NewAccount& account, const Scores& scores) override;
  std::optional<Credentials> FindCredentials(const std::string& userName) override;
  void AddToken(long long accountId, const std::string& tokenHash, long long now, long long expiresAt,
                int keep) override;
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
