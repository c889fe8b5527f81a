/*
 * Turns a batch of preference changes into SQL on one SQLite table, and the table back into typed
 * rows. Open tightens the file's mode, connects, then creates the table and loads it within one
 * transaction. Later saves go through Apply, which wraps Write in a transaction and rolls back on
 * failure. Write binds keys and values straight from the caller's memory into statements it keeps
 * between saves. SQLite holds the last error on the connection, so the code reads it before
 * running any further SQL.
 */
#include "platform/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

namespace platform {
namespace {

// The type column of a row; a sealed row hides the type of its value inside the seal.
enum class Type : int { Int = 1, Float = 2, String = 3, Sealed = 4 };

using Statement = PrefsDatabase::Statement;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // A failed prepare leaves the pointer null, and finalizing null does nothing. Callers test the
  // returned Statement for null.
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return Statement(statement);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The length comes from SQLite, not from a terminator, so text with a zero byte inside stays
  // whole. Asking for the text first makes the byte count that of its UTF-8 form.
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// The value column is declared without a type, so SQLite keeps whatever kind was written. The kind
// is therefore checked against the row's type column, and a mismatch gives nothing instead of
// SQLite's silent conversion.
std::optional<PrefsDatabase::Stored> ColumnValue(sqlite3_stmt* statement, Type type) {
  const int stored = sqlite3_column_type(statement, 3);
  switch (type) {
    case Type::Int:
      if (stored != SQLITE_INTEGER) return std::nullopt;
      return PrefsDatabase::Stored(static_cast<int>(sqlite3_column_int64(statement, 3)));
    case Type::Float:
      // A whole number is accepted as well: a stored 3 reads as 3.0f.
      if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) return std::nullopt;
      return PrefsDatabase::Stored(static_cast<float>(sqlite3_column_double(statement, 3)));
    case Type::String:
      if (stored != SQLITE_TEXT) return std::nullopt;
      return PrefsDatabase::Stored(ColumnText(statement, 3));
    case Type::Sealed: {
      if (stored != SQLITE_BLOB) return std::nullopt;
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 3));
      return PrefsDatabase::Stored(PrefsDatabase::Sealed(bytes, bytes + sqlite3_column_bytes(statement, 3)));
    }
  }
  // Reached when the type column holds a number outside the enum, such as 9.
  return std::nullopt;
}

// A row's parameters are four in a row from `first` (space, key, type, value).
bool BindValue(sqlite3_stmt* statement, const PrefsDatabase::Bound& value, int first = 1) {
  struct Binder {
    sqlite3_stmt* statement;
    int type;
    int value;
    int operator()(int number) const {
      sqlite3_bind_int(statement, type, static_cast<int>(Type::Int));
      return sqlite3_bind_int64(statement, value, number);
    }
    int operator()(float number) const {
      sqlite3_bind_int(statement, type, static_cast<int>(Type::Float));
      return sqlite3_bind_double(statement, value, number);
    }
    int operator()(std::string_view text) const {
      sqlite3_bind_int(statement, type, static_cast<int>(Type::String));
      // SQLITE_STATIC makes SQLite keep the pointer without copying, so the bytes must stay in
      // place until the statement has been stepped.
      return sqlite3_bind_text64(statement, value, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(std::span<const unsigned char> bytes) const {
      sqlite3_bind_int(statement, type, static_cast<int>(Type::Sealed));
      return sqlite3_bind_blob64(statement, value, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
  };
  return std::visit(Binder{statement, first + 2, first + 3}, value) == SQLITE_OK;
}

bool BindKey(sqlite3_stmt* statement, PrefsDatabase::Space space, std::string_view key, int first = 1) {
  return sqlite3_bind_int(statement, first, static_cast<int>(space)) == SQLITE_OK &&
         sqlite3_bind_text64(statement, first + 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// Rows written a block at a time: one statement step per block instead of one per row.
constexpr int kBlockRows = 64;

std::string UpsertSql(int rows) {
  std::string sql = "INSERT OR REPLACE INTO prefs (space, key, type, value) VALUES ";
  for (int row = 0; row < rows; ++row) {
    // Parameters are numbered from 1, four to a row: two rows give (?1,?2,?3,?4),(?5,?6,?7,?8),
    // and the last row of a 64-row block ends at ?256.
    const int first = 4 * row + 1;
    sql += (row ? ",(?" : "(?") + std::to_string(first) + ",?" + std::to_string(first + 1) + ",?" +
           std::to_string(first + 2) + ",?" + std::to_string(first + 3) + ")";
  }
  return sql;
}

// Every use binds all of a statement's parameters, so the old ones need no clearing.
bool StepDone(sqlite3_stmt* statement) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  // A stepped statement refuses new bindings until it is reset, so this happens on failure too.
  sqlite3_reset(statement);
  return done;
}

// The store holds the account's sealed entries: the file is its owner's only. SQLite gives its
// log and shared-memory files the mode of the database file, so they follow.
void OwnerOnly(const std::filesystem::path& file) {
  // Creating the file here with 0600 means SQLite finds it already there and does not choose a
  // wider mode. O_NOFOLLOW makes the open fail if the last part of the path is a symbolic link.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return;  // SQLite's own open reports what is wrong
  struct stat info {};
  // The mask picks the group and other bits: 0644 & 0077 is 0044, so the mode becomes 0600, while
  // 0600 gives 0 and is left alone.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0077) != 0) ::fchmod(fd, 0600);
  ::close(fd);
}

}  // namespace

// sqlite3_close refuses while a statement of the connection is unfinalized, which is why the order
// of the members matters.
void PrefsDatabase::Close::operator()(sqlite3* db) const { sqlite3_close(db); }

void PrefsDatabase::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PrefsDatabase::Opened PrefsDatabase::Open(const std::filesystem::path& file) {
  // Must come before SQLite opens the file: on POSIX, closing any descriptor of a file drops the
  // locks the process holds on it.
  OwnerOnly(file);
  sqlite3* raw = nullptr;
  // One thread uses the connection, so SQLite need not lock it around every call.
  const int opened =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite usually hands back a handle even when opening fails, so it is owned at once and closed
  // on every return path.
  PrefsDatabase database{std::unique_ptr<sqlite3, Close>(raw)};
  if (opened != SQLITE_OK) return {.problem = raw ? sqlite3_errmsg(raw) : "out of memory"};
  // Set before the first statement, since switching the journal mode can already meet another
  // program's lock.
  sqlite3_busy_timeout(raw, kLockWaitMs);
  std::vector<Row> rows;
  // The rows are read inside a write transaction, so another program writing the file keeps it
  // locked here as it would without the log.
  const bool begun = database.Exec("PRAGMA journal_mode=WAL") && database.Exec("PRAGMA synchronous=NORMAL") &&
                     database.Exec("BEGIN IMMEDIATE");
  if (!begun ||
      !database.Exec("CREATE TABLE IF NOT EXISTS prefs (space INTEGER NOT NULL, key TEXT NOT NULL, "
                     "type INTEGER NOT NULL, value, PRIMARY KEY (space, key)) WITHOUT ROWID") ||
      !database.Load(rows) || !database.Exec("COMMIT")) {
    // The code, message and system error are taken before ROLLBACK, which would replace them with
    // its own result.
    const bool locked = database.Locked();
    const std::string problem = sqlite3_errmsg(raw);
    const int systemError = sqlite3_system_errno(raw);
    if (begun) database.Exec("ROLLBACK");
    if (locked) return {.locked = true};
    return {.problem = problem, .systemError = systemError};
  }
  return {.database = std::move(database), .rows = std::move(rows)};
}

bool PrefsDatabase::Exec(const char* sql) {
  return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PrefsDatabase::Locked() const {
  // Without extended result codes turned on, this is the primary code, so the variants of busy and
  // locked match too. It describes the latest call on the connection, so ask right after the
  // failure.
  const int code = sqlite3_errcode(db_.get());
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool PrefsDatabase::Load(std::vector<Row>& rows) {
  Statement select = Prepare(db_.get(), "SELECT space, key, type, value FROM prefs");
  if (!select) return false;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    const int space = sqlite3_column_int(select.get(), 0);
    const auto type = static_cast<Type>(sqlite3_column_int(select.get(), 2));
    std::string key = ColumnText(select.get(), 1);
    auto value = ColumnValue(select.get(), type);
    // True when both sides agree: a secure row must be sealed and a plain row must not. A secure
    // row of type Int gives true == false and is skipped.
    const bool sealedWhereExpected = (space == static_cast<int>(Space::Secure)) == (type == Type::Sealed);
    // The range check is needed as well: a row with space 7 and type Int would pass the test
    // above.
    if ((space != 0 && space != 1) || !value || !sealedWhereExpected) {
      Log::Warning("preferences: skipping a damaged entry \"{}\"", key);
      continue;
    }
    rows.push_back(Row{static_cast<Space>(space), std::move(key), std::move(*value)});
  }
  // Any other end is a read error partway, and Open then drops the rows gathered so far.
  return step == SQLITE_DONE;
}

bool PrefsDatabase::Apply(const Batch& batch) {
  // IMMEDIATE takes the write lock up front, so a wait for another program comes before any change
  // is made.
  const bool begun = Exec("BEGIN IMMEDIATE");
  if (begun && Write(batch) && Exec("COMMIT")) return true;
  Log::Error("preferences: saving failed: {}; nothing was changed on disk", sqlite3_errmsg(db_.get()));
  // After some errors SQLite has already rolled back by itself; this then fails without effect,
  // and its result is ignored.
  if (begun) Exec("ROLLBACK");
  return false;
}

// Must run inside Apply's transaction: a false return can leave part of the batch written, which
// the rollback undoes.
bool PrefsDatabase::Write(const Batch& batch) {
  if (batch.clearPlain && batch.clearSecure && !Exec("DELETE FROM prefs")) return false;
  // The flags differ, so exactly one space is cleared.
  if (batch.clearPlain != batch.clearSecure) {
    Statement clear = Prepare(db_.get(), "DELETE FROM prefs WHERE space = ?1");
    const Space space = batch.clearPlain ? Space::Plain : Space::Secure;
    if (!clear || sqlite3_bind_int(clear.get(), 1, static_cast<int>(space)) != SQLITE_OK || !StepDone(clear.get())) {
      return false;
    }
  }
  if (!upsert_) upsert_ = Prepare(db_.get(), UpsertSql(1).c_str());
  if (!upsertBlock_) upsertBlock_ = Prepare(db_.get(), UpsertSql(kBlockRows).c_str());
  if (!remove_) remove_ = Prepare(db_.get(), "DELETE FROM prefs WHERE space = ?1 AND key = ?2");
  if (!upsert_ || !upsertBlock_ || !remove_) return false;
  const auto& changes = batch.changes;
  for (std::size_t at = 0; at < changes.size();) {
    if (!changes[at].value) {
      // Deleting a row that is not there also ends in SQLITE_DONE, so it counts as success.
      if (!BindKey(remove_.get(), changes[at].space, changes[at].key) || !StepDone(remove_.get())) return false;
      ++at;
      continue;
    }
    // Keys are unique within a batch, so a block of rows writes what they would one by one.
    std::size_t end = at;
    while (end < changes.size() && end - at < kBlockRows && changes[end].value) ++end;
    // Only a full run of 64 values uses the block statement. 150 values in a row go as two blocks
    // and then 22 single rows; a deletion ends the run early.
    sqlite3_stmt* statement = end - at == kBlockRows ? upsertBlock_.get() : upsert_.get();
    if (statement == upsert_.get()) end = at + 1;
    for (std::size_t row = at; row < end; ++row) {
      // Restarts at 1 for each block, matching UpsertSql: the third row of a block begins at
      // parameter 9.
      const int first = static_cast<int>(4 * (row - at) + 1);
      if (!BindKey(statement, changes[row].space, changes[row].key, first) ||
          !BindValue(statement, *changes[row].value, first)) {
        return false;
      }
    }
    if (!StepDone(statement)) return false;
    at = end;
  }
  return true;
}

}  // namespace platform
