// The VR room screen on the real menu, its phone meeting a raw client that plays the VR application
// over the in-process hub: the join form, the room list, the start screen's states with the
// controller's channel, either side's start loading "VR_GamePlay", and the VR player leaving.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "menus/MenuFixture.h"
#include "multiplayer/CricketCommunicationsManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/TapTransport.h"
#include "multiplayer/VRMultiplayerSettings.h"
#include "platform/Log.h"
#include "platform/NetWorld.h"
#include "platform/Random.h"
#include "platform/ShareSheet.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetService.h"
#include "platform/net/NetworkView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using platform::net::NetClient;
using VR = VRMultiplayerSettings;
using CCM = CricketCommunicationsManager;

namespace {

// Ends in a slash so that page names can be appended directly; the panel object itself is looked
// up without it.
constexpr const char* kPanel = "Canvas/VRMatchPanel/";

// Two clients meet on one hub inside one runtime. The phone's client, mine, is the one the game's
// network controller uses, and its outgoing calls are recorded in sent; vr is driven directly by
// the tests.
class VRRoomScreen : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenuAs("India");
    mine = std::make_unique<NetClient>(runtime, std::make_unique<testing_support::TapTransport>(world.Connect(), sent));
    vr = std::make_unique<NetClient>(runtime, world.Connect());
    // Needs a live PF_NetworkController, as Controller() dereferences the instance without a
    // check.
    Controller().UseClient(*mine);
  }
  void TearDown() override {
    // mine is destroyed with the fixture, so the controller is handed back the service's own
    // client first. The instance may be null by now, hence the check that Controller() does not
    // make.
    if (PF_NetworkController* network = PF_NetworkController::Instance())
      network->UseClient(runtime.GetSystem<platform::net::NetService>().Client());
    MenuFixture::TearDown();
  }

  static PF_NetworkController& Controller() { return *PF_NetworkController::Instance(); }
  static VR& Screen() { return *VR::Instance(); }
  // Steps before it looks, so even a condition that already holds costs one frame. It gives up
  // after 600 frames and returns false, which callers turn into a test failure.
  bool Until(const std::function<bool()>& done) {
    for (int frame = 0; frame < 600; ++frame) {
      runtime.Step();
      if (done()) return true;
    }
    return false;
  }
  std::string Text(const std::string& path) const {
    const platform::SceneObject* object = Find(kPanel + path);
    const auto* text = object ? object->GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  platform::ui::Button& JoinButton() const {
    return *Find(std::string(kPanel) + "JoinPage/JoinNowButton")->GetComponent<platform::ui::Button>();
  }
  platform::ui::InputField& CodeField() const {
    return *Find(std::string(kPanel) + "JoinPage/CodeInput")->GetComponent<platform::ui::InputField>();
  }
  // Both connected, the panel open on its room-select screen.
  void OpenOnline() {
    PF_NetworkController::Connect();
    ASSERT_TRUE(vr->Connect("1.1"));
    // Both clients must be ready before the panel opens, because tests go on to lobby and room
    // calls straight after this helper.
    ASSERT_TRUE(Until([&] { return mine->IsConnectedAndReady() && vr->IsConnectedAndReady(); }));
    Menu().VRMultiplayerMatch();
    ASSERT_TRUE(Until([&] { return Shown(std::string(kPanel) + "SelectPage"); }));
  }
  // The channels this phone made.
  int MyChannels() const {
    // Both clients' objects live in the same runtime, so a channel counts when its view belongs to
    // mine; the VR side's copy is left out. Destroyed channels still hanging in the tree are
    // skipped.
    int made = 0;
    for (const auto& root : runtime.roots())
      for (const CCM* channel : root->GetComponentsInChildren<CCM>(true))
        made += !channel->IsDestroyed() && channel->networkView()->client() == mine.get();
    return made;
  }
  // The VR application's copy of the phone's channel.
  CCM* VRCopy() const {
    // The two copies of a channel share a view id, so the phone's id finds the VR side's object.
    // The result is null while the phone has no channel or its copy has not arrived, which lets
    // tests use it as a wait condition.
    const CCM* phones = Controller().GetCricketCommScript();
    const platform::net::NetworkView* view = phones ? vr->FindView(phones->networkView()->viewId()) : nullptr;
    return view ? view->object().GetComponent<CCM>() : nullptr;
  }
  // Searches what was recorded since sent was last cleared, so tests clear it just before the
  // action they judge.
  bool SentCall(const std::string& method) const {
    for (const auto& rpc : sent)
      if (rpc.method == method) return true;
    return false;
  }
  // The phone's own room, made from the select screen; its code as the start screen shows it.
  std::string CreateOwnRoom() {
    // Uses EXPECT rather than ASSERT because the function returns a value. The code comes back
    // without the room name's suffix, so callers append "M" to get the real name.
    Press(std::string(kPanel) + "SelectPage/CreateButton");
    EXPECT_EQ(Text("LoadingPage/Status"), "Creating Match ...");
    EXPECT_TRUE(Until([&] { return Shown(std::string(kPanel) + "StartPage"); }));
    return Text("StartPage/RoomCode/Code");
  }

  // Members are destroyed in reverse order, so world and sent stand before the clients: the
  // clients' transports come from world, and the tap given to mine writes into sent.
  testing_support::HubWorld world;
  std::vector<platform::net::wire::SendRpc> sent;
  std::unique_ptr<NetClient> mine, vr;
};

}  // namespace

TEST_F(VRRoomScreen, ASevenCharacterCodeEnablesJoinAndAFailedJoinSaysWhy) {
  Menu().VRMultiplayerMatch();
  runtime.Step();
  Screen().JoinMatch();
  struct Case {
    const char* typed;
    bool enabled;
    const char* status;
  };
  // Seven characters enable the button, six disable it and show the prompt, and a second full code
  // shows that the button and the status both recover.
  for (const Case& c : {Case{"1234567", true, ""}, Case{"123456", false, VR::kEnterCode}, Case{"7654321", true, ""}}) {
    CodeField().SetText(c.typed);
    EXPECT_EQ(JoinButton().interactable(), c.enabled) << c.typed;
    EXPECT_EQ(Text("JoinPage/Status"), c.status) << c.typed;
  }
  EXPECT_EQ(Screen().roomIDName, "7654321");
  // The failure is reported by calling the callback directly, with no connection made. The button
  // must go off although the field still holds a full seven-character code.
  Screen().OnJoinRoomFailed("The room is full.");
  EXPECT_FALSE(JoinButton().interactable());
  EXPECT_EQ(Text("JoinPage/Status"), "Error : The room is full.");
  EXPECT_TRUE(Shown(std::string(kPanel) + "JoinPage"));
}

TEST_F(VRRoomScreen, TheStartScreenShowsWhatEachStateCallsForUnderTheSevenDigits) {
  Menu().VRMultiplayerMatch();
  runtime.Step();
  struct Case {
    int state;
    bool code, awaited, start, waiting;
  };
  // State 0 shows the room code and the waiting opponent, state 1 the awaited start, and state 2
  // the start button. No element belongs to two states, so running them in turn also shows that
  // each one clears what the last one displayed.
  const Case cases[] = {{0, true, false, false, true}, {1, false, true, false, false}, {2, false, false, true, false}};
  for (const Case& c : cases) {
    Screen().ShowStartMatchScreen("4455667M", c.state);
    EXPECT_TRUE(Shown(std::string(kPanel) + "StartPage")) << c.state;
    for (const char* other : {"InfoPage", "SelectPage", "JoinPage", "LoadingPage", "OpponentLeftPage"})
      EXPECT_FALSE(Shown(std::string(kPanel) + other)) << c.state << " " << other;
    EXPECT_EQ(Shown(std::string(kPanel) + "StartPage/RoomCode"), c.code) << c.state;
    EXPECT_EQ(Shown(std::string(kPanel) + "StartPage/StartAwaited"), c.awaited) << c.state;
    EXPECT_EQ(Shown(std::string(kPanel) + "StartPage/StartButton"), c.start) << c.state;
    EXPECT_EQ(Shown(std::string(kPanel) + "StartPage/Teams/Opponent/Waiting"), c.waiting) << c.state;
    EXPECT_EQ(Text("StartPage/OpponentLeft"), "");
  }
  // The name passed in was "4455667M"; the screen drops the final letter for display, for
  // room_Name and for the shared text.
  EXPECT_EQ(Text("StartPage/RoomCode/Code"), "4455667");
  EXPECT_EQ(Screen().room_Name, "4455667");
  // States run from 0 to 2, so 3 has no start page.
  EXPECT_FALSE(VR::StartPageFor(3));
  Screen().OnShareButtonClick();
  // Checked first because back() on an empty container is undefined.
  ASSERT_FALSE(platform::ShareSheet::Get().shared().empty());
  EXPECT_EQ(platform::ShareSheet::Get().shared().back(), "Multiplayer Match ID : 4455667");
}

TEST_F(VRRoomScreen, TappingAListedVRRoomFillsItsCodeAndJoiningItMakesTheOneChannel) {
  OpenOnline();
  ASSERT_TRUE(vr->JoinLobby("Mob X VR"));
  ASSERT_TRUE(Until([&] { return vr->InLobby(); }));
  ASSERT_TRUE(vr->CreateRoom("7654321V", {.maxPlayers = 2}, "Mob X VR"));
  // The entry is named after the seven digits, without the "V" that ends the room's real name.
  const std::string entry = std::string(kPanel) + "JoinPage/Rooms/Content/Room7654321";
  Press(std::string(kPanel) + "SelectPage/JoinButton");
  // The room list reaches the phone through the hub, so the entry takes some frames to appear.
  ASSERT_TRUE(Until([&] { return Shown(entry); }));
  EXPECT_EQ(Text("JoinPage/Rooms/Content/Room7654321/Title"), "7654321");
  Press(entry);
  EXPECT_EQ(CodeField().text(), "7654321");
  EXPECT_TRUE(JoinButton().interactable());
  EXPECT_EQ(Text("JoinPage/Status"), "");

  Press(std::string(kPanel) + "JoinPage/JoinNowButton");
  EXPECT_EQ(Text("LoadingPage/Status"), "Joining Match ...");
  // The joining side lands in state 1: it waits for the other side's start and gets no button of
  // its own.
  ASSERT_TRUE(Until([&] { return Shown(std::string(kPanel) + "StartPage/StartAwaited"); }));
  EXPECT_EQ(mine->currentRoom()->name, "7654321V");
  EXPECT_EQ(Text("StartPage/RoomCode/Code"), "7654321");
  EXPECT_FALSE(Find(entry)) << "the joined room leaves the list";
  EXPECT_EQ(MyChannels(), 1) << "the joining side makes the channel";
  ASSERT_TRUE(Until([&] { return VRCopy() != nullptr; })) << "the VR application gets its copy";
  // Read through vr, so this also shows that the closing has reached the other client and not just
  // the phone that asked for it.
  EXPECT_FALSE(vr->currentRoom()->isOpen) << "the room is closed once both sides are in";
  EXPECT_FALSE(vr->currentRoom()->isVisible);
}

TEST_F(VRRoomScreen, AnOwnRoomWaitsInStateZeroAndOffersStartWhenTheVRPlayerEnters) {
  OpenOnline();
  const std::string code = CreateOwnRoom();
  ASSERT_EQ(code.size(), 7u);
  EXPECT_EQ(mine->currentRoom()->name, code + "M");
  EXPECT_TRUE(Shown(std::string(kPanel) + "StartPage/RoomCode"));
  EXPECT_TRUE(Shown(std::string(kPanel) + "StartPage/Teams/Opponent/Waiting"));
  // The room has to stay open and listed while it waits, or the VR player could not find and enter
  // it.
  EXPECT_TRUE(mine->currentRoom()->isOpen && mine->currentRoom()->isVisible);
  EXPECT_EQ(MyChannels(), 0) << "no channel before the VR player comes";

  ASSERT_TRUE(vr->JoinRoom(code + "M"));
  // The second player's arrival moves the screen from state 0 to state 2, which hides the code and
  // offers the start.
  ASSERT_TRUE(Until([&] { return Shown(std::string(kPanel) + "StartPage/StartButton"); }));
  EXPECT_FALSE(Shown(std::string(kPanel) + "StartPage/RoomCode"));
  EXPECT_EQ(MyChannels(), 1) << "the master makes the channel when the other side enters";
  EXPECT_FALSE(mine->currentRoom()->isOpen || mine->currentRoom()->isVisible);

  // Drops the calls made while the room was set up, so the check below sees what the press sent.
  sent.clear();
  Press(std::string(kPanel) + "StartPage/StartButton");
  EXPECT_TRUE(SentCall("MatchStarted"));
  EXPECT_TRUE(Shown(std::string(kPanel) + "Loading"));
  ASSERT_TRUE(Until([&] { return runtime.sceneName() == VR::kVRSceneName; }));
  // The scene name can change before the new scene's objects have run; one more frame lets the
  // bowling screen restart the message queue.
  runtime.Step();
  EXPECT_TRUE(mine->isMessageQueueRunning()) << "the bowling screen lets the queue run again";
}

TEST_F(VRRoomScreen, TheVRSidesStartLoadsTheBowlingSceneWithoutThePhonePressingStart) {
  OpenOnline();
  const std::string code = CreateOwnRoom();
  ASSERT_TRUE(vr->JoinRoom(code + "M"));
  // The start is sent from the VR side's copy of the channel, so that copy has to exist first.
  ASSERT_TRUE(Until([&] { return VRCopy() != nullptr; }));
  sent.clear();
  ASSERT_TRUE(VRCopy()->networkView()->Rpc("MatchStarted", platform::net::RpcTarget::Others, {}));
  ASSERT_TRUE(Until([&] { return runtime.sceneName() == VR::kVRSceneName; }));
  // An echoed MatchStarted would be recorded in sent, which was cleared just before the VR side's
  // call.
  EXPECT_FALSE(SentCall("MatchStarted")) << "the phone does not answer the start";
}

TEST_F(VRRoomScreen, StartWithoutAChannelDoesNothing) {
  Menu().VRMultiplayerMatch();
  runtime.Step();
  // State 2 is forced by hand to bring up the start button without a connection, and so without a
  // channel behind it.
  Screen().ShowStartMatchScreen("1234567M", 2);
  // The capture must exist before the press, since the warning is logged in response to it.
  platform::LogCapture capture;
  Press(std::string(kPanel) + "StartPage/StartButton");
  // Gives a wrongly started load a second to show itself; the scene name checked right after the
  // press could still be the old one.
  runtime.RunFor(1);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "CricketCommunicationsManager Not Found!"));
  EXPECT_EQ(runtime.sceneName(), MenuScene::kSceneName);
  EXPECT_FALSE(Shown(std::string(kPanel) + "Loading"));
}

TEST_F(VRRoomScreen, TheVRPlayerLeavingTheStartScreenReturnsToRoomSelectWithTheNote) {
  OpenOnline();
  const std::string code = CreateOwnRoom();
  ASSERT_TRUE(vr->JoinRoom(code + "M"));
  ASSERT_TRUE(Until([&] { return Shown(std::string(kPanel) + "StartPage/StartButton"); }));
  ASSERT_TRUE(vr->LeaveRoom());
  ASSERT_TRUE(Until([&] { return Shown(std::string(kPanel) + "SelectPage/Failed"); }));
  EXPECT_TRUE(Shown(std::string(kPanel) + "SelectPage"));
  // The return to the lobby needs a round trip through the hub, so it is waited for separately
  // from the note.
  EXPECT_TRUE(Until([&] { return mine->InLobby() && mine->lobby() == "Mob X VR"; })) << "back in the VR lobby";
  Press(std::string(kPanel) + "SelectPage/JoinButton");
  Press(std::string(kPanel) + "JoinPage/BackToSelect");
  EXPECT_FALSE(Shown(std::string(kPanel) + "SelectPage/Failed")) << "the back press drops the note";
}

TEST_F(VRRoomScreen, ReopeningThePanelRefillsTheElevenInBattingOrderWithoutDuplicates) {
  // The second opening is the real check: a list that was appended to instead of refilled would
  // hold 22 players.
  for (int open = 0; open < 2; ++open) {
    Menu().VRMultiplayerMatch();
    runtime.Step();
    ASSERT_EQ(Screen().myTeam.size(), 11u) << "open " << open;
    EXPECT_EQ(Screen().myTeam, GameMenuManager::LineUpOrder(Menu().myTopEleven));
    EXPECT_EQ(Text("StartPage/Teams/MyTeam/Name"), "India");
    Press(std::string(kPanel) + "BackButton");
    runtime.Step();
    EXPECT_FALSE(Shown("Canvas/VRMatchPanel"));
  }
  const auto& published = mine->localProperties();
  // Eleven players counted from zero end at key "10", so a key "11" would mean that the line-up
  // had grown.
  EXPECT_TRUE(published.contains("10") && published.contains("TeamName") && published.contains("GameLoaded"));
  EXPECT_FALSE(published.contains("11"));
}

TEST_F(VRRoomScreen, TheLoadingTextFollowsTheSceneLoadsProgress) {
  Menu().VRMultiplayerMatch();
  runtime.Step();
  // Progress is set by hand in place of a real load, and the next frame's update carries it to the
  // screen. The text cuts the fraction off, so 0.426 gives 42 and not 43, while the bar keeps the
  // exact value.
  Screen().asyncOpr = 0.426f;
  runtime.Step();
  EXPECT_EQ(Text("Loading/Text"), "Loading ... 42% ");
  EXPECT_FLOAT_EQ(Find(std::string(kPanel) + "Loading/Bar/Fill")->GetComponent<platform::ui::Image>()->fillAmount(), 0.426f);
}

TEST_F(VRRoomScreen, AFailedRoomCreationReturnsToRoomSelectWithTheNote) {
  OpenOnline();
  // A hidden room already holds the name the phone is about to draw.
  const auto state = platform::Random::Snapshot();
  // Drawing the name moves the random state on, so the state is put back afterwards. The "M" is
  // added because the phone's own rooms end in it.
  const std::string taken = PF_NetworkController::NewChallengeRoomName() + "M";
  platform::Random::Restore(state);
  ASSERT_TRUE(vr->CreateRoom(taken, {.isVisible = false, .maxPlayers = 2}, "Mob X VR"));
  ASSERT_TRUE(Until([&] { return vr->InRoom(); }));
  // Restored a second time because the frames stepped since may have used draws of their own. The
  // press then draws the name that is already taken, and the creation fails.
  platform::Random::Restore(state);
  Press(std::string(kPanel) + "SelectPage/CreateButton");
  ASSERT_TRUE(Until([&] { return Shown(std::string(kPanel) + "SelectPage/Failed"); }));
  EXPECT_FALSE(Shown(std::string(kPanel) + "LoadingPage"));
  EXPECT_FALSE(mine->InRoom());
}
