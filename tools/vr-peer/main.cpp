// The scripted VR batsman: the other side of the phone-against-VR mode, on the relay, for tests and
// for trying the mode without the VR application.
#include <CLI/CLI.hpp>

#include "VRPeer.h"

int main(int argc, char** argv) {
  CLI::App app{"vr-peer: a scripted VR batsman for the phone-against-VR mode"};
  PeerOptions options;
  std::string create;
  std::string hand = "right";
  app.add_option("--relay", options.relay, "the relay, HOST:PORT");
  app.add_option("--game-version", options.gameVersion, "the game version the phone connects with");
  auto* createOption = app.add_option("--create", create, "make a \"V\" room under these seven digits (none: drawn)")
                           ->expected(0, 1);
  app.add_option("--join", options.join, "join the phone's \"M\" room of this seven-digit code");
  app.add_option("--room", options.roomName, "make a room of exactly this name instead");
  app.add_flag("--hidden", options.hidden, "make the room invisible");
  app.add_flag("--closed", options.closed, "make the room closed");
  app.add_option("--hand", hand, "the batsman's hand")->check(CLI::IsMember({"left", "right"}));
  app.add_option("--seed", options.seed, "seed of the room code and the strokes");
  app.add_option("--stream-url", options.streamUrl, "the stream address sent to the phone");
  app.add_option("--leave-after-balls", options.leaveAfterBalls, "leave the room after this many balls")->check(CLI::NonNegativeNumber);
  app.add_option("--drop-after-balls", options.dropAfterBalls, "drop the connection, without leaving, after this many balls")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--cancel-after-balls", options.cancelAfterBalls, "end the match as cancelled after this many balls")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--leave-after-seconds", options.leaveAfterSeconds, "leave the room this long after both are in it")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--start-after-seconds", options.startAfterSeconds, "send the match's start this long after both are in the room")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--hostile", options.hostile, "also send calls of wrong types, unknown names and values out of range");
  app.add_option("--seconds", options.seconds, "give up after this long")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  if (createOption->count() > 0) options.create = create;
  if (!options.create && !options.join && !options.roomName) {
    std::cerr << "vr-peer: give --create, --join CODE or --room NAME\n";
    return 1;
  }
  options.leftHanded = hand == "left";
  VRPeer peer(std::move(options));
  return peer.Run();
}
