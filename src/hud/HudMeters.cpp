/*
 * Creates the batting and bowling meters under the play HUD and stores a pointer to each part in
 * GUIManager, which works them afterwards. Four builders each add their own branches and share no
 * state but the display they fill. Lists filled here are read by position: arrows and buttons
 * follow kDeliveryNames, sprite names follow kBowlerTypes. The bowling buttons look GUIManager up
 * when clicked, while the first-ball hint keeps the reference it was built with.
 */
#include "hud/HudMeters.h"

#include <array>
#include <string>

#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::SceneObject;
using Parts = ScreenParts;
namespace ui = platform::ui;

// Bowler types in PF_PlayerBowlingData order: each dresses the delivery buttons its own way.
constexpr std::array<const char*, 8> kBowlerTypes{"RAF", "LAF", "RAMF", "LAMF", "RAOS", "LAOS", "RALS", "LALS"};

// A filled picture shows as much of itself as its fill amount says, so the meter starts empty at
// 0.
ui::Image& Meter(SceneObject& parent, std::string name) {
  ui::Image& meter = Parts::Picture(parent, std::move(name));
  meter.SetType(ui::Image::Type::Filled);
  meter.SetFillAmount(0);
  return meter;
}

// Entry i belongs to kBowlerTypes[i]. "Left" with "_Off" gives "BowlingButtons/Left_RAF_Off" at
// index 0 and "BowlingButtons/Left_LALS_Off" at index 7.
std::vector<std::string> Pictures(const std::string& delivery, const char* suffix) {
  std::vector<std::string> pictures;
  for (const char* type : kBowlerTypes) pictures.push_back("BowlingButtons/" + delivery + "_" + type + suffix);
  return pictures;
}

// The arrows are appended in kDeliveryNames order, each hidden, so index 2 is the right arrow. The
// list is not cleared first, so this expects a display that has none yet.
void BuildComputersMeter(SceneObject& hud, GUIManager& display) {
  SceneObject& panel = Parts::Node(hud, "BowlerHudForBatsman");
  display.bowlerHudForBatsman = &panel;
  display.ballMeterFill = &Meter(panel, "BallMeter");
  SceneObject& arrows = Parts::Node(panel, "Arrows");
  for (const char* delivery : HudMeters::kDeliveryNames)
    display.ballDirectionArrows.push_back(&Parts::Node(arrows, std::string(delivery) + "Arrow", false));
}

void BuildBowlingControls(SceneObject& hud, GUIManager& display) {
  SceneObject& panel = Parts::Node(hud, HudMeters::kBowlerUI, false);
  display.bowlerUIPanel = &panel;
  SceneObject& directions = Parts::Node(panel, "Directions");
  display.directionParent = &directions;
  // The bound comes from GUIManager and the names from HudMeters; kDeliveries must not exceed the
  // four names.
  for (int i = 0; i < GUIManager::kDeliveries; ++i) {
    const std::string delivery = HudMeters::kDeliveryNames[i];
    SceneObject& slot = directions.CreateChild(delivery);
    slot.AddComponent<ui::Image>();
    ui::Button& button = Parts::Press(slot, delivery + "Button", delivery);
    // The index is captured by value, so each button keeps its own: the "Slow" button sends 3. A
    // click without a display does nothing.
    Parts::OnClick(&button.object(), [i] {
      if (GUIManager* meters = GUIManager::Instance()) meters->SetBallDirection(i);
    });
    display.ballDirectionButtons.push_back(&button);
  }
  // Each delivery has two lists, plain and "_Off", in the same bowler order, so one bowler index
  // serves all eight lists.
  display.leftSprites = Pictures("Left", "");
  display.straightSprites = Pictures("Straight", "");
  display.rightSprites = Pictures("Right", "");
  display.slowSprites = Pictures("Slow", "");
  display.leftSpritesOff = Pictures("Left", "_Off");
  display.straightSpritesOff = Pictures("Straight", "_Off");
  display.rightSpritesOff = Pictures("Right", "_Off");
  display.slowSpritesOff = Pictures("Slow", "_Off");
  // Starts hidden inside a panel that is hidden too, so both must be active before the power meter
  // is seen.
  SceneObject& power = Parts::Node(panel, "Power", false);
  display.powerParent = &power;
  display.selectedDir = &Parts::Picture(power, "SelectedDelivery");
  display.ballMeterFillBowler = &Meter(power, "PowerMeter");
  Parts::OnClick(&Parts::Press(power, "PowerButton", "Bowl").object(), [] {
    if (GUIManager* meters = GUIManager::Instance()) meters->SetBowlerFill();
  });
}

void BuildShotTiming(SceneObject& hud, GUIManager& display) {
  SceneObject& panel = Parts::Node(hud, "ShotTiming");
  SceneObject& sliderObject = Parts::Node(panel, "EarlyLateSlider");
  ui::Slider& slider = sliderObject.AddComponent<ui::Slider>();
  // The slider only displays the timing; the player cannot drag it.
  slider.SetInteractable(false);
  display.earlyLateBatsman = &slider;
  // Later children draw over earlier ones, so the perfect band lies on top of the near-perfect
  // one, and that on top of the early/late band.
  SceneObject& bands = Parts::Node(sliderObject, "Bands");
  display.earlyLateShotAreaImage = &Parts::Picture(bands, "EarlyLateBand").object();
  display.nearPerfectShotAreaImage = &Parts::Picture(bands, "NearPerfectBand").object();
  display.perfectShotAreaImage = &Parts::Picture(bands, "PerfectBand").object();
  // The alpha of 0 keeps the handle invisible until its colour is changed.
  Parts::Picture(sliderObject, "Handle").SetColor({12, 82, 98, 0});
  SceneObject& grades = Parts::Node(panel, "ShotGrade", false);
  display.BatsmanShotMeterGO = &grades;
  // Returns the hidden node around the text, not the text itself. A grade is seen only when both
  // its node and the "ShotGrade" parent are active.
  const auto grade = [&grades](const char* name, const char* caption) {
    SceneObject& label = Parts::Node(grades, name, false);
    Parts::Label(label, "Text", caption);
    return &label;
  };
  display.TooEarlyGO = grade("TooEarly", "TOO EARLY");
  display.EarlyGO = grade("Early", "EARLY");
  display.NearPerfectGO = grade("NearPerfect", "NEAR PERFECT");
  display.PerfectGO = grade("Perfect", "PERFECT");
  display.LateGO = grade("Late", "LATE");
  display.TooLateGO = grade("TooLate", "TOO LATE");
  // Comes last so that the slider, the bands and the grades are already stored in the display when
  // it runs.
  display.SetPerfectSHotAreaOnSlider();
}

void BuildReadOuts(SceneObject& hud, GUIManager& display) {
  SceneObject& speed = Parts::Node(hud, "BallSpeed", false);
  display.BallSpeedGO = &speed;
  display.BallSpeedMPH = &Parts::Label(speed, "MPH");
  display.BallSpeedKPH = &Parts::Label(speed, "KPH");
  // Only the text is stored; the hidden node that has to be shown is its parent.
  display.SixDistText = &Parts::Label(Parts::Node(hud, "SixDistance", false), "SixDistText");
  SceneObject& hint = Parts::Node(hud, "BowlingFirstBall", false);
  display.Bowling_SP_FirstBlocker = &hint;
  Parts::OnClick(&Parts::Press(hint, "TapToContinue", "Tap to continue").object(),
                 [&display] { display.SP_TapToContinueBtn(1); });
}

}  // namespace

void HudMeters::Build(SceneObject& hud, GUIManager& display) {
  BuildComputersMeter(hud, display);
  BuildBowlingControls(hud, display);
  BuildShotTiming(hud, display);
  BuildReadOuts(hud, display);
}
