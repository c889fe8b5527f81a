#pragma once
// What makes a decoded saved match impossible: every number against its range, every enumeration
// against its values, the sides against each other and against the roster. A pure step: the
// record in, the list of faults out (each names the field and what it holds); empty when the save
// can be a match the game would have written.
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/Save.h"

class PF_BackendData;

class SaveChecks {
 public:
  // Team name to the names of its players.
  using Roster = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;

  // The longest text a saved match holds (names, results), in bytes.
  static constexpr std::size_t kMaxText = 128;
  // The most runs a side or a player makes, and the most balls an innings lasts (five days of
  // ninety overs).
  static constexpr int kMaxRuns = 9999;
  static constexpr int kMaxBalls = 5 * 90 * 6;
  static constexpr int kMaxOvers = 90;
  static constexpr int kFieldPresets = 15;

  static Roster RosterOf(const PF_BackendData& roster);
  // Without a roster the sides are checked only against each other.
  static std::vector<std::string> Faults(const Save& save, const Roster* roster);
};
