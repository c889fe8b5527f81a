/*
 * Checks how a link of the form address?room?mode is parsed, and what an accepted or refused link
 * does to the running game. A table test calls the parser on its own. The fixture tests run scenes
 * frame by frame, hand in a link at launch or while a scene is up, and read the outcome from the
 * manager's public fields, the panels shown and the client's connection state. Start comes first
 * in each fixture test, because the menu and network steps rely on the manager that it returns.
 * Manager and controller are reached through static Instance calls, so a test must undo what it
 * lends them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "backend/DeepLinkSettings.h"
#include "backend/ProcessDeepLinkMngr.h"
#include "match/GameplayScene.h"
#include "menus/MenuFixture.h"
#include "menus/SplashScene.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/DeepLinks.h"
#include "platform/DeploymentSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/NetWorld.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetService.h"

using testing_support::MenuFixture;
using Verdict = ProcessDeepLinkMngr::Reading::Verdict;

namespace {

const std::string kAddress = "quillburycricket://join";

// A refused link is expected to leave both strings empty and matchMode 0. An accepted link with an
// unknown mode word gives -1 instead, so the two outcomes can be told apart.
struct Shape {
  std::string link;
  Verdict verdict;
  std::string roomCode;
  std::string modeWord;
  int matchMode;
};

// The rows also fix the order of the checks: a link with fewer than two question marks is
// NoSeparators whatever its address, and only then does the address count. A third question mark
// ends the mode word, so "?1234567?cm?more" still yields "cm" and mode 1. The room code must be
// exactly seven digits and stays text, which keeps the zeros of "0000007"; "+123456" has seven
// characters but is refused for its sign.
TEST(DeepLinkReadingTest, EveryShapeOfLink) {
  const std::string a = kAddress;
  // clang-format off
  const std::vector<Shape> shapes = {
      {a + "?1234567?cm",        Verdict::Accepted,     "1234567", "cm",   1},
      {a + "?0000007?vrm",       Verdict::Accepted,     "0000007", "vrm",  2},
      {a + "?1234567?cm/",       Verdict::Accepted,     "1234567", "cm/", -1},
      {a + "?1234567?CM",        Verdict::Accepted,     "1234567", "CM",  -1},
      {a + "?1234567?",          Verdict::Accepted,     "1234567", "",    -1},
      {a + "?1234567?quick",     Verdict::Accepted,     "1234567", "quick", -1},
      {a + "?1234567?cm?more",   Verdict::Accepted,     "1234567", "cm",   1},
      {a,                        Verdict::NoSeparators, "", "", 0},
      {a + "?1234567",           Verdict::NoSeparators, "", "", 0},
      {"",                       Verdict::NoSeparators, "", "", 0},
      {"https://elsewhere.example?1234567?cm", Verdict::WrongAddress, "", "", 0},
      {a + "/extra?1234567?cm",  Verdict::WrongAddress, "", "", 0},
      {"?1234567?cm",            Verdict::WrongAddress, "", "", 0},
      {a + "?123456?cm",         Verdict::BadRoomCode,  "", "", 0},
      {a + "?12345678?cm",       Verdict::BadRoomCode,  "", "", 0},
      {a + "?12a4567?cm",        Verdict::BadRoomCode,  "", "", 0},
      {a + "?+123456?cm",        Verdict::BadRoomCode,  "", "", 0},
      {a + "??cm",               Verdict::BadRoomCode,  "", "", 0},
      {a + "?1234567?" + std::string(ProcessDeepLinkMngr::kMaxLinkBytes, 'm'), Verdict::TooLong, "", "", 0},
  };
  // clang-format on
  for (const Shape& shape : shapes) {
    // The accepted address is passed in, so this test needs no scene and no manager.
    const auto reading = ProcessDeepLinkMngr::Read(shape.link, kAddress);
    // The too-long row would flood the failure output, so the trace shows at most 60 characters.
    SCOPED_TRACE(shape.link.substr(0, 60));
    EXPECT_EQ(reading.verdict, shape.verdict);
    EXPECT_EQ(reading.roomCode, shape.roomCode);
    EXPECT_EQ(reading.modeWord, shape.modeWord);
    EXPECT_EQ(reading.matchMode, shape.matchMode);
  }
}

class DeepLinkTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The links below are built from kAddress, so a different configured address would make them
    // all foreign. A fatal failure in SetUp keeps the test body from running.
    ASSERT_EQ(platform::DeploymentSettings::Get().deepLinkAddress, kAddress);
  }
  // The start-up scene, started by `launch` (or without a link).
  ProcessDeepLinkMngr& Start(const std::string& launch = {}) {
    // The launch link must be set before the scene loads, since the tests expect it in the
    // manager's fields as soon as Start returns.
    platform::DeepLinks::Get().SetLaunchLink(launch);
    runtime.LoadScene(SplashScene::kSceneName);
    runtime.Step();
    runtime.Step();
    return *ProcessDeepLinkMngr::Instance();
  }
  void Open(const std::string& link) {
    // Delivers the link while a scene is already running, unlike the launch link in Start.
    platform::DeepLinks::Get().Open(link);
    runtime.Step();
    runtime.Step();
  }
  // `client` is a member of this class and is destroyed before the inherited runtime, so a
  // controller that lives in the runtime must let go of it here.
  void TearDown() override {
    // Back to the runtime's own client, which outlives the controller.
    if (PF_NetworkController* network = PF_NetworkController::Instance())
      network->UseClient(runtime.GetSystem<platform::net::NetService>().Client());
    // Clears the forced reachability. It is set on a shared object, so a test that went offline
    // would otherwise affect the ones after it.
    platform::DeviceInfo::Get().SetReachability(std::nullopt);
    MenuFixture::TearDown();
  }
  // The controller, its client on the in-process hub (or the game's own, which reaches no relay here
  // and so stays connecting).
  PF_NetworkController& Network(bool onHub = true) {
    // A controller that already exists is reused, so repeated calls do not add a second one. After
    // creating one, a frame is run before Instance is read.
    if (!PF_NetworkController::Instance()) {
      runtime.CreateObject("Network").AddComponent<PF_NetworkController>();
      runtime.Step();
    }
    PF_NetworkController& network = *PF_NetworkController::Instance();
    if (onHub) network.UseClient(client);
    return network;
  }
  // Steps before it tests, so at least one frame runs even if the condition already holds. After
  // 600 frames it gives up and returns false, which turns a hang into a failed assertion.
  bool Until(const std::function<bool()>& done) {
    for (int frame = 0; frame < 600; ++frame) {
      runtime.Step();
      if (done()) return true;
    }
    return false;
  }
  // True for every state except Disconnected, so it also holds once the connection is up. A
  // controller must exist before this is called.
  static bool Connecting() {
    return PF_NetworkController::Instance()->Client().state() != platform::net::ClientState::Disconnected;
  }

  // Must be declared before `client`, whose initialiser calls world.Connect(). Members are
  // destroyed in reverse order, so the client also goes before the hub.
  testing_support::HubWorld world;
  platform::net::NetClient client{runtime, world.Connect()};
};

TEST_F(DeepLinkTest, WithoutALaunchLinkNothingWaits) {
  const ProcessDeepLinkMngr& links = Start();
  EXPECT_EQ(links.deeplinkURL, "[None]");
  EXPECT_FALSE(links.autoLink);
  EXPECT_EQ(links.matchMode, 0);
  // This room code and mode 0 are the values held before any link is accepted.
  // MalformedLinksAreNotTrusted expects the same pair after each refused link.
  EXPECT_EQ(links.matchID, "1234567");
}

TEST_F(DeepLinkTest, ALaunchLinkWaitsForTheMenuAndSurvivesTheSceneChange) {
  const std::string link = kAddress + "?7654321?cm";
  ProcessDeepLinkMngr& links = Start(link);
  EXPECT_EQ(links.deeplinkURL, link);
  EXPECT_TRUE(links.autoLink);
  EXPECT_EQ(links.matchMode, 1);
  EXPECT_EQ(links.matchID, "7654321");
  OpenMenu();
  // Compares addresses: the menu must see the very object the splash scene had, with the link
  // still waiting in it.
  EXPECT_EQ(ProcessDeepLinkMngr::Instance(), &links);
  EXPECT_TRUE(links.autoLink);
}

TEST_F(DeepLinkTest, ASecondManagerRemovesItself) {
  ProcessDeepLinkMngr& first = Start();
  runtime.CreateObject("Another").AddComponent<ProcessDeepLinkMngr>();
  runtime.Step();
  EXPECT_EQ(Find("Another"), nullptr);
  EXPECT_EQ(ProcessDeepLinkMngr::Instance(), &first);
}

TEST_F(DeepLinkTest, ALinkOpenedOnTheMenuLeavesTheRoomAndReloadsTheMenu) {
  ProcessDeepLinkMngr& links = Start();
  PF_NetworkController& network = Network();
  OpenMenu();
  // The connection runs over the hub client that Network() handed to the controller, which is why
  // the test can wait on `client` directly.
  PF_NetworkController::Connect();
  ASSERT_TRUE(Until([&] { return client.IsConnectedAndReady(); }));
  ASSERT_TRUE(client.CreateRoom("3141592", {.maxPlayers = 2}));
  ASSERT_TRUE(Until([&] { return client.InRoom(); }));
  // Kept only to compare addresses later. The object may be gone after the reload, so it must not
  // be dereferenced.
  const auto* before = Find("GameMenuManager");
  Open(kAddress + "?2468024?vrm");
  EXPECT_TRUE(links.autoLink);
  EXPECT_EQ(links.matchMode, 2);
  EXPECT_EQ(links.matchID, "2468024");
  // Leaving a room needs an exchange with the hub, so the test polls for it, while the fields
  // above are set by the time Open returns.
  EXPECT_TRUE(Until([&] { return !client.InRoom(); })) << "the room is left";
  (void)network;
  EXPECT_EQ(runtime.sceneName(), MenuScene::kSceneName);
  EXPECT_NE(Find("GameMenuManager"), before) << "the menu starts afresh with the link";
}

TEST_F(DeepLinkTest, ALinkOpenedDuringAMatchIsStoredButNotActedOn) {
  ProcessDeepLinkMngr& links = Start();
  runtime.LoadScene(GameplayScene::kSceneName);
  runtime.Step();
  Open(kAddress + "?1357913?cm");
  // autoLink marks a link that waits to be acted on. Here the mode and room are stored but the
  // flag stays false, and the match scene stays loaded.
  EXPECT_FALSE(links.autoLink);
  EXPECT_EQ(links.matchMode, 1);
  EXPECT_EQ(links.matchID, "1357913");
  EXPECT_EQ(runtime.sceneName(), GameplayScene::kSceneName);
}

TEST_F(DeepLinkTest, MalformedLinksAreNotTrusted) {
  struct Case {
    std::string link;
    std::string storedUrl;  // what deeplinkURL holds after it
    std::string warning;    // empty: none
  };
  // The filler alone is kMaxLinkBytes long, so the prefix pushes the link over the limit although
  // its address and room code are valid.
  const std::string longLink = kAddress + "?1234567?" + std::string(ProcessDeepLinkMngr::kMaxLinkBytes, 'x');
  // A refused link is still kept in deeplinkURL as received, except the too-long one, which leaves
  // the old text in place. In the fourth row the newline belongs to the room code, making it eight
  // characters long.
  const std::vector<Case> cases = {
      {kAddress + "?1234567", kAddress + "?1234567", ""},
      {"https://elsewhere.example?1234567?cm", "https://elsewhere.example?1234567?cm", "is not the game's"},
      {kAddress + "?12345?cm", kAddress + "?12345?cm", "no seven-digit room code"},
      {kAddress + "?1234567\n?cm", kAddress + "?1234567\n?cm", "no seven-digit room code"},
      {longLink, "[None]", "was ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link.substr(0, 60));
    ProcessDeepLinkMngr& links = Start();
    // Put back by hand because the row before stored its own link here. Without this the last row
    // could not show that "[None]" was left untouched.
    links.deeplinkURL = "[None]";
    // Created after Start, so the checks below look at what opening the link logs and not at
    // start-up messages.
    platform::LogCapture log;
    Open(c.link);
    EXPECT_EQ(links.deeplinkURL, c.storedUrl);
    EXPECT_FALSE(links.autoLink);
    EXPECT_EQ(links.matchMode, 0);
    EXPECT_EQ(links.matchID, "1234567");
    if (!c.warning.empty()) {
      EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, c.warning));
    }
    // One row contains a raw newline. Text taken from a link must not split a log entry into two
    // lines.
    for (const auto& line : log.Lines())
      EXPECT_EQ(line.text.find('\n'), std::string::npos) << "no forged log line";
  }
}

// The trailing slash belongs to the mode word, so "cm/" does not match "cm". The room code is
// valid, so the link is accepted and waits with mode -1, and a warning is logged.
TEST_F(DeepLinkTest, AnUnknownModeWaitsWithModeMinusOne) {
  ProcessDeepLinkMngr& links = Start();
  platform::LogCapture log;
  Open(kAddress + "?1234568?cm/");
  EXPECT_TRUE(links.autoLink);
  EXPECT_EQ(links.matchMode, -1);
  EXPECT_EQ(links.matchID, "1234568");
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "not known"));
}

TEST_F(DeepLinkTest, TheLandingPanelShowsTheRoomAndItsBackButtonDropsTheLink) {
  ProcessDeepLinkMngr& links = Start(kAddress + "?7654321?cm");
  Network(false);
  OpenMenuAs("India");
  Menu().PlayGameWithFriendLink();
  runtime.Step();
  EXPECT_TRUE(Shown("Canvas/DeepLinkAutoConnectPanel"));
  // The landing panel is shown together with the challenge panel, so the back button has to hide
  // both.
  EXPECT_TRUE(Shown("Canvas/ChallengePanel"));
  EXPECT_FALSE(Shown("Canvas/HomeScreen"));
  EXPECT_EQ(Find("Canvas/DeepLinkAutoConnectPanel/Room")->GetComponent<platform::ui::Text>()->text(),
            "Room 7654321");
  EXPECT_TRUE(Connecting()) << "the entry connects";

  Press("Canvas/DeepLinkAutoConnectPanel/BackButton");
  runtime.Step();
  EXPECT_FALSE(Shown("Canvas/DeepLinkAutoConnectPanel"));
  EXPECT_FALSE(Shown("Canvas/ChallengePanel"));
  EXPECT_TRUE(Shown("Canvas/HomeScreen"));
  // Dropping the link means clearing this flag. The repeated call further down takes the same
  // entry and must no longer show the panel.
  EXPECT_FALSE(links.autoLink);
  EXPECT_EQ(Menu().CurrentMenuState, GameMenuManager::MenuState::OnMainMenuScreen);

  Menu().PlayGameWithFriendLink();
  runtime.Step();
  EXPECT_FALSE(Shown("Canvas/DeepLinkAutoConnectPanel")) << "no link waits any more";
}

TEST_F(DeepLinkTest, TheBackButtonConnectsWhenNotConnected) {
  Start(kAddress + "?7654321?cm");
  Network();
  OpenMenuAs("India");
  Menu().PlayGameWithFriendLink();
  ASSERT_TRUE(Until([&] { return client.IsConnectedAndReady(); }));
  // Offline, so the menu does not reconnect by itself.
  platform::DeviceInfo::Get().SetReachability(platform::NetworkReachability::NotReachable);
  client.Disconnect();
  ASSERT_TRUE(Until([&] { return !Connecting(); }));
  // Calls the component's method directly and checks the state without stepping a frame, so the
  // call itself has to start the connection.
  Find("Canvas/DeepLinkAutoConnectPanel")->GetComponent<DeepLinkSettings>()->BackToMainMenuFromLoading();
  EXPECT_TRUE(Connecting());
}

TEST_F(DeepLinkTest, AUserWithoutAnElevenIsSentToChooseATeam) {
  Start(kAddress + "?7654321?cm");
  // Unlike OpenMenuAs("India") in the other tests, this leaves the user without an eleven.
  // Together with the waiting link, that brings up the redirect panel.
  OpenMenu();
  EXPECT_TRUE(Menu().myTopEleven.empty());
  EXPECT_TRUE(Shown("Canvas/AutoLinkRedirectPanel"));
  Press("Canvas/AutoLinkRedirectPanel/ChooseButton");
  runtime.Step();
  EXPECT_FALSE(Shown("Canvas/AutoLinkRedirectPanel"));
}

TEST_F(DeepLinkTest, TheRedirectStaysHiddenWithAnElevenOrWithoutALink) {
  Start();
  OpenMenuAs("India");
  // The menu is loaded afresh so that it decides about the panel with an eleven already saved.
  runtime.LoadScene(MenuScene::kSceneName);
  runtime.Step();
  runtime.Step();
  EXPECT_FALSE(Shown("Canvas/AutoLinkRedirectPanel")) << "no link";
  // Sets the flag directly, so between the two loads only the waiting link changes and the saved
  // eleven alone must keep the panel hidden.
  ProcessDeepLinkMngr::Instance()->autoLink = true;
  runtime.LoadScene(MenuScene::kSceneName);
  runtime.Step();
  runtime.Step();
  EXPECT_FALSE(Menu().myTopEleven.empty());
  EXPECT_FALSE(Shown("Canvas/AutoLinkRedirectPanel")) << "the saved eleven is there";
}

}  // namespace
