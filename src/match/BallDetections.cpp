/*
 * Turns physics contacts into a boundary flag, which BallAfterHit polls and clears, and into
 * bounces on the struck ball.
 */
#include "match/BallDetections.h"

#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "platform/Contact.h"
#include "platform/SceneObject.h"

void BallDetections::OnContactEnter(const platform::Contact& contact) {
  if (!contact.other) return;
  if (contact.other->tag() == "BoundaryCollider") {
    ballHitBoundry = true;
    return;
  }
  if (contact.other->tag() != "GroundCollider") return;
  const Controller* controller = Controller::Instance();
  BallAfterHit* struck = controller ? controller->ballAfterHit : nullptr;
  // Ground touched after the boundary is scored no longer counts.
  if (struck && !struck->four && !struck->six) struck->MarkBounce();
}
