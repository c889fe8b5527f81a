// The scripted VR batsman against the phone's own channel: a client of this test plays the phone on
// the relay, in the peer's room, and bowls through a CricketCommunicationsManager; what comes back
// arrives as the channel's events, so the peer's table and the phone's agree call for call.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/VRPeerProcess.h"
#include "multiplayer/CricketCommunicationsManager.h"
#include "platform/NetWorld.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/TempFolder.h"
#include "platform/net/EnetTransport.h"
#include "platform/net/NetClient.h"
#include "relay/RelayProcess.h"

using CCM = CricketCommunicationsManager;

namespace {

// Everything runs on the test's one thread: channel and room callbacks arrive while Until steps
// the runtime, the listeners turn each channel event into a line in events, and the tests read
// those lines. A test first calls InPeersRoom, which sets channel.
class VRPeer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(relay.address().empty());
    CCM::RegisterTemplate(rt);
    client = std::make_unique<platform::net::NetClient>(rt, std::make_unique<platform::net::EnetTransport>(relay.address()));
    client->AddCallbackTarget(heard);
    Listen();
  }
  void TearDown() override {
    // The channel's events are static members of CCM and outlive the fixture, while each listener
    // holds this. One left behind would push into the events of a destroyed fixture when a later
    // test hears something.
    for (const auto& remove : removals) remove();
    client->RemoveCallbackTarget(heard);
  }

  // The fixture steps the runtime nowhere else, so anything the test waits for from the relay must
  // be waited for here. The condition is asked after each step, and a false return means the time
  // ran out.
  bool Until(const std::function<bool()>& done, double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      rt.Step();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  // The peer's room, created with the options, joined by this phone, with the phone's channel in it.
  void InPeersRoom(std::vector<std::string> options) {
    options.insert(options.begin(), {"--create", "1234567"});
    peer = std::make_unique<testing_support::VRPeerProcess>(folder.Path(), relay.address(), std::move(options));
    // VRPeerProcess::WaitFor sleeps without stepping the runtime. It comes before Connect, so no
    // connection goes unserviced meanwhile, and the room exists by the time JoinRoom names it.
    ASSERT_TRUE(peer->WaitFor("peer: created room 1234567V")) << peer->output();
    ASSERT_TRUE(client->Connect("1.1"));
    ASSERT_TRUE(Until([&] { return client->IsConnectedAndReady(); }));
    ASSERT_TRUE(client->JoinRoom("1234567V"));
    ASSERT_TRUE(Until([&] { return client->InRoom(); }));
    platform::SceneObject* made = client->Instantiate(CCM::kTemplate);
    ASSERT_NE(made, nullptr);
    channel = made->GetComponent<CCM>();
    // Bowling before the peer has the channel object would leave it nothing to receive the calls
    // on, so the peer's own line is awaited, not just the local object.
    ASSERT_TRUE(Until([&] { return PeerSaid("peer: channel made by the phone"); })) << peer->output();
  }
  // One delivery, and the peer's answer in.
  bool Bowl(float x) {
    // Only events after this mark count, otherwise the NextBall of the previous delivery would end
    // the wait at once.
    const std::size_t before = events.size();
    channel->SendBowlingData(x, 3.0f, 0.7f, 0.1f, 0.0f);
    return Until([&] {
      // The last ball may be answered by the match's end instead of NextBall. The rfind at 0 is a
      // prefix test, so "MatchEnd OversFinished" and "MatchEnd Cancelled" both match.
      for (std::size_t i = before; i < events.size(); ++i)
        if (events[i] == "NextBall" || events[i].rfind("MatchEnd", 0) == 0) return true;
      return false;
    });
  }
  // Read while this phone's client is serviced, so its connection holds.
  bool PeerSaid(const std::string& line) const { return peer->output().find(line) != std::string::npos; }
  // Searches the whole test's events for an exact line, so an event from an earlier ball counts
  // too.
  bool Heard(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

  void Listen() {
    // Adds the listener and stores its undoing beside it. The event is captured by reference,
    // which holds because it is static; the id is copied.
    const auto keep = [this](auto& event, auto listener) {
      const auto id = event.AddListener(listener);
      removals.push_back([&event, id] { event.RemoveListener(id); });
    };
    keep(CCM::OnStreamURLReceived, [this](const std::string& url) { events.push_back("StreamURL " + url); });
    keep(CCM::OnBatsmanHandednessReceived,
         [this](CCM::BatsmanHandedness hand) { events.push_back("Hand " + std::string(CCM::Name(hand))); });
    keep(CCM::OnRunsDataReceived,
         [this](int taken, int total) { events.push_back("Runs " + std::to_string(taken) + " " + std::to_string(total)); });
    keep(CCM::OnOutDataReceived, [this](CCM::OutType type, int outs) {
      events.push_back("Out " + std::string(CCM::Name(type)) + " " + std::to_string(outs));
    });
    keep(CCM::OnOversDataReceived,
         [this](int over, int balls) { events.push_back("Overs " + std::to_string(over) + "/" + std::to_string(balls)); });
    keep(CCM::OnFreeHit, [this] { events.push_back("FreeHit"); });
    keep(CCM::OnNextBall, [this] { events.push_back("NextBall"); });
    keep(CCM::OnMatchEnd, [this](CCM::MatchOverType why) { events.push_back("MatchEnd " + std::string(CCM::Name(why))); });
  }

  testing_support::TempFolder folder;
  testing_support::RelayProcess relay{{"--port", "0"}};
  platform::Runtime rt{{.seed = 1}};
  std::unique_ptr<platform::net::NetClient> client;
  // Destroyed before client, being declared after it, so TearDown must take it off the client
  // first.
  testing_support::Journal heard;
  std::unique_ptr<testing_support::VRPeerProcess> peer;
  // Borrowed from the object Instantiate returned; null until InPeersRoom has run.
  CCM* channel = nullptr;
  std::vector<std::string> events;
  std::vector<std::function<void()>> removals;
};

}  // namespace

TEST_F(VRPeer, AnswersTheStartTheOversAndEachBallToTheEndOfTheOvers) {
  InPeersRoom({"--hand", "left", "--stream-url", "rtmp://nets/1"});
  channel->TriggerReadyToExchangeData();
  // Only the hand is waited for; the stream URL is then expected to have arrived already.
  ASSERT_TRUE(Until([&] { return Heard("Hand LeftHanded"); })) << peer->output();
  EXPECT_TRUE(Heard("StreamURL rtmp://nets/1"));
  channel->RequestMatchStartData();
  channel->SendOversSettings(1);
  // Signalled before its ball. That ball scores one run (taken 1, total 1) but does not count
  // towards the over, so six more follow.
  channel->TriggerNoBall();
  ASSERT_TRUE(Bowl(0.0f)) << peer->output();
  EXPECT_TRUE(Heard("Runs 1 1")) << "a no-ball's run";
  EXPECT_FALSE(Heard("Overs 0/0")) << "no legal ball, so no overs report";
  EXPECT_TRUE(Heard("FreeHit"));
  // Balls 1 to 5 report "0/1" to "0/5"; the sixth completes the over and reports "1/0".
  for (int ball = 1; ball <= 6; ++ball) {
    ASSERT_TRUE(Bowl(0.05f * static_cast<float>(ball))) << "ball " << ball << "\n" << peer->output();
    EXPECT_TRUE(Heard("Overs " + std::string(ball == 6 ? "1/0" : "0/" + std::to_string(ball)))) << ball;
  }
  // Being last, it also shows that no NextBall followed the end of the only over.
  EXPECT_EQ(events.back(), "MatchEnd OversFinished") << peer->output();
  // The peer logs the names and numbers sent on the channel: TriggerReadyToExchangeData arrives as
  // ReadyToExchangeData, LeftHanded is 1 and OversFinished is 1.
  for (const char* line : {"recv ReadyToExchangeData()", "recv SendingMatchStartDataOnRequest()",
                           "recv ReceiveOversSettings(int32 1)", "recv NoBall()",
                           "send ReceiveBatsmanHandednessData(int32 1)", "send MatchEnd(int32 1)"})
    EXPECT_NE(peer->output().find(line), std::string::npos) << line << "\n" << peer->output();
}

// The name is the test's suffix and also picks the expected ending in the test body.
struct Ending {
  const char* option;
  const char* name;
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }

// WithParamInterface, since VRPeer already derives from testing::Test and TestWithParam would
// bring in a second one.
class VRPeerEnding : public VRPeer, public testing::WithParamInterface<Ending> {};

INSTANTIATE_TEST_SUITE_P(AfterTwoBalls, VRPeerEnding,
                         testing::Values(Ending{"--cancel-after-balls", "Cancels"}, Ending{"--leave-after-balls", "Leaves"},
                                         Ending{"--drop-after-balls", "Drops"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(VRPeerEnding, ThePeerEndsAsToldAfterTheBallsItIsGiven) {
  InPeersRoom({GetParam().option, "2"});
  ASSERT_TRUE(Bowl(0.1f));
  ASSERT_TRUE(Bowl(0.2f));
  // Cancelling comes as a channel event. Leaving and dropping send none, so they are seen as the
  // room's own notice that player 1 left.
  if (std::string(GetParam().name) == "Cancels")
    EXPECT_TRUE(Until([&] { return events.back() == "MatchEnd Cancelled"; })) << peer->output();
  else
    EXPECT_TRUE(Until([&] { return heard.Has("left 1"); })) << "the peer went from the room\n" << peer->output();
  // Checks both ways: the cancelling peer sent MatchEnd 2, and the other two did not.
  EXPECT_EQ(peer->output().find("send MatchEnd(int32 2)") != std::string::npos, std::string(GetParam().name) == "Cancels");
}
