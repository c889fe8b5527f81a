#pragma once
// The action replay coordinator. While a ball is played live, the components on its road write
// their draws and inputs into the replay records; a replay then resets the actors and bowls the
// same ball again through the ordinary code with `isInReplayMode` set, each component reading the
// record instead of drawing. It is shown through the replay camera, in slow motion, between an
// intro and an outro banner, with a skip button; the match is not advanced while it runs, and the
// restore (`ReplayComplete`, run once per replay) counts a dismissal and puts the between-ball
// state back. The game's draws are set aside during a replay, so a seeded match plays the same
// whether or not replays are shown. A re-run that goes otherwise than the live ball (no boundary,
// no repeated dismissal) ends as a skipped replay does, once its ball has settled or after a
// bounded time, so a replay always ends.
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "match/BallParameters.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "platform/Component.h"
#include "platform/EventChannel.h"
#include "platform/SingleInstance.h"
#include "presentation/BatAnimParameters.h"
#include "presentation/BatsmanParameters.h"
#include "presentation/BowlerParameters.h"
#include "presentation/FieldParameters.h"
#include "presentation/ReplaySpeed.h"
#include "presentation/RunScoreParameters.h"
#include "presentation/ShotParameters.h"

class PF_Player;
class ReplayCameraManager;

class ActionReplayManager : public platform::Component, public platform::SingleInstance<ActionReplayManager> {
 public:
  static constexpr double kSkippedCooling = 1.5;
  static constexpr double kLastWicketCheck = 0.25;
  static constexpr double kRunnersSettle = 0.5;

  // The scene's coordinator, or nullptr; the first one created wins.
  static ActionReplayManager* instance() { return Get(); }
  // A replay plays (is skipped) now; false without a coordinator.
  static bool Running() { return Get() && Get()->isInReplayMode; }
  static bool Skipped() { return Get() && Get()->isSkippedReplay; }
  // A skipped replay's ball is being wound up, before the restore: it must start no ball. The
  // cooling after the restore is not part of it, or a short walk-back would lose the next ball.
  static bool BeingSkipped() { return Skipped() && Get()->isReplayBall; }
  // Replays are on and one plays now.
  static bool ReplayPlaying() { return Running() && Get()->isReplaysEnabled; }

  bool isReplaysEnabled = false;
  // The delivery's record, rewritten for every ball.
  BallParameters ball_parameters;
  bool replayIteration = false;
  bool isNotAllowedToBowl = false;
  // The ball just played is to be replayed (a wicket).
  bool showReplayForCurrentBall = false;
  bool isInReplayMode = false;
  // Toggled by each dismissal call: set on the live pass, clear again on the replayed pass.
  bool replayIterationOut = false;
  bool isSkippedReplay = false;
  bool allowSkipOnLastWicket = false;
  MatchController::WicketType wicketType = MatchController::WicketType::None;

  // The keeper may not take a throw while the skipped replay is wound on; he clears it.
  bool isNotAllowToRecieveThrow = false;
  // The running of the ball and its run-out verdict.
  RunScoreParameters runScore_Parameters;
  // Stores the run parameters of the live pass.
  void Save_RunParameters_Replay();

  // The shot of the ball; the batting input's shot-input flag and time go with it.
  BatAnimParameters bat_anim_parameters;
  // How many shots were recorded, for the one-shot-per-ball checks.
  int batAnimSaves = 0;
  void Save_BatAnimParameters_Replay(int shotFrame, bool hitSuccess, const std::string& bsi, float timeDiff,
                                     float animSpeed, bool advance, glm::vec3 batsmanPos, const std::string& bs,
                                     float timing);

  // The launch of the ball's struck ball.
  ShotParameters shot_parameters;
  void Save_ShotParameters_Replay(float angle, float height, float speed) { shot_parameters = {angle, height, speed}; }

  // The fielding of the ball: the low collect played and the catch flag of the chase.
  FieldParameters field_Parameters;
  void Save_FieldParameters(int animNum) { field_Parameters.collectLowRandomAnimNumberForReplay = animNum; }

  // ---- The replay itself: its views, the bowler and batting pair of the ball, the flow ----
  // The replay camera is live (from the intro) until the replayed shot is fired.
  bool OnlyReplayCamera = false;
  // From ShowReplay until ReplayComplete.
  bool isReplayBall = false;
  platform::SceneObject* ReplayCanvas = nullptr;
  platform::SceneObject* MovingBGGO = nullptr;
  platform::SceneObject* SkipBtn = nullptr;
  BowlerParameters bowler_parameters;
  BatsmanParameters batsman_parameters;
  ReplayCameraManager* replay_camera_manager = nullptr;
  // The speed the time scale eases towards while a replay runs.
  ReplaySpeed replaySpeed = ReplaySpeed::Normal;

  void Save_BallParameters_Replay(int sI, float speedFill, glm::vec3 pitchPos, int fieldIndex);
  void Save_BowlerParameters_Replay(std::shared_ptr<PF_Player> currentBowler, bool isOverTheWicket);
  void Save_BatsmanParameters_Replay(std::shared_ptr<PF_Player> striker,
                                     std::shared_ptr<PF_Player> nonStriker);

  void ShowReplay();
  void EnableReplayCamera();
  void DisableReplayCamera();
  // The skip button's action: the outro at once, and the restore of a skipped replay.
  void SkipReplay();
  // The outro, once per replay: the banner, normal speed at once.
  void ReplayMovingBGStart();
  // Hides the skip button now and starts the outro after `invokeTime` seconds.
  void ReplayMovingBGStart(float invokeTime);
  // The restore; does nothing unless a replay is on.
  void ReplayComplete();
  void AllowToBowl();
  void ResetRunParameters_Replay();
  // The skip button enabled (its label shown) or not.
  void SetSkipEnabled(bool enabled) const;
  // The re-run shot is fired: the recorded bounce, the after-hit view, a little slower.
  void ReplayedShotFired(platform::SceneObject* struckBall);
  // A fielder throws in the replay of a run-out: the run-out view.
  void ReplayedRunOutThrow() const;

  // ---- A re-run that goes otherwise ----
  // Game seconds a settled re-run ball is given to end by itself, and the longest a re-run lasts.
  static constexpr double kRerunSettledSeconds = 2;
  static constexpr double kRerunLimitSeconds = 45;
  // The re-run ball is done without its ending: still on the ground in play, collected or dead.
  static bool RerunBallSettled(Controller::BallState state, bool struckBallStill);
  // The re-run is to be ended: no outro started or due, and settled long enough or out of time.
  static bool RerunIsOver(double sinceStart, double settledFor, bool outroComing);

 protected:
  void OnCreate() override;
  void OnDestroy() override { ballBounced_.Reset(); }
  void OnStart() override;
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  // The struck ball's bounce goes into the ball's record.
  platform::EventChannel::Subscription ballBounced_;
  void ResetFielders();
  void ResetBatsmen() {}
  void MoveBowlerToBowlingPoint();
  void BowlNow();
  void AnimationsAdjustments();
  void AlittleDelayTasks();
  void ReplaySkippedFalse() { isSkippedReplay = false; }
  void HandleReplaySpeed();
  void RestoreSkipped(MatchController::WicketType wicket);
  void RestoreWatched(MatchController::WicketType wicket);
  void ShowSkip(bool shown) const;
  // The batsman-out continuation, once the restored ball is counted.
  void SendTheBatsmanOff();
  // Ends, as a skip does, a re-run that will not end by itself.
  void EndARerunThatWentOtherwise();
  // The outro of this replay has started.
  bool outroStarted_ = false;
  // Game time at the replay's start, and since when its ball has been settled (negative: not).
  double rerunStart_ = 0;
  double rerunSettledSince_ = -1;
};
