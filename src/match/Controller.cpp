/*
 * Prepares the delivery controller at scene start, then on each frame ages the ball in play and
 * animates the pitch marker. OnCreate claims the single instance first; OnStart loads the bowling
 * table, ties the sliders to their handlers and adjusts the wide limits to the match type. OnFrame
 * lets the user place the marker before scaling or turning it. The remaining helpers look up the
 * current bowler's parts, classify the match and draw random values, and they give a neutral
 * answer when a link or index is missing.
 */
#include "match/Controller.h"

#include <algorithm>

#include "data/ScoreFormat.h"
#include "hud/GUIManager.h"
#include "match/BallAfterHit.h"
#include "match/ControllerInternal.h"
#include "menus/MenuModesController.h"
#include "platform/DeveloperBuild.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerCharacterstics.h"
#include "play/BowlerMovement.h"

using namespace controller_internal;

namespace {

constexpr const char* kBowlerOptionsPath = "DataFiles/BowlerOptions";

// One of the values, each equally likely: k drawn in 1..n gives the k-th.
template <class T, std::size_t N>
T PickOne(const T (&values)[N]) {
  // The upper bound is exclusive: for three values Range(1, 4) draws 1, 2 or 3, which become
  // indexes 0 to 2.
  return values[platform::Random::Range(1, static_cast<int>(N) + 1) - 1];
}

}  // namespace

// ---- life cycle ----

void Controller::OnCreate() {
  ClaimInstance();
  if (ballAfterHit && ballAfterHit->object().parent()) ballAfterHit->object().parent()->SetActive(true);
}

void Controller::OnStart() {
  const auto text = platform::Resources::LoadText(kBowlerOptionsPath);
  // A missing text and one that does not parse to a dictionary end alike: the error is logged,
  // bowlerOptions keeps its default, and the rest of the setup still runs.
  auto parsed = text ? platform::PropertyList::Parse(*text) : std::nullopt;
  if (parsed && parsed->IsDict()) {
    bowlerOptions = std::move(*parsed);
  } else {
    platform::Log::Error("the bowling options table \"{}\" is missing or broken", kBowlerOptionsPath);
  }
  if (swingSlider) {
    // The handler is also called once by hand, so it sees the slider's starting value before the
    // user moves anything. The two sliders below follow the same pattern.
    swingSlider->onValueChanged.AddListener([this](float v) { ValueChangeCheck(v); });
    ValueChangeCheck(swingSlider->value());
  }
  if (speedSlider) {
    speedSlider->onValueChanged.AddListener([this](float v) { ValueChangeCheckSpeed(v); });
    ValueChangeCheckSpeed(speedSlider->value());
  }
  if (bounceSlider) {
    bounceSlider->onValueChanged.AddListener([this](float v) { ValueChangeCheckBounce(v); });
    ValueChangeCheckBounce(bounceSlider->value());
  }
  if (MenuModesController::FiveDayMatch()) {
    // The limit rises from its default 0.25 to 0.45. The markers are shifted relative to where
    // they stand, so running this twice on the same markers would move them 0.914 instead of
    // 0.457.
    wideLimitVal = 0.45f;
    if (leftSideWide) leftSideWide->SetPosition(leftSideWide->position() + glm::vec3(0.457f, 0, 0));
    if (rightSideWide) rightSideWide->SetPosition(rightSideWide->position() - glm::vec3(0.457f, 0, 0));
  }
  if (ballAfterHit && ballAfterHit->object().parent()) ballAfterHit->object().parent()->SetActive(false);
}

void Controller::OnFrame() {
  if (ball && inPlay) timer += runtime().deltaTime();
  if constexpr (platform::kDeveloperBuild) DeveloperTimeKeys();
  if (!ballOnPitchPosition) return;
  const GUIManager* display = GUIManager::Instance();
  // Placing is allowed outright by enableBallPlace; enableUserInput allows it only while the
  // display is not directed, and a missing display counts as not directed.
  if (enableBallPlace || (enableUserInput && !(display && display->directed))) PlaceBallOnTouch();
  // Unscaled time keeps the marker moving while the game is slowed or stopped, unlike the ball's
  // timer above. At 60 frames a second t is about 0.042, so each frame closes some 4% of the
  // remaining gap; the clamp stops frames longer than 0.4 s from overshooting.
  const float t = std::clamp(runtime().unscaledDeltaTime() * 2.5f, 0.0f, 1.0f);
  glm::vec3 scale = ballOnPitchPosition->localScale();
  const float flat = BallTipRotation ? 1.0f : 0.5f;
  scale.y += (1.0f - scale.y) * t;
  scale.x += (flat - scale.x) * t;
  scale.z += (flat - scale.z) * t;
  ballOnPitchPosition->SetLocalScale(scale);
  if (BallTipRotation) {
    const float degrees = runtime().unscaledDeltaTime() * 50.0f;
    ballOnPitchPosition->SetLocalRotation(ballOnPitchPosition->localRotation() *
                                          glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
    return;
  }
  // The scale approaches 0.5 without reliably landing on it, so 0.55 serves as the end of the
  // shrink. From full size the gap falls from 0.5 to 0.05, which takes about 0.9 s.
  const MatchController* match = Match();
  if (match && match->matchDifficulty == MatchController::MatchDifficulty::Expert &&
      ballOnPitchPosition->activeSelf() && scale.x <= 0.55f)
    ballOnPitchPosition->SetActive(false);
}

// Left shift with X runs the game four times faster, with Z back at normal speed; a stopped game stays stopped.
void Controller::DeveloperTimeKeys() {
  if (!platform::Input::GetKey("LeftShift")) return;
  const float scale = runtime().timeScale();
  if (platform::Input::GetKeyUp("X") && scale > 0) runtime().SetTimeScale(4);
  if (platform::Input::GetKeyUp("Z") && scale > 1) runtime().SetTimeScale(1);
}

// These strings must match the names used for delayed calls: NextBallInvoke, for one, schedules
// and cancels "NextBall_i" by text, so renaming needs both places changed.
void Controller::RegisterMethods(platform::MethodTable& table) const {
  table.Add("DelayedBowlStart", &Controller::DelayedBowlStart);
  table.Add("NextBall_i", &Controller::NextBall_i);
  table.Add("ActiveCutSceneCanvas", &Controller::ActiveCutSceneCanvas);
  table.Add("ActiveBowlingTapTC", &Controller::ActiveBowlingTapTC);
  table.Add("ActiveBattingTapTC", &Controller::ActiveBattingTapTC);
  table.Add("TutorialBallSwing", &Controller::TutorialBallSwing);
}

// ---- helpers ----

bool Controller::StrikerIsLefty() const {
  return battingShotSelection && battingShotSelection->StrikerIsLefty();
}

bool Controller::Multiplayer() const {
  const MatchController* match = Match();
  return match && (match->_currentMatchType == MatchController::MatchTypes::MultiplayerRandomMatch ||
                   match->_currentMatchType == MatchController::MatchTypes::ChallangeAFriend);
}

bool Controller::UserBowlsOnline() const {
  const MatchController* match = Match();
  return match && Multiplayer() && match->myInningType == MatchController::InningType::Bowling;
}

// A negative index turns into a huge unsigned number, so the single comparison rejects both ends
// of the range and gives nullptr.
BowlerCharacterstics* Controller::CurrentSkills() const {
  const auto i = static_cast<std::size_t>(currentBowlerIndex);
  return i < bowlerCharacteristics.size() ? bowlerCharacteristics[i] : nullptr;
}

BowlerMovement* Controller::CurrentMovement() const {
  const auto i = static_cast<std::size_t>(currentBowlerIndex);
  return i < bowlerMovement.size() ? bowlerMovement[i] : nullptr;
}

const char* Controller::LengthName(BallLength length) {
  switch (length) {
    case BallLength::YorkerLength:
      return "YorkerLength";
    case BallLength::FullLength:
      return "FullLength";
    case BallLength::GoodLength:
      return "GoodLength";
    case BallLength::ShortLength:
      return "ShortLength";
    case BallLength::None:
      break;
  }
  return "None";
}

// A value outside the enum comes out as "RL", whereas LengthName answers "None".
const char* Controller::ComboName(BatsmanToBowlerCombination combo) {
  switch (combo) {
    case BatsmanToBowlerCombination::RL:
      return "RL";
    case BatsmanToBowlerCombination::RR:
      return "RR";
    case BatsmanToBowlerCombination::LL:
      return "LL";
    case BatsmanToBowlerCombination::LR:
      return "LR";
  }
  return "RL";
}

// ---- small operations ----

std::string Controller::BallsToOvers(int balls) {
  return ScoreFormat::Overs(balls);
}

// The bounds may come in either order and both count as inside: 2 lies between 5 and 2.
bool Controller::IsBetween(double testValue, double bound1, double bound2) {
  return testValue >= std::min(bound1, bound2) && testValue <= std::max(bound1, bound2);
}

// Repeating an argument weights the draw: 1, 1, 2 gives 1 two times in three.
int Controller::SelectRandomFrom(int a, int b, int c) {
  return PickOne({a, b, c});
}

int Controller::SelectRandomFrom(int a, int b, int c, int d) {
  return PickOne({a, b, c, d});
}

float Controller::SelectRandomFrom(float a, float b) {
  return PickOne({a, b});
}

float Controller::SelectRandomFrom(float a, float b, float c) {
  return PickOne({a, b, c});
}

int Controller::SelectRandomFrom(int a, int b, int c, int d, int e) {
  return PickOne({a, b, c, d, e});
}

int Controller::SelectRandomFrom(int a, int b, int c, int d, int e, int f) {
  return PickOne({a, b, c, d, e, f});
}

float Controller::SelectRandomFrom(float a, float b, float c, float d) {
  return PickOne({a, b, c, d});
}
