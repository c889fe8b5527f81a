// The window as the desktop form of the platform's facilities, in a real window under a virtual X
// server: the test runs itself again under xvfb-run, where the window can be opened.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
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
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"

using namespace platform;

namespace {

// Set only for the inner run. Without it a test starts itself again under the virtual server; with
// it the test's body runs, which keeps the restarting to one level.
constexpr const char* kInsideXvfb = "CRICKET_TEST_INSIDE_XVFB";

// Steps until the condition holds; false after a second or so.
bool StepUntil(Runtime& runtime, const std::function<bool()>& done) {
  // The condition is tested before each step, so nothing is stepped if it already holds. A hundred
  // rounds of 10 ms make the second, plus the time the steps take.
  for (int i = 0; i < 100 && !done(); ++i) {
    runtime.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Asked once more, so that a condition met by the very last step still counts.
  return done();
}

// Runs the one test again inside a virtual X server and checks it passed there.
void RunInsideXvfb(const std::string& test) {
  int code = 0;
  testing_support::RunCommand("command -v xvfb-run >/dev/null 2>&1", code);
  if (code != 0) GTEST_SKIP() << "no xvfb-run here: the window cannot be tried without an X server";
  // The path names this process by number because /proc/self would mean whichever process opened
  // it. With -a, xvfb-run picks a free server number, so runs side by side do not collide.
  const std::string output = testing_support::RunCommand(
      std::string(kInsideXvfb) + "=1 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1024x768x24' /proc/" +
          std::to_string(::getpid()) + "/exe --gtest_filter=" + test + " 2>&1",
      code);
  // A server that cannot start says nothing about the window, so this is looked at before the exit
  // code and skips the test.
  if (output.find("Xvfb failed to start") != std::string::npos) GTEST_SKIP() << output;
  EXPECT_EQ(code, 0) << output;
  // The exit code alone is not enough: an inner test that skipped itself would also end with 0,
  // but it is not counted as passed.
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// SDL copies the event into its queue, so the local one may go. A failed assertion leaves only
// this helper, and the calling test goes on.
void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// Only the press is made. No test pushes the matching release, so a key that reaches the game
// stays held.
SDL_Event Key(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  return event;
}

// SDL's text event has a small fixed buffer; snprintf cuts longer text to fit and always ends it
// with a null.
SDL_Event Typed(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
  return event;
}

SDL_Event Button(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  return event;
}

}  // namespace

TEST(WindowFacilities, TheWindowSleepsSharesOpensAndResizesAsTheGameAsks) {
  // The name is repeated as a string for the filter and must change with the test's own, or the
  // inner run finds no test to pass.
  if (!std::getenv(kInsideXvfb)) return RunInsideXvfb("WindowFacilities.TheWindowSleepsSharesOpensAndResizesAsTheGameAsks");

  testing_support::TempFolder folder;
  const auto report = folder.Path() / "opened";
  const auto opener = folder.Path() / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << report.string() << "'\n";
  ::chmod(opener.c_str(), 0700);
  // The folder comes first so that its xdg-open is found before any installed one; the system
  // folders stay for other commands.
  testing_support::ScopedEnv path("PATH", folder.Path().string() + ":/usr/bin:/bin");

  Runtime runtime;
  Screen& screen = Screen::Get();
  screen.SetSleepTimeout(Screen::SleepTimeout::NeverSleep);
  std::string refusal;
  {
    // The window lives only in this block, so that the checks after it run with the window closed.
    auto window = window::Window::Open(runtime, {320, 240}, refusal);
    ASSERT_TRUE(window) << refusal;
    EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "asked before the window opened, it holds at once";
    screen.SetSleepTimeout(Screen::SleepTimeout::SystemSetting);
    runtime.Step();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    EXPECT_TRUE(ShareSheet::Get().Share("https://quillbury.example/cricket"));
    // SDL hands over an allocated copy, which has to be released with SDL_free.
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ(clipboard, "https://quillbury.example/cricket");
    SDL_free(clipboard);
    // While the window does the sharing, nothing is added to the recorded list.
    EXPECT_TRUE(ShareSheet::Get().shared().empty());

    EXPECT_TRUE(UrlOpener::Get().OpenMail("support@quillbury.example", "Hi", "a b"));
    // The opener is a process of its own, so its report comes later. Waiting for contents matters,
    // since the shell creates the file empty before printf fills it.
    EXPECT_TRUE(StepUntil(runtime, [&] { return !testing_support::FileBytes(report).empty(); }));
    EXPECT_EQ(testing_support::FileBytes(report), "mailto:support@quillbury.example?subject=Hi&body=a%20b\n");
    EXPECT_TRUE(UrlOpener::Get().opened().empty());

    // The new size is not expected at once; steps are run until the screen reports it.
    screen.SetResolution(400, 300, true);
    EXPECT_TRUE(StepUntil(runtime, [&] { return screen.width() == 400 && screen.height() == 300; }))
        << screen.width() << "x" << screen.height();
  }
  // With the window gone the facilities record again.
  EXPECT_TRUE(UrlOpener::Get().OpenURL("https://quillbury.example/privacy"));
  // Exactly one: the mail opened through the window was not recorded, and this address was.
  EXPECT_EQ(UrlOpener::Get().opened().size(), 1u);
  EXPECT_TRUE(ShareSheet::Get().Share("x"));
  EXPECT_EQ(ShareSheet::Get().shared().size(), 1u);
}

TEST(WindowFacilities, TypingGoesToThePressedTextFieldAndNoKeyReachesTheGameMeanwhile) {
  if (!std::getenv(kInsideXvfb))
    return RunInsideXvfb("WindowFacilities.TypingGoesToThePressedTextFieldAndNoKeyReachesTheGameMeanwhile");
  Runtime runtime;
  SceneObject& canvas = runtime.CreateObject("Canvas");
  canvas.AddComponent<ui::Canvas>();
  // Placed by no layout, the field fills the screen.
  auto& field = canvas.CreateChild("Name").AddComponent<ui::InputField>();
  std::vector<std::string> ends;
  field.onEndEdit.AddListener([&ends](const std::string& text) { ends.push_back(text); });
  std::string refusal;
  auto window = window::Window::Open(runtime, {320, 240}, refusal);
  ASSERT_TRUE(window) << refusal;
  // Each call counts from zero and lets the loop go on until the fourth time it asks, enough for
  // the queued events to be handled.
  auto run = [&window] {
    int frames = 0;
    window->RunInRealTime([&frames] { return ++frames > 3; });
  };

  // Typed before the press gives the field its focus, so this text must not appear in it.
  Push(Typed("lost"));
  Push(Button(SDL_MOUSEBUTTONDOWN, 160, 120));
  Push(Button(SDL_MOUSEBUTTONUP, 160, 120));
  Push(Typed("ab"));
  // Events are taken in the order pushed: "ab" loses its b, then gains a c, leaving "ac".
  Push(Key(SDLK_BACKSPACE));
  Push(Typed("c"));
  Push(Key(SDLK_s));
  run();
  EXPECT_EQ(field.text(), "ac");
  EXPECT_TRUE(field.focused());
  EXPECT_FALSE(Input::GetKey("S")) << "a key typed into the field is not the game's";

  // Return ends the edit and takes the focus away, so the x that follows is dropped and the same S
  // key now reaches the game.
  Push(Key(SDLK_RETURN));
  Push(Typed("x"));
  Push(Key(SDLK_s));
  run();
  EXPECT_EQ(field.text(), "ac");
  EXPECT_FALSE(field.focused());
  // One entry means the listener was called once, with the finished text and not with each letter.
  EXPECT_EQ(ends, std::vector<std::string>{"ac"});
  EXPECT_TRUE(Input::GetKey("S"));
}
