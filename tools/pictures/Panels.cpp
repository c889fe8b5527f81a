#include <string>

#include "pictures/Glyphs.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

// A background that stretches: lit from above, a fine lighter edge, corners `corner` px round.
Canvas Plate(int width, int height, Rgba colour, float corner, Rgba edge) {
  Canvas c(width, height);
  const vec2 size = c.size();
  c.Gradient(Box(vec2(0), size, corner), colour.Shade(1.08f), colour.Shade(0.92f), 0, size.y);
  c.Fill(Subtract(Box(vec2(0), size, corner), Box(vec2(1), size - vec2(1), corner - 1)), edge);
  return c;
}

// A row: dark with a team-neutral accent bar at its left end when highlighted.
Canvas Row(Rgba colour, bool highlighted) {
  Canvas c = Plate(512, 64, colour, 6, colour.Shade(1.35f));
  if (highlighted) c.Fill(Box(vec2(0, 0), vec2(5, 64), 2), Rgba::Hex(0xF2B705));
  return c;
}

Canvas Mark(const std::string& kind) {
  Canvas c(128, 128);
  const Rgba white = Rgba::Hex(0xFFFFFF);
  if (kind == "Run") {
    c.Fill(glyph::Figure(glyph::Running(vec2(60, 64), 100)), white);
  } else {
    c.Fill(Union(Segment(vec2(30, 30), vec2(98, 98), 10), Segment(vec2(98, 30), vec2(30, 98), 10)), white);
  }
  return c;
}

// A soft gold glow that fades out to its edges, drawn behind the run button while it prompts.
Canvas Halo() {
  Canvas c(256, 160);
  const vec2 size = c.size();
  for (int ring = 0; ring < 12; ++ring) {
    const float inset = static_cast<float>(ring) * 4;
    c.Fill(Box(vec2(inset), size - vec2(inset), 40 - inset / 2), Rgba::Hex(0xF2B705, 0.07f));
  }
  return c;
}

}  // namespace

void DrawPanels(const Sink& sink) {
  const Rgba row = Rgba::Hex(0x1E2B38), lit = Rgba::Hex(0x2E4053);
  sink("Rows/BatsmanSelectionNormal", Row(row, false));
  sink("Rows/BatsmanSelectionHighlighted", Row(lit, true));
  sink("Rows/ScoreCardNormal", Row(row, false));
  sink("Rows/ScoreCardHighlighted", Row(lit, true));
  // The leaderboard's rows: the user's own in a warm gold-lit tone, its place on a gold badge.
  sink("Leaderboard/RowGrey", Row(row, false));
  sink("Leaderboard/RowYellow", Plate(512, 64, Rgba::Hex(0x4A3F12), 6, Rgba::Hex(0xF2B705)));
  sink("Leaderboard/BadgeYellow", Plate(96, 64, Rgba::Hex(0xA87A05), 10, Rgba::Hex(0xF2B705)));
  sink("Buttons/Primary", Plate(256, 96, Rgba::Hex(0xF2B705), 16, Rgba::Hex(0xFFE082)));
  sink("Buttons/Secondary", Plate(256, 96, Rgba::Hex(0x2C3E50), 16, Rgba::Hex(0x5D7489)));
  sink("Buttons/Destructive", Plate(256, 96, Rgba::Hex(0xC0392B), 16, Rgba::Hex(0xE57368)));
  sink("Buttons/RunPrompt", Halo());
  sink("Buttons/Run", Plate(240, 128, Rgba::Hex(0x27AE60), 18, Rgba::Hex(0x7DCEA0)));
  sink("Buttons/Cancel", Plate(240, 128, Rgba::Hex(0xC0392B), 18, Rgba::Hex(0xE57368)));
  sink("Icons/Run", Mark("Run"));
  sink("Icons/Cancel", Mark("Cancel"));
  sink("Panels/Modal", Plate(256, 256, Rgba::Hex(0x16202A, 0.92f), 16, Rgba::Hex(0x2C3E50)));
  sink("Panels/Card", Plate(256, 256, Rgba::Hex(0x1E2B38, 0.95f), 16, Rgba::Hex(0x34495E)));
}

}  // namespace pictures
