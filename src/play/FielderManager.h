#pragma once
// The field: the presets the fielding side stands in (nine positions for a right-handed striker,
// read from "FieldGen/"), placing them (mirrored for a left-hander, with each fielder's place
// inside or outside the 30-unit ring), the field setter's stepping and availability, and the
// choice of the fielders who go after a struck ball.
//
// Choices worth knowing:
// - A preset that is missing, malformed or holds other than nine positions is reported at load
//   and left out; a preset index from a button or the other phone that lies outside the list of
//   available presets is ignored with a warning.
// - The computer's preset sets the setter's index to its place among the available presets,
//   which is its id when every preset loaded.
// - The boundary fielder is the candidate with the smallest time to the boundary point, a time
//   of 0 included.
// - Only fielders on the field (shown and switched on) are candidates for a struck ball: a hidden
//   one would be sent and never arrive.
// - A struck ball lying still in play that nobody goes after (the prediction sent nobody, or the
//   ball went otherwise than predicted) gets the nearest fielder on the field, who joins the
//   chasers, so that every ball inside the ground is fielded.
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/PF_Player.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class FielderAI;
class ThrowBallPath;

class FielderManager : public platform::Component, public platform::SingleInstance<FielderManager> {
 public:
  static FielderManager* Instance() { return Get(); }

  // One field preset.
  struct FieldData {
    int id = 0;
    std::string stadiumName;
    int fieldType = 0;
    // For a right-handed striker; entry i belongs to fielder i.
    std::vector<glm::vec3> fieldPositions;

    FieldData() = default;
    FieldData(int id, std::string stadiumName, int fieldType)
        : id(id), stadiumName(std::move(stadiumName)), fieldType(fieldType) {}

    template <class Self, class F>
    static void Fields(Self& self, F& f) {
      f("id", self.id);
      f("stadiumName", self.stadiumName);
      f("fieldType", self.fieldType);
      f("fieldPositions", self.fieldPositions);
    }
  };
  static constexpr int kDefensiveField = 0;
  static constexpr int kPowerPlayField = 1;
  static constexpr int kNormalField = 2;
  static constexpr int kTestMatchField = 3;
  static constexpr std::size_t kFieldPositions = 9;
  static constexpr float kRingRadius = 30;
  static constexpr const char* kStadium = "roma";

  // Presets 0..4, 5..8, 9..14 and the test-match presets.
  std::vector<FieldData> powerPlayFieldsForStadium;
  std::vector<FieldData> moderateFieldsForStadium;
  std::vector<FieldData> normalFieldsForStadium;
  std::vector<FieldData> testMatchFieldsForStadium;
  // What the field setter steps through.
  std::vector<FieldData> availablFields;
  // The preset the field setter shows, and the one last placed.
  int fieldIndex = 0;
  int FieldUnderUse = 0;
  // The nine fielders in hierarchy order; the current bowler's fielder is appended as a tenth
  // while a struck ball is fielded.
  std::vector<FielderAI*> fielders;
  // The centre of the fielding ring.
  glm::vec3 centerPoint{0.0f};

  // ---- Presets ----
  void GetFieldsFromJson(const std::string& stadiumName);
  // One preset resource; nothing (an error in the log) when it is missing, malformed or holds
  // other than nine positions.
  static std::optional<FieldData> ReadFieldData(const std::string& path);
  static std::optional<FieldData> ParseFieldData(const std::string& path, const std::string& text);
  // The label shown for a preset at `index` of the available presets; nothing for a type that
  // leaves the label as it was.
  static std::optional<std::string> FieldLabel(int fieldType, int index);
  // Why the field setter may not apply a preset of `fieldType` with `percentDone` of the
  // `totalOvers` bowled; nothing when it may (limited-overs matches).
  static std::optional<std::string> UnavailableMessage(int fieldType, float percentDone, int totalOvers);
  static bool IsInsideRing(glm::vec3 position, glm::vec3 centre);
  // A right-hander's position as the striker of that hand needs it.
  static glm::vec3 ForStriker(glm::vec3 position, bool lefty) {
    return lefty ? glm::vec3(-position.x, position.y, position.z) : position;
  }

  // ---- Placing the field ----
  void SetField(int index, bool identifyRing);
  void SetField(bool identifyRing) { SetField(fieldIndex, identifyRing); }
  void NextFieldSetting();
  void PreviousFieldSetting();
  void SetFieldFOrAI(const FieldData& fieldData);
  // The preset in use again, for the striker now at the crease (single-player, outside replays).
  void AdjustField();
  void ResetFieldPreset();
  void ResetFielders();
  // With exceptBowler the current bowler's own fielder is left as it is.
  void EnableAllFielders(bool exceptBowler = false);
  void DisableAllFielders(bool exceptBowler);
  // The first nine fielders only, never the appended bowler.
  void SetIdleAnimationStateOfAllFielders();
  void SetStraightIdleAnimationStateOfAllFielders();
  // Dresses the fielders as `players` in order, skipping the one who shows the current bowler.
  void SetFieldersPlayerCharacterstics(const PlayerList& players);
  platform::SceneObject* GetFielderTransform(const PF_Player& player) const;

  // ---- Choosing the fielders for a struck ball ----
  // A struck ball's predicted path (one point a physics step) with its drop and boundary points and
  // times, the shot's ray from the point of the stroke, and the look-ahead ball's lead.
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
  static constexpr float kStayRadius = 0.5f;
  static constexpr float kStayLength = 80;
  static constexpr float kStayHeight = 2.25f;

  std::uint32_t fielderMask = 0;
  std::vector<FielderAI*> activeFielders;
  int fieldersChasingBall = 0;
  float ghostTime = 0;
  platform::SceneObject* ballDropMarker = nullptr;
  int mp_FielderIndex = 0;
  bool mp_Catchable = false;
  std::vector<FielderAI*> mp_ActivateFielder;
  // The other phone sent the bowler after the ball before he joined the field here.
  bool mp_BowlerSentToChase = false;
  // The fielder whose mode changed last (the catcher after a catch).
  FielderAI* currentActiveFielder = nullptr;
  // A fielder holds the ball.
  bool isBallInHandOfFielder = false;
  // The scene's thrown-ball path: the fielders' throws to the keeper.
  ThrowBallPath* throwBallPath = nullptr;
  // On the bowling phone: the fielder who holds the ball until the batting phone's word that its
  // fielder has fielded, and whether that word came this ball.
  FielderAI* currentActiveFielder_mp = nullptr;
  bool mp_FielderCallReceived = false;
  bool mp_IsCatchOut = false;
  // The last hand-off and how many there were.
  HitBall lastHitBall;
  int hitBallsHandedOver = 0;

  void FindAndActivateFieldersNew(const HitBall& hit);
  void mp_FindActiveFielderGoToChase();
  // The nearest chasing fielder's distance to his ball; 999 when none chases.
  float GetClosestActiveFielderDistance() const;
  // Every fielder but `fielderAI` (none: every fielder) goes idle.
  void DeActivateOtherFielders(FielderAI* fielderAI);
  void WalkToStopFielder();
  void SetBallMarkerPosition(const std::vector<glm::vec3>& ball_path, int drop_index);
  void DeactiveExtraFielders(const platform::SceneObject& ball, float speed);
  void SetCurrentActiveFielder_MP(FielderAI* fielder) { currentActiveFielder_mp = fielder; }
  void MP_FielderCallReceived(bool isOut) {
    mp_FielderCallReceived = true;
    mp_IsCatchOut = isOut;
  }
  // Seconds a fielder needs to cover `distance`.
  static float TimeToCover(const FielderAI& fielder, float distance);

  // ---- A struck ball at rest that nobody goes after ----
  // Slower than this (units a second) and on the ground, the ball lies still.
  static constexpr float kRestingSpeed = 0.3f;
  static constexpr float kRestingHeight = 0.3f;
  // One candidate as the resting-ball watch sees him.
  struct RestingBallFielder {
    bool onField = false;
    // Chasing this ball, or waiting for, collecting or catching a ball.
    bool goingForBall = false;
    float distance = 0;
  };
  // The candidate to send to a ball lying still in play: the nearest on the field (the earliest on
  // equal distances); nothing when one already goes for it or none is on the field.
  static std::optional<std::size_t> ChaserForRestingBall(const std::vector<RestingBallFielder>& field);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  // How one candidate fares in the reach test.
  struct Reach {
    FielderAI* fielder = nullptr;
    // Reachable: his distance to the bat; otherwise to the point of the path he gets nearest to in time.
    float value = 0;
    bool reachable = false;
  };
  // Moves fielder i to position i of the preset, mirrored for a left-hander, facing the striker.
  void PlacePreset(const FieldData& preset, bool identifyRing);
  void ShowFieldSetter(const FieldData& preset, int index);
  static void RecordForReplay(const FieldData& preset);
  static FielderAI* CurrentBowlerFielder();
  static const PF_Player* CurrentBowlerPlayer();
  // A fielder's model is shown or hidden; a bowler's fielder is only switched on or off.
  static void SetFielderActive(FielderAI& fielder, bool on);

  void AddCurrentBowlerAsCandidate();
  bool SendFielderInTheLine(const HitBall& hit);
  bool StaysForTheBall(FielderAI& fielder, const HitBall& hit);
  bool SendCatcher(const HitBall& hit);
  Reach ReachTest(FielderAI& fielder, const HitBall& hit) const;
  // Sends a chaser to his intercept point; false when the choice ends there (the bowling phone's
  // reachable chaser).
  bool SendChaser(FielderAI& fielder, const HitBall& hit, bool reachable);
  void Chase(FielderAI& fielder, glm::vec3 point, const HitBall& hit, bool catchable) const;
  void SendToOtherPhone(const FielderAI& fielder, bool catchable) const;
  // The struck ball while it lies still in play, else nothing.
  static platform::SceneObject* RestingStruckBall();
  void SendSomeoneToTheRestingBall(platform::SceneObject& ball);
};
