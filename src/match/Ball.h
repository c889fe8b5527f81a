#pragma once
// The delivered ball. MakeBall precomputes the whole flight as a list of points (one per physics
// step) from the release point through the pitch point past the stumps; the visible ball then
// moves one point per physics step. What happens to a delivery is keyed to point indices: the
// computer batsman's shot (point 1), the stumps (`wicketFrame`), the wide check (z below -6), the
// bounce sound (`yPositionNumber`), the keeper's start and the speed read-out (half the points to
// the stumps) and the keeper's collection.
//
// Choices worth knowing:
// - A pitch point outside its valid band is moved along its line from the release point, with a
//   warning, before the path is built: at least 2.5 steps from the release and at least half a
//   step before the stumps, so the pitch index lies in 1 .. N - 2. A pitch point level with or
//   behind the release goes on the line to the stumps. Fewer than 3 points to the stumps become 3.
// - The stumps are swept with the controller's `wicketsMask`; with no controller, layer
//   `kWicketsLayer` of the match scene.
// - In a networked match the batting phone judges the wide and sends its verdict once its stroke
//   is known; the bowling phone's unstruck ball waits short of the wide line for that verdict, so
//   its stumps are never judged before it knows whether a stroke met the ball.
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/physics/RaycastHit.h"

class PF_Player;

class Ball : public platform::Component {
 public:
  glm::vec3 startPosition{0.0f};
  glm::vec3 endingPosition{0.0f};
  glm::vec3 wicketsPosition{0.0f};
  glm::vec3 onPitchPosition{0.0f};
  std::vector<glm::vec3> ballPathXZ;
  std::vector<float> ballPathY;
  std::vector<glm::vec3> ballPath;
  int ballMovePoints = 0;
  int yPositionNumber = 0;
  // Points from release to the stumps: the speed.
  int maxPointsOnPath = 50;
  float swingFactor = 0;
  float swingDirection = 1;
  float swingAmount = 0;
  float swingIncrement = 0;
  bool startBowl = false;
  bool showLogs = false;
  float maxBounce = 1;
  bool forPathOnly = false;
  int totalPointsOnPath = 50;
  int halfPointsOnPath = 0;
  platform::SceneObject* ballPathParent = nullptr;
  platform::SceneObject* ballObject = nullptr;
  platform::SceneObject* drawPathPrefab = nullptr;
  platform::SceneObject* drawPathPrefab2 = nullptr;
  int SwipeTutorialHintPathPoint = 0;
  int percentageOfShowingSwipeTutOnBallPath = 30;
  bool ballPassedWideMarker = false;
  bool ShowSwipeTut = false;
  int wicketFrame = -1;
  std::optional<platform::RaycastHit> wicketHit;
  std::vector<platform::RaycastHit> hits;
  int batsmanFrame = -1;
  std::optional<platform::RaycastHit> batsmanHit;
  std::optional<platform::RaycastHit> hitsB;
  bool wicketsWereHit = false;
  glm::vec3 wwhStart{0.0f};
  glm::vec3 wwhDir{0.0f};
  float wwhRad = 0;
  float wwhDist = 0;
  int aiShotFrame = 23;
  bool batsmanWasHit = false;
  bool wicketWasHit = false;
  bool InreplayBowledDetected = false;

  // Stores the positions and factors (points to the stumps = speedFactor1 truncated) and builds
  // the path; returns this ball.
  Ball* MakeBall(glm::vec3 startPosition1, glm::vec3 onPitchPosition1, glm::vec3 maxZ1, glm::vec3 wicketsZ1,
                 bool showLogs1, float swingFactor1, float speedFactor1, float bounceFactor1,
                 bool forPathOnly1, platform::SceneObject* unused = nullptr);
  void CalculateBallPath();
  // Releases the ball on point 0 (the release position is not used).
  void ThrowBall(glm::vec3 releasePosition);
  void LoadBall();
  void DestroyBall();
  // Neither hit, collected nor over: in flight, or taken out of sight past the batsman for a stroke
  // judged a hit whose hit event is still to come (the batsman meets the ball behind that line).
  // Out of sight it runs on along its path, so a stroke that never meets it leaves it to the keeper.
  bool AwaitsStroke() const;
  void StopBallAtPoint(int pointIndex);
  int GetAIShotFrame() const;
  // The path point at which a batsman who plays `leadSeconds` before the ball reaches `contactZ`
  // makes his stroke: at least the first point, the first one when the path never gets there.
  static int AiShotPoint(const std::vector<glm::vec3>& path, float contactZ, float leadSeconds);

 protected:
  void OnPhysicsStep() override;

 private:
  void ClampPitchPoint(float step);
  void BuildGroundTrack(float dP);
  void BuildHeights();
  void AppendWithSwing();
  void SweepStumps(int index, glm::vec3 point);
  void MoveAlongPath();
  void CheckBowled();
  void CheckWideOnce();
  void SendWideCallOnceDecided(bool taken = false);
  bool AwaitsWideCall() const;
  void KeeperCollects();
  void HalfPathCalls();
  std::uint32_t StumpsMask() const;
  std::shared_ptr<PF_Player> Striker() const;

  // ---- The bowled dismissal of a replay: seen at the stumps frame, or caught up to three points later ----
  bool ReplayBowledDue() const;
  void ReplayBowledLate();
  void RecordBowledForReplay() const;

  // Out of sight past the batsman for a stroke judged a hit, still on its path.
  bool outOfSightForStroke_ = false;
  // The batting phone's wide verdict, judged at the marker and sent once the ball's stroke is known.
  bool wideCallOwed_ = false;
  bool owedWide_ = false;
};
