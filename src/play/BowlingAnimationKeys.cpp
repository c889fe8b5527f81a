/*
 * Answers the events of the bowling animation by name, through the method table. In one delivery
 * DetermineBall gets the ball id from the Controller, and ThrowBallBowler later releases that id,
 * announces the release, hides the ball in the hand and restarts the clock. While a replay counts
 * as skipped neither of them touches the Controller. In a replay that is playing, the release also
 * queues the recorded inputs.
 */
#include "play/BowlingAnimationKeys.h"

#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "match/PerBallData.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/MethodTable.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "play/BattingInputManager.h"
#include "presentation/ActionReplayManager.h"

void BowlingAnimationKeys::OnFrame() {
  if (ballDeliveredTimerCheck) ballDeliveredTimer += runtime().deltaTime();
}

void BowlingAnimationKeys::StartMovement() {
  BattingInputManager* batting = BattingInputManager::Instance();
  // A human batsman positions himself, so this event acts only while the computer controls the
  // batting.
  if (!batting || !batting->aiEnabled) return;
  batting->GetInLineOfBall();
  batting->SetAIShotParameters();
}

void BowlingAnimationKeys::StartCameraLerp() {
  MatchEvents::Publish(match_events::BowlerAtCrease{});
}

void BowlingAnimationKeys::DetermineBall() {
  if (ActionReplayManager::Skipped()) return;
  Controller* controller = Controller::Instance();
  if (!controller) return;
  ballID = controller->StartBall();
  // The delivery is used up: the next run-up waits for the next one. The bowling phone's run-up
  // waits for this ball.
  const PF_NetworkController* network = PF_NetworkController::Instance();
  if (!network || !network->IsMultiplayerAndBatting()) return;
  controller->mp_OtherReady = false;
  if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallBallThrownRPC();
}

void BowlingAnimationKeys::ThrowBallBowler() {
  if (ActionReplayManager::Skipped()) {
    // A skipped replay still has to empty the hand, but it throws nothing, publishes nothing and
    // leaves the clock alone.
    BallRendererOff();
    return;
  }
  if (Controller* controller = Controller::Instance()) controller->ThrowBall(ballID);
  const MatchController* match = MatchController::Instance();
  const PerBallData* ball = match ? match->CurrentBallDataStats.get() : nullptr;
  // Without data for the current ball the release is announced as a legit one.
  MatchEvents::Publish(match_events::DeliveryReleased{ball ? ball->ball : MatchController::BallType::legit});
  BallRendererOff();
  ballDeliveredTimerCheck = true;
  ballDeliveredTimer = 0;
  // The recorded times count from the release, so they are queued here, as the clock starts from
  // 0.
  if (ActionReplayManager::ReplayPlaying()) ScheduleReplayInputs();
}

void BowlingAnimationKeys::BallRendererOn() {
  if (BallRenderer) BallRenderer->SetActive(true);
}

void BowlingAnimationKeys::BallRendererOff() {
  if (BallRenderer) BallRenderer->SetActive(false);
}

// ScheduleReplayInputs hands the last four names to Invoke as strings, so a rename has to be made
// in both places.
void BowlingAnimationKeys::RegisterMethods(platform::MethodTable& table) const {
  table.Add("StartMovement", &BowlingAnimationKeys::StartMovement);
  table.Add("StartCameraLerp", &BowlingAnimationKeys::StartCameraLerp);
  table.Add("DetermineBall", &BowlingAnimationKeys::DetermineBall);
  table.Add("ThrowBallBowler", &BowlingAnimationKeys::ThrowBallBowler);
  table.Add("BallRendererOn", &BowlingAnimationKeys::BallRendererOn);
  table.Add("BallRendererOff", &BowlingAnimationKeys::BallRendererOff);
  table.Add("callbattingshotplay", &BowlingAnimationKeys::callbattingshotplay);
  table.Add("TakeRun_ForReplay", &BowlingAnimationKeys::TakeRun_ForReplay);
  table.Add("CancelRun_ForReplay", &BowlingAnimationKeys::CancelRun_ForReplay);
  table.Add("GetBackToCrease_ForReplay", &BowlingAnimationKeys::GetBackToCrease_ForReplay);
}
