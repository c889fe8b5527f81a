#pragma once
// The plain preference store (settings, tutorial switches, daily-bonus dates...). DeleteAll also
// deletes every secure entry. The rules of values, types and saving are those of PrefsStore.
#include <string>
#include <string_view>

namespace platform {

class PlainPrefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Persists the changes of both stores; true when everything is on disk.
  static bool Save();
};

}  // namespace platform
