/*
 * Runs the in-match touch controls: the batting panel, the run buttons and their prompt, the
 * crease button, the bowler's side switch and the toss. Input methods such as TakeRun pass the
 * action to BattingInputManager or to the striker's runner control, and the panels are switched
 * through ScreenParts. EnableRunnerUI opens the runner panel; while that is active, OnLateFrame
 * reads the match singletons afresh and sets sliders, buttons and prompt from them.
 * DisableRunnerUI closes it and puts the sliders back at rest. Two flags, is_mpGetBackInCrease and
 * BatsmanReadyForFirstBall, carry multiplayer state from one call to another.
 */
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/PF_Player.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/InfoCanvasManager.h"
#include "hud/GameplayTutorial.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "match/BallAfterHit.h"
#include "platform/PlainPrefs.h"
#include "platform/Random.h"
#include "platform/SecurePrefs.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "presentation/ActionReplayManager.h"

namespace {
using RunnerState = BatsmanRunnerControl::RunnerState;
using BallState = Controller::BallState;

void SetPressable(platform::ui::Button* button, bool pressable) {
  if (button) button->SetInteractable(pressable);
}

// The two batsmen have separate idle states, so a test against just one of them would miss the
// other.
bool IsIdle(RunnerState state) {
  return state == RunnerState::rs_BatsmanIdle || state == RunnerState::rs_RunnerIdle;
}

bool UserBowls() {
  const MatchController* match = MatchController::Get();
  return match && match->myInningType == MatchController::InningType::Bowling;
}

// A run may start while the ball is live in the field.
bool BallLive() {
  const Controller* delivery = Controller::Instance();
  if (!delivery) return false;
  const BallState state = delivery->ballState;
  return state == BallState::bs_InPlay || state == BallState::bs_Fielded || state == BallState::bs_Thrown;
}

// The batting side's first ball of the innings, no run yet.
bool FirstBallOfInnings(bool alsoNoRun) {
  const MatchController* match = MatchController::Get();
  const auto side = match ? match->BattingTeam() : nullptr;
  if (!side) return false;
  // With 1 run on the board and 0 balls faced, the result is true for alsoNoRun = false and false
  // for alsoNoRun = true.
  return side->BallsFaced == 0 && (!alsoNoRun || side->RunsScored == 0);
}

// The batting tutorial seen and switched off, and the delivery still held back for the hint: once
// tapped, the hint does not come back for that ball.
bool BattingHintDue() {
  using platform::SecurePrefs;
  const Controller* delivery = Controller::Instance();
  // A missing Controller does not rule the hint out; only a delivery that no longer waits for the
  // tap does. An unset tutorial switch reads as "On", so the hint needs an "Off" that was really
  // stored.
  if (delivery && !delivery->waitsForFirstBallTap) return false;
  return SecurePrefs::GetString(GameplayTutorial::kBattingTutorial, "On") == "Off" &&
         SecurePrefs::GetString(GameplayTutorial::kBattingTutOnce, "False") != "False";
}

// The struck ball, live, beyond the fielding ring.
bool StruckBallPastRing() {
  const Controller* delivery = Controller::Instance();
  const FielderManager* field = FielderManager::Instance();
  if (!delivery || !field || !delivery->ballAfterHit || !BallLive()) return false;
  const platform::SceneObject& struck = delivery->ballAfterHit->object();
  if (!struck.activeInHierarchy()) return false;
  const glm::vec3 offset = struck.position() - field->centerPoint;
  // Height is dropped, so only ground distance counts: an offset of (3, 20, 4) measures 5, and a
  // high ball still over the infield is not past the ring.
  return glm::length(glm::vec2(offset.x, offset.z)) > FielderManager::kRingRadius;
}

bool BannerShown() {
  const InfoCanvasManager* banners = InfoCanvasManager::Instance();
  return banners && banners->InfoCanvas && banners->InfoCanvas->activeInHierarchy();
}

// One beat of the prompt, in seconds, and its faintest opacity.
constexpr double kPromptBeat = 0.8;
constexpr float kPromptLow = 0.25f;

void UpdateProgress(const BatsmanRunnerControl* runner, platform::ui::Slider* slider) {
  if (!runner || !slider) return;
  const RunnerState state = runner->runnerState;
  // Outside a run, or with a zero totalDist, the slider keeps its last value. That is why
  // ResetRunnerHalmets has to set it back explicitly.
  if ((state == RunnerState::rs_Running || state == RunnerState::rs_Cancelled) && runner->totalDist > 0)
    slider->SetValue(runner->GetRunProgress());
}
}  // namespace

void GUIManager::StartControls() {
  if (BattingInputManager* input = BattingInputManager::Instance())
    input->BindToggles(loftToggle, advanceToggle, defenseToggle);
  EnableTossUI();
  ShowBowlerKind(platform::PlainPrefs::GetInt(kSpinPref) == 1);
}

void GUIManager::OnLateFrame() {
  if (runnerPanel && runnerPanel->activeInHierarchy()) UpdateRunnerControls();
  // The flag is not cleared here, so the save is called again on each late frame for as long as
  // saveDue_ stays set.
  if (saveDue_) CallToSaveTheGame();
}

// ---- batting controls ----

void GUIManager::EnableBatsmanUI() {
  const bool online = PF_NetworkController::MultiplayerMatch();
  BattingInputManager* input = BattingInputManager::Instance();
  if (!online && input) input->ResetBattingInput();
  // Raising the flag along with the panel makes this happen once: a second call before the first
  // ball is faced does not reopen it. MP_BatsmanReadyForFirstBall raises the same flag, so the
  // panel also stays away if that ran earlier.
  if (online && FirstBallOfInnings(false) && !BatsmanReadyForFirstBall) {
    BatsmanReadyForFirstBall = true;
    ScreenParts::Show(TaptocontinueFirstBallOfMatch, true);
  }
  const MatchController* match = MatchController::Get();
  const bool userBats = match && match->myInningType == MatchController::InningType::Batting;
  if (!online && userBats && FirstBallOfInnings(true) && BattingHintDue()) ScreenParts::Show(Batting_SP_FirstBlocker, true);
  ScreenParts::Show(batsmanUIPanel, true);
  ScreenParts::Show(bowlerHudForBatsman, true);
}

void GUIManager::DisableBatsmanUI() {
  ScreenParts::Show(batsmanUIPanel, false);
}

// ---- running controls ----

void GUIManager::EnableRunnerUI() {
  ScreenParts::Show(batsmanUIPanel, false);
  ScreenParts::Show(runnerPanel, true);
  // A bowling user still gets the panel, without the two run buttons, so OnLateFrame can go on
  // moving both sliders.
  if (UserBowls()) {
    ScreenParts::ShowWidget(takeRun, false);
    ScreenParts::ShowWidget(cancelRun, false);
    return;
  }
  ScreenParts::ShowWidget(takeRun, true);
  if (!PF_NetworkController::MultiplayerMatch()) ScreenParts::ShowWidget(cancelRun, true);
}

void GUIManager::DisableRunnerUI() {
  ScreenParts::Show(runnerPanel, false);
  // The prompt must be hidden by hand, because UpdateRunPrompt stops being called once the panel
  // is inactive.
  ScreenParts::ShowWidget(runPrompt, false);
  ResetRunnerHalmets();
}

void GUIManager::ResetRunnerHalmets() {
  if (strikerSlider) strikerSlider->SetValue(1);
  if (nonStrikerSlider) nonStrikerSlider->SetValue(1);
}

// The argument is a RunnerState passed as an int. States other than follow-through and running,
// rs_Cancelled among them, get the idle sprite, and both handles change together.
void GUIManager::UpdateSliderRunState(int state) {
  const auto runner = static_cast<RunnerState>(state);
  const std::string& sprite = runner == RunnerState::rs_RunFollowThrough ? sReaching
                              : runner == RunnerState::rs_Running        ? sRunning
                                                                         : sIdle;
  for (platform::ui::Image* handle : {handle1, handle2})
    if (handle) handle->SetSprite(sprite);
}

void GUIManager::UpdateRunnerControls() {
  const BattingShotSelection* pair = Controller::BattingPair();
  // Index 0 is the striker and index 1 the non-striker, so both entries must exist before either
  // is read.
  if (!pair || pair->strinkerNonStriker.size() < 2) return;
  const BatsmanRunnerControl* striker = pair->strinkerNonStriker[0];
  const BatsmanRunnerControl* nonStriker = pair->strinkerNonStriker[1];
  const BatsmanRunnerControl* batting = pair->brControl;
  UpdateProgress(striker, strikerSlider);
  UpdateProgress(nonStriker, nonStrikerSlider);
  // The cancel button is set both ways on each update, whereas takeRun is only ever switched on in
  // this method.
  SetPressable(cancelRun, batting && batting->CanCancelRun());
  if (batting && striker && nonStriker && BallLive()) {
    const bool bothIdle = IsIdle(batting->runnerState) && IsIdle(nonStriker->runnerState);
    const bool bothThrough = striker->runnerState == RunnerState::rs_RunFollowThrough &&
                             nonStriker->runnerState == RunnerState::rs_RunFollowThrough;
    // A new run is offered when both batsmen stand idle, or when both are in follow-through, so
    // the next run need not wait for them to settle. One idle and one still finishing is not
    // enough.
    if (bothIdle || bothThrough) SetPressable(takeRun, true);
  }
  UpdateRunPrompt();
}

void GUIManager::UpdateRunPrompt() {
  if (!runPrompt) return;
  const BattingInputManager* input = BattingInputManager::Instance();
  RunPromptFacts facts;
  facts.buttonReady = takeRun && takeRun->object().activeInHierarchy() && takeRun->interactable();
  facts.ballPastRing = StruckBallPastRing();
  facts.runTaken = input && input->didTakeRunThisBall;
  facts.bannerShown = BannerShown();
  const bool due = RunPromptDue(facts);
  // The prompt goes on the first update in which one of the facts fails, for instance when a
  // banner appears.
  ScreenParts::ShowWidget(runPrompt, due);
  if (!due) return;
  platform::Color colour = runPrompt->color();
  // Only the opacity changes. The pulse stays within 0.25 to 1, so the product runs from 63.75,
  // rounded to 64, up to 255 and fits the byte.
  colour.a = static_cast<std::uint8_t>(std::lround(255 * RunPromptPulse(runtime().realTime())));
  runPrompt->SetColor(colour);
}

// Depends on its argument alone, so the rule can be checked without a running match.
bool GUIManager::RunPromptDue(const RunPromptFacts& facts) {
  return facts.buttonReady && facts.ballPastRing && !facts.runTaken && !facts.bannerShown;
}

// Maps a sine wave onto kPromptLow to 1, repeating each kPromptBeat. At 0 s the result is 0.625,
// at 0.2 s it peaks at 1, at 0.6 s it is down to 0.25, and at 0.8 s it is back at 0.625.
float GUIManager::RunPromptPulse(double seconds) {
  const double wave = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * seconds / kPromptBeat);
  return kPromptLow + (1 - kPromptLow) * static_cast<float>(wave);
}

void GUIManager::TakeRun() {
  if (BattingInputManager* input = BattingInputManager::Instance()) input->Take_Run();
  ScreenParts::Show(GetBackInCreaseBtn, false);
}

void GUIManager::CancelRun() {
  if (BattingInputManager* input = BattingInputManager::Instance()) input->Cancel_Run();
}

void GUIManager::TakeOrCancelRun() {
  if (BattingInputManager* input = BattingInputManager::Instance()) input->TakeOrCancelRun();
}

// ---- back to the crease ----

void GUIManager::ShowBackToCrease() {
  ScreenParts::Show(GetBackInCreaseBtn, true);
  // GetBackinCrease makes the button unpressable after use, so it has to be made pressable again
  // each time it is offered. The defence toggle gives way to it until HideBackToCrease swaps them
  // back.
  if (auto* button = GetBackInCreaseBtn ? GetBackInCreaseBtn->GetComponent<platform::ui::Button>() : nullptr)
    button->SetInteractable(true);
  ScreenParts::Show(defenseToggle ? &defenseToggle->object() : nullptr, false);
}

void GUIManager::HideBackToCrease() {
  ScreenParts::Show(GetBackInCreaseBtn, false);
  ScreenParts::Show(defenseToggle ? &defenseToggle->object() : nullptr, true);
}

void GUIManager::GetBackinCrease() {
  BattingInputManager* input = BattingInputManager::Instance();
  const bool replay = ActionReplayManager::Running();
  // The moment of the press is recorded against the delivery timer. A replay must not add to this
  // list, or it would hold presses that the user never made.
  if (input && !replay) input->getBackToCreaseTimer_BIPM.push_back(BattingInputManager::DeliveryTimer());
  if (platform::ui::Button* button = GetBackInCreaseBtn ? GetBackInCreaseBtn->GetComponent<platform::ui::Button>() : nullptr)
    button->SetInteractable(false);
  ScreenParts::Show(runnerPanel, false);
  BattingShotSelection* pair = Controller::BattingPair();
  if (pair && !pair->strinkerNonStriker.empty() && pair->strinkerNonStriker[0]) {
    BatsmanRunnerControl& striker = *pair->strinkerNonStriker[0];
    // The striker's state changes before the animation starts on brControl, and the animation is
    // skipped if the pair has no striker.
    striker.ChangeRunnerState(RunnerState::rs_GetBackInCrease);
    if (pair->brControl) pair->brControl->BackToCreaseAnim();
  }
  const PF_NetworkController* network = PF_NetworkController::Instance();
  // Only the batting side of an online match sends the call, so the bowling side can run this same
  // method without echoing it back.
  if (network && network->IsMultiplayerAndBatting() && !replay)
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallBackToTheCreaseRPC();
  is_mpGetBackInCrease = false;
}

// Until the ball is past the run-up and bowled states, the request is only noted in
// is_mpGetBackInCrease; GetBackinCrease clears that note when it runs. A missing Controller counts
// as the run-up. During a replay a later request is dropped without being noted.
void GUIManager::mp_GetBackinCrease() {
  const Controller* delivery = Controller::Instance();
  const BallState state = delivery ? delivery->ballState : BallState::bs_Runup;
  if (state == BallState::bs_Runup || state == BallState::bs_Bowled) {
    is_mpGetBackInCrease = true;
    return;
  }
  if (!ActionReplayManager::Running()) GetBackinCrease();
}

// ---- over or round the wicket ----

void GUIManager::BowlerSideSwitchButton() {
  if (!UserBowls()) return;
  const Controller* delivery = Controller::Instance();
  // The button shown is the one for the opposite side: a bowler on the right gets
  // BowlerSideSwitchLeft. Without a Controller, the right-hand button is shown.
  const bool right = delivery && delivery->GetBowlerPitchSide() != Controller::PitchSide::ps_Left;
  ScreenParts::Show(BowlerSideSwitchRight, !right);
  ScreenParts::Show(BowlerSideSwitchLeft, right);
}

void GUIManager::AdjustSideSwitchPlace(const PF_Player& player) {
  // The ranges below depend on the numeric order of bowlerType, so reordering that enum would move
  // the buttons. Type 5 gives (-40, -255) and (40, -255), type 3 gives (-10, -27) and (10, -27),
  // and type 1 leaves both at (0, 0).
  const int type = static_cast<int>(player.playerBowlingData.bowlerType);
  glm::vec2 left{0.0f}, right{0.0f};
  if (type >= 4 && type <= 7) {
    left = {-40, -255};
    right = {40, -255};
  } else if (type == 2 || type == 3) {
    left = {-10, -27};
    right = {10, -27};
  }
  // Both corners move by the offset, so the button keeps its size.
  const auto place = [](platform::SceneObject* button, glm::vec2 offset) {
    auto* widget = button ? button->GetComponent<platform::ui::Widget>() : nullptr;
    if (widget) widget->SetAnchoredPosition(offset);
  };
  place(BowlerSideSwitchLeft, left);
  place(BowlerSideSwitchRight, right);
}

// ---- multiplayer first ball ----

void GUIManager::TapToContinueOff() {
  ScreenParts::Show(TaptocontinueFirstBallOfMatch, false);
  // A replay hides the panel but must not tell the other phone that the batsman is ready.
  if (ActionReplayManager::Running()) return;
  if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallBatsmanReadyForFirstBallRPC();
}

void GUIManager::MP_BatsmanReadyForFirstBall() {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->SwitchMultiplayerWait(false);
  BatsmanReadyForFirstBall = true;
}

// ---- quick toss ----

void GUIManager::EnableTossUI() {
  // The toss parts are found by position: child 2 is the opening part, and ExecuteToss replaces it
  // with child 0 or child 1. Reordering the children would show the wrong part.
  if (!TossUIPanel || TossUIPanel->childCount() < 3) return;
  ScreenParts::Show(TossUIPanel->GetChild(0), false);
  ScreenParts::Show(TossUIPanel->GetChild(1), false);
  ScreenParts::Show(TossUIPanel->GetChild(2), true);
  ScreenParts::Show(TossUIPanel, true);
}

void GUIManager::ExecuteToss() {
  if (!TossUIPanel || TossUIPanel->childCount() < 3) return;
  ScreenParts::Show(TossUIPanel->GetChild(2), false);
  platform::SceneObject* computerChose = TossUIPanel->GetChild(1);
  // A draw of 49 or less shows child 0 and leaves myInningType untouched. From 50 up, the second
  // draw below settles the innings at once.
  if (platform::Random::Range(0, 100) <= 49) {
    ScreenParts::Show(TossUIPanel->GetChild(0), true);
    ScreenParts::Show(computerChose, false);
    ScreenParts::Show(TossUIPanel, true);
    return;
  }
  ScreenParts::Show(TossUIPanel->GetChild(0), false);
  ScreenParts::Show(computerChose, true);
  // A second draw of 30 makes bowlFirst true: the first button is pressable, the second is not,
  // and myInningType becomes Bowling. A draw of 50 or more reverses all three.
  const bool bowlFirst = platform::Random::Range(1, 101) < 50;
  if (computerChose->childCount() >= 2) {
    for (std::size_t i = 0; i < 2; ++i)
      if (auto* button = computerChose->GetChild(i)->GetComponent<platform::ui::Button>())
        button->SetInteractable((i == 0) == bowlFirst);
  }
  if (MatchController* match = MatchController::Get())
    match->myInningType = bowlFirst ? MatchController::InningType::Bowling : MatchController::InningType::Batting;
  ScreenParts::Show(TossUIPanel, true);
}
