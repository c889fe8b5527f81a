// Any text run as a script with the executable's own verbs (match set-up, bowling, autoplay,
// saving and taking up a match, menus, input and widgets) from the start-up scene. A verb may run
// minutes of game time, so only the first lines are run, in frames of a second.
#include <sstream>
#include <string>
#include <string_view>

#include "MatchScriptVerbs.h"
#include "MenuScriptVerbs.h"
#include "PlaceholderSplash.h"
#include "data/DataTemplates.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/TemporaryDataFolder.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "menus/MenuScene.h"
#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/input/InputScriptVerbs.h"
#include "platform/ui/UiScriptVerbs.h"
#include "presentation/PresentationTemplates.h"

namespace {

constexpr int kMaxLines = 6;

std::string_view FirstLines(std::string_view text, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count && end != std::string_view::npos; ++i) {
    end = text.find('\n', end);
    if (end != std::string_view::npos) ++end;
  }
  return text.substr(0, end);
}

}  // namespace

CRICKET_FUZZ_TARGET(AppScript) {
  fuzz::UseTemporaryDataFolder();
  platform::Runtime runtime(platform::RuntimeOptions{.seed = 1, .frameSeconds = 1.0});
  DataTemplates::Register(runtime);
  MatchTemplates::Register(runtime);
  PresentationTemplates::Register(runtime);
  GameplayScene::Register(runtime);
  MenuScene::Register(runtime);
  RegisterPlaceholderSplash(runtime);
  runtime.LoadScene("Splash");
  runtime.Step();
  std::istringstream in{std::string(FirstLines(fuzz::Text(data, size), kMaxLines))};
  std::ostringstream out, err;
  platform::Script script(runtime, out);
  platform::AddInputVerbs(script);
  platform::ui::AddUiVerbs(script);
  AddMatchVerbs(script);
  AddMenuVerbs(script);
  const int code = script.Run(in, err);
  fuzz::Expect(code == 0 || !err.str().empty(), "a failed script says why");
}
