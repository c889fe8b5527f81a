#include "hud/GUIManager.h"

#include "hud/AutoplayManager.h"
#include "match/MatchController.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "play/BowlerCharacterstics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"

void GUIManager::DisableRunnerUI() {}

void GUIManager::GetBackinCrease() {
  Controller* delivery = Controller::Instance();
  BattingInputManager* input = BattingInputManager::Instance();
  if (input && !ActionReplayManager::Running()) input->getBackToCreaseTimer_BIPM.push_back(BattingInputManager::DeliveryTimer());
  BattingShotSelection* pair = delivery ? delivery->battingShotSelection : nullptr;
  if (!pair || pair->strinkerNonStriker.empty() || !pair->strinkerNonStriker[0]) return;
  BatsmanRunnerControl& striker = *pair->strinkerNonStriker[0];
  striker.ChangeRunnerState(BatsmanRunnerControl::RunnerState::rs_GetBackInCrease);
  striker.BackToCreaseAnim();
}

void GUIManager::EnableSkipInitial(bool batting) {
  runtime().SetTimeScale(1);
  if (MatchController* match = MatchController::Get())
    match->myInningType = batting ? MatchController::InningType::Batting : MatchController::InningType::Bowling;
  Controller* delivery = Controller::Instance();
  BattingInputManager* input = BattingInputManager::Instance();
  if (batting) {
    if (delivery) delivery->DisableUserBowlingInputs();
    if (input) input->EnableUserBattingInputs();
  } else {
    if (delivery) delivery->EnableUserBowlingInputs();
    if (input) input->DisableUserBattingInputs();
  }
}

void GUIManager::GoToMenu() {
  if (LoadingScreen) LoadingScreen->SetActive(true);
  runtime().LoadScene("MenuScene");
}

void GUIManager::StartBallFill(float fill, Controller::BallDirection) {
  ballFill = fill;
  const Controller* controller = Controller::Instance();
  if (controller && controller->enableBallPlaceAI) Invoke("EndBallFillAI", kAutoFillSeconds);
}

void GUIManager::EndBallFillAI() {
  if (Controller* controller = Controller::Instance()) controller->BowlerUICallBack();
}

void GUIManager::ShowBallSpeed(int frames) {
  ++speedShownCount;
  shownSpeedMph = BowlerCharacterstics::SpeedMph(static_cast<float>(frames));
  shownSpeedKmh = shownSpeedMph * BowlerCharacterstics::kKmhPerMph;
}

void GUIManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("EndBallFillAI", &GUIManager::EndBallFillAI);
}

void GUIManager::AutoplayStart(bool fullinnings) {
  MatchController* match = MatchController::Get();
  AutoplayManager* screen = AutoplayManager::Instance();
  if (!match || !match->AutoplayOversRemain()) {
    platform::Log::Warning("autoplay asked for with no overs left in the innings; nothing charged");
    return;
  }
  fullInningsAutoplay = fullinnings;
  if (screen) {
    if (screen->AutoplayLoadingScreen) screen->AutoplayLoadingScreen->SetActive(true);
    lastAutoplayCharge = static_cast<int>(fullinnings ? screen->FullInningPrice : screen->PerAutoplayPrice);
  }
  match->AutoPlaySystem(fullinnings);
}

void GUIManager::AutoPlayStop() {
  MatchController* match = MatchController::Get();
  if (!match) return;
  match->Autoplay = false;
  match->ForcefullyStopAutoplay = false;
  match->TFH_Info = -1;
}
