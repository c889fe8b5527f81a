#pragma once
// Real-scene fixtures play their matches with both tutorials switched off (and never completed,
// so no first-ball hint holds a ball back): the overlays would wait for touches they do not make.
#include "hud/GameplayTutorial.h"
#include "platform/SecurePrefs.h"

namespace testing_support {

inline void SwitchTutorialsOff() {
  platform::SecurePrefs::SetString(GameplayTutorial::kBattingTutorial, "Off");
  platform::SecurePrefs::SetString(GameplayTutorial::kBowlingTutorial, "Off");
}

}  // namespace testing_support
