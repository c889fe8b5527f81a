// The window as the desktop form of the platform's facilities, in a real window under a virtual X
// server: the test runs itself again under xvfb-run, where the window can be opened.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "app/RunCricket.h"
#include "platform/FileBytes.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/ScopedEnv.h"
#include "platform/ShareSheet.h"
#include "platform/TempFolder.h"
#include "platform/UrlOpener.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

constexpr const char* kInsideXvfb = "CRICKET_TEST_INSIDE_XVFB";

// Steps until the condition holds; false after a second or so.
bool StepUntil(Runtime& runtime, const std::function<bool()>& done) {
  for (int i = 0; i < 100 && !done(); ++i) {
    runtime.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

}  // namespace

TEST(WindowFacilities, TheWindowSleepsSharesOpensAndResizesAsTheGameAsks) {
  if (!std::getenv(kInsideXvfb)) {
    int code = 0;
    testing_support::RunCommand("command -v xvfb-run >/dev/null 2>&1", code);
    if (code != 0) GTEST_SKIP() << "no xvfb-run here: the window cannot be tried without an X server";
    const std::string output = testing_support::RunCommand(
        std::string(kInsideXvfb) + "=1 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1024x768x24' /proc/" +
            std::to_string(::getpid()) + "/exe --gtest_filter=WindowFacilities.* 2>&1",
        code);
    if (output.find("Xvfb failed to start") != std::string::npos) GTEST_SKIP() << output;
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return;
  }

  testing_support::TempFolder folder;
  const auto report = folder.Path() / "opened";
  const auto opener = folder.Path() / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << report.string() << "'\n";
  ::chmod(opener.c_str(), 0700);
  testing_support::ScopedEnv path("PATH", folder.Path().string() + ":/usr/bin:/bin");

  Runtime runtime;
  Screen& screen = Screen::Get();
  screen.SetSleepTimeout(Screen::SleepTimeout::NeverSleep);
  std::string refusal;
  {
    auto window = window::Window::Open(runtime, {320, 240}, refusal);
    ASSERT_TRUE(window) << refusal;
    EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "asked before the window opened, it holds at once";
    screen.SetSleepTimeout(Screen::SleepTimeout::SystemSetting);
    runtime.Step();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    EXPECT_TRUE(ShareSheet::Get().Share("https://quillbury.example/cricket"));
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "https://quillbury.example/cricket");
    SDL_free(clipboard);
    EXPECT_TRUE(ShareSheet::Get().shared().empty());

    EXPECT_TRUE(UrlOpener::Get().OpenMail("support@quillbury.example", "Hi", "a b"));
    EXPECT_TRUE(StepUntil(runtime, [&] { return !testing_support::FileBytes(report).empty(); }));
    EXPECT_EQ(testing_support::FileBytes(report), "mailto:support@quillbury.example?subject=Hi&body=a%20b\n");
    EXPECT_TRUE(UrlOpener::Get().opened().empty());

    screen.SetResolution(400, 300, true);
    EXPECT_TRUE(StepUntil(runtime, [&] { return screen.width() == 400 && screen.height() == 300; }))
        << screen.width() << "x" << screen.height();
  }
  // With the window gone the facilities record again.
  EXPECT_TRUE(UrlOpener::Get().OpenURL("https://quillbury.example/privacy"));
  EXPECT_EQ(UrlOpener::Get().opened().size(), 1u);
  EXPECT_TRUE(ShareSheet::Get().Share("x"));
  EXPECT_EQ(ShareSheet::Get().shared().size(), 1u);
}
