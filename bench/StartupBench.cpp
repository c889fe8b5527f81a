// From the start of the cricket process to a scene's first frame, headless and on a fresh data
// folder, as a player starts the game: the game reads its script from a pipe, and is asked the scene
// one frame at a time until it names the one awaited. The start-up scene answers at its first frame
// (the executable runs it before it reads the script); the menu's first frame is the first answer
// "MenuScene" (goal: within 50 ms).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "platform/TempFolder.h"

namespace {

// Long enough for any splash the start-up scene plays.
constexpr int kMaxFrames = 60 * 30;

class Game {
 public:
  explicit Game(const std::string& dataFolder) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::vector<std::string> words{CRICKET_BINARY, "--headless", "--data-dir", dataFolder, "--script", "/dev/stdin"};
    std::vector<char*> argv;
    for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    toGame_ = in[1];
    fromGame_ = out[0];
  }
  ~Game() {
    Send("quit\n");
    ::close(toGame_);
    ::close(fromGame_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  bool started() const { return pid_ > 0; }

  // Asks the scene, a frame apart, until it is `scene` (any scene when empty); false when the game
  // ended or the frames ran out first.
  bool AwaitScene(const std::string& scene) {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      if (!Send(frame == 0 ? "scene\n" : "wait 0.0167\nscene\n")) return false;
      const auto answer = SceneLine();
      if (!answer) return false;
      if (scene.empty() || *answer == scene) return true;
    }
    return false;
  }

 private:
  bool Send(const std::string& text) { return ::write(toGame_, text.data(), text.size()) == static_cast<ssize_t>(text.size()); }

  // The next line that names a scene; what the game prints of its own (the roster) is passed over.
  std::optional<std::string> SceneLine() {
    for (;;) {
      const auto line = Line();
      if (!line) return std::nullopt;
      if (*line == "Splash" || *line == "MenuScene" || *line == "Gameplay") return line;
    }
  }

  std::optional<std::string> Line() {
    for (;;) {
      if (const auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      char chunk[4096];
      const ssize_t n = ::read(fromGame_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

  pid_t pid_ = -1;
  int toGame_ = -1, fromGame_ = -1;
  std::string buffer_;
};

void StartUpTo(benchmark::State& state, const std::string& scene) {
  // A game that ended early must not end the benchmark with it.
  std::signal(SIGPIPE, SIG_IGN);
  for (auto _ : state) {
    testing_support::TempFolder folder;
    const auto start = std::chrono::steady_clock::now();
    Game game((folder.Path() / "data").string());
    if (!game.started() || !game.AwaitScene(scene)) {
      state.SkipWithError(("the game does not reach " + (scene.empty() ? std::string("a scene") : scene)).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void BM_StartUpToFirstFrame(benchmark::State& state) { StartUpTo(state, ""); }
void BM_StartUpToMenuFirstFrame(benchmark::State& state) { StartUpTo(state, "MenuScene"); }

}  // namespace

BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpToMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
