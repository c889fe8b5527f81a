/*
 * Turns the chosen swing, speed and length into the factors, pitching spot and release point of a
 * delivery, and judges wides. SetBallDirection picks swing, speed and bounce and returns the
 * resulting direction; SetSpeedFactor then replaces its speed. IntelligentPitchPosition places the
 * bowler's spot from the quadrants in bowlerOptions, which it looks up by the striker and bowler
 * combination, so FindBatsmanToBowlerCombo has to run first. PlaceBallOnTouch lets the user drag
 * the same spot instead. The state they share is the ballOnPitchPosition marker and the three
 * factors, which DrawBallPath reads for its preview.
 */
#include "match/Controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "data/NumberText.h"
#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "match/Ball.h"
#include "match/ControllerInternal.h"
#include "match/PerBallData.h"
#include "platform/DeveloperBuild.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerCharacterstics.h"
#include "presentation/ActionReplayManager.h"

using namespace controller_internal;

namespace {

// SetSpeedFactor marks the ball a no-ball only above this fill, so a fill of exactly 0.73 stays
// legal.
constexpr float kNoBallFill = 0.73f;

// The first four types, 0 to 3, are the fast and medium bowlers. The unsigned cast turns a
// negative value into a very large one, which would count as spin as well; GetFrameForShotAI rules
// out UNDEFINED separately.
bool Spinner(BowlerType type) {
  return static_cast<std::uint32_t>(type) > 3u;
}

// A decimal text, or a real or integer that a float holds; anything else given reads as 0.
float ParseNumber(const platform::PlistValue& value) {
  // A missing value is normal in the options and reads as 0 without a warning.
  if (value.IsNone()) return 0;
  if (value.IsString()) {
    if (const auto number = NumberText::ParseDecimal(value.AsString())) return *number;
    platform::Log::Warning("bowling options: \"{}\" is not a number", value.AsString());
    return 0;
  }
  // The NaN default makes a value of a wrong kind fail the finite test below, so it ends in the
  // warning and not as a silent 0.
  const double real = value.AsReal(std::numeric_limits<double>::quiet_NaN());
  // The range is tested before the cast because converting a double that no float can hold is
  // undefined. A value of 1e39 is finite as a double but too large here, so it reads as 0.
  if (std::isfinite(real) && std::abs(real) <= std::numeric_limits<float>::max())
    return static_cast<float>(real);
  platform::Log::Warning("bowling options: a value that is no finite number reads as 0");
  return 0;
}

// These letters have to match the swingCodes texts of the options exactly; any direction but right
// and left gives S.
const char* SwingCodeName(Controller::BallDirection direction) {
  if (direction == Controller::BallDirection::bd_Right) return "R";
  if (direction == Controller::BallDirection::bd_Left) return "L";
  return "S";
}

// An empty code list matches no swing, so such a quadrant is reached only through ComputeX's
// fallback to all well-formed quadrants.
bool HasCode(const platform::PlistValue& quadrant, std::string_view code) {
  const auto codes = quadrant.Get("swingCodes").Elements();
  return std::any_of(codes.begin(), codes.end(),
                     [&](const platform::PlistValue& c) { return c.AsString() == code; });
}

// A quadrant is a dictionary whose swing codes, when given, are a list and whose x values, when
// given, are a dictionary.
bool WellFormedQuadrant(const platform::PlistValue& quadrant) {
  const platform::PlistValue& codes = quadrant.Get("swingCodes");
  const platform::PlistValue& x = quadrant.Get("xValues");
  return quadrant.IsDict() && (codes.IsNone() || codes.IsArray()) && (x.IsNone() || x.IsDict());
}

}  // namespace

// ---- QuadrantData ----

Controller::QuadrantData::QuadrantData(const platform::PlistValue& zHash, const platform::PlistValue& qHash) {
  // The x range belongs to one quadrant, while the z range comes from the length and is shared by
  // all its quadrants.
  const platform::PlistValue& x = qHash.Get("xValues");
  x1 = ParseNumber(x.Get("x1"));
  x2 = ParseNumber(x.Get("x2"));
  z1 = ParseNumber(zHash.Get("z1"));
  z2 = ParseNumber(zHash.Get("z2"));
  qNumber = static_cast<int>(qHash.Get("qNumber").AsInt(qNumber));
  for (const platform::PlistValue& code : qHash.Get("swingCodes").Elements())
    swingCodes.push_back(code.AsString());
}

// ---- delivery parameters ----

const std::vector<Controller::BallReleasePoint>& Controller::ReleaseList(bool leftArm) const {
  // The four lists are chosen by two questions, the side of the wicket and the bowling arm.
  if (isOverTheWicket) return leftArm ? releasePointsListLefty : releasePointsList;
  return leftArm ? releasePointsListLeftyATW : releasePointsListATW;
}

// Tries the nearest substitute first: the last point of the family, then the first point of any
// family, then ballStartPoint. Null points are passed over in both searches. A request for variant
// 5 in a family with two points therefore gets the one at index 1.
platform::SceneObject* Controller::FallbackReleasePoint(const std::vector<BallReleasePoint>& list,
                                                        const std::string& family) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->bowlerType == family && !it->actionList.empty() && it->actionList.back())
      return it->actionList.back();
  for (const BallReleasePoint& entry : list)
    if (!entry.actionList.empty() && entry.actionList.front()) return entry.actionList.front();
  return ballStartPoint;
}

// The action name is split at its first underscore into a family and a variant index. A name such
// as fast_1 asks for index 1 of the fast family; without an underscore, or with a suffix that is
// no whole number, index 0 is used.
platform::SceneObject* Controller::GetReleasePoint(const PF_PlayerBowlingData& bowlingData) {
  const std::string action(EnumNames<PF_PlayerBowlingData::BowlerAction>::Name(bowlingData.bowlerAction));
  const auto split = action.find('_');
  const std::string family = action.substr(0, split);
  const int variant =
      split == std::string::npos ? 0 : NumberText::ParseWholeNumber(action.substr(split + 1)).value_or(0);
  const auto& list = ReleaseList(bowlingData.IsLeftHanded());
  // The loop runs to the end, so among several entries of one family the last one that is long
  // enough wins.
  platform::SceneObject* found = nullptr;
  for (const BallReleasePoint& entry : list)
    if (entry.bowlerType == family && static_cast<int>(entry.actionList.size()) > variant)
      found = entry.actionList[static_cast<std::size_t>(variant)];
  if (found) return found;
  platform::Log::Warning("no release point for the action \"{}\"; another of the same list is used", action);
  return FallbackReleasePoint(list, family);
}

// The first letter is the striker's hand and the second follows the side the ball is released
// from. For a right-handed striker, a right-arm bowler gives RL over the wicket and RR around it,
// and a left-arm bowler the reverse. The stored result goes stale when the striker, the bowler or
// the side of the wicket changes.
void Controller::FindBatsmanToBowlerCombo() {
  const bool lefty = StrikerIsLefty();
  const bool second = IsBowlerLefty() == isOverTheWicket;  // R
  if (!lefty) {
    batsmanToBowlerCombo = second ? BatsmanToBowlerCombination::RR : BatsmanToBowlerCombination::RL;
  } else {
    batsmanToBowlerCombo = second ? BatsmanToBowlerCombination::LR : BatsmanToBowlerCombination::LL;
  }
}

// Without a match or a bowler the answer is false, so the combination is worked out as for a
// right-arm bowler.
bool Controller::IsBowlerLefty() const {
  const MatchController* match = Match();
  return match && match->bowler && match->bowler->playerBowlingData.IsLeftHanded();
}

bool Controller::IsBowlerSpinner() const {
  const MatchController* match = Match();
  return match && match->bowler && Spinner(match->bowler->playerBowlingData.bowlerType);
}

// The result points into bowlerOptions and must not be kept across a change of the options.
// Missing z values give null silently, malformed ones with a warning.
const platform::PlistValue* Controller::ComputeZ(BallLength ballLength) const {
  const platform::PlistValue& z = bowlerOptions.Get(LengthName(ballLength)).Get("zValues");
  if (z.IsDict()) return &z;
  if (!z.IsNone())
    platform::Log::Warning("bowling options: the z values of {} are malformed", LengthName(ballLength));
  return nullptr;
}

// Picks at random among the quadrants whose codes include the wanted swing. Although the method is
// const, it may write a qNumber into the options, and its result points into them.
const platform::PlistValue* Controller::ComputeX(BallDirection ballDirection, BallLength ballLength,
                                                 const std::string& caseString) {
  const std::string_view code = SwingCodeName(ballDirection);
  platform::PlistValue* length = bowlerOptions.Find(LengthName(ballLength));
  platform::PlistValue* combo = length ? length->Find(caseString) : nullptr;
  platform::PlistValue* quadrants = combo ? combo->Find("quadrants") : nullptr;
  const std::span<platform::PlistValue> all =
      quadrants ? quadrants->Elements() : std::span<platform::PlistValue>();
  std::vector<const platform::PlistValue*> wellFormed, candidates;
  for (std::size_t i = 0; i < all.size(); ++i) {
    platform::PlistValue& quadrant = all[i];
    if (!WellFormedQuadrant(quadrant)) {
      platform::Log::Warning("bowling options: quadrant {} of {} {} is malformed and skipped", i + 1,
                             LengthName(ballLength), caseString);
      continue;
    }
    // The number is the quadrant's 1-based place in the whole list, malformed ones included: if
    // the first is skipped, the second still becomes 2.
    if (quadrant.Get("qNumber").IsNone()) quadrant.Set("qNumber", static_cast<int>(i + 1));
    wellFormed.push_back(&quadrant);
    if (HasCode(quadrant, code)) candidates.push_back(&quadrant);
  }
  // Null makes IntelligentPitchPosition return without moving the marker.
  if (wellFormed.empty()) {
    platform::Log::Error("INVALID DELIVERY - NO QUADRANT FOUND ({} {})", LengthName(ballLength), caseString);
    return nullptr;
  }
  // A swing that no quadrant lists still gets a spot, drawn from all well-formed quadrants of this
  // length and combination.
  if (candidates.empty()) {
    platform::Log::Warning(
        "INVALID DELIVERY - NO QUADRANT FOUND for swing {} ({} {}); any quadrant of them is used", code,
        LengthName(ballLength), caseString);
    candidates = wellFormed;
  }
  // The upper bound is exclusive, and candidates holds at least one entry by now, so the index is
  // in range.
  return candidates[static_cast<std::size_t>(
      platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Returns the 1-based numbers of the bands between neighbouring depths that hold no boundary. With
// depths -9.1, -6.57, -4.03 and -1.5, a boundary at -5 removes band 2 and leaves 1 and 3. A
// boundary exactly on an edge removes neither neighbour, and fewer than two depths give no band.
std::vector<int> Controller::GetPitchLengthDivIndex(const std::vector<float>& pitchLD) const {
  std::vector<int> out;
  if (pitchLD.size() < 2) return out;
  const MatchController* match = Match();
  const std::vector<float> boundaries =
      match ? match->GetZPosForBoundaryInBallRange(2) : std::vector<float>{};
  for (std::size_t i = 0; i + 1 < pitchLD.size(); ++i) {
    // Ordering the two ends lets the depths run in either direction.
    const float lo = std::min(pitchLD[i], pitchLD[i + 1]);
    const float hi = std::max(pitchLD[i], pitchLD[i + 1]);
    const bool removed =
        std::any_of(boundaries.begin(), boundaries.end(), [&](float z) { return z > lo && z < hi; });
    if (!removed) out.push_back(static_cast<int>(i + 1));
  }
  return out;
}

MatchController::BallType Controller::IntelligentPitchPosition(BallDirection ballDirection,
                                                               BallLength ballLength) {
  MatchController* match = Match();
  // One draw from 0 to 99 decides the kind of ball: 0 to 3 aims wide unless the bowler is a
  // spinner, 4 is a no-ball for any bowler, and the rest are ordinary. An aimed wide is still
  // returned as legit, because CheckWide judges a wide from the ball's position.
  const int a = platform::Random::Range(0, 100);
  // A no-ball as the last entry of the over makes the current ball a free hit. This comes before
  // the quadrant lookup, so it holds even when the method returns early.
  if (match && !match->overBallData.empty() && match->overBallData.back() &&
      match->overBallData.back()->ball == MatchController::BallType::noBall && match->CurrentBallDataStats)
    match->CurrentBallDataStats->isFreeHit = true;
  const bool spinner = IsBowlerSpinner();
  const bool aimWide = a <= 3 && !spinner;
  MatchController::BallType result =
      a == 4 ? MatchController::BallType::noBall : MatchController::BallType::legit;

  // A band is drawn but the depth comes from the quadrant; the draw keeps the random sequence.
  if (topLeft && centerLeft) {
    // Four evenly spaced depths enclose three bands of equal length.
    const float from = topLeft->localPosition().z;
    const float to = centerLeft->localPosition().z;
    std::vector<float> bounds;
    for (int i = 0; i < 4; ++i) bounds.push_back(from + (to - from) * static_cast<float>(i) / 3.0f);
    const std::vector<int> bands = GetPitchLengthDivIndex(bounds);
    if (!bands.empty()) platform::Random::Range(0, static_cast<int>(bands.size()));
  }

  const platform::PlistValue* qHash = ComputeX(ballDirection, ballLength, ComboName(batsmanToBowlerCombo));
  const platform::PlistValue* zHash = ComputeZ(ballLength);
  // Without a quadrant or a z range the marker keeps its former spot, but the drawn kind of ball
  // is still returned.
  if (!qHash || !zHash) return result;
  const QuadrantData q(*zHash, *qHash);
  float x = 0;
  if (aimWide) {
    // The aim is either the off-side wide line or the leg stump. For a right-hander bd_Left means
    // leftSideWide and other directions rightStump; for a left-hander bd_Left means leftStump and
    // the others rightSideWide.
    const bool classZero = ballDirection == BallDirection::bd_Left;
    platform::SceneObject* line =
        StrikerIsLefty() ? (classZero ? leftStump : rightSideWide) : (classZero ? leftSideWide : rightStump);
    x = line ? line->position().x : 0.0f;
  } else {
    // The options count x and z with the opposite sign to the scene, so both draws are negated. An
    // x range of 0.1 to 0.3 puts the ball between -0.3 and -0.1, and positive z values land in the
    // keeper's half.
    x = -platform::Random::Range(q.x1, q.x2);
  }
  const float z = -platform::Random::Range(q.z1, q.z2);
  if (ballOnPitchPosition) {
    // A developer build can pin the spot to TestBallPosition; otherwise that field records the
    // spot just used. Only x and z are replaced, so the marker keeps its height above the pitch.
    if (platform::kDeveloperBuild && TestBallPlacementEnable) {
      ballOnPitchPosition->SetLocalPosition(TestBallPosition);
    } else {
      ballOnPitchPosition->SetLocalPosition(glm::vec3(x, ballOnPitchPosition->localPosition().y, z));
      TestBallPosition = ballOnPitchPosition->localPosition();
    }
  }
  BallTipRotation = false;
  if (GameplayTutorial* tutorial = GameplayTutorial::Instance())
    tutorial->StartBattingTutorial(GameplayTutorial::TutorialMenus::tm_Batting_SetBatsmanPos, 0);
  return result;
}

// Draws a spot in the rectangle between the topLeft, centerRight and centerLeft markers. It
// returns 0 whether or not the marker moved.
int Controller::RandomPitchPosition() {
  if (!ballOnPitchPosition || !topLeft || !centerRight || !centerLeft) return 0;
  const float x = platform::Random::Range(topLeft->localPosition().x, centerRight->localPosition().x);
  const float z = platform::Random::Range(topLeft->localPosition().z, centerLeft->localPosition().z);
  ballOnPitchPosition->SetLocalPosition(glm::vec3(x, ballOnPitchPosition->localPosition().y, z));
  return 0;
}

Controller::BallDirection Controller::SetBallDirection(int sI) {
  ActionReplayManager* replay = ActionReplayManager::instance();
  // A running replay substitutes the recorded input and skips the recording below, so the stored
  // values are not overwritten by a replay.
  if (ActionReplayManager::Running() && replay) {
    sI = replay->ball_parameters.sI;
  } else {
    replay_SI = sI;
    if (UserBowlsOnline()) mp_SI = sI;
  }
  // Inputs below 2 map to the enumerator of the negated value, so 1 becomes -1; from 2 upwards the
  // swing is straight.
  swingInput = sI < 2 ? static_cast<SwingInput>(-sI) : SwingInput::si_Straight;
  const BowlerCharacterstics* skills = CurrentSkills();
  swingFactor = RandomSwing();
  // Only a bowler who is no spinner and bowls straight gets the slower random speed. Without
  // skills the middle value 0.5 is used.
  const float v = skills ? (sI < 2 || IsBowlerSpinner() ? skills->GetFastestRandomSpeedForBowler()
                                                        : skills->GetLowestRandomSpeedForBowler())
                         : 0.5f;
  speedFactor = SpeedPoints(v, speedFactor);
  bounceFactor = RandomBounce();
  BallDirection direction = BallDirection::bd_Straight;
  // The direction follows the swing factor and not the input. The straight range is lopsided, from
  // -0.05 to 0.35 with both ends included, so 0.2 is straight and -0.1 goes right.
  if (swingFactor > 0.35f) direction = BallDirection::bd_Left;
  if (swingFactor < -0.05f) direction = BallDirection::bd_Right;
  lastBallDirection = direction;
  return direction;
}

void Controller::SetSpeedFactor(float speedFill) {
  MatchController* match = Match();
  if (UserBowlsOnline()) mp_speedFill = speedFill;
  replay_speedFill = speedFill;
  const BowlerCharacterstics* skills = CurrentSkills();
  // The fill becomes points to the stumps, where fewer points mean a faster ball. With configured
  // limits of 20 and 30 points, a value of 0.5 gives 25 and 1 gives 20. Without a configuration
  // the previous factor stays.
  speedFactor = SpeedPoints(skills ? skills->GetBowlerSpeedForLevelInterval(speedFill) : speedFill, speedFactor);
  // The mark is only set here; a later lower fill does not take it back.
  if (speedFill > kNoBallFill && match && match->CurrentBallDataStats)
    match->CurrentBallDataStats->ball = MatchController::BallType::noBall;
  bowlSpeedExtra = skills ? skills->GetCurrentBowlSpeed(speedFill) : 0.0f;
}

void Controller::Replay_SetBall() {
  const ActionReplayManager* replay = ActionReplayManager::instance();
  if (!replay) return;
  if (ballOnPitchPosition) ballOnPitchPosition->SetPosition(replay->ball_parameters.ballOnPitchPosition);
  // SetBallDirection writes a random speed of its own, so SetSpeedFactor has to follow it for the
  // recorded speed to hold.
  SetBallDirection(replay->ball_parameters.sI);
  SetSpeedFactor(replay->ball_parameters.speedFill);
}

// A ball that hit the wicket or the batsman is not wide. Otherwise the off side is limited by the
// wide line and the leg side by the leg stump, widened to within W of the batsman. For a
// right-hander at x 0.2 with W 0.6 and the line at 0.89, x of -0.3 or 0.9 is fine, while 0.92 and
// -0.45 are wide.
bool Controller::CheckWide(glm::vec3 ballPos, bool wicketHit, bool batsmanHit) const {
  if (wicketHit || batsmanHit) return false;
  const float x = ballPos.x;
  float B = 0;
  if (battingShotSelection && battingShotSelection->brControl)
    B = battingShotSelection->brControl->object().position().x;
  const float W = wideLimitVal;
  const float leftWide = leftSideWide ? leftSideWide->position().x : 0.0f;
  const float rightWide = rightSideWide ? rightSideWide->position().x : 0.0f;
  const float leftS = leftStump ? leftStump->position().x : 0.0f;
  const float rightS = rightStump ? rightStump->position().x : 0.0f;
  if (!StrikerIsLefty()) {
    if (x > B - W && x < leftWide) return false;
    // A ball between the line and 0.015 beyond it is not wide; it falls through to the next test,
    // which returns false for it.
    if (x > leftWide + 0.015f) return true;
    if (x >= B) return false;
    return x < rightS;
  }
  // The left-hander's tests mirror the ones above, with the signs and the left and right markers
  // exchanged, so a change to one half has to be made in the other.
  if (x < B + W && x > rightWide) return false;
  if (x < rightWide - 0.015f) return true;
  if (x <= B) return false;
  return x > leftS;
}

// The factor is stored first and changes even when no label is wired; the speed and bounce
// versions work alike.
void Controller::ValueChangeCheck(float value) {
  swingFactor = value;
  if (swingText) swingText->SetText(fmt::format(" {}", value));
}

void Controller::ValueChangeCheckSpeed(float value) {
  speedFactor = value;
  if (speedText) speedText->SetText(fmt::format(" {}", value));
}

void Controller::ValueChangeCheckBounce(float value) {
  bounceFactor = value;
  if (bounceText) bounceText->SetText(fmt::format(" {}", value));
}

int Controller::GetFrameForShotAI() const {
  const int a = platform::Random::Range(0, 100);
  const BowlerType type =
      Match() && Match()->bowler ? Match()->bowler->playerBowlingData.bowlerType : BowlerType::UNDEFINED;
  const std::array<int, 4>* table = nullptr;
  if (type == BowlerType::RAF || type == BowlerType::LAF)
    table = &fastIndexes;
  else if (type == BowlerType::RAMF || type == BowlerType::LAMF)
    table = &medIndexes;
  else if (Spinner(type) && type != BowlerType::UNDEFINED)
    table = &spinIndexes;
  // Draws of 0 to 9 take column 1, 10 to 89 column 2 and 90 to 99 column 3, which is 10, 80 and 10
  // per cent; column 0 is not read here. With no table for the bowler the lower bound is 20,
  // giving a frame from 20 to 24.
  const int lower = !table ? 20 : (a <= 9 ? (*table)[1] : a <= 89 ? (*table)[2] : (*table)[3]);
  return platform::Random::Range(lower, 25);
}

// ---- the user's pitch spot ----

void Controller::DrawBallPath() {
  if (!ballPath || !ballStartPoint || !ballOnPitchPosition || !ballEndPosition || !ballWicketsPosition)
    return;
  // The preview takes the factors as they stand now, so a later change shows only after another
  // call.
  ballPath->MakeBall(ballStartPoint->position(), ballOnPitchPosition->position(), ballEndPosition->position(),
                     ballWicketsPosition->position(), showLogs, swingFactor, speedFactor, bounceFactor, true,
                     pathDrawPrefab);
}

void Controller::PlaceBallOnTouch() {
  const GUIManager* display = GUIManager::Instance();
  // Dragging works only while the bowler's panel is showing.
  if (!display || !display->bowlerUIPanel || !display->bowlerUIPanel->activeInHierarchy() ||
      !ballOnPitchPosition)
    return;
  if (platform::Input::TouchCount() == 0) return;
  const std::vector<platform::Camera*> cameras = platform::Camera::AllCameras(runtime());
  if (cameras.empty()) return;
  const platform::Touch touch = platform::Input::GetTouch(0);
  const glm::vec3 world = cameras.front()->ScreenPointToRay(touch.position).origin;
  const float width = static_cast<float>(platform::Input::ScreenWidth());
  const float height = static_cast<float>(platform::Input::ScreenHeight());
  switch (touch.phase) {
    case platform::TouchPhase::Began:
      // A drag may start anywhere in the right three quarters of the screen, but in the left
      // quarter only between 45 and 80 per cent of the height. On a 2000 by 1000 screen x 600 is
      // accepted, and x 300 only with y between 450 and 800.
      validStart = touch.position.x > width / 4 ||
                   (touch.position.y > height * 0.45f && touch.position.y < height * 0.8f);
      if (validStart) ballOnPitchSpotLastPositionReference = world;
      return;
    case platform::TouchPhase::Moved:
    case platform::TouchPhase::Stationary: {
      if (!validStart) return;
      // The spot moves by the finger's change since the last call, so it does not jump to where
      // the finger touched down.
      const glm::vec3 r = ballOnPitchSpotLastPositionReference;
      glm::vec3 local = ballOnPitchPosition->localPosition();
      // The ray origins of two touches lie close together, hence the large factors. A shift of
      // 0.002 to the right lowers x by 0.5, and the same shift upwards raises z by 2.
      const float x = local.x - (world.x - r.x) * 250.0f;
      const float z = (world.y - r.y) * 1000.0f + local.z;
      // The axes are tested separately, so a drag past the side limit can still change the depth.
      // A step out of range is dropped, not clamped: from x 1.19 with the limit at 1.2, a step of
      // 0.05 leaves x at 1.19.
      if (userTopLeft && userTopRight &&
          IsBetween(x, userTopLeft->localPosition().x, userTopRight->localPosition().x) &&
          x != userTopLeft->localPosition().x && x != userTopRight->localPosition().x)
        local.x = x;
      if (userCenterLeft && userTopLeft &&
          IsBetween(z, userCenterLeft->localPosition().z, userTopLeft->localPosition().z) &&
          z != userCenterLeft->localPosition().z && z != userTopLeft->localPosition().z)
        local.z = z;
      ballOnPitchPosition->SetLocalPosition(local);
      // The reference moves on even when a step was dropped, so the refused movement is not made
      // up later.
      ballOnPitchSpotLastPositionReference = world;
      return;
    }
    default:
      if (validStart) ballOnPitchSpotLastPositionReference = glm::vec3(0.0f);
      // Until another touch begins validly, further movement is ignored.
      validStart = false;
      if (GameplayTutorial* tutorial = GameplayTutorial::Instance();
          tutorial && tutorial->TM_Current == GameplayTutorial::TutorialMenus::tm_Bowling_PlaceBall)
        tutorial->HideTutorial();
      // This is scheduled after a touch with an invalid start too; TutorialBallSwing cancels the
      // calls still pending.
      Invoke("TutorialBallSwing", 1.0);
      return;
  }
}
