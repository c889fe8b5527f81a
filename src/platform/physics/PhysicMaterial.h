#pragma once
// Surface values of a collider. Two touching colliders combine them: restitution and rolling
// resistance take the larger of the two (so a default surface adds nothing), friction the
// geometric mean (equal values keep their value, a frictionless side stays frictionless).

namespace platform {

struct PhysicMaterial {
  float friction = 0.5f;
  // Share of the approach speed kept after a bounce, 0..1; approaches below 0.2 m/s never bounce.
  float restitution = 0.0f;
  // Rolling resistance coefficient (resisting force / normal force) of a body rolling on the surface.
  float rollingResistance = 0.0f;
};

}  // namespace platform
