#pragma once
// The launch link and the link-opened event of the game's deep links, the same headless and in
// the window. The link the game was started with is kept; a link opened while it runs (handed
// over the data folder's link socket, or by a script) is raised as `deepLinkActivated` on the main
// thread, during the frame after it arrived.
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
  explicit DeepLinks(Runtime&) {}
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
  std::string launchLink_;
  std::vector<std::string> opened_;
  std::unique_ptr<LinkSocket> socket_;
};

}  // namespace platform
