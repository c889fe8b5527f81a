/*
 * Keeps a record of the ball as it is played live and steers a second pass of that ball from it.
 * The save methods fill the records; ShowReplay puts the actors back, raises the mode flags and
 * then asks the Controller for the ball. During the second pass each frame eases the time scale
 * and watches for a ball that comes to rest without an ending. A normal ending and a skip meet in
 * the same outro, which isReplayBall and outroStarted_ limit to one start per replay.
 */
#include "presentation/ActionReplayManager.h"

#include <climits>
#include <glm/geometric.hpp>

#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/MatchEvents.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/CosmeticRandom.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "play/BattingInputManager.h"
#include "play/BowlerMovement.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/CameraManager.h"
#include "presentation/PF_SoundManager.h"
#include "presentation/ReplayAnimationKeys.h"
#include "presentation/ReplayCameraManager.h"

namespace {
void ShowHighlighter(bool shown) {
  const Controller* delivery = Controller::Instance();
  if (delivery && delivery->BallRotatingHighlighter) delivery->BallRotatingHighlighter->SetActive(shown);
}

// Shown again from its first frame.
void Replay(platform::SceneObject* banner) {
  if (!banner) return;
  banner->SetActive(false);
  banner->SetActive(true);
}
}  // namespace

void ActionReplayManager::OnCreate() {
  // Only the coordinator that wins the claim listens for bounces, so a second one in the scene
  // keeps no bounce record.
  if (ClaimInstance())
    ballBounced_ = MatchEvents::Subscribe<match_events::BallBounced>([this](const match_events::BallBounced& bounce) {
      // Bounces before the stroke are ignored: the record is about the struck ball. It is only
      // ever raised here, not cleared.
      if (bounce.afterStroke) ball_parameters.ballBounced = true;
    });
  // The settings screen writes "ReplayOn" (1 when on); replays are never shown in a two-phone match.
  isReplaysEnabled =
      !PF_NetworkController::MultiplayerMatch() && platform::SecurePrefs::GetInt("ReplayOn", 1) == 1;
  isSkippedReplay = isNotAllowedToBowl = isNotAllowToRecieveThrow = OnlyReplayCamera = false;
}

void ActionReplayManager::OnStart() {
  DisableReplayCamera();
  // The run lists grow by appending, so they have to start empty.
  ResetRunParameters_Replay();
}

void ActionReplayManager::OnFrame() {
  HandleReplaySpeed();
  EndARerunThatWentOtherwise();
}

bool ActionReplayManager::RerunBallSettled(Controller::BallState state, bool struckBallStill) {
  using State = Controller::BallState;
  return state == State::bs_Collected || state == State::bs_BallDead || (state == State::bs_InPlay && struckBallStill);
}

bool ActionReplayManager::RerunIsOver(double sinceStart, double settledFor, bool outroComing) {
  // A ball settled for 2 seconds ends the pass, and so does 45 seconds in total even if it never
  // settles. At 1.9 settled and 44 in total it goes on. An outro started or due overrides both
  // limits.
  return !outroComing && (settledFor >= kRerunSettledSeconds || sinceStart >= kRerunLimitSeconds);
}

void ActionReplayManager::EndARerunThatWentOtherwise() {
  const Controller* delivery = Controller::Instance();
  if (!isReplayBall || !isInReplayMode || !delivery) return;
  const double now = runtime().time();
  const platform::SceneObject* struck = delivery->ballAfterHit ? &delivery->ballAfterHit->object() : nullptr;
  const platform::Rigidbody* body = struck ? struck->GetComponent<platform::Rigidbody>() : nullptr;
  // Height and speed are both needed: a ball at the top of its flight may be slow, and one
  // skimming the ground is low but moving. An inactive ball or one without a body is not still.
  const bool still = body && struck->activeInHierarchy() && struck->position().y <= FielderManager::kRestingHeight &&
                     glm::length(body->velocity()) < FielderManager::kRestingSpeed;
  if (!RerunBallSettled(delivery->ballState, still))
    rerunSettledSince_ = -1;
  else if (rerunSettledSince_ < 0)
    rerunSettledSince_ = now;
  // Time counts from the latest unbroken rest. Settled at 10.0 and moving again at 11.5, the mark
  // goes back to -1; settled again at 12.0, the ball reaches the limit at 14.0.
  const double settledFor = rerunSettledSince_ < 0 ? 0 : now - rerunSettledSince_;
  // An outro scheduled by Invoke hasn't set outroStarted_ yet, so the pending call is asked about
  // as well. Otherwise a replay about to end normally could be turned into a skipped one.
  if (RerunIsOver(now - rerunStart_, settledFor, outroStarted_ || IsInvoking("ReplayMovingBGStart"))) SkipReplay();
}

void ActionReplayManager::HandleReplaySpeed() {
  if (!isReplaysEnabled || !isInReplayMode) return;
  platform::Runtime& clock = runtime();
  const float scale = clock.timeScale();
  // The share of the remaining gap closed in this frame. With a deltaTime of 0.02 it is 0.1, so a
  // scale of 1.0 heading for 0.5 becomes 0.95. The upper bound keeps a long frame from
  // overshooting the target.
  const float t = std::clamp(clock.deltaTime() * 5.0f, 0.0f, 1.0f);
  clock.SetTimeScale(scale + (TimeScaleOf(replaySpeed) - scale) * t);
}

// ---- Saving the live pass ----

void ActionReplayManager::Save_RunParameters_Replay() {
  const BattingInputManager* input = BattingInputManager::Instance();
  if (!input) return;
  // New presses are added behind those already kept, so one ball can be saved in parts, but saving
  // the same input twice doubles it.
  auto append = [](std::vector<float>& to, const std::vector<float>& from) {
    to.insert(to.end(), from.begin(), from.end());
  };
  append(runScore_Parameters.runPressedTimer, input->runTakenTimer);
  append(runScore_Parameters.cancelRunPressedTimer, input->runCancelTimer);
  append(runScore_Parameters.getBackToCreaseTimer, input->getBackToCreaseTimer_BIPM);
}

void ActionReplayManager::ResetRunParameters_Replay() {
  runScore_Parameters.runPressedTimer.clear();
  runScore_Parameters.cancelRunPressedTimer.clear();
  runScore_Parameters.getBackToCreaseTimer.clear();
  // Must go with the lists: CheckRunOut gives the runner out in a replay on this flag alone, so a
  // leftover true would repeat an older dismissal.
  runScore_Parameters.isRunOut = false;
}

void ActionReplayManager::Save_BatAnimParameters_Replay(int shotFrame, bool hitSuccess, const std::string& bsi,
                                                         float timeDiff, float animSpeed, bool advance,
                                                         glm::vec3 batsmanPos, const std::string& bs, float timing) {
  BatAnimParameters& record = bat_anim_parameters;
  record.shotFrame = shotFrame;
  record.hitSuccess = hitSuccess;
  record.bsi = bsi;
  record.timeDiff = timeDiff;
  record.animSpeed = animSpeed;
  record.advance = advance;
  record.batsmanPos = batsmanPos;
  record.bs = bs;
  record.timing = timing;
  if (const BattingInputManager* input = BattingInputManager::Instance()) {
    // These two values are read from the batting input at the time of the call, not passed in, so
    // the save must happen while the input still holds this shot.
    record.ballDeliveredTimerVal = input->bowlerDeliverTimerAtShotPlayed;
    record.shotInputGiven = input->shotInputGiven;
  }
  ++batAnimSaves;
}

void ActionReplayManager::Save_BallParameters_Replay(int sI, float speedFill, glm::vec3 pitchPos,
                                                     int fieldIndex) {
  // Four fields are set and the rest of the record is left alone: ballBounced comes from the
  // bounce event and isStumpOut from the keeper.
  ball_parameters.sI = sI;
  ball_parameters.speedFill = speedFill;
  ball_parameters.ballOnPitchPosition = pitchPos;
  ball_parameters.fieldingIndex = fieldIndex;
}

void ActionReplayManager::Save_BowlerParameters_Replay(std::shared_ptr<PF_Player> currentBowler,
                                                       bool isOverTheWicket) {
  // Replaces the whole record, with the values matched by position, so their order must follow the
  // members of BowlerParameters. The shared pointer keeps the bowler's data alive for as long as
  // the record holds it.
  bowler_parameters = {std::move(currentBowler), isOverTheWicket};
}

void ActionReplayManager::Save_BatsmanParameters_Replay(std::shared_ptr<PF_Player> striker,
                                                        std::shared_ptr<PF_Player> nonStriker) {
  batsman_parameters = {std::move(striker), std::move(nonStriker)};
}

// ---- Running a replay ----

void ActionReplayManager::ShowReplay() {
  // A call during a running replay is ignored; it would restart the clocks and bowl the ball again
  // halfway through.
  if (isReplayBall) return;
  isSkippedReplay = isNotAllowedToBowl = isNotAllowToRecieveThrow = false;
  // This opens the way for SkipReplay and the outro, which do nothing while it is false.
  isReplayBall = true;
  outroStarted_ = false;
  rerunStart_ = runtime().time();
  // A negative value means not settled. Leaving the previous replay's mark here would make a ball
  // seem to have rested for far too long.
  rerunSettledSince_ = -1;
  // The re-run draws aside from the match, from a cosmetic seed.
  platform::Random::Detach(static_cast<std::uint64_t>(platform::CosmeticRandom::Range(0, INT_MAX)));
  // Commentary stays silent through the replay: what the live ball started is cut.
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance()) sound->StopCommentarySequence();
  // The actors are put back before BowlNow, so the ball isn't asked for with fielders and bowler
  // still where the live pass left them.
  ResetFielders();
  ResetBatsmen();
  MoveBowlerToBowlingPoint();
  // In replay mode before the ball is asked for: the introductions of the batsman and bowler were
  // shown on the live pass, and the re-run starts without their wait.
  showReplayForCurrentBall = isInReplayMode = replayIteration = true;
  BowlNow();
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) {
    keeper->keeperMoveState = WicketKeeperControl::KeeperMoveStates::kms_None;
    keeper->ResetKeeper();
    keeper->ResetKeeperTriggers();
    if (keeper->keeperAnimator && keeper->keeperAnimator->controller())
      keeper->keeperAnimator->SetTrigger("wk_SitIdle");
  }
  if (ReplayCanvas) ReplayCanvas->SetActive(true);
  ShowSkip(false);
  if (MovingBGGO)
    if (auto* keys = MovingBGGO->GetComponent<ReplayAnimationKeys>()) keys->isreplayStart = false;
  // The banner restarts after its key flag is cleared, so it begins with isreplayStart false.
  Replay(MovingBGGO);
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->DisableGameplayPanel();
  ShowHighlighter(false);
  if (CameraManager* cameras = CameraManager::Instance()) cameras->DisableAllCameras();
}

void ActionReplayManager::ResetFielders() {
  FielderManager* field = FielderManager::Instance();
  if (!field) return;
  field->ResetFielders();
  // Without this the fielder who was active at the end of the live pass would still be the active
  // one when the ball is bowled again.
  field->currentActiveFielder = nullptr;
}

void ActionReplayManager::MoveBowlerToBowlingPoint() {
  const Controller* delivery = Controller::Instance();
  if (BowlerMovement* bowler = delivery ? delivery->CurrentMovement() : nullptr) {
    bowler->SkipToStart();
    bowler->SwitchState(BowlerMovement::BowlerState::bs_RunupIdle);
  }
  if (GUIManager* display = GUIManager::Instance()) display->DisableSkip();
  // The live pass's advance must not linger as input; the shot's own advance is kept in
  // bat_anim_parameters.
  if (BattingInputManager* input = BattingInputManager::Instance()) input->advanceInput = false;
  if (FielderManager* field = FielderManager::Instance()) field->EnableAllFielders();
}

void ActionReplayManager::BowlNow() {
  if (Controller* delivery = Controller::Instance())
    delivery->NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
}

void ActionReplayManager::EnableReplayCamera() {
  if (replay_camera_manager) replay_camera_manager->ShowActionReplayCamera();
}

void ActionReplayManager::DisableReplayCamera() {
  if (replay_camera_manager) replay_camera_manager->HideActionReplayCamera();
}

void ActionReplayManager::SkipReplay() {
  if (!isReplayBall || outroStarted_) return;
  // Set before the outro starts. From here on the keeper's two stump events return early, so the
  // ball still in motion gives no further verdict.
  isSkippedReplay = true;
  SetSkipEnabled(false);
  ReplayMovingBGStart();
}

void ActionReplayManager::ReplayMovingBGStart() {
  // Once per replay: a boundary or a dismissal of the re-run ball after a skip must not restart it.
  if (!isReplayBall || outroStarted_) return;
  outroStarted_ = true;
  ShowSkip(false);
  Replay(MovingBGGO);
  // The target speed is reset together with the time scale. Replay mode is still on, so with the
  // slow target left in place HandleReplaySpeed would ease the game back into slow motion.
  replaySpeed = ReplaySpeed::Normal;
  runtime().SetTimeScale(1);
  if (BattingInputManager* input = BattingInputManager::Instance()) input->shotInputGiven = false;
  ShowHighlighter(true);
}

void ActionReplayManager::ReplayMovingBGStart(float invokeTime) {
  // outroStarted_ stays false until the delayed call fires. If a skip starts the outro in the
  // meantime, that call finds the flag set and does nothing.
  if (!isReplayBall || outroStarted_) return;
  ShowSkip(false);
  Invoke("ReplayMovingBGStart", invokeTime);
}

void ActionReplayManager::AllowToBowl() {
  isNotAllowedToBowl = isNotAllowToRecieveThrow = false;
  // Clearing inPlay goes with lifting the two locks: the ball just shown no longer counts as being
  // in play.
  if (Controller* delivery = Controller::Instance()) delivery->inPlay = false;
}

void ActionReplayManager::ReplayedShotFired(platform::SceneObject* struckBall) {
  // No bounce is marked during a replay: the live pass's bounce decides four or six again.
  if (Controller* delivery = Controller::Instance()) {
    delivery->bouncedThisPlay = ball_parameters.ballBounced;
    if (delivery->ballAfterHit) delivery->ballAfterHit->bounced = ball_parameters.ballBounced;
  }
  OnlyReplayCamera = false;
  // This only changes the target; HandleReplaySpeed moves the time scale towards it over the next
  // frames.
  replaySpeed = ReplaySpeed::SlowerVeryFine;
  if (replay_camera_manager) replay_camera_manager->BallAfterHitIsOn(struckBall);
}

void ActionReplayManager::ReplayedRunOutThrow() const {
  // Needs a dismissal still flagged for this ball and that dismissal to be a run-out; throws in
  // other replays leave the view alone.
  if (!replayIterationOut || wicketType != MatchController::WicketType::RunOut) return;
  if (replay_camera_manager) replay_camera_manager->FielderHasThrownBall_RunOutCase();
}

void ActionReplayManager::SetSkipEnabled(bool enabled) const {
  if (!SkipBtn) return;
  if (auto* button = SkipBtn->GetComponent<platform::ui::Button>()) button->SetInteractable(enabled);
  // The label is found as the first child, so the order of the button's children in the scene
  // matters. The button itself stays visible, unlike with ShowSkip, which hides the whole object.
  if (platform::SceneObject* label = SkipBtn->GetChild(0)) label->SetActive(enabled);
}

void ActionReplayManager::ShowSkip(bool shown) const {
  if (SkipBtn) SkipBtn->SetActive(shown);
}

void ActionReplayManager::RegisterMethods(platform::MethodTable& table) const {
  // The name must match the string given to Invoke and IsInvoking. The cast picks the overload
  // without arguments; the one taking a delay shares the name and would leave the pointer
  // ambiguous.
  table.Add("ReplayMovingBGStart",
            static_cast<void (ActionReplayManager::*)()>(&ActionReplayManager::ReplayMovingBGStart));
  table.Add("ReplaySkippedFalse", &ActionReplayManager::ReplaySkippedFalse);
  table.Add("AlittleDelayTasks", &ActionReplayManager::AlittleDelayTasks);
  table.Add("AnimationsAdjustments", &ActionReplayManager::AnimationsAdjustments);
}
