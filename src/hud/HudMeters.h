#pragma once
// Lays out the display's meters under the play HUD and hands them to GUIManager: the computer's
// delivery meter with its arrows ("BowlerHudForBatsman"), the user's bowling controls
// ("BowlerUI": "Directions/<Delivery>/<Delivery>Button" for Left, Straight, Right and Slow, then
// "Power/PowerMeter" and "Power/PowerButton"), the shot-timing slider and its grades
// ("ShotTiming"), the speed read-out ("BallSpeed"), the six distance ("SixDistance/SixDistText")
// and the first-ball bowling hint ("BowlingFirstBall"). The over strip is the panel the speed
// read-out takes turns with.
namespace platform {
class SceneObject;
}
class GUIManager;

class HudMeters {
 public:
  static constexpr const char* kBowlerUI = "BowlerUI";
  static constexpr const char* kDeliveryNames[4] = {"Left", "Straight", "Right", "Slow"};

  static void Build(platform::SceneObject& hud, GUIManager& display);
};
