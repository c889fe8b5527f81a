#include "VRPeer.h"


#include <iostream>
#include <random>
#include <thread>

#include "ChannelWire.h"
#include "PeerChannel.h"
#include "platform/SceneObject.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetworkView.h"

namespace net = platform::net;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Long enough for the last calls to leave before the process goes.
constexpr double kLinger = 1.0;

void Say(const std::string& line) { std::cout << line << std::endl; }

std::string Line(const char* direction, const std::string& name, const std::vector<net::NetValue>& args) {
  std::string line = std::string(direction) + " " + name + "(";
  for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + net::TypedText(args[i]);
  return line + ")";
}

std::vector<net::NetType> TypesOf(const std::vector<net::NetValue>& args) {
  std::vector<net::NetType> types;
  for (const auto& arg : args) types.push_back(net::TypeOf(arg));
  return types;
}

std::string DrawnCode(std::uint64_t seed) {
  std::mt19937_64 draw(seed);
  return std::to_string(std::uniform_int_distribution<int>(1'000'000, 9'999'998)(draw));
}

}  // namespace

VRPeer::VRPeer(PeerOptions options)
    : options_(std::move(options)), runtime_({.seed = options_.seed}), innings_(options_.seed) {
  runtime_.registry().AddTemplate(std::string(vrwire::kTemplate), [this](platform::SceneObject& o) {
    Made(o.AddComponent<PeerChannel>());
  });
  client_ = std::make_unique<net::NetClient>(runtime_, std::make_unique<net::EnetTransport>(options_.relay));
  client_->AddCallbackTarget(*this);
}

VRPeer::~VRPeer() { client_->RemoveCallbackTarget(*this); }

void VRPeer::Made(PeerChannel& channel) {
  channel.heard = [this](const std::string& name, const std::vector<net::NetValue>& args) { Heard(name, args); };
  channels_.emplace_back(channel);
  Say("peer: channel made by the phone");
}

int VRPeer::Run() {
  if (!client_->Connect(options_.gameVersion)) {
    Say("peer: cannot connect to " + options_.relay);
    return 1;
  }
  const auto begin = Clock::now();
  auto last = begin;
  while (!doneAt_ || Clock::now() < *doneAt_) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds / 4));
    const auto now = Clock::now();
    runtime_.Step(std::chrono::duration<double>(now - last).count());
    last = now;
    Timers();
    if (!doneAt_ && now - begin > std::chrono::duration<double>(options_.seconds)) {
      Finish("out of time", 0);
      exitCode_ = 2;
    }
  }
  return exitCode_;
}

void VRPeer::Finish(const std::string& why, double linger) {
  if (doneAt_) return;
  Say("peer: done (" + why + ")");
  doneAt_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(linger));
}

// ---- The room ----

void VRPeer::OnConnectedToMaster() {
  Say("peer: connected");
  client_->JoinLobby(std::string(vrwire::kLobby));
}

void VRPeer::OnDisconnected(net::DisconnectCause cause) {
  Say("peer: disconnected (" + std::string(net::CauseName(cause)) + ")");
  Finish("disconnected", 0);
}

void VRPeer::OnJoinedLobby() {
  Say("peer: joined lobby " + std::string(vrwire::kLobby));
  if (options_.join) {
    client_->JoinRoom(*options_.join + vrwire::kPhoneSide);
    return;
  }
  if (!options_.create && !options_.roomName) return;
  const std::string code = options_.create && !options_.create->empty() ? *options_.create : DrawnCode(options_.seed);
  const std::string name = options_.roomName ? *options_.roomName : code + vrwire::kVRSide;
  client_->CreateRoom(name, {.isVisible = !options_.hidden, .isOpen = !options_.closed, .maxPlayers = 2, .emptyRoomTtlMs = 0},
                      std::string(vrwire::kLobby));
}

void VRPeer::OnCreatedRoom() {
  const net::Room* room = client_->currentRoom();
  Say("peer: created room " + (room ? room->name : std::string("?")));
}

void VRPeer::OnCreateRoomFailed(net::NetFailure, const std::string& message) {
  Say("peer: room not created (" + message + ")");
  exitCode_ = 1;
  Finish("no room", 0);
}

void VRPeer::OnJoinedRoom() {
  const net::Room* room = client_->currentRoom();
  Say("peer: joined room " + (room ? room->name : std::string("?")));
  inRoomSince_ = Clock::now();
}

void VRPeer::OnJoinRoomFailed(net::NetFailure, const std::string& message) {
  Say("peer: room not joined (" + message + ")");
  exitCode_ = 1;
  Finish("no room", 0);
}

void VRPeer::OnPlayerEnteredRoom(const net::Player& player) {
  Say("peer: player " + std::to_string(player.actorNumber) + " entered");
  inRoomSince_ = Clock::now();
}

void VRPeer::OnPlayerLeftRoom(const net::Player& player) {
  Say("peer: player " + std::to_string(player.actorNumber) + " left");
}

void VRPeer::OnLeftRoom() { Say("peer: left the room"); }

// ---- The channel ----

PeerChannel* VRPeer::Channel() const {
  for (auto it = channels_.rbegin(); it != channels_.rend(); ++it)
    if (PeerChannel* channel = it->get(); channel && channel->networkView() && channel->networkView()->client())
      return channel;
  return nullptr;
}

void VRPeer::Send(const std::string& name, const std::vector<net::NetValue>& args) {
  const vrwire::Call* call = vrwire::Find(name);
  if (!call || call->types != TypesOf(args)) {
    Say(Line("refused", name, args));
    return;
  }
  PeerChannel* channel = Channel();
  const bool sent = channel && channel->networkView()->Rpc(name, net::RpcTarget::Others, args);
  Say(Line(sent ? "send" : "unsent", name, args));
}

void VRPeer::SendAll(const std::vector<Outgoing>& calls) {
  for (const Outgoing& call : calls) Send(call.name, call.args);
}

void VRPeer::SendStreamAndHand() {
  Send("RecieveStreamURL", {options_.streamUrl});
  Send("ReceiveBatsmanHandednessData",
       {options_.leftHanded ? vrwire::handedness::kLeftHanded : vrwire::handedness::kRightHanded});
}

// Calls no VR application makes: a wrong type, names off the table and enumeration values out of range.
void VRPeer::SendHostile() {
  PeerChannel* channel = Channel();
  if (!channel) return;
  const std::vector<std::pair<std::string, std::vector<net::NetValue>>> calls = {
      {"ReceiveRunsData", {std::string("4"), 10}},
      {"ReceiveStreamURL", {std::string("rtmp://elsewhere")}},
      {"GiveMeYourWallet", {}},
      {"MatchEnd", {7}},
      {"ReceiveOutData", {5, 1}},
      {"ReceiveBatsmanHandednessData", {2.5f}},
  };
  for (const auto& [name, args] : calls) {
    channel->networkView()->Rpc(name, net::RpcTarget::Others, args);
    Say(Line("hostile", name, args));
  }
}

void VRPeer::Heard(const std::string& name, const std::vector<net::NetValue>& args) {
  Say(Line("recv", name, args));
  if (name == "MatchStarted") {
    started_ = true;
    SendStreamAndHand();
  } else if (name == "ReadyToExchangeData") {
    SendStreamAndHand();
  } else if (name == "ReceiveOversSettings") {
    innings_.overs = std::get<std::int32_t>(args[0]);
  } else if (name == "NoBall") {
    innings_.noBallCalled = true;
  } else if (name == "ReceiveBowlingData") {
    OnBall(args);
  }
}

void VRPeer::OnBall(const std::vector<net::NetValue>& args) {
  const Delivery delivery{std::get<float>(args[0]), std::get<float>(args[1]), std::get<float>(args[2]),
                          std::get<float>(args[3]), std::get<float>(args[4])};
  SendAll(innings_.Answer(delivery));
  ++ballsAnswered_;
  AfterBall();
}

void VRPeer::AfterBall() {
  if (options_.cancelAfterBalls && ballsAnswered_ >= *options_.cancelAfterBalls) SendAll(innings_.Cancel());
  if (options_.dropAfterBalls && ballsAnswered_ >= *options_.dropAfterBalls) {
    Say("peer: dropping the connection");
    client_->Disconnect();
    return;
  }
  if (options_.leaveAfterBalls && ballsAnswered_ >= *options_.leaveAfterBalls && !left_) {
    left_ = true;
    Say("peer: leaving the room");
    client_->LeaveRoom();
    Finish("left", kLinger);
  }
  if (innings_.ended) Finish("match over", kLinger);
}

void VRPeer::Timers() {
  if (!inRoomSince_ || doneAt_) return;
  if (options_.hostile && !hostileSent_ && Channel()) {
    hostileSent_ = true;
    SendHostile();
  }
  const double inRoom = std::chrono::duration<double>(Clock::now() - *inRoomSince_).count();
  if (options_.startAfterSeconds && !started_ && inRoom >= *options_.startAfterSeconds && Channel()) {
    started_ = true;
    Send("MatchStarted", {});
  }
  if (options_.leaveAfterSeconds && !left_ && inRoom >= *options_.leaveAfterSeconds) {
    left_ = true;
    Say("peer: leaving the room");
    client_->LeaveRoom();
    Finish("left", kLinger);
  }
}
