#pragma once
// The VR bowling desk's script verb:
//   power F   the moving power bar stops at fill F (0 to 1), as a press timed to it would
// The bowl button then releases the ball at that power.
namespace platform {
class Script;
}

void AddVRBowlVerbs(platform::Script& script);
