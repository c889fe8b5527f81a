/*
 * Links from the socket and from Open share one queue, which Pump empties in order through the
 * event.
 */
#include "platform/DeepLinks.h"

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace platform {

DeepLinks& DeepLinks::Get() {
  return Runtime::Current().GetSystem<DeepLinks>();
}

// A failed attempt leaves an earlier socket in use, since the member is replaced only once the new
// one listens.
bool DeepLinks::Listen(const std::filesystem::path& folder) {
  auto socket = std::make_unique<LinkSocket>(folder);
  if (!socket->listening()) {
    Log::Warning("links opened while the game runs will not reach it: {}", socket->problem());
    return false;
  }
  socket_ = std::move(socket);
  return true;
}

void DeepLinks::Pump() {
  if (socket_ && runtime_.realTime() >= nextLook_) {
    nextLook_ = runtime_.realTime() + kLookSeconds;
    for (std::string& link : socket_->Receive()) opened_.push_back(std::move(link));
  }
  // A listener may open another link; that one waits for the next frame.
  const std::vector<std::string> raising = std::move(opened_);
  opened_.clear();
  for (const std::string& link : raising) deepLinkActivated.Invoke(link);
}

}  // namespace platform
