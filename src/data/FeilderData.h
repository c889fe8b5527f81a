#pragma once
// Per-player fielding totals of every roster player, in the encrypted store: mode prefix, base
// key, then the player's playerName.
#include <array>
#include <string>
#include <string_view>

#include "data/CareerStore.h"
#include "data/Player_Stats.h"

class FeilderData {
 public:
  static constexpr std::string_view key_catches = "_catches";
  static constexpr std::string_view key_droppedCatches = "_droppedCatches";
  static constexpr std::string_view key_runOutsExecuted = "_RunOutsExecuted";

  static constexpr std::array<std::string_view, 3> allKeys{"_catches", "_droppedCatches", "_RunOutsExecuted"};

  template <CareerValue T>
  static T GetKeyValue(std::string_view key, std::string_view playerName) {
    return CareerStore::Get<T>(Player_Stats::StatsKey(key, playerName));
  }
  template <CareerInput T>
  static bool SetKeyValue(std::string_view key, std::string_view playerName, const T& value) {
    CareerStore::Set(Player_Stats::StatsKey(key, playerName), value);
    return true;
  }
};
