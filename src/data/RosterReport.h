#pragma once
// A plain-text view of the loaded roster for the start-up scene and the headless run: one line
// per team in menu order (teams the menu does not list follow by name), with its strengths.
#include <ostream>

class RosterReport {
 public:
  // Loads the roster through PF_BackendData::GetSharedInstance when needed; false (and a line
  // saying so) when it cannot be loaded or holds no team.
  static bool PrintTeamStrengths(std::ostream& out);
};
