#pragma once
// A two-phone link for synchroniser tests: the test's runtime is this phone, with a networked
// synchroniser in a room; the other phone speaks the wire itself, writes down every call it
// receives with its argument types ("RPC_TakeRun(float32 0.5)"), in order, and sends calls of
// its own to this phone's synchroniser.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Runtime.h"
#include "platform/net/Hub.h"
#include "platform/net/NetClient.h"
#include "platform/net/WireMessages.h"

namespace testing_support {

class SyncLink {
 public:
  explicit SyncLink(platform::Runtime& phone);
  RTM_MatchSynchronizer& sync() const { return *sync_; }
  // The calls the other phone heard since the last look; this phone steps until they are in.
  std::vector<std::string> Heard();
  // The other phone calls this phone's synchroniser, which receives it on its next frames.
  void FromOther(const std::string& method, std::vector<platform::net::NetValue> args);

 private:
  void Frames(int count);
  void Send(const platform::net::wire::ClientMessage& message);
  void Listen();

  platform::Runtime& phone_;
  platform::net::Hub hub_;
  platform::net::NetClient here_;
  std::unique_ptr<platform::net::Transport> there_;
  bool joined_ = false;
  RTM_MatchSynchronizer* sync_ = nullptr;
  std::vector<std::string> heard_;
};

}  // namespace testing_support
