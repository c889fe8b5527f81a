#pragma once
// The launch link and the link-opened event of the game's deep links, the same headless and in
// the window. The link the game was started with is kept; a link opened while it runs (handed
// over the data folder's link socket, or by a script) is raised as `deepLinkActivated` on the main
// thread, during the frame after it arrived. The socket is looked at every tenth of a second of the
// game's clock, not every frame: a look is a system call, dearer than a whole headless frame.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/LinkSocket.h"
#include "platform/RuntimeSystem.h"
#include "platform/ui/Event.h"

namespace platform {

class Runtime;

class DeepLinks : public RuntimeSystem {
 public:
  static constexpr double kLookSeconds = 0.1;

  explicit DeepLinks(Runtime& runtime) : runtime_(runtime) {}
  // The live runtime's.
  static DeepLinks& Get();

  // The link the game was started with; empty when none.
  const std::string& absoluteURL() const { return launchLink_; }
  void SetLaunchLink(std::string link) { launchLink_ = std::move(link); }

  ui::Event<const std::string&> deepLinkActivated;
  // A link opened now: raised at the next Pump.
  void Open(std::string link) { opened_.push_back(std::move(link)); }
  // Takes links from the folder's link socket from now on; false (with a warning) when it cannot.
  bool Listen(const std::filesystem::path& folder);

  void Pump() override;

 private:
  Runtime& runtime_;
  // The game's real time at which the socket is next looked at.
  double nextLook_ = 0;
  std::string launchLink_;
  std::vector<std::string> opened_;
  std::unique_ptr<LinkSocket> socket_;
};

}  // namespace platform
