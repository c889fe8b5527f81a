#pragma once
// The action replay coordinator. So far only the flags the scoring reads and writes; recording
// and playing replays belong to the replay code, so the two operations below do nothing yet.
#include <glm/vec3.hpp>
#include <string>

#include "match/BallParameters.h"
#include "match/MatchController.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "presentation/BatAnimParameters.h"
#include "presentation/FieldParameters.h"
#include "presentation/RunScoreParameters.h"
#include "presentation/ShotParameters.h"

class ActionReplayManager : public platform::Component, public platform::SingleInstance<ActionReplayManager> {
 public:
  // The scene's coordinator, or nullptr; the first one created wins.
  static ActionReplayManager* instance() { return Get(); }
  // A replay plays (is skipped) now; false without a coordinator.
  static bool Running() { return Get() && Get()->isInReplayMode; }
  static bool Skipped() { return Get() && Get()->isSkippedReplay; }
  // Replays are on and one plays now.
  static bool ReplayPlaying() { return Running() && Get()->isReplaysEnabled; }

  bool isReplaysEnabled = false;
  // The delivery's record, rewritten for every ball.
  BallParameters ball_parameters;
  bool replayIteration = false;
  bool isNotAllowedToBowl = false;
  // Starts the replay of the ball; playing it belongs to the replay code.
  void ShowReplay() {}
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
  // Starts the replay's moving background after `invokeTime` seconds.
  void ReplayMovingBGStart(float invokeTime);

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

 protected:
  void OnCreate() override { ClaimInstance(); }
};
