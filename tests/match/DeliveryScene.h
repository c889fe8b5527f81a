#pragma once
// The real "Gameplay" scene over the shipped assets and a temporary data folder, with a match of
// the two default sides in which the computer bowls to the user's (absent) batsman.
#include <memory>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/DataTemplates.h"
#include "data/MatchData.h"
#include "data/PF_Player.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/TutorialSwitches.h"
#include "match/Ball.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "match/MatchTemplates.h"
#include "match/PerBallData.h"
#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"
#include "platform/physics/Rigidbody.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/WicketKeeperControl.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PresentationTemplates.h"

namespace testing_support {

class DeliveryScene {
 public:
  // With freshTutorials the tutorials start as on a fresh install, else both are switched off.
  explicit DeliveryScene(MatchMode mode = MatchMode::T20, bool freshTutorials = false)
      : runtime(platform::RuntimeOptions{11}) {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    platform::DataFolder::SetPath(temp_.Path() / "data");
    if (!freshTutorials) SwitchTutorialsOff();
    // Balls are followed one by one without action replays; a test of replays turns them on.
    platform::SecurePrefs::SetInt("ReplayOn", 0);
    DataTemplates::Register(runtime);
    MatchTemplates::Register(runtime);
    PresentationTemplates::Register(runtime);
    GameplayScene::Register(runtime);
    MenuModesController::matchMode = mode;
    runtime.LoadScene(GameplayScene::kSceneName);
    runtime.Step();
    runtime.Step();
    // The deliveries are tested mid-match: no opening cut-scene, no line-up gate, the bowler's view.
    CutSceneManager::Instance()->DisableAllCutScenes();
    CameraManager::Instance()->SelectCamera(CameraManager::CameraStyle::c_BowlerCam, false, true, nullptr, false);
  }
  ~DeliveryScene() {
    MenuModesController::matchMode = MatchMode::None;
    platform::PrefsStore::Instance().Close();
  }

  Controller& controller() const { return *Controller::Instance(); }
  Ball& ball() const { return *controller().ball; }

  // Both default sides, the user batting, the computer bowling `bowlerType` (the bowling side's
  // first player, retyped) to the side's first batsman.
  MatchController& NewMatch(
      PF_PlayerBowlingData::BowlerType bowlerType = PF_PlayerBowlingData::BowlerType::RAF,
      bool leftHandedStriker = false) {
    MatchController& match = *MatchController::Instance();
    match._currentMatchType = MatchController::MatchTypes::SinglePlayerQuickMatch;
    match.totalOvers = 2;
    match.SetDefaultTeams();
    match.ResetCurrentMatchStats();
    match.myInningType = MatchController::InningType::Batting;
    match.striker = match.BattingTeam()->Playing11.at(0);
    match.nonStriker = match.BattingTeam()->Playing11.at(1);
    match.striker->playerBattingData.batsmanType =
        leftHandedStriker ? PF_PlayerBattingData::BatsmanType::LHB : PF_PlayerBattingData::BatsmanType::RHB;
    auto bowler = std::make_shared<PF_Player>(*match.BowlingTeam()->Playing11.at(10));
    bowler->playerBowlingData.bowlerType = bowlerType;
    match.bowler = bowler;
    if (!match.CurrentBallDataStats) match.ResetPerBallStats();
    Controller& delivery = controller();
    delivery.battingShotSelection->brControl->batsmanCharacteristics->batsmanPlayerData = match.striker;
    delivery.LoadCurrentBowlerPlayerData(bowler, bowler->teamName, bowler->playerName);
    delivery.DisableUserBowlingInputs();
    return match;
  }

  // The same match with the user's side bowling: the computer bats, both batsmen on the field with
  // their strokes loaded, and the keeper shown to take the throws.
  MatchController& NewMatchForTheComputerBatsman(PF_PlayerBowlingData::BowlerType bowlerType) {
    MatchController& match = NewMatch(bowlerType);
    match.myInningType = MatchController::InningType::Bowling;
    BattingInputManager& input = *BattingInputManager::Instance();
    input.aiEnabled = true;
    input.enableUserInput = false;
    BattingShotSelection& pair = *controller().battingShotSelection;
    pair.AssignStriker(match.striker);
    pair.AssignNonStriker(match.nonStriker);
    pair.LoadAllTheShots_Conditional(true);
    pair.EnableBothBatsmen();
    WicketKeeperControl::Instance()->EnableKeeper();
    return match;
  }

  // The user's answer when the wicket gate asks for the next batsman: the first of the eleven
  // who is neither out nor in, confirmed.
  void ChooseNextBatsmanIfAsked() const {
    const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
    MatchData* board = MatchData::Instance();
    const MatchController* match = MatchController::Instance();
    if (!gates || !board ||
        gates->currentBlocker != GUIMenuBlockers::BlockerMenus::bm_WicketDown_BatsmanSelect)
      return;
    for (const auto& player : match->BattingTeam()->Playing11) {
      const CM_BattingStats& figures = *player->_currentMatchBattingStats;
      if (player == match->striker || player == match->nonStriker || figures.hasDismissed) continue;
      board->NextBatsmanSelected = player;
      break;
    }
    board->BatsmanSelected();
  }

  // The struck ball launched from `hit` as a shot launches it: shown, reset, given `velocity`, in play.
  BallAfterHit& Launch(glm::vec3 hit, glm::vec3 velocity) {
    Controller& c = controller();
    BallAfterHit& struck = *c.ballAfterHit;
    struck.object().parent()->SetActive(true);
    struck.object().SetPosition(hit);
    c.shotHitPoint = hit;
    struck.ResetBall();
    struck.GetComponent<platform::Rigidbody>()->SetVelocity(velocity);
    c.ChangeBallState(Controller::BallState::bs_InPlay);
    return struck;
  }

  platform::Runtime runtime;

 private:
  TempFolder temp_;
};

}  // namespace testing_support
