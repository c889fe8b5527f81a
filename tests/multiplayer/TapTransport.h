/*
 * Wraps another transport and copies each outgoing SendRpc into a vector supplied by the caller,
 * then forwards the packet unchanged. Packets that do not decode, or that hold another kind of
 * message, are forwarded without being noted.
 */
#pragma once
// The hub's transport, with every remote call its client sends written down as it goes out.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/net/Transport.h"
#include "platform/net/WireCodec.h"
#include "platform/net/WireMessages.h"

namespace testing_support {

class TapTransport : public platform::net::Transport {
 public:
  TapTransport(std::unique_ptr<platform::net::Transport> inner, std::vector<platform::net::wire::SendRpc>& sent)
      : inner_(std::move(inner)), sent_(sent) {}
  void Open() override { inner_->Open(); }
  void Send(std::vector<std::uint8_t> packet) override {
    // Decoding has to come before the forward, which moves the bytes away.
    const auto decoded = platform::net::WireCodec::DecodeClient(packet);
    if (decoded.message)
      if (const auto* rpc = std::get_if<platform::net::wire::SendRpc>(&*decoded.message)) sent_.push_back(*rpc);
    inner_->Send(std::move(packet));
  }
  void Flush() override { inner_->Flush(); }
  void Close() override { inner_->Close(); }
  std::vector<platform::net::TransportEvent> Poll() override { return inner_->Poll(); }

 private:
  std::unique_ptr<platform::net::Transport> inner_;
  // Held by reference: the vector must outlive this transport, and its owner may clear it between
  // steps.
  std::vector<platform::net::wire::SendRpc>& sent_;
};

}  // namespace testing_support
