// The synchroniser's calls of the match flow and the panels: each goes to the others, buffered,
// under its wire name with its arguments' types in order, and the receiving side accepts exactly
// those types under the same name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PF_Player.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/NetWorld.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/net/NetClient.h"
#include "platform/net/WireCodec.h"

using platform::net::NetType;

namespace {

// The hub's transport, with every remote call this client sends written down as it goes out.
class TapTransport : public platform::net::Transport {
 public:
  explicit TapTransport(std::unique_ptr<platform::net::Transport> inner, std::vector<platform::net::wire::SendRpc>& sent)
      : inner_(std::move(inner)), sent_(sent) {}
  void Open() override { inner_->Open(); }
  void Send(std::vector<std::uint8_t> packet) override {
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
  std::vector<platform::net::wire::SendRpc>& sent_;
};

struct Row {
  int number;
  const char* wireName;
  std::vector<NetType> types;
  std::function<void(const RTM_MatchSynchronizer&)> send;
};

std::shared_ptr<PF_Player> Sent() {
  auto player = std::make_shared<PF_Player>();
  player->playerName = "Player 7";
  player->teamName = "India";
  player->DisplayThisName = "Seven";
  player->_playerAttributes.playerLevel = 3;
  return player;
}

using S = RTM_MatchSynchronizer;
constexpr NetType B = NetType::Bool, I = NetType::Int, T = NetType::String;

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {1, "RPC_TossDecisions", {B, B}, [](const S& s) { s.CallTossDecisionsRPC(true, false); }},
      {2, "RPC_HeadTailSelectionComplete", {}, [](const S& s) { s.CallHeadTailSelectionCompleteRPC(); }},
      {3, "RPC_BatBowlSelectionComplete", {B}, [](const S& s) { s.CallBatBallSelectionCompleteRPC(true); }},
      {4, "RPC_ReachedTossWait", {}, [](const S& s) { s.CallReachedTossRPC(); }},
      {5, "RPC_ReachedBatBowl", {}, [](const S& s) { s.CallReachedBatBowlRPC(); }},
      {6, "RPC_OpponentInningStartSelectionComplete", {T, T},
       [](const S& s) { s.CallOpponentInningStartSelectionCompleteRPC("a", "b"); }},
      {7, "RPC_BatsmanReadyForFirstBall", {}, [](const S& s) { s.CallBatsmanReadyForFirstBallRPC(); }},
      {12, "RPC_NewBatsmanSelection", {T, I, T, T}, [](const S& s) { s.CallNewBatsmanSelectionRPC(Sent()); }},
      {22, "RPC_NewBowlerSelection", {T, I, T, T}, [](const S& s) { s.CallNewBowlerSelectionRPC(Sent()); }},
      {23, "RPC_NewBowlerSelectionOnOut", {T, I, T, T}, [](const S& s) { s.CallNewBowlerSelectionOnOutRPC(Sent()); }},
      {24, "RPC_NewBatsmanSelectionOnOverEnd", {T, I, T, T},
       [](const S& s) { s.CallNewBatsmanSelectionOnOverEndRPC(Sent()); }},
      {25, "RPC_ReachedBatsmanSelection", {}, [](const S& s) { s.CallReachedBatsmanSelectionRPC(); }},
      {26, "RPC_BowlerReadyForBowlerSelectionOnOverComplete", {},
       [](const S& s) { s.CallBowlerReadyForBowlerSelectionOnOverCompleteRPC(); }},
      {27, "RPC_ReadyAtInningComplete", {}, [](const S& s) { s.CallReadyAtInningCompleteRPC(); }},
      {28, "RPC_InningCompleteTickClickedComplete", {}, [](const S& s) { s.CallInningCompleteTickClickedRPC(); }},
      {29, "RPC_LastInnFirstBowlerSelectComplete", {}, [](const S& s) { s.CallLastInnFirstBowlerSelectedRPC(); }},
      {30, "RPC_BatsmanClick", {T}, [](const S& s) { s.CallBatsmanClickRPC("Seven"); }},
      {31, "RPC_BowlerClick", {T}, [](const S& s) { s.CallBowlerClickRPC("Seven"); }},
      {38, "RPC_CallReachAtOverComplete", {}, [](const S& s) { s.CallReachAtOverCompleteRPC(); }},
  };
  return rows;
}

std::vector<NetType> TypesOf(const std::vector<platform::net::NetValue>& args) {
  std::vector<NetType> types;
  for (const auto& arg : args) types.push_back(platform::net::TypeOf(arg));
  return types;
}

class SynchronizerCalls : public testing::Test {
 protected:
  void SetUp() override {
    RTM_MatchSynchronizer::RegisterTemplate(rt);
    client = std::make_unique<platform::net::NetClient>(rt, std::make_unique<TapTransport>(world.Connect(), sent));
    ASSERT_TRUE(client->Connect("1.1"));
    ASSERT_TRUE(rt.RunUntil([&] { return client->IsConnectedAndReady(); }, 1));
    ASSERT_TRUE(client->CreateRoom("Nets"));
    ASSERT_TRUE(rt.RunUntil([&] { return client->InRoom(); }, 1));
    platform::SceneObject* made = client->InstantiateRoomObject(RTM_MatchSynchronizer::kTemplate);
    ASSERT_NE(made, nullptr);
    sync = made->GetComponent<RTM_MatchSynchronizer>();
    ASSERT_NE(sync, nullptr);
  }

  platform::Runtime rt{{.seed = 1}};
  testing_support::HubWorld world;
  std::vector<platform::net::wire::SendRpc> sent;
  std::unique_ptr<platform::net::NetClient> client;
  RTM_MatchSynchronizer* sync = nullptr;
};

}  // namespace

TEST_F(SynchronizerCalls, EachGoesToTheOthersBufferedUnderItsWireNameWithItsTypesInOrder) {
  for (const Row& row : Rows()) {
    sent.clear();
    row.send(*sync);
    ASSERT_EQ(sent.size(), 1u) << "row " << row.number;
    EXPECT_EQ(sent[0].method, row.wireName) << "row " << row.number;
    EXPECT_EQ(sent[0].target, platform::net::RpcTarget::OthersBuffered) << "row " << row.number;
    EXPECT_EQ(TypesOf(sent[0].args), row.types) << "row " << row.number;
  }
}

TEST_F(SynchronizerCalls, TheReceiverTakesEachUnderItsWireNameWithTheSameTypesOnly) {
  for (const Row& row : Rows()) {
    const platform::net::RpcTable::Entry* entry = sync->Rpcs().Find(row.wireName);
    ASSERT_NE(entry, nullptr) << "row " << row.number;
    EXPECT_EQ(entry->signature, row.types) << "row " << row.number;
  }
}

TEST_F(SynchronizerCalls, AChosenPlayerTravelsAsNameLevelTeamAndShownName) {
  sync->CallNewBowlerSelectionRPC(Sent());
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<platform::net::NetValue> expected{std::string("Player 7"), std::int32_t{3}, std::string("India"),
                                                      std::string("Seven")};
  EXPECT_EQ(sent[0].args, expected);
}
