/*
 * Turns swipes, drags, the Space key and three toggles into the striker's shots, crease movement
 * and runs. OnFrame picks the input by ball state: in the run-up a drag moves him, once bowled (or
 * in play with advance on) a swipe becomes an angle for BattingShotSelection, and otherwise Space
 * takes or cancels a run. The toggle handlers flip options that must stay in step with the
 * toggles. An accepted shot uses up AllowToPlayShot, and ResetBallTimers clears the clocks between
 * balls. Run inputs act on both runners, and in multiplayer they are sent with the seconds since
 * the shot.
 */
#include "play/BattingInputManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "data/MatchData.h"
#include "data/PF_Player.h"
#include "match/Ball.h"
#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/ui/Toggle.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerMovement.h"
#include "play/BowlingAnimationKeys.h"
#include "play/FielderManager.h"
#include "presentation/ActionReplayManager.h"

namespace {
constexpr const char* kIdleToMove = "IdleToMove";
constexpr float kShuffleRate = 3.5f;
constexpr float kShuffleThreshold = 0.1f;
constexpr float kReplayShuffleRate = 2.5f;
// The nearest chaser's distance without a field.
constexpr float kNoChaser = 999;

using State = Controller::BallState;

bool PauseScreenShowing() {
  const MatchData* board = MatchData::Instance();
  return board && board->PauseScreenGO && board->PauseScreenGO->activeInHierarchy();
}

// Any shot option closes the open tutorial page; a touch closes the page that asked for it.
void CloseTutorialPage() {
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance()) tutorial->HideTutorial();
}

void CloseTutorialPage(GameplayTutorial::TutorialMenus page) {
  GameplayTutorial* tutorial = GameplayTutorial::Instance();
  if (tutorial && tutorial->TM_Current == page) tutorial->HideTutorial();
}

// With z fixed at 0, swipe lengths are measured in the screen plane alone.
glm::vec3 Pointer() {
  const glm::vec2 p = platform::Input::MousePosition();
  return glm::vec3(p.x, p.y, 0);
}
}  // namespace

// A selection on this manager's own object wins over the Controller's pair. The result can be
// null, so callers check it before use.
BattingShotSelection* BattingInputManager::Shots() const {
  if (auto* shots = object().GetComponent<BattingShotSelection>()) return shots;
  return Controller::BattingPair();
}

platform::Animator* BattingInputManager::StrikerAnimator() const {
  const BattingShotSelection* shots = Shots();
  const BatsmanRunnerControl* striker = shots ? shots->brControl : nullptr;
  return striker ? striker->object().GetComponent<platform::Animator>() : nullptr;
}

bool BattingInputManager::StrikerIsLefty() const {
  const BattingShotSelection* shots = Shots();
  return shots && shots->StrikerIsLefty();
}

// Writes the flag only when it differs, since callers ask for the same value frame after frame.
// Without a striker, an animator or its controller it does nothing.
void BattingInputManager::SetIdleToMove(bool on) const {
  platform::Animator* animator = StrikerAnimator();
  if (animator && animator->controller() && animator->GetBool(kIdleToMove) != on) animator->SetBool(kIdleToMove, on);
}

void BattingInputManager::OnFrame() {
  const Controller* c = Controller::Instance();
  if (c && (enableUserInput || ActionReplayManager::ReplayPlaying())) {
    // With advance on, a ball in play still belongs to ShotInput, so the Space key is not read
    // then.
    if ((c->inPlay && advanceInput) || c->ballState == State::bs_Bowled) {
      SetIdleToMove(false);
      ShotInput();
    } else if (c->ballState != State::bs_Runup) {
      if (platform::Input::GetKeyUp("Space")) TakeOrCancelRun();
    } else if (!PauseScreenShowing()) {
      BatsmanMove();
    }
  }
  if (!enableUserInput && !ActionReplayManager::Running() && c && c->ballState == State::bs_Runup) AIMove();
  // The clock advances before RemoteFirstRun, which compares it with the other phone's time in the
  // same frame.
  if (ShotPlayed) ShotPlayedTimer += runtime().deltaTime();
  RemoteFirstRun();
}

// Without advance in play, the swipe must take under 1 second and cover more than 10 units of
// pointer travel: 0.4 s over 60 passes, 1.2 s over 60 fails. Both the ball's own object and its
// ballObject must be active as well.
bool BattingInputManager::ShotAccepted() const {
  if (!AllowToPlayShot) return false;
  const Controller* c = Controller::Instance();
  if (!c) return false;
  if (c->inPlay && advanceInput) return true;
  const bool ballLive = c->ball && c->ball->object().activeInHierarchy() && c->ball->ballObject &&
                        c->ball->ballObject->activeInHierarchy();
  return ballLive && swipeTime < kMaxSwipeTime && swipeDist > kMinSwipeDistance;
}

void BattingInputManager::ShotInput() {
  if (ActionReplayManager::Running()) return;
  if (platform::Input::GetMouseButtonDown(0)) {
    validSwipe = false;
    swipeStartPos = Pointer();
    swipeTime = 0;
    platform::Animator* animator = StrikerAnimator();
    if (animator && animator->controller() && animator->GetBool(kIdleToMove)) {
      animator->SetBool(kIdleToMove, false);
      return;
    }
  }
  // A drag held over from the run-up arrives with the time BatsmanMove has counted and with its
  // last pointer position as the start, so a long hold can exceed the time limit here.
  if (platform::Input::GetMouseButton(0)) {
    swipeTime += runtime().deltaTime();
    CloseTutorialPage(GameplayTutorial::TutorialMenus::tm_Batting_DoSwipe);
  }
  if (!platform::Input::GetMouseButtonUp(0)) return;
  swipeEndPos = Pointer();
  swipeDist = glm::distance(swipeStartPos, swipeEndPos);
  validSwipe = ShotAccepted();
  if (!validSwipe) return;
  shotInputGiven = true;
  shotAngle = CalculateAngle();
  // Cleared only after a release was accepted, so a swipe that is too short or too slow leaves the
  // ball's one shot still available.
  AllowToPlayShot = false;
  if (Controller* c = Controller::Instance()) c->inputFrame = true;
  if (BattingShotSelection* shots = Shots()) shots->GetValidShotsForRange3(shotAngle, advanceInput);
}

// Maps the swipe to degrees: just below level left is near 0, down 90, right 180, up 270. For a
// left-hander the ends are swapped, which mirrors left and right: a diagonal swipe down and to the
// right gives 135 for a right-hander and 45 for a left-hander. The up or down test uses the real
// swipe, because the swap turns the vertical part round too.
float BattingInputManager::CalculateAngle() const {
  const glm::vec3 from = StrikerIsLefty() ? swipeEndPos : swipeStartPos;
  const glm::vec3 to = StrikerIsLefty() ? swipeStartPos : swipeEndPos;
  const glm::vec3 delta = to - from;
  // A tap without movement has no direction and cannot be normalized, so it gets a fixed 180.
  if (glm::length(delta) <= 0) return 180;
  const glm::vec2 d = glm::normalize(glm::vec2(delta.x, delta.y));
  const auto unsignedAngle = [&d](glm::vec2 axis) {
    // Rounding can push the dot product just past 1 or -1, where acos yields NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(d, axis), -1.0f, 1.0f)));
  };
  if (swipeStartPos.y > swipeEndPos.y) return unsignedAngle(glm::vec2(-1, 0));
  // Level swipes end here too: for a right-hander, to the right gives 180 + 0 and to the left 180
  // + 180 = 360.
  return 180 + unsignedAngle(glm::vec2(1, 0));
}

void BattingInputManager::BatsmanMove() {
  BattingShotSelection* shots = Shots();
  BatsmanRunnerControl* striker = shots ? shots->brControl : nullptr;
  if (!striker) return;
  platform::SceneObject& body = striker->object();
  if (ActionReplayManager::Running()) {
    const ActionReplayManager* replay = ActionReplayManager::instance();
    const glm::vec3 target = replay->bat_anim_parameters.batsmanPos;
    const glm::vec3 here = body.position();
    // Closes a share of the remaining gap: a frame of 0.02 s covers 0.05 of it. The cap at 1 keeps
    // a long frame from overshooting the recorded position.
    const float step = std::clamp(runtime().deltaTime() * kReplayShuffleRate, 0.0f, 1.0f);
    body.SetPosition(here + (target - here) * step);
    SetIdleToMove(glm::distance(body.position(), target) > kShuffleThreshold);
    return;
  }
  if (platform::Input::GetMouseButtonDown(0)) {
    startPos = body.position();
    swipeStartPos = Pointer();
    swipeTime = 0;
  }
  if (platform::Input::GetMouseButton(0)) {
    const glm::vec3 pointer = Pointer();
    // The step is the pointer's travel since the last frame with its sign turned, so a drag to the
    // left raises x. Renewing swipeStartPos right after makes a pointer held still give a step of
    // 0, which ends the walking animation.
    const float c = std::clamp(swipeStartPos.x - pointer.x, offLimit, legLimit);
    swipeStartPos = pointer;
    glm::vec3 at = body.position();
    if (ShuffleAllowed(at.x, c)) {
      // Unscaled time lets him move while the position tutorial holds the time scale at 0.
      at.x += c * kShuffleRate * runtime().unscaledDeltaTime();
      body.SetPosition(at);
      SetIdleToMove(std::abs(c) >= kShuffleThreshold);
    } else {
      SetIdleToMove(false);
    }
    swipeTime += runtime().deltaTime();
  }
  if (platform::Input::GetMouseButtonUp(0)) {
    SetIdleToMove(false);
    CloseTutorialPage(GameplayTutorial::TutorialMenus::tm_Batting_SetBatsmanPos);
  }
}

// Callers test the position before they add the step, so one step can end slightly past a limit.
// At x = 0.95 a step of -0.2 is then allowed and one of 0.2 is not.
bool BattingInputManager::ShuffleAllowed(float x, float step) const {
  if (x > offLimit && x < legLimit) return true;
  return (x <= offLimit && step >= 0) || (x >= legLimit && step <= 0);
}

void BattingInputManager::BindToggles(platform::ui::Toggle* loft, platform::ui::Toggle* advance,
                                      platform::ui::Toggle* defense) {
  loftToggle = loft;
  advanceToggle = advance;
  defenseToggle = defense;
  // The handlers ignore the toggle's new value and flip their own option, so toggle and option
  // must agree when they are bound. The listeners hold this manager's pointer, which has to stay
  // valid as long as they can run.
  if (loft) loft->onValueChanged.AddListener([this](bool) { ToggleLoft(); });
  if (advance) advance->onValueChanged.AddListener([this](bool) { ToggleAdvance(); });
  if (defense) defense->onValueChanged.AddListener([this](bool) { ToggleDefense(); });
}

// The option is cleared after the toggle, not before: the toggle's event flips it, so an option
// already false would be turned on again. The last assignment also serves the case without a
// toggle.
void BattingInputManager::SwitchOff(platform::ui::Toggle* toggle, bool& option) {
  if (toggle && toggle->isOn()) toggle->SetIsOn(false);
  option = false;
}

// Loft is a value of shotInputType and not a bool, so it needs its own version of SwitchOff, with
// the same order.
void BattingInputManager::SwitchLoftOff() {
  if (loftToggle && loftToggle->isOn()) loftToggle->SetIsOn(false);
  shotInputType = ShotInputType::None;
}

void BattingInputManager::ToggleLoft() {
  if (shotInputType == ShotInputType::Loft) {
    shotInputType = ShotInputType::None;
  } else {
    shotInputType = ShotInputType::Loft;
    if (defenceInput) SwitchOff(defenseToggle, defenceInput);
  }
  CloseTutorialPage();
}

void BattingInputManager::ToggleAdvance() {
  advanceInput = !advanceInput;
  if (advanceInput && defenceInput) SwitchOff(defenseToggle, defenceInput);
  CloseTutorialPage();
}

void BattingInputManager::ToggleDefense() {
  defenceInput = !defenceInput;
  if (defenceInput) {
    // Through the toggle's event this runs ToggleAdvance, which flips advanceInput to false and
    // therefore leaves the new defence option alone.
    if (advanceInput) SwitchOff(advanceToggle, advanceInput);
    if (shotInputType == ShotInputType::Loft) SwitchLoftOff();
  }
  CloseTutorialPage();
}

void BattingInputManager::ResetBattingInput() {
  // The toggles are switched off with their events, so their pictures follow; a handler those
  // events switched an option back on with runs once more.
  ClearBattingToggles();
  for (platform::ui::Toggle* toggle : {loftToggle, advanceToggle, defenseToggle})
    if (toggle) toggle->SetIsOn(false);
  // With the loft toggle on, the clearing sets None, the toggle's event flips that to Loft, and
  // this call brings it back to None. If the toggle was already off, no flip happened and the call
  // is skipped.
  if (shotInputType == ShotInputType::Loft) ToggleLoft();
  if (advanceInput) ToggleAdvance();
  if (defenceInput) ToggleDefense();
}

void BattingInputManager::TutOfBatsmanMove() {
  if (!allowToShowBatsmanMoveTut) return;
  allowToShowBatsmanMoveTut = false;
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance())
    tutorial->StartBattingTutorial(GameplayTutorial::TutorialMenus::tm_Batting_SetBatsmanPos, 0);
}

void BattingInputManager::ClearBattingToggles() {
  shotInputType = ShotInputType::None;
  defenceInput = false;
  advanceInput = false;
}

void BattingInputManager::ShotPlayForReplay() {
  AllowToPlayShot = false;
  const ActionReplayManager* replay = ActionReplayManager::instance();
  if (BattingShotSelection* shots = Shots())
    shots->GetValidShotsForRange3(0, replay && replay->bat_anim_parameters.advance);
}


// Resets clocks and recorded times only; AllowToPlayShot, shotInputGiven and didTakeRunThisBall
// keep their values.
void BattingInputManager::ResetBallTimers() {
  if (PF_NetworkController::MultiplayerBowling()) {
    // A remote run still waiting on its delay would otherwise start during the next ball.
    CancelInvoke("MP_TakeRunBasedOnInput");
    mp_runType = MPRunType::none;
    mp_ballDis = 0;
  }
  ShotPlayed = false;
  ShotPlayedTimer = 0;
  runTakenTimer.clear();
  runCancelTimer.clear();
  getBackToCreaseTimer_BIPM.clear();
}

// ---- Run inputs ----

namespace {
using RunnerState = BatsmanRunnerControl::RunnerState;

bool PlayerBats() {
  const MatchController* match = MatchController::Get();
  return match && match->myInningType == MatchController::InningType::Batting;
}

bool MultiplayerBatting() {
  const PF_NetworkController* network = PF_NetworkController::Get();
  return network && network->IsMultiplayerAndBatting();
}

bool WalkingBack(RunnerState s) {
  return s == RunnerState::rs_WalkBack || s == RunnerState::rs_WalkBack2;
}
}  // namespace

// Returns 0 when there is no current bowler or he has no animation keys, so a recorded 0 does not
// prove that the clock was running.
float BattingInputManager::DeliveryTimer() {
  const Controller* c = Controller::Instance();
  const int at = c ? c->currentBowlerIndex : -1;
  if (!c || at < 0 || at >= static_cast<int>(c->bowlerMovement.size()) || !c->bowlerMovement[at]) return 0;
  const BowlingAnimationKeys* keys = c->bowlerMovement[at]->BowlerAnimKeys;
  return keys ? keys->ballDeliveredTimer : 0;
}

float BattingInputManager::ClosestChaserDistance() {
  const FielderManager* field = FielderManager::Instance();
  return field ? field->GetClosestActiveFielderDistance() : kNoChaser;
}

// The time sent is this phone's seconds since the shot, the measure MP_RunInput waits for on the
// receiving side.
void BattingInputManager::StartBothRunning(BattingShotSelection& shots, RTM_MatchSynchronizer* sync) const {
  for (BatsmanRunnerControl* runner : shots.strinkerNonStriker) runner->InitiateRunning();
  if (sync) sync->CallTakeRunRPC(ShotPlayedTimer);
}

void BattingInputManager::AskBothForAnother(BattingShotSelection& shots, RTM_MatchSynchronizer* sync) const {
  for (BatsmanRunnerControl* runner : shots.strinkerNonStriker) runner->takeAnother = true;
  if (sync) sync->CallTakeAnotherRunRPC(ShotPlayedTimer);
}

// Chooses between a first and a further run from the runners' states alone, so one call serves
// both. Any other pair of states returns without recording anything.
void BattingInputManager::Take_Run() {
  BattingShotSelection* shots = Shots();
  if (!shots || shots->strinkerNonStriker.size() != 2) return;
  BatsmanRunnerControl& striker = *shots->strinkerNonStriker[0];
  BatsmanRunnerControl& nonStriker = *shots->strinkerNonStriker[1];
  const RunnerState s = striker.runnerState, n = nonStriker.runnerState;
  // The batting player and the phone that replays a remote batsman skip the CanTakeRun and
  // CanTakeAnother checks, but the runners' states must still fit.
  const bool free = PlayerBats() || PF_NetworkController::MultiplayerBowling();
  const bool replay = ActionReplayManager::Running();
  // Stays null on the bowling phone and in replays, so a run received from the other phone is not
  // sent back.
  RTM_MatchSynchronizer* sync = MultiplayerBatting() && !replay ? RTM_MatchSynchronizer::Instance() : nullptr;
  const bool idle = (s == RunnerState::rs_BatsmanIdle && n == RunnerState::rs_RunnerIdle) ||
                    (s == RunnerState::rs_RunnerIdle && n == RunnerState::rs_BatsmanIdle);
  // Both must be running through, or both walking back; the two walk-back states may be mixed.
  const bool turning = (s == RunnerState::rs_RunFollowThrough && n == RunnerState::rs_RunFollowThrough) ||
                       (WalkingBack(s) && WalkingBack(n));
  if (idle && (striker.CanTakeRun() || free)) {
    StartBothRunning(*shots, sync);
  } else if (turning && (striker.CanTakeAnother() || free)) {
    AskBothForAnother(*shots, sync);
  } else {
    return;
  }
  didTakeRunThisBall = true;
  // A replay must leave the recorded times as they are.
  if (!replay) runTakenTimer.push_back(DeliveryTimer());
}

// Only the striker's state and permission are checked, yet both runners are cancelled so that they
// stay a pair. A cancelled run still counts for didTakeRunThisBall.
void BattingInputManager::Cancel_Run() {
  BattingShotSelection* shots = Shots();
  if (!shots || shots->strinkerNonStriker.size() != 2) return;
  BatsmanRunnerControl& striker = *shots->strinkerNonStriker[0];
  const RunnerState s = striker.runnerState;
  if (s == RunnerState::rs_BatsmanIdle || s == RunnerState::rs_RunnerIdle || !striker.CanCancelRun()) return;
  for (BatsmanRunnerControl* runner : shots->strinkerNonStriker) runner->CancelRun();
  const bool replay = ActionReplayManager::Running();
  if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance(); sync && MultiplayerBatting() && !replay)
    sync->CallCancelRunRPC(ShotPlayedTimer);
  didTakeRunThisBall = true;
  if (!replay) runCancelTimer.push_back(DeliveryTimer());
}

// One input with three meanings, tried in order: start from idle, ask for another run, cancel.
// Cancelling is reached only when another run is refused, so swapping the last two would change
// what the key does whenever both are possible.
void BattingInputManager::TakeOrCancelRun() {
  BattingShotSelection* shots = Shots();
  if (!shots || shots->strinkerNonStriker.size() != 2) return;
  BatsmanRunnerControl& striker = *shots->strinkerNonStriker[0];
  BatsmanRunnerControl& nonStriker = *shots->strinkerNonStriker[1];
  const bool replay = ActionReplayManager::Running();
  RTM_MatchSynchronizer* sync = MultiplayerBatting() && !replay ? RTM_MatchSynchronizer::Instance() : nullptr;
  // Only the computer's inputs are timed here: the player's come through the buttons.
  const MatchController* match = MatchController::Get();
  const bool timed = !replay && !PF_NetworkController::MultiplayerMatch() && match &&
                     match->myInningType == MatchController::InningType::Bowling;
  if (striker.runnerState == RunnerState::rs_BatsmanIdle && nonStriker.runnerState == RunnerState::rs_RunnerIdle) {
    if (striker.CanTakeRun()) {
      StartBothRunning(*shots, sync);
      didTakeRunThisBall = true;
      if (timed) runTakenTimer.push_back(DeliveryTimer());
    } else if (aiEnabled && aiAdvance && !replay) {
      if (GUIManager* display = GUIManager::Instance()) display->GetBackinCrease();
    }
    return;
  }
  if (striker.CanTakeAnother()) {
    AskBothForAnother(*shots, sync);
    if (timed) runTakenTimer.push_back(DeliveryTimer());
  } else if (striker.CanCancelRun()) {
    striker.CancelRun();
    nonStriker.CancelRun();
    if (sync) sync->CallCancelRunRPC(ShotPlayedTimer);
    if (timed) runCancelTimer.push_back(DeliveryTimer());
  }
}
