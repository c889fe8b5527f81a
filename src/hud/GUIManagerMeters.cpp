/*
 * Drives the match HUD's meters: the computer's delivery fill, the user's direction and power
 * choice, the shot timing slider, and the timed ball speed and six panels. Both delivery paths end
 * in Controller::BowlerUICallBack, from BallFill once the meter is full and from EndBallFillBowler
 * once the power is chosen. The user's path runs EnableBowlerUI, SetBallDirection, SetBowlerFill,
 * and the directed and filling flags turn away a step taken out of turn. The meters advance in
 * routines, and a start stops the earlier routine of the same meter first.
 */
#include <algorithm>
#include <cstddef>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "hud/ScreenParts.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

using platform::SceneObject;
namespace ui = platform::ui;

// Twenty steps of 0.05 s fill the meter in about one second whatever the target, because a step is
// a twentieth of the target: 0.8 rises by 0.04 at a time.
constexpr int kBallFillSteps = 20;
constexpr double kBallFillStepSeconds = 0.05;
// The power meter moves 0.05 every 0.1 s, so the climb from empty to about 0.9 takes some 1.8 s.
constexpr double kPowerTickSeconds = 0.1;
constexpr float kPowerStep = 0.05f;
constexpr double kPowerTop = 0.9;
constexpr platform::Color kSliderHandle{12, 82, 98, 255};
// The same colour with no alpha: the handle disappears without its object being switched off.
constexpr platform::Color kSliderHandleHidden{12, 82, 98, 0};
constexpr platform::Color kUnseen{255, 255, 255, 0};

// A missing image reads as empty, so a display without the power meter hands on a speed factor of
// 0.
float FillOf(const ui::Image* image) {
  return image ? image->fillAmount() : 0.0f;
}

void SetFill(ui::Image* image, float amount) {
  if (image) image->SetFillAmount(amount);
}

// The image of the slot a delivery button sits on: its unchosen picture.
ui::Image* SlotImage(const ui::Button& button) {
  SceneObject* slot = button.object().parent();
  return slot ? slot->GetComponent<ui::Image>() : nullptr;
}

ui::Image* ButtonImage(const ui::Button& button) {
  return button.object().GetComponent<ui::Image>();
}

void ColourSliderHandle(const ui::Slider* slider, platform::Color colour) {
  SceneObject* handle = slider ? slider->object().Find("Handle") : nullptr;
  if (ui::Image* image = handle ? handle->GetComponent<ui::Image>() : nullptr) image->SetColor(colour);
}

// False without a match, as UserBowls is, so neither may be used as the negation of the other.
bool UserBats() {
  const MatchController* match = MatchController::Get();
  return match && match->myInningType == MatchController::InningType::Batting;
}

bool UserBowls() {
  const MatchController* match = MatchController::Get();
  return match && match->myInningType == MatchController::InningType::Bowling;
}

void OpenBowlingTutorial(GameplayTutorial::TutorialMenus overlay, float timeScale) {
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance()) tutorial->StartBowlingTutorial(overlay, timeScale);
}

void CloseTutorial() {
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance()) tutorial->HideTutorial();
}

// Falls in a straight line with the frames the ball took and stops at zero: 50 frames give 83.65,
// and beyond about 176 frames the result stays 0.
float SpeedReadOut(float ballFrames) {
  return std::max(0.0f, 116.75f - 0.662f * ballFrames);
}

}  // namespace

// ---- the computer's delivery meter ----

void GUIManager::StartBallFill(float fillAmount, BallDirection ballDirection) {
  // Returns before touching anything; a fill already running makes the same test itself after each
  // wait.
  if (ActionReplayManager::Skipped()) return;
  SetFill(ballMeterFill, 0);
  ShowArrow(-1);
  // Two fills running together would both move the meter and both report the delivery.
  StopRoutine(ballFillRoutine_);
  ballFillRoutine_ = StartRoutine(BallFill(fillAmount, ballDirection));
}

platform::Routine GUIManager::BallFill(float target, BallDirection direction) {
  // The level is counted here as well, so the bowler still runs up on a display without the meter.
  float fill = 0;
  while (true) {
    co_await platform::Wait::Seconds(kBallFillStepSeconds);
    // Ends without the callback, so a fill cut short by a skip delivers no ball.
    if (ActionReplayManager::Skipped()) co_return;
    // Tested before adding, so a target of 0 finishes after a single wait.
    if (fill >= target) break;
    fill += target / kBallFillSteps;
    SetFill(ballMeterFill, fill);
  }
  // The summed float steps can end slightly past the target; the meter finishes on the exact
  // value.
  SetFill(ballMeterFill, target);
  ShowArrow(static_cast<int>(direction));
  if (Controller* delivery = Controller::Instance()) delivery->BowlerUICallBack();
}

// An index that matches no arrow hides them all, which is what callers want from -1.
void GUIManager::ShowArrow(int index) {
  for (std::size_t i = 0; i < ballDirectionArrows.size(); ++i)
    ScreenParts::Show(ballDirectionArrows[i], static_cast<int>(i) == index);
}

// ---- the user's delivery ----

void GUIManager::EnableBowlerUI() {
  // Undoes what ShowChosenDelivery left from the last ball: buttons hidden, the chosen one locked
  // and its slot picture switched off.
  ScreenParts::Show(bowlerUIPanel, true);
  for (ui::Button* button : ballDirectionButtons) {
    if (!button) continue;
    button->object().SetActive(true);
    button->SetInteractable(true);
    if (ui::Image* slot = SlotImage(*button)) slot->SetEnabled(true);
    // Transparent picture over an enabled slot is the unchosen look; ShowChosenDelivery reverses
    // both for one button.
    if (ui::Image* picture = ButtonImage(*button)) picture->SetColor(kUnseen);
  }
  ScreenParts::Show(directionParent, true);
  ScreenParts::Show(powerParent, false);
  if (UserBowls()) OpenBowlingTutorial(GameplayTutorial::TutorialMenus::tm_Bowling_PlaceBall, 0);
  const MatchController* match = MatchController::Get();
  const auto batting = match ? match->BattingTeam() : nullptr;
  // The opening commentary belongs to an innings with no ball faced yet, and lastInnings picks
  // which sequence is played.
  if (batting && batting->BallsFaced == 0)
    if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
      sound->PlayCommentarySequence(match->lastInnings
                                        ? PF_SoundManager::CommentarySequenceTypes::c_SecondInningsStarting
                                        : PF_SoundManager::CommentarySequenceTypes::c_InningsFirstBall);
  ScreenParts::Show(bowlerHudForBatsman, false);
  // The power routine reads its level back from this image, so emptying it makes the next sweep
  // start from the bottom.
  SetFill(ballMeterFillBowler, 0);
  filling = false;
  directed = false;
  BowlerSideSwitchButton();
}

void GUIManager::SetSpritesForBowlerType(int bowlerType) {
  // Rows follow the button order left, straight, right, slow, the same order SetBallDirection
  // takes its index in.
  const std::vector<std::string>* on[kDeliveries] = {&leftSprites, &straightSprites, &rightSprites, &slowSprites};
  const std::vector<std::string>* off[kDeliveries] = {&leftSpritesOff, &straightSpritesOff, &rightSpritesOff,
                                                      &slowSpritesOff};
  if (bowlerType < 0) return;
  const auto type = static_cast<std::size_t>(bowlerType);
  for (std::size_t i = 0; i < ballDirectionButtons.size() && i < kDeliveries; ++i) {
    ui::Button* button = ballDirectionButtons[i];
    // A type beyond either list leaves this button's pictures as they were, and the other buttons
    // are still handled.
    if (!button || type >= on[i]->size() || type >= off[i]->size()) continue;
    if (ui::Image* picture = ButtonImage(*button)) {
      picture->SetColor(kUnseen);
      picture->SetSprite((*on[i])[type]);
    }
    if (ui::Image* slot = SlotImage(*button)) {
      slot->SetSprite((*off[i])[type]);
      slot->SetEnabled(true);
    }
  }
}

// Takes the button index, locks the choice in and moves the user on to the power meter. An index
// outside the deliveries changes nothing.
void GUIManager::SetBallDirection(int dir) {
  if (dir < 0 || dir >= kDeliveries) return;
  directed = true;
  ballDirection = static_cast<BallDirection>(dir);
  Controller* delivery = Controller::Instance();
  // The Controller counts from -1: left 0 becomes -1, straight 0, right 1 and slow 2. MP_BallDirUI
  // adds the 1 back.
  if (delivery) delivery->SetBallDirection(dir - 1);
  ShowChosenDelivery(dir);
  StartBallFillBowler();
  if (delivery) delivery->BallTipRotation = false;
  CloseTutorial();
  OpenBowlingTutorial(GameplayTutorial::TutorialMenus::tm_Bowling_SelectSpeed, 1);
}

// Hides every button and brings back the chosen one. An index without a button leaves all of them
// hidden, yet the panels still switch from direction to power.
void GUIManager::ShowChosenDelivery(int index) {
  for (ui::Button* button : ballDirectionButtons)
    if (button) button->object().SetActive(false);
  const auto i = static_cast<std::size_t>(index);
  ui::Button* chosen = index >= 0 && i < ballDirectionButtons.size() ? ballDirectionButtons[i] : nullptr;
  if (chosen) {
    chosen->object().SetActive(true);
    // Locked so that a second tap cannot change the direction while the power meter runs.
    chosen->SetInteractable(false);
    if (ui::Image* slot = SlotImage(*chosen)) slot->SetEnabled(false);
    if (ui::Image* picture = ButtonImage(*chosen)) {
      picture->SetColor(platform::Color::White());
      if (selectedDir) selectedDir->SetSprite(picture->sprite());
    }
  }
  ScreenParts::Show(directionParent, false);
  ScreenParts::Show(powerParent, true);
}

// Does not reset the level; that is left to EnableBowlerUI.
void GUIManager::StartBallFillBowler() {
  StopRoutine(powerMeterRoutine_);
  filling = true;
  ShowArrow(-1);
  powerMeterRoutine_ = StartRoutine(BowlerPowerMeter());
}

// Swings the level up and down until EndBallFillBowler stops the routine. The fillAmount field
// holds the signed step between ticks: at 0.5 while rising the next level is 0.55, and once 0.9 is
// reached the step turns to -0.05.
platform::Routine GUIManager::BowlerPowerMeter() {
  while (true) {
    co_await platform::Wait::Seconds(kPowerTickSeconds);
    const float f = FillOf(ballMeterFillBowler);
    if (static_cast<double>(f) >= kPowerTop)
      fillAmount = -kPowerStep;
    else if (f <= 0)
      fillAmount = kPowerStep;
    if (filling) SetFill(ballMeterFillBowler, f + fillAmount);
  }
}

void GUIManager::SetBowlerFill() {
  // Needs a chosen direction and a running meter. The first accepted tap clears filling, so a
  // second one cannot report the same ball again.
  if (!directed || !filling) return;
  EndBallFillBowler();
  CloseTutorial();
}

void GUIManager::EndBallFillBowler() {
  StopRoutine(powerMeterRoutine_);
  filling = false;
  ShowArrow(-1);
  Controller* delivery = Controller::Instance();
  if (!delivery) return;
  // The speed goes over first, so it is already set when the callback runs.
  delivery->SetSpeedFactor(FillOf(ballMeterFillBowler));
  delivery->BowlerUICallBack();
}

void GUIManager::DisableBowlerUI() {
  ScreenParts::Show(bowlerUIPanel, false);
}

// Shows a direction given in the Controller's numbering, where -1 is the first button. It neither
// sets directed nor starts the power meter.
void GUIManager::MP_BallDirUI(int sI) {
  ShowChosenDelivery(sI + 1);
}

void GUIManager::MP_BallFillUI(float speed) {
  SetFill(ballMeterFill, speed);
  // The power meter that ends the ball shows, and hands on, the level the other phone chose.
  SetFill(ballMeterFillBowler, speed);
}

// ---- shot timing ----

void GUIManager::SetShotTimingValues(float perf, float imPerf, float late) {
  // Half-widths measured from the slider's middle, 0.5, shared by the drawn bands and
  // TimingGradeLabel.
  perfectTimingValue = perf;
  notPerfectTimingValue = imPerf;
  lateTimingValue = late;
  SetPerfectSHotAreaOnSlider();
}

void GUIManager::SetPerfectSHotAreaOnSlider() {
  const auto widen = [](SceneObject* band, float halfWidth) {
    if (!band) return;
    glm::vec3 scale = band->localScale();
    // The band reaches as far on both sides of the middle: a half-width of 0.05 gives a scale of
    // 0.1. The other two axes keep their scale.
    scale.x = 2 * halfWidth;
    band->SetLocalScale(scale);
  };
  widen(perfectShotAreaImage, perfectTimingValue);
  widen(nearPerfectShotAreaImage, notPerfectTimingValue);
  widen(earlyLateShotAreaImage, lateTimingValue);
}

// In single precision, as the shot launch judges the same windows: a shot on a band's edge gets
// the grade the launch gave it.
SceneObject* GUIManager::TimingGradeLabel(float val) const {
  const float p = perfectTimingValue, n = notPerfectTimingValue, l = lateTimingValue;
  // The tests run from early to late and expect p <= n <= l. With 0.05, 0.1 and 0.2, a value of
  // 0.35 is early, 0.42 near perfect and 0.65 late. Below the middle the test is < and above it
  // <=, so an edge takes the better grade on both sides.
  if (val < 0.5f - l) return TooEarlyGO;
  if (val < 0.5f - n) return EarlyGO;
  if (val < 0.5f - p) return NearPerfectGO;
  if (val <= 0.5f + p) return PerfectGO;
  if (val <= 0.5f + n) return NearPerfectGO;
  if (val <= 0.5f + l) return LateGO;
  return TooLateGO;
}

void GUIManager::SetEarlyLateSlider(float val) {
  if (earlyLateBatsman) earlyLateBatsman->SetValue(val);
  ColourSliderHandle(earlyLateBatsman, kSliderHandle);
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance()) tutorial->SetTimingSlider(val, kSliderHandle);
  // The previous label must go before the pointer moves on, or it would stay on screen beside the
  // new one.
  ScreenParts::Show(BatsmanMeterActiveGO, false);
  BatsmanMeterActiveGO = TimingGradeLabel(val);
  ScreenParts::Show(BatsmanMeterActiveGO, true);
  if (PF_NetworkController::MultiplayerMatch() || UserBats()) ScreenParts::Show(BatsmanShotMeterGO, true);
  // A later shot's label keeps its full 2 s.
  CancelInvoke("BatsmanShotMeterValOff");
  Invoke("BatsmanShotMeterValOff", 2.0);
  // Both delayed calls name their method by string, so renaming a method means changing its string
  // here too.
  Invoke("ShowTimingSliderTutorial", 0.6);
}

// Only the slider is reset; the grade label and its timer are left to BatsmanShotMeterValOff.
void GUIManager::ReSetEarlyLateSlider() {
  if (earlyLateBatsman) earlyLateBatsman->SetValue(0);
  ColourSliderHandle(earlyLateBatsman, kSliderHandleHidden);
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance()) tutorial->SetTimingSlider(0, kSliderHandleHidden);
}

void GUIManager::BatsmanShotMeterValOff() {
  ScreenParts::Show(BatsmanMeterActiveGO, false);
  ScreenParts::Show(BatsmanShotMeterGO, false);
}

// ---- ball speed and six ----

int GUIManager::SpeedReadOutMph(float ballFrames) {
  return static_cast<int>(SpeedReadOut(ballFrames));
}

int GUIManager::SpeedReadOutKph(float ballFrames) {
  // Converts before cutting off the fraction: 83.65 gives 134, while the 83 already shown in MPH
  // would give 133.
  return static_cast<int>(SpeedReadOut(ballFrames) * 1.60934f);
}

void GUIManager::ShowBallSpeed(float ballFrames) {
  if (BallSpeedMPH) BallSpeedMPH->SetText(std::to_string(SpeedReadOutMph(ballFrames)) + " MPH");
  if (BallSpeedKPH) BallSpeedKPH->SetText(std::to_string(SpeedReadOutKph(ballFrames)) + " KPH");
  StartRoutine(BallSpeedShow());
}

// The speed panel borrows the place of the overs panel: it appears after 1.5 s, stays 2.5 s and
// then gives it back.
platform::Routine GUIManager::BallSpeedShow() {
  co_await platform::Wait::Seconds(1.5);
  ScreenParts::Show(OversBallsDataGO, false);
  ScreenParts::Show(BallSpeedGO, true);
  co_await platform::Wait::Seconds(2.5);
  ScreenParts::Show(BallSpeedGO, false);
  ScreenParts::Show(OversBallsDataGO, true);
}

void GUIManager::SixShow() {
  StartRoutine(SixDistanceShow());
  DisableRunnerUI();
}

platform::Routine GUIManager::SixDistanceShow() {
  // The panel is the text's parent, looked up once so that the object shown is also the one hidden
  // after the wait.
  SceneObject* panel = SixDistText ? SixDistText->object().parent() : nullptr;
  ScreenParts::Show(panel, true);
  co_await platform::Wait::Seconds(2.5);
  ScreenParts::Show(panel, false);
}
