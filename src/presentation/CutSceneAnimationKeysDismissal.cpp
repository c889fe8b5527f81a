// The dismissal chain and what follows it: the next batsman, the over end, the innings end, and
// the batsman, milestone and drinks scenes.
#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "match/UmpireManager.h"
#include "match/WicketsManager.h"
#include "menus/MenuModesController.h"
#include "menus/SettingController.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "play/BowlerMovement.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneInternal.h"
#include "presentation/CutSceneManager.h"
#include "presentation/CutSceneScript.h"
#include "presentation/PF_SoundManager.h"

namespace {
using namespace cutscene_internal;
using Wicket = MatchController::WicketType;

void KeeperOn() {
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->EnableKeeper();
}
void ShowBowler() {
  BowlerBody(true);
}
}  // namespace

void CutSceneAnimationKeys::BowledSequenceComplete() {
  // The bowler's body is switched off for the dance, and PlayerDancingComplete switches it on
  // again before the celebration.
  BowlerBody(false);
  StumpsBack();
  // While a replay plays the chain stops here, with the stumps put back but no new scene started
  // over the replay.
  if (!ActionReplayManager::ReplayPlaying()) Play(Scene::cs_PlayerDance);
}

void CutSceneAnimationKeys::RunOutSequenceComplete() {
  if (ReplaysLive()) {
    ShowBowler();
    return;
  }
  const MatchController* match = MatchController::Get();
  // Where the ball's record lies depends on whether the ball has been counted. With replays
  // enabled the count waits for the replay's restore, so the record is still the current one;
  // otherwise it has already become the previous one.
  const PerBallData* ball = !match             ? nullptr
                            : ReplaysEnabled() ? match->CurrentBallDataStats.get()
                                               : match->PreviousBallDataStats.get();
  const Wicket type = ball ? ball->wicket : Wicket::None;
  // A stumping goes through the dance first and a run-out straight to the celebration. Any other
  // type, or no record, starts no scene, but the crowd still cheers and the stumps are put back.
  if (type == Wicket::StumpOut) {
    Play(Scene::cs_PlayerDance);
    Speak(PF_SoundManager::CommentarySequenceTypes::c_Out_Generic);
  } else if (type == Wicket::RunOut) {
    Play(Scene::cs_BowlingCelebrate);
    Speak(PF_SoundManager::CommentarySequenceTypes::c_Out_RunOut);
  }
  CrowdCheer();
  StumpsBack();
  if (!ActionReplayManager::Running()) KeeperOn();
}

void CutSceneAnimationKeys::CatchOutSequenceComplete() {
  if (ReplaysLive()) return;
  ShowBowler();
  Play(Scene::cs_BowlingCelebrate);
  CrowdCheer();
  const CutSceneManager* scenes = CutSceneManager::Instance();
  // The style's number is the scene's index in the list, so it is checked against the size first.
  // The catch scene's parent is switched off after the celebration has been started.
  const auto index = static_cast<std::size_t>(Scene::cs_Catchout);
  if (scenes && index < scenes->cutScenes.size() && scenes->cutScenes[index])
    if (platform::SceneObject* holder = scenes->cutScenes[index]->object().parent()) holder->SetActive(false);
}

void CutSceneAnimationKeys::PlayerDancingComplete() {
  // The stumps go back before the replay check, so this happens during a replay too, while the
  // celebration does not start.
  StumpsBack();
  if (ReplaysLive()) return;
  ShowBowler();
  Play(Scene::cs_BowlingCelebrate);
}

void CutSceneAnimationKeys::BowlingCelebrateComplete() {
  if (!Pass()) return;
  BowlingCelebrateComplete_Continue();
}

void CutSceneAnimationKeys::BowlingCelebrateComplete_Continue() {
  const CutSceneManager* scenes = CutSceneManager::Instance();
  // A celebration that wins the match leads to the result, not to another batsman, so this is
  // tested before any decision about the wicket.
  if (scenes && scenes->currentCutScene == Scene::cs_MatchWonBowling) {
    MatchWinSequenceComplete();
    return;
  }
  // A running replay goes on at once, without a fade of its own.
  if (ActionReplayManager::Running()) {
    BowlingCelebrateComplete_Continue_AfterBlackScreen();
    return;
  }
  // The callback holds this receiver, so the component must last until the screen is black, 2 s
  // later.
  FadeToBlack(kFade, [this] { BowlingCelebrateComplete_Continue_AfterBlackScreen(); });
}

// The order of the tests matters. A due replay comes before the wicket count because this wicket
// is not in the count yet. In a five-day match with 9 wickets counted and a replay due, the answer
// is Replay; once the restore has counted the wicket and no replay is due, 10 is not below 10 and
// the answer is FiveDayAllOut.
CutSceneAnimationKeys::AfterWicket CutSceneAnimationKeys::DecideAfterWicket(const WicketState& state) {
  if (!state.limitedOvers && !state.fiveDay) return AfterWicket::Nothing;
  if (state.decided) return AfterWicket::Nothing;
  if (state.replayDue) return AfterWicket::Replay;
  if (state.wicketsLost < 10) return AfterWicket::NextBatsman;
  return state.fiveDay ? AfterWicket::FiveDayAllOut : AfterWicket::InningsBreak;
}

CutSceneAnimationKeys::WicketState CutSceneAnimationKeys::CurrentWicketState() {
  const MatchController* match = MatchController::Get();
  const auto batting = match ? match->BattingTeam() : nullptr;
  // The values fill WicketState in the order its fields are declared, so the two must be changed
  // together. The text "null" in WinnerIs stands for no winner yet.
  return {MenuModesController::LimitedOvers(), MenuModesController::FiveDayMatch(), ReplayDue(),
          batting ? batting->WicketsLost : 0, match && (match->WinnerIs != "null" || match->isMatchComplete)};
}

void CutSceneAnimationKeys::BowlingCelebrateComplete_Continue_AfterBlackScreen() {
  const AfterWicket step = DecideAfterWicket(CurrentWicketState());
  // EndTheInnings acts as well as answers: when it returns true the innings has been dealt with,
  // stumps and keeper included. Past this line the step is Replay or NextBatsman.
  if (step == AfterWicket::Nothing || EndTheInnings(step)) return;
  if (MenuModesController::FiveDayMatch())
    platform::Log::Message("wicket down in a five-day match: the next batsman comes in");
  NextBatsmanStep();
  StumpsBack();
  KeeperOn();
}

// The wicket is counted by now, so the decision is made afresh. A next batsman goes straight to
// BatsmanOutContinue, without the walking-off scene, and a step that is not an innings end falls
// through EndTheInnings with no effect.
void CutSceneAnimationKeys::DismissalReplayRestored() {
  const AfterWicket step = DecideAfterWicket(CurrentWicketState());
  if (step == AfterWicket::NextBatsman)
    BatsmanOutContinue();
  else
    EndTheInnings(step);
}

bool CutSceneAnimationKeys::EndTheInnings(AfterWicket step) {
  if (step == AfterWicket::InningsBreak)
    InningsBreak();
  else if (step == AfterWicket::FiveDayAllOut)
    TestMatchAllOut();
  else
    return false;
  StumpsBack();
  KeeperOn();
  return true;
}

void CutSceneAnimationKeys::InningsBreak() {
  // The innings' figures are updated before the gate that shows them is opened.
  if (MatchData* board = MatchData::Instance()) board->InningsCompleteUpdates();
  StopScenes();
  if (const UmpireManager* umpires = UmpireManager::GetSharedInstance())
    if (umpires->UmpireAnimator) umpires->UmpireAnimator->object().SetActive(true);
  Select(Camera::c_MatchStart);
  Open(Gate::bm_InningComplete_MatchStats);
}

// The innings ends, or the bowling side wins, or level aggregates in the fourth innings tie the
// match. A fourth-innings side ahead has already won its chase on the ball. The over in progress
// is not dropped: the innings end counts it in the day's overs.
void CutSceneAnimationKeys::TestMatchAllOut() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  const MatchController::AllOutResult result = match->TestMatchAllOutResult();
  // An innings that merely ends is finished here, with the scenes stopped before the match moves
  // on. A win or a tie is left to ApplyAllOutResult, and the bowler is shown if that returns true.
  if (result.outcome == MatchController::AllOutOutcome::InningsOver) {
    StopScenes();
    ShowBowler();
    match->TestMatchInningComplete();
    return;
  }
  if (match->ApplyAllOutResult(result)) ShowBowler();
}

void CutSceneAnimationKeys::NextBatsmanStep() {
  // With a replay due, the scenes, cameras and canvas are cleared before it is shown. The wicket's
  // next step then waits for DismissalReplayRestored, so no walking-off scene or gate is started
  // here.
  if (ReplayDue()) {
    StopScenes();
    if (CameraManager* cameras = CameraManager::Instance()) cameras->DisableAllCameras();
    if (CutSceneManager* scenes = CutSceneManager::Instance())
      if (scenes->cutsceneCanvas) scenes->cutsceneCanvas->SetActive(false);
    ActionReplayManager::instance()->ShowReplay();
    return;
  }
  Play(Scene::cs_BatsmanGoingOut);
  ShowBowler();
  Open(Gate::bm_WicketDown_BatsmanMatchStats, 1);
}

void CutSceneAnimationKeys::BatsmanOutComplete() {
  if (!Pass()) return;
  FadeToBlack(kFade, [this] { BatsmanOutContinue(); });
}

void CutSceneAnimationKeys::BatsmanOutContinue() {
  StopScenes();
  if (FielderManager* field = FielderManager::Instance()) field->EnableAllFielders();
  const MatchController* match = MatchController::Get();
  const int overBalls = match ? match->overBalls : 0;
  // The over has ended once six balls are counted: 6 opens the over end, while 5 leaves a ball to
  // bowl and opens the batsman choice. Without a match the count is taken as 0, which also gives
  // the choice.
  if (overBalls > 5) {
    if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->EnableBlockerOverEnd(true, true, 0);
  } else {
    Open(Gate::bm_WicketDown_BatsmanSelect);
  }
  Select(Camera::c_BowlerCam);
  KeeperOn();
  const auto& previous = match ? match->PreviousBallDataStats : nullptr;
  // The next ball is asked for here when the count stands at 0 although the last ball was legal.
  // At a count of 3, or after another type of ball, this line asks for nothing.
  if (overBalls == 0 && previous && previous->ball == MatchController::BallType::legit) AskNextBall();
  ShowBowler();
  KeeperOn();
}

void CutSceneAnimationKeys::BatsmanInComplete() {
  if (!Pass()) return;
  FadeToBlack(kFade, [] {
    StopScenes();
    GameplayPanel(true);
    Select(Camera::c_BowlerCam);
    MatchController* match = MatchController::Get();
    // A new batsman normally ends here, with the panel and camera ready. After a saved match is
    // loaded the next ball must be asked for as well, and the flag is cleared first so that this
    // happens once per load.
    if (!match || !match->savedMatchLoaded) return;
    match->savedMatchLoaded = false;
    AskNextBall();
  });
}

// This returns to the same panel and camera as BatsmanInComplete but does not ask for a ball.
void CutSceneAnimationKeys::BatsmanCelebMilestoneComplete() {
  FadeToBlack(kFade, [] {
    if (MatchController* match = MatchController::Get()) match->TFH_Info = -1;
    StopScenes();
    GameplayPanel(true);
    Select(Camera::c_BowlerCam);
  });
}

void CutSceneAnimationKeys::DrinksBreak_Complete() {
  if (!Pass()) return;
  FadeToBlack(kFade, [] {
    StopScenes();
    Select(Camera::c_BowlerWalk, true);
    Open(Gate::bm_OverComplete_MatchStats);
  });
}

// Lets a clip ask for the next ball by name, at once, with no fade and no guard.
void CutSceneAnimationKeys::Invoker() {
  AskNextBall();
}
