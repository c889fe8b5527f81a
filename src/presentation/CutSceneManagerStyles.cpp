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
  // For a side A, B, C with B flagged as keeper, the loop sets keeper to B and leaves A, C as
  // fielders in that order. An empty side leaves the scene's cast untouched.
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
  // Both batsmen must be present; with one missing, the pair is drawn from the side instead.
  if (match->striker && match->nonStriker) {
    BattingPair(scene);
    return;
  }
  const auto batting = match->BattingTeam();
  // The second draw can reach index 9, so ten players are needed. The first draw covers 0 to 4 and
  // the second 5 to 9, so the same slot cannot come up twice.
  if (!batting || batting->Playing11.size() < 10) return;
  const Player first = batting->Playing11[static_cast<std::size_t>(platform::CosmeticRandom::Range(0, 5))];
  const Player second = batting->Playing11[static_cast<std::size_t>(platform::CosmeticRandom::Range(5, 10))];
  scene.SetBattingPlayersCC(first, second);
}

// The toss: the side that did not call in the batting slot, the caller's captain in the fielding slot.
void TossCaptains(CutSceneScript& scene) {
  // Both sides must be known before either captain is asked for. The order of the two arguments
  // decides the slots.
  const MatchController* match = Match();
  if (!match || !match->myTeam || !match->enemyTeam) return;
  scene.AssignCaptainsForToss(match->enemyTeam->GetCaptain(), match->myTeam->GetCaptain());
}

// The drinks come out with a batsman who is not at the crease.
Player DrinksCarrier() {
  const MatchController* match = Match();
  if (!match) return nullptr;
  const auto batting = match->BattingTeam();
  // Players are compared by name, not by pointer, and a missing striker or non-striker simply
  // matches nobody. The player itself is dereferenced, so the caller tests it for null first.
  const auto atTheCrease = [match](const Player& player) {
    return (match->striker && player->playerName == match->striker->playerName) ||
           (match->nonStriker && player->playerName == match->nonStriker->playerName);
  };
  // The first match in list order wins: with the players at 0 and 1 at the crease, the one at 2
  // carries the drinks. At most eleven entries are looked at.
  if (batting)
    for (std::size_t i = 0; i < batting->Playing11.size() && i < 11; ++i)
      if (const Player& player = batting->Playing11[i]; player && !atTheCrease(player)) return player;
  // When the batting side yields nobody, the first player of the bowling side stands in, and
  // nullptr is returned if that side is missing or empty.
  const auto bowling = match->BowlingTeam();
  return bowling && !bowling->Playing11.empty() ? bowling->Playing11.front() : nullptr;
}

// The transition camera is switched off by its own call, in addition to the one for the other
// cameras. The panel goes even when there is no camera manager.
void FieldViewOff() {
  if (CameraManager* cameras = CameraManager::Instance()) {
    cameras->DisableAllCameras();
    cameras->DisableTransitionCam();
  }
  GameplayPanel(false);
}

void KeeperOff() {
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->DisableKeeper();
}
// Whether the keeper is still taking the throw that ended in the run-out: its receipt ends the ball.
bool TakingTheThrow() {
  // A missing keeper, animator or delivery counts as not taking the throw, so a wait on this ends
  // instead of hanging. It also ends when the animator leaves the receiving state or the ball is
  // marked collected.
  const WicketKeeperControl* keeper = WicketKeeperControl::Instance();
  const Controller* delivery = Controller::Instance();
  const platform::Animator* animator = keeper ? keeper->keeperAnimator : nullptr;
  return animator && animator->IsActiveAndEnabled() && animator->IsInState("wk_ReceiveThrow") && delivery &&
         delivery->ballState != Controller::BallState::bs_Collected;
}
// This switches only the object that holds the umpire's animator, unlike the UmpireOff piece,
// which goes through DisableUmpire.
void UmpireObject(bool shown) {
  if (const UmpireManager* umpires = UmpireManager::GetSharedInstance())
    if (umpires->UmpireAnimator) umpires->UmpireAnimator->object().SetActive(shown);
}

// The bowler's dance is staged where the bowler stands.
void DanceAtTheBowler(const CutSceneManager& scenes) {
  // The scene moved here is the cs_PlayerDance one, not the one now starting. It is only placed,
  // not shown, and the position and rotation are copied once, so it does not follow the bowler
  // afterwards.
  CutSceneScript* dance = scenes.SceneOf(Scene::cs_PlayerDance);
  const platform::SceneObject* bowler = BowlerBodyHolder();
  if (!dance || !bowler) return;
  dance->object().SetPosition(bowler->position());
  dance->object().SetRotation(bowler->rotation());
}

// The catch is staged where the catcher stands; he himself steps out of the field for it.
void StageTheCatch(CutSceneScript& scene) {
  // The scene's parent is switched on too, so that the scene does not stay hidden beneath it.
  if (platform::SceneObject* holder = scene.object().parent()) holder->SetActive(true);
  const FielderManager* field = FielderManager::Instance();
  FielderAI* catcher = field ? field->currentActiveFielder : nullptr;
  // A fielder's whole object is hidden. When the catcher is the bowler, or no fielder is active,
  // just the bowler's body parts are hidden and his object stays on.
  if (catcher && !catcher->isBowler)
    catcher->object().SetActive(false);
  else
    BowlerBody(false);
}
}  // namespace

platform::Routine CutSceneManager::KeeperOffOnceTheThrowIsTaken() {
  // The condition is polled while the cut-scene already runs, so the keeper can finish his catch
  // behind it.
  co_await platform::Wait::Until([] { return !TakingTheThrow(); });
  // The wait may outlast the scene. If it was ended or replaced meanwhile, the keeper has to stay
  // on the field, so the style is checked again here.
  if (currentCutScene == Scene::cs_RunOut || currentCutScene == Scene::cs_StumpOut) KeeperOff();
}

// The order inside a list matters: the pieces that cast players stand before AssignCast, which
// applies them to the scene. A new cast piece placed after it would come too late for that call.
std::vector<CutSceneManager::StyleWork> CutSceneManager::WorkOf(CutSceneStyle style) {
  using W = StyleWork;
  switch (style) {
    case Scene::cs_Toss:
      return {W::CastTossCaptains, W::AssignCast};
    case Scene::cs_TeamsEntry:
      return {W::CastFieldingSide, W::CastBattingPair, W::AssignCast, W::TeamsEntryCommentary};
    case Scene::cs_BowlingCelebrate:
      // The field is cleared of its view and fielders before the fielding side is cast for the
      // celebration.
      return {W::FieldViewOff, W::FieldersOff, W::CastFieldingSide, W::AssignCast};
    case Scene::cs_MatchWonBowling:
    case Scene::cs_MatchWonBatting:
      // The match ends here even when autoplay decided it at time scale 0; only the cut-scene's
      // players stand on the field.
      return {W::TimeScaleOne,     W::FieldViewOff,  W::FieldersOff,      W::BowlersOff,      W::BatsmenOff,
              W::KeeperOff,        W::UmpireOff,     W::CastFieldingSide, W::CastBattingPair, W::AssignCast,
              W::WinnerCommentary, W::MatchComplete, W::CrowdCheer};
    case Scene::cs_Bowled:
      // No one is cast here; the style only clears the view and places the dance scene at the
      // bowler.
      return {W::FieldViewOff, W::DanceAtTheBowler};
    case Scene::cs_RunOut:
      // The keeper appears in the scene at once, while his counterpart on the field is hidden by a
      // routine that may finish later. The appeal's sound does not wait for it.
      return {W::CastKeeper, W::AssignCast, W::FieldViewOff, W::KeeperOffOnceTheThrowIsTaken, W::Howzat};
    case Scene::cs_StumpOut:
      return {W::DanceAtTheBowler,
              W::CastKeeper,
              W::AssignCast,
              W::FieldViewOff,
              W::KeeperOffOnceTheThrowIsTaken,
              W::Howzat};
    case Scene::cs_Catchout:
      // Staging comes first because it reads the fielder who is active at this moment.
      return {W::StageTheCatch, W::CastCatcher, W::AssignCast, W::FieldViewOff, W::Yay};
    case Scene::cs_PlayerDance:
      return {W::BowlerBodyOff, W::CastBowler, W::AssignCast, W::FieldViewOff};
    case Scene::cs_BatsmanGoingOut:
    case Scene::cs_BatsmanGoingIn:
      // The batsman going out or coming in is taken from the same Controller field as the
      // milestone celebrations, so that field must be set before the scene is started.
      return {W::CastCelebratingBatsman, W::AssignCast, W::AllCamerasOff};
    case Scene::cs_BatsmanCelebMilestoneT:
    case Scene::cs_BatsmanCelebMilestoneF:
    case Scene::cs_BatsmanCelebMilestoneH:
      return {W::CastCelebratingBatsman, W::AssignCast, W::GameplayPanelOff, W::AllCamerasOff};
    case Scene::cs_TeamEnteringScene1:
      return {W::AllCamerasOff};
    case Scene::cs_TeamEnteringScene2:
      return {W::CastFieldingSide, W::AssignCast};
    case Scene::cs_TeamEnteringScene3:
      return {W::CrowdCheer, W::CastBattingPair, W::AssignCast};
    case Scene::cs_LunchBreak:
    case Scene::cs_TeaBreak:
      return {W::AllCamerasOff, W::UmpireObjectOff};
    case Scene::cs_DayEnd:
      // The pair may be drawn at random here, so it goes through CastDayEndPair and not
      // CastBattingPair.
      return {W::AllCamerasOff,  W::CrowdCheer, W::CastFieldingSide,
              W::CastDayEndPair, W::AssignCast, W::UmpireObjectOff};
    case Scene::cs_StartCamAnimation:
      return {W::TimeScaleOne, W::GameplayPanelOff, W::AllCamerasOff, W::WelcomeLater};
    case Scene::cs_ManOfTheMatch:
      return {W::TimeScaleOne,      W::ClapAndNoise, W::ManOfTheMatchCommentary,
              W::CastManOfTheMatch, W::AssignCast,   W::AllCamerasOff};
    case Scene::cs_DrinksBreak:
      // The carrier fills the fielding slot and the pair at the crease the batting slot, so one
      // AssignCast serves both.
      return {W::GameplayPanelOff, W::CastDrinksCarrier, W::CastBattingPair,
              W::AssignCast,       W::AllCamerasOff,     W::BlockerHidden};
    // Of the playable styles only cs_Commentary ends up here; cs_None and COUNT also get an empty
    // list.
    default:
      return {};
  }
}

void CutSceneManager::DoStyleWork(CutSceneStyle style, CutSceneScript& scene) {
  // The returned list lives until the loop ends, as a range-for keeps its temporary alive.
  for (const StyleWork work : WorkOf(style)) Do(work, style, scene);
}

void CutSceneManager::Do(StyleWork work, CutSceneStyle style, CutSceneScript& scene) {
  // Either of these can be nullptr, for example before a match exists, so each piece that uses
  // them tests them first.
  MatchController* match = Match();
  Controller* delivery = Controller::Instance();
  switch (work) {
    case StyleWork::TimeScaleOne:
      runtime().SetTimeScale(1);
      break;
    case StyleWork::FieldViewOff:
      FieldViewOff();
      break;
    case StyleWork::FieldersOff:
      if (FielderManager* field = FielderManager::Instance()) field->DisableAllFielders(true);
      break;
    case StyleWork::BowlersOff:
      if (delivery) delivery->DisableAllBowlers();
      break;
    case StyleWork::BatsmenOff:
      if (delivery && delivery->battingShotSelection) delivery->battingShotSelection->DisableBothBatsmen();
      break;
    case StyleWork::KeeperOff:
      KeeperOff();
      break;
    case StyleWork::UmpireOff:
      if (UmpireManager* umpires = UmpireManager::GetSharedInstance()) umpires->DisableUmpire();
      break;
    case StyleWork::DanceAtTheBowler:
      // The manager is passed along because the scene to place is looked up by style and differs
      // from `scene`.
      DanceAtTheBowler(*this);
      break;
    case StyleWork::StageTheCatch:
      StageTheCatch(scene);
      break;
    case StyleWork::BowlerBodyOff:
      BowlerBody(false);
      break;
    case StyleWork::CastTossCaptains:
      TossCaptains(scene);
      break;
    case StyleWork::CastFieldingSide:
      FieldingSide(scene);
      break;
    case StyleWork::CastBattingPair:
      BattingPair(scene);
      break;
    case StyleWork::CastDayEndPair:
      DayEndPair(scene);
      break;
    case StyleWork::CastKeeper: {
      // The keeper comes from the team's own WicketKeeper field, whereas FieldingSide searches the
      // eleven for the flag. Without a bowling side a null player is passed with no fielders,
      // which still replaces the call's previous arguments.
      const auto bowling = match ? match->BowlingTeam() : nullptr;
      scene.SetBowlingPlayersCC(bowling ? bowling->WicketKeeper : nullptr, {});
      break;
    }
    case StyleWork::CastCatcher: {
      // The pointer is only borrowed from the match for this case. The catcher's identity comes
      // from the ball's record, while StageTheCatch finds his place through the active fielder.
      const PerBallData* ball = match ? match->CurrentBallDataStats.get() : nullptr;
      scene.SetBowlingPlayersCC(ball ? ball->FielderInvolved : nullptr, {});
      break;
    }
    case StyleWork::CastBowler:
      scene.SetBowlingPlayersCC(match ? match->bowler : nullptr, {});
      break;
    case StyleWork::CastCelebratingBatsman:
      scene.SetBattingPlayerCC(delivery ? delivery->BatsmanCelebrating : nullptr);
      break;
    case StyleWork::CastManOfTheMatch:
      // Without match data no cast call is made at all, unlike the cases above, which pass
      // nullptr.
      if (const MatchData* board = MatchData::Instance()) scene.SetBattingPlayerCC(board->ManofTheMatch_player);
      break;
    case StyleWork::CastDrinksCarrier:
      scene.SetBowlingPlayersCC(DrinksCarrier(), {});
      break;
    case StyleWork::AssignCast:
      // This applies what the earlier pieces of the same list have cast, so it runs after them.
      scene.AssignAllPlayerProperties();
      break;
    case StyleWork::GameplayPanelOff:
      GameplayPanel(false);
      break;
    case StyleWork::AllCamerasOff:
      AllCamerasOff();
      break;
    case StyleWork::UmpireObjectOff:
      UmpireObject(false);
      break;
    case StyleWork::CrowdCheer:
      CrowdCheer();
      break;
    case StyleWork::ClapAndNoise:
      // A true status means the crowd is switched off, hence the negation; the same test stands in
      // CrowdCheer.
      if (!SettingController::GetCrowdOnOffStatus()) Effect(Sound::k_clapAndNoise, 0.4f);
      break;
    case StyleWork::Howzat:
      Effect(Sound::k_howzatt, 1);
      break;
    case StyleWork::Yay:
      Effect(Sound::k_yayyyyy, 1);
      break;
    case StyleWork::TeamsEntryCommentary:
      Speak(Commentary::c_BeforeMatchStart_BowlingTeamEntry);
      break;
    case StyleWork::ManOfTheMatchCommentary:
      Speak(Commentary::c_ManOfTheMatch);
      break;
    case StyleWork::WinnerCommentary:
      // The style is needed here to tell the two match-won scenes apart, since both share one
      // list.
      CommentryHanling(style);
      break;
    case StyleWork::MatchComplete:
      if (match) match->isMatchComplete = true;
      break;
    case StyleWork::KeeperOffOnceTheThrowIsTaken:
      // The routine waits on its own, so the pieces that follow in the list are not held up.
      StartRoutine(KeeperOffOnceTheThrowIsTaken());
      break;
    case StyleWork::WelcomeLater:
      // The call is made by name, so the string must be one that RegisterMethods has added.
      Invoke("StartCutsceneCommentry", 3);
      break;
    case StyleWork::BlockerHidden:
      if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->HideBlockerMenu();
      break;
  }
}
