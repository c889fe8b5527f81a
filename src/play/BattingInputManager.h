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
// - A remote run input's time is checked: not finite, negative or beyond a minute, it is dropped.
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class BatsmanCharacteristics;
class BattingShotSelection;
class PerBallData;
class RTM_MatchSynchronizer;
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
  // The computer bats; it steps out for this ball, with this shot power.
  bool aiEnabled = false;
  bool aiAdvance = false;
  float aiShotPowerPercentage = 0;
  // The computer's sideways shuffle: nothing raises aiMove yet, so it never moves him.
  bool aiMove = false;
  float movDir = 1;
  glm::vec3 targetMovPos{0.0f};
  // The computer's direction keys, angles in degrees.
  std::map<std::string, float, std::less<>> dirDict;
  // The other phone's run input waiting to be played, and its seconds since its own launch.
  enum class MPRunType : int { none = 0, takeFirst = 1, takeAnother = 2, cancel = 3 };
  MPRunType mp_runType = MPRunType::none;
  float mp_ballDis = 0;
  float offLimit = -0.9f, legLimit = 0.9f;
  glm::vec3 startPos{0.0f};
  bool ShotPlayed = false;
  float ShotPlayedTimer = 0;
  float bowlerDeliverTimerAtShotPlayed = 0;
  bool didTakeRunThisBall = false;
  std::vector<float> runTakenTimer, runCancelTimer, getBackToCreaseTimer_BIPM;

  // The heads-up toggles, bound with BindToggles.
  platform::ui::Toggle* loftToggle = nullptr;
  platform::ui::Toggle* advanceToggle = nullptr;
  platform::ui::Toggle* defenseToggle = nullptr;
  // Keeps the toggles and makes their value changes run the option handlers.
  void BindToggles(platform::ui::Toggle* loft, platform::ui::Toggle* advance, platform::ui::Toggle* defense);

  // The computer batsman: his inputs for the coming ball from the outcome model, his shot, the
  // shuffle target and step, and his two direction measures.
  void SetAIShotParameters();
  // What an outcome of the model asks of the computer batsman, and his base shot power.
  struct AiInputs {
    bool loft = false;
    bool defence = false;
    bool advance = false;
    float power = 0;
  };
  static AiInputs AiInputsFor(const PerBallData& outcome, float basePower);
  static float AiBasePower(const BatsmanCharacteristics& skills);
  void GetInLineOfBall();
  void AIShotPlay(bool advance);
  void AIMove();
  float AiShotInput() const;
  float AiBattingAngle() const;
  // A run input from the other phone, played at the same time after this phone's launch; false
  // (with a warning, nothing stored) for an unknown type or a time that is no time.
  bool MP_RunInput(MPRunType runType, float dist);
  void MP_TakeRunBasedOnInput();
  void MP_ForceTakeRun();
  void MP_ForceTakeAnotherRun();
  void MP_ForceCancelRun();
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
  // The batsman-position tutorial page at time scale 0, offered once by this manager.
  bool allowToShowBatsmanMoveTut = true;
  void TutOfBatsmanMove();
  bool DidTakeRunThisBall() const { return didTakeRunThisBall; }
  // The run inputs, on both runners together: the separate run and cancel buttons, and the
  // one-button input (the Space key, and the computer batsman's).
  void Take_Run();
  void Cancel_Run();
  void TakeOrCancelRun();
  // The current bowler's delivery clock, which times run and crease inputs for the replay.
  static float DeliveryTimer();
  // How far the nearest chasing fielder is from the ball; 999 when none chases.
  static float ClosestChaserDistance();
  // A replay plays the recorded shot: no new shot this ball.
  void ShotPlayForReplay();
  // The ball's clocks back to none, for the next ball.
  void ResetBallTimers();

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  BattingShotSelection* Shots() const;
  platform::Animator* StrikerAnimator() const;
  bool StrikerIsLefty() const;
  void SetIdleToMove(bool on) const;
  bool ShotAccepted() const;
  // Switches the toggle off (its handler clears the option) or, without one, clears it here.
  static void SwitchOff(platform::ui::Toggle* toggle, bool& option);
  void SwitchLoftOff();
  // The player's and the computer's shuffle: free between the limits, only back inside beyond them.
  bool ShuffleAllowed(float x, float step) const;
  // Both runners set off, or both are asked for another run; the other phone is told when sync is set.
  void StartBothRunning(BattingShotSelection& shots, RTM_MatchSynchronizer* sync) const;
  void AskBothForAnother(BattingShotSelection& shots, RTM_MatchSynchronizer* sync) const;
  // The remote first run starts once this phone's struck ball has flown as long as the other's.
  void RemoteFirstRun();
  // The pitching point's share of the way down the pitch (percent) and its x offset from the striker.
  float PitchingDepth() const;
  float PitchingOffset() const;
};
