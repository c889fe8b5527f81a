#pragma once
// Career values in the encrypted preference store, under keys the statistics classes compose
// (mode prefix, base key, team or player name). Keys are data: composed by concatenation and
// never split, so any character in a name is safe. Only int, float and string values are stored
// or read; any other type is refused at compile time. Composite records ("12/3", "18+name+team")
// are parsed tolerantly: a field that is missing or malformed reads as the fallback.
#include <concepts>
#include <string>
#include <string_view>

#include "platform/SecurePrefs.h"

template <class T>
concept CareerValue = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

// What a setter takes: an int, a float or anything that is text.
template <class T>
concept CareerInput =
    std::same_as<T, int> || std::same_as<T, float> || std::convertible_to<const T&, std::string_view>;

class CareerStore {
 public:
  // A missing key (or one holding another type) gives 0, 0 or "0".
  template <CareerValue T>
  static T Get(std::string_view storedKey) {
    if constexpr (std::same_as<T, int>)
      return platform::SecurePrefs::GetInt(storedKey, 0);
    else if constexpr (std::same_as<T, float>)
      return platform::SecurePrefs::GetFloat(storedKey, 0.0f);
    else
      return platform::SecurePrefs::GetString(storedKey, "0");
  }

  template <CareerInput T>
  static void Set(std::string_view storedKey, const T& value) {
    if constexpr (std::same_as<T, int>)
      platform::SecurePrefs::SetInt(storedKey, value);
    else if constexpr (std::same_as<T, float>)
      platform::SecurePrefs::SetFloat(storedKey, value);
    else
      platform::SecurePrefs::SetString(storedKey, std::string_view(value));
  }

  // Adds to a counter; a missing key (or one holding another type) counts as 0.
  static void Add(std::string_view storedKey, int delta) { platform::SecurePrefs::AddInt(storedKey, delta, 0); }

  static std::string GetString(std::string_view storedKey, std::string_view fallback) {
    return platform::SecurePrefs::GetString(storedKey, fallback);
  }

  // Field `index` (from 0) of the record split at `separator`, as a whole number; `fallback`
  // when the record has no such field or the field is not a whole number.
  static int RecordField(std::string_view record, char separator, std::size_t index, int fallback);
};
