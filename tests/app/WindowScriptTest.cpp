// The game in a real window under a virtual X server with Mesa's software renderer: the start of a
// match and a few live balls, with screenshots checked for what a player would see. The pictures
// stay in the build folder (window-shots/) to look at.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/RunCricket.h"
#include "platform/FileBytes.h"
#include "platform/TempFolder.h"

namespace fs = std::filesystem;
using testing_support::RunCommand;
using testing_support::TempFolder;

namespace {

// Pixels lie row by row from the top, three bytes each with no padding. A file that cannot be
// loaded gives a picture with no pixels.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  static Picture Load(const fs::path& path) {
    Picture picture;
    int channels = 0;
    // The last argument makes stb deliver three channels whatever the file holds, which the
    // offsets in At rely on.
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!data) return picture;
    // The cast makes the product a size_t instead of an int: 960 by 540 gives 1,555,200 bytes. The
    // copy lets stb's buffer be freed at once.
    picture.rgb.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 3);
    stbi_image_free(data);
    return picture;
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Does no range check, so callers ask Inside first. With a width of 960, pixel (2, 1) starts at
  // byte (960 + 2) * 3 = 2886.
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// (200, 170, 120) passes with 80 between red and blue; (200, 190, 170) has the right order but
// only 30, so it fails.
bool Tan(const unsigned char* p) { return p[0] > p[1] && p[1] > p[2] && p[0] - p[2] > 40; }
// The bytes are widened to int before 20 is added, so a bright 250 becomes 270 and does not wrap.
bool Grass(const unsigned char* p) { return p[1] > p[0] + 20 && p[1] > p[2] + 20; }
// (50, 50, 50) sums to 150 and counts as ink; (60, 60, 60) reaches 180 and does not.
bool Ink(const unsigned char* p) { return p[0] + p[1] + p[2] < 180; }

class WindowScript : public testing::Test {
 protected:
  // The whole game run happens here and the test body only inspects what it left behind. A skip
  // raised here keeps the body from running.
  void SetUp() override {
    int code = 0;
    RunCommand("command -v xvfb-run >/dev/null 2>&1", code);
    if (code != 0) GTEST_SKIP() << "no xvfb-run here: the window cannot be tried without an X server";
    // Pictures of an earlier run must go, or a shot this run failed to write would be judged by
    // its old copy.
    fs::remove_all(shots);
    fs::create_directories(shots);
    const std::string script =
        std::regex_replace(testing_support::FileBytes(std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/window-match.script"),
                           std::regex("SHOTS"), shots.string());
    const fs::path scriptPath = data.Path() / "window.script";
    std::ofstream(scriptPath) << script;
    // The error stream is merged into the output, so the search for the X server's failure and the
    // messages of failed checks see both.
    const std::string command = "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1024x768x24' " +
                                std::string(CRICKET_BINARY) + " --window-size 960x540 --seed 1 --data-dir '" +
                                (data.Path() / "data").string() + "' --script '" + scriptPath.string() +
                                "' 2>&1";
    output = RunCommand(command, exitCode);
    if (output.find("Xvfb failed to start") != std::string::npos)
      GTEST_SKIP() << "no X server could be started:\n" << output;
  }

  // "X Y Z SX SY" lines of the project verb, by their world point.
  std::vector<std::pair<std::string, const unsigned char*>> Projected(const Picture& picture) const {
    std::vector<std::pair<std::string, const unsigned char*>> seen;
    // The world point is captured as one piece and the screen position as two numbers: "0 0 5
    // 480.6 300.2" gives the point "0 0 5" and pixel (480, 300).
    const std::regex line(R"((-?[\d.]+ -?[\d.]+ -?[\d.]+) (-?[\d.]+) (-?[\d.]+))");
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
      const int x = static_cast<int>(std::stof((*it)[2])), y = static_cast<int>(std::stof((*it)[3]));
      // Points outside the picture are dropped. The pointers lead into the picture's own bytes, so
      // it must outlive the result.
      if (picture.Inside(x, y)) seen.emplace_back((*it)[1], picture.At(x, y));
    }
    return seen;
  }

  TempFolder data;
  fs::path shots = fs::path(CRICKET_BINARY).parent_path() / "window-shots";
  std::string output;
  int exitCode = -1;
};

}  // namespace

TEST_F(WindowScript, ShowsTheMatchItPlaysWithTheScoreAndThePitchWhereTheCameraPutsThem) {
  ASSERT_EQ(exitCode, 0) << output;
  ASSERT_EQ(output.find("no window"), std::string::npos) << output;

  for (const char* name : {"lineup.png", "first-ball.png", "third-ball.png"}) {
    const Picture picture = Picture::Load(shots / name);
    ASSERT_EQ(picture.width, 960) << name;
    ASSERT_EQ(picture.height, 540) << name;
    std::set<int> colours;
    // Looks at every 97th pixel, about 5,300 of 518,400. As 97 does not divide the width of 960,
    // the samples move across the columns from row to row.
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3 * 97)
      colours.insert(picture.rgb[i] << 16 | picture.rgb[i + 1] << 8 | picture.rgb[i + 2]);
    EXPECT_GT(colours.size(), 20u) << name << " looks blank";
  }

  const Picture ball = Picture::Load(shots / "third-ball.png");
  std::smatch panel;
  ASSERT_TRUE(std::regex_search(output, panel, std::regex(R"(Canvas/HUD/ScorePanel ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+))")))
      << output;
  // stoi stops at the decimal point, so "12.7" becomes 12. The last two numbers are a size and are
  // added to the corner.
  const int x0 = std::stoi(panel[1]), y0 = std::stoi(panel[2]);
  const int x1 = x0 + std::stoi(panel[3]), y1 = y0 + std::stoi(panel[4]);
  int ink = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (ball.Inside(x, y) && Ink(ball.At(x, y))) ++ink;
  EXPECT_GT(ink, 100) << "no text in the score panel at " << x0 << ',' << y0 << " to " << x1 << ',' << y1;

  // Points along the pitch's middle are mostly pitch-coloured (players and widgets hide a few);
  // points well to either side are mostly grass.
  int pitch = 0, pitchSeen = 0, grass = 0, grassSeen = 0;
  for (const auto& [point, pixel] : Projected(ball)) {
    // Searching backwards from position 0 can only match at the start, so "0 0 5" is on the pitch,
    // while "10 0 5" is not although it holds the same characters.
    const bool onPitch = point.rfind("0 0 ", 0) == 0;
    (onPitch ? pitchSeen : grassSeen)++;
    (onPitch ? pitch : grass) += onPitch ? Tan(pixel) : Grass(pixel);
  }
  // Without these minimums the two share checks below would pass on no points at all, since 0 >=
  // 0.
  EXPECT_GE(pitchSeen, 4) << output;
  EXPECT_GE(grassSeen, 2) << output;
  // At least half must match. Doubling avoids integer division: of 5 points seen, 3 are needed, as
  // 2 * 2 is less than 5.
  EXPECT_GE(pitch * 2, pitchSeen) << "the pitch is not where the camera puts it";
  EXPECT_GE(grass * 2, grassSeen) << "the grass is not where the camera puts it";
}

// Headless, a screenshot is drawn off-screen where EGL gives an OpenGL context, and refused with
// the reason where it does not; a bad file or a missing name fails the script.
TEST(HeadlessScreenshot, DrawsOffScreenOrSaysWhyNot) {
  TempFolder folder;
  const fs::path shot = folder.Path() / "splash.png";
  int code = -1;
  std::string output = testing_support::RunCricketOn("screenshot " + shot.string() + "\n", code);
  // Either outcome passes, but each has to be complete: success needs a full-sized picture,
  // failure needs the stated reason.
  if (code == 0) {
    const Picture picture = Picture::Load(shot);
    EXPECT_EQ(picture.width, 1920);
    EXPECT_EQ(picture.height, 1080);
  } else {
    EXPECT_NE(output.find("screenshot: no OpenGL context for drawing off-screen"), std::string::npos) << output;
  }
  output = testing_support::RunCricketOn("screenshot\n", code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(output.find("script line 1: screenshot needs a file name"), std::string::npos) << output;
  // The folder was never created, so the file cannot be written. Only the start of the message is
  // checked, leaving the reason after it open.
  output = testing_support::RunCricketOn("screenshot " + (folder.Path() / "no/such/folder.png").string() + "\n", code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(output.find("script line 1: screenshot: "), std::string::npos) << output;
}
