/*
 * Measures text with one shared Typeface and checks how width and height grow, and that shortening
 * keeps the longest prefix that fits. Expected widths are taken from the Typeface itself rather
 * than written as numbers, so the tests compare measurements with one another.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Typeface.h"

namespace {

using platform::ui::Typeface;

// Built on first use and shared by the tests, so the faces are set up once.
const Typeface& Faces() {
  static const Typeface faces;
  return faces;
}

TEST(Typeface, MeasuresGrowWithSizeWeightAndLines) {
  const Typeface& faces = Faces();
  const glm::vec2 body = faces.Measure("Kelkar 112 (87)", 18, false);
  EXPECT_GT(body.x, 0);
  EXPECT_NEAR(faces.Measure("Kelkar 112 (87)", 36, false).x, 2 * body.x, 0.5f) << "the large bake scales alike";
  EXPECT_GT(faces.Measure("Kelkar 112 (87)", 18, true).x, body.x) << "bold is wider";
  const glm::vec2 two = faces.Measure("1st Innings\nDay 1", 14, false);
  EXPECT_NEAR(two.y, 2 * faces.Measure("Day 1", 14, false).y, 0.5f);
  EXPECT_LT(two.x, faces.Measure("1st Innings Day 1", 14, false).x) << "the widest line counts";
}

TEST(Typeface, ShortensToTheLongestPrefixThatFitsWithAnEllipsisNeverMidCharacter) {
  const Typeface& faces = Faces();
  struct Case {
    std::string text;
    float width;
  };
  const Case cases[] = {
      {"Kelkar", 200}, {"Vishwanath Bhatkhande", 120}, {"Zoë Brightwater-Ngata", 90},
      {"Ünal Çelik", 60}, {"A", 1}, {std::string(5000, 'w'), 300},
  };
  for (const Case& c : cases) {
    const std::string shown = faces.Shorten(c.text, 18, false, c.width);
    if (faces.Measure(c.text, 18, false).x <= c.width) {
      EXPECT_EQ(shown, c.text) << "a text that fits stays whole";
      continue;
    }
    ASSERT_TRUE(shown.ends_with("...")) << shown;
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_TRUE(c.text.starts_with(kept)) << shown;
    // At a width of 1 not even the dots need fit; a result with nothing but the dots is accepted
    // without a width check.
    if (kept.empty()) continue;
    EXPECT_LE(faces.Measure(shown, 18, false).x, c.width) << shown;
    // In UTF-8 the bytes after a character's first have the top bits 10. The first byte dropped
    // must not be one of them, or the cut would split a letter such as the "ë" in "Zoë".
    EXPECT_NE(static_cast<unsigned char>(c.text[kept.size()]) & 0xC0, 0x80) << "cut inside a character: " << shown;
    // One character more would not have fitted.
    std::size_t next = kept.size() + 1;
    while (next < c.text.size() && (static_cast<unsigned char>(c.text[next]) & 0xC0) == 0x80) ++next;
    // The check that one character more is too wide is left out where the cut falls before a
    // space.
    if (c.text[kept.size()] != ' ') {
      EXPECT_GT(faces.Measure(c.text.substr(0, next) + "...", 18, false).x, c.width) << shown;
    }
  }
}

}  // namespace
