/*
 * Keeps accounts, tokens, teams and scores in PostgreSQL through libpqxx. The constructor migrates
 * the schema on a connection of its own, then builds a pool whose connections each prepare the
 * whole statement table; that order matters, since the statements name tables the migration
 * creates. Each storage method hands a lambda to Impl::Run, which borrows a connection, runs the
 * lambda in one transaction, commits and returns its result. A libpqxx failure inside the
 * transaction leaves Run as std::runtime_error, while a missing row is an ordinary result:
 * nullopt, an empty object or zero.
 */
#include "backend-server/PostgresStorage.h"

#include <array>
#include <pqxx/pqxx>
#include <stdexcept>
#include <string_view>

#include "backend-server/ConnectionPool.h"

namespace {

using Json = BackendStorage::Json;

// Held while the schema is checked, so two servers starting together do not both migrate.
constexpr long long kMigrationLock = 0x6261636b656e64;

// Element 0 takes an empty database to version 1, and a database at version v runs the elements
// from v on. A step that a database has already run is not run again, so editing it changes new
// databases only. In `tokens`, `issued` grows with each insert and orders tokens that expire at
// the same moment; in `teams`, `position` keeps the order in which teams were first added.
// `scores_rank` has the order that the `top` statement asks for.
constexpr std::array<std::string_view, BackendStorage::kSchemaVersion> kMigrations = {
    R"(CREATE TABLE accounts (
         id BIGSERIAL PRIMARY KEY,
         user_name TEXT NOT NULL UNIQUE,
         password_hash TEXT NOT NULL,
         device_id TEXT NOT NULL,
         device_type TEXT NOT NULL,
         current_team TEXT NOT NULL DEFAULT '',
         user_stat JSONB NOT NULL,
         purchases JSONB NOT NULL DEFAULT '{}');
       CREATE TABLE tokens (
         token_hash TEXT PRIMARY KEY,
         account_id BIGINT NOT NULL REFERENCES accounts(id),
         expires_at BIGINT NOT NULL,
         issued BIGSERIAL);
       CREATE INDEX tokens_by_account ON tokens(account_id, expires_at);
       CREATE TABLE teams (
         account_id BIGINT NOT NULL REFERENCES accounts(id),
         team_name TEXT NOT NULL,
         position BIGSERIAL,
         document JSONB NOT NULL,
         PRIMARY KEY (account_id, team_name));
       CREATE TABLE scores (
         account_id BIGINT NOT NULL REFERENCES accounts(id),
         field SMALLINT NOT NULL,
         score BIGINT NOT NULL,
         PRIMARY KEY (account_id, field));
       CREATE INDEX scores_rank ON scores(field, score DESC, account_id);)"};

struct Statement {
  const char* name;
  const char* sql;
};

// Run by name through exec_prepared, with arguments in the order of $1, $2 and so on. Documents
// are sent as text and cast to jsonb, then cast back to text when read. The ON CONFLICT clauses
// differ: `create_account` does nothing and returns no row, while `set_score` and `put_team`
// overwrite the value in the existing row, so a team keeps its old position.
constexpr std::array kStatements = {
    Statement{"create_account",
              "INSERT INTO accounts (user_name, password_hash, device_id, device_type, user_stat) "
              "VALUES ($1, $2, $3, $4, $5::jsonb) ON CONFLICT (user_name) DO NOTHING RETURNING id"},
    Statement{"credentials", "SELECT id, password_hash FROM accounts WHERE user_name = $1"},
    Statement{"add_token", "INSERT INTO tokens (token_hash, account_id, expires_at) VALUES ($1, $2, $3)"},
    Statement{"trim_tokens",
              "DELETE FROM tokens WHERE account_id = $1 AND token_hash NOT IN "
              "(SELECT token_hash FROM tokens WHERE account_id = $1 AND expires_at > $2 "
              "ORDER BY expires_at DESC, issued DESC LIMIT $3)"},
    Statement{"by_token",
              "SELECT a.id, a.user_name, a.current_team FROM tokens t JOIN accounts a ON a.id = t.account_id "
              "WHERE t.token_hash = $1 AND t.expires_at > $2"},
    Statement{"user_stat", "SELECT user_stat::text FROM accounts WHERE id = $1"},
    Statement{"set_user_stat", "UPDATE accounts SET user_stat = $2::jsonb WHERE id = $1"},
    Statement{"merge_wallet",
              "UPDATE accounts SET user_stat = user_stat || $2::jsonb, purchases = purchases || $2::jsonb WHERE id = $1"},
    Statement{"set_score",
              "INSERT INTO scores (account_id, field, score) VALUES ($1, $2, $3) "
              "ON CONFLICT (account_id, field) DO UPDATE SET score = excluded.score"},
    Statement{"teams", "SELECT document::text FROM teams WHERE account_id = $1 ORDER BY position"},
    Statement{"team", "SELECT document::text FROM teams WHERE account_id = $1 AND team_name = $2"},
    Statement{"put_team",
              "INSERT INTO teams (account_id, team_name, document) VALUES ($1, $2, $3::jsonb) "
              "ON CONFLICT (account_id, team_name) DO UPDATE SET document = excluded.document"},
    Statement{"set_current_team", "UPDATE accounts SET current_team = $2 WHERE id = $1"},
    Statement{"purchases", "SELECT purchases::text FROM accounts WHERE id = $1"},
    Statement{"set_purchases", "UPDATE accounts SET purchases = $2::jsonb WHERE id = $1"},
    Statement{"top",
              "SELECT a.id, a.user_name, a.current_team, s.score FROM scores s JOIN accounts a ON a.id = s.account_id "
              "WHERE s.field = $1 ORDER BY s.score DESC, s.account_id LIMIT $2"},
    Statement{"score", "SELECT score FROM scores WHERE account_id = $1 AND field = $2"},
    Statement{"schema_version", "SELECT version FROM schema_version"},
};

// The advisory lock belongs to the transaction and goes at commit or rollback. A second server
// waits there, then reads the version that the first one wrote and finds no steps left. An
// exception on the way undoes every step, as PostgreSQL can roll back table creation.
void Migrate(pqxx::connection& connection) {
  pqxx::work work(connection);
  work.exec("SELECT pg_advisory_xact_lock(" + std::to_string(kMigrationLock) + ")");
  work.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  const pqxx::result found = work.exec("SELECT version FROM schema_version");
  const int version = found.empty() ? 0 : found[0][0].as<int>();
  if (version > static_cast<int>(kMigrations.size()))
    throw std::runtime_error("postgres: the database's schema " + std::to_string(version) +
                             " is newer than this server's");
  for (auto step = static_cast<std::size_t>(version); step < kMigrations.size(); ++step)
    work.exec(std::string(kMigrations[step]));
  // The table holds a single row: a fresh database gets it here, so that the UPDATE below has a
  // row to change.
  if (found.empty()) work.exec("INSERT INTO schema_version VALUES (0)");
  work.exec("UPDATE schema_version SET version = " + std::to_string(kMigrations.size()));
  work.commit();
}

// Prepared statements belong to one connection, so a replacement connection needs them again
// before use.
std::unique_ptr<pqxx::connection> Open(const std::string& conninfo) {
  auto connection = std::make_unique<pqxx::connection>(conninfo);
  for (const Statement& statement : kStatements) connection->prepare(statement.name, statement.sql);
  return connection;
}

Json Document(const pqxx::field& field) {
  return Json::parse(field.as<std::string>());
}

// The array index is stored as the field number, so reordering the scores would give rows already
// stored another meaning. Runs in the caller's transaction.
void WriteScores(pqxx::work& work, long long accountId, const BackendStorage::Scores& scores) {
  for (std::size_t field = 0; field < scores.size(); ++field)
    work.exec_prepared("set_score", accountId, static_cast<int>(field), scores[field]);
}

}  // namespace

struct PostgresStorage::Impl {
  ConnectionPool<pqxx::connection> pool;

  Impl(const std::string& conninfo, int connections)
      : pool(static_cast<std::size_t>(connections), [conninfo] { return Open(conninfo); }) {}

  // One transaction on a pooled connection; a connection that broke is replaced.
  template <typename Body>
  auto Run(Body body) {
    // Declared outside the try so that the handlers can discard it. By then unwinding has
    // destroyed the work, which rolls back what was not committed.
    auto lease = pool.Borrow();
    try {
      pqxx::work work(*lease);
      // A void body leaves no result to hold across the commit, so it gets its own branch.
      if constexpr (std::is_void_v<decltype(body(work))>) {
        body(work);
        work.commit();
      } else {
        // The result is returned only after the commit succeeds, so a caller does not receive an
        // id from a transaction that failed.
        auto result = body(work);
        work.commit();
        return result;
      }
    } catch (const pqxx::broken_connection& broken) {
      // This handler comes first because broken_connection derives from failure, whose handler
      // would otherwise catch it.
      lease.Discard();
      throw std::runtime_error(std::string("postgres: ") + broken.what());
    } catch (const pqxx::failure& failure) {
      // A failed statement, such as one that breaks a constraint, leaves the connection usable, so
      // it is discarded only if it has closed.
      if (!lease->is_open()) lease.Discard();
      throw std::runtime_error(std::string("postgres: ") + failure.what());
    }
  }
};

PostgresStorage::PostgresStorage(const std::string& conninfo, int connections) {
  {
    pqxx::connection first(conninfo);
    Migrate(first);
  }
  // At least one connection: a negative count would turn into a huge one when Impl casts it to
  // size_t.
  impl_ = std::make_unique<Impl>(conninfo, std::max(1, connections));
}

PostgresStorage::~PostgresStorage() = default;

// The unique user name decides, with no lookup beforehand, so of two simultaneous requests for one
// new name just one gets an id and the other gets nullopt. The scores commit together with the
// account.
std::optional<long long> PostgresStorage::CreateAccount(const NewAccount& account, const Scores& scores) {
  return impl_->Run([&](pqxx::work& work) -> std::optional<long long> {
    const pqxx::result made = work.exec_prepared("create_account", account.userName, account.passwordHash,
                                                 account.deviceId, account.deviceType, account.userStat.dump());
    if (made.empty()) return std::nullopt;
    const long long id = made[0][0].as<long long>();
    WriteScores(work, id, scores);
    return id;
  });
}

std::optional<BackendStorage::Credentials> PostgresStorage::FindCredentials(const std::string& userName) {
  return impl_->Run([&](pqxx::work& work) -> std::optional<Credentials> {
    const pqxx::result found = work.exec_prepared("credentials", userName);
    if (found.empty()) return std::nullopt;
    return Credentials{found[0][0].as<long long>(), found[0][1].as<std::string>()};
  });
}

// The new token is inserted first, so it takes part in the trimming. With now 150, keep 2, stored
// tokens expiring at 100, 200 and 300 and the new one at 400, the delete removes 100 as expired
// and 200 as over the limit.
void PostgresStorage::AddToken(long long accountId, const std::string& tokenHash, long long now,
                               long long expiresAt, int keep) {
  impl_->Run([&](pqxx::work& work) {
    work.exec_prepared("add_token", tokenHash, accountId, expiresAt);
    work.exec_prepared("trim_tokens", accountId, now, keep);
  });
}

// A token whose expiry equals `now` is already expired, and an expired token gives the same
// nullopt as an unknown one.
std::optional<BackendStorage::Account> PostgresStorage::FindByToken(const std::string& tokenHash, long long now) {
  return impl_->Run([&](pqxx::work& work) -> std::optional<Account> {
    const pqxx::result found = work.exec_prepared("by_token", tokenHash, now);
    if (found.empty()) return std::nullopt;
    return Account{found[0][0].as<long long>(), found[0][1].as<std::string>(), found[0][2].as<std::string>()};
  });
}

// An unknown account reads as an empty object, not as an error.
Json PostgresStorage::UserStat(long long accountId) {
  return impl_->Run([&](pqxx::work& work) {
    const pqxx::result found = work.exec_prepared("user_stat", accountId);
    return found.empty() ? Json::object() : Document(found[0][0]);
  });
}

// Replaces the whole document and writes the scores in the same transaction, so neither is stored
// without the other.
void PostgresStorage::SetUserStat(long long accountId, const Json& userStat, const Scores& scores) {
  impl_->Run([&](pqxx::work& work) {
    work.exec_prepared("set_user_stat", accountId, userStat.dump());
    WriteScores(work, accountId, scores);
  });
}

// The jsonb `||` replaces whole values at the top level: {"a":1,"b":2} with {"b":5} gives
// {"a":1,"b":5}. One UPDATE changes both the stats and the purchases, so the two agree on these
// keys afterwards.
void PostgresStorage::MergeWallet(long long accountId, const Json& keys) {
  impl_->Run([&](pqxx::work& work) { work.exec_prepared("merge_wallet", accountId, keys.dump()); });
}

std::vector<Json> PostgresStorage::Teams(long long accountId) {
  return impl_->Run([&](pqxx::work& work) {
    std::vector<Json> teams;
    for (const pqxx::row& row : work.exec_prepared("teams", accountId)) teams.push_back(Document(row[0]));
    return teams;
  });
}

std::optional<Json> PostgresStorage::Team(long long accountId, const std::string& teamName) {
  return impl_->Run([&](pqxx::work& work) -> std::optional<Json> {
    const pqxx::result found = work.exec_prepared("team", accountId, teamName);
    if (found.empty()) return std::nullopt;
    return Document(found[0][0]);
  });
}

// Saving a team also makes it the current one, in the same transaction. A team saved again keeps
// its place in Teams.
void PostgresStorage::PutTeam(long long accountId, const std::string& teamName, const Json& document) {
  impl_->Run([&](pqxx::work& work) {
    work.exec_prepared("put_team", accountId, teamName, document.dump());
    work.exec_prepared("set_current_team", accountId, teamName);
  });
}

// `current_team` is plain text with no foreign key, so the name is not checked against the stored
// teams.
void PostgresStorage::SetCurrentTeam(long long accountId, const std::string& teamName) {
  impl_->Run([&](pqxx::work& work) { work.exec_prepared("set_current_team", accountId, teamName); });
}

Json PostgresStorage::Purchases(long long accountId) {
  return impl_->Run([&](pqxx::work& work) {
    const pqxx::result found = work.exec_prepared("purchases", accountId);
    return found.empty() ? Json::object() : Document(found[0][0]);
  });
}

// Overwrites the purchases alone; the stats stay as they were, unlike in MergeWallet.
void PostgresStorage::SetPurchases(long long accountId, const Json& items) {
  impl_->Run([&](pqxx::work& work) { work.exec_prepared("set_purchases", accountId, items.dump()); });
}

// Equal scores are ordered by the lower account id, which keeps the ranking the same between
// calls. Accounts without a score row for the field do not appear.
std::vector<BackendStorage::Ranked> PostgresStorage::Top(int field, int limit) {
  return impl_->Run([&](pqxx::work& work) {
    std::vector<Ranked> ranked;
    for (const pqxx::row& row : work.exec_prepared("top", field, limit))
      ranked.push_back({{row[0].as<long long>(), row[1].as<std::string>(), row[2].as<std::string>()},
                        row[3].as<long long>()});
    return ranked;
  });
}

// No row reads as 0, the same as a stored score of 0.
long long PostgresStorage::Score(long long accountId, int field) {
  return impl_->Run([&](pqxx::work& work) {
    const pqxx::result found = work.exec_prepared("score", accountId, field);
    return found.empty() ? 0LL : found[0][0].as<long long>();
  });
}

int PostgresStorage::SchemaVersion() {
  return impl_->Run([&](pqxx::work& work) {
    const pqxx::result found = work.exec_prepared("schema_version");
    return found.empty() ? 0 : found[0][0].as<int>();
  });
}
