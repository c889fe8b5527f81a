/*
 * Feeds command scripts to a Script and checks its exit code, its output and its error text.
 * RunScript gives each script a fresh runtime with one small scene already built, in which an
 * object turns active after half a second, so that waiting commands have something to wait for. A
 * failing line ends the run with code 1 and names its reason; the lines before it keep their
 * effect and their output.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/ApplicationQuit.h"
#include "platform/Runtime.h"
#include "platform/Script.h"

using namespace platform;

namespace {

struct ScriptRun {
  int code;
  std::string out, err;
};

// Builds a scene whose "Panel/Done" object turns active after half a second of game time.
class Reveal : public Component {
 protected:
  // The call goes by name, so this string must match the one that RegisterMethods adds.
  void OnStart() override { Invoke("Show", 0.5); }
  void RegisterMethods(MethodTable& t) const override { t.Add("Show", &Reveal::Show); }

 private:
  void Show() { object().Find("Done")->SetActive(true); }
};

ScriptRun RunScript(const std::string& text) {
  Runtime rt;
  rt.registry().AddScene("Test", [](Runtime& r) {
    SceneObject& panel = r.CreateObject("Panel");
    panel.CreateChild("Done").SetActive(false);
    panel.CreateChild("Deep").CreateChild("Leaf");
    panel.AddComponent<Reveal>();
  });
  rt.LoadScene("Test");
  // Builds the scene before the script starts; without this step the first command would find no
  // Panel.
  rt.Step();
  std::ostringstream out, err;
  std::istringstream in(text);
  Script script(rt, out);
  const int code = script.Run(in, err);
  return {code, out.str(), err.str()};
}

}  // namespace

TEST(Script, WaitsUntilAnObjectTurnsActiveAndDumpsTheTree) {
  // The comment and the blank line are passed over, and the limit of 2 s leaves room for the 0.5 s
  // reveal. The bad wait after quit proves that later lines are not run.
  const ScriptRun run = RunScript("# comment\n\nscene\nuntil Panel/Done active 2\ndump Panel\nquit\nwait nonsense\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "Test\nPanel\n  Done\n  Deep\n    Leaf\n");
}

TEST(Script, FailuresEndTheRunWithTheirReason) {
  struct Case {
    std::string script, reason;
  };
  // The first limit, 0.2 s, runs out before the reveal at 0.5 s.
  const Case cases[] = {
      {"until Panel/Done active 0.2\n", "line 1: until Panel/Done active: not reached within 0.2 s"},
      {"scene\nfly away\n", "line 2: unknown command \"fly\""},
      {"wait soon\n", "wait: the time must be a number of seconds"},
      {"dump Nowhere\n", "no object at \"Nowhere\""},
  };
  for (const Case& c : cases) {
    const ScriptRun run = RunScript(c.script);
    EXPECT_EQ(run.code, 1) << c.script;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
}

TEST(Script, InactiveStateAndDefaultLimit) {
  // An object that does not exist counts as inactive, and with no state word the command waits for
  // the object to be active.
  EXPECT_EQ(RunScript("until Panel/Missing inactive\nuntil Panel/Deep/Leaf\n").code, 0);
  const ScriptRun dump = RunScript("dump Panel/Done\n");
  EXPECT_EQ(dump.out, "Done (inactive)\n");
}

TEST(Script, DurationsMustBeFiniteSecondsUpToADay) {
  struct Case {
    std::string script, reason;
  };
  const std::string range = " must be a number of seconds from 0 to 86400, got ";
  // Words such as inf and nan can be read as floating-point numbers, so they need refusing by
  // value as well as by form. A word after the path that is no state is taken as the limit, as the
  // last two cases show.
  const Case cases[] = {
      {"wait inf\n", "line 1: wait: the time" + range + "\"inf\""},
      {"wait nan\n", "wait: the time" + range + "\"nan\""},
      {"wait -1\n", "wait: the time" + range + "\"-1\""},
      {"scene\nwait 86400.5\n", "line 2: wait: the time" + range + "\"86400.5\""},
      {"until Panel/Done active inf\n", "line 1: until: the limit" + range + "\"inf\""},
      {"until Panel/Done active 1e12\n", "until: the limit" + range + "\"1e12\""},
      {"until Panel/Done inactive abc\n", "until: the limit" + range + "\"abc\""},
      {"until Panel/Done nan\n", "until: the limit" + range + "\"nan\""},
      {"until Panel/Done -2\n", "until: the limit" + range + "\"-2\""},
  };
  for (const Case& c : cases) {
    const ScriptRun run = RunScript(c.script);
    EXPECT_EQ(run.code, 1) << c.script;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.script << run.err;
  }
  EXPECT_EQ(Script::ParseSeconds("86400"), Script::kMaxSeconds);
  // Both ends of the range are accepted. The day-long limit does not mean a day-long run, since
  // the wait ends at the reveal, and a limit of 0 is enough for an object already active.
  const ScriptRun bounds = RunScript("wait 0\nuntil Panel/Done active 86400\nuntil Panel/Deep 0\n");
  EXPECT_EQ(bounds.code, 0) << bounds.err;
}

// A line past the limit ends the run at that line without being echoed; one at the limit is read.
TEST(Script, ALineLongerThanTheLimitEndsTheRunAndIsNotEchoed) {
  const std::size_t limit = Script::kMaxLineBytes;
  // The "#" counts towards the length, so this line has exactly the permitted number of bytes, its
  // newline not included.
  const std::string atLimit = "#" + std::string(limit - 1, 'x');
  const ScriptRun fits = RunScript(atLimit + "\nscene\n");
  EXPECT_EQ(fits.code, 0) << fits.err;
  EXPECT_EQ(fits.out, "Test\n");

  // One byte too many, a very long line with no newline at all, and a line of zero bytes, which
  // must be counted like any others.
  for (const std::string& script : {"scene\n" + atLimit + "y\nscene\n", "scene\n" + std::string(100000, 'z'),
                                    "scene\n" + std::string(limit + 1, '\0') + "\n"}) {
    const ScriptRun run = RunScript(script);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "Test\n") << "the lines before it ran, none after";
    EXPECT_EQ(run.err, "script line 2: longer than 4096 bytes\n");
  }
}

// The game quits (the quit prompt's yes) on a command: the script ends there as on `quit`.
TEST(Script, EndsWhenTheApplicationQuits) {
  for (const std::string quitting : {"quit", "leave"}) {
    Runtime rt;
    std::ostringstream out, err;
    std::istringstream in("scene\n" + quitting + "\nscene\n");
    Script script(rt, out);
    // Returning no text means the command succeeded, so the run ends with code 0 because of the
    // quit and not because of an error.
    script.AddVerb("leave", [](const std::string&) -> std::optional<std::string> {
      ApplicationQuit::Quit();
      return std::nullopt;
    });
    EXPECT_EQ(script.Run(in, err), 0) << err.str();
    EXPECT_TRUE(script.quitRequested());
    EXPECT_TRUE(ApplicationQuit::Requested());
    // No scene is loaded here, so the first scene command prints an empty name; a second one would
    // add another newline.
    EXPECT_EQ(out.str(), "\n") << "nothing after " << quitting << " runs";
  }
  // Each pass of the loop destroyed its runtime, and the quit request went with it.
  EXPECT_FALSE(ApplicationQuit::Requested()) << "a quit is the runtime's";
}
