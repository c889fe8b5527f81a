#pragma once
// The delivery controller of the match scene: conducts every ball from the moment the previous
// one is dead to the moment the next one leaves the bowler's hand (bowler model and side,
// introductions of a new batsman or bowler, run-up, the computer's or the user's choice of
// direction, length and speed, swing, speed and bounce, the ball's path), follows the ball's
// states and, when the ball is dead, lets the bowler walk back, counts the ball and prepares the
// next. Most other components read its fields directly through the single instance.
//
// Choices worth knowing:
// - A length and combination with no quadrant for the drawn swing code falls back to a quadrant
//   of the same length and combination drawn from all of them, with a warning; with no quadrant
//   there at all the marker stays where it is (an error in the log).
// - A bowling action with no matching release-point entry falls back, with a warning, to the
//   last position of the last entry of the bowler's family in the same list, else to the list's
//   first position, else to `ballStartPoint`.
// - The factors of each delivery go into the replay record (`BallParameters`); a replay rebuilds
//   the ball from them instead of drawing new ones.
// - A four or six whose ball was already counted before the boundary's fade ended (its record is
//   no longer the current one) is not ended a second time.
// - An innings with an empty bowling line-up still takes the match controller's bowler.
// - The user drags the pitch marker with the first touch, seen through the lowest-depth live camera
//   (the main camera).
// - The first ball the user faces once the batting tutorial is done shows the batting hint (not
//   the bowling one) and waits for its tap.
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "data/MatchTypes.h"
#include "data/PF_Player.h"
#include "data/PF_PlayerBowlingData.h"
#include "match/BallDirection.h"
#include "platform/Component.h"
#include "platform/PlistValue.h"
#include "platform/SingleInstance.h"
#include "presentation/CameraStyle.h"

class Ball;
class BallAfterHit;
class BattingShotSelection;
class BowlerCharacterstics;
class BowlerMovement;
class FielderAI;
class FielderManager;
class PerBallData;
class PitchCharacterstics;
class ThrowBall;
class WicketsManager;
class ZFollow;
namespace platform {
class Animator;
class SceneObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace platform

class Controller : public platform::Component, public platform::SingleInstance<Controller> {
 public:
  enum class BallState : std::int32_t {
    bs_Runup = 0,
    bs_Bowled = 1,
    bs_InPlay = 2,
    bs_Boundary = 3,
    bs_Fielded = 4,
    bs_Caught = 5,
    bs_Thrown = 6,
    bs_Collected = 7,
    bs_BallDead = 8
  };
  enum class PitchSide : std::int32_t { ps_Left = 0, ps_Right = 1 };
  enum class SwingInput : std::int32_t { si_Left = -1, si_Straight = 0, si_Right = 1 };
  enum class SwingTypes : std::int32_t { L = -1, S = 0, R = 1 };
  enum class BatsmanToBowlerCombination : std::int32_t { RL = 0, RR = 1, LL = 2, LR = 3 };
  enum class BallLength : std::int32_t {
    None = -1,
    YorkerLength = 0,
    FullLength = 1,
    GoodLength = 2,
    ShortLength = 3
  };
  // The display's direction classes.
  using BallDirection = ::BallDirection;

  struct BallReleasePoint {
    // "fast", "medium" or "spin".
    std::string bowlerType;
    // One release position per action variant.
    std::vector<platform::SceneObject*> actionList;
  };

  // One quadrant of the bowling options table.
  class QuadrantData {
   public:
    QuadrantData() = default;
    QuadrantData(const platform::PlistValue& zHash, const platform::PlistValue& qHash);
    float x1 = 0, x2 = 0, z1 = 0, z2 = 0;
    int qNumber = 0;
    std::vector<std::string> swingCodes;
    void LogQuadrantValues() const {}
  };

  static Controller* Instance() { return Get(); }
  // The live controller's batting pair, or nullptr.
  static BattingShotSelection* BattingPair() { return Get() ? Get()->battingShotSelection : nullptr; }

  // Ball and its flight.
  float boundaryDist = 0;
  glm::vec3 shotHitPoint{0.0f};
  std::vector<BallReleasePoint> releasePointsList;
  std::vector<BallReleasePoint> releasePointsListLefty;
  std::vector<BallReleasePoint> releasePointsListATW;
  std::vector<BallReleasePoint> releasePointsListLeftyATW;
  // The path point at which the computer batsman plays, set as each delivery is built.
  int aiShotFrame = 23;
  BallState ballState = BallState::bs_Runup;
  bool bouncedThisPlay = false;
  bool startAnim = true;
  int ballId = 0;
  // The current ball reached the boundary.
  bool boundary = false;
  platform::ui::Slider* swingSlider = nullptr;
  platform::ui::Slider* speedSlider = nullptr;
  platform::ui::Slider* bounceSlider = nullptr;
  platform::ui::Text* swingText = nullptr;
  platform::ui::Text* speedText = nullptr;
  platform::ui::Text* bounceText = nullptr;
  float swingFactor = 0;
  float speedFactor = 50;
  float bounceFactor = 1;
  platform::SceneObject* ballStartPoint = nullptr;
  platform::SceneObject* ballEndPosition = nullptr;
  platform::SceneObject* ballOnPitchPosition = nullptr;
  platform::SceneObject* ballWicketsPosition = nullptr;
  platform::SceneObject* BallRotatingHighlighter = nullptr;
  glm::vec3 ballOnPitchSpotLastPositionReference{0.0f};
  platform::SceneObject* BowlerGameobject = nullptr;
  BallAfterHit* ballAfterHit = nullptr;
  ::ThrowBall* throwballSphere = nullptr;
  PitchSide bowlerPitchSide = PitchSide::ps_Left;
  bool showLogs = false;
  Ball* ballPath = nullptr;
  platform::SceneObject* pathDrawPrefab = nullptr;
  platform::SceneObject* pathDrawPrefab2 = nullptr;
  bool drawDebugObjects = true;
  bool validStart = false;

  // Pitch geometry (markers under the pitch).
  platform::SceneObject *topLeft = nullptr, *topRight = nullptr, *centerLeft = nullptr,
                        *centerRight = nullptr, *bottomLeft = nullptr, *bottomRight = nullptr;
  platform::SceneObject *userTopLeft = nullptr, *userTopRight = nullptr, *userCenterLeft = nullptr,
                        *userCenterRight = nullptr, *userBottomLeft = nullptr, *userBottomRight = nullptr;
  platform::SceneObject *leftSideWide = nullptr, *rightSideWide = nullptr;
  platform::SceneObject *leftStump = nullptr, *rightStump = nullptr;

  // Control flags and links.
  bool enableBallPlace = false;
  bool enableBallPlaceAI = false;
  bool enableUserInput = false;
  BattingShotSelection* battingShotSelection = nullptr;
  PitchCharacterstics* pitchCharacteristics = nullptr;
  bool mp_iswide = false;
  // The batting phone's wide verdict of this ball has come.
  bool mp_wideCalled = false;
  bool MP_LockBallBounce = false;
  bool mp_BallBounce = false;
  float speedInput = 0;
  std::shared_ptr<PF_Player> BatsmanCelebrating;
  platform::SceneObject* BatsmanCelebratingGO = nullptr;
  SwingInput swingInput = SwingInput::si_Straight;
  WicketsManager* wicketManager = nullptr;
  std::uint32_t wicketsMask = 0;
  std::uint32_t batsmanMask = 0;
  bool BallTipRotation = true;
  // Developer switch, read in developer builds only: the computer pitches at TestBallPosition.
  bool TestBallPlacementEnable = false;
  glm::vec3 TestBallPosition{0.0f};
  Ball* ball = nullptr;
  bool inPlay = false;
  float timer = 0;
  float maxTime = 0.5f;
  float releaseDistance = 0;
  bool shotFrame = false, inputFrame = false, minFrames = false;

  // Bowlers.
  std::shared_ptr<PF_Player> currentBowlerPlayerData;
  int currentBowlerIndex = 0;
  // One bowler model per bowler type.
  std::vector<platform::SceneObject*> bowlerGameObjects;
  std::vector<BowlerMovement*> bowlerMovement;
  // The movement of the bowler type in use; none before one is chosen.
  BowlerMovement* CurrentMovement() const;
  std::vector<platform::Animator*> bowlerAnimators;
  std::vector<BowlerCharacterstics*> bowlerCharacteristics;
  ZFollow* bowlerFollowObject = nullptr;
  std::vector<glm::vec3> ballReleasePoints;
  platform::SceneObject* ballCurrentPoint = nullptr;
  bool isOverTheWicket = true;
  platform::SceneObject* startingPoint = nullptr;
  platform::SceneObject* BaseParent = nullptr;
  bool IsLefttHanded = false;
  int multiplicant = 1;
  glm::vec3 defaultStartPos{0.0f};

  // Sequencing.
  bool bowlerCutSceneDone = false;
  bool nextBallDone = false;
  bool sp_batsmanReady = false;
  bool nextBallCalled = false;

  // Replay and multiplayer parameters of the current ball.
  int replay_SI = 0;
  float replay_speedFill = 0;
  glm::vec3 replay_PitchPos{0.0f};
  int replay_FieldIndex = 0;
  bool mp_OtherReady = false;
  // Batting phone: this ball has come to its run-up and waits for the other phone's delivery. One
  // that arrives before (behind an innings' opening gates) is kept until then.
  bool mp_AwaitingDelivery = false;
  int mp_SI = 0;
  float mp_speedFill = 0;
  glm::vec3 mp_PitchPos{0.0f};
  int mp_FieldIndex = 0;
  BallDirection lastBallDirection = BallDirection::bd_Straight;
  float bowlSpeedExtra = 0;
  float wideLimitVal = 0.25f;
  BatsmanToBowlerCombination batsmanToBowlerCombo = BatsmanToBowlerCombination::RL;
  platform::PlistValue bowlerOptions;
  BallLength currentBallLength = BallLength::GoodLength;
  PlayerList allPlayers;
  // The bowling line-up of the innings.
  PlayerList bowlingLineUp;
  std::array<int, 4> fastIndexes{20, 25, 36, 40};
  std::array<int, 4> spinIndexes{20, 35, 45, 50};
  std::array<int, 4> medIndexes{20, 27, 38, 44};

  // Ball sequence.
  void NextBall(CameraStyle cameraStyle, bool transition);
  void SkippedBatsmanCutScene();
  void SkippedBowlerCutScene();
  void InvokeDelayedBowlStart(float time);
  void CancelAllInvokes();
  void DelayedBowlStart();
  void BowlerUICallBack();
  // Computes the delivery and builds its path; the new ball id.
  int StartBall();
  int ComputerShotFrame(const Ball& delivered) const;
  // Releases the ball when bId is the current ball's id.
  void ThrowBall(int bId);
  void ChangeBallState(BallState state);
  // Cancels a pending NextBall_i and, unless the state is bs_Runup, calls it after `secs`.
  void NextBallInvoke(float secs);
  // The end of a ball.
  void NextBall_i();
  float GetAddedTime() const;
  void EnableUserBowlingInputs();
  void DisableUserBowlingInputs();
  void MP_ParametersReceived(int sI, float speedFill, glm::vec3 pitchPos, int fieldIndex);
  // The draws of both phones alike from here, seeded from this ball's carried delivery.
  void MP_SeedDraws() const;
  void MP_OtherIsReady();
  void MP_SetBall();
  // Both phones build the delivery from the carried values alone: the game's draws are seeded
  // from them, then the direction, the speed, the pitch point and the field are applied.
  void MP_ApplyDelivery();
  void MP_BallBounce(bool ballBounce);
  void MP_ClearInningData();
  void MP_ResetBallParameters();
  void ActiveCutSceneCanvas();
  void ActiveBowlingTapTC();

  // Bowlers.
  PF_PlayerBowlingData::BowlerType LoadCurrentBowlerPlayerData(const std::shared_ptr<PF_Player>& bowler,
                                                               const std::string& teamName,
                                                               const std::string& playerName);
  void PickupBowlerPoints();
  std::shared_ptr<PF_Player> AssignNextBowler();
  // With P the bowling side's eleven and N the innings' overs: for i in 0 .. N/2 - 1 appends
  // P[i + 2] then P[i + 1], each P[0] when beyond the eleven.
  void AutoCreateBowlingLineUp();
  // Strongest bowler first (selection sort; equal strengths keep their order).
  static PlayerList& Sort(PlayerList& players);
  void BowlerSwitchSide();
  // Back over the wicket at the end of an over.
  void BolwerSwitchToDefaultSide();
  PitchSide GetBowlerPitchSide() const;
  void AdjustNonStrikerRotation();
  void AssignBowlerLevel(int level);
  void BowlerWalk();
  void BowlerSkipToStart();
  platform::SceneObject* GetCurrentBowlerObject() const { return BowlerGameobject; }
  // Switches the current bowler from bowling to fielding and gives his fielder, if his model has one.
  FielderAI* GetCurrentBowlerFieldComponent();
  std::vector<FielderAI*> GetAllBowlerFieldComponents() const;
  void DisableAllBowlers();
  void EnableCurrentBowler();

  // Delivery parameters.
  platform::SceneObject* GetReleasePoint(const PF_PlayerBowlingData& bowlingData);
  void FindBatsmanToBowlerCombo();
  bool IsBowlerLefty() const;
  bool IsBowlerSpinner() const;
  BallType IntelligentPitchPosition(BallDirection ballDirection, BallLength ballLength);
  // The quadrant dictionary, or nullptr.
  const platform::PlistValue* ComputeX(BallDirection ballDirection, BallLength ballLength,
                                       const std::string& caseString);
  const platform::PlistValue* ComputeZ(BallLength ballLength) const;
  std::vector<int> GetPitchLengthDivIndex(const std::vector<float>& pitchLD) const;
  int RandomPitchPosition();
  BallDirection SetBallDirection(int sI);
  void SetSpeedFactor(float speedFill);
  void Replay_SetBall();
  bool CheckWide(glm::vec3 ballPos, bool wicketHit, bool batsmanHit) const;
  void ValueChangeCheck(float value);
  void ValueChangeCheckSpeed(float value);
  void ValueChangeCheckBounce(float value);
  int GetFrameForShotAI() const;
  // The user drags the pitch marker (run each frame while placing is allowed).
  void PlaceBallOnTouch();

  // Small operations.
  static std::string BallsToOvers(int balls);
  static bool IsBetween(double testValue, double bound1, double bound2);
  static int SelectRandomFrom(int a, int b, int c);
  static int SelectRandomFrom(int a, int b, int c, int d);
  static float SelectRandomFrom(float a, float b);
  static int SelectRandomFrom(int a, int b, int c, int d, int e);
  static int SelectRandomFrom(int a, int b, int c, int d, int e, int f);
  static float SelectRandomFrom(float a, float b, float c);
  static float SelectRandomFrom(float a, float b, float c, float d);
  BallDirection GetBallDirection() const { return lastBallDirection; }
  float GetBowlingSpeed() const { return bowlSpeedExtra; }
  // A preview of the current delivery on `ballPath`.
  void DrawBallPath();

  static const char* LengthName(BallLength length);
  static const char* ComboName(BatsmanToBowlerCombination combo);

  // ---- Tutorial: the first ball held back for its hint, the delivery's tutorial step ----
  // The first ball the user faces once the batting tutorial is done waits for the hint's tap.
  bool waitsForFirstBallTap = false;
  // Called by name a second after a touch on the pitch ends: offers the delivery's tutorial step
  // unless the power meter already shows.
  void TutorialBallSwing();
  // Shows the display's first-ball batting hint.
  void ActiveBattingTapTC();

 private:
  // Developer builds: left shift with X or Z speeds the game up or back to normal.
  void DeveloperTimeKeys();

 public:

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  platform::Routine BatsmanSideCam(float wait);
  platform::Routine BowlerSideCam(float wait);
  platform::Routine NextBallStart(float wait, CameraStyle cameraStyle, bool transition);
  platform::Routine BowlerRunupStart();
  // Bowling phone of a two-phone match: the delivery as chosen, applied here and sent.
  void SendDelivery();
  // The game's draws seeded from the carried delivery.
  void ComputerChoosesDelivery();
  // After three balls of four or more the computer sets another field (single-player, user batting).
  void ChangeFieldAfterBigHits();
  // The first ball the user bowls in a single-player innings, once the bowling tutorial is done.
  bool FirstBallHintDue() const;
  // The first ball the user faces in a single-player innings, once the batting tutorial is done.
  bool FirstBallBattingHintDue() const;
  void DrawFactors();
  void StoreFactors();
  void ShowBowlerIntroduction();
  float RandomSwing() const;
  float RandomBounce() const;
  BowlerCharacterstics* CurrentSkills() const;
  bool StrikerIsLefty() const;
  bool Multiplayer() const;
  // A multiplayer match in which this phone bowls.
  bool UserBowlsOnline() const;
  // The run-up's start (and the bowler's base) to the side isOverTheWicket now names.
  void MoveStartToSide();
  const std::vector<BallReleasePoint>& ReleaseList(bool leftArm) const;
  platform::SceneObject* FallbackReleasePoint(const std::vector<BallReleasePoint>& list,
                                              const std::string& family);

  // The end of a ball (NextBall_i), in its order.
  enum class BallEnd { Count, Replay, ReplayRunning };
  void ClearTheField();
  // The fielders' hold of the ball, the landing marker and the other phone's fielders.
  void ClearTheFieldersBall(FielderManager& field) const;
  // Switches the bowler's-end stumps' colliders on; a piece without one is logged and skipped.
  void EnableBowlerEndStumps();
  // A replay for this ball instead of counting it, or one already running.
  BallEnd ReplayForTheBall();
  // A catch, a gathered ball or a throw, to the match events' listeners.
  static void AnnounceFielding(BallState state, const PerBallData* current);
  void WalkBackAndCount();
  void ResetTheStrikersShot();
  void ResetTheBallsClocks();
  void ResetTheRunners();
  void ShowMilestone();
};
