/*
 * Sorts a server's purchases table into accepted entries and refusal texts. File passes each entry
 * through Read, which checks the key against a set built from the currency names and the item
 * enums, then turns the value into an int or a text of limited length. A refused entry leaves its
 * reason in the result and the remaining entries still go through. Nothing is stored here: the
 * caller writes the result to the store.
 */
#include "backend/PurchaseFiling.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "economy/Currency.h"
#include "economy/Kits.h"
#include "economy/LockerRoomController.h"
#include "economy/Skills.h"
#include "match/Stadium.h"

namespace {

using Value = platform::Json::Value;

// The prefix goes in front of the name, so "bought" and a name X give the key "boughtX". A name
// listed in EnumEntries gets its keys without a change here.
template <class E>
void AddItems(std::set<std::string, std::less<>>& keys, std::initializer_list<std::string_view> prefixes) {
  for (const auto& [entry, name] : EnumEntries<E>::values)
    for (std::string_view prefix : prefixes) keys.insert(std::string(prefix) + std::string(name));
}

const std::set<std::string, std::less<>>& Keys() {
  // Built on the first call and shared by the later ones. std::less<> lets contains look up a
  // string_view without making a string.
  static const std::set<std::string, std::less<>> keys = [] {
    std::set<std::string, std::less<>> all{std::string(Currency::kBalls), std::string(Currency::kTrophies),
                                           std::string(Currency::kDiamonds)};
    AddItems<Kits>(all, {"", "bought", "equiped"});
    AddItems<Stadium>(all, {"", "bought", "equiped"});
    AddItems<LockerRoomController::Shots>(all, {"", "bought", "equiped"});
    AddItems<Skills>(all, {"", "level", "bought", "equiped", "limitExceeded", "selectedPlayer", "selectedPlayerName"});
    return all;
  }();
  return keys;
}

bool IsWallet(std::string_view key) {
  return key == Currency::kBalls || key == Currency::kTrophies || key == Currency::kDiamonds;
}

// from_chars stops at the first character it cannot use, so the end test is what refuses "12a".
// "-5" gives -5, while "+5", " 5" and a number beyond int give nothing.
std::optional<int> Whole(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> WholeNumber(const Value& value) {
  // Unsigned values are tested first: 18446744073709551615 read as int64 would wrap to -1 and pass
  // the range test below.
  if (value.is_number_unsigned())
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
               ? std::optional<int>(value.get<int>())
               : std::nullopt;
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()
               ? std::optional<int>(static_cast<int>(number))
               : std::nullopt;
  }
  return std::nullopt;
}

// Reached only once texts and 32-bit whole numbers are ruled out, so the last line is left with
// floating-point numbers and those out of range, such as 2147483648.
const char* TypeName(const Value& value) {
  if (value.is_boolean()) return "a boolean";
  if (value.is_null()) return "null";
  if (value.is_object()) return "a dictionary";
  if (value.is_array()) return "a list";
  return "a number that is not a 32-bit whole number";
}

// The stored form of one entry, or the reason it is refused.
std::variant<std::variant<int, std::string>, std::string> Read(const std::string& key, const Value& value) {
  if (!PurchaseFiling::KnownKey(key)) return fmt::format("\"{}\" is not a key of the purchases table", key);
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (const auto number = Whole(text)) return std::variant<int, std::string>(*number);
    // A text of digits too large for int also ends here for a wallet key; under another key it
    // goes on as text.
    if (IsWallet(key)) return fmt::format("\"{}\" is not a whole number", key);
    if (text.size() > PurchaseFiling::kMaxTextBytes)
      return fmt::format("\"{}\" holds a text longer than {} bytes", key, PurchaseFiling::kMaxTextBytes);
    // The inner variant is spelled out because a bare string would become the outer alternative, a
    // refusal reason.
    return std::variant<int, std::string>(text);
  }
  if (const auto number = WholeNumber(value)) return std::variant<int, std::string>(*number);
  return fmt::format("\"{}\" holds {}", key, TypeName(value));
}

}  // namespace

bool PurchaseFiling::KnownKey(std::string_view key) { return Keys().contains(key); }

PurchaseFiling::Result PurchaseFiling::File(const platform::Json::Value& table) {
  Result result;
  for (const auto& [key, value] : table.items()) {
    auto read = Read(key, value);
    if (auto* reason = std::get_if<std::string>(&read)) {
      result.refused.push_back(std::move(*reason));
      continue;
    }
    auto stored = std::get<std::variant<int, std::string>>(std::move(read));
    if (const int* number = std::get_if<int>(&stored)) {
      // Diamonds have no field in the result; they travel only in the table and the entries.
      if (key == Currency::kBalls) result.balls = *number;
      if (key == Currency::kTrophies) result.trophy = *number;
    }
    // The table keeps the value as sent while the entry holds the converted form: "250" stays a
    // text here and is filed as the int 250.
    result.table[key] = value;
    result.entries.push_back({key, std::move(stored)});
  }
  return result;
}
