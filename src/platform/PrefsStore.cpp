#include "platform/PrefsStore.h"

#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/FatalError.h"
#include "platform/Log.h"

namespace platform {
namespace {

using Bytes = SecureKey::Bytes;

// The sealed form: type tag, key length (4 bytes, little-endian), key, value bytes.
enum Tag : unsigned char { kInt = 1, kFloat = 2, kString = 3 };
constexpr size_t kHeader = 5;

void AppendRaw(Bytes& out, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

void AppendU32(Bytes& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

uint32_t ReadU32(const unsigned char* bytes) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

Bytes Pack(std::string_view key, const PrefsStore::Value& value) {
  Bytes plain;
  plain.reserve(kHeader + key.size() + 16);
  plain.push_back(static_cast<unsigned char>(kInt + value.index()));
  AppendU32(plain, static_cast<uint32_t>(key.size()));
  AppendRaw(plain, key.data(), key.size());
  if (const int* number = std::get_if<int>(&value)) {
    AppendU32(plain, static_cast<uint32_t>(*number));
  } else if (const float* real = std::get_if<float>(&value)) {
    uint32_t bits = 0;
    std::memcpy(&bits, real, sizeof bits);
    AppendU32(plain, bits);
  } else {
    const auto& text = std::get<std::string>(value);
    AppendRaw(plain, text.data(), text.size());
  }
  return plain;
}

std::optional<PrefsStore::Value> Unpack(std::string_view key, const Bytes& plain) {
  if (plain.size() < kHeader) return std::nullopt;
  const uint32_t keyLength = ReadU32(plain.data() + 1);
  if (keyLength != key.size() || plain.size() < kHeader + keyLength ||
      std::memcmp(plain.data() + kHeader, key.data(), key.size()) != 0) {
    return std::nullopt;
  }
  const unsigned char* payload = plain.data() + kHeader + keyLength;
  const size_t size = plain.size() - kHeader - keyLength;
  switch (plain[0]) {
    case kInt:
      if (size != 4) return std::nullopt;
      return PrefsStore::Value(static_cast<int>(ReadU32(payload)));
    case kFloat: {
      if (size != 4) return std::nullopt;
      const uint32_t bits = ReadU32(payload);
      float real = 0;
      std::memcpy(&real, &bits, sizeof real);
      return PrefsStore::Value(real);
    }
    case kString:
      return PrefsStore::Value(std::string(reinterpret_cast<const char*>(payload), size));
    default:
      return std::nullopt;
  }
}

template <class T, class F>
T Typed(const PrefsStore::Value* value, F&& fallback) {
  if (value != nullptr) {
    if (const T* typed = std::get_if<T>(value)) return *typed;
  }
  return T(std::forward<F>(fallback));
}

PrefsStore::Value FromStored(PrefsDatabase::Stored&& stored) {
  if (auto* number = std::get_if<int>(&stored)) return *number;
  if (auto* real = std::get_if<float>(&stored)) return *real;
  return std::move(std::get<std::string>(stored));
}

}  // namespace

PrefsStore& PrefsStore::Instance() {
  static PrefsStore store;
  return store;
}

void PrefsStore::SaveAll() { Instance().Save(); }

void PrefsStore::EnsureOpen() {
  if (opened_) return;
  opened_ = true;
  TryOpen();
}

void PrefsStore::TryOpen() {
  // A prefs.db link leading out of the data folder is refused there, and logged.
  const auto file = DataFolder::File("prefs.db");
  if (!file) return;
  auto opened = PrefsDatabase::Open(*file);
  if (opened.locked) {
    if (!locked_) {
      Log::Warning(
          "preferences: {} is locked by another program; running from memory and trying again at each save",
          file->string());
    }
    locked_ = true;
    return;
  }
  locked_ = false;
  if (!opened.database) {
    FatalError::Raise(
        "preferences: {} is unreadable or not a database ({}); running from memory, the file is kept",
        file->string(), opened.problem);
    return;
  }
  database_ = std::move(opened.database);
  Adopt(opened.rows);
}

// Rows found after the store was used fill in only what has not been changed or cleared since.
void PrefsStore::Adopt(std::vector<PrefsDatabase::Row>& rows) {
  for (auto& row : rows) {
    Entries& entries = In(row.space);
    if (entries.cleared || entries.dirty.contains(row.key)) continue;
    if (row.space == Space::Secure) {
      sealed_.insert_or_assign(std::move(row.key), std::get<PrefsDatabase::Sealed>(std::move(row.value)));
    } else {
      plain_.values.insert_or_assign(std::move(row.key), FromStored(std::move(row.value)));
    }
  }
}

void PrefsStore::OpenNow() {
  EnsureOpen();
  if (database_) Key();  // the key waits until the rows are known
}

// A new key is made only while no sealed row waits to be read: one made beside rows sealed under a
// lost key would seal the next save's values under it and leave those rows unreadable for good.
const SecureKey* PrefsStore::Key() {
  if (!keyLoaded_) {
    keyLoaded_ = true;
    const auto ifMissing = sealed_.empty() ? SecureKey::IfMissing::Create : SecureKey::IfMissing::Refuse;
    key_ = SecureKey::Load(DataFolder::Path(), ifMissing);
  }
  return key_ ? &*key_ : nullptr;
}

const PrefsStore::Value* PrefsStore::Find(Space space, std::string_view key) {
  EnsureOpen();
  auto& values = In(space).values;
  if (auto found = values.find(key); found != values.end()) return &found->second;
  return space == Space::Secure ? OpenSealed(key) : nullptr;
}

const PrefsStore::Value* PrefsStore::OpenSealed(std::string_view key) {
  auto found = sealed_.find(key);
  if (found == sealed_.end()) return nullptr;
  const SecureKey* secret = Key();
  if (secret == nullptr) return nullptr;
  auto plain = secret->Open(found->second);
  auto value = plain ? Unpack(key, *plain) : std::nullopt;
  if (plain) sodium_memzero(plain->data(), plain->size());
  sealed_.erase(found);
  if (!value) {
    Log::Warning("secure store: the value of \"{}\" cannot be opened (altered, or sealed under another key); "
                 "it reads as missing",
                 key);
    return nullptr;
  }
  return &secure_.values.insert_or_assign(std::string(key), std::move(*value)).first->second;
}

int PrefsStore::GetInt(Space space, std::string_view key, int fallback) {
  return Typed<int>(Find(space, key), fallback);
}

float PrefsStore::GetFloat(Space space, std::string_view key, float fallback) {
  return Typed<float>(Find(space, key), fallback);
}

std::string PrefsStore::GetString(Space space, std::string_view key, std::string_view fallback) {
  return Typed<std::string>(Find(space, key), fallback);
}

// Found before it is assigned: a key written again costs no new string.
void PrefsStore::Set(Space space, std::string_view key, Value value) {
  EnsureOpen();
  auto& entries = In(space);
  if (auto found = entries.values.find(key); found != entries.values.end())
    found->second = std::move(value);
  else
    entries.values.emplace(std::string(key), std::move(value));
  if (!entries.dirty.contains(key)) entries.dirty.emplace(key);
  if (space == Space::Secure && !sealed_.empty()) {
    if (auto found = sealed_.find(key); found != sealed_.end()) sealed_.erase(found);
  }
}

bool PrefsStore::HasKey(Space space, std::string_view key) { return Find(space, key) != nullptr; }

void PrefsStore::DeleteKey(Space space, std::string_view key) {
  EnsureOpen();
  auto& entries = In(space);
  if (auto found = entries.values.find(key); found != entries.values.end()) entries.values.erase(found);
  if (space == Space::Secure) {
    if (auto found = sealed_.find(key); found != sealed_.end()) sealed_.erase(found);
  }
  entries.dirty.emplace(key);
}

void PrefsStore::DeleteAll(Space space) {
  EnsureOpen();
  secure_ = Entries{};
  secure_.cleared = true;
  sealed_.clear();
  if (space != Space::Plain) return;
  plain_ = Entries{};
  plain_.cleared = true;
}

// In key order the rows go into the table's tree one after another; the keys are put in order
// before the changes are made, so the sort moves no values.
std::vector<const std::string*> PrefsStore::Ordered(const KeySet& keys) {
  std::vector<const std::string*> ordered;
  ordered.reserve(keys.size());
  for (const auto& key : keys) ordered.push_back(&key);
  std::sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return *a < *b; });
  return ordered;
}

PrefsDatabase::Batch PrefsStore::Collect(KeySet& unsealable) {
  PrefsDatabase::Batch batch;
  batch.clearPlain = plain_.cleared;
  batch.clearSecure = secure_.cleared;
  batch.changes.reserve(plain_.dirty.size() + secure_.dirty.size());
  for (const std::string* key : Ordered(plain_.dirty)) {
    auto found = plain_.values.find(*key);
    std::optional<PrefsDatabase::Stored> stored;
    if (found != plain_.values.end()) {
      stored = std::visit([](const auto& value) { return PrefsDatabase::Stored(value); }, found->second);
    }
    batch.changes.push_back({Space::Plain, *key, std::move(stored)});
  }
  std::optional<SecureKey::Nonces> nonces;
  for (const std::string* key : Ordered(secure_.dirty)) {
    auto found = secure_.values.find(*key);
    if (found == secure_.values.end()) {
      batch.changes.push_back({Space::Secure, *key, std::nullopt});
      continue;
    }
    const SecureKey* secret = Key();
    if (secret == nullptr) {
      unsealable.insert(*key);
      continue;
    }
    if (!nonces) nonces = secret->FreshNonces();
    Bytes plain = Pack(*key, found->second);
    batch.changes.push_back({Space::Secure, *key, PrefsDatabase::Stored(secret->Seal(plain, *nonces))});
    sodium_memzero(plain.data(), plain.size());
  }
  return batch;
}

bool PrefsStore::Save() {
  if (locked_) TryOpen();
  const bool changed = plain_.cleared || secure_.cleared || !plain_.dirty.empty() || !secure_.dirty.empty();
  if (!opened_ || !changed) return true;
  if (!database_) return false;
  KeySet unsealable;
  if (!database_->Apply(Collect(unsealable))) return false;
  if (!unsealable.empty()) Log::Error("secure store: without a key, {} secure values were not saved", unsealable.size());
  plain_.dirty.clear();
  plain_.cleared = false;
  secure_.dirty = std::move(unsealable);
  secure_.cleared = false;
  return secure_.dirty.empty();
}

void PrefsStore::Close() {
  Save();
  opened_ = false;
  locked_ = false;
  database_.reset();
  keyLoaded_ = false;
  key_.reset();
  plain_ = Entries{};
  secure_ = Entries{};
  sealed_.clear();
}

}  // namespace platform
