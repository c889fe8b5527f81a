#pragma once
// The `clock` script verb: sets the local clock the game reads its dates from.
//   clock YYYY-MM-DD HH:MM
// From that moment the clock runs on with the script's frames, so every run gives the same dates.
namespace platform {
class Script;
}

void AddClockVerbs(platform::Script& script);
