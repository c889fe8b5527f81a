// The other phone leaving, or this phone's connection ending, during a networked match. The two
// phones are not in step within a ball: the batting phone's ball ends a little before the bowling
// phone's, which replays it from the calls. So the end is held while this phone's own ball is
// still played out, and then the ball's count decides: a match it decided shows its result, any
// other shows the opponent-left or the disconnection screen.
#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/GameplayScene.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

using Gate = GUIMenuBlockers::BlockerMenus;
using State = Controller::BallState;

// A match whose winner is declared is over, though its result may still be on its way to the screen.
bool Declared(const MatchController* match) {
  return !match || match->isMatchComplete || match->WinnerIs != "null";
}

// Released and not yet counted: the ball's count comes at its end (NextBall_i).
bool BallBeingPlayed(const Controller* delivery) {
  if (!delivery) return false;
  return delivery->ballState != State::bs_Runup && delivery->ballState != State::bs_BallDead;
}

// The last innings' overs are all bowled: the close of the last over's summary declares the winner.
bool LastOverBowled(const MatchController& match) {
  if (!match.lastInnings || !MenuModesController::LimitedOvers()) return false;
  return match.overs + (match.overBalls == 6 ? 1 : 0) >= match.totalOvers;
}

}  // namespace

PF_NetworkController::HeldEndStep PF_NetworkController::NextHeldEndStep(const HeldEndView& view) {
  if (view.declared) return HeldEndStep::ResultStands;
  if (view.heldSeconds >= kHeldEndSeconds) return HeldEndStep::Interrupt;
  if (view.ballBeingPlayed) return HeldEndStep::Wait;
  if (view.lastOverBowled) return view.overSummaryOpen ? HeldEndStep::CloseOverSummary : HeldEndStep::Wait;
  return HeldEndStep::Interrupt;
}

void PF_NetworkController::OpponentLeftInMatch() {
  if (PF_NetworkController* self = Get()) self->HoldMatchEnd(HeldEnd::OpponentLeft);
}

void PF_NetworkController::DisconnectedInMatch() {
  if (PF_NetworkController* self = Get()) self->HoldMatchEnd(HeldEnd::Disconnected);
}

// The first end heard is the one shown: a connection lost once the opponent has gone, or once
// either screen shows, changes nothing.
void PF_NetworkController::HoldMatchEnd(HeldEnd end) {
  if (!isMultiplayerMatch || heldEnd_ || isInternetDisconnected) return;
  if (Declared(MatchController::Get())) return;
  heldEnd_ = end;
  heldSince_ = runtime().realTime();
  StepHeldMatchEnd();
}

PF_NetworkController::HeldEndView PF_NetworkController::ViewOfHeldEnd() const {
  const MatchController* match = MatchController::Get();
  const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  HeldEndView view;
  view.declared = Declared(match);
  view.ballBeingPlayed = BallBeingPlayed(Controller::Instance());
  view.lastOverBowled = match && LastOverBowled(*match);
  view.overSummaryOpen = gates && gates->currentBlocker == Gate::bm_OverComplete_MatchStats;
  view.heldSeconds = runtime().realTime() - heldSince_;
  return view;
}

void PF_NetworkController::StepHeldMatchEnd() {
  if (!heldEnd_) return;
  // The player left the match meanwhile: its own way out counted it.
  if (runtime().sceneName() != GameplayScene::kSceneName) {
    heldEnd_.reset();
    return;
  }
  const HeldEndView view = ViewOfHeldEnd();
  switch (NextHeldEndStep(view)) {
    case HeldEndStep::Wait:
      return;
    case HeldEndStep::ResultStands:
      platform::Log::Message("multiplayer: the match was decided before the other phone went; its result stands");
      heldEnd_.reset();
      return;
    case HeldEndStep::CloseOverSummary:
      if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) {
        gates->SwitchMultiplayerWait(false);
        gates->HideBlockerMenu();
      }
      return;
    case HeldEndStep::Interrupt:
      break;
  }
  if (view.ballBeingPlayed)
    platform::Log::Warning("multiplayer: this phone's ball did not end within {} s of the other phone going",
                           kHeldEndSeconds);
  const HeldEnd end = *heldEnd_;
  heldEnd_.reset();
  MatchData* data = MatchData::Instance();
  if (!data) return;
  if (end == HeldEnd::OpponentLeft)
    data->MP_OtherPlayerLeftMatch();
  else
    data->MP_MyInternetDisconnected();
}

void PF_NetworkController::OnFrame() { StepHeldMatchEnd(); }
