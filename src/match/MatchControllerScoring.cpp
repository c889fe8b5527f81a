/*
 * Turns what happens to a ball into score, wickets, over-strip entries and presentation.
 * Boundaries go through CountBoundaryRuns and ShowBoundaryScore, while a dismissal is first judged
 * by OutDecision::Decide from gathered facts and then applied step by step in Out.
 * CurrentBallDataStats is the shared record of the ball in progress and must exist before the
 * scoring calls are made. A replay runs the same calls again, so runs and strip entries are held
 * back while one is playing. The remaining methods set the ball type, swap the batsmen, and answer
 * questions about earlier balls and players.
 */
#include "match/MatchController.h"

#include <algorithm>
#include <utility>

#include "data/MatchData.h"
#include "data/Player_Stats.h"
#include "match/Controller.h"
#include "match/MatchControllerInternal.h"
#include "match/OutDecision.h"
#include "match/PerBallData.h"
#include "match/WicketsManager.h"
#include "menus/SettingController.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/ui/Text.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/CutSceneScript.h"
#include "presentation/PF_SoundManager.h"

using namespace match_controller_internal;

namespace {

BattingAnimationKeys* StrikerShot() {
  const BatsmanRunnerControl* runner = StrikerRunner();
  return runner ? runner->shotAnimator : nullptr;
}

// The runner of the keeper's last run-out check, or the striker.
const BatsmanRunnerControl* JudgedRunner() {
  const WicketKeeperControl* keeper = WicketKeeperControl::Instance();
  if (keeper && keeper->_brc) return keeper->_brc;
  return StrikerRunner();
}

void CrowdCheer(float factor) {
  // A true status means that no cheer is played.
  if (SettingController::GetCrowdOnOffStatus()) return;
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlaySoundEffect(PF_SoundManager::SoundClips::k_SixAudience, factor);
}

// The stumps the dismissal cut-scenes hide.
platform::SceneObject* StumpsObject() {
  const Controller* delivery = Controller::Instance();
  return delivery && delivery->wicketManager ? &delivery->wicketManager->object() : nullptr;
}

void Speak(OutDecision::Words words) {
  MatchEvents::Publish(match_events::OutCalled{words});
}

// The catch's scene stands where the catching fielder is.
void PlaceTheCatch() {
  // Moves the parent of the cut-scene object, so the whole scene shifts with it. This has to come
  // before the scene is played; without an active fielder the scene stays where it last stood.
  CutSceneManager* scenes = CutSceneManager::Instance();
  const FielderManager* field = FielderManager::Instance();
  const auto catchIndex = static_cast<std::size_t>(Scene::cs_Catchout);
  if (!scenes || !field || !field->currentActiveFielder || catchIndex >= scenes->cutScenes.size() ||
      !scenes->cutScenes[catchIndex])
    return;
  if (platform::SceneObject* holder = scenes->cutScenes[catchIndex]->object().parent()) {
    holder->SetPosition(field->currentActiveFielder->object().position());
    holder->SetRotation(field->currentActiveFielder->object().rotation());
  }
}

// The replay of a ball re-runs its scoring calls; the over strip already holds the ball.
bool ReplayRerun() {
  const ActionReplayManager* replay = ActionReplayManager::instance();
  return replay && replay->isReplaysEnabled && replay->isInReplayMode;
}

// What Out decides from: the ball, the replays, the side's wickets and the judged runner.
OutDecision::Facts OutFactsOf(const MatchController& match, MatchController::WicketType type) {
  const ActionReplayManager* replay = ActionReplayManager::instance();
  const auto batting = match.BattingTeam();
  OutDecision::Facts facts;
  facts.wicket = type;
  facts.ball = match.CurrentBallDataStats->ball;
  facts.freeHit = match.NextBallFreeHit;
  facts.autoplay = match.Autoplay;
  facts.replaysOn = replay && replay->isReplaysEnabled;
  facts.inReplay = replay && replay->isInReplayMode;
  facts.replayIterationOut = replay && replay->replayIterationOut;
  facts.replaySkipped = replay && replay->isSkippedReplay;
  if (batting) facts.wicketsDown = batting->WicketsLost;
  // While bowling in multiplayer no runner is consulted, and runnerRuns keeps its initial value.
  if (!PF_NetworkController::MultiplayerBowling())
    if (const BatsmanRunnerControl* runner = JudgedRunner()) facts.runnerRuns = runner->runCount;
  return facts;
}

void PlayDismissalScene(MatchController::WicketType type) {
  using WicketType = MatchController::WicketType;
  platform::SceneObject* stumps = StumpsObject();
  // Bowled and run-out scenes need the stumps object and are skipped without it; the others play
  // regardless. Run-outs and stumpings hide the stumps first, while a bowled dismissal leaves them
  // showing.
  switch (type) {
    case WicketType::Bowled:
      if (stumps) {
        PlayCutScene(Scene::cs_Bowled);
        CrowdCheer(1.0f);
      }
      break;
    case WicketType::RunOut:
      if (stumps) {
        stumps->SetActive(false);
        PlayCutScene(Scene::cs_RunOut);
      }
      break;
    case WicketType::CatchOut:
      PlaceTheCatch();
      PlayCutScene(Scene::cs_Catchout);
      break;
    case WicketType::LBW:
      PlayCutScene(Scene::cs_BowlingCelebrate);
      CrowdCheer(1.0f);
      break;
    case WicketType::StumpOut:
      if (stumps) stumps->SetActive(false);
      PlayCutScene(Scene::cs_StumpOut);
      break;
    case WicketType::None:
      break;
  }
}

}  // namespace

// ---- The ball in progress ----

// A replay re-runs the ball without counting its runs again.
void MatchController::CountBoundaryRuns(int runs) {
  ActionReplayManager* replay = ActionReplayManager::instance();
  // Set ahead of the replay test, so a rerun of the ball sets it as well.
  if (replay) replay->allowSkipOnLastWicket = true;
  const bool replaysOn = replay && replay->isReplaysEnabled;
  if (replaysOn && replay->isInReplayMode) return;
  // Adds to the ball's runs instead of replacing them, so anything already scored off this ball is
  // kept.
  CurrentBallDataStats->runsScored += runs;
  _matchScore += runs;
  // Saved after the additions, so the score already includes this boundary when the call is made.
  if (replaysOn) replay->Save_RunParameters_Replay();
}

// Call this after the strip entry has been added, because the event carries overStats and the
// score as they stand now. The other player is sent the stop-fielder call only from the batting
// side, and not during a replay.
void MatchController::ShowBoundaryScore(int runs, int distance) {
  MatchEvents::Publish(match_events::BallOverRope{runs, distance, BattingScore(*this), overStats});
  const ActionReplayManager* replay = ActionReplayManager::instance();
  const PF_NetworkController* network = PF_NetworkController::Instance();
  if (network && network->IsMultiplayerAndBatting() && !(replay && replay->isInReplayMode))
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallStopFielder(true);
}

void MatchController::ScoredFour() {
  CountBoundaryRuns(4);
  CurrentBallDataStats->isFour = true;
  Controller* delivery = Controller::Instance();
  if (delivery) delivery->boundary = true;
  if (BattingAnimationKeys* shot = StrikerShot()) shot->shotStarted = false;
  if (delivery) delivery->ChangeBallState(Controller::BallState::bs_Boundary);
  if (FielderManager* field = FielderManager::Instance()) field->DeActivateOtherFielders(nullptr);
  // A rerun would otherwise put a second 4 on the strip for the same ball.
  if (!ReplayRerun()) overStats.push_back("4");
  const BattingAnimationKeys* shot = StrikerShot();
  ShowBoundaryScore(4, shot ? static_cast<int>(shot->ShotDistance) : 0);
}

void MatchController::ScoredSix() {
  CountBoundaryRuns(6);
  CurrentBallDataStats->isSix = true;
  Controller* delivery = Controller::Instance();
  if (delivery) delivery->boundary = true;
  BattingAnimationKeys* shot = StrikerShot();
  if (shot) shot->shotStarted = false;
  if (delivery) delivery->ChangeBallState(Controller::BallState::bs_Boundary);
  if (FielderManager* field = FielderManager::Instance()) field->WalkToStopFielder();
  if (!ReplayRerun()) overStats.push_back("6");

  // The fraction is cut off, so 87.9 counts as 87. Without a striker's shot the distance is 0.
  const int distance = shot ? static_cast<int>(shot->ShotDistance) : 0;
  if (distance > Player_Stats::GetKeyValue<int>(Player_Stats::key_longestSixHit))
    Player_Stats::SetKeyValue(Player_Stats::key_longestSixHit, distance);

  ShowBoundaryScore(6, distance);
}

// The steps depend on their order: facts are read first, then the replay manager is updated, then
// a call that does not stand leaves with only its words spoken. From there the wicket, the ball
// record and the strip are updated before BatsmanOut is published, so listeners receive the new
// score.
void MatchController::Out(WicketType type, const std::shared_ptr<PF_Player>& dismissed,
                          const std::shared_ptr<PF_Player>& fielder) {
  const OutDecision::Call call = OutDecision::Decide(OutFactsOf(*this, type));
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (replay) {
    // Written even when the call is skipped, whereas wicketType is left alone in that case.
    replay->allowSkipOnLastWicket = call.allowSkip;
    if (call.skipped) return;
    replay->wicketType = type;
  }
  if (!call.stands) {
    Speak(call.words);
    return;
  }
  const auto batting = BattingTeam();
  if (call.countWicket) batting->WicketsLost += 1;
  if (call.replay) {
    // Uses the manager without a null test, so Decide may ask for a replay only when one exists;
    // facts.replaysOn is false without it.
    replay->showReplayForCurrentBall = true;
    // Flipped whenever a standing call asks for a replay and read back through OutFactsOf, which
    // lets the decision tell one pass over the ball from the next.
    replay->replayIterationOut = !replay->replayIterationOut;
    if (call.countMatchWicket) {
      _matchWickets += 1;
      replay->ReplayMovingBGStart(1);
    }
  }
  PerBallData& ball = *CurrentBallDataStats;
  ball.wicket = type;
  Speak(call.words);
  if (call.stripEntry) overStats.push_back("W");
  // A null fielder leaves the one already noted on the ball.
  if (fielder) ball.FielderInvolved = fielder;
  // The ball belongs to the striker even when the player dismissed is the non-striker, as a
  // run-out allows; WicketOf names the one who is out.
  ball.batsman = striker;
  ball.WicketOf = dismissed;
  // When the call carries runs they replace the ball's total; otherwise the runs already recorded
  // stand.
  if (call.runs) ball.runsScored = *call.runs;
  MatchEvents::Publish(match_events::BatsmanOut{type, dismissed ? dismissed->playerName : std::string(),
                                                 BattingScore(*this), overStats});
  if (call.scene) PlayDismissalScene(type);
  if (Controller* delivery = Controller::Instance()) delivery->BatsmanCelebrating = dismissed;
  // Milestones puts 30, 50 or 100 in the same field, so -1 cannot be mistaken for a milestone.
  TFH_Info = -1;
  if (MatchData* board = MatchData::Instance()) board->isBatsmanSelected = false;
}

void MatchController::SetWideBall(bool flag) {
  // A no-ball outranks a wide in either order: this leaves a no-ball alone, while SetNoBall
  // overwrites a wide. Passing false to either method changes nothing, so neither can clear an
  // earlier call.
  if (flag && CurrentBallDataStats->ball != BallType::noBall) CurrentBallDataStats->ball = BallType::WideBall;
}

void MatchController::SetNoBall(bool flag) {
  if (flag) CurrentBallDataStats->ball = BallType::noBall;
}

void MatchController::SwitchBatsmen() {
  // Out records whoever is striker at that moment as the ball's batsman, so swapping before or
  // after it changes the record.
  std::swap(striker, nonStriker);
}

// Overwrites these fields outright, unlike the scoring calls that add to them. A null player
// clears the old one, and ballPos is left as it was.
void MatchController::FillBallData(BallType ballKind, int runs, int legByes, int byes, bool six, bool four,
                                   const std::shared_ptr<PF_Player>& batsman, WicketType wicket,
                                   const std::shared_ptr<PF_Player>& dismissed,
                                   const std::shared_ptr<PF_Player>& fielder) {
  PerBallData& ball = *CurrentBallDataStats;
  ball.ball = ballKind;
  ball.runsScored = runs;
  ball.legByScore = legByes;
  ball.byScore = byes;
  ball.isSix = six;
  ball.isFour = four;
  ball.batsman = batsman;
  ball.wicket = wicket;
  ball.WicketOf = dismissed;
  ball.FielderInvolved = fielder;
}

// Asking also records the answer: the first call for a player returns true and adds him, later
// ones return false. While overBallData holds a ball it returns false without adding him, so he
// can still get his true later.
bool MatchController::BowlersFirstBallInMatch(const std::shared_ptr<PF_Player>& player) {
  if (!overBallData.empty()) return false;
  if (std::find(bowlersUsedForOvers.begin(), bowlersUsedForOvers.end(), player) != bowlersUsedForOvers.end())
    return false;
  bowlersUsedForOvers.push_back(player);
  return true;
}

// Works like the bowlers' check but without looking at overBallData, so a batsman coming in during
// an over is recorded too.
bool MatchController::BatsmanFirstBallInMatch(const std::shared_ptr<PF_Player>& player) {
  if (std::find(batsmenUsedinInning.begin(), batsmenUsedinInning.end(), player) != batsmenUsedinInning.end())
    return false;
  batsmenUsedinInning.push_back(player);
  return true;
}

// Walks back from the latest ball, so positions come out newest first. With six balls and a range
// of 2 it looks at indices 5 and 4; with no balls the result is empty.
std::vector<float> MatchController::GetZPosForBoundaryInBallRange(int range) const {
  std::vector<float> found;
  const int count = static_cast<int>(overBallData.size());
  if (range >= count) range = count - 1;
  for (int i = count - 1; i >= count - range && i >= 0; --i) {
    const PerBallData* ball = overBallData[static_cast<std::size_t>(i)].get();
    if (ball && (ball->isFour || ball->isSix)) found.push_back(ball->ballPos.z);
  }
  return found;
}
