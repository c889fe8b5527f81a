/*
 * Two clients share one in-process hub: here_ is a full client driven by the runtime's frames,
 * while there_ is a bare transport whose messages are encoded and decoded by hand. The constructor
 * brings both into one room before a test can act. What reaches there_ is read when Listen polls
 * it, so Heard steps the runtime first and then drains what came.
 */
#include "multiplayer/SyncLink.h"

#include <stdexcept>

#include "platform/SceneObject.h"
#include "platform/net/NetworkView.h"
#include "platform/net/WireCodec.h"

namespace testing_support {

namespace {

namespace net = platform::net;

constexpr const char* kTemplate = "RTM_MatchSynchronizer";

std::string Line(const net::wire::RpcCall& call) {
  std::string line = call.method + "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) line += (i ? ", " : "") + net::TypedText(call.args[i]);
  return line + ")";
}

}  // namespace

SyncLink::SyncLink(platform::Runtime& phone) : phone_(phone), here_(phone, hub_.Connect()), there_(hub_.Connect()) {
  phone_.registry().AddTemplate(kTemplate, [](platform::SceneObject& o) { o.AddComponent<RTM_MatchSynchronizer>(); });
  here_.Connect("1.1");
  Frames(3);
  here_.CreateRoom("phones");
  Frames(3);
  there_->Open();
  Send(net::wire::Hello{"1.1"});
  Send(net::wire::JoinRoom{"phones", {}});
  // joined_ is set in Listen alone, so the RoomJoined reply has to be waiting at this poll or the
  // constructor throws below.
  Listen();
  platform::SceneObject* made = here_.InstantiateRoomObject(kTemplate);
  Frames(3);
  sync_ = made ? made->GetComponent<RTM_MatchSynchronizer>() : nullptr;
  // Throwing here keeps sync() and FromOther from dereferencing a null sync_.
  if (!sync_ || !joined_) throw std::runtime_error("the two phones did not meet");
}

void SyncLink::Frames(int count) {
  for (int i = 0; i < count; ++i) phone_.Step();
}

void SyncLink::Send(const net::wire::ClientMessage& message) {
  there_->Send(net::WireCodec::Encode(message));
  there_->Flush();
}

void SyncLink::Listen() {
  for (const net::TransportEvent& event : there_->Poll()) {
    if (event.kind != net::TransportEvent::Kind::Received) continue;
    const auto decoded = net::WireCodec::DecodeServer(event.packet);
    if (!decoded.message) continue;
    if (std::holds_alternative<net::wire::RoomJoined>(*decoded.message)) joined_ = true;
    if (const auto* call = std::get_if<net::wire::RpcCall>(&*decoded.message)) heard_.push_back(Line(*call));
  }
}

std::vector<std::string> SyncLink::Heard() {
  Frames(2);
  Listen();
  return std::exchange(heard_, {});
}

void SyncLink::FromOther(const std::string& method, std::vector<net::NetValue> args) {
  // The call is addressed by the view id of this phone's synchroniser, so it lands on that object.
  Send(net::wire::SendRpc{sync_->networkView()->viewId(), method, net::RpcTarget::OthersBuffered, std::move(args)});
  Frames(1);
}

}  // namespace testing_support
