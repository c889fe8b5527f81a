// The challenge screen's choices and pages on the real menu, and the host's settings as the
// friend's phone reads them.
#include <gtest/gtest.h>

#include <string>

#include "menus/MenuFixture.h"
#include "menus/SetUpParts.h"
#include "multiplayer/ChallengeMultiplayerSettings.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/QuickMatchMultiplayerSetting.h"
#include "platform/ShareSheet.h"
#include "platform/net/NetClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using Challenge = ChallengeMultiplayerSettings;
using platform::net::PropertyTable;

namespace {

// Opens the challenge screen on the booted menu through a shared fixture, drives it by its single
// instance and reads the outcome back from the scene by path. The screen tests feed it tables of
// inputs, and because each table runs on one screen, a row also sees what the row before it left
// behind. The settings test passes a property table through the static writer and reader, and the
// countdown test stands outside the fixture, since its line depends on the time alone.
constexpr const char* kPanel = "Canvas/ChallengePanel/";

class ChallengeScreen : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenuAs("India");
    // No relay: the menu opens the screen as a received link does, past the covered button.
    Menu().ChallangeMultiplayerMatch();
    runtime.Step();
    ASSERT_TRUE(Challenge::Instance());
  }
  // Dereferences the instance unchecked. SetUp's last assertion covers that: a fatal failure there
  // keeps the test body from running.
  static Challenge& Screen() { return *Challenge::Instance(); }
  std::string Text(const std::string& path) const {
    const platform::SceneObject* object = Find(kPanel + path);
    const auto* text = object ? object->GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
};

}  // namespace

TEST_F(ChallengeScreen, OversSetTheFeeAndTheMarkedButtonByTheTable) {
  struct Case {
    int overs;
    std::size_t button;
    int fee;
  };
  // 7 is off the table: the first button is marked and the fee stays as it was (that of 10).
  const Case cases[] = {{2, 0, 200}, {5, 1, 250}, {10, 2, 300}, {7, 0, 300}, {20, 3, 350}, {30, 4, 400}, {50, 5, 500}};
  // The order of the rows counts: 7 must come right after 10, or the fee carried over would not be
  // 300. The 20 that follows shows the table taking hold again, with 350.
  for (const Case& c : cases) {
    Screen().SetOvers(c.overs);
    EXPECT_EQ(Screen().totalOvers, c.overs);
    EXPECT_EQ(Screen().MatchPrice, c.fee) << c.overs;
    // The marked button is the one that can't be pressed: at 10 overs button 2 is off and the
    // others are on.
    for (std::size_t b = 0; b < Screen().allOverButtonsImage.size(); ++b)
      EXPECT_EQ(Screen().allOverButtonsImage[b]->interactable(), b != c.button) << c.overs << " button " << b;
    EXPECT_EQ(Text("PropertiesPage/Summary/Overs"), std::to_string(c.overs) + " OVERS");
  }
}

TEST_F(ChallengeScreen, ACodeOfSevenCharactersEnablesJoin) {
  Screen().ShowRoomSelectScreen(false, "");
  Press(std::string(kPanel) + "SelectPage/JoinButton");
  auto* field = Find(std::string(kPanel) + "JoinPage/CodeInput")->GetComponent<platform::ui::InputField>();
  auto* join = Find(std::string(kPanel) + "JoinPage/JoinNowButton")->GetComponent<platform::ui::Button>();
  struct Case {
    const char* typed;
    bool enabled;
    const char* status;
  };
  // Too short, whole, then too short again: the third row shows that Join goes back to disabled
  // after it was enabled.
  for (const Case& c : {Case{"123456", false, "Enter 7 Character Code"}, Case{"1234567", true, ""}, Case{"12", false, "Enter 7 Character Code"}}) {
    // No frame is stepped before the checks, so the button and the status line must have changed
    // by the time SetText returns.
    field->SetText(c.typed);
    EXPECT_EQ(join->interactable(), c.enabled) << c.typed;
    EXPECT_EQ(Text("JoinPage/Status"), c.status) << c.typed;
  }
  EXPECT_EQ(Screen().roomIDName, "1234567") << "a short code keeps the last whole one";
  Screen().OnJoinRoomFailed("The room is full.");
  EXPECT_FALSE(join->interactable());
  EXPECT_EQ(Text("JoinPage/Status"), "Error : The room is full.");
  EXPECT_TRUE(Shown(std::string(kPanel) + "JoinPage"));
}

TEST_F(ChallengeScreen, TheStartPageShowsWhatEachStateCallsFor) {
  struct Case {
    int state;
    bool code, awaited, start;
    const char* left;
  };
  const Case cases[] = {{0, true, false, false, ""},
                        {1, false, true, false, ""},
                        {2, false, false, true, ""},
                        {3, true, false, false, "Opponent Has Left The Match!\nFind Other!"},
                        {4, false, false, false, "Opponent Has Left The Match!"}};
  // Each state must also hide what the one before it showed: state 1 takes away the code of state
  // 0, and state 4 that of state 3.
  for (const Case& c : cases) {
    Screen().ShowStartMatchScreen("4455667", c.state);
    EXPECT_TRUE(Shown(std::string(kPanel) + "StartPage")) << c.state;
    EXPECT_FALSE(Shown(std::string(kPanel) + "SelectPage")) << c.state;
    EXPECT_EQ(Shown(std::string(kPanel) + "StartPage/RoomCode"), c.code) << c.state;
    EXPECT_EQ(Shown(std::string(kPanel) + "StartPage/HostAwaited"), c.awaited) << c.state;
    EXPECT_EQ(Shown(std::string(kPanel) + "StartPage/StartButton"), c.start) << c.state;
    EXPECT_EQ(Text("StartPage/OpponentLeft"), c.left) << c.state;
    // Read in states 1, 2 and 4 as well, where RoomCode is hidden: the code is written whether or
    // not it shows.
    EXPECT_EQ(Text("StartPage/RoomCode/Code"), "4455667");
  }
  // States run from 0 to 4, and one step past either end yields no page.
  EXPECT_FALSE(Challenge::StartPageFor(5));
  EXPECT_FALSE(Challenge::StartPageFor(-1));
  Screen().OnShareButtonClick();
  ASSERT_FALSE(platform::ShareSheet::Get().shared().empty());
  // The link carries the code last given to ShowStartMatchScreen, between two question marks: the
  // address, then "?4455667?cm".
  EXPECT_EQ(platform::ShareSheet::Get().shared().back(), std::string(Challenge::kDeepLinkAddress) + "?4455667?cm");
}

TEST_F(ChallengeScreen, TheFirstStadiumIsNeverLockedAndAnUnboughtOneCannotBeChosen) {
  auto& buttons = Screen().allStadiumButtons;
  ASSERT_GT(buttons.size(), 2u);
  // A known choice to fall back on: each refused stadium below must leave this one selected.
  Screen().SetStadium(static_cast<int>(Stadium::EdenGardens));
  buttons[0]->SetInteractable(true);
  // Switching the screen off and on makes it set its locks afresh from what has been bought.
  Screen().object().SetActive(false);
  Screen().object().SetActive(true);
  EXPECT_TRUE(buttons[0]->interactable()) << "the first button keeps its state";
  int locked = 0;
  for (std::size_t s = 1; s < buttons.size(); ++s) {
    const bool bought = SetUpParts::StadiumBought(static_cast<int>(s));
    if (s != static_cast<std::size_t>(Stadium::EdenGardens)) {
      EXPECT_EQ(buttons[s]->interactable(), bought) << s;
    }
    if (bought) continue;
    ++locked;
    Screen().SetStadium(static_cast<int>(s));
    EXPECT_EQ(Screen().stadiumSelected, Stadium::EdenGardens) << "stadium " << s << " is not bought";
  }
  // Without at least one locked stadium the refusal check would never have run and the test would
  // pass for nothing.
  EXPECT_GT(locked, 0);
}

TEST_F(ChallengeScreen, TheHostsSettingsAreReadOnlyWhenWholeAndInRange) {
  const Challenge::Settings host{20, Stadium::Dubai, PitchCondition::Green, DayTime::Night};
  const PropertyTable sound = Challenge::SettingsProperties(host);
  const auto read = Challenge::ReadSettings(sound);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->totalOvers, 20);
  EXPECT_EQ(read->stadium, Stadium::Dubai);
  EXPECT_EQ(read->pitch, PitchCondition::Green);
  EXPECT_EQ(read->dayTime, DayTime::Night);
  // Changes or removes one key of a good table, so a refusal can only come from that key.
  const auto with = [&sound](const char* key, std::optional<platform::net::NetValue> value) {
    PropertyTable table = sound;
    if (value) table[key] = *value;
    else table.erase(key);
    return table;
  };
  // The overs are refused at 0 and at 51. 20.0f is refused for its type alone, as the same number
  // passes as an int32, and the text "1" likewise.
  for (const PropertyTable& bad : {with("p_totalOvers", std::nullopt), with("p_totalOvers", std::int32_t{0}),
                                   with("p_totalOvers", std::int32_t{51}), with("p_totalOvers", 20.0f),
                                   with("p_stadiumSelected", std::int32_t{99}), with("p_pitchSelected", std::int32_t{-1}),
                                   with("p_matchTimeSelected", std::int32_t{3}), with("p_matchTimeSelected", std::string("1"))})
    EXPECT_FALSE(Challenge::ReadSettings(bad));
}

// The host loads its match as soon as the start reaches it and makes the match's network objects
// there; the friend, whom the start reaches later, must hold them until its own match scene is up,
// or its menu takes them and its load ends them.
TEST_F(ChallengeScreen, TheStartHoldsTheRoomsMessagesFromTheMomentItArrives) {
  ASSERT_TRUE(PF_NetworkController::Instance());
  platform::net::NetClient& client = PF_NetworkController::Instance()->Client();
  // Set running first, so that the stopped queue found below can only be the work of
  // StartChallengeMatch. No frame passes in between: the hold has to begin inside that call.
  client.SetMessageQueueRunning(true);
  Screen().StartChallengeMatch();
  EXPECT_FALSE(client.isMessageQueueRunning());
}

TEST(QuickOnlineCountdown, TheCounterShowsTheWholeSecondsLeft) {
  struct Case {
    float left;
    const char* line;
  };
  // The seconds are cut, not rounded: 29.99 gives 29 and 12.5 gives 12, while an exact 29.0 stays
  // 29.
  for (const Case& c : {Case{29.99f, "Time Left : 29 secs"}, Case{29.0f, "Time Left : 29 secs"}, Case{5.01f, "Time Left : 5 secs"},
                        Case{12.5f, "Time Left : 12 secs"}})
    EXPECT_EQ(QuickMatchMultiplayerSetting::CounterLine(c.left), c.line) << c.left;
}
