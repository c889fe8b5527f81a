/*
 * Lays the HUD out as rectangles and colours and checks those, without comparing rendered
 * pictures. The first test feeds one ball of each kind to two over strips and compares the fill
 * and ink of the resulting chips. The second plays a live over and lays the HUD out again after
 * every step, testing each placed object against the pitch and against the place where it was
 * first seen. Its findings gather in sets and are reported after the loop, so an object at fault
 * for hundreds of frames gives one failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/MatchData.h"
#include "hud/GUIManager.h"
#include "match/GameplayGame.h"
#include "match/LiveInnings.h"
#include "match/PerBallData.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typeface.h"
#include "platform/ui/WidgetLayout.h"

namespace {

using testing_support::LiveInnings;
namespace ui = platform::ui;

constexpr glm::vec2 kScreen{1280, 720};
// The pitch's part of the screen: the middle 60% of the width, 15% to 85% of the height (the same
// band counted from the bottom as from the top).
constexpr ui::Rect kPitch{{kScreen.x * 0.2f, kScreen.y * 0.15f}, {kScreen.x * 0.8f, kScreen.y * 0.85f}};

// Something counts as opaque from an alpha of 128, about half. A background is enough by itself;
// otherwise an enabled image decides, and text alone does not count.
bool Opaque(const ui::PlacedObject& placed) {
  if (placed.look.background && placed.look.background->a >= 128) return true;
  const auto* image = placed.object->GetComponent<ui::Image>();
  // A colour from the layout replaces the image's own. An image with alpha 255 under a layout
  // colour of alpha 100 is therefore not opaque.
  return image && image->enabled() && placed.look.colour.value_or(image->color()).a >= 128;
}

// The overlap must have a width and a height above zero, so touching edges do not count. A panel
// ending at x = 256 beside the pitch, which starts at 256, gives 256 > 256 and is clear of it.
bool Covers(const ui::Rect& a, const ui::Rect& b) {
  return std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) && std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y);
}

// Live runs from the bowler's release until the throw; in other states the HUD may cover the
// pitch.
bool BallLive(Controller::BallState state) {
  return state == Controller::BallState::bs_Bowled || state == Controller::BallState::bs_InPlay ||
         state == Controller::BallState::bs_Fielded || state == Controller::BallState::bs_Thrown;
}

// The contrast ratio of two opaque colours by their relative luminance.
double Contrast(platform::Color a, platform::Color b) {
  // Undoes the sRGB curve for each channel and then weighs them, green the most. Alpha is ignored,
  // hence the need for opaque colours.
  const auto luminance = [](platform::Color c) {
    const auto channel = [](std::uint8_t v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  };
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black and white
  // give 1.05 / 0.05 = 21, and two equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The boundary flags come from the runs alone: 4 sets isFour, 6 sets isSix, and any other number
// sets neither.
std::shared_ptr<PerBallData> Delivery(MatchController::BallType kind, int runs, MatchController::WicketType wicket) {
  auto ball = std::make_shared<PerBallData>();
  ball->ball = kind;
  ball->runsScored = runs;
  ball->wicket = wicket;
  ball->isFour = runs == 4;
  ball->isSix = runs == 6;
  return ball;
}

}  // namespace

// A ball of each kind on both over strips: every kind's chip has its own fill, the runs chip is
// white, each chip's text stands out from its fill (bold numerals, at least 3:1), and the strips
// still pass the layout check.
TEST(HudLayout, EachOverChipShowsItsBallsKindReadably) {
  testing_support::GameplayGame game(1);
  game.LoadMatch(MatchMode::T20, 20, "India", "New Zealand", 1);
  MatchData& board = *MatchData::Instance();
  platform::SceneObject* strips[] = {GUIManager::Instance()->OverBallsDetailGO, board.OverDetailsGO};
  using Ball = MatchController::BallType;
  using Wicket = MatchController::WicketType;
  // The dot ball and the wicket both have 0 runs, so their chips can differ just by the wicket;
  // likewise the wide differs by its ball type.
  const std::vector<std::shared_ptr<PerBallData>> balls = {
      Delivery(Ball::legit, 0, Wicket::None), Delivery(Ball::legit, 2, Wicket::None),
      Delivery(Ball::legit, 4, Wicket::None), Delivery(Ball::legit, 6, Wicket::None),
      Delivery(Ball::legit, 0, Wicket::Bowled), Delivery(Ball::WideBall, 0, Wicket::None)};
  for (platform::SceneObject* strip : strips) {
    ASSERT_NE(strip, nullptr);
    // An object shows only if all its ancestors are active, so the whole chain up to the root is
    // switched on.
    for (platform::SceneObject* shown = strip; shown; shown = shown->parent()) shown->SetActive(true);
    for (const auto& ball : balls) board.AssignBallDetails(strip, ball);
  }
  const std::vector<ui::PlacedObject> placed = ui::WidgetLayout::LayOut(game.runtime, kScreen);
  // The map points into placed, so that vector must not change while the map is in use.
  std::map<const platform::SceneObject*, const ui::PlacedObject*> byObject;
  for (const ui::PlacedObject& p : placed) byObject[p.object] = &p;
  std::map<std::string, std::set<std::string>> fills;  // strip: the fills of its chips
  for (const ui::PlacedObject& text : placed) {
    const platform::SceneObject* chip = text.object->parent();
    // Keeps the texts that sit exactly two levels below a strip: the text, its chip, then the
    // strip.
    if (!chip || (chip->parent() != strips[0] && chip->parent() != strips[1])) continue;
    // A chip that was not laid out gives a null here, which the next check reports.
    const ui::PlacedObject* box = byObject[chip];
    ASSERT_TRUE(box && box->look.background) << chip->Path() << " has no fill";
    ASSERT_TRUE(text.look.colour) << text.object->Path() << " has no ink";
    const platform::Color fill = *box->look.background;
    EXPECT_GE(Contrast(fill, *text.look.colour), 3.0) << text.object->Path();
    if (chip->name() == "Runs") {
      EXPECT_EQ(fill, platform::Color::White());
    }
    // The colour is written as text to serve as a set key, so two chips with the same fill fall
    // together.
    fills[chip->parent()->Path()].insert(fmt::format("{}:{}:{}", fill.r, fill.g, fill.b));
  }
  // Six kinds need six different fills; if two kinds shared one, the set would hold 5.
  for (platform::SceneObject* strip : strips) EXPECT_EQ(fills[strip->Path()].size(), balls.size()) << strip->Path();
  const ui::Typeface typeface;
  const ui::LayoutCheck::Report report = ui::LayoutCheck::Run(game.runtime, typeface, {{kScreen, glm::vec2(1920, 1080)}});
  // The check runs over the whole canvas, but just the faults that name one of the strips belong
  // to this test.
  for (const std::string& fault : report.faults)
    if (fault.find("OverBalls") != std::string::npos || fault.find("OverDetails") != std::string::npos)
      ADD_FAILURE() << fault;
}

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
  // Ten minutes of scene time bound the loop, so an over that stalls ends in a failure and not in
  // a hang.
  const double limit = innings.runtime.time() + 600;
  while (innings.Batting().BallsFaced < 6 && innings.runtime.time() < limit) {
    innings.Step();
    const bool live = BallLive(Controller::Instance()->ballState);
    liveFrames += live;
    for (const ui::PlacedObject& placed : ui::WidgetLayout::LayOut(innings.runtime, kScreen)) {
      const std::string path = placed.object->Path();
      // The slash at the end of the prefix leaves out the HUD's root object itself.
      if (live && path.starts_with("Canvas/HUD/") && Opaque(placed) && Covers(placed.rect, kPitch)) overPitch.insert(path);
      for (const char* control : kControls) {
        if (path != control) continue;
        // emplace keeps an existing entry, so seen remains the first placement. Comparing with
        // that and not with the last frame also catches a control that drifts a little at a time.
        const auto [seen, first] = firstSeen.emplace(path, placed.rect);
        if (!first && (seen->second.min != placed.rect.min || seen->second.max != placed.rect.max)) moved.insert(path);
      }
    }
  }
  ASSERT_EQ(innings.Batting().BallsFaced, 6) << "the over stalled: " << innings.Describe();
  // With no live frame the pitch check would pass without having looked at anything.
  EXPECT_GT(liveFrames, 0);
  for (const std::string& path : overPitch) ADD_FAILURE() << path << " covers the pitch during a ball";
  for (const std::string& path : moved) ADD_FAILURE() << path << " moved";
  // A control that did not appear could not have moved either, so its absence has to be a failure
  // of its own.
  for (const char* control : kControls) EXPECT_TRUE(firstSeen.contains(control)) << control << " never showed";
}
