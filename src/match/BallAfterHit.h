#pragma once
// Watches the struck ball (a rigid body launched by the batting animation): whether it bounced
// before a fielder or the boundary took it, whether it reached the boundary (four or six, given
// once per shot), how far it went and for how long.
//
// Worth knowing: a frame in which no physics step moved the ball does not
// count as a frame that "did not descend", so frames and physics steps of different rates never
// make a ball in flight look bounced at the top of its arc or on its way down.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/Component.h"

class PerBallData;

class BallAfterHit : public platform::Component {
 public:
  bool speedShown = false;
  float timeInAction = 0;
  glm::vec3 lastPos{0.0f};
  float dist = 0;
  platform::SceneObject* ItsParent = nullptr;
  glm::vec3 initialPos{0.0f};
  float distanceCovered = 0;
  float timeAfterHit = 0;
  float StartY = 0;
  float PreviousY = 0;
  bool ballGoingUp = false;
  bool ballGoingDown = false;
  bool bounced = false;
  bool four = false;
  bool six = false;
  bool caughtByCollision = false;

  // Called when the shot launches the ball.
  void ResetBall();
  // Seconds since the launch.
  float GetBallDistanceCovered() const { return timeAfterHit; }
  // Marks the ground touch unless a catch, a fielder's hands, a replay or the bowling phone of a
  // multiplayer match rule it out.
  void MarkBounce();
  // Bowling phone of a two-phone match: the batting phone's ball crossed the rope. That boundary
  // is scored here (a four when the carried bounce says it landed first), whatever this phone's
  // own ball did; its own ball scores none. Called before this phone's replayed stroke has
  // launched the ball (the calls came late and together), it is scored once the ball is struck.
  void MP_BoundaryCalled();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(platform::SceneObject& other) override;

 private:
  void CheckBoundary();
  void BounceByHeight();
  // A four if the ball landed first, else a six.
  void ScoreBoundary();

  // The delivery whose boundary was called before its stroke launched the ball here.
  std::shared_ptr<PerBallData> boundaryOwedFor_;
};
