/*
 * Carries datagrams between clients and the relay, all on the thread that calls Pump. A client's
 * datagram comes in on the public socket, UpstreamFor finds or opens that client's own socket, and
 * Forward drops it, holds it or sends it on to the relay. Replies come back on that same socket,
 * which tells whose they are, and leave through the public one. The two client maps mirror each
 * other and must change together, and held datagrams name their socket by descriptor.
 */
#include "LossyLink.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "platform/Log.h"

namespace {

// Larger than the biggest UDP payload over IPv4 (65507 bytes), so a read cannot cut a datagram
// short.
constexpr std::size_t kMaxDatagram = 65536;
// Datagrams held back at once; beyond it more are dropped, as a full router queue would.
constexpr std::size_t kMaxHeld = 4096;
// With every place taken, an address silent this long gives its place to a new one: a live
// client's transport sends at least every second.
constexpr std::chrono::seconds kGivesWay{2};

// The caller owns the returned descriptor. Non-blocking mode is what ends the read loops once a
// socket is empty. The host must be a dotted IPv4 address, since inet_pton resolves no names:
// "localhost" throws.
int BoundSocket(const std::string& host, std::uint16_t port) {
  const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  if (s < 0) throw std::runtime_error(std::string("no socket: ") + std::strerror(errno));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 ||
      ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(s);
    throw std::runtime_error("cannot bind " + host + ":" + std::to_string(port));
  }
  return s;
}

// Asks the kernel, because a socket bound to port 0 gets its real port only at bind.
std::uint16_t PortOf(int socket) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

std::uint64_t KeyOf(const sockaddr_in& a) {
  return (static_cast<std::uint64_t>(ntohl(a.sin_addr.s_addr)) << 16) | ntohs(a.sin_port);
}

}  // namespace

LossyLink::LossyLink(const std::string& host, std::uint16_t port, std::uint16_t relayPort, const Options& options)
    : options_(options), public_(BoundSocket(host, port)), port_(PortOf(public_)), random_(options.seed) {
  relay_.sin_family = AF_INET;
  relay_.sin_port = htons(relayPort);
  relay_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
}

LossyLink::~LossyLink() {
  for (const auto& [key, s] : upstream_) ::close(s);
  ::close(public_);
}

bool LossyLink::MayWarn() {
  return warnings_.Take(std::chrono::duration<double>(Clock::now() - start_).count());
}

// -1 when the client cannot be served now: too many others, or no socket to spare.
int LossyLink::UpstreamFor(const sockaddr_in& client) {
  const std::uint64_t key = KeyOf(client);
  if (const auto it = upstream_.find(key); it != upstream_.end()) {
    // Only traffic from the client renews this; the relay's replies do not keep a silent client
    // alive.
    clients_[it->second].lastHeard = Clock::now();
    return it->second;
  }
  if (upstream_.size() >= options_.maxClients && !ForgetLongestSilent()) {
    if (MayWarn()) platform::Log::Warning("lossy link: {} clients already; a new one waits", upstream_.size());
    return -1;
  }
  int s = -1;
  try {
    // A separate loopback port for each client makes the relay see each as a distinct peer.
    s = BoundSocket("127.0.0.1", 0);
  } catch (const std::runtime_error& e) {
    if (MayWarn()) platform::Log::Warning("lossy link: a new client is not served: {}", e.what());
    return -1;
  }
  upstream_[key] = s;
  clients_[s] = {client, Clock::now()};
  return s;
}

std::map<int, LossyLink::Client>::iterator LossyLink::Forget(std::map<int, Client>::iterator client) {
  const int s = client->first;
  // Must go before the close: the system may give the same descriptor number to the next client,
  // and a datagram still held would then leave through the wrong socket. Replies held for this
  // client carry the public socket and still go out.
  std::erase_if(held_, [&](const Held& h) { return h.socket == s; });
  upstream_.erase(KeyOf(client->second.address));
  ::close(s);
  return clients_.erase(client);
}

void LossyLink::ForgetSilent() {
  const auto before = Clock::now() - std::chrono::duration<double>(options_.idleSeconds);
  // With idleSeconds 30, a client heard 29 seconds ago stays and one heard 31 seconds ago goes.
  // Forget returns the next iterator, so erasing does not break the walk.
  for (auto it = clients_.begin(); it != clients_.end();)
    it = it->second.lastHeard > before ? std::next(it) : Forget(it);
}

bool LossyLink::ForgetLongestSilent() {
  const auto longest = std::min_element(clients_.begin(), clients_.end(), [](const auto& a, const auto& b) {
    return a.second.lastHeard < b.second.lastHeard;
  });
  // If even the longest silent was heard within kGivesWay, so were all the others, and nobody is
  // displaced. The map is empty here when maxClients is 0.
  if (longest == clients_.end() || Clock::now() - longest->second.lastHeard < kGivesWay) return false;
  Forget(longest);
  return true;
}

void LossyLink::Forward(int socket, const sockaddr_in& to, std::vector<std::uint8_t> bytes) {
  std::uniform_real_distribution<double> share(0.0, 1.0);
  if (share(random_) < options_.dropShare) return;
  // Drawn only for what survived the drop: with dropShare 0.2 and delayShare 0.5, about 20% are
  // lost, 40% held and 40% sent at once.
  if (share(random_) < options_.delayShare) {
    if (held_.size() >= kMaxHeld) return;
    // A delayMs of 100 holds for 50 to 100 ms, both ends included.
    std::uniform_int_distribution<int> delay(options_.delayMs / 2, options_.delayMs);
    held_.push_back({Clock::now() + std::chrono::milliseconds(delay(random_)), socket, to, std::move(bytes)});
    return;
  }
  ::sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void LossyLink::ReadPublic() {
  std::vector<std::uint8_t> buffer(kMaxDatagram);
  for (;;) {
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t n = ::recvfrom(public_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
    // Only a negative result ends the loop; an empty datagram reads as 0 and is forwarded like the
    // others.
    if (n < 0) return;
    if (const int up = UpstreamFor(from); up >= 0) Forward(up, relay_, {buffer.begin(), buffer.begin() + n});
  }
}

void LossyLink::ReadUpstream(int socket, const sockaddr_in& client) {
  std::vector<std::uint8_t> buffer(kMaxDatagram);
  for (;;) {
    const ssize_t n = ::recv(socket, buffer.data(), buffer.size(), 0);
    if (n < 0) return;
    // Sent from the public socket, so the client sees the answer come from the address it wrote
    // to.
    Forward(public_, client, {buffer.begin(), buffer.begin() + n});
  }
}

void LossyLink::SendDue() {
  const auto now = Clock::now();
  for (const Held& h : held_)
    if (h.due <= now) ::sendto(h.socket, h.bytes.data(), h.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&h.to), sizeof h.to);
  // Uses the same instant as the sending loop. A fresh clock reading could erase a datagram that
  // fell due in between and was never sent.
  std::erase_if(held_, [&](const Held& h) { return h.due <= now; });
}

// While anything is held the wait shrinks to 1 ms at most, so due datagrams are not kept back by a
// quiet network. Poll's result is not needed, as the reads do not block. Clients added by
// ReadPublic are read in the same pass, and ForgetSilent erases only after the loop over the
// clients is over.
void LossyLink::Pump(int waitMs) {
  std::vector<pollfd> fds{{public_, POLLIN, 0}};
  for (const auto& [s, client] : clients_) fds.push_back({s, POLLIN, 0});
  ::poll(fds.data(), fds.size(), held_.empty() ? waitMs : std::min(waitMs, 1));
  ReadPublic();
  for (const auto& [s, client] : clients_) ReadUpstream(s, client.address);
  SendDue();
  ForgetSilent();
}
