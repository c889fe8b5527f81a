/*
 * Joins transports to a relay core by direct calls instead of a socket. A Link hands its packets
 * straight to the core, and the core's replies land in the inbox of the addressed Link until that
 * one polls. Hub and links share one State, which lives until the last of them is gone.
 */
#include "platform/net/Hub.h"

#include <chrono>
#include <map>
#include <optional>
#include <utility>

namespace platform::net {

struct Hub::State : RelayCore::Outbox {
  explicit State(Clock c) : clock(std::move(c)) {}

  void Send(RelayCore::PeerId peer, const std::vector<std::uint8_t>& packet) override;
  void Close(RelayCore::PeerId peer) override;
  // Brings the core's clock up to date before it handles a call, as no thread or timer does so.
  RelayCore& Advanced() {
    core.Advance(clock());
    return core;
  }

  Clock clock;
  RelayCore core{*this};
  // Not owning: a Link enters itself in Open and must leave through Detach before it is destroyed.
  std::map<RelayCore::PeerId, Link*> links;
  RelayCore::PeerId nextId = 0;
};

class Hub::Link : public Transport {
 public:
  explicit Link(std::shared_ptr<State> state) : state_(std::move(state)) {}
  ~Link() override { Detach(); }

  void Open() override {
    // An empty id_ means not open. Opening again after a close takes a new number, so the core
    // sees a new peer.
    if (id_) return;
    id_ = ++state_->nextId;
    state_->links[*id_] = this;
    state_->Advanced().Connected(*id_);
    inbox_.push_back(TransportEvent::Connected());
  }
  void Send(std::vector<std::uint8_t> packet) override {
    if (id_) state_->Advanced().Receive(*id_, packet);
  }
  void Close() override {
    if (!id_) return;
    Detach();
    inbox_.push_back(TransportEvent::Closed(TransportEvent::CloseReason::Requested));
  }
  std::vector<TransportEvent> Poll() override {
    state_->Advanced();
    auto events = std::exchange(inbox_, {});
    // Handled after the inbox is taken, so packets delivered before the cut come ahead of the
    // Closed event.
    if (severed_) {
      severed_ = false;
      Detach();
      events.push_back(TransportEvent::Closed(TransportEvent::CloseReason::Lost));
    }
    return events;
  }

  void Deliver(const std::vector<std::uint8_t>& packet) {
    inbox_.push_back(TransportEvent::Received(packet));
  }
  // The relay closes this end; it drops at the next poll, not inside the relay's own handling.
  void Sever() { severed_ = id_.has_value(); }

 private:
  void Detach() {
    if (!id_) return;
    state_->links.erase(*id_);
    // The link is off the map and id_ is already empty when the core hears of it, so replies to
    // this peer are dropped and a second Detach does nothing.
    state_->core.Disconnected(*std::exchange(id_, std::nullopt));
  }

  std::shared_ptr<State> state_;
  std::optional<RelayCore::PeerId> id_;
  std::vector<TransportEvent> inbox_;
  bool severed_ = false;
};

void Hub::State::Send(RelayCore::PeerId peer, const std::vector<std::uint8_t>& packet) {
  if (const auto it = links.find(peer); it != links.end()) it->second->Deliver(packet);
}

void Hub::State::Close(RelayCore::PeerId peer) {
  if (const auto it = links.find(peer); it != links.end()) it->second->Sever();
}

namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Hub::Hub(Clock clock) : state_(std::make_shared<State>(clock ? std::move(clock) : Clock(SteadySeconds))) {}

Hub::~Hub() = default;

std::unique_ptr<Transport> Hub::Connect() { return std::make_unique<Link>(state_); }

void Hub::DropConnections() {
  // Links are only marked here; detaching them now would erase from the map being walked.
  for (const auto& [id, link] : state_->links) link->Sever();
}

RelayCore& Hub::core() { return state_->core; }

}  // namespace platform::net
