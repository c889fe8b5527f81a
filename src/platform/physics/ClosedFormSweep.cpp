#include "platform/physics/ClosedFormSweep.h"

#include <algorithm>

namespace platform {
namespace {
// A gap this wide is far beyond what an iterative sweep may still count as touching.
constexpr btScalar kClear = 0.005;
// End points this close along a face normal both meet the face.
constexpr btScalar kLevel = 1e-6;
}  // namespace

ClosedFormSweep ClosedFormSweep::CapsuleBox(const btVector3& a, const btVector3& b, btScalar radius,
                                            const btVector3& motion, const btTransform& box,
                                            const btVector3& halfExtents, btScalar margin) {
  ClosedFormSweep out;
  const btMatrix3x3& turn = box.getBasis();
  const btVector3& center = box.getOrigin();
  // The face plane crossed last decides where the capsule first meets the box.
  int lastAxis = -1;
  btScalar lastSign = 1, lastTime = -1;
  for (int axis = 0; axis < 3; ++axis) {
    for (const btScalar sign : {btScalar(1), btScalar(-1)}) {
      const btVector3 n = turn.getColumn(axis) * sign;
      const btScalar gap = std::min(n.dot(a), n.dot(b)) - radius - (n.dot(center) + halfExtents[axis]);
      if (gap <= kClear) continue;
      const btScalar closing = -n.dot(motion);
      if (gap - closing > kClear) {
        out.result = Result::Miss;
        return out;
      }
      const btScalar time = gap / closing;
      if (time > lastTime) {
        lastTime = time;
        lastAxis = axis;
        lastSign = sign;
      }
    }
  }
  // Ending within the clear gap of the plane is for the general sweep to judge.
  if (lastAxis < 0 || lastTime > 1) return out;
  const btVector3 n = turn.getColumn(lastAxis) * lastSign;
  const btScalar da = n.dot(a), db = n.dot(b);
  const auto insideFace = [&](const btVector3& p) {
    const btVector3 local = (p - center) * turn;  // the box's frame
    for (int axis = 0; axis < 3; ++axis)
      if (axis != lastAxis && btFabs(local[axis]) > halfExtents[axis] - margin) return false;
    return true;
  };
  const btVector3 shift = motion * lastTime - n * radius;
  const bool aLow = da <= db + kLevel, bLow = db <= da + kLevel;
  if ((aLow && !insideFace(a + shift)) || (bLow && !insideFace(b + shift))) return out;
  out.result = Result::Hit;
  out.fraction = lastTime;
  out.point = (aLow ? a : b) + shift;
  out.normal = n;
  return out;
}

// Distance from the axis is convex along the motion, so the swept capsule reaches farthest at an
// end of its core at the start or the end of the move.
ClosedFormSweep ClosedFormSweep::CapsuleInsideWall(const btVector3& a, const btVector3& b, btScalar radius,
                                                   const btVector3& motion, const btTransform& wall,
                                                   btScalar innerRadius) {
  ClosedFormSweep out;
  const btVector3 up = wall.getBasis().getColumn(1);
  btScalar farthest = 0;
  for (const btVector3& p : {a, b, a + motion, b + motion}) {
    const btVector3 off = p - wall.getOrigin();
    farthest = std::max(farthest, (off - up * off.dot(up)).length());
  }
  if (farthest + radius < innerRadius - kClear) out.result = Result::Miss;
  return out;
}

}  // namespace platform
