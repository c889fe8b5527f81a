#include "platform/PrefsStore.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <optional>
#include <string_view>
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

size_t PackedSize(std::string_view key, const PrefsStore::Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  return kHeader + key.size() + (text ? text->size() : 4);
}

// Into `plain`, which holds PackedSize bytes already, so no copy of them is left behind by growing.
void Pack(std::string_view key, const PrefsStore::Value& value, Bytes& plain) {
  plain.clear();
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

PrefsDatabase::Bound Borrow(const PrefsStore::Value& value) {
  return std::visit([](const auto& typed) -> PrefsDatabase::Bound { return typed; }, value);
}

// What left no room to write, for the system errors that say so: the file itself may be intact.
std::optional<std::string_view> NoRoom(int systemError) {
  switch (systemError) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "the disk quota is used up";
    case EFBIG:
      return "the file size limit is reached";
    default:
      return std::nullopt;
  }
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
  if (!opened.database && NoRoom(opened.systemError)) {
    FatalError::Raise("preferences: {} cannot be opened: {} ({}); the file is kept", file->string(),
                      *NoRoom(opened.systemError), std::strerror(opened.systemError));
    return;
  }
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
    if (entries.cleared) continue;
    Entry& entry = entries.map.try_emplace(std::move(row.key)).first->second;
    if (entry.dirty) continue;
    if (row.space == Space::Secure) {
      entry.value.reset();
      entry.sealed = std::get<PrefsDatabase::Sealed>(std::move(row.value));
    } else {
      entry.value = FromStored(std::move(row.value));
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
    const bool sealedWaiting = std::any_of(secure_.map.begin(), secure_.map.end(),
                                           [](const Node& node) { return node.second.sealed.has_value(); });
    const auto ifMissing = sealedWaiting ? SecureKey::IfMissing::Refuse : SecureKey::IfMissing::Create;
    key_ = SecureKey::Load(DataFolder::Path(), ifMissing);
  }
  return key_ ? &*key_ : nullptr;
}

// Keys are short and read on every ball: eight bytes a round, the tail a byte at a time, then
// mixed so the low bits the buckets use depend on all of them. Which order the map keeps its
// entries in shows nowhere: a save sorts them.
size_t PrefsStore::Hash::operator()(std::string_view text) const {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  uint64_t hash = text.size() * kMultiplier;
  const char* at = text.data();
  size_t left = text.size();
  for (; left >= sizeof(uint64_t); at += sizeof(uint64_t), left -= sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
  }
  uint64_t tail = 0;
  for (size_t i = 0; i < left; ++i) tail |= uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  hash = (hash ^ tail) * kMultiplier;
  hash ^= hash >> 32;
  return static_cast<size_t>(hash);
}

// A counter is read, then written under the same key: the entry last found answers the second
// lookup without hashing the key again.
PrefsStore::Node* PrefsStore::Lookup(Entries& entries, std::string_view key) {
  if (entries.last != nullptr && entries.last->first == key) return entries.last;
  auto found = entries.map.find(key);
  if (found == entries.map.end()) return nullptr;
  return entries.last = &*found;
}

void PrefsStore::Erase(Entries& entries, Node& node) {
  if (entries.last == &node) entries.last = nullptr;
  entries.map.erase(entries.map.find(node.first));
}

const PrefsStore::Value* PrefsStore::Find(Space space, std::string_view key) {
  EnsureOpen();
  Node* found = Lookup(In(space), key);
  if (found == nullptr) return nullptr;
  if (found->second.value) return &*found->second.value;
  return found->second.sealed ? OpenSealed(*found) : nullptr;
}

const PrefsStore::Value* PrefsStore::OpenSealed(Node& found) {
  const SecureKey* secret = Key();
  if (secret == nullptr) return nullptr;
  const std::string_view key = found.first;
  auto plain = secret->Open(*found.second.sealed);
  auto value = plain ? Unpack(key, *plain) : std::nullopt;
  if (plain) sodium_memzero(plain->data(), plain->size());
  if (!value) {
    Log::Warning("secure store: the value of \"{}\" cannot be opened (altered, or sealed under another key); "
                 "it reads as missing",
                 key);
    Erase(secure_, found);
    return nullptr;
  }
  found.second.sealed.reset();
  return &found.second.value.emplace(std::move(*value));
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

// Found before it is made: a key written again costs one lookup and no new string.
PrefsStore::Node& PrefsStore::Touch(Entries& entries, std::string_view key) {
  if (Node* found = Lookup(entries, key)) return *found;
  return *(entries.last = &*entries.map.emplace(std::string(key), Entry{}).first);
}

void PrefsStore::MarkDirty(Entries& entries, Node& node) {
  if (node.second.dirty) return;
  node.second.dirty = true;
  entries.dirty.push_back(&node);
}

void PrefsStore::Set(Space space, std::string_view key, Value value) {
  EnsureOpen();
  auto& entries = In(space);
  Node& node = Touch(entries, key);
  node.second.value = std::move(value);
  node.second.sealed.reset();
  MarkDirty(entries, node);
}

// A value found leaves its entry as the last one looked up.
void PrefsStore::AddInt(Space space, std::string_view key, int delta, int fallback) {
  const Value* found = Find(space, key);
  const int sum = Typed<int>(found, fallback) + delta;
  auto& entries = In(space);
  Node& node = found ? *entries.last : Touch(entries, key);
  node.second.value = sum;
  node.second.sealed.reset();
  MarkDirty(entries, node);
}

bool PrefsStore::HasKey(Space space, std::string_view key) { return Find(space, key) != nullptr; }

// The deletion stays an entry until it is saved: the row may be on disk even when the store never
// read it (a locked database, a seal that would not open).
void PrefsStore::DeleteKey(Space space, std::string_view key) {
  EnsureOpen();
  auto& entries = In(space);
  Node& node = Touch(entries, key);
  node.second.value.reset();
  node.second.sealed.reset();
  MarkDirty(entries, node);
}

void PrefsStore::DeleteAll(Space space) {
  EnsureOpen();
  secure_ = Entries{};
  secure_.cleared = true;
  if (space != Space::Plain) return;
  plain_ = Entries{};
  plain_.cleared = true;
}

// In key order the rows go into the table's tree one after another; the entries are put in order
// before the changes are made, so the sort moves no values. The order is the table's: bytes, then
// length. Keys often share a long start ("Career_..."), so each key is read once into the eight
// bytes after the start all share, as one number, and the numbers are sorted a byte at a time
// (only the bytes that differ somewhere); keys whose numbers are equal are then compared whole.
void PrefsStore::SortByKey(std::vector<Node*>& nodes) {
  if (nodes.size() < 2) return;
  const std::string_view first = nodes.front()->first;
  size_t shared = first.size();
  for (const Node* node : nodes) {
    const std::string_view key = node->first;
    shared = std::mismatch(first.begin(), first.begin() + std::min(shared, key.size()), key.begin()).first - first.begin();
  }
  struct Item {
    uint64_t window;  // the bytes after the shared start, big-endian, zeros past the end
    Node* node;
  };
  std::vector<Item> items;
  items.reserve(nodes.size());
  uint64_t anySet = 0;
  uint64_t allSet = ~uint64_t{0};
  for (Node* node : nodes) {
    const std::string_view rest = std::string_view(node->first).substr(shared);
    uint64_t window = 0;
    for (size_t i = 0; i < sizeof window; ++i) {
      window = (window << 8) | (i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0u);
    }
    items.push_back({window, node});
    anySet |= window;
    allSet &= window;
  }
  // Windows in order are keys in order (a shorter key reads as zeros, and sorts first either way).
  std::vector<Item> sorted(items.size());
  for (int shift = 0; shift < 64; shift += 8) {
    if ((((anySet ^ allSet) >> shift) & 0xFF) == 0) continue;
    std::array<size_t, 257> at{};
    for (const Item& item : items) ++at[((item.window >> shift) & 0xFF) + 1];
    std::partial_sum(at.begin(), at.end(), at.begin());
    for (const Item& item : items) sorted[at[(item.window >> shift) & 0xFF]++] = item;
    items.swap(sorted);
  }
  const auto rest = [shared](const Item& item) { return std::string_view(item.node->first).substr(shared); };
  for (auto run = items.begin(); run != items.end();) {
    const auto end = std::find_if(run, items.end(), [&](const Item& item) { return item.window != run->window; });
    if (end - run > 1) std::sort(run, end, [&](const Item& a, const Item& b) { return rest(a) < rest(b); });
    run = end;
  }
  for (size_t i = 0; i < items.size(); ++i) nodes[i] = items[i].node;
}

// The changes borrow the entries' keys and values; sealed values go one after another into
// `sealed`, sized first so that it never moves.
PrefsDatabase::Batch PrefsStore::Collect(std::vector<Node*>& unsealable, Bytes& sealed) {
  PrefsDatabase::Batch batch;
  batch.clearPlain = plain_.cleared;
  batch.clearSecure = secure_.cleared;
  batch.changes.reserve(plain_.dirty.size() + secure_.dirty.size());
  SortByKey(plain_.dirty);
  for (const Node* node : plain_.dirty) {
    const auto& value = node->second.value;
    batch.changes.push_back({Space::Plain, node->first, value ? std::optional(Borrow(*value)) : std::nullopt});
  }
  SortByKey(secure_.dirty);
  size_t sealedSize = 0;
  size_t largest = 0;
  for (const Node* node : secure_.dirty) {
    if (!node->second.value) continue;
    const size_t size = PackedSize(node->first, *node->second.value);
    sealedSize += SecureKey::kSealOverhead + size;
    largest = std::max(largest, size);
  }
  const SecureKey* secret = sealedSize > 0 ? Key() : nullptr;
  std::optional<SecureKey::Nonces> nonces;
  Bytes plain;
  if (secret != nullptr) {
    nonces = secret->FreshNonces();
    sealed.reserve(sealedSize);
    plain.reserve(largest);
  }
  for (Node* node : secure_.dirty) {
    const auto& value = node->second.value;
    if (!value) {
      batch.changes.push_back({Space::Secure, node->first, std::nullopt});
      continue;
    }
    if (secret == nullptr) {
      unsealable.push_back(node);
      continue;
    }
    Pack(node->first, *value, plain);
    const size_t at = sealed.size();
    secret->Seal(plain, *nonces, sealed);
    sodium_memzero(plain.data(), plain.size());
    batch.changes.push_back({Space::Secure, node->first, std::span<const unsigned char>(sealed).subspan(at)});
  }
  return batch;
}

// Saved entries are clean again; saved deletions are forgotten.
void PrefsStore::Saved(Entries& entries) {
  for (Node* node : entries.dirty) {
    node->second.dirty = false;
    if (!node->second.value) Erase(entries, *node);
  }
  entries.dirty.clear();
  entries.cleared = false;
}

bool PrefsStore::Save() {
  if (locked_) TryOpen();
  const bool changed = plain_.cleared || secure_.cleared || !plain_.dirty.empty() || !secure_.dirty.empty();
  if (!opened_ || !changed) return true;
  if (!database_) return false;
  std::vector<Node*> unsealable;
  Bytes sealed;
  if (!database_->Apply(Collect(unsealable, sealed))) return false;
  if (!unsealable.empty()) Log::Error("secure store: without a key, {} secure values were not saved", unsealable.size());
  Saved(plain_);
  Saved(secure_);
  for (Node* node : unsealable) MarkDirty(secure_, *node);  // still to save
  return unsealable.empty();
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
}

}  // namespace platform
