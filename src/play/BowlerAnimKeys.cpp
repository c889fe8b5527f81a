/*
 * Passes the bowler's ball id from the DetermineBall event to the ThrowBallBowler event, so the
 * first has to fire before the second; a release without it throws the id of the previous
 * delivery, or 0.
 */
#include "play/BowlerAnimKeys.h"

#include "match/Controller.h"
#include "platform/Runtime.h"

void BowlerAnimKeys::OnFrame() {
  if (ballDeliveredTimerCheck) ballDeliveredTimer += runtime().deltaTime();
}

void BowlerAnimKeys::DetermineBall() {
  if (Controller* controller = Controller::Instance()) ballId_ = controller->StartBall();
}

void BowlerAnimKeys::ThrowBallBowler() {
  ballDeliveredTimerCheck = true;
  ballDeliveredTimer = 0;
  if (Controller* controller = Controller::Instance()) controller->ThrowBall(ballId_);
}

void BowlerAnimKeys::RegisterMethods(platform::MethodTable& table) const {
  table.Add("DetermineBall", &BowlerAnimKeys::DetermineBall);
  table.Add("ThrowBallBowler", &BowlerAnimKeys::ThrowBallBowler);
}
