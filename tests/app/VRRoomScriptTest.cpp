// The phone against a VR batsman as a player meets one: the relay, one game process driven through
// the VR room screen by script lines, and the scripted VR peer on the same relay.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/TwoPhones.h"
#include "app/VRPeerProcess.h"
#include "platform/TempFolder.h"

using testing_support::TwoPhones;
using testing_support::VRPeerProcess;

namespace {

// Ends in a slash because Line appends the rest of the path to it.
constexpr const char* kPanel = "Canvas/VRMatchPanel/";
constexpr const char* kRooms = "Canvas/VRMatchPanel/JoinPage/Rooms/Content";

// Line("online-until", "SelectPage", "20") gives "online-until Canvas/VRMatchPanel/SelectPage 20";
// with no rest there is no trailing space.
std::string Line(const std::string& verb, const std::string& path, const std::string& rest = "") {
  return verb + " " + kPanel + path + (rest.empty() ? "" : " " + rest);
}

// The menu with India's eleven, on the VR room screen's room select once the VR lobby is joined.
std::vector<std::string> VRScreen() {
  // The order matters: the VR button is clicked only once its Cover has gone, and the last line
  // holds the script until room select shows, so callers can click on that page straight after.
  return {"tutorial off",
          "menu India",
          "wait 0.5",
          "click Canvas/HomeScreen/ModeTabs/OnlineTab",
          "online-until Canvas/HomeScreen/ModeScreens/OnlineModes/VRButton/Cover inactive 20",
          "click Canvas/HomeScreen/ModeScreens/OnlineModes/VRButton",
          Line("online-until", "SelectPage", "20")};
}

// The room entries the list shows, by their object names.
std::vector<std::string> ListedRooms(testing_support::ScriptPipe& phone) {
  // Output before this point is cut off, so entries from an earlier dump are not counted.
  const std::size_t from = phone.output().size();
  phone.Send(std::string("dump ") + kRooms);
  // Its answer is printed after the dump, so once "online: scene=" is there the dump is complete.
  phone.Send("online");
  if (!phone.WaitFor("online: scene=")) return {};
  const std::string out = phone.output().substr(from);
  std::vector<std::string> rooms;
  // Takes an indented line whose object is named Room plus letters or digits and is listed as a
  // button; only the name is captured, as in "Room7654321".
  const std::regex entry("\\n *(Room[0-9A-Za-z]+)  button");
  for (std::sregex_iterator it(out.begin(), out.end(), entry), end; it != end; ++it) rooms.push_back((*it)[1].str());
  return rooms;
}

// Every layout check the phone ran passed.
bool LayoutsHeld(const std::string& out) {
  // Counts the checks and those whose first 18 characters are exactly "layout-check: ok (". It
  // reads only what is printed so far, so callers first wait for a line that follows their last
  // check.
  std::size_t checks = 0, passed = 0;
  for (std::size_t at = out.find("layout-check: "); at != std::string::npos; at = out.find("layout-check: ", at + 1)) {
    ++checks;
    passed += out.compare(at, 18, "layout-check: ok (") == 0;
  }
  // No check at all is a failure too, or a phone that never reached its checks would pass.
  return checks > 0 && checks == passed;
}

// The seven-digit code the phone's start screen shows.
std::string StartCode(testing_support::ScriptPipe& phone) {
  // Returns an empty string when the text does not come or is not exactly seven digits, which is
  // why callers assert a size of 7 before using it.
  phone.Send(Line("dump", "StartPage/RoomCode/Code"));
  if (!phone.WaitFor("Code  text=\"")) return {};
  std::smatch match;
  const std::string out = phone.output();
  return std::regex_search(out, match, std::regex("Code  text=\"([0-9]{7})\"")) ? match[1].str() : std::string();
}

// One phone on its own relay, with as many scripted peers as a test asks for.
class VRRoomScript : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(phones.ready()); }
  VRPeerProcess& Peer(const std::string& name, std::vector<std::string> options) {
    // Each name needs its own folder, since every peer writes to the same file name within it. The
    // unique_ptr keeps returned references valid when later peers make the vector grow.
    peers.push_back(std::make_unique<VRPeerProcess>(folder.Path() / name, phones.relayAddress(), std::move(options)));
    return *peers.back();
  }
  testing_support::ScriptPipe& phone() { return phones[0]; }
  // The phone's own room made and its code, the start screen waiting for the VR player.
  std::string CreateOnPhone() {
    // Leaves the phone in its room on the start screen, with one layout check already asked for.
    phones.Send(0, VRScreen());
    for (const std::string& line : {Line("click", "SelectPage/CreateButton"), Line("online-until", "StartPage/RoomCode", "20"),
                                    std::string("layout-check")})
      phone().Send(line);
    return StartCode(phone());
  }

  testing_support::TempFolder folder;
  // Declared after folder, whose path it uses, and before peers, so the peers are ended while the
  // relay still runs.
  TwoPhones phones{folder.Path(), {}, 1};
  std::vector<std::unique_ptr<VRPeerProcess>> peers;
};

}  // namespace

TEST_F(VRRoomScript, TheListShowsOnlyTheVRAppsOpenRoomsAndATapJoinsTheOneUnderItsCode) {
  VRPeerProcess& batsman = Peer("batsman", {"--create", "7654321", "--start-after-seconds", "1"});
  // Four rooms the list must leave out: one hidden, one closed, one with a code too short, and one
  // ending in M as a phone's own room does. Each is awaited, so all exist before the phone looks.
  for (const auto& [name, room] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"hidden", {"--room", "1111111V", "--hidden"}},
           {"closed", {"--room", "2222222V", "--closed"}},
           {"short", {"--room", "333V"}},
           {"phone", {"--room", "4444444M"}}})
    ASSERT_TRUE(Peer(name, room).WaitFor("peer: created room")) << name << peers.back()->output();
  ASSERT_TRUE(batsman.WaitFor("peer: created room 7654321V")) << batsman.output();
  phones.Send(0, VRScreen());
  phone().Send(Line("click", "SelectPage/JoinButton"));
  phone().Send(Line("online-until", "JoinPage/Rooms/Content/Room7654321", "20"));
  // The right entry is already listed; the extra second gives a wrong one time to appear before
  // the list is read.
  phone().Send("online-wait 1");
  // The entry carries the code without the room name's final V.
  EXPECT_EQ(ListedRooms(phone()), std::vector<std::string>{"Room7654321"}) << phone().output();
  phone().Send("layout-check");
  phone().Send(Line("click", "JoinPage/Rooms/Content/Room7654321"));
  // Dumped between the tap and the join, so the text found below shows that tapping the entry
  // filled in the code.
  phone().Send(Line("dump", "JoinPage/CodeInput"));
  phone().Send(Line("click", "JoinPage/JoinNowButton"));
  phone().Send(Line("online-until", "StartPage/StartAwaited", "20"));
  phone().Send("layout-check");
  ASSERT_TRUE(phone().WaitFor("CodeInput  input=\"7654321\"")) << phone().output();
  ASSERT_TRUE(batsman.WaitFor("peer: channel made by the phone")) << batsman.output();
  // The VR side starts: the phone loads the bowling scene on its own.
  ASSERT_TRUE(batsman.WaitFor("send MatchStarted()")) << batsman.output();
  // Nothing is clicked here: the panel goes away because the peer's MatchStarted reached the
  // phone.
  phone().Send("online-until Canvas/VRMatchPanel inactive 20");
  phone().Send("online");
  ASSERT_TRUE(phone().WaitFor("online: scene=VR_GamePlay")) << phone().output();
  EXPECT_TRUE(LayoutsHeld(phone().output())) << phone().output();
}

TEST_F(VRRoomScript, ACodeTypedJoinsThePeersRoomAndItsHostileCallsAreLoggedAndDropped) {
  VRPeerProcess& batsman = Peer("batsman", {"--create", "5556667", "--hostile"});
  ASSERT_TRUE(batsman.WaitFor("peer: created room 5556667V")) << batsman.output();
  phones.Send(0, VRScreen());
  phone().Send(Line("click", "SelectPage/JoinButton"));
  phone().Send(Line("type", "JoinPage/CodeInput", "5556667"));
  phone().Send(Line("click", "JoinPage/JoinNowButton"));
  phone().Send(Line("online-until", "StartPage/StartAwaited", "20"));
  // The peer has logged this call as sent; the two seconds after it let the phone receive and log
  // the calls before its output is read.
  ASSERT_TRUE(batsman.WaitFor("hostile ReceiveBatsmanHandednessData")) << batsman.output();
  phone().Send("online-wait 2");
  phone().Send("online");
  // The phone is still in the menu, so none of the calls started a match. This line also follows
  // the drop messages, so the copy of the output below holds them.
  ASSERT_TRUE(phone().WaitFor("online: scene=MenuScene")) << phone().output();
  const std::string out = phone().output();
  // Some calls are refused by name and some for their value: 7 is outside the match endings and 5
  // outside the ways of being out.
  for (const char* dropped : {"dropped call \"ReceiveRunsData\"", "dropped call \"ReceiveStreamURL\"",
                              "dropped call \"GiveMeYourWallet\"", "dropped call \"MatchEnd\": 7 is no value",
                              "dropped call \"ReceiveOutData\": 5 is no value", "dropped call \"ReceiveBatsmanHandednessData\""})
    EXPECT_NE(out.find(dropped), std::string::npos) << dropped << "\n" << out;
  EXPECT_EQ(out.find("Match has been ended"), std::string::npos) << "no hostile call got through";
  // Dropping the calls does not cost the connection: both players are still in the room. The code
  // was typed without the V that the room's name carries.
  EXPECT_NE(out.find("room=5556667V players=2"), std::string::npos) << out;
}

TEST_F(VRRoomScript, ThePeerJoinsThePhonesRoomAndThePhonesStartReachesIt) {
  const std::string code = CreateOnPhone();
  ASSERT_EQ(code.size(), 7u) << phone().output();
  VRPeerProcess& batsman = Peer("batsman", {"--join", code, "--hand", "left"});
  // The phone's screen shows only the digits; the room it made is named with an M after them.
  ASSERT_TRUE(batsman.WaitFor("peer: joined room " + code + "M")) << batsman.output();
  // The start button is awaited because it shows only once the other player is in the room.
  phone().Send(Line("online-until", "StartPage/StartButton", "20"));
  phone().Send("layout-check");
  phone().Send(Line("click", "StartPage/StartButton"));
  phone().Send("online-until Canvas/VRMatchPanel inactive 20");
  phone().Send("online-wait 1");
  phone().Send("online");
  ASSERT_TRUE(batsman.WaitFor("recv MatchStarted()")) << batsman.output() << phone().output();
  // The peer's hand, left as 1, comes back after the start, so calls travel both ways in a room
  // the phone made.
  EXPECT_TRUE(batsman.WaitFor("send ReceiveBatsmanHandednessData(int32 1)")) << batsman.output();
  ASSERT_TRUE(phone().WaitFor("online: scene=VR_GamePlay")) << phone().output();
  EXPECT_TRUE(LayoutsHeld(phone().output())) << phone().output();
}

TEST_F(VRRoomScript, ThePeerLeavingWhileTheStartScreenShowsBringsBackRoomSelectWithTheNote) {
  const std::string code = CreateOnPhone();
  ASSERT_EQ(code.size(), 7u) << phone().output();
  VRPeerProcess& batsman = Peer("batsman", {"--join", code, "--leave-after-seconds", "1"});
  // The phone must first have seen the peer arrive, so that what follows is a departure and not a
  // room nobody joined.
  phone().Send(Line("online-until", "StartPage/StartButton", "20"));
  ASSERT_TRUE(batsman.WaitFor("peer: leaving the room")) << batsman.output();
  // The note on room select is the sign that the phone noticed the peer going.
  phone().Send(Line("online-until", "SelectPage/Failed", "20"));
  phone().Send("layout-check");
  phone().Send("online");
  ASSERT_TRUE(phone().WaitFor("online: scene=MenuScene")) << phone().output();
  // The phone has left its own room as well, rather than staying alone in it behind the room
  // select page.
  EXPECT_NE(phone().output().find("room=none "), std::string::npos) << phone().output();
  EXPECT_TRUE(LayoutsHeld(phone().output())) << phone().output();
}
