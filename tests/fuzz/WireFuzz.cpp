// The wire's decoding, whatever the bytes: a message or a reason, never a crash. What decodes
// encodes back to the same message, and a relay and a client in a room both survive hearing it.
#include <cstdlib>
#include <span>

#include "fuzz/FuzzTarget.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/RelayCore.h"
#include "platform/net/WireCodec.h"

namespace {

using namespace platform::net;

struct Discard : RelayCore::Outbox {
  void Send(RelayCore::PeerId, const std::vector<std::uint8_t>&) override {}
  void Close(RelayCore::PeerId) override {}
};

// Answers the client's room entry, then hands it the fuzzed bytes.
class FedRelay : public Transport {
 public:
  explicit FedRelay(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
  void Open() override { inbox_.push_back(TransportEvent::Connected()); }
  void Send(std::vector<std::uint8_t>) override {}
  void Close() override { inbox_.push_back(TransportEvent::Closed(TransportEvent::CloseReason::Requested)); }
  std::vector<TransportEvent> Poll() override { return std::exchange(inbox_, {}); }
  void Feed(const wire::ServerMessage& m) { inbox_.push_back(TransportEvent::Received(WireCodec::Encode(m))); }
  void FeedBytes() { inbox_.push_back(TransportEvent::Received(bytes_)); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::vector<TransportEvent> inbox_;
};

class Target : public NetworkBehaviour {
 public:
  void Take(int, float, glm::vec3, const std::string&, bool) {}

 protected:
  void RegisterRpcs(RpcTable& t) const override { t.Add("RPC_Take", &Target::Take); }
};

template <class Decoded>
void CheckRoundTrip(const Decoded& decoded, Decoded (*decode)(std::span<const std::uint8_t>)) {
  if (!decoded.message) return;
  const Decoded again = decode(WireCodec::Encode(*decoded.message));
  if (!again.message || !(*again.message == *decoded.message)) std::abort();
}

void HearAsRelay(std::span<const std::uint8_t> bytes) {
  Discard out;
  RelayCore relay(out);
  for (RelayCore::PeerId p : {1u, 2u}) {
    relay.Connected(p);
    relay.Receive(p, WireCodec::Encode(wire::ClientMessage{wire::Hello{"1.1"}}));
  }
  relay.Receive(1, WireCodec::Encode(wire::ClientMessage{wire::CreateRoom{"fuzz", {}, std::nullopt, {}}}));
  relay.Receive(1, WireCodec::Encode(wire::ClientMessage{wire::CreateObject{{0x00010001, "Target", {}, {1, 0, 0, 0}}, true}}));
  relay.Receive(2, WireCodec::Encode(wire::ClientMessage{wire::JoinRoom{"fuzz", {}}}));
  relay.Receive(2, bytes);
  relay.Receive(1, bytes);
  relay.Disconnected(1);
  relay.Disconnected(2);
}

void HearAsClient(std::span<const std::uint8_t> bytes) {
  platform::Runtime rt;
  rt.registry().AddTemplate("Target", [](platform::SceneObject& o) { o.AddComponent<Target>(); });
  auto transport = std::make_unique<FedRelay>(bytes);
  FedRelay& relay = *transport;
  NetClient client(rt, std::move(transport));
  client.Connect("1.1");
  relay.Feed(wire::Welcome{});
  rt.Step();
  client.CreateRoom("fuzz");
  relay.Feed(wire::RoomJoined{true, "fuzz", "", true, true, 2, 1, 1, {{1, false, {}}, {2, false, {}}}});
  relay.Feed(wire::ObjectCreated{2, {0x00020001, "Target", {}, {1, 0, 0, 0}}});
  relay.FeedBytes();
  rt.Step();
}

}  // namespace

CRICKET_FUZZ_TARGET(Wire) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckRoundTrip(WireCodec::DecodeClient(bytes), &WireCodec::DecodeClient);
  CheckRoundTrip(WireCodec::DecodeServer(bytes), &WireCodec::DecodeServer);
  HearAsRelay(bytes);
  HearAsClient(bytes);
}
