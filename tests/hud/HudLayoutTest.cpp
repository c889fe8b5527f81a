#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "match/LiveInnings.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetLayout.h"

namespace {

using testing_support::LiveInnings;
namespace ui = platform::ui;

constexpr glm::vec2 kScreen{1280, 720};
// The pitch's part of the screen: the middle 60% of the width, 15% to 85% of the height (the same
// band counted from the bottom as from the top).
constexpr ui::Rect kPitch{{kScreen.x * 0.2f, kScreen.y * 0.15f}, {kScreen.x * 0.8f, kScreen.y * 0.85f}};

bool Opaque(const ui::PlacedObject& placed) {
  if (placed.look.background && placed.look.background->a >= 128) return true;
  const auto* image = placed.object->GetComponent<ui::Image>();
  return image && image->enabled() && placed.look.colour.value_or(image->color()).a >= 128;
}

bool Covers(const ui::Rect& a, const ui::Rect& b) {
  return std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) && std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y);
}

bool BallLive(Controller::BallState state) {
  return state == Controller::BallState::bs_Bowled || state == Controller::BallState::bs_InPlay ||
         state == Controller::BallState::bs_Fielded || state == Controller::BallState::bs_Thrown;
}

}  // namespace

// An over bowled live, looked at every frame: while the ball is live no opaque part of the HUD lies
// over the pitch, and the controls that show stay where they showed first.
TEST(HudLayout, DuringABallThePitchIsClearAndTheControlsKeepTheirPlaces) {
  LiveInnings innings(1);
  ASSERT_TRUE(innings.Start("India", "New Zealand")) << innings.error;
  const char* const kControls[] = {"Canvas/HUD/PauseButton", "Canvas/HUD/MatchButtons/AutoplayButton",
                                   "Canvas/HUD/FieldWindowSmall", "Canvas/HUD/ScorePanel"};
  std::map<std::string, ui::Rect> firstSeen;
  std::set<std::string> overPitch, moved;
  int liveFrames = 0;
  const double limit = innings.runtime.time() + 600;
  while (innings.Batting().BallsFaced < 6 && innings.runtime.time() < limit) {
    innings.Step();
    const bool live = BallLive(Controller::Instance()->ballState);
    liveFrames += live;
    for (const ui::PlacedObject& placed : ui::WidgetLayout::LayOut(innings.runtime, kScreen)) {
      const std::string path = placed.object->Path();
      if (live && path.starts_with("Canvas/HUD/") && Opaque(placed) && Covers(placed.rect, kPitch)) overPitch.insert(path);
      for (const char* control : kControls) {
        if (path != control) continue;
        const auto [seen, first] = firstSeen.emplace(path, placed.rect);
        if (!first && (seen->second.min != placed.rect.min || seen->second.max != placed.rect.max)) moved.insert(path);
      }
    }
  }
  ASSERT_EQ(innings.Batting().BallsFaced, 6) << "the over stalled: " << innings.Describe();
  EXPECT_GT(liveFrames, 0);
  for (const std::string& path : overPitch) ADD_FAILURE() << path << " covers the pitch during a ball";
  for (const std::string& path : moved) ADD_FAILURE() << path << " moved";
  for (const char* control : kControls) EXPECT_TRUE(firstSeen.contains(control)) << control << " never showed";
}
