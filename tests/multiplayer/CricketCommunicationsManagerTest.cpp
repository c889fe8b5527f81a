// The phone-to-VR message channel between two clients of one room: each send's wire name, argument
// types and values, target and device log line; each received call's log line and event; sends
// while the service is not connected; subscribers; and hostile calls dropped.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/CricketCommunicationsManager.h"
#include "multiplayer/TapTransport.h"
#include "platform/Log.h"
#include "platform/NetWorld.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetworkView.h"

using platform::net::NetType;
using platform::net::NetValue;
using CCM = CricketCommunicationsManager;

namespace {

// Puts two clients of one hub world into the same room and exercises the message component that
// both hold under one view id. Outgoing calls are recorded at the phone's transport and compared
// with a table of rows, which also serves the signature check and the disconnected case. Incoming
// calls are made by wire name from the VR copy and judged by the log lines and events they cause
// on the phone. The events are static, shared by both copies and by all the tests, so whoever
// subscribes must unsubscribe before going away.
constexpr NetType I = NetType::Int, F = NetType::Float, T = NetType::String;

// The device log lines written while it lives.
std::vector<std::string> DeviceLines(const platform::LogCapture& capture) {
  std::vector<std::string> lines;
  // rfind with position 0 matches only at the start, so lines that begin with "network:" are left
  // out while one that merely mentions it further on is kept.
  for (const auto& line : capture.Lines())
    if (line.level == platform::LogLevel::Message && line.text.rfind("network:", 0) != 0) lines.push_back(line.text);
  return lines;
}

bool Warned(const platform::LogCapture& capture, const std::string& fragment) {
  return capture.Contains(platform::LogLevel::Warning, fragment);
}

// Every shared event of the channel, written down as "event(args)" while it lives.
class EventRecorder {
 public:
  // An event left out of this list would go unheard, and the checks that nothing was heard would
  // pass without covering it. A new event of the channel needs its line here.
  EventRecorder() {
    Listen(CCM::OnMatchStarted, "OnMatchStarted");
    Listen(CCM::OnReadyToExchangeData, "OnReadyToExchangeData");
    Listen(CCM::OnSendingDataOnRequest, "OnSendingDataOnRequest");
    Listen(CCM::OnOversSettingReceived, "OnOversSettingReceived");
    Listen(CCM::OnStreamURLReceived, "OnStreamURLReceived");
    Listen(CCM::OnBatsmanHandednessReceived, "OnBatsmanHandednessReceived");
    Listen(CCM::OnBowlingStanceReceived, "OnBowlingStanceReceived");
    Listen(CCM::OnBowlerTypeReceived, "OnBowlerTypeReceived");
    Listen(CCM::OnBowlingSideReceived, "OnBowlingSideReceived");
    Listen(CCM::OnBowlingDataReceived, "OnBowlingDataReceived");
    Listen(CCM::OnRunsDataReceived, "OnRunsDataReceived");
    Listen(CCM::OnWideBall, "OnWideBall");
    Listen(CCM::OnNoBall, "OnNoBall");
    Listen(CCM::OnFreeHit, "OnFreeHit");
    Listen(CCM::OnOutDataReceived, "OnOutDataReceived");
    Listen(CCM::OnOversDataReceived, "OnOversDataReceived");
    Listen(CCM::OnNextBall, "OnNextBall");
    Listen(CCM::OnMatchEnd, "OnMatchEnd");
  }
  // The events outlive the recorder and their listeners hold its address, so one left behind would
  // write into a dead object the next time its event is raised.
  ~EventRecorder() {
    for (const auto& remove : removals_) remove();
  }
  std::vector<std::string> heard;

 private:
  static std::string Text(int v) { return std::to_string(v); }
  // Gives the shortest form, 2.0f as "2" and -0.5f as "-0.5", where std::to_string would pad with
  // zeros and miss the expected lines.
  static std::string Text(float v) { return fmt::format("{}", v); }
  static std::string Text(const std::string& v) { return v; }
  // Enum arguments are written by the channel's own names, so a handedness of 1 reads as
  // LeftHanded. The constraint keeps other types out of this overload.
  template <class E>
    requires std::is_enum_v<E>
  static std::string Text(E v) {
    return std::string(CCM::Name(v));
  }

  // The argument types are deduced from the event, so one function serves them all. The separator
  // is empty before the first argument and a comma afterwards: 6 and 40 become
  // "OnRunsDataReceived(6,40)", and an event without arguments ends in "()". The name is kept as a
  // bare pointer, so it must outlive the recorder, as a literal does.
  template <class... A>
  void Listen(CCM::Shared<A...>& event, const char* name) {
    const auto id = event.AddListener([this, name](A... args) {
      std::string line = std::string(name) + "(";
      std::string sep;
      ((line += sep + Text(args), sep = ","), ...);
      heard.push_back(line + ")");
    });
    // Wrapping the removal in a plain function hides the event's argument types, which lets events
    // of different kinds share one list.
    removals_.push_back([&event, id] { event.RemoveListener(id); });
  }
  std::vector<std::function<void()>> removals_;
};

class Channel : public testing::Test {
 protected:
  void SetUp() override {
    // Comes before any Instantiate, because both the clients and the runtime build the object from
    // this template by name.
    CCM::RegisterTemplate(rt);
    // Only the phone's transport is tapped, so calls made by the VR client never show up in the
    // record.
    phone = std::make_unique<platform::net::NetClient>(
        rt, std::make_unique<testing_support::TapTransport>(world.Connect(), sent));
    vr = std::make_unique<platform::net::NetClient>(rt, world.Connect());
    ASSERT_TRUE(phone->Connect("1.1") && vr->Connect("1.1"));
    ASSERT_TRUE(rt.RunUntil([&] { return phone->IsConnectedAndReady() && vr->IsConnectedAndReady(); }, 1));
    ASSERT_TRUE(phone->CreateRoom("1234567M", {.maxPlayers = 2}, "Mob X VR"));
    ASSERT_TRUE(rt.RunUntil([&] { return phone->InRoom(); }, 1));
    ASSERT_TRUE(vr->JoinRoom("1234567M"));
    // Waits for the phone to count both players, not just for the VR client to be in: the phone's
    // calls go to the others in the room, and it has to know of one.
    ASSERT_TRUE(rt.RunUntil([&] { return vr->InRoom() && phone->currentRoom()->playerCount() == 2; }, 1));
    platform::SceneObject* made = phone->Instantiate(CCM::kTemplate);
    ASSERT_NE(made, nullptr);
    mine = made->GetComponent<CCM>();
    // The view id is what ties the two copies together. The VR client's object turns up some
    // frames later and is found by this id.
    const std::uint32_t id = mine->networkView()->viewId();
    ASSERT_TRUE(rt.RunUntil([&] { return vr->FindView(id) != nullptr; }, 1));
    theirs = vr->FindView(id)->object().GetComponent<CCM>();
    ASSERT_NE(theirs, nullptr);
    rt.Step();
    // Drops what setting up has sent, so a test starts from an empty record.
    sent.clear();
  }

  // What the VR side's copy calls arrives at the phone's after a few frames.
  void FromVR(const std::string& method, std::vector<NetValue> args) {
    // A fatal assertion inside a helper ends only the helper. The calling test runs on and fails
    // on its own checks too.
    ASSERT_TRUE(theirs->networkView()->Rpc(method, platform::net::RpcTarget::Others, std::move(args)));
    // A dropped call leaves nothing to wait for, so a fixed number of frames is stepped, both for
    // calls that arrive and for those that must not.
    for (int i = 0; i < 4; ++i) rt.Step();
  }

  // Members are destroyed in reverse order, so the clients go before the runtime, the world and
  // the record they were built with. Moving the clients above these would break that.
  platform::Runtime rt{{.seed = 1}};
  testing_support::HubWorld world;
  std::vector<platform::net::wire::SendRpc> sent;
  std::unique_ptr<platform::net::NetClient> phone, vr;
  // Both point into components owned by their scene objects. The test only borrows them.
  CCM* mine = nullptr;
  CCM* theirs = nullptr;
};

struct SendRow {
  const char* wireName;
  // Listed apart from the values because the receiving side's signature is compared with it as
  // well.
  std::vector<NetType> types;
  std::vector<NetValue> values;
  const char* logLine;  // nullptr: none
  // Takes the component as const, so a send can't change it, and returns whether the call was
  // handed on.
  std::function<bool(const CCM&)> send;
};

const std::vector<SendRow>& SendRows() {
  using H = CCM::BatsmanHandedness;
  // The wire names are a contract with the other side and are matched letter by letter,
  // "RecieveStreamURL" included: the usual spelling is dropped as unknown in the last test. Enums
  // travel as plain ints, LeftHanded as 1 and OffSpin as 3.
  static const std::vector<SendRow> rows = {
      {"MatchStarted", {}, {}, nullptr, [](const CCM& c) { return c.TriggerMatchStarted(); }},
      {"ReadyToExchangeData", {}, {}, nullptr, [](const CCM& c) { return c.TriggerReadyToExchangeData(); }},
      {"SendingMatchStartDataOnRequest", {}, {}, "Requesting match start data",
       [](const CCM& c) { return c.RequestMatchStartData(); }},
      {"ReceiveOversSettings", {I}, {5}, "Setting 5 overs.", [](const CCM& c) { return c.SendOversSettings(5); }},
      {"RecieveStreamURL", {T}, {std::string("rtmp://vr/1")}, "Sending stream url rtmp://vr/1.",
       [](const CCM& c) { return c.SendStreamURL("rtmp://vr/1"); }},
      {"ReceiveBatsmanHandednessData", {I}, {1}, "Sending batsman handedness data. Batsman is LeftHanded.",
       [](const CCM& c) { return c.SendBatsmanHandedness(H::LeftHanded); }},
      {"ReceiveBowlerStance", {I}, {0}, "Sending bowler's stance data. Bowler's stance: RightHanded.",
       [](const CCM& c) { return c.SendBowlerStance(CCM::BowlerStance::RightHanded); }},
      {"ReceiveBowlerType", {I}, {3}, "Sending bowler's type data. Bowler's type: OffSpin.",
       [](const CCM& c) { return c.SendBowlerType(CCM::BowlerType::OffSpin); }},
      {"ReceiveBowlingSide", {I}, {1}, "Sending bowling side data. Bowling side: AroundTheWicket.",
       [](const CCM& c) { return c.SendBowlingSide(CCM::BowlingSide::AroundTheWicket); }},
      {"ReceiveBowlingData", {F, F, F, F, F}, {0.25f, 3.5f, 0.8f, -0.5f, 0.125f},
       "Send bowling data. Bowling position is x:0.25, z:3.5, bowling speed is 0.8, swing factor: -0.5 and spin "
       "factor: 0.125.",
       [](const CCM& c) { return c.SendBowlingData(0.25f, 3.5f, 0.8f, -0.5f, 0.125f); }},
      {"ReceiveRunsData", {I, I}, {4, 27}, "Sending runs data. Run(s) taken: 4 and total runs: 27.",
       [](const CCM& c) { return c.SendRunsData(4, 27); }},
      {"ReceiveOutData", {I, I}, {1, 3}, "Sending out data. Type of out: CatchOut and total number of out: 3.",
       [](const CCM& c) { return c.SendOutData(CCM::OutType::CatchOut, 3); }},
      {"WideBall", {}, {}, nullptr, [](const CCM& c) { return c.TriggerWideBall(); }},
      {"NoBall", {}, {}, nullptr, [](const CCM& c) { return c.TriggerNoBall(); }},
      {"FreeHit", {}, {}, nullptr, [](const CCM& c) { return c.TriggerFreeHit(); }},
      {"ReceiveOversData", {I, I}, {2, 4}, "Sending overs data. Overs: 2/4.",
       [](const CCM& c) { return c.SendOversData(2, 4); }},
      {"NextBall", {}, {}, nullptr, [](const CCM& c) { return c.TriggerNextBall(); }},
      {"MatchEnd", {I}, {2}, "Sending match over data. Reason of match over is Cancelled.",
       [](const CCM& c) { return c.TriggerMatchEnd(CCM::MatchOverType::Cancelled); }},
  };
  return rows;
}

// Reads the type each value really carries, so a whole number sent as a float would be noticed.
std::vector<NetType> TypesOf(const std::vector<NetValue>& args) {
  std::vector<NetType> types;
  for (const auto& arg : args) types.push_back(platform::net::TypeOf(arg));
  return types;
}

}  // namespace

TEST_F(Channel, EachSendGoesToTheOthersUnbufferedUnderItsWireNameAfterItsLogLine) {
  // Guards the table itself, as a lost row would otherwise go unnoticed. A new send needs a row
  // here and a higher count.
  ASSERT_EQ(SendRows().size(), 18u);
  for (const SendRow& row : SendRows()) {
    sent.clear();
    platform::LogCapture capture;
    EXPECT_TRUE(row.send(*mine)) << row.wireName;
    // Fatal, because the lines below read the first record and would run off an empty list.
    ASSERT_EQ(sent.size(), 1u) << row.wireName;
    EXPECT_EQ(sent[0].method, row.wireName);
    EXPECT_EQ(sent[0].target, platform::net::RpcTarget::Others) << row.wireName;
    EXPECT_EQ(TypesOf(sent[0].args), row.types) << row.wireName;
    EXPECT_EQ(sent[0].args, row.values) << row.wireName;
    // A row without a log line expects an empty list: that send must write nothing at all to the
    // device log.
    const std::vector<std::string> expected = row.logLine ? std::vector<std::string>{row.logLine} : std::vector<std::string>{};
    EXPECT_EQ(DeviceLines(capture), expected) << row.wireName;
  }
}

TEST_F(Channel, TheReceiverTakesEachWireNameWithTheSameTypes) {
  for (const SendRow& row : SendRows()) {
    // Sender and receiver are the same component, so the phone's own copy can be asked what it
    // accepts. If the two drifted apart, the call would be dropped on arrival, as the last test
    // shows for arguments of the wrong type.
    const platform::net::RpcTable::Entry* entry = mine->Rpcs().Find(row.wireName);
    ASSERT_NE(entry, nullptr) << row.wireName;
    EXPECT_EQ(entry->signature, row.types) << row.wireName;
  }
}

TEST_F(Channel, EachReceivedCallWritesItsLogLineThenRaisesItsEvent) {
  struct Row {
    const char* wireName;
    std::vector<NetValue> args;
    const char* logLine;
    const char* event;
  };
  // The log texts are compared whole, spelling and punctuation included. The handedness line ends
  // without a full stop while the stance line has one, so changing a message in the channel means
  // changing it here too.
  const std::vector<Row> rows = {
      {"MatchStarted", {}, nullptr, "OnMatchStarted()"},
      {"ReadyToExchangeData", {}, nullptr, "OnReadyToExchangeData()"},
      {"SendingMatchStartDataOnRequest", {}, nullptr, "OnSendingDataOnRequest()"},
      {"ReceiveOversSettings", {10}, "Overs settings has been received. Total overs for this match are 10.",
       "OnOversSettingReceived(10)"},
      {"RecieveStreamURL", {std::string("rtmp://vr/2")}, "URL for stream has been received. URL is rtmp://vr/2.",
       "OnStreamURLReceived(rtmp://vr/2)"},
      {"ReceiveBatsmanHandednessData", {0}, "Batsman handedness data has been received. Batsman is RightHanded",
       "OnBatsmanHandednessReceived(RightHanded)"},
      {"ReceiveBowlerStance", {1}, "Bowler's stance data has been received. Bowler's stance is LeftHanded.",
       "OnBowlingStanceReceived(LeftHanded)"},
      {"ReceiveBowlerType", {2}, "Bowler's type data has been received. Bowler's stance is: LegSpin.",
       "OnBowlerTypeReceived(LegSpin)"},
      {"ReceiveBowlingSide", {0}, "Bowling side data has been received. Bowling side is: OverTheWicket.",
       "OnBowlingSideReceived(OverTheWicket)"},
      {"ReceiveBowlingData", {-0.5f, 2.0f, 0.75f, 0.25f, 0.0f},
       "Bowling data has been received. Bowling postiiosn is x:-0.5, z:2, bwoling speed is 0.75 swing factor: 0.25 "
       "and spin factor: 0.",
       "OnBowlingDataReceived(-0.5,2,0.75,0.25,0)"},
      {"ReceiveRunsData", {6, 40}, "Runs data received. Runs taken: 6, Total runs: 40.", "OnRunsDataReceived(6,40)"},
      {"ReceiveOutData", {2, 5}, "Batsman is out. Out type: Stumped, Total wickets: 5.",
       "OnOutDataReceived(Stumped,5)"},
      {"WideBall", {}, nullptr, "OnWideBall()"},
      {"NoBall", {}, nullptr, "OnNoBall()"},
      {"FreeHit", {}, nullptr, "OnFreeHit()"},
      {"ReceiveOversData", {3, 0}, "Overs data has been received. Overs: 3/0.", "OnOversDataReceived(3,0)"},
      {"NextBall", {}, nullptr, "OnNextBall()"},
      {"MatchEnd", {0}, "Match has been ended due to AllOut.", "OnMatchEnd(AllOut)"},
  };
  EventRecorder recorder;
  for (const Row& row : rows) {
    recorder.heard.clear();
    platform::LogCapture capture;
    FromVR(row.wireName, row.args);
    const std::vector<std::string> expected = row.logLine ? std::vector<std::string>{row.logLine} : std::vector<std::string>{};
    EXPECT_EQ(DeviceLines(capture), expected) << row.wireName;
    // Exactly one entry is expected. Both copies share the static events in this process, so a
    // second entry would mean that the sending copy had raised the event as well.
    EXPECT_EQ(recorder.heard, std::vector<std::string>{row.event}) << row.wireName;
  }
}

// A channel whose network view no connection serves, as after the service went away.
TEST_F(Channel, WhileDisconnectedOnlyTheBowlingSideIsHandedToTheService) {
  platform::SceneObject* loose = rt.Instantiate(CCM::kTemplate);
  ASSERT_NE(loose, nullptr);
  loose->AddComponent<platform::net::NetworkView>();
  const CCM& unserved = *loose->GetComponent<CCM>();
  EventRecorder recorder;
  for (const SendRow& row : SendRows()) {
    platform::LogCapture capture;
    EXPECT_FALSE(row.send(unserved)) << row.wireName;
    // Seventeen of the sends stop at the channel's own connection check. The bowling side goes
    // past it and is turned down further on, which gives a different warning but the same false
    // result.
    const bool handedOver = std::string(row.wireName) == "ReceiveBowlingSide";
    EXPECT_EQ(Warned(capture, "the multiplayer service is not connected"), !handedOver) << row.wireName;
    EXPECT_EQ(Warned(capture, "call \"ReceiveBowlingSide\" not sent"), handedOver) << row.wireName;
  }
  // Gives anything that was queued all the same the time to arrive before the record and the
  // events are checked.
  for (int i = 0; i < 4; ++i) rt.Step();
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(recorder.heard.empty()) << "nothing reaches the other side";
}

TEST_F(Channel, BowlingDataWithNoSubscriberOnlyWritesItsLine) {
  platform::LogCapture capture;
  // No recorder is made in this test, since it would itself be a subscriber. Raising the event
  // with nobody listening must do no harm.
  FromVR("ReceiveBowlingData", {1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
  EXPECT_EQ(DeviceLines(capture).size(), 1u);
  EXPECT_FALSE(capture.Contains(platform::LogLevel::Warning, ""));
}

TEST_F(Channel, SubscribersAreCalledInOrderAndRemovingOneLeavesTheOther) {
  std::vector<std::string> calls;
  // Both listeners refer to a local list but sit in a static event, so they have to be removed
  // before the test returns. The checks here are non-fatal, which lets a failing run still reach
  // the last removal.
  const auto first = CCM::OnNextBall.AddListener([&] { calls.push_back("first"); });
  const auto second = CCM::OnNextBall.AddListener([&] { calls.push_back("second"); });
  FromVR("NextBall", {});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  CCM::OnNextBall.RemoveListener(first);
  calls.clear();
  FromVR("NextBall", {});
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  CCM::OnNextBall.RemoveListener(second);
}

TEST_F(Channel, HostileCallsAreLoggedAndDropped) {
  struct Row {
    const char* wireName;
    std::vector<NetValue> args;
    const char* warning;
  };
  // The first six rows have the right types but a value outside the enum, such as 4 for a bowler
  // type, where 3 is still OffSpin. The next three have a wrong type, four arguments instead of
  // five, and one where none is taken. The last two name a call that isn't registered.
  const std::vector<Row> rows = {
      {"ReceiveBatsmanHandednessData", {2}, "2 is no value"},
      {"ReceiveBowlerStance", {-1}, "-1 is no value"},
      {"ReceiveBowlerType", {4}, "4 is no value"},
      {"ReceiveBowlingSide", {2}, "2 is no value"},
      {"ReceiveOutData", {3, 1}, "3 is no value"},
      {"MatchEnd", {99}, "99 is no value"},
      {"ReceiveRunsData", {std::string("4"), 10}, "it takes (int32, int32)"},
      {"ReceiveBowlingData", {1.0f, 2.0f, 3.0f, 4.0f}, "it takes"},
      {"MatchStarted", {true}, "it takes ()"},
      {"ReceiveStreamURL", {std::string("x")}, "nothing there receives it"},
      {"GiveMeYourWallet", {}, "nothing there receives it"},
  };
  // Lives through all the rows and is never cleared, so the single check at the end covers every
  // one of them.
  EventRecorder recorder;
  for (const Row& row : rows) {
    platform::LogCapture capture;
    FromVR(row.wireName, row.args);
    EXPECT_TRUE(Warned(capture, row.warning)) << row.wireName;
    // The refusal comes before the receiver writes its usual line, so a bad value leaves only the
    // warning in the log.
    EXPECT_TRUE(DeviceLines(capture).empty()) << row.wireName;
  }
  EXPECT_TRUE(recorder.heard.empty());
}
