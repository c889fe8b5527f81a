#pragma once
// Which teams the user owns: the encrypted integer "My" + team name is 1 once an eleven of that
// team was confirmed or the account's profile lists it. Every reader and writer goes through here,
// so the menus, the statistics screens and the profile sync agree on one store and one value.
#include <string>
#include <string_view>
#include <vector>

class OwnedTeams {
 public:
  static std::string Key(std::string_view teamName);
  static bool IsOwned(std::string_view teamName);
  static void MarkOwned(std::string_view teamName);
  static void ClearOwned(std::string_view teamName);
  // The owned teams among the configured ones (the first configuration row's availableTeams), in
  // that order; empty without a roster or a configuration row.
  static std::vector<std::string> Configured();
};
