/*
 * Ties a hash to the JSON text that follows it, and later tells whether that text still matches.
 * Seal hashes the object as it stands, then swaps its opening brace for the checksum member; Open
 * cuts that member off, puts the brace back and hashes again, so both sides work on the same
 * bytes.
 */
#include "data/SavedMatchSeal.h"

#include <sodium.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kOpening = "{\"checksum\":\"";
constexpr std::size_t kHashBytes = 16;
constexpr std::size_t kDigits = 2 * kHashBytes;
// What follows the digits, before the object's own first member.
constexpr std::string_view kClosing = "\",";
// 13 opening bytes, 32 digits and 2 closing bytes, less the brace the object already had: 46.
static_assert(kOpening.size() + kDigits + kClosing.size() - 1 == SavedMatchSeal::kSealSize);

bool Hex(std::string_view digits) {
  return std::all_of(digits.begin(), digits.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string SavedMatchSeal::Checksum(std::string_view object) {
  if (sodium_init() < 0) return std::string(kDigits, '0');
  std::array<unsigned char, kHashBytes> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(object.data()),
                     object.size(), nullptr, 0);
  // sodium_bin2hex also writes a terminating zero, so the buffer holds one more byte, dropped
  // below.
  std::string digits(kDigits + 1, '\0');
  sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
  digits.pop_back();
  return digits;
}

void SavedMatchSeal::Seal(std::string& object) {
  // An empty object stays as it is: the closing comma would have no member after it.
  if (object.size() < 2 || object.front() != '{' || object == "{}") return;
  std::string head(kOpening);
  head.append(Checksum(object)).append(kClosing);
  object.replace(0, 1, head);
}

SavedMatchSeal::Opened SavedMatchSeal::Open(std::string_view text) {
  const std::size_t head = kOpening.size() + kDigits + kClosing.size();
  if (text.size() < head || !text.starts_with(kOpening) ||
      text.substr(kOpening.size() + kDigits, kClosing.size()) != kClosing ||
      !Hex(text.substr(kOpening.size(), kDigits)))
    return {State::Unsealed, std::string(text)};
  std::string content = "{";
  content.append(text.substr(head));
  const bool intact = Checksum(content) == text.substr(kOpening.size(), kDigits);
  return {intact ? State::Intact : State::Changed, std::move(content)};
}
