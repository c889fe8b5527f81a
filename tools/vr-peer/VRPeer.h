#pragma once
// A scripted VR batsman on the relay: it joins the VR lobby, makes its own "V" room or joins the
// phone's "M" room, answers the phone's channel calls as the VR application would, and writes one
// line to standard output for everything it sends, hears or does.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BatsmanInnings.h"
#include "platform/Handle.h"
#include "platform/Runtime.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetClient.h"

class PeerChannel;

struct PeerOptions {
  std::string relay = "127.0.0.1:7350";
  std::string gameVersion = "1.1";
  std::optional<std::string> create;  // seven digits, or empty for a drawn code
  std::optional<std::string> join;
  std::optional<std::string> roomName;  // the exact name to create, whatever its shape
  bool hidden = false;
  bool closed = false;
  bool leftHanded = false;
  std::uint64_t seed = 1;
  std::string streamUrl = "rtmp://vr-peer.local/live";
  std::optional<int> leaveAfterBalls;
  std::optional<int> dropAfterBalls;
  std::optional<int> cancelAfterBalls;
  std::optional<double> leaveAfterSeconds;
  std::optional<double> startAfterSeconds;
  bool hostile = false;
  double seconds = 300;
};

class VRPeer : public platform::net::NetCallbacks {
 public:
  explicit VRPeer(PeerOptions options);
  ~VRPeer() override;
  // Runs until the peer is done or its time is up; the exit code.
  int Run();

  void OnConnectedToMaster() override;
  void OnDisconnected(platform::net::DisconnectCause cause) override;
  void OnJoinedLobby() override;
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(platform::net::NetFailure failure, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(platform::net::NetFailure failure, const std::string& message) override;
  void OnPlayerEnteredRoom(const platform::net::Player& player) override;
  void OnPlayerLeftRoom(const platform::net::Player& player) override;
  void OnLeftRoom() override;

 private:
  using Clock = std::chrono::steady_clock;

  void Heard(const std::string& name, const std::vector<platform::net::NetValue>& args);
  void Send(const std::string& name, const std::vector<platform::net::NetValue>& args);
  void SendAll(const std::vector<Outgoing>& calls);
  void SendStreamAndHand();
  void SendHostile();
  void OnBall(const std::vector<platform::net::NetValue>& args);
  void AfterBall();
  void Timers();
  void Finish(const std::string& why, double linger);
  PeerChannel* Channel() const;
  void Made(PeerChannel& channel);

  PeerOptions options_;
  platform::Runtime runtime_;
  std::unique_ptr<platform::net::NetClient> client_;
  std::vector<platform::Handle<PeerChannel>> channels_;
  BatsmanInnings innings_;
  int ballsAnswered_ = 0;
  std::optional<Clock::time_point> inRoomSince_;
  bool started_ = false;
  bool left_ = false;
  bool hostileSent_ = false;
  std::optional<Clock::time_point> doneAt_;
  int exitCode_ = 0;
};
