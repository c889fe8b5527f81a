// Any text run as a script with the executable's own verbs (match set-up, bowling, autoplay,
// saving and taking up a match, menus, input and widgets) from the start-up scene. A verb may run
// minutes of game time, so only the first lines are run, in frames of a second.
#include <sstream>
#include <string>

#include "GameScenes.h"
#include "MatchScriptVerbs.h"
#include "MenuScriptVerbs.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/TemporaryDataFolder.h"
#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/input/InputScriptVerbs.h"
#include "platform/ui/UiScriptVerbs.h"

constexpr int kMaxLines = 6;

CRICKET_FUZZ_TARGET(AppScript) {
  fuzz::UseTemporaryDataFolder();
  platform::Runtime runtime(platform::RuntimeOptions{.seed = 1, .frameSeconds = 1.0});
  RegisterGameScenes(runtime);
  runtime.LoadScene("Splash");
  runtime.Step();
  std::istringstream in{std::string(fuzz::FirstLines(fuzz::Text(data, size), kMaxLines))};
  std::ostringstream out, err;
  platform::Script script(runtime, out);
  platform::AddInputVerbs(script);
  platform::ui::AddUiVerbs(script, out);
  AddMatchVerbs(script);
  AddMenuVerbs(script);
  const int code = script.Run(in, err);
  fuzz::Expect(code == 0 || !err.str().empty(), "a failed script says why");
}
