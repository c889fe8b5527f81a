// The cricket executable: starts the start-up scene in a window (or headless), optionally driven
// by a script.
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>

#include "AdsScriptVerbs.h"
#include "AccountScriptVerbs.h"
#include "ClockScriptVerbs.h"
#include "PaceScriptVerbs.h"
#include "VRBowlScriptVerbs.h"
#include "GameScenes.h"
#include "KitColours.h"
#include "LinkScriptVerbs.h"
#include "StrokeSamples.h"
#include "MatchScriptVerbs.h"
#include "MenuScriptVerbs.h"
#include "backend/QBWPFBackend.h"
#include "OnlineScriptVerbs.h"
#include "OnlineLeaveScriptVerbs.h"
#include "OnlineMatchPlayScriptVerbs.h"
#include "OnlineMatchScriptVerbs.h"
#include "ScriptPipeAwait.h"
#include "economy/AnalyticsController.h"
#include "platform/ApplicationQuit.h"
#include "platform/BackgroundWriter.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/DeepLinks.h"
#include "platform/FatalError.h"
#include "platform/LinkSocket.h"
#include "platform/LogFile.h"
#include "platform/PersistentFiles.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/input/InputScriptVerbs.h"
#include "platform/net/NetService.h"
#include "platform/ui/UiScriptVerbs.h"
#include "platform/window/OffscreenView.h"
#include "platform/window/Window.h"
#include "platform/window/WindowScriptVerbs.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

bool Stopping() {
  return stopRequested || platform::FatalError::First().has_value() || platform::ApplicationQuit::Requested();
}

void StopOnSignals() {
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
}

// Without a script the game runs in real time until it is interrupted.
void RunInRealTime(platform::Runtime& runtime) {
  StopOnSignals();
  const auto frame = std::chrono::duration<double>(1.0 / 60.0);
  while (!Stopping()) {
    runtime.Step(frame.count());
    std::this_thread::sleep_for(frame);
  }
}

// "1280x720": two whole numbers of pixels from 64 to 16384.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  int width = 0, height = 0;
  const char* end = text.data() + text.size();
  const auto [w, we] = std::from_chars(text.data(), text.data() + x, width);
  const auto [h, he] = std::from_chars(text.data() + x + 1, end, height);
  if (we != std::errc() || he != std::errc() || w != text.data() + x || h != end) return std::nullopt;
  if (width < 64 || height < 64 || width > 16384 || height > 16384) return std::nullopt;
  return glm::ivec2(width, height);
}

// What the drawer needs of the game to dress the players and swing the bat.
void Dress(platform::window::SceneDrawer& scene) {
  scene.SetKitColour(KitColours());
  scene.SetStrokeSamples(StrokeSamples());
}

// Headless screenshots draw off-screen, on a context made at the first one.
platform::window::TakeScreenshot OffscreenScreenshots(platform::Runtime& runtime) {
  auto view = std::make_shared<std::unique_ptr<platform::window::OffscreenView>>();
  auto refusal = std::make_shared<std::string>();
  return [&runtime, view, refusal](const std::string& path) -> std::optional<std::string> {
    if (!*view && refusal->empty()) {
      *view = platform::window::OffscreenView::Create(*refusal);
      if (*view) Dress((*view)->drawer().scene());
    }
    if (!*view) return "no OpenGL context for drawing off-screen: " + *refusal;
    return (*view)->Screenshot(runtime, path);
  };
}

// The player's game in the window, until it is closed or interrupted.
void PlayInWindow(platform::window::Window& window) {
  StopOnSignals();
  window.RunInRealTime(Stopping);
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

// A script is read as it comes, from a regular file or a pipe a driver feeds; a device (a
// terminal, /dev/zero) is refused before it is opened.
CLI::Validator ScriptSource() {
  return CLI::Validator(
      [](std::string& path) -> std::string {
        std::error_code error;
        const auto type = std::filesystem::status(path, error).type();
        if (type == std::filesystem::file_type::regular || type == std::filesystem::file_type::fifo)
          return {};
        return "the script " + path + " is not a regular file or a pipe";
      },
      "FILE");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"cricket: a 3D cricket game"};
  bool headless = false;
  std::uint64_t seed = 0;
  std::string dataDir, assetsDir, scriptPath, launchLink;
  glm::ivec2 windowSize(1280, 720);
  app.add_flag("--headless", headless, "run without a window");
  app.add_option_function<std::string>(
      "--window-size",
      [&windowSize](const std::string& text) {
        const auto parsed = ParseSize(text);
        if (!parsed) throw CLI::ValidationError("--window-size", "must be WIDTHxHEIGHT from 64 to 16384, got \"" + text + "\"");
        windowSize = *parsed;
      },
      "the window's first size in pixels, WIDTHxHEIGHT (1280x720)");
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
  app.add_option("--script", scriptPath, "drive the session from a script file or pipe")
      ->check(CLI::ExistingFile)
      ->check(ScriptSource());
  app.add_option("link", launchLink, "a link of the game's to open, such as a friend's challenge");
  std::string relay;
  app.add_option("--relay", relay, "the multiplayer relay, HOST:PORT (by default CRICKET_RELAY, else 127.0.0.1:7350)");
  std::string connectTimeout;
  app.add_option("--connect-timeout", connectTimeout,
                 "seconds the relay has to answer a connection (by default CRICKET_CONNECT_TIMEOUT, else ENet's bound)")
      ->check(CLI::Range(platform::net::NetService::kShortestConnectTimeout, platform::net::NetService::kLongestConnectTimeout));
  CLI11_PARSE(app, argc, argv);
  // The service reads the relay's address and time-out when the game's client is first made.
  if (!relay.empty()) setenv("CRICKET_RELAY", relay.c_str(), 1);
  if (!connectTimeout.empty()) setenv("CRICKET_CONNECT_TIMEOUT", connectTimeout.c_str(), 1);
  // Past a file-size limit a write fails, and is reported, instead of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);

  auto given = [](const std::string& dir) { return dir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dir); };
  const std::filesystem::path folder = platform::DataFolder::Resolve(given(dataDir));
  // Two games on one folder would lose each other's updates and delete each other's saves.
  const platform::DataFolderLock folderLock(folder);
  if (folderLock.outcome() == platform::DataFolderLock::Outcome::InUse && !launchLink.empty()) {
    // A link followed while the game runs goes to that game, which opens it.
    if (const auto failure = platform::LinkSocket::Send(folder, launchLink)) {
      std::cerr << "cricket: the link could not be handed to the running game: " << *failure << '\n';
      return 1;
    }
    std::cout << "cricket: the link was handed to the game already running on " << folder.string() << '\n';
    return 0;
  }
  if (folderLock.outcome() == platform::DataFolderLock::Outcome::InUse) {
    std::cerr << "cricket: the data folder " << folder.string() << " is " << folderLock.problem()
              << " (another game); close it or give this one another --data-dir\n";
    return 1;
  }
  const platform::LogFile log(folder / "cricket.log");
  // Saves are written off the frame; quitting waits for them (and logs one that failed) before the
  // folder is let go.
  const platform::BackgroundWriter writer;
  if (!log.opened()) {
    platform::FatalError::Raise("the data folder {} is not writable", folder.string());
  } else if (folderLock.outcome() == platform::DataFolderLock::Outcome::Failed) {
    platform::FatalError::Raise("the data folder {} cannot be locked: {}", folder.string(),
                                folderLock.problem());
  } else {
    // Only the folder's holder may sweep it: another game's save could be in flight.
    platform::PersistentFiles::RemoveStaleTemporaryFiles();
    platform::PrefsStore::Instance().OpenNow();
  }
  if (Failed()) return 1;
  platform::Resources::ResolveRoot(given(assetsDir));

  platform::Runtime runtime({.seed = seed});
  platform::DeepLinks& links = runtime.GetSystem<platform::DeepLinks>();
  links.SetLaunchLink(launchLink);
  links.Listen(folder);
  RegisterGameScenes(runtime);
  runtime.LoadScene("Splash");
  // Kept across scenes; its start is the game's.
  AnalyticsController::GetInstance();
  // Made now, so every request of the game goes out from the first frame on.
  QBWPFBackend::GetInstance();

  // Where no window can be opened (no display), the game goes on headless. The window opens before
  // the first frame, so the start-up scene finds the screen it draws on.
  std::unique_ptr<platform::window::Window> window;
  if (!headless) {
    std::string refusal;
    window = platform::window::Window::Open(runtime, windowSize, refusal);
    if (window) {
      Dress(window->drawer().scene());
      window->SetScreenshotFolder(platform::DataFolder::Path());
    } else {
      std::cerr << "cricket: no window (" << refusal << "); running headless\n";
    }
  }
  // Built at the end of the first frame, started on the second: the start-up's migrations are
  // done before a script's first line writes a preference.
  runtime.Step();
  runtime.Step();
  if (Failed()) return 1;

  if (scriptPath.empty()) {
    if (window) PlayInWindow(*window);
    else RunInRealTime(runtime);
    return Failed() ? 1 : 0;
  }
  std::ifstream script(scriptPath);
  if (!script) {
    std::cerr << "cannot open script " << scriptPath << '\n';
    return 1;
  }
  platform::Script runner(runtime, std::cout);
  platform::AddInputVerbs(runner);
  platform::ui::AddUiVerbs(runner, std::cout);
  AddMatchVerbs(runner);
  AddOnlineMatchVerbs(runner, std::cout);
  AddOnlineMatchPlayVerbs(runner, std::cout);
  AddOnlineLeaveVerbs(runner);
  AddMenuVerbs(runner);
  AddClockVerbs(runner);
  AddAdsVerbs(runner);
  AddAccountVerbs(runner);
  AddLinkVerbs(runner);
  AddOnlineVerbs(runner);
  AddPaceVerbs(runner);
  AddVRBowlVerbs(runner);
  if (window)
    platform::window::AddWindowVerbs(runner, std::cout, [&window](const std::string& path) { return window->Screenshot(path); });
  else
    platform::window::AddWindowVerbs(runner, std::cout, OffscreenScreenshots(runtime));
  runner.SetLineAwait(PipeLineAwait(scriptPath, script, runtime));
  const int code = runner.Run(script, std::cerr);
  // In a window, a script that ends without quitting leaves the game to the player.
  if (window && code == 0 && !runner.quitRequested() && !Failed())
    PlayInWindow(*window);
  return Failed() ? 1 : code;
}
