/*
 * Joins a base key and a player's name into a stored key through Player_Stats::StatsKey, then
 * reads or writes that entry in CareerStore. Nothing is cached here, so a read goes to the store
 * each time. The type used to write a total has to be the type used to read it.
 */
#pragma once
// Per-player batting totals of every roster player, in the encrypted store: mode prefix, base
// key, then the player's playerName.
#include <array>
#include <string>
#include <string_view>

#include "data/CareerStore.h"
#include "data/Player_Stats.h"

class BatsmanData {
 public:
  static constexpr std::string_view key_matchesPlayed = "_matchesPlayed";
  static constexpr std::string_view key_inningsPlayed = "_inningsPlayed";
  static constexpr std::string_view key_totalSixesHit = "_allTimeSixesHit";
  static constexpr std::string_view key_totalFoursHit = "_allTimeFoursHit";
  static constexpr std::string_view key_thirtiesScored = "_thirtiesScored";
  static constexpr std::string_view key_fiftiesScored = "_fiftiesScored";
  // These strings are the stored keys themselves, doubled s included: respelling one would leave
  // totals already saved under it unread.
  static constexpr std::string_view key_centuriesScored = "_centuriessScored";
  static constexpr std::string_view key_runsScored = "_runsScored";
  static constexpr std::string_view key_ballsFaced = "_ballsfaced";
  static constexpr std::string_view key_noOfTimesDismissed = "_nooftimesdismissed";
  static constexpr std::string_view key_bestScore = "_bestscore";

  // Spells the eleven strings out again, so a key added or changed above has to be changed here
  // too.
  static constexpr std::array<std::string_view, 11> allKeys{
      "_matchesPlayed",  "_inningsPlayed",      "_allTimeSixesHit",  "_allTimeFoursHit",
      "_thirtiesScored", "_fiftiesScored",      "_centuriessScored", "_runsScored",
      "_ballsfaced",     "_nooftimesdismissed", "_bestscore"};

  template <CareerValue T>
  static T GetKeyValue(std::string_view key, std::string_view playerName) {
    return CareerStore::Get<T>(Player_Stats::StatsKey(key, playerName));
  }
  template <CareerInput T>
  static bool SetKeyValue(std::string_view key, std::string_view playerName, const T& value) {
    // The value's type picks the store's setter: a 50 written as int reads back as 50 through
    // GetKeyValue<int>, but as 0 through GetKeyValue<float>.
    CareerStore::Set(Player_Stats::StatsKey(key, playerName), value);
    return true;
  }
};
