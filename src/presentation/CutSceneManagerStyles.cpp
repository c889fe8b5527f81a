// The style's work when a cut-scene starts: whom it casts, what of the field it hides and the
// cameras and sound it sets.
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "match/UmpireManager.h"
#include "platform/CosmeticRandom.h"
#include "platform/animation/Animator.h"
#include "play/BattingShotSelection.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/CutSceneInternal.h"
#include "presentation/CutSceneManager.h"
#include "presentation/CutSceneScript.h"

using namespace cutscene_internal;

namespace {
using Player = std::shared_ptr<PF_Player>;

MatchController* Match() {
  return MatchController::Get();
}

// The fielding side: its keeper first (the first player when it has none), then the others in order.
void FieldingSide(CutSceneScript& scene) {
  const MatchController* match = Match();
  const auto bowling = match ? match->BowlingTeam() : nullptr;
  if (!bowling || bowling->Playing11.empty()) return;
  Player keeper = bowling->Playing11.front();
  CutSceneScript::Cast fielders;
  for (const Player& player : bowling->Playing11) {
    if (!player) continue;
    if (player->isWicketKeeper)
      keeper = player;
    else
      fielders.push_back(player);
  }
  scene.SetBowlingPlayersCC(keeper, fielders);
}

void BattingPair(CutSceneScript& scene) {
  if (const MatchController* match = Match()) scene.SetBattingPlayersCC(match->striker, match->nonStriker);
}

// The close of play shows the pair at the crease, or two of the batting side, one from the top five
// and one from the next five.
void DayEndPair(CutSceneScript& scene) {
  const MatchController* match = Match();
  if (!match) return;
  if (match->striker && match->nonStriker) {
    BattingPair(scene);
    return;
  }
  const auto batting = match->BattingTeam();
  if (!batting || batting->Playing11.size() < 10) return;
  const Player first = batting->Playing11[static_cast<std::size_t>(platform::CosmeticRandom::Range(0, 5))];
  const Player second = batting->Playing11[static_cast<std::size_t>(platform::CosmeticRandom::Range(5, 10))];
  scene.SetBattingPlayersCC(first, second);
}

// The toss: the side that did not call in the batting slot, the caller's captain in the fielding slot.
void TossCaptains(CutSceneScript& scene) {
  const MatchController* match = Match();
  if (!match || !match->myTeam || !match->enemyTeam) return;
  scene.AssignCaptainsForToss(match->enemyTeam->GetCaptain(), match->myTeam->GetCaptain());
}

// The drinks come out with a batsman who is not at the crease.
Player DrinksCarrier() {
  const MatchController* match = Match();
  if (!match) return nullptr;
  const auto batting = match->BattingTeam();
  const auto atTheCrease = [match](const Player& player) {
    return (match->striker && player->playerName == match->striker->playerName) ||
           (match->nonStriker && player->playerName == match->nonStriker->playerName);
  };
  if (batting)
    for (std::size_t i = 0; i < batting->Playing11.size() && i < 11; ++i)
      if (const Player& player = batting->Playing11[i]; player && !atTheCrease(player)) return player;
  const auto bowling = match->BowlingTeam();
  return bowling && !bowling->Playing11.empty() ? bowling->Playing11.front() : nullptr;
}

void FieldViewOff() {
  if (CameraManager* cameras = CameraManager::Instance()) {
    cameras->DisableAllCameras();
    cameras->DisableTransitionCam();
  }
  GameplayPanel(false);
}

void FieldersOff() {
  if (FielderManager* field = FielderManager::Instance()) field->DisableAllFielders(true);
}
void KeeperOff() {
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->DisableKeeper();
}
// Whether the keeper is still taking the throw that ended in the run-out: its receipt ends the ball.
bool TakingTheThrow() {
  const WicketKeeperControl* keeper = WicketKeeperControl::Instance();
  const Controller* delivery = Controller::Instance();
  const platform::Animator* animator = keeper ? keeper->keeperAnimator : nullptr;
  return animator && animator->IsActiveAndEnabled() && animator->IsInState("wk_ReceiveThrow") && delivery &&
         delivery->ballState != Controller::BallState::bs_Collected;
}
void UmpireObject(bool shown) {
  if (const UmpireManager* umpires = UmpireManager::GetSharedInstance())
    if (umpires->UmpireAnimator) umpires->UmpireAnimator->object().SetActive(shown);
}

// The match is won: only the cut-scene's players stand on the field.
void ClearTheField() {
  FieldViewOff();
  FieldersOff();
  Controller* delivery = Controller::Instance();
  if (delivery) delivery->DisableAllBowlers();
  if (delivery && delivery->battingShotSelection) delivery->battingShotSelection->DisableBothBatsmen();
  KeeperOff();
  if (UmpireManager* umpires = UmpireManager::GetSharedInstance()) umpires->DisableUmpire();
}

// The bowler's dance is staged where the bowler stands.
void DanceAtTheBowler(const CutSceneManager& scenes) {
  CutSceneScript* dance = scenes.SceneOf(Scene::cs_PlayerDance);
  const platform::SceneObject* bowler = BowlerBodyHolder();
  if (!dance || !bowler) return;
  dance->object().SetPosition(bowler->position());
  dance->object().SetRotation(bowler->rotation());
}

// The catch is staged where the catcher stands; he himself steps out of the field for it.
void StageTheCatch(CutSceneScript& scene) {
  if (platform::SceneObject* holder = scene.object().parent()) holder->SetActive(true);
  const FielderManager* field = FielderManager::Instance();
  FielderAI* catcher = field ? field->currentActiveFielder : nullptr;
  if (catcher && !catcher->isBowler)
    catcher->object().SetActive(false);
  else
    BowlerBody(false);
  const MatchController* match = Match();
  const PerBallData* ball = match ? match->CurrentBallDataStats.get() : nullptr;
  scene.SetBowlingPlayersCC(ball ? ball->FielderInvolved : nullptr, {});
}
}  // namespace

platform::Routine CutSceneManager::KeeperOffOnceTheThrowIsTaken() {
  co_await platform::Wait::Until([] { return !TakingTheThrow(); });
  if (currentCutScene == Scene::cs_RunOut || currentCutScene == Scene::cs_StumpOut) KeeperOff();
}

void CutSceneManager::DoStyleWork(CutSceneStyle style, CutSceneScript& scene) {
  MatchController* match = Match();
  switch (style) {
    case Scene::cs_Toss:
      TossCaptains(scene);
      scene.AssignAllPlayerProperties();
      break;
    case Scene::cs_TeamsEntry:
      FieldingSide(scene);
      BattingPair(scene);
      scene.AssignAllPlayerProperties();
      Speak(Commentary::c_BeforeMatchStart_BowlingTeamEntry);
      break;
    case Scene::cs_BowlingCelebrate:
      FieldViewOff();
      FieldersOff();
      FieldingSide(scene);
      scene.AssignAllPlayerProperties();
      break;
    case Scene::cs_MatchWonBowling:
    case Scene::cs_MatchWonBatting:
      // The match ends here even when autoplay decided it at time scale 0.
      runtime().SetTimeScale(1);
      ClearTheField();
      FieldingSide(scene);
      BattingPair(scene);
      scene.AssignAllPlayerProperties();
      CommentryHanling(style);
      if (match) match->isMatchComplete = true;
      CrowdCheer();
      break;
    case Scene::cs_Bowled:
      FieldViewOff();
      DanceAtTheBowler(*this);
      break;
    case Scene::cs_RunOut:
    case Scene::cs_StumpOut: {
      if (style == Scene::cs_StumpOut) DanceAtTheBowler(*this);
      const auto bowling = match ? match->BowlingTeam() : nullptr;
      scene.SetBowlingPlayersCC(bowling ? bowling->WicketKeeper : nullptr, {});
      scene.AssignAllPlayerProperties();
      FieldViewOff();
      StartRoutine(KeeperOffOnceTheThrowIsTaken());
      Effect(Sound::k_howzatt, 1);
      break;
    }
    case Scene::cs_Catchout:
      StageTheCatch(scene);
      scene.AssignAllPlayerProperties();
      FieldViewOff();
      Effect(Sound::k_yayyyyy, 1);
      break;
    case Scene::cs_PlayerDance:
      BowlerBody(false);
      scene.SetBowlingPlayersCC(match ? match->bowler : nullptr, {});
      scene.AssignAllPlayerProperties();
      FieldViewOff();
      break;
    case Scene::cs_BatsmanGoingOut:
    case Scene::cs_BatsmanGoingIn:
    case Scene::cs_BatsmanCelebMilestoneT:
    case Scene::cs_BatsmanCelebMilestoneF:
    case Scene::cs_BatsmanCelebMilestoneH: {
      const Controller* delivery = Controller::Instance();
      scene.SetBattingPlayerCC(delivery ? delivery->BatsmanCelebrating : nullptr);
      scene.AssignAllPlayerProperties();
      if (style != Scene::cs_BatsmanGoingOut && style != Scene::cs_BatsmanGoingIn) GameplayPanel(false);
      AllCamerasOff();
      break;
    }
    case Scene::cs_TeamEnteringScene1:
      AllCamerasOff();
      break;
    case Scene::cs_TeamEnteringScene2:
      FieldingSide(scene);
      scene.AssignAllPlayerProperties();
      break;
    case Scene::cs_TeamEnteringScene3:
      CrowdCheer();
      BattingPair(scene);
      scene.AssignAllPlayerProperties();
      break;
    case Scene::cs_LunchBreak:
    case Scene::cs_TeaBreak:
      AllCamerasOff();
      UmpireObject(false);
      break;
    case Scene::cs_DayEnd:
      AllCamerasOff();
      CrowdCheer();
      FieldingSide(scene);
      DayEndPair(scene);
      scene.AssignAllPlayerProperties();
      UmpireObject(false);
      break;
    case Scene::cs_StartCamAnimation:
      runtime().SetTimeScale(1);
      GameplayPanel(false);
      AllCamerasOff();
      Invoke("StartCutsceneCommentry", 3);
      break;
    case Scene::cs_ManOfTheMatch:
      runtime().SetTimeScale(1);
      if (!SettingController::GetCrowdOnOffStatus()) Effect(Sound::k_clapAndNoise, 0.4f);
      Speak(Commentary::c_ManOfTheMatch);
      if (const MatchData* board = MatchData::Instance())
        scene.SetBattingPlayerCC(board->ManofTheMatch_player);
      scene.AssignAllPlayerProperties();
      AllCamerasOff();
      break;
    case Scene::cs_DrinksBreak:
      GameplayPanel(false);
      scene.SetBowlingPlayersCC(DrinksCarrier(), {});
      BattingPair(scene);
      scene.AssignAllPlayerProperties();
      AllCamerasOff();
      if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->HideBlockerMenu();
      break;
    default:
      break;
  }
}
