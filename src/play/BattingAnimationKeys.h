#pragma once
// Animation events of a batsman's model. The stroke clip's start works out the shot (direction,
// height, power, timing and the chance of an edge) and fires the invisible look-ahead ball; its hit
// frame launches the struck ball once per delivery, predicts its path and hands it to the field.
// Also the advance down the pitch, and taking both balls out of play.
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform
#include "play/BattingShotSelection.h"
#include "presentation/ShotParameters.h"

class BattingAnimationKeys : public platform::Component {
 public:
  // A shot's animation is under way; a boundary clears it.
  bool shotStarted = false;
  // Seconds since the launch while shotStarted.
  float testTime = 0;
  // The boundary distance along the shot line x 1.2, shown as the six distance.
  float ShotDistance = 0;

  // The scene: the bat's collider, the look-ahead ball, the launch marker, the boundary's layers.
  platform::Collider* batCollider = nullptr;
  platform::SceneObject* ballPrefGhost = nullptr;
  platform::SceneObject* trajectoryDirector = nullptr;
  std::uint32_t boundaryMask = 0;

  // The shot being played.
  float angleVal = 0;
  float shotAngle = 0;
  glm::quat rotation{1, 0, 0, 0};
  float heightPowerFactor = 0.1f;
  float speedPowerFactor = 0;
  glm::vec3 forward{0, 0, 1};
  glm::vec3 direction{0.0f};
  float yAngle = 0;
  glm::vec3 hitPoint2{0.0f};
  bool hasSnicked = false;
  float mp_angle = 0, mp_height = 0, mp_speed = 0;
  double ghostTimeDiff = 0;
  int ballIdToPlay = -1;

  // The predicted path: one point a physics step from the launch.
  glm::vec3 tp1{0.0f}, tp2{0.0f};
  glm::vec3 dropPoint{0.0f};
  std::vector<glm::vec3> trajectoryPositions;
  // Bounds of the run along the ground, so that a shot without horizontal speed still ends.
  static constexpr int kMaxTrajectoryPoints = 999;

  // (angleVal, heightPowerFactor, speedPowerFactor); (0, 0, 0) and no hit without a shot.
  glm::vec3 CreateShotParams();
  // Where the bat meets the ball: the point of the bat's bounds nearest the delivered ball's path
  // point `pathPoint`, taken as the stroke is chosen (replayed, on the bowling phone).
  void TakeHitPoint(int pathPoint);

  // Where a shot takes its random draws from: the game's engine, unless a table of cases gives its
  // own. Range(int) draws nothing when b <= a, as the engine does.
  class ShotDraws {
   public:
    virtual ~ShotDraws() = default;
    virtual float Range(float a, float b);
    virtual int Range(int a, int b);
    virtual float Value();
  };
  // Everything a shot's parameters are worked out from.
  struct ShotFacts {
    // The stroke's catalogue entry: its angle and height ranges.
    const BattingShotSelection::BattingShot* shot = nullptr;
    bool lefty = false;
    // The batting input: loft, defence, and an advance of the player or the computer.
    bool loft = false, defence = false, advance = false;
    // The game configuration's.
    float maxShotHeight = 1, powerMultiplier = 0;
    // The shot choice's power and timing, both 0..100 (timing 50 is perfect).
    float shotPowerPercentage = 0, shotEarlyLate = 50;
    bool userBats = false;
    // The bowler's top speed and type (-1 without a bowler), the delivery's bowl speed.
    float maxSpeed = 0.5f;
    int bowlerType = -1;
    float bowlSpeedExtra = 0;
    // The striker's batting data.
    float maxEarlyTiming = 0, timingMultiplier = 1;
    int matchDifficulty = 0;
    // The developer's switches: repeat the last launch, force an edge.
    bool useTestShotValues = false, testSnick = false;
    float testAngle = 0, testSpeedFactor = 0, testheightFactor = 0;
    // A replay re-runs its recorded shot; the bowling phone of a two-phone match plays the batting
    // phone's. Either rules out an edge.
    bool replaying = false;
    std::optional<ShotParameters> replayed;
    std::optional<ShotParameters> remote;
    glm::vec3 forward{0, 0, 1};
  };
  struct ShotOutcome {
    float angleVal = 0, shotAngle = 0;
    glm::quat rotation{1, 0, 0, 0};
    float heightPowerFactor = 0, speedPowerFactor = 0;
    bool hasSnicked = false;
    glm::vec3 direction{0.0f};
    float yAngle = 0;
  };
  // Direction, height, power, the timing's effects and the edge, with the draws in their order.
  static ShotOutcome DecideShot(const ShotFacts& facts, ShotDraws& draws);
  // An edge's new direction, and its height and power for a bowler type 0..7.
  struct Snick {
    float angleVal;
    std::optional<float> heightPowerFactor, speedPowerFactor;
  };
  static Snick SnickOf(bool is_defensive_shot, bool is_lofted_shot, int bowler_type, float current_bowl_speed,
                       float shot_angle, float shot_power, ShotDraws& draws);
  void MP_SetShotParams(float _angle, float _height, float _speed);
  void SetSnickValues(bool is_defensive_shot, bool is_lofted_shot, int bowler_type, float current_bowl_speed,
                      float shot_angle, float shot_power);
  void CreateShot();
  void FireImaginary();
  void CreateAndFireShot();
  // The shot camera follows the struck ball `wait` seconds after the launch.
  // Half a second after a powerful stroke, the commentators praise it.
  void ShotCommentry();
  // The boundary along the launch ray, the drop point and the path, handed to the field.
  void TrajectoryCalculations(platform::Rigidbody& body, glm::vec3 force, glm::vec3 dir, glm::vec3 hP2, float yAngle,
                              glm::vec3 xzRotation);
  void setTrajectoryPoints(glm::vec3 pStartPosition, glm::vec3 pVelocity, float mangle, glm::vec3 dir,
                           float flatDist);
  static glm::vec3 RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 eulers);
  // Timing windows of a difficulty 0..3: perfect, imperfect, late half-widths around 0.5.
  struct TimingWindows {
    float perfect, imperfect, late;
  };
  static TimingWindows WindowsFor(int difficulty);
  // The stroke being played.
  BattingShotSelection::ShotRef battingShot;
  // The object an advance moves and the marker where it ends.
  platform::SceneObject* batsman = nullptr;
  platform::SceneObject* advancePosition = nullptr;
  // The version to play when an advance ends, and its speed.
  std::optional<BattingShotSelection::BattingShotInformation> shotKeyToPLay;
  float animSpeed = 1;
  // Scene time of the clip's start and the sample frame of its hit event (-1 before any).
  double timePassed = 0;
  int currentFrame = -1;
  int startFrame = -1;
  // Clip start and hit events seen so far.
  int clipStarts = 0;
  int hitFrames = 0;

  void EventStart();
  void FrameStart() { EventStart(); }
  // The hit frame.
  void ShotStart() { FrameIncrement(); }
  void FrameIncrement();
  void ShotEnd() {}
  // The advance down the pitch: the walk starts, ends in the chosen stroke, the clip speed returns.
  void InitiateAdvanceMovement();
  void AdvanceComplete();
  void ResetAnimatorSpeed();
  bool moveToAdvance = false;
  float dist = 0;
  float deltaT = 0;

  // A second after the launch the computer batsman runs when no chasing fielder is within 5 of
  // the ball, and otherwise goes back into his crease if he advanced.
  void AiFirstRun();
  // Stops both balls and switches them off (the scene keeps one each, shown through the parent).
  void BallsDestroy();

 protected:
  void RegisterMethods(platform::MethodTable& table) const override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  bool UserBats() const;
  bool RemoteShot() const;
  ShotFacts GatherShotFacts(const BattingShotSelection& shots, bool replaying, bool remote) const;
  void ApplyShot(const ShotOutcome& shot);
  double ghostFiredAt_ = 0;
};
