#include "match/MatchController.h"

#include <algorithm>
#include <utility>

#include "data/MatchData.h"
#include "data/Player_Stats.h"
#include "hud/GUIManager.h"
#include "match/Controller.h"
#include "match/MatchControllerInternal.h"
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

using Commentary = PF_SoundManager::CommentarySequenceTypes;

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

void Commentate(Commentary type) {
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance()) sound->PlayCommentarySequence(type);
}
void CrowdCheer(float factor) {
  if (SettingController::GetCrowdOnOffStatus()) return;
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlaySoundEffect(PF_SoundManager::SoundClips::k_SixAudience, factor);
}

// The stumps the dismissal cut-scenes hide.
platform::SceneObject* StumpsObject() {
  const Controller* delivery = Controller::Instance();
  return delivery && delivery->wicketManager ? &delivery->wicketManager->object() : nullptr;
}

// The replay of a ball re-runs its scoring calls; the over strip already holds the ball.
bool ReplayRerun() {
  const ActionReplayManager* replay = ActionReplayManager::instance();
  return replay && replay->isReplaysEnabled && replay->isInReplayMode;
}

}  // namespace

// ---- The ball in progress ----

// A replay re-runs the ball without counting its runs again.
void MatchController::CountBoundaryRuns(int runs) {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (replay) replay->allowSkipOnLastWicket = true;
  const bool replaysOn = replay && replay->isReplaysEnabled;
  if (replaysOn && replay->isInReplayMode) return;
  CurrentBallDataStats->runsScored += runs;
  _matchScore += runs;
  if (replaysOn) replay->Save_RunParameters_Replay();
}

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
  Commentate(Commentary::c_Runs_Four);
  CrowdCheer(1.0f);
  if (BattingAnimationKeys* shot = StrikerShot()) shot->shotStarted = false;
  if (delivery) delivery->ChangeBallState(Controller::BallState::bs_Boundary);
  if (FielderManager* field = FielderManager::Instance()) field->DeActivateOtherFielders(nullptr);
  GUIManager* display = GUIManager::Instance();
  if (display) display->DisableRunnerUI();
  if (!ReplayRerun()) overStats.push_back("4");
  const BattingAnimationKeys* shot = StrikerShot();
  ShowBoundaryScore(4, shot ? static_cast<int>(shot->ShotDistance) : 0);
}

void MatchController::ScoredSix() {
  CountBoundaryRuns(6);
  CurrentBallDataStats->isSix = true;
  Controller* delivery = Controller::Instance();
  if (delivery) delivery->boundary = true;
  Commentate(Commentary::c_Runs_Six);
  CrowdCheer(0.5f);
  BattingAnimationKeys* shot = StrikerShot();
  if (shot) shot->shotStarted = false;
  if (delivery) delivery->ChangeBallState(Controller::BallState::bs_Boundary);
  if (FielderManager* field = FielderManager::Instance()) field->WalkToStopFielder();
  GUIManager* display = GUIManager::Instance();
  if (display) display->DisableRunnerUI();
  if (!ReplayRerun()) overStats.push_back("6");

  const int distance = shot ? static_cast<int>(shot->ShotDistance) : 0;
  if (distance > Player_Stats::GetKeyValue<int>(Player_Stats::key_longestSixHit))
    Player_Stats::SetKeyValue(Player_Stats::key_longestSixHit, distance);

  ShowBoundaryScore(6, distance);
}

void MatchController::Out(WicketType type, const std::shared_ptr<PF_Player>& dismissed,
                          const std::shared_ptr<PF_Player>& fielder) {
  ActionReplayManager* replay = ActionReplayManager::instance();
  const auto batting = BattingTeam();
  if (replay) {
    const bool lastWicketLive = batting && batting->WicketsLost == 9 && replay->isReplaysEnabled &&
                                !replay->isInReplayMode && !replay->replayIterationOut;
    replay->allowSkipOnLastWicket = !lastWicketLive;
    if (replay->isSkippedReplay) return;
    replay->wicketType = type;
  }
  PerBallData& ball = *CurrentBallDataStats;
  if (type != WicketType::RunOut) {
    if (ball.ball == BallType::noBall) {
      Commentate(Commentary::c_Wicket_Noball);
      return;
    }
    if (NextBallFreeHit) {
      Commentate(Commentary::c_Wicket_Freehit);
      return;
    }
  }
  const bool replaysOn = replay && replay->isReplaysEnabled;
  if (!replaysOn && !Autoplay && batting) batting->WicketsLost += 1;
  if (replaysOn && !Autoplay) {
    replay->showReplayForCurrentBall = true;
    replay->replayIterationOut = !replay->replayIterationOut;
    if (replay->isInReplayMode && !replay->replayIterationOut) {
      _matchWickets += 1;
      replay->ReplayMovingBGStart(1);
    }
  }
  ball.wicket = type;
  if (type == WicketType::CatchOut)
    Commentate(Commentary::c_Out_Catch);
  else if (type == WicketType::Bowled)
    Commentate(Commentary::c_Out_Bowled);
  else if (type != WicketType::RunOut)
    Commentate(Commentary::c_Out_Generic);

  if (!ReplayRerun()) overStats.push_back("W");
  if (fielder) ball.FielderInvolved = fielder;
  ball.batsman = striker;
  ball.WicketOf = dismissed;

  if (!Autoplay) {
    if (type != WicketType::RunOut) {
      ball.runsScored = 0;
    } else {
      if (!PF_NetworkController::MultiplayerBowling())
        if (const BatsmanRunnerControl* runner = JudgedRunner()) ball.runsScored = runner->runCount;
    }
  }
  MatchEvents::Publish(match_events::BatsmanOut{type, dismissed ? dismissed->playerName : std::string(),
                                                 BattingScore(*this), overStats});

  if (!Autoplay) {
    platform::SceneObject* stumps = StumpsObject();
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
      case WicketType::CatchOut: {
        CutSceneManager* scenes = CutSceneManager::Instance();
        const FielderManager* field = FielderManager::Instance();
        const auto catchIndex = static_cast<std::size_t>(Scene::cs_Catchout);
        if (scenes && field && field->currentActiveFielder && catchIndex < scenes->cutScenes.size() &&
            scenes->cutScenes[catchIndex]) {
          if (platform::SceneObject* holder = scenes->cutScenes[catchIndex]->object().parent()) {
            holder->SetPosition(field->currentActiveFielder->object().position());
            holder->SetRotation(field->currentActiveFielder->object().rotation());
          }
        }
        PlayCutScene(Scene::cs_Catchout);
        break;
      }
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

  if (Controller* delivery = Controller::Instance()) delivery->BatsmanCelebrating = dismissed;
  TFH_Info = -1;
  if (MatchData* board = MatchData::Instance()) board->isBatsmanSelected = false;
}

void MatchController::SetWideBall(bool flag) {
  if (flag && CurrentBallDataStats->ball != BallType::noBall) CurrentBallDataStats->ball = BallType::WideBall;
}

void MatchController::SetNoBall(bool flag) {
  if (flag) CurrentBallDataStats->ball = BallType::noBall;
}

void MatchController::SwitchBatsmen() {
  std::swap(striker, nonStriker);
}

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

bool MatchController::BowlersFirstBallInMatch(const std::shared_ptr<PF_Player>& player) {
  if (!overBallData.empty()) return false;
  if (std::find(bowlersUsedForOvers.begin(), bowlersUsedForOvers.end(), player) != bowlersUsedForOvers.end())
    return false;
  bowlersUsedForOvers.push_back(player);
  return true;
}

bool MatchController::BatsmanFirstBallInMatch(const std::shared_ptr<PF_Player>& player) {
  if (std::find(batsmenUsedinInning.begin(), batsmenUsedinInning.end(), player) != batsmenUsedinInning.end())
    return false;
  batsmenUsedinInning.push_back(player);
  return true;
}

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
