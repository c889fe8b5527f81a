#pragma once
// The encrypted preference store (career statistics, wallet, inventory, account token...): the same
// operations as PlainPrefs, with every value sealed on disk. Its entries are invisible to PlainPrefs
// but PlainPrefs::DeleteAll removes them. The rules of values, types and saving are those of PrefsStore.
#include <string>
#include <string_view>

namespace platform {

class SecurePrefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  // SetInt(key, GetInt(key, fallback) + delta), with one lookup.
  static void AddInt(std::string_view key, int delta, int fallback = 0);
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
