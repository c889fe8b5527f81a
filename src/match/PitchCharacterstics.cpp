/*
 * Copies swing and bounce from a pitch table row, on start or when a caller names another pitch.
 * The match's condition becomes a name, the name is parsed to a table kind and the kind finds the
 * row. The three fields change together or not at all.
 */
#include "match/PitchCharacterstics.h"

#include "data/PF_BackendData.h"
#include "data/PF_Pitch.h"
#include "match/MatchController.h"
#include "platform/Log.h"

void PitchCharacterstics::LoadPitchData() {
  LoadPitchData("Dry");
}

void PitchCharacterstics::LoadPitchData(std::string_view pitchName) {
  const auto type = PF_BackendData::ParseEnum<PF_Pitch::PitchType>(pitchName);
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  // An unparsed name, no roster and no such row all end as a null row.
  auto row = type && roster ? roster->GetPitchData(*type) : nullptr;
  if (!row) {
    platform::Log::Warning("no pitch row named \"{}\"; the pitch keeps swing {} and bounce {}", pitchName,
                           swingFactor, bounce);
    return;
  }
  pitchData = row;
  swingFactor = row->swingFactor;
  bounce = row->bounce;
}

std::string_view PitchCharacterstics::MatchPitchName() {
  const MatchController* match = MatchController::Get();
  // With no match controller the pitch counts as Dry.
  switch (match ? match->matchPitchCondition : MatchController::PitchCondition::Dry) {
    case MatchController::PitchCondition::Dusty:
      return "Dusty";
    case MatchController::PitchCondition::Green:
      return "Green";
    case MatchController::PitchCondition::Dry:
      break;
  }
  return "Dry";
}

void PitchCharacterstics::OnStart() {
  LoadPitchData(MatchPitchName());
}
