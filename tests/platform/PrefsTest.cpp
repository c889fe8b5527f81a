/*
 * Checks a key-value store kept in an SQLite database, through a plain and a secure front that
 * share one PrefsStore. The EachStore tests reach both fronts through a table of function
 * pointers; the others call the fronts directly. Writes go to memory, a save puts them in
 * prefs.db, and Reopen() makes the next read come from disk. To imitate damage, tests change the
 * rows or the key file themselves and then let the store read them. The store is a single
 * instance, so the fixture points it at its own folder before a test and closes it afterwards.
 */
#include <gtest/gtest.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "ScopedEnv.h"
#include "TempFolder.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PlainPrefs.h"
#include "platform/PrefsStore.h"
#include "platform/SecurePrefs.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::FileBytes;
using testing_support::ScopedEnv;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Two different keys of 64 hex digits, which is 32 bytes once decoded, the length a secretbox key
// must have. A value sealed under one must not open under the other.
constexpr const char* kKeyA = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
constexpr const char* kKeyB = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

// Both stores behind one interface, so each behaviour is checked for the two.
struct Store {
  // Default arguments are lost through a function pointer, so calls made through this table pass
  // the default explicitly, while direct calls such as PlainPrefs::GetInt("coins") may leave it
  // out.
  const char* name;
  int (*getInt)(std::string_view, int);
  void (*setInt)(std::string_view, int);
  float (*getFloat)(std::string_view, float);
  void (*setFloat)(std::string_view, float);
  std::string (*getString)(std::string_view, std::string_view);
  void (*setString)(std::string_view, std::string_view);
  bool (*hasKey)(std::string_view);
  void (*deleteKey)(std::string_view);
  void (*deleteAll)();
};

// The initialiser is positional and must follow the field order of Store. The functions have to be
// static members of P, since a pointer to a non-static one would not convert to these plain
// pointer types.
template <class P>
Store StoreOf(const char* name) {
  return {name,        &P::GetInt,    &P::SetInt, &P::GetFloat,  &P::SetFloat,
          &P::GetString, &P::SetString, &P::HasKey, &P::DeleteKey, &P::DeleteAll};
}

// googletest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const Store& store, std::ostream* out) { *out << store.name; }

const Store kPlain = StoreOf<PlainPrefs>("Plain");
const Store kSecure = StoreOf<SecurePrefs>("Secure");

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder::SetPath(Folder()); }
  // Runs before the fixture's members are destroyed, so the store lets go of its database while
  // the temporary folder still exists, and nothing held in memory leaks into the next test.
  void TearDown() override { PrefsStore::Instance().Close(); }

  fs::path Folder() const { return temp_.Path() / "data"; }
  fs::path DatabaseFile() const { return Folder() / "prefs.db"; }
  // Saves, forgets everything in memory and reads the folder's database again on next use.
  static void Reopen() { PrefsStore::Instance().Close(); }

  // Runs one statement on the database file behind the store's back.
  void Sql(const std::string& sql, const std::vector<unsigned char>* blob = nullptr) {
    // Expects a statement that returns no rows, as SQLITE_DONE is required from the first step; an
    // optional blob is bound to ?1. A failed ASSERT leaves this helper but not the calling test.
    // The store keeps its own copy in memory, so a change made here counts once the store reads
    // the database afresh after Reopen().
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    if (blob) sqlite3_bind_blob(statement, 1, blob->data(), static_cast<int>(blob->size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
  }

  // Reads the stored bytes of one entry in space 1, the secure one, over a separate connection, so
  // it sees what was saved and not what is pending. The result is empty both when the row is
  // missing and when its value has no bytes.
  std::vector<unsigned char> SealedBlob(const std::string& key) {
    std::vector<unsigned char> blob;
    sqlite3* db = nullptr;
    sqlite3_open(DatabaseFile().c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE space = 1 AND key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 0));
      // The pointer from SQLite belongs to the statement, so the bytes are copied out before it is
      // finalized.
      blob.assign(bytes, bytes + sqlite3_column_bytes(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return blob;
  }

  int RowCount() {
    sqlite3* db = nullptr;
    sqlite3_open(DatabaseFile().c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    // Stays -1 when the count cannot be read, for instance when the table does not exist, which
    // keeps that case apart from an empty table. Rows of both spaces are counted together.
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      count = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
  }

  // The tests for the key file depend on this setting being absent, because a key given there is
  // used instead of the file. Tests that want a key from the setting put their own ScopedEnv on
  // top.
  ScopedEnv noKeySetting_{"CRICKET_SECURE_KEY", std::nullopt};
  TempFolder temp_;
};

class EachStore : public PrefsTest, public ::testing::WithParamInterface<Store> {};

// The last argument turns the store's name into the test name's suffix, so a failure reads as
// Plain or Secure rather than as an index.
INSTANTIATE_TEST_SUITE_P(Stores, EachStore, ::testing::Values(kPlain, kSecure),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EachStore, ReopenedStoreKeepsValuesOfAllThreeTypes) {
  const Store& s = GetParam();
  s.setInt("gold", 1250);
  s.setInt("lowest", INT_MIN);
  s.setFloat("strikeRate", 0.1f);
  s.setFloat("runRate", -12345.678f);
  s.setString("name", "Ravi \u0160");
  // The length is given because a plain C string would end at the NUL and store just "a".
  s.setString("withNul", std::string_view("a\0b", 3));
  s.setString("empty", "");
  ASSERT_TRUE(PlainPrefs::Save());
  Reopen();

  EXPECT_EQ(s.getInt("gold", 0), 1250);
  EXPECT_EQ(s.getInt("lowest", 0), INT_MIN);
  // Compared exactly, not within a tolerance: a float has to come back with the value it was
  // stored with, although 0.1f has no exact binary form.
  EXPECT_EQ(s.getFloat("strikeRate", 0), 0.1f);
  EXPECT_EQ(s.getFloat("runRate", 0), -12345.678f);
  EXPECT_EQ(s.getString("name", ""), "Ravi \u0160");
  EXPECT_EQ(s.getString("withNul", ""), std::string("a\0b", 3));
  // An empty string is a stored value, not a missing one, so the key exists and the default is not
  // used.
  EXPECT_TRUE(s.hasKey("empty"));
  EXPECT_EQ(s.getString("empty", "default"), "");
  EXPECT_FALSE(s.hasKey("never"));
  EXPECT_EQ(s.getInt("never", 42), 42);
}

TEST_P(EachStore, WritesStayInMemoryUntilSave) {
  const Store& s = GetParam();
  s.setInt("pending", 1);
  EXPECT_EQ(s.getInt("pending", 0), 1);
  // Zero rather than -1, so the table was already created when the store was first used, and just
  // the row is still waiting.
  EXPECT_EQ(RowCount(), 0);
  // The plain front's Save() also writes secure entries: this same call has to produce the row
  // when the parameter is the secure store.
  ASSERT_TRUE(PlainPrefs::Save());
  EXPECT_EQ(RowCount(), 1);
}

TEST_P(EachStore, SavePersistsDeletions) {
  const Store& s = GetParam();
  s.setInt("kept", 1);
  s.setInt("removed", 2);
  s.setString("removedThenSet", "old");
  ASSERT_TRUE(PlainPrefs::Save());
  s.deleteKey("removed");
  // Deleted and set again before one save, the key must end with the new value; a pending deletion
  // applied after the write would lose it. Deleting a key that was never there must not make the
  // save fail.
  s.deleteKey("removedThenSet");
  s.setString("removedThenSet", "new");
  s.deleteKey("neverThere");
  EXPECT_FALSE(s.hasKey("removed"));
  ASSERT_TRUE(PlainPrefs::Save());
  Reopen();

  EXPECT_EQ(s.getInt("kept", 0), 1);
  EXPECT_FALSE(s.hasKey("removed"));
  EXPECT_EQ(s.getString("removedThenSet", ""), "new");

  // The clear and the later write fall into the same save, and the clear must not take
  // "afterClear" with it.
  s.deleteAll();
  s.setInt("afterClear", 3);
  ASSERT_TRUE(PlainPrefs::Save());
  Reopen();
  EXPECT_FALSE(s.hasKey("kept"));
  EXPECT_EQ(s.getInt("afterClear", 0), 3);
}

// The store keeps the entry it looked up last; one a save has dropped must not answer for its key.
TEST_P(EachStore, AKeyDeletedAndSavedReadsAsMissingAndIsWrittenAnew) {
  const Store& s = GetParam();
  s.setInt("counter", 1);
  ASSERT_TRUE(PlainPrefs::Save());
  s.deleteKey("counter");
  ASSERT_TRUE(PlainPrefs::Save());
  EXPECT_FALSE(s.hasKey("counter"));
  EXPECT_EQ(s.getInt("counter", 7), 7);
  // The deleted counter reads as 0, so 2 is stored. An old entry still answering with 1 would make
  // it 3.
  s.setInt("counter", s.getInt("counter", 0) + 2);
  ASSERT_TRUE(PlainPrefs::Save());
  Reopen();
  EXPECT_EQ(s.getInt("counter", 0), 2);
}

TEST_P(EachStore, ReadingAnotherTypeThanWrittenGivesTheDefault) {
  const Store& s = GetParam();
  s.setInt("int", 5);
  s.setFloat("float", 2.5f);
  s.setString("string", "7");
  // What each getter must return for a key written as one type: its own type gives the value, the
  // other two give their defaults. Even the string "7" is not converted to a number.
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  };
  // Defaults are -1, -1.0 and "none".
  const std::vector<Case> cases = {
      {"int", 5, -1.0f, "none"},
      {"float", -1, 2.5f, "none"},
      {"string", -1, -1.0f, "7"},
  };
  // The first pass reads the entries as written in memory. Reopen() then saves and drops them, so
  // the second pass checks that the type survives on disk too.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.key) + (pass == 0 ? " in memory" : " from disk"));
      EXPECT_TRUE(s.hasKey(c.key));
      EXPECT_EQ(s.getInt(c.key, -1), c.asInt);
      EXPECT_EQ(s.getFloat(c.key, -1.0f), c.asFloat);
      EXPECT_EQ(s.getString(c.key, "none"), c.asString);
    }
    Reopen();
  }
  s.setString("int", "now text");  // a new write changes the type
  EXPECT_EQ(s.getInt("int", -1), -1);
  EXPECT_EQ(s.getString("int", ""), "now text");
}

TEST_P(EachStore, KeysMayHoldAnyCharacters) {
  const Store& s = GetParam();
  // Covers quotes and SQL text, pattern characters, a line break, the empty key and a key with a
  // NUL inside. These would go wrong if a key were pasted into a statement, matched as a pattern
  // or cut at its first NUL.
  const std::vector<std::string> keys = {
      "with space", "quote ' and \" double", "unicode \u2713 \u043a\u043b\u044e\u0447", "'; DROP TABLE prefs; --",
      "%_*?[]", "line\nbreak", "", std::string("nul\0inside", 10), "account.token"};
  // Values start at 100 and differ by key, so a mixed-up lookup shows: the empty key, at index 6,
  // must give 106 and not the default or a neighbour's number.
  for (size_t i = 0; i < keys.size(); ++i) s.setInt(keys[i], static_cast<int>(i) + 100);
  ASSERT_TRUE(PlainPrefs::Save());
  Reopen();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(s.getInt(keys[i], -1), static_cast<int>(i) + 100) << ::testing::PrintToString(keys[i]);
  }
  // The key "nul\0inside" counts with its full 10 bytes; had it been cut at the NUL, "nul" would
  // exist.
  EXPECT_FALSE(s.hasKey("nul"));
  EXPECT_EQ(RowCount(), static_cast<int>(keys.size()));
}

TEST_F(PrefsTest, SecureEntriesLiveInsideThePlainStore) {
  PlainPrefs::SetInt("coins", 1);
  SecurePrefs::SetString("token", "secret-token");
  SecurePrefs::SetInt("coins", 99);  // the same name in the other space is another entry

  EXPECT_FALSE(PlainPrefs::HasKey("token"));
  EXPECT_EQ(PlainPrefs::GetString("token", "none"), "none");
  EXPECT_EQ(PlainPrefs::GetInt("coins"), 1);
  EXPECT_EQ(SecurePrefs::GetInt("coins"), 99);
  EXPECT_FALSE(SecurePrefs::HasKey("missing"));

  ASSERT_TRUE(SecurePrefs::Save());
  Reopen();
  // Clearing the secure space leaves the plain entries alone. The plain DeleteAll() further down
  // is wider and clears both spaces, down to zero rows.
  SecurePrefs::DeleteAll();
  EXPECT_EQ(PlainPrefs::GetInt("coins"), 1);
  EXPECT_FALSE(SecurePrefs::HasKey("coins"));
  SecurePrefs::SetInt("wallet", 5);
  ASSERT_TRUE(SecurePrefs::Save());
  Reopen();
  EXPECT_EQ(PlainPrefs::GetInt("coins"), 1);
  EXPECT_EQ(SecurePrefs::GetInt("wallet"), 5);
  EXPECT_FALSE(SecurePrefs::HasKey("token"));

  PlainPrefs::DeleteAll();
  EXPECT_FALSE(SecurePrefs::HasKey("wallet"));
  EXPECT_FALSE(PlainPrefs::HasKey("coins"));
  ASSERT_TRUE(PlainPrefs::Save());
  Reopen();
  EXPECT_FALSE(SecurePrefs::HasKey("wallet"));
  EXPECT_EQ(RowCount(), 0);
}

TEST_F(PrefsTest, SecureValuesNeverReachTheDiskInTheClear) {
  PlainPrefs::SetString("plainControl", "VisiblePlainValue-31337");
  SecurePrefs::SetString("token", "HiddenSecureValue-27182");
  SecurePrefs::SetInt("gold", 0x5A17C0DE);
  SecurePrefs::SetFloat("rating", 3.14159f);
  ASSERT_TRUE(SecurePrefs::Save());
  // Closing matters for the search below: with a write-ahead log, saved rows may still be in the
  // file beside the database, and SQLite moves them into the main file when the last connection
  // closes.
  Reopen();

  const std::string bytes = FileBytes(DatabaseFile());
  ASSERT_NE(bytes.find("VisiblePlainValue-31337"), std::string::npos);  // the search does work
  EXPECT_NE(bytes.find("token"), std::string::npos);                    // key names are stored as is
  EXPECT_EQ(bytes.find("HiddenSecureValue-27182"), std::string::npos);
  // The numbers are looked for as their four bytes in memory. Values with four varied bytes are
  // used because a small number such as 1 would match by chance somewhere in the file.
  const int gold = 0x5A17C0DE;
  const float rating = 3.14159f;
  EXPECT_EQ(bytes.find(std::string(reinterpret_cast<const char*>(&gold), sizeof gold)), std::string::npos);
  EXPECT_EQ(bytes.find(std::string(reinterpret_cast<const char*>(&rating), sizeof rating)), std::string::npos);
  EXPECT_EQ(SecurePrefs::GetString("token"), "HiddenSecureValue-27182");
  EXPECT_EQ(SecurePrefs::GetInt("gold"), 0x5A17C0DE);
}

// A save seals its values under nonces counted from one random start; none may come twice, in
// one save or across saves, or the cipher's secrecy is gone.
TEST_F(PrefsTest, NoTwoSealedValuesShareANonce) {
  // The size of a secretbox nonce, which stands at the front of the sealed blob.
  constexpr std::size_t kNonce = 24;
  std::vector<std::string> nonces;
  // Appends the nonces of the saved rows in the given range. The ASSERT inside returns from the
  // lambda alone, which is why it has no return value.
  const auto collect = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      const auto blob = SealedBlob("value" + std::to_string(i));
      ASSERT_GE(blob.size(), kNonce);
      nonces.emplace_back(blob.begin(), blob.begin() + kNonce);
    }
  };
  for (int i = 0; i < 300; ++i) SecurePrefs::SetInt("value" + std::to_string(i), i);
  ASSERT_TRUE(SecurePrefs::Save());
  collect(0, 300);
  // Overwrites the same keys, so the first round's nonces must be collected before this. Since -0
  // is 0, "value0" is set to the number it already has, and even that row must be sealed again
  // under a new nonce, or the same nonce would be collected twice.
  for (int i = 0; i < 300; ++i) SecurePrefs::SetInt("value" + std::to_string(i), -i);
  ASSERT_TRUE(SecurePrefs::Save());
  Reopen();
  collect(0, 300);
  // Sorting puts equal nonces side by side, so one pass over neighbours finds a repeat among the
  // 600 collected.
  std::sort(nonces.begin(), nonces.end());
  EXPECT_EQ(std::adjacent_find(nonces.begin(), nonces.end()), nonces.end());
  EXPECT_EQ(SecurePrefs::GetInt("value299"), -299);
}

// The sealed row is a secretbox (nonce, then authenticated ciphertext) of the type tag, the key's
// length (4 bytes, little-endian), the key and the value: rows written by earlier versions must
// read, and what is written now must open with the plain library call.
TEST_F(PrefsTest, SealedRowsAreSecretboxesOfTypeKeyAndValue) {
  // Stays in force to the end of the test, so the store uses the same key after Reopen() as the
  // direct library calls do with its decoded form.
  ScopedEnv setting("CRICKET_SECURE_KEY", kKeyA);
  std::array<unsigned char, crypto_secretbox_KEYBYTES> raw{};
  ASSERT_EQ(sodium_hex2bin(raw.data(), raw.size(), kKeyA, 64, nullptr, nullptr, nullptr), 0);
  using Bytes = std::vector<unsigned char>;
  // Builds the expected plaintext: 1 tag byte, 4 length bytes, the key, the value. Just the lowest
  // length byte is filled in and the other three stay zero, so keys here must be shorter than 256
  // bytes. For tag 3, "token" and "abc" the result is 03 05 00 00 00, then the eight letters, 13
  // bytes in all.
  const auto layout = [](unsigned char tag, const std::string& key, const Bytes& value) {
    Bytes plain(5 + key.size() + value.size());
    plain[0] = tag;
    plain[1] = static_cast<unsigned char>(key.size());
    std::copy(key.begin(), key.end(), plain.begin() + 5);
    std::copy(value.begin(), value.end(), plain.begin() + 5 + static_cast<long>(key.size()));
    return plain;
  };
  const std::string longText(100, 'x');  // several cipher blocks
  SecurePrefs::SetString("token", "abc");
  SecurePrefs::SetInt("gold", 500);
  SecurePrefs::SetString("long", longText);
  ASSERT_TRUE(SecurePrefs::Save());
  // Tag 1 marks an int and tag 3 a string. The int 500 is 0x01F4, stored lowest byte first as F4
  // 01 00 00.
  const std::vector<std::pair<std::string, Bytes>> written = {
      {"token", layout(3, "token", {'a', 'b', 'c'})},
      {"gold", layout(1, "gold", {0xF4, 0x01, 0, 0})},
      {"long", layout(3, "long", Bytes(longText.begin(), longText.end()))},
  };
  for (const auto& [key, expected] : written) {
    SCOPED_TRACE(key);
    const Bytes blob = SealedBlob(key);
    // Nonce and authentication tag add 24 and 16 bytes, so the 13 bytes for "token" make a blob of
    // 53.
    ASSERT_EQ(blob.size(), crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + expected.size());
    Bytes plain(expected.size());
    // The blob's start serves as the nonce and the rest as the box. A result of 0 means that the
    // authentication tag matched, so the comparison below is about the layout alone.
    ASSERT_EQ(crypto_secretbox_open_easy(plain.data(), blob.data() + crypto_secretbox_NONCEBYTES,
                                         blob.size() - crypto_secretbox_NONCEBYTES, blob.data(), raw.data()),
              0);
    EXPECT_EQ(plain, expected);
  }

  // Seals with the library directly, without the store. The random nonce must be in place first,
  // because the encryption reads it from the front of the same blob.
  const auto sealOldWay = [&](const Bytes& plain) {
    Bytes blob(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    randombytes_buf(blob.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(blob.data() + crypto_secretbox_NONCEBYTES, plain.data(), plain.size(), blob.data(), raw.data());
    return blob;
  };
  // 0x39, 0x30 is 0x3039 with the low byte first, that is 12345.
  const Bytes wallet = sealOldWay(layout(1, "wallet", {0x39, 0x30, 0, 0}));
  // The row's type column is 4 for a sealed value whatever it holds; the real type is the tag
  // inside the box.
  Sql("INSERT INTO prefs (space, key, type, value) VALUES (1, 'wallet', 4, ?1)", &wallet);
  const Bytes motto = sealOldWay(layout(3, "motto", Bytes(longText.begin(), longText.end())));
  Sql("INSERT INTO prefs (space, key, type, value) VALUES (1, 'motto', 4, ?1)", &motto);
  // The store is already open and has its entries in memory, so it has to start again to notice
  // the two inserted rows.
  Reopen();
  EXPECT_EQ(SecurePrefs::GetInt("wallet"), 12345);
  EXPECT_EQ(SecurePrefs::GetString("motto"), longText);
  EXPECT_EQ(SecurePrefs::GetString("token"), "abc");
}

TEST_F(PrefsTest, AlteredSecureValuesReadAsMissingWithAWarning) {
  const std::vector<std::string> keys = {"flipCipher", "flipNonce", "truncated", "empty", "moved", "intact"};
  for (const auto& key : keys) SecurePrefs::SetString(key, "value of " + key);
  ASSERT_TRUE(SecurePrefs::Save());
  // Empties the store's memory; otherwise it could answer with the values just written and the
  // altered rows would not be tested.
  Reopen();

  // Changes a single bit of the stored blob. The key is spliced into the SQL, which works because
  // the names used here hold no quotes.
  auto flip = [&](const std::string& key, size_t index) {
    auto blob = SealedBlob(key);
    ASSERT_GT(blob.size(), index);
    blob[index] ^= 0x01;
    Sql("UPDATE prefs SET value = ?1 WHERE space = 1 AND key = '" + key + "'", &blob);
  };
  // The last byte belongs to the ciphertext and byte 0 to the nonce. A change in either must make
  // the authentication fail.
  flip("flipCipher", SealedBlob("flipCipher").size() - 1);
  flip("flipNonce", 0);
  auto truncated = SealedBlob("truncated");
  // The plaintext is 5 + 9 + 18 = 32 bytes and the blob 72. Its half, 36 bytes, is shorter than
  // the 40 that nonce and authentication tag need, so the length must be checked before opening.
  truncated.resize(truncated.size() / 2);
  Sql("UPDATE prefs SET value = ?1 WHERE space = 1 AND key = 'truncated'", &truncated);
  Sql("UPDATE prefs SET value = X'' WHERE space = 1 AND key = 'empty'");
  // This box is intact and opens under the right key. Just the key name sealed inside, "intact",
  // tells that it does not belong in the row "moved".
  auto other = SealedBlob("intact");  // a value sealed for another key
  Sql("UPDATE prefs SET value = ?1 WHERE space = 1 AND key = 'moved'", &other);

  for (const auto& key : keys) {
    if (key == "intact") continue;
    SCOPED_TRACE(key);
    // A new capture for each key, so a warning about an earlier key cannot satisfy the check.
    LogCapture capture;
    EXPECT_EQ(SecurePrefs::GetString(key, "default"), "default");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"" + key + "\""));
    EXPECT_FALSE(SecurePrefs::HasKey(key));
  }
  EXPECT_EQ(SecurePrefs::GetString("intact"), "value of intact");
  // An unreadable entry does not block its key: a new write replaces the bad row for good.
  SecurePrefs::SetString("moved", "repaired");
  ASSERT_TRUE(SecurePrefs::Save());
  Reopen();
  EXPECT_EQ(SecurePrefs::GetString("moved"), "repaired");
}

// A counter added to as GetInt then SetInt would: from the fallback when missing, unreadable or of
// another type, from the stored value when sealed on disk or in memory.
TEST_F(PrefsTest, AddIntCountsOnFromWhatAReadGives) {
  SecurePrefs::SetInt("onDisk", 40);
  SecurePrefs::SetInt("altered", 7);
  SecurePrefs::SetString("text", "12");
  ASSERT_TRUE(SecurePrefs::Save());
  Reopen();
  auto blob = SealedBlob("altered");
  ASSERT_FALSE(blob.empty());
  blob.back() ^= 0x01;
  Sql("UPDATE prefs SET value = ?1 WHERE space = 1 AND key = 'altered'", &blob);

  // The first sum starts from the value sealed on disk, 40 + 2 = 42; the later call adds 1 to the
  // sum now in memory, giving 43.
  SecurePrefs::AddInt("onDisk", 2);
  // The amount comes before the fallback: a missing key starts from 10 and ends at 13. Where no
  // fallback is given, counting starts from 0, so "text" becomes -1 and "altered" becomes 5.
  SecurePrefs::AddInt("missing", 3, 10);
  SecurePrefs::AddInt("text", -1);
  {
    LogCapture capture;
    SecurePrefs::AddInt("altered", 5);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"altered\""));
  }
  SecurePrefs::AddInt("onDisk", 1);
  ASSERT_TRUE(SecurePrefs::Save());
  Reopen();
  EXPECT_EQ(SecurePrefs::GetInt("onDisk"), 43);
  EXPECT_EQ(SecurePrefs::GetInt("missing"), 13);
  EXPECT_EQ(SecurePrefs::GetInt("text"), -1);
  EXPECT_EQ(SecurePrefs::GetString("text", "gone"), "gone") << "the sum replaced the string";
  EXPECT_EQ(SecurePrefs::GetInt("altered"), 5);
}

TEST_F(PrefsTest, KeyFileIsCreatedOnFirstSecureUseWithOwnerOnlyMode) {
  PlainPrefs::SetInt("plain", 1);
  ASSERT_TRUE(PlainPrefs::Save());
  // Saving plain values alone must not create a key; it is made when a secure value first needs
  // it.
  EXPECT_FALSE(fs::exists(Folder() / "secure.key"));

  SecurePrefs::SetInt("secure", 2);
  ASSERT_TRUE(SecurePrefs::Save());
  struct stat info {};
  ASSERT_EQ(::stat((Folder() / "secure.key").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::string key = FileBytes(Folder() / "secure.key");
  // 64 hex digits and a line end.
  EXPECT_EQ(key.size(), 65u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef\n"), std::string::npos);

  Reopen();
  EXPECT_EQ(SecurePrefs::GetInt("secure"), 2);
  // After reopening, the existing key is read and not replaced; a new one would make the sealed
  // row unreadable.
  EXPECT_EQ(FileBytes(Folder() / "secure.key"), key);
}

// The store's file and SQLite's log beside it are the owner's only, also when an older run left
// the file readable by others.
TEST_F(PrefsTest, TheStoreFileIsTheOwnersOnly) {
  // Gives 0 when the file cannot be examined, so a missing file fails the comparison with 0600.
  const auto mode = [](const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0u;
  };
  PlainPrefs::SetInt("plain", 1);
  ASSERT_TRUE(PlainPrefs::Save());
  EXPECT_EQ(mode(DatabaseFile()), 0600u);
  const fs::path log = DatabaseFile().string() + "-wal";
  // SQLite keeps this log only in write-ahead mode and may remove it on closing, so its absence is
  // no failure.
  if (fs::exists(log)) {
    EXPECT_EQ(mode(log), 0600u);
  }

  // The database must be closed before its mode is widened, so that the following write opens it
  // again and has to narrow the mode.
  Reopen();
  ASSERT_EQ(::chmod(DatabaseFile().c_str(), 0644), 0);
  PlainPrefs::SetInt("plain", 2);
  ASSERT_TRUE(PlainPrefs::Save());
  EXPECT_EQ(mode(DatabaseFile()), 0600u);
}

TEST_F(PrefsTest, KeyFromTheSettingAndAWrongKey) {
  {
    ScopedEnv setting("CRICKET_SECURE_KEY", kKeyA);
    SecurePrefs::SetString("token", "abc");
    ASSERT_TRUE(SecurePrefs::Save());
    Reopen();
    EXPECT_EQ(SecurePrefs::GetString("token"), "abc");
    EXPECT_FALSE(fs::exists(Folder() / "secure.key"));
    // Closes the store while key A is still set. The next use then starts afresh and takes key B
    // from the environment.
    Reopen();
  }
  ScopedEnv other("CRICKET_SECURE_KEY", kKeyB);
  LogCapture capture;
  // The row is still there, but it does not authenticate under key B, so it reads as missing and
  // the warning names it.
  EXPECT_EQ(SecurePrefs::GetString("token", "none"), "none");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"token\""));
}

TEST_F(PrefsTest, WithoutAUsableKeySecureValuesAreNotSavedAtAll) {
  ScopedEnv setting("CRICKET_SECURE_KEY", "not-hex");
  LogCapture capture;
  PlainPrefs::SetString("plain", "kept");
  SecurePrefs::SetString("token", "NeverStored-4242");
  EXPECT_EQ(SecurePrefs::GetString("token"), "NeverStored-4242");  // still usable in memory
  // Save() reports failure because the secure value was left out, yet the plain one is written: a
  // single row is found below.
  EXPECT_FALSE(SecurePrefs::Save());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "CRICKET_SECURE_KEY"));
  EXPECT_EQ(capture.Lines().size(), 2u);  // the key problem, then what was not saved

  EXPECT_EQ(FileBytes(DatabaseFile()).find("NeverStored-4242"), std::string::npos);
  EXPECT_EQ(RowCount(), 1);
  // The log must name the setting without repeating its content, which could be a mistyped key.
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find("not-hex"), std::string::npos);
}

TEST_F(PrefsTest, DamagedKeyFileIsReportedAndKept) {
  WriteBytes(Folder() / "secure.key", "damaged");
  LogCapture capture;
  EXPECT_EQ(SecurePrefs::GetInt("x", 7), 7);
  SecurePrefs::SetInt("x", 1);
  EXPECT_FALSE(SecurePrefs::Save());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "secure.key"));
  // The damaged file is neither replaced nor repaired, so its owner can still look into it or
  // restore it.
  EXPECT_EQ(FileBytes(Folder() / "secure.key"), "damaged");
}

// A missing key must not be replaced while rows sealed under it are stored: a fresh key would seal
// the next save under itself and the old rows could never be read again, even with the key back.
TEST_F(PrefsTest, MissingKeyFileBesideSealedRowsIsNotMadeAnew) {
  SecurePrefs::SetInt("wallet", 500);
  SecurePrefs::SetString("token", "HiddenToken-1618");
  ASSERT_TRUE(SecurePrefs::Save());
  Reopen();
  const fs::path keyFile = Folder() / "secure.key";
  // Kept so that the same key can be put back at the end, which shows that the old rows were still
  // readable.
  const std::string key = FileBytes(keyFile);
  const auto sealedWallet = SealedBlob("wallet");
  fs::remove(keyFile);

  LogCapture capture;
  EXPECT_EQ(SecurePrefs::GetInt("wallet", -1), -1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "secure.key is missing"));
  EXPECT_FALSE(fs::exists(keyFile));
  SecurePrefs::SetInt("wallet", 0);
  SecurePrefs::SetInt("gold", 1);
  PlainPrefs::SetInt("level", 4);
  EXPECT_FALSE(SecurePrefs::Save());
  EXPECT_FALSE(fs::exists(keyFile));
  // The pending 0 was not written over the sealed 500: a row that cannot be sealed again is left
  // as it is, byte for byte.
  EXPECT_EQ(SealedBlob("wallet"), sealedWallet);
  EXPECT_TRUE(SealedBlob("gold").empty());
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find("HiddenToken-1618"), std::string::npos);
  // The failed save still stored the plain "level". Closing also drops the refused secure writes
  // from memory.
  Reopen();
  EXPECT_EQ(PlainPrefs::GetInt("level"), 4);

  WriteBytes(keyFile, key);
  ::chmod(keyFile.c_str(), 0600);
  Reopen();
  // 500 and not 0: the value set while the key was missing is gone, and the stored one is back.
  EXPECT_EQ(SecurePrefs::GetInt("wallet", -1), 500);
  EXPECT_EQ(SecurePrefs::GetString("token"), "HiddenToken-1618");
}

TEST_F(PrefsTest, KeyFileMustHoldExactlyTheKey) {
  const std::string hex = kKeyA;
  struct Case {
    const char* name;
    std::string text;
    bool usable;
  };
  // One line end after the 64 digits is allowed and nothing more. "short" has 63 digits and a line
  // end, so it is 64 bytes long and a check of the size alone would accept it. The two longest
  // cases catch a reader that looks at the first bytes and ignores the rest.
  const std::vector<Case> cases = {
      {"bare", hex, true},
      {"lineEnd", hex + "\n", true},
      {"short", hex.substr(1) + "\n", false},
      {"long", hex + "0\n", false},
      {"twoLineEnds", hex + "\n\n", false},
      {"dataAfterBlanks", hex + std::string(300, ' ') + "and more", false},
      {"oversized", hex + std::string(10000, '\n'), false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(Folder() / "secure.key", c.text);
    LogCapture capture;
    SecurePrefs::SetInt("x", 1);
    EXPECT_EQ(SecurePrefs::Save(), c.usable);
    EXPECT_EQ(capture.Contains(LogLevel::Error, "secure.key"), !c.usable);
    // Holds for refused files too: the empty file is not treated as missing and filled with a new
    // key.
    EXPECT_EQ(FileBytes(Folder() / "secure.key"), c.text);
    // Removes "x", saved or pending, before the next case. A row sealed under this case's key
    // would otherwise still be there when the key file changes.
    SecurePrefs::DeleteAll();
    Reopen();
  }
}

TEST_F(PrefsTest, SomethingElseInTheKeyFilesPlaceIsRefusedAndLeftAlone) {
  const fs::path keyFile = Folder() / "secure.key";
  // The link leads to a well-formed key, so the refusal must come from the link itself and not
  // from what it points to.
  const fs::path target = temp_.Path() / "elsewhere.key";
  WriteBytes(target, std::string(kKeyA) + "\n");
  ::chmod(target.c_str(), 0644);
  struct Case {
    const char* name;
    std::function<void()> make;
    // stat() follows links, so for the link case this names the target. A store that set the mode
    // through the link would change that file.
    fs::path untouched;  // keeps its mode
  };
  // Opening a pipe for reading normally waits for a writer, and there is none here, so the store
  // must not block on it.
  const std::vector<Case> cases = {
      {"folder", [&] { fs::create_directory(keyFile); }, keyFile},
      {"symbolicLink", [&] { fs::create_symlink(target, keyFile); }, target},
      {"pipe", [&] { ::mkfifo(keyFile.c_str(), 0644); }, keyFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    struct stat before {};
    ASSERT_EQ(::stat(c.untouched.c_str(), &before), 0);
    LogCapture capture;
    SecurePrefs::SetInt("x", 1);
    EXPECT_FALSE(SecurePrefs::Save());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "secure.key"));
    struct stat after {};
    ASSERT_EQ(::stat(c.untouched.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    Reopen();
    // Takes away the link and not its target, and frees the name for the next case.
    fs::remove(keyFile);
  }
}

// Another program holding the database past the wait leaves it locked, not broken: the store runs
// from memory and the next save opens it, keeping what is stored under what changed meanwhile.
TEST_F(PrefsTest, ADatabaseLockedAcrossTheOpenIsTriedAgainAtSave) {
  PlainPrefs::SetInt("kept", 1);
  PlainPrefs::SetInt("changed", 1);
  SecurePrefs::SetInt("wallet", 500);
  ASSERT_TRUE(PlainPrefs::Save());
  // Closes the store's own connection, so that its next use must open the database while the other
  // program holds it.
  Reopen();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture capture;
  EXPECT_EQ(PlainPrefs::GetInt("kept", -1), -1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "locked"));
  // A lock is temporary and is reported as a warning; an error is for a database that cannot be
  // used, as in the test with a corrupt file.
  EXPECT_TRUE(std::none_of(capture.Lines().begin(), capture.Lines().end(),
                           [](const auto& line) { return line.level == LogLevel::Error; }));
  PlainPrefs::SetInt("changed", 2);
  PlainPrefs::SetInt("added", 3);
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  EXPECT_TRUE(PlainPrefs::Save());
  // Read without reopening: the save brought the stored entries into memory. "changed" keeps the
  // newer 2 over the stored 1, and "wallet", untouched meanwhile, keeps its 500.
  EXPECT_EQ(PlainPrefs::GetInt("kept"), 1);
  Reopen();
  EXPECT_EQ(PlainPrefs::GetInt("kept"), 1);
  EXPECT_EQ(PlainPrefs::GetInt("changed"), 2);
  EXPECT_EQ(PlainPrefs::GetInt("added"), 3);
  EXPECT_EQ(SecurePrefs::GetInt("wallet"), 500);
}

TEST_F(PrefsTest, CorruptDatabaseIsKeptAndTheStoreRunsFromMemory) {
  const std::string garbage = "this is not an SQLite database, just some bytes that happen to be here......";
  WriteBytes(DatabaseFile(), garbage);
  LogCapture capture;
  PlainPrefs::SetInt("level", 3);
  SecurePrefs::SetString("token", "t");
  EXPECT_EQ(PlainPrefs::GetInt("level"), 3);
  EXPECT_EQ(SecurePrefs::GetString("token"), "t");
  // The values work in memory, but nothing reached the disk and the caller is told so. Closing
  // must not overwrite the file either, so its bytes are compared after Reopen().
  EXPECT_FALSE(PlainPrefs::Save());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "running from memory"));
  Reopen();
  EXPECT_EQ(FileBytes(DatabaseFile()), garbage);
  EXPECT_FALSE(PlainPrefs::HasKey("level"));
}

TEST_F(PrefsTest, DamagedRowsAreSkipped) {
  PlainPrefs::SetInt("good", 1);
  ASSERT_TRUE(PlainPrefs::Save());
  Reopen();
  // In order: text under the int type, an unknown type, an unknown space, and an unsealed string
  // in the secure space. The last must be refused, or a value could get into the secure store
  // without the key.
  Sql("INSERT INTO prefs (space, key, type, value) VALUES (0, 'wrongType', 1, 'text'), "
      "(0, 'unknownType', 9, 1), (5, 'unknownSpace', 1, 1), (1, 'clearSecure', 3, 'visible')");
  LogCapture capture;
  EXPECT_EQ(PlainPrefs::GetInt("good"), 1);
  EXPECT_FALSE(PlainPrefs::HasKey("wrongType"));
  EXPECT_FALSE(PlainPrefs::HasKey("unknownType"));
  EXPECT_FALSE(SecurePrefs::HasKey("clearSecure"));
  // One line for each of the four bad rows and none for the good one.
  EXPECT_EQ(capture.Lines().size(), 4u);
}

TEST_F(PrefsTest, SaveAllSavesBothStores) {
  PlainPrefs::SetInt("a", 1);
  SecurePrefs::SetInt("b", 2);
  PrefsStore::SaveAll();
  EXPECT_EQ(RowCount(), 2);
  // With nothing pending, a save counts as a success.
  EXPECT_TRUE(PlainPrefs::Save());  // nothing left to do
}

}  // namespace
}  // namespace platform
