#pragma once
// The preference store behind PlainPrefs and SecurePrefs: one database "prefs.db" in the data
// folder, opened on first use, holding both spaces. Main thread only.
//
// - Keys are any strings. Values are typed (int, float, string): a read with another type than
//   the one last written gives the caller's default, as if the key were missing (HasKey is still
//   true). The statistics screens rely on this.
// - Writes go to memory; Save persists every change of both spaces (deletions included) in one
//   transaction, and does nothing when nothing changed.
// - Secure entries live in the same database under their own space: deleting all plain entries
//   deletes them too, deleting all secure entries leaves the plain ones. A secure value is sealed
//   together with its type and its key name (so it cannot be moved to another key); the key
//   name itself is stored as is, since key names are not secret. A secure value that fails to
//   open (altered, or sealed under another key) reads as missing and is logged once.
// - A key file that is missing while sealed rows are stored is not made anew: those rows are kept
//   unread and secure values are not saved (a fatal error); the plain entries work as usual.
// - A database another program keeps locked past the wait is tried again at each save; until
//   then the store runs from memory, and the rows found later fill in the keys not changed since.
// - A database file that cannot be opened or read is a fatal error and is left alone; the store
//   then runs from memory and Save keeps nothing.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/PrefsDatabase.h"
#include "platform/SecureKey.h"

namespace platform {

class PrefsStore {
 public:
  using Space = PrefsDatabase::Space;
  using Value = std::variant<int, float, std::string>;

  static PrefsStore& Instance();
  // Saves both spaces; the runtime calls it at scene changes and at exit.
  static void SaveAll();

  int GetInt(Space space, std::string_view key, int fallback);
  float GetFloat(Space space, std::string_view key, float fallback);
  std::string GetString(Space space, std::string_view key, std::string_view fallback);
  void Set(Space space, std::string_view key, Value value);
  // GetInt then Set of the sum, with one lookup of the key.
  void AddInt(Space space, std::string_view key, int delta, int fallback);
  bool HasKey(Space space, std::string_view key);
  void DeleteKey(Space space, std::string_view key);
  // Plain: every entry of both spaces. Secure: only the secure entries.
  void DeleteAll(Space space);
  // True when everything is on disk afterwards.
  bool Save();
  // Saves, then forgets the database, the key and every cached value; the next use opens the
  // data folder's database again.
  void Close();
  // Opens the database and loads the key now rather than on first use, so a fault shows at once.
  void OpenNow();

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const;
  };
  // What the store knows of one key: its value, or a deletion still to save, or (secure) the
  // sealed row read from disk, opened on first use.
  struct Entry {
    std::optional<Value> value;
    std::optional<PrefsDatabase::Sealed> sealed;
    bool dirty = false;  // set or deleted since the last save
  };
  using Map = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;
  using Node = Map::value_type;

  struct Entries {
    Map map;
    std::vector<Node*> dirty;  // the entries marked dirty, each once; nodes keep their place
    Node* last = nullptr;      // the entry last looked up or made, while it stays in the map
    bool cleared = false;
  };

  PrefsStore() = default;
  void EnsureOpen();
  void TryOpen();
  void Adopt(std::vector<PrefsDatabase::Row>& rows);
  const SecureKey* Key();
  const Value* Find(Space space, std::string_view key);
  const Value* OpenSealed(Node& found);
  Entries& In(Space space) { return space == Space::Plain ? plain_ : secure_; }
  static Node* Lookup(Entries& entries, std::string_view key);
  static void Erase(Entries& entries, Node& node);
  static Node& Touch(Entries& entries, std::string_view key);
  static void MarkDirty(Entries& entries, Node& node);
  static void Saved(Entries& entries);
  static void SortByKey(std::vector<Node*>& nodes);
  PrefsDatabase::Batch Collect(std::vector<Node*>& unsealable, SecureKey::Bytes& sealed);

  bool opened_ = false;  // an open was tried
  bool locked_ = false;  // ...and found the database locked
  std::optional<PrefsDatabase> database_;
  bool keyLoaded_ = false;
  std::optional<SecureKey> key_;
  Entries plain_;
  Entries secure_;
};

}  // namespace platform
