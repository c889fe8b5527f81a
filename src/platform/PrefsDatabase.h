#pragma once
// The preference database file: one table of (space, key, value) rows, where space separates the
// plain entries from the sealed ones. Loads every row at open and writes a batch of changes in
// one transaction (write-ahead log, synced at checkpoints: a killed process loses no saved batch
// and never leaves half of one). Keys and values are always bound as parameters.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class PrefsDatabase {
 public:
  enum class Space : int { Plain = 0, Secure = 1 };
  using Sealed = std::vector<unsigned char>;
  using Stored = std::variant<int, float, std::string, Sealed>;

  struct Row {
    Space space;
    std::string key;
    Stored value;
  };
  // A change borrows its key and value from the caller, who keeps them until Apply returns.
  using Bound = std::variant<int, float, std::string_view, std::span<const unsigned char>>;
  struct Change {
    Space space;
    std::string_view key;
    std::optional<Bound> value;  // nothing: delete the row
  };
  struct Batch {
    bool clearPlain = false;   // rows of the plain space are deleted before the changes apply
    bool clearSecure = false;  // likewise for the secure space
    std::vector<Change> changes;
  };

  struct Opened;
  // Waits up to kLockWaitMs for a lock held by another program. Rows that cannot be understood
  // are skipped with a warning.
  static Opened Open(const std::filesystem::path& file);
  static constexpr int kLockWaitMs = 2000;

  // All or nothing; false (and an error in the log) when the transaction failed.
  bool Apply(const Batch& batch);

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

 private:
  struct Close {
    void operator()(sqlite3* db) const;
  };

  explicit PrefsDatabase(std::unique_ptr<sqlite3, Close> db) : db_(std::move(db)) {}
  // Neither logs; sqlite3_errmsg tells why.
  bool Exec(const char* sql);
  bool Load(std::vector<Row>& rows);
  bool Locked() const;
  bool Write(const Batch& batch);

  std::unique_ptr<sqlite3, Close> db_;
  // Prepared on the first save and kept; declared after db_, so finalized before it closes.
  Statement upsert_;
  Statement upsertBlock_;
  Statement remove_;
};

struct PrefsDatabase::Opened {
  std::optional<PrefsDatabase> database{};  // nothing when the file cannot be used now
  bool locked = false;                      // ...because another program held a lock past the wait
  std::string problem{};                    // ...otherwise, why not (the file is left as it is)
  int systemError = 0;                      // the system's error number behind the problem, if any
  std::vector<Row> rows{};
};

}  // namespace platform
