#pragma once
// Swing and bounce of the match's pitch, copied from its row of the pitch table. When first
// started it loads the pitch chosen for the match: the match's pitch condition and the table's
// pitch kinds number the kinds differently, so the row is found by the kind's name.
#include <memory>
#include <string_view>

#include "platform/Component.h"

class PF_Pitch;

class PitchCharacterstics : public platform::Component {
 public:
  float swingFactor = 0;
  float bounce = 0;
  std::shared_ptr<PF_Pitch> pitchData;

  // The dry pitch.
  void LoadPitchData();
  // The row whose kind is named `pitchName` ("Dry", "Green", "Dusty"); an unknown name or a
  // missing row is logged and leaves the values as they were.
  void LoadPitchData(std::string_view pitchName);
  // The name of the match's pitch condition.
  static std::string_view MatchPitchName();

 protected:
  void OnStart() override;
};
