/*
 * Checks the input system frame by frame. Events come in through script verbs or direct calls on
 * Input and are queued; they take effect as the runtime steps, and a recorder component notes in
 * each frame what game code sees through the static accessors. Tests therefore inject first, let
 * frames run, and then read the recorded frames by index, with index 0 the first frame after the
 * fixture was set up. Frame counts rest on the fixture's fixed step of 0.01 seconds. Scripts give
 * y downwards from the top, while Input reports it upwards from the bottom.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/input/Input.h"
#include "platform/input/InputScriptVerbs.h"

using namespace platform;

namespace {

// What game code saw of the pointer and one key in one frame, through the static accessors.
struct Seen {
  // The recorder fills this struct by position, so the order of the fields must match the braces
  // in its OnFrame.
  bool down, held, up;
  int touches;
  TouchPhase phase;
  glm::vec2 position, delta, mouse;
  bool keyDown, keyHeld, keyUp;
  double realTime;
};

class Recorder : public Component {
 public:
  std::vector<Seen> frames;

 protected:
  void OnFrame() override {
    // Touch 0 is asked for only when it exists, because asking for a missing touch logs a warning.
    // A default touch stands in otherwise, so phase and position say nothing in a frame where
    // touches is 0.
    const Touch first = Input::TouchCount() > 0 ? Input::GetTouch(0) : Touch{};
    // The key is spelled three ways on purpose of the check: names match whatever their case.
    frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                      Input::TouchCount(), first.phase, first.position, first.deltaPosition, Input::MousePosition(),
                      Input::GetKeyDown("SPACE"), Input::GetKey("space"), Input::GetKeyUp("Space"),
                      runtime().realTime()});
  }
};

class InputFixture : public testing::Test {
 protected:
  // One frame runs and is thrown away, so that what a test records starts with its own first
  // frame. The recorder is created from rt, which must stay declared above it.
  InputFixture() : recorder(rt.CreateObject("recorder").AddComponent<Recorder>()) {
    rt.Step();
    recorder.frames.clear();
  }

  // Runs a script with the input verbs; returns the exit code and fills err.
  int RunScript(const std::string& text) {
    // Each call builds a new Script on the same runtime, so pointer state and recorded frames
    // carry over from one call to the next.
    std::ostringstream out, errors;
    std::istringstream in(text);
    Script script(rt, out);
    AddInputVerbs(script);
    const int code = script.Run(in, errors);
    err = errors.str();
    return code;
  }

  Runtime rt{{.frameSeconds = 0.01}};
  Input& input = rt.GetSystem<Input>();
  Recorder& recorder;
  std::string err;
};

}  // namespace

TEST_F(InputFixture, ATapIsDownHeldThenUpOneFrameEachAndTouchMirrorsTheMouse) {
  ASSERT_EQ(RunScript("tap 100 200\nwait 0.01\n"), 0) << err;
  const auto& f = recorder.frames;
  // The tap itself takes three frames, pressed, held and released, and the wait adds one more.
  ASSERT_EQ(f.size(), 4u);
  // The script's y of 200 becomes 880 on the default screen, 1080 pixels high.
  const glm::vec2 at(100, 1080 - 200);  // the script's y is down from the top, the input's up

  EXPECT_TRUE(f[0].down && f[0].held && !f[0].up);
  EXPECT_EQ(f[0].touches, 1);
  EXPECT_EQ(f[0].phase, TouchPhase::Began);
  EXPECT_EQ(f[0].position, at);
  EXPECT_EQ(f[0].mouse, at);

  EXPECT_TRUE(!f[1].down && f[1].held && !f[1].up);
  EXPECT_EQ(f[1].phase, TouchPhase::Stationary);

  EXPECT_TRUE(!f[2].down && !f[2].held && f[2].up);
  EXPECT_EQ(f[2].touches, 1);  // the ended touch is still reported in its last frame
  EXPECT_EQ(f[2].phase, TouchPhase::Ended);

  EXPECT_TRUE(!f[3].down && !f[3].held && !f[3].up);
  EXPECT_EQ(f[3].touches, 0);
  EXPECT_EQ(f[3].mouse, at);  // the mouse stays where it was released
}

TEST_F(InputFixture, ASwipeMovesLinearlyInRealTimeAndEndsReleasedAtItsEnd) {
  rt.SetTimeScale(0.25f);  // a swipe runs in real time whatever the game's time scale
  ASSERT_EQ(RunScript("swipe 100 100 400 700 0.5\n"), 0) << err;
  const auto& f = recorder.frames;
  ASSERT_EQ(f.size(), 51u);  // the press frame, then one frame every 0.01 s up to 0.5 s
  const glm::vec2 from(100, 1080 - 100), to(400, 1080 - 700);

  EXPECT_EQ(f.front().phase, TouchPhase::Began);
  EXPECT_EQ(f.front().position, from);
  // The first and last frames are left out, since they carry the Began and Ended phases and are
  // checked on their own.
  for (std::size_t k = 1; k + 1 < f.size(); ++k) {
    // At k = 1, 0.01 of 0.5 seconds have passed, a share of 0.02. The pointer should then be at x
    // = 100 + 300 * 0.02 = 106 and y = 980 - 600 * 0.02 = 968.
    const float share = static_cast<float>((f[k].realTime - f.front().realTime) / 0.5);
    const glm::vec2 expected = from + (to - from) * share;
    EXPECT_NEAR(f[k].position.x, expected.x, 1e-2) << "frame " << k;
    EXPECT_NEAR(f[k].position.y, expected.y, 1e-2) << "frame " << k;
    // 300 pixels across and 600 down over 50 steps make 6 and 12 a frame. The second is negative
    // because y grows upwards here.
    EXPECT_NEAR(f[k].delta.x, 6.0f, 1e-2) << "frame " << k;
    EXPECT_NEAR(f[k].delta.y, -12.0f, 1e-2) << "frame " << k;
    EXPECT_EQ(f[k].phase, TouchPhase::Moved) << "frame " << k;
    EXPECT_TRUE(f[k].held && !f[k].down && !f[k].up) << "frame " << k;
  }
  EXPECT_EQ(f.back().phase, TouchPhase::Ended);
  EXPECT_TRUE(f.back().up && !f.back().held);
  EXPECT_EQ(f.back().position, to);
  EXPECT_NEAR(f.back().realTime - f.front().realTime, 0.5, 1e-9);

  // The swipe's last frame still reports its ended touch; it takes one more frame for the touch to
  // go.
  rt.Step();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputFixture, AKeyIsDownForOneFrameAndUpInTheNext) {
  ASSERT_EQ(RunScript("key Space\nwait 0.01\n"), 0) << err;
  const auto& f = recorder.frames;
  // One frame for the press, one for the release and one for the wait. Unlike a tap, a key has no
  // frame in between where it is held but not newly down.
  ASSERT_EQ(f.size(), 3u);
  EXPECT_TRUE(f[0].keyDown && f[0].keyHeld && !f[0].keyUp);
  EXPECT_TRUE(!f[1].keyDown && !f[1].keyHeld && f[1].keyUp);
  EXPECT_TRUE(!f[2].keyDown && !f[2].keyHeld && !f[2].keyUp);
  EXPECT_FALSE(f[0].down);  // keys leave the pointer alone
}

// The quit prompt watches Escape, the device's back key; a script presses it as `key back`.
TEST_F(InputFixture, TheBackKeyIsEscape) {
  struct BackWatcher : Component {
    int downs = 0;
    // Adds 1 for each frame that sees the key go down. Three script lines must give exactly 3, so
    // a press seen in two frames would fail as well as one that is missed.
    void OnFrame() override { downs += Input::GetKeyDown("Escape"); }
  };
  BackWatcher& watcher = rt.CreateObject("watcher").AddComponent<BackWatcher>();
  ASSERT_EQ(RunScript("key back\nkey Back\nkey Escape\n"), 0) << err;
  EXPECT_EQ(watcher.downs, 3);
  EXPECT_TRUE(Input::KnownKey("back"));
}

// The window names a key as SDL does, without blanks; the script's `key` verb takes those names.
TEST(InputKeys, TheKeysTheWindowNamesAreKnownAndOthersAreNot) {
  const SDL_Keycode keys[] = {SDLK_a,
                              SDLK_z,
                              SDLK_0,
                              SDLK_9,
                              SDLK_SPACE,
                              SDLK_RETURN,
                              SDLK_ESCAPE,
                              SDLK_BACKSPACE,
                              SDLK_TAB,
                              SDLK_DELETE,
                              SDLK_INSERT,
                              SDLK_HOME,
                              SDLK_END,
                              SDLK_PAGEUP,
                              SDLK_PAGEDOWN,
                              SDLK_LEFT,
                              SDLK_RIGHT,
                              SDLK_UP,
                              SDLK_DOWN,
                              SDLK_LSHIFT,
                              SDLK_RSHIFT,
                              SDLK_LCTRL,
                              SDLK_RCTRL,
                              SDLK_LALT,
                              SDLK_RALT,
                              SDLK_LGUI,
                              SDLK_RGUI,
                              SDLK_CAPSLOCK,
                              SDLK_F1,
                              SDLK_F12,
                              SDLK_KP_0,
                              SDLK_KP_9,
                              SDLK_KP_ENTER,
                              SDLK_MINUS,
                              SDLK_EQUALS,
                              SDLK_LEFTBRACKET,
                              SDLK_RIGHTBRACKET,
                              SDLK_BACKSLASH,
                              SDLK_SEMICOLON,
                              SDLK_QUOTE,
                              SDLK_COMMA,
                              SDLK_PERIOD,
                              SDLK_SLASH,
                              SDLK_BACKQUOTE};
  for (const SDL_Keycode key : keys) {
    // SDL puts blanks in some names, such as "Left Shift"; without them the name becomes the
    // single word "LeftShift" that a script line can carry.
    std::string name = SDL_GetKeyName(key);
    std::erase(name, ' ');
    EXPECT_TRUE(Input::KnownKey(name)) << name;
  }
  // "Left Shift" is refused for its blank, though the same key is accepted below as "leftSHIFT":
  // case is ignored, blanks are not.
  for (const char* name : {"", "NOSUCHKEY", "F13", "Keypad10", "Left Shift", "aa", "\xC3\xA9"})
    EXPECT_FALSE(Input::KnownKey(name)) << name;
  EXPECT_TRUE(Input::KnownKey("leftSHIFT"));
}

TEST_F(InputFixture, EventsQueuedTogetherKeepOneChangePerFrameAndTheirOrder) {
  // Two taps and a key tap injected before a single frame: nothing may be lost or merged.
  input.PressPointer({10, 10});
  input.ReleasePointer({10, 10});
  input.PressKey("space");
  input.ReleaseKey("space");
  input.PressPointer({20, 20});
  input.ReleasePointer({30, 30});
  // Six events need only four frames, because a pointer change and a key change may share one. The
  // fifth frame shows that nothing is left in the queue.
  for (int i = 0; i < 5; ++i) rt.Step();
  const auto& f = recorder.frames;
  ASSERT_EQ(f.size(), 5u);
  // The pointer's release has to wait for the next frame, as the pointer has already changed in
  // this one. The key's press waits too although the key is free, because it was queued later and
  // may not overtake the release.
  EXPECT_TRUE(f[0].down && !f[0].keyDown);
  EXPECT_TRUE(f[1].up && f[1].keyDown);  // the key's press goes along; its release waits a frame
  // The key's release and the second pointer press follow each other in the queue and touch
  // different things, so they land in the same frame.
  EXPECT_TRUE(f[2].down && f[2].keyUp);
  EXPECT_EQ(f[2].position, glm::vec2(20, 20));
  EXPECT_TRUE(f[3].up);
  // The release gives a position of its own and moves the pointer there without a separate move
  // event.
  EXPECT_EQ(f[3].position, glm::vec2(30, 30));
  EXPECT_TRUE(!f[4].down && !f[4].up && !f[4].keyUp && f[4].touches == 0);
}

TEST_F(InputFixture, MovesInOneFrameMergeAndAMovedTouchThatStopsIsStationary) {
  input.PressPointer({0, 0});
  input.MovePointer({5, 0});  // waits: the press already changed the pointer this frame
  input.MovePointer({9, 4});
  rt.Step();
  rt.Step();
  rt.Step();
  const auto& f = recorder.frames;
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].phase, TouchPhase::Began);
  EXPECT_EQ(f[0].position, glm::vec2(0, 0));
  EXPECT_EQ(f[1].phase, TouchPhase::Moved);
  EXPECT_EQ(f[1].position, glm::vec2(9, 4));
  // The two waiting moves count as one: the delta runs from the press at (0, 0) straight to (9,
  // 4), not from the position in between.
  EXPECT_EQ(f[1].delta, glm::vec2(9, 4));
  EXPECT_EQ(f[2].phase, TouchPhase::Stationary);
  EXPECT_EQ(f[2].delta, glm::vec2(0, 0));
}

TEST_F(InputFixture, MouseButtonZeroIsTouchZeroAndOtherFingersAndButtonsStandAlone) {
  input.MoveMouse({50, 60});  // hovering: no touch
  input.PressMouseButton(0);
  input.PressMouseButton(1);
  input.PressTouch(2, {300, 300});
  rt.Step();
  // Mouse button 0 makes finger 0 and the separate touch is finger 2; button 1 is held but makes
  // no touch.
  EXPECT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.touch(0).fingerId, 0);
  EXPECT_EQ(input.touch(0).position, glm::vec2(50, 60));
  // The argument of touch() is a place in the list, not a finger number: place 1 holds finger 2.
  EXPECT_EQ(input.touch(1).fingerId, 2);
  EXPECT_TRUE(input.MouseButtonDown(0) && input.MouseButtonDown(1));
  EXPECT_EQ(input.mousePosition(), glm::vec2(50, 60));  // finger 2 does not move the mouse

  input.MoveMouse({70, 60});
  // Ending finger 0 also releases mouse button 0. The move queued before it fits in the same
  // frame, and the touch ends at the release's own position, x = 80 rather than 70.
  input.ReleaseTouch(0, {80, 60});
  rt.Step();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.touch(0).position, glm::vec2(80, 60));
  EXPECT_TRUE(input.MouseButtonUp(0));
  EXPECT_TRUE(input.MouseButtonHeld(1) && !input.MouseButtonUp(1));
  EXPECT_EQ(input.touch(1).phase, TouchPhase::Stationary);
  rt.Step();
  EXPECT_EQ(input.touchCount(), 1);
  // With finger 0 gone, finger 2 moves up to place 0. Code that follows a finger over several
  // frames has to go by fingerId, not by its place.
  EXPECT_EQ(input.touch(0).fingerId, 2);
}

TEST_F(InputFixture, BadInjectionsAreRefusedWithAWarning) {
  // Has to exist before the bad calls, since it can only hold what is logged while it is there.
  LogCapture capture;
  input.PressMouseButton(3);
  input.PressTouch(-1, {1, 1});
  input.PressKey("");
  input.ReleasePointer({1, 1});  // never pressed
  input.SetScreenSize(0, 720);
  rt.Step();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no mouse button 3"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no finger -1"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "a key needs a name"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "finger 0 is not down"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused screen size 0x720"));
  // One bad side refuses the whole size: the height stays 1080 and does not become 720.
  EXPECT_EQ(input.screenWidth(), 1920);
  EXPECT_EQ(input.screenHeight(), 1080);
  EXPECT_EQ(input.touchCount(), 0);
  // A place with no touch gives a touch whose fingerId is -1. This call is also what logs the
  // warning expected next.
  EXPECT_EQ(input.touch(0).fingerId, -1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no touch 0 of 0"));
}

TEST_F(InputFixture, MalformedVerbsFailTheScriptWithTheirReason) {
  // A size other than the default shows that the limits and the messages follow the current
  // screen. An x of 1280 is already off it, as positions count from 0.
  input.SetScreenSize(1280, 720);
  struct Case {
    std::string script, reason;
  };
  // Reasons may be only part of the message. "nan" and "inf" are turned away as not being numbers,
  // whereas 1e30 is read as a number and then fails the range check.
  const Case cases[] = {
      {"tap 10\n", "tap needs X Y in pixels, got \"10\""},
      {"tap ten 20\n", "tap needs X Y"},
      {"tap 10 20 30\n", "tap needs X Y"},
      {"tap nan 20\n", "tap needs X Y"},
      {"tap 1280 20\n", "tap: (1280, 20) is off the 1280x720 screen"},
      {"tap -1 20\n", "off the 1280x720 screen"},
      {"swipe 1 2 3 4\n", "swipe needs X1 Y1 X2 Y2 SECONDS"},
      {"swipe 1 2 3 4 -0.5\n",
       "swipe: the duration must be a number of seconds from 0 to 86400, got \"-0.5\""},
      {"swipe 1 2 3 4 1e30\n",
       "swipe: the duration must be a number of seconds from 0 to 86400, got \"1e30\""},
      {"swipe 1 2 3 4 inf\n", "swipe needs X1 Y1 X2 Y2 SECONDS"},
      {"swipe 1 2 3 900 0.2\n", "swipe: (3, 900) is off"},
      {"key\n", "key needs one key name"},
      {"key Left Shift\n", "key needs one key name, got \"Left Shift\""},
      {"key NOSUCHKEY\n", "key: no key is named \"NOSUCHKEY\""},
      {"key F13\n", "key: no key is named \"F13\""},
  };
  for (const Case& c : cases) {
    // The screen size and the recorder are shared by the cases, so a verb that ran by mistake
    // would leave frames behind for the check after the loop.
    EXPECT_EQ(RunScript(c.script), 1) << c.script;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.script << err;
  }
  EXPECT_TRUE(recorder.frames.empty());  // a refused verb runs no frame
}
