#pragma once
// The scripted VR batsman started on the relay for one test, its lines read back from a file;
// ended when this goes.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/RunCricket.h"
#include "platform/FileBytes.h"

namespace testing_support {

class VRPeerProcess {
 public:
  VRPeerProcess(const std::filesystem::path& folder, const std::string& relay, std::vector<std::string> options)
      : output_(folder / "vr-peer.out") {
    std::filesystem::create_directories(folder);
    options.insert(options.begin(), {CRICKET_VR_PEER_BINARY, "--relay", relay, "--seconds", "120"});
    pid_ = Spawn(options, output_);
  }
  ~VRPeerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  VRPeerProcess(const VRPeerProcess&) = delete;
  VRPeerProcess& operator=(const VRPeerProcess&) = delete;

  bool running() const { return pid_ > 0; }
  std::string output() const { return FileBytes(output_); }
  // Whether its output came to hold the text within the patience.
  bool WaitFor(const std::string& text, std::chrono::seconds patience = std::chrono::seconds(60)) const {
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < patience;) {
      if (output().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  std::filesystem::path output_;
  pid_t pid_ = -1;
};

}  // namespace testing_support
