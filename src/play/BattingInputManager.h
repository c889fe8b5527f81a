#pragma once
// The player's batting input: before the delivery a sideways drag shuffles the striker along
// the crease; while the ball comes a swipe becomes a shot angle handed to the shot choice. Three
// heads-up toggles qualify the next shot: loft and advance combine, defence excludes both. Also
// the computer batsman's switches and the ball's input clocks (since the struck ball's launch; per
// run, cancel and back-to-crease input, the bowler's delivery clock at that moment).
//
// Choices worth knowing:
// - One shot per ball also with advance on: a bare tap is accepted while the ball is in play,
//   but a second release on the same ball is not, so the recorded shot stays the one played.
// - Without the heads-up toggles the options still exclude each other.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class BattingShotSelection;
namespace platform {
class Animator;
namespace ui {
class Toggle;
}
}  // namespace platform

class BattingInputManager : public platform::Component, public platform::SingleInstance<BattingInputManager> {
 public:
  enum class ShotInputType : int { None = 0, Loft = 1, Advance = 2, Defense = 3 };
  static constexpr float kMaxSwipeTime = 1.0f;
  static constexpr float kMinSwipeDistance = 10.0f;

  static BattingInputManager* Instance() { return Get(); }

  glm::vec3 swipeStartPos{0.0f}, swipeEndPos{0.0f};
  float swipeTime = 0;
  float swipeDist = 0;
  bool validSwipe = false;
  float shotAngle = 0;
  bool shotInputGiven = false;
  bool AllowToPlayShot = true;
  ShotInputType shotInputType = ShotInputType::None;
  bool advanceInput = false;
  bool defenceInput = false;
  bool enableUserInput = false;
  // The computer bats; it advances down the pitch.
  bool aiEnabled = false;
  bool aiAdvance = false;
  float offLimit = -0.9f, legLimit = 0.9f;
  glm::vec3 startPos{0.0f};
  bool ShotPlayed = false;
  float ShotPlayedTimer = 0;
  float bowlerDeliverTimerAtShotPlayed = 0;
  bool didTakeRunThisBall = false;
  std::vector<float> runTakenTimer, runCancelTimer, getBackToCreaseTimer_BIPM;
  // Delivery points at which the computer batsman was asked to play (advance or not).
  int aiShotsAsked = 0;

  // The heads-up toggles, bound with BindToggles.
  platform::ui::Toggle* loftToggle = nullptr;
  platform::ui::Toggle* advanceToggle = nullptr;
  platform::ui::Toggle* defenseToggle = nullptr;
  // Keeps the toggles and makes their value changes run the option handlers.
  void BindToggles(platform::ui::Toggle* loft, platform::ui::Toggle* advance, platform::ui::Toggle* defense);

  // Starts the computer batsman's shot; the shot itself comes with the computer batsman.
  void AIShotPlay(bool advance);
  void ShotInput();
  float CalculateAngle() const;
  void BatsmanMove();
  void EnableUserBattingInputs() { enableUserInput = true; }
  void DisableUserBattingInputs() { enableUserInput = false; }
  void ToggleLoft();
  void ToggleAdvance();
  void ToggleDefense();
  void ResetBattingInput();
  void ClearBattingToggles();
  bool DidTakeRunThisBall() const { return didTakeRunThisBall; }
  // A replay plays the recorded shot: no new shot this ball.
  void ShotPlayForReplay();
  // The ball's clocks back to none, for the next ball.
  void ResetBallTimers();

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnFrame() override;

 private:
  BattingShotSelection* Shots() const;
  platform::Animator* StrikerAnimator() const;
  bool StrikerIsLefty() const;
  void SetIdleToMove(bool on) const;
  bool ShotAccepted() const;
  // Switches the toggle off (its handler clears the option) or, without one, clears it here.
  static void SwitchOff(platform::ui::Toggle* toggle, bool& option);
  void SwitchLoftOff();
};
