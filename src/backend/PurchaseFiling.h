#pragma once
// What the device files of a purchases table a server sent at login: only the keys the game
// keeps in the table (the wallet's balances, and each kit, stadium, special shot and skill card's
// entries), each with a text or a 32-bit whole number; a text that reads wholly as one is filed as
// the number. The wallet's balances must be numbers. Every other entry is refused with its reason,
// so a server cannot write arbitrary keys or values into the device's store.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Json.h"

class PurchaseFiling {
 public:
  // Longer texts are refused: no entry the game keeps comes near it.
  static constexpr std::size_t kMaxTextBytes = 256;

  struct Entry {
    std::string key;
    std::variant<int, std::string> value;
  };
  struct Result {
    // The accepted entries as the server sent them, in its order.
    platform::Json::Value table = platform::Json::Value::object();
    // What goes into the store, in the same order.
    std::vector<Entry> entries;
    // One line per refused entry.
    std::vector<std::string> refused;
    std::optional<int> balls, trophy;
  };

  // `table` is a dictionary.
  static Result File(const platform::Json::Value& table);
  static bool KnownKey(std::string_view key);
};
