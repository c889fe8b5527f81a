#pragma once
// One pitch kind of the pitch table. The roster keys pitches by the kind's text, so a pitch is
// found by the name of a PitchType ("Dry", "Green", "Dusty").
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"
#include "data/PF_CSVReader.h"

class PF_Pitch {
 public:
  enum class PitchType : std::int32_t { Dry = 0, Green = 1, Dusty = 2, Count = 3 };

  PitchType pitchType = PitchType::Dry;
  float bounce = 0;
  float swingFactor = 0;

  PF_Pitch() = default;
  // The three cells have no default: an empty or unparsable cell is reported and reads as 0
  // (the kind as Dry).
  explicit PF_Pitch(const PF_CSVReader::Row& row);
};

template <>
struct EnumEntries<PF_Pitch::PitchType> {
  using E = PF_Pitch::PitchType;
  static constexpr std::array values{
      std::pair{E::Dry, std::string_view("Dry")}, std::pair{E::Green, std::string_view("Green")},
      std::pair{E::Dusty, std::string_view("Dusty")}, std::pair{E::Count, std::string_view("Count")}};
};
