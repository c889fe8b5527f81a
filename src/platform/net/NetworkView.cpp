/*
 * Ties an object to the client that bound it: calls go out through that client, and without one
 * nothing is sent and nothing is owned.
 */
#include "platform/net/NetworkView.h"

#include "platform/Log.h"
#include "platform/net/NetClient.h"

namespace platform::net {

void NetworkView::Bind(NetClient& client, std::uint32_t viewId, int owner, std::string templateName) {
  client_ = &client;
  viewId_ = viewId;
  owner_ = owner;
  templateName_ = std::move(templateName);
}

bool NetworkView::IsMine() const {
  if (!client_) return false;
  // A room object has no fixed owner, so the answer changes when the master client does.
  return isRoomObject() ? client_->IsMasterClient() : owner_ == client_->localActor();
}

bool NetworkView::Rpc(const std::string& method, RpcTarget target, std::vector<NetValue> args) const {
  if (!client_) {
    Log::Warning("network: call \"{}\" not sent: \"{}\" is not a live network object", method, object().Path());
    return false;
  }
  return client_->SendRpc(*this, method, target, std::move(args));
}

void NetworkView::OnDestroy() {
  // The client gets a reference, so it must be told while the view still exists.
  if (client_) client_->Forget(*this);
}

}  // namespace platform::net
