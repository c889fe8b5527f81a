// The multiplayer relay: the rooms the game's clients meet in, served over ENet. With a drop or
// delay share it stands behind a lossy link, for tests of play over a bad network.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <memory>
#include <optional>

#include "LossyLink.h"
#include "platform/net/EnetRelay.h"

namespace {

// The one thing the signal handler touches; volatile sig_atomic_t is the type a handler may
// portably write while the main loop reads it.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"relay: the multiplayer relay of the cricket game"};
  platform::net::EnetRelay::Options options;
  LossyLink::Options loss;
  app.add_option("--host", options.host, "address to listen on (IPv4)");
  app.add_option("--port", options.port, "port to listen on; 0 picks a free one");
  app.add_option("--max-peers", options.maxPeers, "most connections at once")->check(CLI::Range(1, 4095));
  app.add_option("--drop", loss.dropShare, "share of datagrams dropped, each way")->check(CLI::Range(0.0, 1.0));
  app.add_option("--delay", loss.delayShare, "share of datagrams held back, each way")->check(CLI::Range(0.0, 1.0));
  app.add_option("--delay-ms", loss.delayMs, "longest hold, in milliseconds")->check(CLI::Range(0, 10000));
  app.add_option("--seed", loss.seed, "seed of the drop and delay draws");
  platform::net::RelayCore::Limits limits;
  app.add_option("--hello-seconds", limits.helloSeconds, "time a connection has to say hello")->check(CLI::PositiveNumber);
  app.add_option("--idle-seconds", limits.idleSeconds, "silence allowed out of a room")->check(CLI::PositiveNumber);
  app.add_option("--room-idle-seconds", limits.roomIdleSeconds, "silence allowed in a room")->check(CLI::PositiveNumber);
  app.add_option("--room-buffer-bytes", limits.roomBufferBytes, "bytes a room keeps for later arrivals")
      ->check(CLI::Range(std::size_t{1}, std::size_t{1} << 30));
  app.add_option("--link-idle-seconds", loss.idleSeconds, "silence after which the lossy link forgets a client")
      ->check(CLI::PositiveNumber);
  app.add_option("--link-clients", loss.maxClients, "client addresses the lossy link serves at once")
      ->check(CLI::Range(1, 900));
  CLI11_PARSE(app, argc, argv);

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  try {
    // Either share above zero brings the link in. --delay-ms, --seed or the --link options alone
    // leave clients talking to the relay directly.
    const bool lossy = loss.dropShare > 0 || loss.delayShare > 0;
    // Copied before the options are overwritten, because the link takes over the address clients
    // were told to use.
    const std::string host = options.host;
    const std::uint16_t port = options.port;
    if (lossy) {
      // Behind a link the relay moves to a free loopback port: with --port 7000 --drop 0.1 the
      // link binds 7000 and forwards to whatever port the relay was given.
      options.host = "127.0.0.1";
      options.port = 0;
    }
    platform::net::EnetRelay relay(options, limits);
    // Built after the relay, whose actual port it needs, and so destroyed before it.
    std::optional<LossyLink> link;
    if (lossy) link.emplace(host, port, relay.port(), loss);
    // Shows the port really bound, which matters with --port 0; endl flushes, so a program reading
    // the output through a pipe gets it at once.
    std::cout << "relay listening on " << host << ":" << (link ? link->port() : relay.port()) << std::endl;
    while (!stopRequested) {
      // With a link the relay is serviced with no wait and Pump does the waiting, at most 1 ms, so
      // neither side holds up the other for long. A stop request is noticed at the next turn of
      // the loop.
      relay.Service(link ? 0 : 5);
      if (link) link->Pump(1);
    }
  } catch (const std::exception& e) {
    // Failures to start, such as the link finding its port taken, end here with exit code 1, while
    // a stop by signal returns 0.
    std::cerr << "relay: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
