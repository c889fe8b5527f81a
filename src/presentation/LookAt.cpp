/*
 * Reads the target's position each frame, so a moving one is followed.
 */
#include "presentation/LookAt.h"

#include "presentation/CameraMath.h"

void LookAt::OnFrame() {
  if (const platform::SceneObject* target = lookTarget.get()) camera_math::LookAt(object(), target->position());
}
