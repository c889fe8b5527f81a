#pragma once
// Two (or more) phones that meet through the relay, as players meet through the service: the relay
// binary on a free loopback port (with any of its options, such as --drop 0.1 --delay-ms 100), and
// headless games each with its own data folder and seed, driven line by line through a pipe so
// that one phone's script can wait for what another printed (a room code, a scene).
//
//   TwoPhones phones(home);                    // relay up, phones 0 and 1 started
//   phones[0].Send("menu India");              // a script line to one phone
//   phones.SendAll(QuickMatchLines());         // the same lines to both
//   phones[1].WaitFor("scene=Gameplay");       // its output came to hold a text
//   phones.Add();                              // a third phone on the same relay
//   phones[1].Kill();                          // as a crash would end it
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptPipe.h"
#include "relay/RelayProcess.h"

namespace testing_support {

class TwoPhones {
 public:
  explicit TwoPhones(std::filesystem::path home, std::vector<std::string> relayOptions = {}, int phones = 2)
      : home_(std::move(home)), relay_(WithPort(std::move(relayOptions))) {
    for (int i = 0; i < phones; ++i) Add();
  }

  // The relay printed its address; every phone started.
  bool ready() const {
    if (relay_.address().empty()) return false;
    for (const auto& phone : phones_)
      if (!phone->running()) return false;
    return true;
  }
  const std::string& relayAddress() const { return relay_.address(); }

  // Another phone on the relay: its data folder is home/phone<N>, its seed N + 1; any further
  // options (a launch link) follow.
  ScriptPipe& Add(const std::vector<std::string>& options = {}) {
    const std::size_t n = phones_.size();
    std::vector<std::string> words{"--seed", std::to_string(n + 1), "--relay", relay_.address()};
    words.insert(words.end(), options.begin(), options.end());
    phones_.push_back(std::make_unique<ScriptPipe>(Folder(n), words));
    return *phones_.back();
  }
  // The data folder phone N has or will have.
  std::filesystem::path Folder(std::size_t n) const { return home_ / ("phone" + std::to_string(n)); }
  ScriptPipe& operator[](std::size_t n) { return *phones_.at(n); }
  std::size_t size() const { return phones_.size(); }

  bool Send(std::size_t phone, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      if (!(*this)[phone].Send(line)) return false;
    return true;
  }
  bool SendAll(const std::vector<std::string>& lines) {
    for (std::size_t n = 0; n < size(); ++n)
      if (!Send(n, lines)) return false;
    return true;
  }
  // Every phone's output came to hold the text.
  bool WaitForAll(const std::string& text) const {
    for (const auto& phone : phones_)
      if (!phone->WaitFor(text)) return false;
    return true;
  }

 private:
  static std::vector<std::string> WithPort(std::vector<std::string> options) {
    options.insert(options.begin(), {"--port", "0"});
    return options;
  }

  std::filesystem::path home_;
  RelayProcess relay_;
  std::vector<std::unique_ptr<ScriptPipe>> phones_;
};

}  // namespace testing_support
