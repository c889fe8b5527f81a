#pragma once
// A headless game driven through a named pipe, as a driver program would: lines are sent one at a
// time while the game runs, and what it prints is read back from a file.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/RunCricket.h"
#include "platform/FileBytes.h"

namespace testing_support {

class ScriptPipe {
 public:
  // Starts the game on the data folder, with any further options; false from running() when it
  // could not be started.
  explicit ScriptPipe(const std::filesystem::path& dataFolder, const std::vector<std::string>& options = {})
      : pipe_(dataFolder / "drive.fifo"), output_(dataFolder / "drive.out") {
    // A line sent to a game that has ended fails; it must not end the test by SIGPIPE, leaving the
    // relay and the other phones without anyone to stop them.
    ::signal(SIGPIPE, SIG_IGN);
    std::filesystem::create_directories(dataFolder);
    if (::mkfifo(pipe_.c_str(), 0600) != 0) return;
    std::vector<std::string> words{CRICKET_BINARY, "--headless", "--data-dir", dataFolder.string()};
    words.insert(words.end(), options.begin(), options.end());
    words.insert(words.end(), {"--script", pipe_.string()});
    pid_ = Spawn(words, output_);
    // The game opens the pipe once it has started; until then there is no reader to write to.
    for (const auto start = Clock::now(); pid_ > 0 && Clock::now() - start < kPatience;) {
      writer_ = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer_ >= 0 || errno != ENXIO || Exited()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~ScriptPipe() {
    Kill();
    if (writer_ >= 0) ::close(writer_);
  }
  ScriptPipe(const ScriptPipe&) = delete;
  ScriptPipe& operator=(const ScriptPipe&) = delete;

  bool running() const { return writer_ >= 0; }
  pid_t pid() const { return pid_; }
  std::string output() const { return FileBytes(output_); }

  bool Send(const std::string& line) {
    const std::string text = line + '\n';
    return running() && ::write(writer_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  // Whether the output came to hold the text within the patience.
  bool WaitFor(const std::string& text) const {
    for (const auto start = Clock::now(); Clock::now() - start < kPatience;) {
      if (output().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // As a crash or `kill -9` would end it.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Ends the script and waits for the game's exit code.
  int Finish() {
    if (writer_ >= 0) ::close(writer_);
    writer_ = -1;
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kPatience = std::chrono::seconds(60);

  bool Exited() {
    if (::waitpid(pid_, nullptr, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
  }

  std::filesystem::path pipe_, output_;
  pid_t pid_ = -1;
  int writer_ = -1;
};

}  // namespace testing_support
