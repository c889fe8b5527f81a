#include "play/BattingInputManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "data/MatchData.h"
#include "data/PF_Player.h"
#include "match/Ball.h"
#include "match/Controller.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/ui/Toggle.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"

namespace {
constexpr const char* kIdleToMove = "IdleToMove";
constexpr float kShuffleRate = 3.5f;
constexpr float kShuffleThreshold = 0.1f;
constexpr float kReplayShuffleRate = 2.5f;

using State = Controller::BallState;

bool PauseScreenShowing() {
  const MatchData* board = MatchData::Instance();
  return board && board->PauseScreenGO && board->PauseScreenGO->activeInHierarchy();
}

glm::vec3 Pointer() {
  const glm::vec2 p = platform::Input::MousePosition();
  return glm::vec3(p.x, p.y, 0);
}
}  // namespace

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

void BattingInputManager::SetIdleToMove(bool on) const {
  platform::Animator* animator = StrikerAnimator();
  if (animator && animator->controller() && animator->GetBool(kIdleToMove) != on) animator->SetBool(kIdleToMove, on);
}

void BattingInputManager::OnFrame() {
  const Controller* c = Controller::Instance();
  if (c && (enableUserInput || ActionReplayManager::ReplayPlaying())) {
    if ((c->inPlay && advanceInput) || c->ballState == State::bs_Bowled) {
      SetIdleToMove(false);
      ShotInput();
    } else if (c->ballState == State::bs_Runup && !PauseScreenShowing()) {
      BatsmanMove();
    }
  }
  if (ShotPlayed) ShotPlayedTimer += runtime().deltaTime();
}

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
  if (platform::Input::GetMouseButton(0)) swipeTime += runtime().deltaTime();
  if (!platform::Input::GetMouseButtonUp(0)) return;
  swipeEndPos = Pointer();
  swipeDist = glm::distance(swipeStartPos, swipeEndPos);
  validSwipe = ShotAccepted();
  if (!validSwipe) return;
  shotInputGiven = true;
  shotAngle = CalculateAngle();
  AllowToPlayShot = false;
  if (Controller* c = Controller::Instance()) c->inputFrame = true;
  if (BattingShotSelection* shots = Shots()) shots->GetValidShotsForRange3(shotAngle, advanceInput);
}

float BattingInputManager::CalculateAngle() const {
  const glm::vec3 from = StrikerIsLefty() ? swipeEndPos : swipeStartPos;
  const glm::vec3 to = StrikerIsLefty() ? swipeStartPos : swipeEndPos;
  const glm::vec3 delta = to - from;
  if (glm::length(delta) <= 0) return 180;
  const glm::vec2 d = glm::normalize(glm::vec2(delta.x, delta.y));
  const auto unsignedAngle = [&d](glm::vec2 axis) {
    return glm::degrees(std::acos(std::clamp(glm::dot(d, axis), -1.0f, 1.0f)));
  };
  if (swipeStartPos.y > swipeEndPos.y) return unsignedAngle(glm::vec2(-1, 0));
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
    const float c = std::clamp(swipeStartPos.x - pointer.x, offLimit, legLimit);
    swipeStartPos = pointer;
    glm::vec3 at = body.position();
    const bool inside = at.x > offLimit && at.x < legLimit;
    const bool mayMove = inside || (at.x <= offLimit && c >= 0) || (at.x >= legLimit && c <= 0);
    if (mayMove) {
      at.x += c * kShuffleRate * runtime().unscaledDeltaTime();
      body.SetPosition(at);
      SetIdleToMove(std::abs(c) >= kShuffleThreshold);
    } else {
      SetIdleToMove(false);
    }
    swipeTime += runtime().deltaTime();
  }
  if (platform::Input::GetMouseButtonUp(0)) SetIdleToMove(false);
}

void BattingInputManager::BindToggles(platform::ui::Toggle* loft, platform::ui::Toggle* advance,
                                      platform::ui::Toggle* defense) {
  loftToggle = loft;
  advanceToggle = advance;
  defenseToggle = defense;
  if (loft) loft->onValueChanged.AddListener([this](bool) { ToggleLoft(); });
  if (advance) advance->onValueChanged.AddListener([this](bool) { ToggleAdvance(); });
  if (defense) defense->onValueChanged.AddListener([this](bool) { ToggleDefense(); });
}

void BattingInputManager::SwitchOff(platform::ui::Toggle* toggle, bool& option) {
  if (toggle && toggle->isOn()) toggle->SetIsOn(false);
  option = false;
}

void BattingInputManager::SwitchLoftOff() {
  if (loftToggle && loftToggle->isOn()) loftToggle->SetIsOn(false);
  shotInputType = ShotInputType::None;
}

void BattingInputManager::ToggleLoft() {
  if (shotInputType == ShotInputType::Loft) {
    shotInputType = ShotInputType::None;
    return;
  }
  shotInputType = ShotInputType::Loft;
  if (defenceInput) SwitchOff(defenseToggle, defenceInput);
}

void BattingInputManager::ToggleAdvance() {
  advanceInput = !advanceInput;
  if (advanceInput && defenceInput) SwitchOff(defenseToggle, defenceInput);
}

void BattingInputManager::ToggleDefense() {
  defenceInput = !defenceInput;
  if (!defenceInput) return;
  if (advanceInput) SwitchOff(advanceToggle, advanceInput);
  if (shotInputType == ShotInputType::Loft) SwitchLoftOff();
}

void BattingInputManager::ResetBattingInput() {
  for (platform::ui::Toggle* toggle : {loftToggle, advanceToggle, defenseToggle})
    if (toggle) toggle->SetIsOnWithoutNotify(false);
  ClearBattingToggles();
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

void BattingInputManager::AIShotPlay(bool) {
  ++aiShotsAsked;
}

void BattingInputManager::ResetBallTimers() {
  ShotPlayed = false;
  ShotPlayedTimer = 0;
  runTakenTimer.clear();
  runCancelTimer.clear();
  getBackToCreaseTimer_BIPM.clear();
}
