#pragma once
// A character's capsule swept in closed form, for the cases that need no iteration (internal to
// the physics folder). Against a box: the capsule stays clear of one of the box's face planes all
// along, or it first meets a face plane inside the face's flat part. Against the boundary wall:
// the capsule stays clear inside the ring of panels. Anything else (touching at the start,
// meeting an edge or a corner, near the wall) is left undecided for the general sweep.
#include <btBulletDynamicsCommon.h>

namespace platform {

struct ClosedFormSweep {
  enum class Result { Miss, Hit, Undecided };
  Result result = Result::Undecided;
  btScalar fraction = 1;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};  // out of the box, towards the capsule

  // The capsule's core runs from a to b with the given radius and moves by motion; the box has
  // its pose, half extents and the margin that rounds its edges.
  static ClosedFormSweep CapsuleBox(const btVector3& a, const btVector3& b, btScalar radius,
                                    const btVector3& motion, const btTransform& box,
                                    const btVector3& halfExtents, btScalar margin);
  // The wall stands on its pose's y axis; its panels come no nearer to it than innerRadius.
  static ClosedFormSweep CapsuleInsideWall(const btVector3& a, const btVector3& b, btScalar radius,
                                           const btVector3& motion, const btTransform& wall,
                                           btScalar innerRadius);
};

}  // namespace platform
