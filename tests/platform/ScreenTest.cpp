/*
 * Checks that the Screen keeps what callers ask of it within fixed ranges, without a real window.
 * The size it reports comes from the Input system, while a resolution request is only stored and
 * counted. Out-of-range resolutions are dropped whole, whereas frame rates and quality levels are
 * brought to a permitted value.
 */
#include "platform/Screen.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/input/Input.h"

using namespace platform;

TEST(Screen, TheSizeIsTheInputsAndEachResolutionAskedIsKeptForTheWindow) {
  Runtime runtime;
  Screen& screen = Screen::Get();
  runtime.GetSystem<Input>().SetScreenSize(1280, 720);
  EXPECT_EQ(screen.width(), 1280);
  EXPECT_EQ(screen.height(), 720);

  EXPECT_EQ(screen.requestedResolution(), std::nullopt);
  screen.SetResolution(1920, 1080, true);
  screen.SetResolution(1920, 1080, true);
  EXPECT_EQ(screen.resolutionRequests(), 2u) << "asking again is a new request";
  // Each pair breaks a bound: width 63 is too small and 16385 too large, and zero or negative
  // sizes are refused. The last good request and the count of 2 must survive them.
  for (const auto& [w, h] : {std::pair{63, 720}, std::pair{1280, 0}, std::pair{16385, 720}, std::pair{-1280, -720}})
    screen.SetResolution(w, h, false);
  EXPECT_EQ(screen.requestedResolution(), (Screen::Resolution{1920, 1080, true}));
  EXPECT_EQ(screen.resolutionRequests(), 2u);
  EXPECT_EQ(screen.width(), 1280) << "headless, the screen keeps its size";
}

TEST(Screen, FrameRateQualityAndSleepKeepWhatWasAskedWithinTheirRanges) {
  Runtime runtime;
  Screen& screen = Screen::Get();
  EXPECT_EQ(screen.targetFrameRate(), Screen::kPlatformDefaultFrameRate);
  EXPECT_EQ(screen.sleepTimeout(), Screen::SleepTimeout::SystemSetting);
  EXPECT_EQ(screen.vSyncCount(), 1);
  struct Case {
    int asked, kept;
  };
  // Zero and negative rates become -1, and 1001 is cut to 1000.
  for (const Case c : {Case{30, 30}, Case{0, -1}, Case{-5, -1}, Case{1000, 1000}, Case{1001, 1000}, Case{60, 60}}) {
    screen.SetTargetFrameRate(c.asked);
    EXPECT_EQ(screen.targetFrameRate(), c.kept) << c.asked;
  }
  // Levels run from 0 to 2, so 3 becomes 2 and -1 becomes 0.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{-1, 0}}) {
    screen.SetQualityLevel(c.asked);
    EXPECT_EQ(screen.qualityLevel(), c.kept) << c.asked;
  }
  EXPECT_EQ(Screen::QualityName(1), "Medium");
  screen.SetSleepTimeout(Screen::SleepTimeout::NeverSleep);
  EXPECT_EQ(screen.sleepTimeout(), Screen::SleepTimeout::NeverSleep);
  screen.SetVSyncCount(0);
  EXPECT_EQ(screen.vSyncCount(), 0);
}
