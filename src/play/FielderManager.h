#pragma once
// The field. So far only the fielders' visibility, the active fielder and the two boundary
// reactions, which belong to the fielders' behaviour and do nothing yet.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class FielderAI;
class ThrowBallPath;

class FielderManager : public platform::Component, public platform::SingleInstance<FielderManager> {
 public:
  static FielderManager* Instance() { return Get(); }

  std::vector<FielderAI*> fielders;
  // The fielders sent after the current ball, and how many of them have gone on to chase it.
  std::vector<FielderAI*> activeFielders;
  int fieldersChasingBall = 0;
  // The look-ahead ball's lead (seconds) when a fielder in the shot's line was told to wait.
  float ghostTime = 0;
  // The fielder whose mode changed last (the catcher after a catch).
  FielderAI* currentActiveFielder = nullptr;
  // A fielder holds the ball.
  bool isBallInHandOfFielder = false;
  // The scene's thrown-ball path: the fielders' throws to the keeper.
  ThrowBallPath* throwBallPath = nullptr;
  // Multiplayer: the fielders the other phone sent for the current ball.
  std::vector<FielderAI*> mp_ActivateFielder;
  // The fielders' animations and placement come with the fielding code.
  void ResetFielders() {}
  void SetIdleAnimationStateOfAllFielders() {}
  void SetStraightIdleAnimationStateOfAllFielders() {}

  // A struck ball's predicted path (one point a physics step) with its drop and boundary points and
  // times, as the shot launch hands it over.
  struct HitBall {
    const std::vector<glm::vec3>* path = nullptr;
    int dropIndex = 0;
    int boundaryIndex = 0;
    float dropTime = 0;
    float boundaryTime = 0;
    platform::SceneObject* ballAfterHit = nullptr;
    glm::vec3 shotOrigin{0.0f};
    glm::vec3 shotDirection{0.0f};
    platform::SceneObject* ballAfterHitGhost = nullptr;
    float dHeight = 0;
    float ghostTimeDiff = 0;
  };
  // The last hand-off and how many there were; choosing the fielders comes with the fielding code.
  HitBall lastHitBall;
  int hitBallsHandedOver = 0;
  void FindAndActivateFieldersNew(const HitBall& hit) {
    lastHitBall = hit;
    ++hitBallsHandedOver;
  }
  // The drop-point marker of the settings.
  int ballMarkerIndex = -1;
  void SetBallMarkerPosition(const std::vector<glm::vec3>&, int drop_index) { ballMarkerIndex = drop_index; }

  // Every fielder but `fielderAI` (none: every fielder) stops.
  void DeActivateOtherFielders(FielderAI* fielderAI);
  void WalkToStopFielder();
  void EnableAllFielders();
  // The bowler's fielder model is not in `fielders`, so `exceptBowler` changes nothing yet.
  void DisableAllFielders(bool exceptBowler);

 protected:
  void OnCreate() override { ClaimInstance(); }
};
