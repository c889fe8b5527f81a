/*
 * Joins folder and team name into a sprite path only once the roster has confirmed the name;
 * without a roster instance, a named team gets the warning and the blank too.
 */
#include "data/TeamFlags.h"

#include "data/PF_BackendData.h"
#include "platform/Log.h"

std::string TeamFlags::Sprite(std::string_view folder, std::string_view teamName) {
  if (teamName.empty()) return {};
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  if (roster && roster->GetTeamData(teamName)) return std::string(folder) + std::string(teamName);
  platform::Log::Warning("no flag for the team \"{}\", which the roster does not have; the flag stays blank",
                         teamName);
  return {};
}
