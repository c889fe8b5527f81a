#pragma once
// What multiplayer tests share: the relay the clients of one test meet through (the in-process hub
// or the ENet relay on a free loopback port), a callback target that journals what a client hears,
// and a network object whose remote calls are journalled too.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Runtime.h"
#include "platform/net/EnetRelay.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/Hub.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetworkBehaviour.h"

namespace testing_support {

class NetWorld {
 public:
  virtual ~NetWorld() = default;
  virtual std::unique_ptr<platform::net::Transport> Connect() = 0;
  // Lets the relay work between frames.
  virtual void Service() {}
  // Lets time pass for the relay (empty rooms' time to live).
  virtual void Elapse(double seconds) = 0;
  // Packets take real time: waits are bounded by the clock, not by frames.
  virtual bool realTime() const = 0;
};

class HubWorld : public NetWorld {
 public:
  std::unique_ptr<platform::net::Transport> Connect() override { return hub.Connect(); }
  void Elapse(double seconds) override { now += seconds; }
  bool realTime() const override { return false; }

  double now = 0;
  platform::net::Hub hub{[this] { return now; }};
};

class RelayWorld : public NetWorld {
 public:
  std::unique_ptr<platform::net::Transport> Connect() override {
    return std::make_unique<platform::net::EnetTransport>("127.0.0.1:" + std::to_string(relay.port()));
  }
  void Service() override { relay.Service(0); }
  void Elapse(double seconds) override {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      relay.Service(1);
    }
  }
  bool realTime() const override { return true; }

  platform::net::EnetRelay relay{{.host = "127.0.0.1", .port = 0, .maxPeers = 16}};
};

// Lines of what one client heard, in order.
class Journal : public platform::net::NetCallbacks {
 public:
  std::vector<std::string> lines;
  std::vector<platform::net::RoomInfo> lastList;
  std::vector<platform::net::NetEvent> events;
  std::vector<std::pair<platform::net::NetFailure, std::string>> failures;
  std::vector<platform::net::DisconnectCause> disconnects;

  bool Has(const std::string& line) const;
  // Lines written since the mark, and the mark moved to the end.
  std::vector<std::string> Since(std::size_t& mark) const;

  void OnConnectedToMaster() override { lines.push_back("master server"); }
  void OnDisconnected(platform::net::DisconnectCause cause) override;
  void OnJoinedLobby() override { lines.push_back("joined lobby"); }
  void OnLeftLobby() override { lines.push_back("left lobby"); }
  void OnRoomListUpdate(const std::vector<platform::net::RoomInfo>& rooms) override;
  void OnCreatedRoom() override { lines.push_back("created room"); }
  void OnCreateRoomFailed(platform::net::NetFailure f, const std::string& m) override { Failed("create", f, m); }
  void OnJoinedRoom() override { lines.push_back("joined room"); }
  void OnJoinRoomFailed(platform::net::NetFailure f, const std::string& m) override { Failed("join", f, m); }
  void OnJoinRandomFailed(platform::net::NetFailure f, const std::string& m) override { Failed("random", f, m); }
  void OnLeftRoom() override { lines.push_back("left room"); }
  void OnPlayerEnteredRoom(const platform::net::Player& p) override;
  void OnPlayerLeftRoom(const platform::net::Player& p) override;
  void OnMasterClientSwitched(const platform::net::Player& p) override;
  void OnPlayerPropertiesUpdate(const platform::net::Player& p, const platform::net::PropertyTable& changes) override;
  void OnRoomFlagsChanged(const platform::net::Room& room) override;
  void OnEvent(const platform::net::NetEvent& e) override;

 private:
  void Failed(const char* what, platform::net::NetFailure f, const std::string& message);
};

// A network object ("Probe" template) that journals what it is made and called with.
class Probe : public platform::net::NetworkBehaviour {
 public:
  static void RegisterTemplate(platform::Runtime& runtime);
  // Where each client's probes write; a probe of a client not listed writes nowhere.
  static inline std::map<const platform::net::NetClient*, Journal*> journals;

  std::vector<int> notes;
  std::vector<std::string> calls;

  void Note(int n);
  void Sync(int si, float fill, glm::vec3 pitch, const std::string& text, bool flag);
  // Eight texts, for calls as large as the relay takes; notes their total length.
  void Bulk(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
            const std::string& e, const std::string& f, const std::string& g, const std::string& h);

 protected:
  void OnCreate() override;
  void RegisterRpcs(platform::net::RpcTable& table) const override;

 private:
  void Write(const std::string& line) const;
};

}  // namespace testing_support
