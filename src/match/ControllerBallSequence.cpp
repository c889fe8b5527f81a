/*
 * Takes a match from one ball to the next through timed routines and callbacks. NextBall queues
 * any introductions, NextBallStart resets the field and schedules DelayedBowlStart, and the run-up
 * follows once the computer, the user or the other phone has chosen the delivery. StartBall builds
 * the ball's path and returns an id that ThrowBall must present, and ChangeBallState books the
 * next ball when this one is over. Several waits can be pending together, so flags such as
 * nextBallDone, bowlerCutSceneDone and mp_OtherReady decide which of them may still act.
 */
#include "match/Controller.h"

#include <cmath>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "platform/Log.h"
#include "hud/GameplayTutorial.h"
#include "hud/ScreenParts.h"
#include "match/Ball.h"
#include "match/BallAfterHit.h"
#include "match/ControllerInternal.h"
#include "match/MatchEvents.h"
#include "match/PerBallData.h"
#include "match/PitchCharacterstics.h"
#include "match/UmpireManager.h"
#include "match/WicketsManager.h"
#include "menus/MenuModesController.h"
#include "menus/SettingController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/render/ScreenFade.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerCharacterstics.h"
#include "play/BowlerMovement.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

using namespace controller_internal;

// ---- ball sequence ----

void Controller::NextBall(CameraStyle cameraStyle, bool transition) {
  MatchController* match = Match();
  if (match && match->isMatchComplete) return;
  nextBallCalled = true;
  // True means that no bowler introduction is owed. It is cleared below when one is queued, which
  // is how BowlerSideCam and SkippedBatsmanCutScene know whether it is still to come.
  bowlerCutSceneDone = true;
  float wait = 0;
  const bool introductions = match && !match->savedMatchLoaded && !ActionReplayManager::Running();
  if (introductions && match->BatsmanFirstBallInMatch(match->striker)) {
    if (battingShotSelection) battingShotSelection->ResetBattingPositions();
    StartRoutine(BatsmanSideCam(0));
    // The waits add up. With a new batsman and a new bowler, the batsman's view starts at 0 s, the
    // bowler's at 5 s and the ball at 10 s; with one of them new, the ball starts at 5 s.
    wait = 5;
  }
  if (introductions && match->BowlersFirstBallInMatch(match->bowler)) {
    bowlerCutSceneDone = false;
    StartRoutine(BowlerSideCam(wait));
    wait += 5;
  }
  // Rearmed before the routine starts. The first NextBallStart to pass its checks sets it, and any
  // other still waiting for the same ball then ends without a second reset.
  nextBallDone = false;
  if (ActionReplayManager::Running()) wait = 0;
  StartRoutine(NextBallStart(wait, cameraStyle, transition));
}

platform::Routine Controller::BatsmanSideCam(float wait) {
  co_await platform::Wait::Seconds(wait);
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlayCommentarySequence(PF_SoundManager::CommentarySequenceTypes::c_NewBatsmanAtCrease);
  MatchData* board = MatchData::Instance();
  if (const MatchController* match = Match(); board && match) board->BatsmandStatsCard(match->striker);
  if (battingShotSelection && battingShotSelection->brControl) battingShotSelection->brControl->GoToOnCreaseAnim();
  if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance())
    blockers->EnableBlockerMenu(GUIMenuBlockers::BlockerMenus::bm_NewBatsman_BatsmanStats, true, 1);
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_BatsmanSideCam, false, false, nullptr, false);
  // The method is given by name as a string, so renaming it means changing this string too. The
  // same holds for the other Invoke calls here.
  Invoke("ActiveCutSceneCanvas", 0.125);
}

// Handed to the fade in BowlerSideCam as its callback, so that the card, the batsman's pose and
// the camera change together.
void Controller::ShowBowlerIntroduction() {
  MatchData* board = MatchData::Instance();
  if (const MatchController* match = Match(); board && match) board->BowlerStatsCard(match->bowler);
  if (battingShotSelection && battingShotSelection->brControl) battingShotSelection->brControl->ForceSetIdleAnim();
  if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance())
    blockers->EnableBlockerMenu(GUIMenuBlockers::BlockerMenus::bm_NewBowler_BowlerStats, true, 1);
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_BowlerSideCam, false, false, nullptr, false);
  ActiveCutSceneCanvas();
}

platform::Routine Controller::BowlerSideCam(float wait) {
  co_await platform::Wait::Seconds(wait);
  // Two of these can be pending for one bowler: the one NextBall timed and the one
  // SkippedBatsmanCutScene starts at once. The first to resume claims the introduction by setting
  // the flag, and the later one just hides the blocker menu.
  if (bowlerCutSceneDone) {
    if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance()) blockers->HideBlockerMenu();
    co_return;
  }
  bowlerCutSceneDone = true;
  platform::ScreenFade::FadeTo(platform::Color::Black(), 1.0f, 0.25f, [this] { ShowBowlerIntroduction(); });
}

// Brings the bowler's introduction forward if it is still owed. The NextBallStart that NextBall
// timed is left running.
void Controller::SkippedBatsmanCutScene() {
  if (battingShotSelection && battingShotSelection->brControl) battingShotSelection->brControl->ForceSetIdleAnim();
  if (bowlerCutSceneDone) {
    if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance()) blockers->HideBlockerMenu();
  } else {
    StartRoutine(BowlerSideCam(0));
  }
}

void Controller::SkippedBowlerCutScene() {
  // Starts the ball without the rest of the wait. The NextBallStart still pending from NextBall
  // later finds nextBallDone set and ends.
  StartRoutine(NextBallStart(0, CameraManager::CameraStyle::c_BowlerCam, false));
  const MatchController* match = Match();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (batting && batting->BallsFaced == 0 && match->myInningType == MatchController::InningType::Batting)
    if (GUIManager* display = GUIManager::Instance()) display->InvokeSkip(3);
}

platform::Routine Controller::NextBallStart(float wait, CameraStyle cameraStyle,
                                            bool transition) {
  co_await platform::Wait::RealSeconds(wait);
  GUIMenuBlockers* blockers = GUIMenuBlockers::Instance();
  // Tested after the wait, because a skip or another routine may have dealt with this ball in the
  // meantime.
  if (ActionReplayManager::BeingSkipped() || nextBallDone) co_return;
  // With either menu open the ball is not started and nextBallDone stays false, so a later
  // NextBallStart, such as one from SkippedBowlerCutScene, can still start it.
  if (blockers && (blockers->currentBlocker == GUIMenuBlockers::BlockerMenus::bm_InningComplete_MatchStats ||
                   blockers->currentBlocker == GUIMenuBlockers::BlockerMenus::bm_Inning_BowlerSelect))
    co_return;
  nextBallDone = true;
  bouncedThisPlay = false;
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (replay && !ActionReplayManager::Running()) replay->ball_parameters.ballBounced = false;
  // The introductions' overlay and its skip go with them, off the score.
  if (CutSceneManager* scenes = CutSceneManager::Instance(); scenes && scenes->cutsceneCanvas)
    scenes->cutsceneCanvas->SetActive(false);
  if (blockers) {
    blockers->HideBlockerMenu();
    blockers->EnableGameplayPanel();
  }
  ChangeFieldAfterBigHits();
  if (GUIManager* display = GUIManager::Instance()) display->ReSetEarlyLateSlider();
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(cameraStyle, transition, true, nullptr, false);
  if (FirstBallHintDue()) Invoke("ActiveBowlingTapTC", 2.0);
  if (FirstBallBattingHintDue()) {
    // The hint's tap starts the delivery.
    waitsForFirstBallTap = true;
    if (GUIManager* display = GUIManager::Instance()) display->InvokeSkip(3);
    // No DelayedBowlStart is scheduled on this branch, so the run-up waits until the tap or
    // another control calls for it.
    Invoke("ActiveBattingTapTC", 2.0);
  } else if (ActionReplayManager::Running()) {
    // A replay goes to its run-up at once, so the resets below come after its state has become
    // bs_Runup. For a live ball they come about two seconds before.
    DelayedBowlStart();
  } else {
    Invoke("DelayedBowlStart", 2.0);
  }
  BowlerSkipToStart();
  if (battingShotSelection) battingShotSelection->ResetBattingPositions();
  if (FielderManager* field = FielderManager::Instance()) field->AdjustField();
  if (wicketManager) wicketManager->ResetWickets();
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->ResetKeeper();
  if (ballOnPitchPosition) ballOnPitchPosition->SetActive(true);
  BallTipRotation = true;
  // The bowling phone's report of reaching the new-batsman gate is for one wicket: the next must
  // wait for its own, or the new batsman reaches that phone while it still plays out the ball.
  if (blockers) blockers->OtherReachedBatsmanSelectionVal = false;
}

// Holds while the user bowls offline and the innings has neither a ball faced nor a run: 0 balls
// with 1 run already gives false. Both saved settings must match too.
bool Controller::FirstBallHintDue() const {
  const MatchController* match = Match();
  if (!match || Multiplayer() || ActionReplayManager::Running()) return false;
  if (match->myInningType != MatchController::InningType::Bowling) return false;
  const auto batting = match->BattingTeam();
  if (!batting || batting->BallsFaced != 0 || batting->RunsScored != 0) return false;
  return platform::SecurePrefs::GetString("BowlingTutorial", "") == "Off" &&
         platform::SecurePrefs::GetString("BowlingTutOnce", "") == "True";
}

// Asks for a new computer field when each of the last three balls brought more than 3 runs. Balls
// of 4, 6 and 4 qualify, 4, 3 and 6 do not, and a missing record counts as not big, so it cannot
// happen before three balls are recorded.
void Controller::ChangeFieldAfterBigHits() {
  const MatchController* match = Match();
  if (!match || Multiplayer() || ActionReplayManager::Running()) return;
  if (match->myInningType != MatchController::InningType::Batting) return;
  const auto big = [](const std::shared_ptr<PerBallData>& ball) { return ball && ball->runsScored > 3; };
  if (!big(match->PreviousBallDataStats) || !big(match->SecondPreviousBallDataStats) ||
      !big(match->ThirdPreviousBallDataStats))
    return;
  if (MatchData* board = MatchData::Instance()) board->GetFieldForAI();
}

void Controller::InvokeDelayedBowlStart(float time) {
  Invoke("DelayedBowlStart", time);
}

void Controller::CancelAllInvokes() {
  CancelInvoke();
}

void Controller::DelayedBowlStart() {
  if (ActionReplayManager::BeingSkipped()) return;
  if (waitsForFirstBallTap) {
    // Started by another control than the hint's: the hint goes with the wait.
    waitsForFirstBallTap = false;
    if (const GUIManager* display = GUIManager::Instance()) ScreenParts::Show(display->Batting_SP_FirstBlocker, false);
  }
  // MP_ParametersReceived sets a delivery at once only in this state and with mp_AwaitingDelivery
  // set, so both must be in place before the batting phone can react to one.
  ChangeBallState(BallState::bs_Runup);
  if (wicketManager) wicketManager->ResetWickets();
  if (GUIManager* display = GUIManager::Instance()) display->DisableSkip();
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->ResetKeeper();
  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  if (sound && !SettingController::GetCrowdOnOffStatus())
    sound->PlaySoundEffect2(PF_SoundManager::SoundClips::k_CrowdClap);
  const MatchController* match = Match();
  // True at the start of the last over of the last innings: with 20 overs the balls faced must be
  // exactly 20 * 6 - 6 = 114.
  if (MenuModesController::LimitedOvers() && match && match->lastInnings && match->BattingTeam() &&
      match->BattingTeam()->BallsFaced == match->totalOvers * 6 - 6)
    if (sound) sound->PlayCommentarySequence(PF_SoundManager::CommentarySequenceTypes::c_MakeOrBreakSituation);
  FindBatsmanToBowlerCombo();
  // A replay takes the computer's path even if a user bowled the ball. The recorded delivery is
  // put in place later, by Replay_SetBall in BowlerRunupStart.
  const bool computer = (enableBallPlaceAI && !Multiplayer()) || ActionReplayManager::Running();
  if (computer) {
    ComputerChoosesDelivery();
  } else if (enableUserInput) {
    if (GUIManager* display = GUIManager::Instance()) display->EnableBowlerUI();
  }
  if (Multiplayer() && !ActionReplayManager::Running() && match &&
      match->myInningType == MatchController::InningType::Batting) {
    // The batting phone waits for the bowler's choice. If it came early, mp_OtherReady is already
    // set and the ball is set now; otherwise MP_ParametersReceived does it on arrival.
    mp_AwaitingDelivery = true;
    if (mp_OtherReady) MP_SetBall();
  }
}

void Controller::ComputerChoosesDelivery() {
  MatchController* match = Match();
  const BallDirection direction = SetBallDirection(platform::Random::Range(-1, 2));
  int length = 0;
  // A spinner's length comes from the narrower draw and becomes 3 only when a second draw reaches
  // 91. Other bowlers draw from the wider range directly.
  if (IsBowlerSpinner()) {
    length = platform::Random::Range(0, 3);
    if (platform::Random::Range(0, 100) >= 91) length = 3;
  } else {
    length = platform::Random::Range(0, 4);
  }
  currentBallLength = static_cast<BallLength>(length);
  const ActionReplayManager* replay = ActionReplayManager::instance();
  const bool outIteration = replay && replay->replayIterationOut;
  // The ball type is chosen and written for live balls only, so a replay does not overwrite the
  // type already on the record.
  if (!ActionReplayManager::Running() && !outIteration) {
    const MatchController::BallType kind = IntelligentPitchPosition(direction, currentBallLength);
    if (match && match->CurrentBallDataStats) match->CurrentBallDataStats->ball = kind;
  }
  if (match && match->CurrentBallDataStats && ballOnPitchPosition)
    match->CurrentBallDataStats->ballPos = ballOnPitchPosition->localPosition();
  const auto* config = Config();
  const bool noBall = match && match->CurrentBallDataStats &&
                      match->CurrentBallDataStats->ball == MatchController::BallType::noBall;
  // A no-ball fills the bar completely. Otherwise the fill is the share of top speed, so a
  // speedFactor of 30 with a maxSpeed of 40 gives 0.75; a maxSpeed of 0 gives 1 and avoids the
  // division.
  const float fill =
      noBall ? 1.0f : (config && config->maxSpeed != 0 ? speedFactor / config->maxSpeed : 1.0f);
  if (GUIManager* display = GUIManager::Instance()) display->StartBallFill(fill, direction);
}

void Controller::BowlerUICallBack() {
  if (ActionReplayManager::Skipped()) return;
  // Cleared for the wait in BowlerRunupStart. On the batting phone it meant that the delivery had
  // arrived, and that has been used by now.
  mp_OtherReady = false;
  StartRoutine(BowlerRunupStart());
}

platform::Routine Controller::BowlerRunupStart() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (ActionReplayManager::Skipped()) {
    replay->isNotAllowedToBowl = false;
    co_return;
  }
  if (FielderManager* field = FielderManager::Instance()) field->SetIdleAnimationStateOfAllFielders();
  if (ActionReplayManager::Running()) {
    Replay_SetBall();
    mp_OtherReady = true;
  } else {
    // Only a user bowling online has to wait for the other phone; in other live play the run-up
    // may go on at once.
    if (!UserBowlsOnline()) {
      mp_OtherReady = true;
    } else {
      // Has to be false before SendDelivery below. Cleared after sending, it could wipe out a
      // quick answer and leave the run-up waiting.
      mp_OtherReady = false;
      if (ballOnPitchPosition) mp_PitchPos = ballOnPitchPosition->position();
    }
    if (ballOnPitchPosition) replay_PitchPos = ballOnPitchPosition->position();
    if (const FielderManager* field = FielderManager::Instance()) {
      replay_FieldIndex = field->FieldUnderUse;
      if (UserBowlsOnline()) mp_FieldIndex = field->FieldUnderUse;
    }
    // Comes after mp_PitchPos and mp_FieldIndex are filled in, because SendDelivery both applies
    // and sends them.
    if (UserBowlsOnline()) SendDelivery();
    if (replay) {
      replay->Save_BallParameters_Replay(replay_SI, replay_speedFill, replay_PitchPos, replay_FieldIndex);
      const MatchController* match = Match();
      replay->Save_BowlerParameters_Replay(match ? match->bowler : nullptr, isOverTheWicket);
      replay->Save_BatsmanParameters_Replay(match ? match->striker : nullptr,
                                            match ? match->nonStriker : nullptr);
    }
  }
  // Passes at once where the flag was set above. For the online bowler it is MP_OtherIsReady or
  // MP_ParametersReceived that sets it.
  co_await platform::Wait::Until([this] { return mp_OtherReady; });
  if (BowlerMovement* movement = CurrentMovement();
      movement && movement->bowlerState != BowlerMovement::BowlerState::bs_Runup)
    movement->SwitchState(BowlerMovement::BowlerState::bs_Runup);
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance())
    tutorial->StartBattingTutorial(GameplayTutorial::TutorialMenus::tm_Batting_SelectInput, 0);
}

float Controller::RandomSwing() const {
  const auto* config = Config();
  const BowlerCharacterstics* skills = CurrentSkills();
  const float pitch = pitchCharacteristics ? pitchCharacteristics->swingFactor : 1.0f;
  const float s = (skills ? skills->GetRandomSwingForLevelInterval() : 0.0f) * pitch;
  const float lo = config ? config->minSwing : 0.0f;
  const float hi = config ? config->maxSwing : 0.0f;
  return (lo + s * (hi - lo)) * static_cast<float>(swingInput);
}

// Works like RandomSwing but without a direction. With no config the limits are 0 and 1, so the
// share itself is the bounce.
float Controller::RandomBounce() const {
  const auto* config = Config();
  const BowlerCharacterstics* skills = CurrentSkills();
  const float pitch = pitchCharacteristics ? pitchCharacteristics->bounce : 1.0f;
  const float b = pitch * (skills ? skills->GetRandomBounceFactorForLevelInterval() : 0.0f);
  const float lo = config ? config->minBounce : 0.0f;
  const float hi = config ? config->maxBounce : 1.0f;
  return lo + b * (hi - lo);
}

// The order of the draws matters online: both phones start from the same seed, so they agree only
// while each draws swing, speed and bounce in this order.
void Controller::DrawFactors() {
  const BowlerCharacterstics* skills = CurrentSkills();
  swingFactor = RandomSwing();
  // The present speedFactor goes into its own replacement, so it must already hold the value set
  // for this delivery.
  speedFactor = SpeedPoints(skills ? skills->GetRandomSpeedForLevelInterval() : 0.5f, speedFactor);
  bounceFactor = RandomBounce();
}

// Works in both directions. A live ball writes its factors to the record, and a replay reads them
// back over whatever was drawn, which makes the path repeat. A replay of a record without factors
// keeps the current ones.
void Controller::StoreFactors() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (!replay) return;
  BallParameters& record = replay->ball_parameters;
  if (ActionReplayManager::Running() && record.hasFactors) {
    swingFactor = record.swingFactor;
    speedFactor = record.speedFactor;
    bounceFactor = record.bounceFactor;
    return;
  }
  if (ActionReplayManager::Running()) return;
  record.hasFactors = true;
  record.swingFactor = swingFactor;
  record.speedFactor = speedFactor;
  record.bounceFactor = bounceFactor;
}

// The computer batsman plays his stroke as a batsman times it: so long before the ball reaches him
// that the stroke, which meets the ball half a second into its clip, meets it, fast or slow.
int Controller::ComputerShotFrame(const Ball& delivered) const {
  constexpr float kContactAhead = 0.85f;
  const BattingShotSelection* pair = battingShotSelection;
  // Without a batsman to measure from, the stroke is given frame 1.
  if (!pair || !pair->brControl) return 1;
  // The contact point lies 0.85 along z from the batsman, so a batsman at z = 8 meets the ball at
  // 8.85. The random lead passed below varies his timing a little from ball to ball.
  const float contactZ = pair->brControl->object().position().z + kContactAhead;
  return Ball::AiShotPoint(delivered.ballPath, contactZ, platform::Random::Range(0.45f, 0.58f));
}

// Sets up the delivery and returns its id. The order is fixed: seed, draw, store or restore the
// factors, build the path, then time the computer's stroke on that path.
int Controller::StartBall() {
  timer = 0;
  const std::shared_ptr<PF_Player> bowler =
      currentBowlerPlayerData ? currentBowlerPlayerData : (Match() ? Match()->bowler : nullptr);
  platform::SceneObject* release = bowler ? GetReleasePoint(bowler->playerBowlingData) : nullptr;
  // An unknown bowler or a missing release point falls back to the general start point.
  if (!release) release = ballStartPoint;
  if (release && ballCurrentPoint)
    releaseDistance = std::abs(release->position().z - ballCurrentPoint->position().z);
  inPlay = true;
  // Both phones draw the delivery's factors alike, however many draws the run-up took on each.
  if (Multiplayer()) MP_SeedDraws();
  // Factors are drawn here only when the computer does not place the ball.
  // DisableUserBowlingInputs leaves enableBallPlaceAI alone online, so it does not take a phone
  // off this path.
  if (!enableBallPlaceAI) DrawFactors();
  StoreFactors();
  if (ball && release && ballOnPitchPosition && ballEndPosition && ballWicketsPosition)
    ball->MakeBall(release->position(), ballOnPitchPosition->position(), ballEndPosition->position(),
                   ballWicketsPosition->position(), showLogs, swingFactor, speedFactor, bounceFactor, false,
                   pathDrawPrefab);
  // A new id makes any ThrowBall still pending for an earlier ball void.
  ++ballId;
  BattingInputManager* batting = BattingInputManager::Instance();
  // A replay plays the recorded stroke: it draws nothing here.
  if (ball && batting && batting->aiEnabled && !batting->aiAdvance && !ActionReplayManager::Running())
    aiShotFrame = ComputerShotFrame(*ball);
  // With aiAdvance the stroke is asked for right away, in place of a frame worked out from the
  // path.
  if (batting && batting->aiEnabled && batting->aiAdvance && !ActionReplayManager::Running()) batting->AIShotPlay(true);
  return ballId;
}

void Controller::ThrowBall(int bId) {
  // A late call for an old ball stops here: if StartBall gave 7 and has since given 8,
  // ThrowBall(7) does nothing.
  if (bId != ballId || !ball) return;
  if (ActionReplayManager::Skipped()) return;
  ball->ThrowBall(ball->startPosition);
  ChangeBallState(BallState::bs_Bowled);
  if (enableUserInput)
    if (GUIManager* display = GUIManager::Instance()) display->DisableBowlerUI();
}

// Stores the state, announces it if it is new, and books the next ball where the state ends the
// play. The switch also runs when the state is repeated; only the announcement depends on a
// change.
void Controller::ChangeBallState(BallState state) {
  const bool changed = ballState != state;
  ballState = state;
  ActionReplayManager* replay = ActionReplayManager::instance();
  const bool replayOn = ActionReplayManager::ReplayPlaying();
  const MatchController* match = Match();
  const PerBallData* current = match ? match->CurrentBallDataStats.get() : nullptr;
  if (changed) AnnounceFielding(state, current);
  switch (state) {
    case BallState::bs_Boundary:
      if (replayOn) {
        replay->ReplayMovingBGStart(0);
        return;
      }
      // The callback runs later, so it keeps a weak reference to this ball's record and compares
      // it with the current one. If the match has moved on, it must not signal or book a second
      // next ball.
      platform::ScreenFade::FadeTo(
          platform::Color::Black(), 1.0f, 0.5f,
          [this, record = std::weak_ptr<PerBallData>(match ? match->CurrentBallDataStats : nullptr)] {
            const MatchController* m = Match();
            if (!m || m->CurrentBallDataStats != record.lock()) return;  // that ball was counted meanwhile

            const bool four = m->CurrentBallDataStats && m->CurrentBallDataStats->isFour;
            const auto signal =
                four ? UmpireManager::UmpireSignal::us_Four : UmpireManager::UmpireSignal::us_Six;
            UmpireManager* umpire = UmpireManager::GetSharedInstance();
            if (umpire) umpire->PlaySignalAnimAutoDelay(signal);
            // The next ball waits for the umpire: a signal of 3 s gives 3.5 s, and with no umpire
            // the wait is 0.5 s.
            NextBallInvoke((umpire ? umpire->GetTimeForSignal(signal) : 0.0f) + 0.5f);
            if (CameraManager* cameras = CameraManager::Instance())
              cameras->SelectCamera(CameraManager::CameraStyle::c_UmpireSideCam, false, false, nullptr,
                                    false);
          });
      return;
    case BallState::bs_Caught:
      if (!replayOn && !ActionReplayManager::Skipped()) NextBallInvoke(2.5f);
      return;
    case BallState::bs_Collected: {
      const bool wicket = current && current->wicket != MatchController::WicketType::None;
      WicketKeeperControl* keeper = WicketKeeperControl::Instance();
      if (UserBowlsOnline() && battingShotSelection && battingShotSelection->mp_hitSuccess) {
        // When the user bowls online and the other side's shot has hit, the play ends only once a
        // fielder is on the record.
        if (!current || !current->FielderInvolved) return;
        if (!replayOn && !ActionReplayManager::Skipped()) NextBallInvoke(wicket ? 3.0f : 1.5f);
        return;
      }
      const bool hit = battingShotSelection && battingShotSelection->hitSuccess;
      // After a hit, a collected ball ends the play only if the keeper is to take the throw. A
      // missed ball goes on to the waits below.
      if (hit && !(keeper && keeper->KeeperWillCollectThrownBall)) return;
      if (!replayOn) {
        if (wicket) {
          NextBallInvoke(3.0f);
        } else if (!ActionReplayManager::Skipped()) {
          NextBallInvoke(1.5f);
        }
        // Used up here, so that the next hit ball does not end early on this ball's flag.
        if (keeper) keeper->KeeperWillCollectThrownBall = false;
      }
      return;
    }
    default:
      return;
  }
}

// Publishes for catches, collections and throws; other states pass silently. The fielder's name is
// left empty when the record has none.
void Controller::AnnounceFielding(BallState state, const PerBallData* current) {
  const std::string fielder = current && current->FielderInvolved ? current->FielderInvolved->playerName : "";
  if (state == BallState::bs_Caught)
    MatchEvents::Publish(match_events::BallCaught{fielder});
  else if (state == BallState::bs_Collected)
    MatchEvents::Publish(match_events::BallCollected{fielder});
  else if (state == BallState::bs_Thrown)
    MatchEvents::Publish(match_events::BallThrown{fielder});
}

// Time left of maxTime since StartBall set the timer to 0. It turns negative once the timer has
// run past maxTime.
float Controller::GetAddedTime() const {
  return ball ? maxTime - timer : 0.0f;
}

void Controller::EnableUserBowlingInputs() {
  enableBallPlaceAI = false;
  enableUserInput = true;
}

void Controller::DisableUserBowlingInputs() {
  enableUserInput = false;
  // Online the computer must not take over when the user's controls go off, because the delivery
  // comes from the other phone.
  if (!Multiplayer()) enableBallPlaceAI = true;
}

// The values are stored before mp_OtherReady is raised, since DelayedBowlStart may read them as
// soon as it sees the flag.
void Controller::MP_ParametersReceived(int sI, float speedFill, glm::vec3 pitchPos, int fieldIndex) {
  mp_SI = sI;
  mp_speedFill = speedFill;
  mp_PitchPos = pitchPos;
  mp_FieldIndex = fieldIndex;
  mp_OtherReady = true;
  // Received during a replay, or before this ball came to its run-up, the delivery waits for it.
  if (mp_AwaitingDelivery && ballState == BallState::bs_Runup && !ActionReplayManager::Running()) MP_SetBall();
}

void Controller::MP_OtherIsReady() {
  mp_OtherReady = true;
}

void Controller::SendDelivery() {
  // The bowling phone applies its own delivery through the same method as the batting phone, so
  // both make the same draws from the same seed.
  MP_ApplyDelivery();
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->SwitchMultiplayerWait(true);
  if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance())
    sync->CallBallParametersSyncRPC(mp_SI, mp_speedFill, mp_PitchPos, mp_FieldIndex);
}

// The seed is made from the six delivery values both phones share, so no separate seed has to be
// sent. It serves twice for a ball: when the delivery is applied and again in StartBall.
void Controller::MP_SeedDraws() const {
  RTM_MatchSynchronizer::SeedDrawsFrom({static_cast<float>(mp_SI), mp_speedFill, mp_PitchPos.x, mp_PitchPos.y,
                                        mp_PitchPos.z, static_cast<float>(mp_FieldIndex)});
}

void Controller::MP_ApplyDelivery() {
  // Seeding comes first, because SetBallDirection draws random numbers.
  MP_SeedDraws();
  SetBallDirection(mp_SI);
  SetSpeedFactor(mp_speedFill);
  // The direction's own bounce point is drawn first; the bowler's choice replaces it.
  if (ballOnPitchPosition) ballOnPitchPosition->SetPosition(mp_PitchPos);
  if (FielderManager* field = FielderManager::Instance(); field && field->FieldUnderUse != mp_FieldIndex)
    field->SetField(mp_FieldIndex, true);
}

void Controller::MP_SetBall() {
  // Cleared first, so that the same parameters arriving again do not set the ball a second time.
  mp_AwaitingDelivery = false;
  MP_ApplyDelivery();
  GUIManager* display = GUIManager::Instance();
  if (!display) {
    // With no display there is no fill to finish, so the run-up is started directly.
    BowlerUICallBack();
    return;
  }
  display->MP_BallDirUI(mp_SI);
  display->MP_BallFillUI(mp_speedFill);
  display->EndBallFillBowler();
  // Directions start at -1 and arrows at 0, so -1, 0 and 1 become 0, 1 and 2. A direction below -1
  // wraps to a huge index and fails the size check.
  const auto arrow = static_cast<std::size_t>(mp_SI + 1);
  if (arrow < display->ballDirectionArrows.size() && display->ballDirectionArrows[arrow])
    display->ballDirectionArrows[arrow]->SetActive(true);
}

// One verdict is written to this play, the replay record, the multiplayer copy and the hit ball,
// so that they cannot disagree.
void Controller::MP_BallBounce(bool ballBounce) {
  MP_LockBallBounce = true;
  bouncedThisPlay = ballBounce;
  if (ActionReplayManager* replay = ActionReplayManager::instance())
    replay->ball_parameters.ballBounced = ballBounce;
  mp_BallBounce = ballBounce;
  if (ballAfterHit) ballAfterHit->bounced = ballBounce;
}

void Controller::MP_ClearInningData() {
  MP_ResetBallParameters();
  if (battingShotSelection) battingShotSelection->MP_ResetShotParameters();
  mp_BallBounce = false;
  if (FielderManager* field = FielderManager::Instance()) field->isBallInHandOfFielder = false;
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->ResetVerdicts();
}

// Also drops a delivery that has arrived but not been used, so that it cannot start a ball after
// the reset.
void Controller::MP_ResetBallParameters() {
  mp_OtherReady = false;
  mp_AwaitingDelivery = false;
  mp_PitchPos = glm::vec3(0.0f);
  mp_SI = 0;
  mp_speedFill = 0;
}

void Controller::ActiveCutSceneCanvas() {
  CutSceneManager* scenes = CutSceneManager::Instance();
  if (scenes && scenes->cutsceneCanvas) scenes->cutsceneCanvas->SetActive(true);
}

void Controller::ActiveBowlingTapTC() {
  const GUIManager* display = GUIManager::Instance();
  if (display && display->Bowling_SP_FirstBlocker) display->Bowling_SP_FirstBlocker->SetActive(true);
}
