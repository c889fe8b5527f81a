#pragma once
// The batting pair, the shot catalogue and the shot choice. The catalogue's strokes come from a
// data file; each stroke's recorded versions are loaded from "ShotsInformation/<Stroke>_<n>". A
// swipe (or the computer batsman) picks the strokes whose direction suits it, and every sample of
// every version is timed against the delivered ball; the version whose bat passes closest within
// the batsman's timing windows is played, delayed or sped up so that bat and ball meet.
//
// Choices worth knowing:
// - A "cIndex" version outside the stroke's version list is skipped with a warning.
// - The delay and speed of the played version are the ones worked out when it was recorded: a
//   later sample that records nothing (a late one, or an early one outside the window) leaves
//   them alone, so the stroke's hit event still meets the ball.
// - An early hit whose timing ratio has no positive denominator is not a hit; the shot's power
//   always lies in 5..100, so a launch is never infinite, negative or backwards.
// - The replay record takes the stroke entry of the version chosen now, not the last one played.
// - The shuffle draws from the game's one seeded random source.
// - A shot received from the other phone is checked (stroke in range, version known here, equal
//   and bounded sample lists, finite numbers) before anything is played; a bad one is dropped.
#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/EnumNames.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class Ball;
class BatsmanCharacteristics;
class BatsmanRunnerControl;
struct BatAnimParameters;
class PF_Player;
namespace platform {
class PlistValue;
}

class BattingShotSelection : public platform::Component {
 public:
  enum class BattingShotName : std::int32_t {
    LateCut = 0, Cut = 1, SquareCut = 2, SquareDrive = 3, OffDrive = 4, CoverDrive = 5,
    StraightDrive = 6, OnDrive = 7, Slog = 8, Pull = 9, Hook = 10, LegGlance = 11, DilScoop = 12,
    DefenceStraight = 13, DefenceLeg = 14, DefenceOff = 15, LateCutLoft = 16, CutLoft = 17,
    SquareDriveLoft = 18, OffDriveLoft = 19, CoverDriveLoft = 20, StraightDriveLoft = 21,
    OnDriveLoft = 22, SlogUnloft = 23, StraightSixLoft = 24, SweepWhileStanding = 25, Sweep = 26,
    AdvanceFineLegLoft = 27, LegSideLoft = 28, OffSideLoft = 29, OnSideLoft = 30, SwitchHit = 31,
    UpperCut = 32, StraightShotLoft = 33, OneKneeOffSideLoft = 34, OneHandedCutLoft = 35,
    UpperCutBackLoft = 36, HelicopterShotLoft = 37, OneHandHorizontalSlapLoft = 38, OffScoopLoft = 39,
    OvertheHeadLoft = 40, ReverseScoop = 41, ReverseSweep = 42, SweetSweep = 43, FullTossDrive = 44,
    BlockHoleDefence = 45, DeepBackwardPoint = 46, DeepFineLegPull = 47, SweepLoft = 48
  };
  static constexpr int kShotNameCount = 49;
  // The value's name exactly as trigger and resource names use it; empty outside the enumeration.
  static std::string_view ShotNameText(BattingShotName name);

  // One recorded version of a stroke.
  struct BattingShotInformation {
    BattingShotName parentName = BattingShotName::LateCut;
    std::int32_t index = 0;
    bool unlocked = false;
    std::int32_t firstFrameStartPos = 0;
    std::int32_t centerFrame = 0;
    std::int32_t playFramesCount = 0;
    std::vector<glm::vec3> batPositions;
    std::vector<glm::vec3> batRotation;
    std::vector<glm::quat> batQuaternions;
    std::int32_t fpsOverride = -1;

    // Samples a second; 30 when the version gives none.
    int Fps() const { return fpsOverride >= 1 ? fpsOverride : 30; }
    // "<Stroke>_<index>".
    std::string TriggerName() const;

    template <class Self, class F>
    static void Fields(Self& self, F& f) {
      f("parentName", self.parentName);
      f("index", self.index);
      f("unlocked", self.unlocked);
      f("firstFrameStartPos", self.firstFrameStartPos);
      f("centerFrame", self.centerFrame);
      f("playFramesCount", self.playFramesCount);
      f("batPositions", self.batPositions);
      f("batRotation", self.batRotation);
      f("batQuaternions", self.batQuaternions);
      f("fpsOverride", self.fpsOverride);
    }
  };

  // One catalogue stroke with its loaded versions.
  struct BattingShot {
    BattingShotName shotName = BattingShotName::LateCut;
    float minAngle = 0;
    float maxAngle = 0;
    bool loftSupported = false;
    bool unloftSupported = true;
    bool unlocked = true;
    float minHeight = 0;
    float maxHeight = 0;
    float minLoftedHeight = 0;
    float maxLoftedHeight = 0;
    std::vector<BattingShotInformation> shotVariety;

    template <class Self, class F>
    static void Fields(Self& self, F& f) {
      f("shotName", self.shotName);
      f("minAngle", self.minAngle);
      f("maxAngle", self.maxAngle);
      f("loftSupported", self.loftSupported);
      f("unloftSupported", self.unloftSupported);
      f("unlocked", self.unlocked);
      f("minHeight", self.minHeight);
      f("maxHeight", self.maxHeight);
      f("minLoftedHeight", self.minLoftedHeight);
      f("maxLoftedHeight", self.maxLoftedHeight);
      f("shotVariety", self.shotVariety);
    }
  };
  using ShotRef = std::shared_ptr<BattingShot>;
  using ShotList = std::vector<ShotRef>;

  // The authored catalogue as its data file holds it.
  struct ShotCatalogue {
    std::vector<BattingShot> battingShots;
    std::vector<BattingShot> defenceShots;
    std::vector<BattingShotName> specialShotsList;
    std::int32_t shotAngleDivider = 8;

    template <class Self, class F>
    static void Fields(Self& self, F& f) {
      f("battingShots", self.battingShots);
      f("defenceShots", self.defenceShots);
      f("specialShotsList", self.specialShotsList);
      f("shotAngleDivider", self.shotAngleDivider);
    }
  };
  static constexpr const char* kCatalogueResource = "DataFiles/ShotCatalogue";
  static constexpr const char* kShotsFolder = "ShotsInformation/";
  static constexpr const char* kSpecialShotsResource = "SpecialShots";

  // The batting pair.
  // The striker's runner.
  BatsmanRunnerControl* brControl = nullptr;
  // The two runners; entry 1 is the non-striker.
  std::vector<BatsmanRunnerControl*> strinkerNonStriker;

  // The bat met the ball on this delivery (on the other phone's report in a multiplayer match).
  bool hitSuccess = false;
  bool mp_hitSuccess = false;
  // Where a right-handed striker stands (runner 0's place when the component starts), and a
  // left-handed one (a scene value).
  glm::vec3 strikerStartPos{0.0f};
  platform::SceneObject* strikerStartPosLefty = nullptr;
  // The runner's player bats left-handed.
  static bool BatsLeftHanded(const BatsmanRunnerControl* runner);
  bool StrikerIsLefty() const;
  bool NonStrikerIsLefty() const;
  std::shared_ptr<PF_Player> Striker_Player() const;
  std::shared_ptr<PF_Player> Non_Striker_Player() const;
  // The pair changes ends: runner 1 becomes the striker.
  void SwitchStrikerNonStriker();
  // Both batsmen back at their creases, mirrored for left-handers, the striker idle facing the
  // bowler and the non-striker at the bowler's end of the bowler's side.
  void ResetBattingPositions();
  // The non-striker at the bowler's-end crease point of the bowler's side (left for ps_Right).
  void PlaceNonStrikerAtBowlersEnd();
  // The strike after a ball (odd runs, or the run-out rule), then both runners' running state cleared.
  void BallIncrementActions();
  void OverIncrementActions();
  // The batting side's eleven in order, none used yet.
  std::vector<std::shared_ptr<PF_Player>> remainingBatsmen;
  std::vector<std::shared_ptr<PF_Player>> usedBatsmen;
  void PopulateInitialBattingList();
  // Marks the player used even when he is not among the remaining ones.
  void UseBatsman(const std::shared_ptr<PF_Player>& player);
  void UseNextBatsman();
  // Puts the match's striker (non-striker) on runner 0 (1).
  void AssignStriker();
  void AssignNonStriker();
  void AssignStriker(const std::shared_ptr<PF_Player>& player);
  void AssignNonStriker(const std::shared_ptr<PF_Player>& player);
  // Show or hide both runners' models.
  void EnableBothBatsmen();
  void DisableBothBatsmen();

  // The catalogue.
  ShotList battingShots;
  ShotList battingShots_Original;
  ShotList defenceShots;
  std::vector<BattingShotName> specialShotsList;
  std::int32_t shotAngleDivider = 8;
  std::vector<ShotList> loftedDividedShots;
  std::vector<ShotList> unLoftedDividedShots;
  ShotList view_loftedDividedShots;

  // Replaces the catalogue by the data file's; false (with an error, nothing changed) when it is
  // missing or malformed, or has fewer than 3 buckets.
  bool LoadCatalogue(std::string_view resource = kCatalogueResource);
  static std::optional<BattingShotInformation> LoadShotInformation(BattingShotName name, int version);
  // Versions 0, 1, ... up to the first missing one.
  static std::vector<BattingShotInformation> LoadVersions(BattingShotName name);
  void LoadAllDefenseInformation();
  void SeperateValidLoftedUnloftedShots();
  void LoadAllTheShots_Conditional(bool enableAllSpecialShots);
  bool IsSpecialShot(const BattingShot& shot) const;
  void SetLockStateOfSpecialShot(BattingShot& shot) const;
  static std::int32_t Cast_GamePlayShots_To_MenuBattingShots(BattingShotName name);
  // The entry of the stroke being played, or nullptr.
  ShotRef GetBattingShot(BattingShotName name) const;
  // Whether `angle` lies in [lo, hi], split at 360 when hi < lo.
  static bool AngleInWindow(float angle, float lo, float hi);

  // Developer switches, read in developer builds only: repeat the last launch (its values are
  // written back here) and force an edge.
  bool useTestShotValues = false;
  bool testSnick = false;
  float testAngle = 0;
  float testSpeedFactor = 0;
  float testheightFactor = 0;

  // The shot choice.
  ShotList validShots;
  ShotList shotPool;
  float currentShotAngle = 0;
  Ball* ball = nullptr;
  std::optional<BattingShotInformation> bestShotVersion;
  float shotPowerPercentage = 100;
  float shotEarlyLate = 0;
  int shotFPS = 120;
  int closestBallPos = 0;
  // What the last evaluation decided, for the played shot and the replay record.
  float playDelay = 0;
  float playSpeed = 1;

  ShotList GetValidShotsForRange3(float angle, bool advance);
  ShotList GetValidShotsForAI(bool advance);
  void AdjustAndSelectBestVersionFromValidShots(bool advance);

  // The batsman's skill values the choice reads, percentages as 0..100.
  struct ChoiceSkills {
    float earlyTimingPercentage, lateTimingPercentage, maxAnimSpeed;
    float shotPowerPercentageAtAnimationSpeed1X, shotMaxPowerAtFastFramePercentage, powerMultiplier;
  };
  // What one choice times every version against: the delivered ball's path and where the ball is
  // on it, the advance's added time and walk, and the batsman's frame (the bat points are in it).
  struct ChoiceFacts {
    const std::vector<glm::vec3>* path = nullptr;
    int maxPointsOnPath = 0;
    int ballMovePoints = 0;
    float added = 0;
    bool advance = false;
    glm::mat4 toWorld{1.0f};
    glm::vec3 offset{0.0f};
    ChoiceSkills skills{};
  };
  // The choice's working values, carried across all strokes and versions, and what it found.
  struct Evaluation {
    float delay = 0;
    // The miss to beat, and the hit threshold a closer hit must pass.
    float bestMiss = 10;
    float threshold = 0.4f;
    float speed = 1;
    float current = 1;
    const BattingShotInformation* best = nullptr;
    // The closest miss came after the stroke would have met the ball.
    bool lateMiss = false;
    bool hitSuccess = false;
    float shotPowerPercentage = 0;
    float shotEarlyLate = 0;
    // Of the last sample examined: its version's rate, its nearest path point and the debug flag.
    int shotFPS = 120;
    int closestBallPos = 0;
    bool minFrames = false;
  };
  // Every sample of one version timed against the ball; returns the evaluation carried on.
  static Evaluation EvaluateVersion(const ChoiceFacts& facts, Evaluation e, const BattingShotInformation& version);
  // A uniform shuffle drawn from the game's random source.
  template <class T>
  static void Randomize(std::vector<T>& list);
  // 0 .. count - 1 from the game's random source.
  static int RandomIndex(int count);
  void PlayShot(const BattingShotInformation& version, float speed);
  void PlayAdvance(const BattingShotInformation& version, float speed);
  void GoToIdleAfterShotPlayed();

  // The other phone's shot.
  int mp_shotFrame = -1;
  std::optional<BattingShotInformation> mp_bsi;
  std::optional<BattingShot> mp_bs;
  float mp_timeDiff = 0;
  float mp_animSpeed = 1;
  bool mp_advance = false;
  float mp_timing = 0;
  // False, with a warning and nothing changed, when the shot fails the checks.
  bool MP_SelectShotOnRPC(int shotFrame, bool hit, const std::string& versionJson, float delay, float speed,
                          bool advance, float x, float y, float z, const std::string& shotJson, float timing);
  void MP_SelectShotAfterRPC();
  // The stroke entry as the other phone gets it: its own limits without its versions (the version
  // played goes on its own), which would make it longer than a call's text may be.
  static std::string StrokeTextForTheOtherPhone(const BattingShot& stroke);
  void MP_ResetShotParameters();

  // "shot <Stroke>_<n> hit" (or "miss"), or "shot none".
  std::string Describe() const override;

 protected:
  void OnStart() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  // The untrained batsman's values when there are none.
  static ChoiceSkills SkillsOf(const BatsmanCharacteristics* skills);
  void CompleteChoice(bool advance);
  void PlayRandomMiss(bool advance);
  void ShowMissedTiming(bool late) const;
  void StartPlay(float delay, const BattingShotInformation& version, float speed, bool advance);
  void RecordShot(const BattingShotInformation& version, float delay, float speed, bool advance) const;
  // Batting phone of a two-phone match: the chosen version and the shot it makes, to the other phone.
  void SendShot(const BattingShotInformation& version, float delay, float speed, bool advance) const;
  void AddBucketWindow(const ShotList& pool, float lo, float hi);
  void AddDefenceShots();
  // A replay plays the recorded shot: its hit, delay, speed, advance and timing.
  const BatAnimParameters& TakeFromRecord(float& delay, float& speed, bool& advance);
  void ApplySpecialShotList(const platform::PlistValue& list, bool enableAllSpecialShots);
  // The special-shot list, read at the match's first innings start; nothing when it is missing or
  // malformed.
  const platform::PlistValue* SpecialShotList();
  platform::Routine PlayBestShotAfter(float delay, BattingShotInformation version, float speed, bool advance);

  bool specialShotsRead_ = false;
  std::shared_ptr<const platform::PlistValue> specialShots_;
};

template <>
struct EnumEntries<BattingShotSelection::BattingShotName> {
  using N = BattingShotSelection::BattingShotName;
  static constexpr std::array<std::pair<N, std::string_view>, 49> values{{
      {N::LateCut, "LateCut"}, {N::Cut, "Cut"}, {N::SquareCut, "SquareCut"}, {N::SquareDrive, "SquareDrive"},
      {N::OffDrive, "OffDrive"}, {N::CoverDrive, "CoverDrive"}, {N::StraightDrive, "StraightDrive"},
      {N::OnDrive, "OnDrive"}, {N::Slog, "Slog"}, {N::Pull, "Pull"}, {N::Hook, "Hook"},
      {N::LegGlance, "LegGlance"}, {N::DilScoop, "DilScoop"}, {N::DefenceStraight, "DefenceStraight"},
      {N::DefenceLeg, "DefenceLeg"}, {N::DefenceOff, "DefenceOff"}, {N::LateCutLoft, "LateCutLoft"},
      {N::CutLoft, "CutLoft"}, {N::SquareDriveLoft, "SquareDriveLoft"}, {N::OffDriveLoft, "OffDriveLoft"},
      {N::CoverDriveLoft, "CoverDriveLoft"}, {N::StraightDriveLoft, "StraightDriveLoft"},
      {N::OnDriveLoft, "OnDriveLoft"}, {N::SlogUnloft, "SlogUnloft"}, {N::StraightSixLoft, "StraightSixLoft"},
      {N::SweepWhileStanding, "SweepWhileStanding"}, {N::Sweep, "Sweep"},
      {N::AdvanceFineLegLoft, "AdvanceFineLegLoft"}, {N::LegSideLoft, "LegSideLoft"},
      {N::OffSideLoft, "OffSideLoft"}, {N::OnSideLoft, "OnSideLoft"}, {N::SwitchHit, "SwitchHit"},
      {N::UpperCut, "UpperCut"}, {N::StraightShotLoft, "StraightShotLoft"},
      {N::OneKneeOffSideLoft, "OneKneeOffSideLoft"}, {N::OneHandedCutLoft, "OneHandedCutLoft"},
      {N::UpperCutBackLoft, "UpperCutBackLoft"}, {N::HelicopterShotLoft, "HelicopterShotLoft"},
      {N::OneHandHorizontalSlapLoft, "OneHandHorizontalSlapLoft"}, {N::OffScoopLoft, "OffScoopLoft"},
      {N::OvertheHeadLoft, "OvertheHeadLoft"}, {N::ReverseScoop, "ReverseScoop"},
      {N::ReverseSweep, "ReverseSweep"}, {N::SweetSweep, "SweetSweep"}, {N::FullTossDrive, "FullTossDrive"},
      {N::BlockHoleDefence, "BlockHoleDefence"}, {N::DeepBackwardPoint, "DeepBackwardPoint"},
      {N::DeepFineLegPull, "DeepFineLegPull"}, {N::SweepLoft, "SweepLoft"},
  }};
};

template <class T>
void BattingShotSelection::Randomize(std::vector<T>& list) {
  std::vector<T> shuffled;
  shuffled.reserve(list.size());
  while (!list.empty()) {
    const auto at = static_cast<std::size_t>(RandomIndex(static_cast<int>(list.size())));
    shuffled.push_back(std::move(list[at]));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
  }
  list = std::move(shuffled);
}
