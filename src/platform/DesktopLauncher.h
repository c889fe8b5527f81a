#pragma once
// Starts desktop programs (the URL opener) as the player's own: by posix_spawnp with the argument
// list as given, never through a shell, with standard input and output on /dev/null and no other
// descriptor of the game's, and reaps each as it ends. One that is still running when the
// launcher goes is left to the system.
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

class DesktopLauncher {
 public:
  DesktopLauncher() = default;
  DesktopLauncher(const DesktopLauncher&) = delete;
  DesktopLauncher& operator=(const DesktopLauncher&) = delete;
  ~DesktopLauncher() { Reap(); }

  // False, with a warning, when the program cannot be started (missing, or no argument).
  bool Start(const std::vector<std::string>& command);
  // Collects the programs that ended, without waiting for the others.
  void Reap();
  std::size_t running() const { return children_.size(); }

 private:
  std::vector<pid_t> children_;
};

}  // namespace platform
