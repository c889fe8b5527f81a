// The game started as a player starts it, through the start-up scene into the menu and around its
// screens.
#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The dump of one object: its line at the start of a line, then its indented children.
std::string Dumped(const std::string& out, const std::string& name) {
  const auto start = out.find("\n" + name + "\n");
  if (start == std::string::npos) return {};
  std::size_t end = start + name.size() + 2;
  while (end < out.size() && out[end] == ' ') end = out.find('\n', end) + 1;
  return out.substr(start + 1, end - start - 1);
}

TEST(MenuTourScript, TheStartUpLeadsToTheMenuWhoseScreensOpenCloseAndPutEverySettingBack) {
  int code = -1;
  const std::string out = testing_support::RunCricket(std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/menu-tour.script",
                                                      code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  EXPECT_LT(out.find("Splash\n"), out.find("\nMenuScene\n")) << out;
  EXPECT_NE(Dumped(out, "HomeScreen").find("Name  text=\"India\""), std::string::npos) << out;

  const std::string graphics = Dumped(out, "GraphicsPanel");
  EXPECT_EQ(Count(graphics, "  On  text=\"ON\""), 5u) << graphics;
  EXPECT_NE(graphics.find("HIGH  sprite=\"Buttons/Primary\""), std::string::npos) << graphics;
  const std::string sound = Dumped(out, "SoundPanel");
  EXPECT_EQ(Count(sound, "  On  text=\"ON\""), 3u) << sound;
  EXPECT_EQ(Count(sound, "Volume  value=0.5\n    Value  text=\"50\""), 1u) << sound;
  EXPECT_EQ(Count(sound, "Volume  value=1\n    Value  text=\"100\""), 2u) << sound;
  // The music's volume as the tap left it, before it went back.
  EXPECT_NE(out.find("\n  Volume  value=0.25\n  Value  text=\"25\"\n"), std::string::npos) << out;
  const std::string commentary = Dumped(out, "CommentaryPanel");
  EXPECT_NE(commentary.find("On  text=\"ON\""), std::string::npos) << commentary;
  EXPECT_NE(commentary.find("Volume  value=1\n"), std::string::npos) << commentary;
  EXPECT_NE(commentary.find("English  sprite=\"Buttons/Primary\""), std::string::npos) << commentary;

  const std::string rating = Dumped(out, "RatePanel");
  EXPECT_EQ(Count(rating, "sprite=\"Stars/On\""), 3u) << rating;
  EXPECT_EQ(Count(rating, "sprite=\"Stars/Off\""), 2u) << rating;
  EXPECT_NE(Dumped(out, "InformationScreen").find("Version  text=\"VERSION: "), std::string::npos) << out;
  // The back key opened the prompt, then closed it; yes ended the game before the last dump.
  EXPECT_NE(out.find("\nQuitParent\n  QuitPanel\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nQuitParent (inactive)\n  QuitPanel (inactive)\n"), std::string::npos) << out;
  EXPECT_EQ(Count(out, "\nHomeScreen\n"), 1u) << out;
}

}  // namespace
