// The cricket executable: starts the start-up scene, headless, optionally driven by a script.
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <thread>

#include "MatchScriptVerbs.h"
#include "PlaceholderSplash.h"
#include "data/DataTemplates.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "platform/DataFolder.h"
#include "platform/FatalError.h"
#include "platform/LogFile.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/input/InputScriptVerbs.h"
#include "platform/ui/UiScriptVerbs.h"
#include "presentation/PresentationTemplates.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// Without a script the game runs in real time until it is interrupted.
void RunInRealTime(platform::Runtime& runtime) {
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  const auto frame = std::chrono::duration<double>(1.0 / 60.0);
  while (!stopRequested && !platform::FatalError::First()) {
    runtime.Step(frame.count());
    std::this_thread::sleep_for(frame);
  }
}

// A failure the game cannot go on from ends the run, non-zero, with its reason.
bool Failed() {
  const auto& failure = platform::FatalError::First();
  if (failure) std::cerr << "cricket: cannot go on: " << *failure << '\n';
  return failure.has_value();
}

// Decimal digits only: a sign, a base prefix or a value past 64 bits is refused, never wrapped.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"cricket: a 3D cricket game"};
  bool headless = false;
  std::uint64_t seed = 0;
  std::string dataDir, assetsDir, scriptPath;
  app.add_flag("--headless", headless, "run without a window (the only mode so far)");
  app.add_option_function<std::string>(
      "--seed",
      [&seed](const std::string& text) {
        const auto parsed = ParseSeed(text);
        if (!parsed)
          throw CLI::ValidationError("--seed", "must be a whole number from 0 to " +
                                                   std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                                                   ", got \"" + text + "\"");
        seed = *parsed;
      },
      "seed of the game's random draws");
  app.add_option("--data-dir", dataDir, "folder of saved preferences and files");
  app.add_option("--assets", assetsDir, "folder of the game's resources");
  app.add_option("--script", scriptPath, "drive the session from a script file")->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  auto given = [](const std::string& dir) { return dir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dir); };
  platform::DataFolder::Resolve(given(dataDir));
  const platform::LogFile log(platform::DataFolder::Path() / "cricket.log");
  if (log.opened())
    platform::PrefsStore::Instance().OpenNow();
  else
    platform::FatalError::Raise("the data folder {} is not writable", platform::DataFolder::Path().string());
  if (Failed()) return 1;
  platform::Resources::ResolveRoot(given(assetsDir));

  platform::Runtime runtime({.seed = seed});
  DataTemplates::Register(runtime);
  MatchTemplates::Register(runtime);
  PresentationTemplates::Register(runtime);
  GameplayScene::Register(runtime);
  RegisterPlaceholderSplash(runtime);
  runtime.LoadScene("Splash");
  runtime.Step();
  if (Failed()) return 1;

  if (scriptPath.empty()) {
    RunInRealTime(runtime);
    return Failed() ? 1 : 0;
  }
  std::ifstream script(scriptPath);
  if (!script) {
    std::cerr << "cannot open script " << scriptPath << '\n';
    return 1;
  }
  platform::Script runner(runtime, std::cout);
  platform::AddInputVerbs(runner);
  platform::ui::AddUiVerbs(runner);
  AddMatchVerbs(runner);
  const int code = runner.Run(script, std::cerr);
  return Failed() ? 1 : code;
}
