#include "platform/DesktopLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <memory>

#include "platform/Log.h"

extern char** environ;

namespace platform {
namespace {

// posix_spawn's file actions, freed however the start ends.
class FileActions {
 public:
  FileActions() { ::posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

bool DesktopLauncher::Start(const std::vector<std::string>& command) {
  Reap();
  if (command.empty() || command.front().empty()) {
    Log::Warning("launch: no program to start");
    return false;
  }
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  // The program reads no script line meant for the game and writes nothing into its answers; it
  // keeps the game's error stream and none of its files (the data folder's lock above all).
  FileActions actions;
  ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, argv.front(), actions.get(), nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Warning("launch: {} cannot be started: {}", command.front(), std::strerror(error));
    return false;
  }
  children_.push_back(child);
  return true;
}

void DesktopLauncher::Reap() {
  std::erase_if(children_, [](pid_t child) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child && WIFEXITED(status) && WEXITSTATUS(status) != 0)
      Log::Warning("launch: the desktop opener ended with status {}", WEXITSTATUS(status));
    return done != 0;
  });
}

}  // namespace platform
