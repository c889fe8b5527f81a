/*
 * Keeps accounts, tokens, teams and scores in one SQLite file. The constructor migrates the
 * schema, then sets up one writing connection and a pool of read-only ones. Changes go through
 * Impl::Write, which holds a mutex and one transaction around the caller's lambda; lookups go
 * through Impl::Read, which borrows a reader and, thanks to WAL, need not wait for the writer.
 * Inside a lambda, Database::Prepare hands out a cached statement as a Query, which must be gone
 * before the same statement is used again.
 */
#include "backend-server/SqliteStorage.h"

#include <sqlite3.h>

#include <array>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include "backend-server/ConnectionPool.h"

namespace {

using Json = BackendStorage::Json;

// Each step brings the schema from the version before it to its own number.
constexpr std::array<std::string_view, BackendStorage::kSchemaVersion> kMigrations = {
    R"(CREATE TABLE accounts (
         id INTEGER PRIMARY KEY,
         user_name TEXT NOT NULL UNIQUE,
         password_hash TEXT NOT NULL,
         device_id TEXT NOT NULL,
         device_type TEXT NOT NULL,
         current_team TEXT NOT NULL DEFAULT '',
         user_stat TEXT NOT NULL CHECK (json_valid(user_stat)),
         purchases TEXT NOT NULL DEFAULT '{}' CHECK (json_valid(purchases)));
       CREATE TABLE tokens (
         token_hash TEXT PRIMARY KEY,
         account_id INTEGER NOT NULL REFERENCES accounts(id),
         expires_at INTEGER NOT NULL);
       CREATE INDEX tokens_by_account ON tokens(account_id, expires_at);
       CREATE TABLE teams (
         account_id INTEGER NOT NULL REFERENCES accounts(id),
         team_name TEXT NOT NULL,
         position INTEGER NOT NULL,
         document TEXT NOT NULL CHECK (json_valid(document)),
         PRIMARY KEY (account_id, team_name));
       CREATE TABLE scores (
         account_id INTEGER NOT NULL REFERENCES accounts(id),
         field INTEGER NOT NULL,
         score INTEGER NOT NULL,
         PRIMARY KEY (account_id, field)) WITHOUT ROWID;
       CREATE INDEX scores_rank ON scores(field, score DESC, account_id);)"};

// Reads the message of the connection's latest error, so it must run before another SQLite call on
// `db` replaces it.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw std::runtime_error("sqlite: " + std::string(what) + ": " + sqlite3_errmsg(db));
}

// One statement in use: bound, stepped, and reset for its next use when it goes.
class Query {
 public:
  // Borrows both pointers: the Database that made the Query owns the statement and must outlive
  // it.
  Query(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  ~Query() {
    // A stepped statement cannot be bound again until it is reset, and an unfinished read keeps
    // its snapshot open. Clearing the bindings lets go of the copied texts.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  // Parameters count from 1, while result columns count from 0. Returning the Query lets calls be
  // chained on a temporary, which lives until the end of the full expression.
  Query& Bind(int index, long long value) {
    Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
  }
  Query& Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text. CreateAccount needs this, as it binds the
    // temporary string from dump() and steps the query in a later statement.
    Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  // True while there is a row.
  bool Step() {
    // SQLITE_DONE is the normal end; other results, including a lock still held after the busy
    // timeout, throw.
    const int status = sqlite3_step(statement_);
    if (status == SQLITE_ROW) return true;
    if (status != SQLITE_DONE) Fail(db_, "step");
    return false;
  }
  void Run() {
    while (Step()) {
    }
  }
  long long Integer(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string Text(int column) const {
    // The text is fetched before its size, so that sqlite3_column_bytes counts the bytes of that
    // text form. Using the size keeps zero bytes inside the text. A NULL column gives an empty
    // string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
  }
  Json Document(int column) const { return Json::parse(Text(column)); }

 private:
  void Check(int status) {
    if (status != SQLITE_OK) Fail(db_, "bind");
  }
  sqlite3* db_;
  sqlite3_stmt* statement_;
};

// One connection with its cached statements. It is opened without SQLite's own mutex, so only one
// thread at a time may use it: Impl guards the writer with a mutex and lends readers from a pool.
class Database {
 public:
  Database(const std::filesystem::path& file, bool writer) {
    const int flags = (writer ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
                      SQLITE_OPEN_NOMUTEX;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before the check: Fail
    // can still read its message, and unwinding closes it.
    db_.reset(opened);
    if (status != SQLITE_OK) Fail(opened, "open " + file.string());
    // Waits up to 5000 ms for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(db_.get(), 5000);
    // SQLite enforces foreign keys per connection, so each one turns them on for itself.
    Exec("PRAGMA foreign_keys = ON");
    if (writer) {
      // WAL lets readers keep reading during a write. The mode is stored in the file, so the
      // read-only connections need not set it.
      Exec("PRAGMA journal_mode = WAL");
      // Every commit reaches the disk before it is answered.
      Exec("PRAGMA synchronous = FULL");
    }
  }

  // Runs several statements separated by semicolons, which the migrations need. The copy into a
  // std::string supplies the terminating zero that a string_view need not have.
  void Exec(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_.get(), std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error ? error : "unknown error";
      sqlite3_free(error);
      throw std::runtime_error("sqlite: " + message);
    }
  }

  // The statement for this text, prepared on first use.
  Query Prepare(const char* sql) {
    // A failed prepare leaves a null entry here, and the next call with the same pointer tries
    // again.
    auto& statement = statements_[sql];
    if (!statement) {
      sqlite3_stmt* prepared = nullptr;
      if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK)
        Fail(db_.get(), "prepare");
      statement.reset(prepared);
    }
    return Query(db_.get(), statement.get());
  }

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  // Declared first so the statements are finalized before the database closes.
  std::unique_ptr<sqlite3, CloseDb> db_;
  // Keyed by the address of the SQL, not by its characters. Callers must pass string literals: a
  // buffer reused for other text would find the old statement.
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Finalize>> statements_;
};

// A write transaction on the writer: rolled back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at once, so the wait for another process happens here and not
  // halfway through, when a read would have to turn into a write.
  explicit Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }
  ~Transaction() {
    if (!done_) db_.Exec("ROLLBACK");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    // `done_` is set after COMMIT, so if that throws, the destructor still issues ROLLBACK.
    db_.Exec("COMMIT");
    done_ = true;
  }

 private:
  Database& db_;
  bool done_ = false;
};

// The single literal means one cached statement for the whole loop. Each round's temporary Query
// resets it at the end of the expression, ready for the next binding.
void WriteScores(Database& db, long long accountId, const BackendStorage::Scores& scores) {
  for (std::size_t field = 0; field < scores.size(); ++field)
    db.Prepare(
          "INSERT INTO scores (account_id, field, score) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (account_id, field) DO UPDATE SET score = excluded.score")
        .Bind(1, accountId)
        .Bind(2, static_cast<long long>(field))
        .Bind(3, scores[field])
        .Run();
}

// user_version is a number in the database file's header, 0 in a new file. It changes with the
// transaction, so the steps and the new version are stored together or not at all. A second
// process waits at BEGIN and then finds no steps left.
void Migrate(Database& db) {
  Transaction transaction(db);
  long long version = 0;
  {
    // The block ends the query before the schema changes, so that its statement is no longer
    // active.
    Query query = db.Prepare("PRAGMA user_version");
    if (query.Step()) version = query.Integer(0);
  }
  if (version > static_cast<long long>(kMigrations.size()))
    throw std::runtime_error("sqlite: the database's schema " + std::to_string(version) +
                             " is newer than this server's");
  for (auto step = static_cast<std::size_t>(version); step < kMigrations.size(); ++step) db.Exec(kMigrations[step]);
  db.Exec("PRAGMA user_version = " + std::to_string(kMigrations.size()));
  transaction.Commit();
}

}  // namespace

struct SqliteStorage::Impl {
  std::mutex writeMutex;
  Database writer;
  // Declared after the writer, so the writing connection, which sets WAL, is opened first.
  ConnectionPool<Database> readers;

  Impl(const std::filesystem::path& file, int readerCount)
      : writer(file, true), readers(readerCount, [file] { return std::make_unique<Database>(file, false); }) {}

  // The writer, held for one transaction.
  template <typename Body>
  auto Write(Body body) {
    // Taken before the transaction and released after it, so the next thread does not find this
    // one's BEGIN still open on the shared connection.
    std::lock_guard lock(writeMutex);
    Transaction transaction(writer);
    if constexpr (std::is_void_v<decltype(body(writer))>) {
      body(writer);
      transaction.Commit();
    } else {
      // The body's queries are gone when it returns, before COMMIT. The result reaches the caller
      // only once that succeeds.
      auto result = body(writer);
      transaction.Commit();
      return result;
    }
  }

  template <typename Body>
  auto Read(Body body) {
    // The lease outlives the body and so the body's queries. There is no explicit transaction: the
    // bodies run one SELECT each, and that sees a single snapshot by itself.
    auto lease = readers.Borrow();
    return body(*lease);
  }
};

SqliteStorage::SqliteStorage(const std::filesystem::path& file, int readers) {
  // The schema exists before any reader opens the file.
  Database first(file, true);
  Migrate(first);
  // At least one reader, so that Read has a connection to borrow.
  impl_ = std::make_unique<Impl>(file, std::max(1, readers));
}

SqliteStorage::~SqliteStorage() = default;

std::optional<long long> SqliteStorage::CreateAccount(const NewAccount& account, const Scores& scores) {
  return impl_->Write([&](Database& db) -> std::optional<long long> {
    Query insert = db.Prepare(
        "INSERT INTO accounts (user_name, password_hash, device_id, device_type, user_stat) "
        "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (user_name) DO NOTHING RETURNING id");
    insert.Bind(1, account.userName)
        .Bind(2, account.passwordHash)
        .Bind(3, account.deviceId)
        .Bind(4, account.deviceType)
        .Bind(5, account.userStat.dump());
    // No row means that the name is taken: the insert did nothing, and the transaction commits
    // without changes.
    if (!insert.Step()) return std::nullopt;
    const long long id = insert.Integer(0);
    // Steps on from the RETURNING row to the end, so the insert is finished before the scores
    // refer to the new id.
    insert.Run();
    WriteScores(db, id, scores);
    return id;
  });
}

std::optional<BackendStorage::Credentials> SqliteStorage::FindCredentials(const std::string& userName) {
  return impl_->Read([&](Database& db) -> std::optional<Credentials> {
    Query query = db.Prepare("SELECT id, password_hash FROM accounts WHERE user_name = ?1");
    query.Bind(1, userName);
    if (!query.Step()) return std::nullopt;
    return Credentials{query.Integer(0), query.Text(1)};
  });
}

// The insert comes before the trimming so that the new token competes too. rowid settles equal
// expiries in favour of the later insert: with keep 1 and two unexpired tokens that both expire at
// 500, the newer one stays.
void SqliteStorage::AddToken(long long accountId, const std::string& tokenHash, long long now, long long expiresAt,
                             int keep) {
  impl_->Write([&](Database& db) {
    db.Prepare("INSERT INTO tokens (token_hash, account_id, expires_at) VALUES (?1, ?2, ?3)")
        .Bind(1, tokenHash)
        .Bind(2, accountId)
        .Bind(3, expiresAt)
        .Run();
    db.Prepare(
          "DELETE FROM tokens WHERE account_id = ?1 AND token_hash NOT IN "
          "(SELECT token_hash FROM tokens WHERE account_id = ?1 AND expires_at > ?2 "
          "ORDER BY expires_at DESC, rowid DESC LIMIT ?3)")
        .Bind(1, accountId)
        .Bind(2, now)
        .Bind(3, static_cast<long long>(keep))
        .Run();
  });
}

// The expiry test is strict: a token with expires_at 500 is found at 499 and no longer at 500.
std::optional<BackendStorage::Account> SqliteStorage::FindByToken(const std::string& tokenHash, long long now) {
  return impl_->Read([&](Database& db) -> std::optional<Account> {
    Query query = db.Prepare(
        "SELECT a.id, a.user_name, a.current_team FROM tokens t JOIN accounts a ON a.id = t.account_id "
        "WHERE t.token_hash = ?1 AND t.expires_at > ?2");
    query.Bind(1, tokenHash).Bind(2, now);
    if (!query.Step()) return std::nullopt;
    return Account{query.Integer(0), query.Text(1), query.Text(2)};
  });
}

Json SqliteStorage::UserStat(long long accountId) {
  return impl_->Read([&](Database& db) {
    Query query = db.Prepare("SELECT user_stat FROM accounts WHERE id = ?1");
    query.Bind(1, accountId);
    return query.Step() ? query.Document(0) : Json::object();
  });
}

// For an account that does not exist the UPDATE matches nothing, but a score insert then breaks
// the foreign key, and the whole write is rolled back with an exception.
void SqliteStorage::SetUserStat(long long accountId, const Json& userStat, const Scores& scores) {
  impl_->Write([&](Database& db) {
    db.Prepare("UPDATE accounts SET user_stat = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, userStat.dump()).Run();
    WriteScores(db, accountId, scores);
  });
}

// json_patch follows the JSON Merge Patch rules: nested objects are merged, and a null in `keys`
// removes that key. {"a":1,"b":2} with {"a":null,"b":5} gives {"b":5}.
void SqliteStorage::MergeWallet(long long accountId, const Json& keys) {
  impl_->Write([&](Database& db) {
    db.Prepare("UPDATE accounts SET user_stat = json_patch(user_stat, ?2), purchases = json_patch(purchases, ?2) "
               "WHERE id = ?1")
        .Bind(1, accountId)
        .Bind(2, keys.dump())
        .Run();
  });
}

std::vector<Json> SqliteStorage::Teams(long long accountId) {
  return impl_->Read([&](Database& db) {
    Query query = db.Prepare("SELECT document FROM teams WHERE account_id = ?1 ORDER BY position");
    query.Bind(1, accountId);
    std::vector<Json> teams;
    while (query.Step()) teams.push_back(query.Document(0));
    return teams;
  });
}

std::optional<Json> SqliteStorage::Team(long long accountId, const std::string& teamName) {
  return impl_->Read([&](Database& db) -> std::optional<Json> {
    Query query = db.Prepare("SELECT document FROM teams WHERE account_id = ?1 AND team_name = ?2");
    query.Bind(1, accountId).Bind(2, teamName);
    if (!query.Step()) return std::nullopt;
    return query.Document(0);
  });
}

// A new team goes after the account's others: with positions 1 and 2 taken it gets 3, and a first
// team gets 1. On a conflict only the document changes, so the order stays. The write lock keeps
// two inserts from computing the same position.
void SqliteStorage::PutTeam(long long accountId, const std::string& teamName, const Json& document) {
  impl_->Write([&](Database& db) {
    db.Prepare(
          "INSERT INTO teams (account_id, team_name, position, document) VALUES (?1, ?2, "
          "(SELECT COALESCE(MAX(position), 0) + 1 FROM teams WHERE account_id = ?1), ?3) "
          "ON CONFLICT (account_id, team_name) DO UPDATE SET document = excluded.document")
        .Bind(1, accountId)
        .Bind(2, teamName)
        .Bind(3, document.dump())
        .Run();
    db.Prepare("UPDATE accounts SET current_team = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, teamName).Run();
  });
}

// An unknown account matches no row, and the call still returns normally.
void SqliteStorage::SetCurrentTeam(long long accountId, const std::string& teamName) {
  impl_->Write([&](Database& db) {
    db.Prepare("UPDATE accounts SET current_team = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, teamName).Run();
  });
}

Json SqliteStorage::Purchases(long long accountId) {
  return impl_->Read([&](Database& db) {
    Query query = db.Prepare("SELECT purchases FROM accounts WHERE id = ?1");
    query.Bind(1, accountId);
    return query.Step() ? query.Document(0) : Json::object();
  });
}

// Replaces the whole object, so entries left out of `items` are gone.
void SqliteStorage::SetPurchases(long long accountId, const Json& items) {
  impl_->Write([&](Database& db) {
    db.Prepare("UPDATE accounts SET purchases = ?2 WHERE id = ?1").Bind(1, accountId).Bind(2, items.dump()).Run();
  });
}

// With a score of 90 for accounts 7 and 3 and 50 for account 1, the order is 3, 7, 1.
std::vector<BackendStorage::Ranked> SqliteStorage::Top(int field, int limit) {
  return impl_->Read([&](Database& db) {
    Query query = db.Prepare(
        "SELECT a.id, a.user_name, a.current_team, s.score FROM scores s JOIN accounts a ON a.id = s.account_id "
        "WHERE s.field = ?1 ORDER BY s.score DESC, s.account_id LIMIT ?2");
    query.Bind(1, static_cast<long long>(field)).Bind(2, static_cast<long long>(limit));
    std::vector<Ranked> ranked;
    while (query.Step()) ranked.push_back({{query.Integer(0), query.Text(1), query.Text(2)}, query.Integer(3)});
    return ranked;
  });
}

// Gives 0 when the account has no row for the field.
long long SqliteStorage::Score(long long accountId, int field) {
  return impl_->Read([&](Database& db) {
    Query query = db.Prepare("SELECT score FROM scores WHERE account_id = ?1 AND field = ?2");
    query.Bind(1, accountId).Bind(2, static_cast<long long>(field));
    return query.Step() ? query.Integer(0) : 0;
  });
}

// Reads the header number that Migrate set, through a reader like other lookups.
int SqliteStorage::SchemaVersion() {
  return impl_->Read([&](Database& db) {
    Query query = db.Prepare("PRAGMA user_version");
    return query.Step() ? static_cast<int>(query.Integer(0)) : 0;
  });
}
