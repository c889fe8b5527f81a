/*
 * Turns a team name into one SecurePrefs key and sets, deletes or reads the integer stored there;
 * the list of owned teams is the configured names put through the same test.
 */
#include "menus/OwnedTeams.h"

#include "data/PF_BackendData.h"
#include "platform/SecurePrefs.h"

std::string OwnedTeams::Key(std::string_view teamName) {
  return "My" + std::string(teamName);
}

bool OwnedTeams::IsOwned(std::string_view teamName) {
  // A key never written, or since deleted, reads as 0, so its team counts as not owned.
  return platform::SecurePrefs::GetInt(Key(teamName), 0) == 1;
}

void OwnedTeams::MarkOwned(std::string_view teamName) {
  platform::SecurePrefs::SetInt(Key(teamName), 1);
}

void OwnedTeams::ClearOwned(std::string_view teamName) {
  platform::SecurePrefs::DeleteKey(Key(teamName));
}

std::vector<std::string> OwnedTeams::Configured() {
  std::vector<std::string> owned;
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const PF_GameConfigurations::Configurations* row = roster ? roster->gameConfigurations.Current() : nullptr;
  if (!row) return owned;
  for (const std::string& team : row->availableTeams)
    if (IsOwned(team)) owned.push_back(team);
  return owned;
}
