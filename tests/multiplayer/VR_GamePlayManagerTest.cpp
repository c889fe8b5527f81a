// The bowling desk in its scene, entered from the menu with the user's eleven: the panels through
// a match, the card and the chosen bowler, the side picture, one delivery, and what the VR side's
// reports do to the score card and the panels.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>
#include <string>

#include "menus/MenuFixture.h"
#include "multiplayer/BallPointerManager.h"
#include "multiplayer/CricketCommunicationsManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/VR_GamePlayManager.h"
#include "multiplayer/VR_GamePlayScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typeface.h"

using Manager = VR_GamePlayManager;
using Panels = Manager::AllUIPanels;
using Comms = CricketCommunicationsManager;

namespace {

constexpr const char* kCanvas = "Canvas/";

// The desk lives in a scene of the runtime and is reached through its static instance, so the
// helpers are usable only once SetUp has loaded that scene. Text and PanelShown take paths below
// the canvas, while Press needs the full path.
class BowlingDesk : public testing_support::MenuFixture {
 protected:
  // The base fixture must be set up first, since the menu opened here runs in its runtime. A
  // failed ASSERT ends SetUp and keeps the test body from running, so no test goes on with a
  // missing desk or a null channel.
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenuAs("India");
    ASSERT_TRUE(PF_NetworkController::Instance());
    // The eleven confirmed on the menu is the one the controller keeps for the VR screen.
    ASSERT_FALSE(PF_NetworkController::Instance()->my_team.empty());
    runtime.LoadScene(VR_GamePlayScene::kSceneName);
    runtime.Step();
    runtime.Step();
    ASSERT_TRUE(Manager::Instance());
    // The VR side's reports reach the desk through the channel's receiving operations.
    channel = &runtime.CreateObject("ReportsFromVR").AddComponent<Comms>();
    runtime.Step();
  }
  static Manager& Desk() { return *Manager::Instance(); }
  // A missing object or one without a text component gives a marker string instead of a null
  // access, so a wrong path shows up as a readable mismatch.
  std::string Text(const std::string& path) const {
    const platform::SceneObject* object = Find(kCanvas + path);
    const auto* text = object ? object->GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  bool PanelShown(const std::string& name) const { return Shown(kCanvas + name); }
  // The desk at the first ball: overs sent, the bowler confirmed.
  void ToFirstBall() {
    // The order matters: confirming the overs opens the bowler panel, and confirming there opens
    // the game panel. The overs are the desk's default of 2 unless the test has pressed another
    // overs button before calling this.
    Press("Canvas/SetOversPanel/ConfirmButton");
    Press("Canvas/SelectBowlerPanel/ConfirmButton");
    runtime.Step();
  }
  platform::ui::LayoutCheck::Report Layout() const {
    // The typeface is built on the first call and shared by later ones, as it does not depend on
    // the scene under test.
    static const platform::ui::Typeface typeface;
    constexpr std::array<glm::vec2, 2> screens{{{1280, 720}, {1920, 1080}}};
    return platform::ui::LayoutCheck::Run(runtime, typeface, screens);
  }
  // Owned by the runtime through the object created in SetUp; the fixture only borrows it.
  Comms* channel = nullptr;
};

}  // namespace

TEST_F(BowlingDesk, StartsOnTheOversWithTheCardFilledFromTheBack) {
  EXPECT_EQ(Desk().activePanel, Panels::setOvers_panel);
  EXPECT_TRUE(PanelShown("SetOversPanel"));
  EXPECT_FALSE(PanelShown("SelectBowlerPanel"));
  // Two overs belong to button 0, which is why the first button carries the selected sprite below.
  EXPECT_EQ(Desk().totalOvers, 2);
  EXPECT_EQ(Desk().allOverButtonsImage[0]->sprite(), Desk().selectedOverSprite);
  EXPECT_EQ(Text("ScoreCard/Score"), "0/0");
  EXPECT_EQ(Text("ScoreCard/Overs"), "0.0(2)");
  EXPECT_EQ(Text("ScoreCard/RunRate"), "Run Rate: ");
  EXPECT_TRUE(Desk().rhb->activeSelf());
  EXPECT_FALSE(Desk().lhb->activeSelf());

  const PlayerList& eleven = PF_NetworkController::Instance()->my_team;
  // The expected order comes from the same function the steps test checks against fixed numbers.
  // What is tested here is that the desk puts that order on its card.
  const std::vector<std::size_t> order = Manager::BowlingCardOrder(eleven);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(Desk().totalBowlerTeamHas, static_cast<int>(order.size()));
  // The card has a fixed number of entries. Those beyond the last bowler must be switched off, and
  // the loop leaves them there because they have no player to look up.
  for (std::size_t i = 0; i < Manager::kCardEntries; ++i) {
    platform::SceneObject* entry = Desk().BowlingteamEntriesGO[i];
    EXPECT_EQ(entry->activeSelf(), i < order.size()) << i;
    if (i >= order.size()) continue;
    const auto& player = eleven[order[i]];
    EXPECT_EQ(entry->GetChild(0)->GetComponent<platform::ui::Text>()->text(), player->GetPlayerNameToDisplay());
    EXPECT_EQ(entry->GetChild(1)->GetComponent<platform::ui::Text>()->text(),
              Manager::BowlerTypeText(player->playerBowlingData.bowlerType));
  }
  EXPECT_EQ(Text("SelectBowlerPanel/Card/TeamName"), "India");
  // The first entry is the chosen bowler, in white on the highlight.
  EXPECT_EQ(Desk().Bowler, Desk().BowlingteamEntriesGO[0]);
  // This compares pointers: the desk must hold the very player kept in the controller's team, not
  // a copy with the same name.
  EXPECT_EQ(Desk().NextBowlerSelected, eleven[order[0]]);
  EXPECT_EQ(Desk().Bowler->GetComponent<platform::ui::Image>()->sprite(), Desk().BatsmanScoreCardHighlightingSprite);
  EXPECT_EQ(Desk().Bowler->GetChild(0)->GetComponent<platform::ui::Text>()->color(), platform::Color::White());
}

TEST_F(BowlingDesk, ChoosingAnotherBowlerMovesTheHighlightAndFollowsHisArm) {
  Press("Canvas/SetOversPanel/Overs/Overs10");
  EXPECT_EQ(Desk().totalOvers, 10);
  // Ten overs belong to button 2. Every button is checked, so a highlight left behind on the old
  // choice fails too.
  for (std::size_t b = 0; b < Desk().allOverButtonsImage.size(); ++b)
    EXPECT_EQ(Desk().allOverButtonsImage[b]->sprite() == Desk().selectedOverSprite, b == 2) << b;
  Press("Canvas/SetOversPanel/ConfirmButton");
  EXPECT_EQ(Desk().activePanel, Panels::selectBowler_panel);
  EXPECT_EQ(Text("ScoreCard/Overs"), "0.0(10)");

  // The rest of the test presses the second entry, which is active only when the team has at least
  // two bowlers.
  ASSERT_GE(Desk().totalBowlerTeamHas, 2);
  platform::SceneObject* first = Desk().BowlingteamEntriesGO[0];
  platform::SceneObject* second = Desk().BowlingteamEntriesGO[1];
  Press("Canvas/SelectBowlerPanel/Card/Entries/Entry1");
  EXPECT_EQ(Desk().Bowler, second);
  // The entry that loses the choice must get its plain sprite and black text back, otherwise two
  // bowlers would look chosen at once.
  EXPECT_EQ(first->GetComponent<platform::ui::Image>()->sprite(), Desk().BatsmanScoreCardNormalSprite);
  EXPECT_EQ(first->GetChild(0)->GetComponent<platform::ui::Text>()->color(), platform::Color::Black());
  EXPECT_EQ(second->GetChild(1)->GetComponent<platform::ui::Text>()->color(), platform::Color::White());
  const Manager::BowlerLook look = Manager::LookOf(Desk().NextBowlerSelected->playerBowlingData.bowlerType);
  EXPECT_EQ(Desk().bowler_Stance, look.stance);
  EXPECT_EQ(Desk().bowler_Type, look.type);

  // The desk codes the side as 1 for around the wicket and -1 for over it. Each call must move the
  // outline, the marker and the non-striker together, whatever the previous side was.
  for (const int side : {1, -1}) {
    Desk().SetBowlingSide(side);
    const auto expected = side == 1 ? Comms::BowlingSide::AroundTheWicket : Comms::BowlingSide::OverTheWicket;
    EXPECT_EQ(Desk().bowling_Side, expected);
    EXPECT_EQ(Desk().roundTheWicketButtonOutline->activeSelf(), side == 1);
    EXPECT_EQ(Desk().overTheWicketButtonOutline->activeSelf(), side == -1);
    // The picture depends on the arm of whoever is second on the card, so the expectation is
    // computed from his stance rather than written as numbers.
    const Manager::SidePicture picture = Manager::SidePictureOf(look.stance, expected);
    EXPECT_EQ(Desk().bowlerPositionDot->localPosition().x, picture.markerX);
    EXPECT_EQ(Desk().rightNonStriker->activeSelf(), picture.rightNonStrikerShown);
    EXPECT_EQ(Desk().leftNonStriker->activeSelf(), !picture.rightNonStrikerShown);
  }
}

// The controls take turns: the pad with the ball pointer, then the power bar with its button, then
// the stream. Each press hides the step it completes, and only the report from the VR side brings
// the pad back.
TEST_F(BowlingDesk, OneDeliveryFromThePadThroughThePowerBarToTheStream) {
  ToFirstBall();
  EXPECT_EQ(Desk().activePanel, Panels::gamePlay_panel);
  EXPECT_TRUE(PanelShown("GamePlayPanel/BallTypeSelector"));
  EXPECT_FALSE(PanelShown("GamePlayPanel/BallSpeedSelector"));
  EXPECT_FALSE(PanelShown("GamePlayPanel/BowlButton"));
  EXPECT_TRUE(Desk().ballPointer->object().activeInHierarchy());
  EXPECT_TRUE(Desk().ballPointer->pointer->activeInHierarchy());

  // Speeds are checked against the chosen bowler's own data, because the eleven from the menu
  // decides who he is. The Up button gives his top speed.
  const PF_PlayerBowlingData& data = Desk().NextBowlerSelected->playerBowlingData;
  Press("Canvas/GamePlayPanel/BallTypeSelector/Pad/UpButton");
  EXPECT_FLOAT_EQ(Desk().speed, data.maxSpeed);
  EXPECT_FALSE(PanelShown("GamePlayPanel/BallTypeSelector"));
  EXPECT_TRUE(PanelShown("GamePlayPanel/BallSpeedSelector"));
  EXPECT_TRUE(PanelShown("GamePlayPanel/BowlButton"));
  EXPECT_FALSE(Desk().ballPointer->object().activeInHierarchy());
  EXPECT_FALSE(Desk().ballPointer->pointer->activeInHierarchy());
  EXPECT_TRUE(Desk().powerBarAnim);
  // The bar moves while it waits for the press.
  runtime.RunFor(0.2);
  EXPECT_GT(Desk().powerBarImg->fillAmount(), 0.0f);

  // Stopping the moving bar at a known fill makes the result independent of timing: 0.36 is half
  // of the legal 0.72 and gives 0.75.
  Desk().StopPowerBarAt(0.36f);
  Press("Canvas/GamePlayPanel/BowlButton");
  EXPECT_NEAR(Desk().ballSpeedMultiplier, 0.75f, 1e-5f);
  // The release overwrites the speed picked on the pad with the scaled one: a top speed of 0.9
  // would become 0.675.
  EXPECT_NEAR(Desk().speed, data.maxSpeed * 0.75f, 1e-5f);
  EXPECT_TRUE(PanelShown("StreamScreen"));
  EXPECT_FALSE(PanelShown("GamePlayPanel/BallSpeedSelector"));
  EXPECT_FALSE(PanelShown("GamePlayPanel/BowlButton"));

  channel->NextBall();
  EXPECT_FALSE(PanelShown("StreamScreen"));
  EXPECT_TRUE(PanelShown("GamePlayPanel/BallTypeSelector"));
}

TEST_F(BowlingDesk, TheVRSidesReportsFillTheScoreCardAndEndTheOver) {
  // The overs must be chosen before ToFirstBall confirms them; they appear as the 5 in brackets on
  // the score card.
  Press("Canvas/SetOversPanel/Overs/Overs5");
  ToFirstBall();
  channel->ReceiveBatsmanHandednessData(static_cast<int>(Comms::BatsmanHandedness::LeftHanded));
  EXPECT_TRUE(Desk().lhb->activeSelf());
  EXPECT_FALSE(Desk().rhb->activeSelf());
  // The second number is the total that the card shows; the 4 appears nowhere on it.
  channel->ReceiveRunsData(4, 45);
  channel->ReceiveOutData(static_cast<int>(Comms::OutType::Bowled), 1);
  // Two overs and three balls are 15 balls, so 45 runs give a rate of 18. A ball count other than
  // zero means the over is still running, and the game panel stays.
  channel->ReceiveOversData(2, 3);
  EXPECT_EQ(Text("ScoreCard/Score"), "45/1");
  EXPECT_EQ(Text("ScoreCard/Overs"), "2.3(5)");
  EXPECT_EQ(Text("ScoreCard/RunRate"), "Run Rate: 18");
  EXPECT_EQ(Desk().activePanel, Panels::gamePlay_panel);

  // An over's end opens the bowler panel, and the next-ball report does not leave it.
  channel->ReceiveOversData(3, 0);
  // The zero ball count in the report of 3 overs and 0 balls is what marks the end of the over.
  EXPECT_EQ(Desk().activePanel, Panels::selectBowler_panel);
  channel->NextBall();
  EXPECT_EQ(Desk().activePanel, Panels::selectBowler_panel);
  // Only the user's confirmation leaves the bowler panel; until then the next over cannot start
  // from the pad.
  Press("Canvas/SelectBowlerPanel/ConfirmButton");
  EXPECT_EQ(Desk().activePanel, Panels::gamePlay_panel);

  channel->MatchEnd(static_cast<int>(Comms::MatchOverType::OversFinished));
  EXPECT_EQ(Desk().activePanel, Panels::matchComplete_Panel);
  EXPECT_TRUE(PanelShown("MatchCompletePanel"));
}

TEST_F(BowlingDesk, TheEndPanelsLeadBackToTheMenu) {
  Desk().ShowOpponentLeftPanel();
  EXPECT_EQ(Desk().activePanel, Panels::opponentLeft_Panel);
  EXPECT_TRUE(PanelShown("OpponentLeftPanel"));
  EXPECT_FALSE(PanelShown("SetOversPanel"));
  Desk().ShowMatchCompletePanel();
  // The match-complete panel stays once shown.
  Desk().ShowConnectionErrorPanel();
  // A connection lost after the match has ended must not take the result away from the user.
  EXPECT_TRUE(PanelShown("MatchCompletePanel"));
  Press("Canvas/ConnectionErrorPanel/MenuButton");
  EXPECT_EQ(Desk().activePanel, Panels::loading_Panel);
  // The loading panel starts at zero straight after the press; the menu scene replaces this one
  // while the runtime runs on.
  EXPECT_EQ(Text("LoadingPanel/Text"), "Loading ... 0% ");
  runtime.RunFor(1.0);
  EXPECT_EQ(runtime.sceneName(), MenuScene::kSceneName);
}

TEST_F(BowlingDesk, EveryStateReadsWellAtBothWindowSizes) {
  const auto check = [&](const char* state) {
    const platform::ui::LayoutCheck::Report report = Layout();
    // Comparing the whole list with an empty one prints the faults themselves when it fails, not
    // just their number.
    EXPECT_EQ(report.faults, std::vector<std::string>{}) << state;
    // The score card and the state's panel at least.
    EXPECT_GE(report.widgets, 5u) << state;
  };
  // The states follow the order of play, because each press uses a button on the panel that the
  // press before it opened.
  check("overs");
  Press("Canvas/SetOversPanel/ConfirmButton");
  check("bowler");
  Press("Canvas/SelectBowlerPanel/ConfirmButton");
  check("ball type");
  Press("Canvas/GamePlayPanel/BallTypeSelector/Pad/LeftButton");
  check("power");
  Press("Canvas/GamePlayPanel/BowlButton");
  check("stream");
  // The list deduces a single element type, so all four must stay member functions with the same
  // signature.
  for (const auto show : {&Manager::ShowOpponentLeftPanel, &Manager::ShowConnectionErrorPanel,
                          &Manager::ShowMatchCompletePanel, &Manager::ShowLoadingPanel}) {
    (Desk().*show)();
    check("end panel");
  }
}
