/*
 * Fetches the shared roster, settles the order of the team names once, then writes a line per
 * name, looking each team up again for its details and asking TeamStrength for the four figures.
 */
#include "data/RosterReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/PF_BackendData.h"
#include "data/ScoreFormat.h"
#include "data/TeamStrength.h"

namespace {

std::vector<std::string> TeamsInMenuOrder(PF_BackendData& roster) {
  std::vector<std::string> names;
  const auto& rows = roster.gameConfigurations.allConfigurations;
  // Only the first configuration sets the menu order. The test guards front(), which is undefined
  // on an empty vector; without rows the order comes from GetAllTeamNames alone.
  if (!rows.empty())
    for (const auto& name : rows.front().availableTeams)
      if (roster.GetTeamData(name) && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
  // Adds the teams the menu left out; the search keeps a name already listed from being printed
  // twice.
  for (const auto& name : roster.GetAllTeamNames())
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

}  // namespace

bool RosterReport::PrintTeamStrengths(std::ostream& out) {
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  if (!roster || roster->allTeams.empty()) {
    out << "roster: no teams loaded\n";
    return false;
  }
  const auto names = TeamsInMenuOrder(*roster);
  out << "roster: " << names.size() << " teams\n";
  for (const auto& name : names) {
    const auto team = roster->GetTeamData(name);
    out << "  " << name << " (" << team->shortTeamName << ", " << team->allPlayersList.size() << " players)"
        << ": strength " << ScoreFormat::Rounded(TeamStrength::GetTeamCombinedStrength(name)) << ", batting "
        << ScoreFormat::Rounded(TeamStrength::GetTeamBattingStrength(name)) << ", bowling "
        << ScoreFormat::Rounded(TeamStrength::GetTeamBowlingStrength(name)) << ", at full level "
        << ScoreFormat::Rounded(TeamStrength::GetTeamCombinedWithFullStrength(name)) << "\n";
  }
  return true;
}
