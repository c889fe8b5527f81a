/*
 * Registers the builders that make the match manager and each named stadium when their templates
 * are instantiated. A stadium is assembled in code: BuildStadium creates the root's own parts,
 * then hands the root to BuildBoards and BuildCrowd, which add child objects and fill their
 * components' fields with pointers to them. The templates must be registered before MatchSettings
 * places a stadium.
 */
#include "match/MatchTemplates.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <string_view>

#include "match/MatchController.h"
#include "match/MatchSettings.h"
#include "match/Stadium.h"
#include "platform/SceneObject.h"
#include "platform/render/Renderer.h"
#include "presentation/CrowdPropsController.h"
#include "presentation/PF_CrowdAnimator.h"
#include "presentation/StadiumAdsAnimation.h"
#include "presentation/StadiumProperties.h"

namespace {

using platform::SceneObject;

// The boards behind the bowler's end stand nearer for a spinner, whose camera looks shorter.
constexpr std::array kBoardDepths{78.0f, 75.0f, 72.0f};
constexpr int kBoards = 4;
constexpr int kCrowdFigures = 12;
constexpr int kCrowdFrames = 3;
constexpr float kStandRadius = 82.0f;

// The new child carries the renderer, and callers store the returned reference by address.
platform::Renderer& Part(SceneObject& parent, const std::string& name) {
  return parent.CreateChild(name).AddComponent<platform::Renderer>();
}

void BuildBoards(SceneObject& root) {
  StadiumAdsAnimation& ads = root.CreateChild("BowlingSideAds").AddComponent<StadiumAdsAnimation>();
  ads.BowlingSideAds_Zpos = kBoardDepths;
  for (int i = 0; i < kBoards; ++i) {
    SceneObject& board = ads.object().CreateChild("Board" + std::to_string(i));
    // Centres the row on x = 0: with four boards, (i - 1.5) times 9 gives -13.5, -4.5, 4.5 and
    // 13.5. The boards start at the last depth, 72.
    board.SetLocalPosition({(i - (kBoards - 1) / 2.0f) * 9.0f, 0.6f, kBoardDepths.back()});
    board.AddComponent<platform::Renderer>().material().SetMainTexture("Ads/Board" + std::to_string(i));
    ads.BowlingSideAds.push_back(&board);
  }
}

// Figures around the stands, some waving on a loop, some standing up once; their starts spread.
void BuildCrowd(SceneObject& root) {
  SceneObject& crowd = root.CreateChild("Crowd");
  for (int i = 0; i < kCrowdFigures; ++i) {
    SceneObject& figure = crowd.CreateChild("Figure" + std::to_string(i));
    // Spaces the figures evenly round a circle, 30 degrees apart: figure 0 stands at z = 82 and
    // figure 3 at x = 82.
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / kCrowdFigures;
    figure.SetLocalPosition({kStandRadius * std::sin(angle), 3.0f, kStandRadius * std::cos(angle)});
    PF_CrowdAnimator& animator = figure.AddComponent<PF_CrowdAnimator>();
    animator.spriteRenderer = &figure.AddComponent<platform::Renderer>();
    // Four sets of sprites are shared by the twelve figures, so figure 5 uses Crowd/Fan1_0 to
    // Crowd/Fan1_2.
    for (int f = 0; f < kCrowdFrames; ++f)
      animator.animationParts.push_back("Crowd/Fan" + std::to_string(i % 4) + "_" + std::to_string(f));
    // Delays run from 0 to 0.4, so figure 7 gets 0.2.
    animator.startDelay = 0.1f * static_cast<float>(i % 5);
    // Figures 0, 3, 6 and 9 play once; the other eight loop.
    animator.repeat = i % 3 != 0;
  }
  CrowdPropsController& placards = crowd.AddComponent<CrowdPropsController>();
  placards.outTexture = "Crowd/PlacardOut";
  placards.fourTexture = "Crowd/PlacardFour";
  placards.sixTexture = "Crowd/PlacardSix";
  SceneObject& four = crowd.CreateChild("FourPlacard");
  SceneObject& six = crowd.CreateChild("SixPlacard");
  placards.baseMaterial4 = &Part(four, "Base");
  placards.fourMaterial = &Part(four, "Face");
  placards.baseMaterial6 = &Part(six, "Base");
  placards.sixMaterial = &Part(six, "Face");
}

// A stadium: its root named for it, with the floodlights the match settings switch, its field,
// the detail shown at high quality, the boards and the crowd.
void BuildStadium(SceneObject& root, std::string_view name) {
  root.SetName(std::string(name));
  StadiumProperties& dressing = root.AddComponent<StadiumProperties>();
  dressing.Stadium_name = std::string(name);
  dressing.PoleLights.push_back(&root.CreateChild("PoleLights"));
  dressing.SmallLights.push_back(&root.CreateChild("SmallLights"));
  dressing.FieldRenderer = &Part(root, "Field");
  dressing.FieldTexture = "Stadiums/" + std::string(name) + "/Field";
  dressing.TurnOffForLowDevices.push_back(&root.CreateChild("Details"));
  BuildBoards(root);
  BuildCrowd(root);
}

}  // namespace

void MatchTemplates::Register(platform::Runtime& runtime) {
  runtime.registry().AddTemplate(
      "PF_MatchManager", [](platform::SceneObject& object) { object.AddComponent<MatchController>(); });
  // StadiumTemplate builds the key here as it does in ApplyStadium, so the two agree. The name is
  // captured by value because the builder runs after this loop has moved on.
  for (const auto& entry : EnumEntries<Stadium>::values)
    runtime.registry().AddTemplate(
        MatchSettings::StadiumTemplate(entry.first),
        [name = entry.second](platform::SceneObject& root) { BuildStadium(root, name); });
}
