// The online modes of the menu: their buttons with the covers shown while the service is not
// reached, the quick online match's search, the challenge screen with its five pages, and the VR
// match panel with its six screens.
#include <functional>
#include <string>
#include <vector>

#include "hud/ScreenParts.h"
#include "match/Stadium.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "menus/SetUpParts.h"
#include "multiplayer/ChallengeMultiplayerSettings.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/QuickMatchMultiplayerSetting.h"
#include "multiplayer/RoomObjectInList.h"
#include "multiplayer/VRMultiplayerSettings.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;
using Buttons = std::vector<platform::ui::Button*>;
using Challenge = ChallengeMultiplayerSettings;

// Splits the stadium buttons: indices 0 to 6 go in Row0 and those from 7 on in Row1, however many
// there are.
constexpr int kStadiumsPerRow = 7;

// The way the online panels make a button: press, listener, then Clicking. The name, caption and
// action are taken by value and moved on, so an action must own what it captures or refer to
// things that outlive the button.
platform::ui::Button& Act(Object& parent, std::string name, std::string caption, std::function<void()> action,
                          bool special = false) {
  platform::ui::Button& button = ScreenParts::Press(parent, std::move(name), std::move(caption));
  button.onClick.AddListener(std::move(action));
  GameMenuManager::Clicking(button, special);
  return button;
}

// A panel over the hidden home screen, with its heading and back button.
template <class Screen>
Screen& OnlinePanel(Object& canvas, const char* name, const char* heading, std::function<void(Screen&)> back) {
  // The screen's component is made in here, so the caller cannot capture it beforehand; `back`
  // takes it as an argument instead.
  Object& panel = ScreenParts::Node(canvas, name, false);
  Screen& screen = panel.AddComponent<Screen>();
  ScreenParts::Label(panel, "Heading", heading);
  // `back` is moved into the listener, which keeps it alive after this function returns. `screen`
  // refers to the component, not to a local.
  Act(panel, "BackButton", "BACK", [&screen, back = std::move(back)] { back(screen); });
  return screen;
}

// A team card: flag and name.
void TeamCard(Object& parent, const char* name, platform::ui::Image*& flag, platform::ui::Text*& label) {
  // `flag` and `label` are references to the caller's pointers, so the call fills in the screen's
  // fields directly.
  Object& card = ScreenParts::Node(parent, name);
  flag = &ScreenParts::Picture(card, "Flag");
  label = &ScreenParts::Label(card, "Name");
}

// Fills three of the caller's pointers: the hidden overlay, its text and the bar's picture.
void LoadingOverlay(Object& screen, Object*& overlay, platform::ui::Text*& text, platform::ui::Image*& slider) {
  overlay = &ScreenParts::Node(screen, "Loading", false);
  text = &ScreenParts::Label(*overlay, "Text", "Loading ...");
  Object& bar = ScreenParts::Node(*overlay, "Bar");
  slider = &ScreenParts::Picture(bar, "Fill");
  // A filled image can be drawn in part, which is what lets the bar show progress.
  slider->SetType(platform::ui::Image::Type::Filled);
}

void BuildQuickOnline(Object& canvas, GameMenuManager& menu) {
  using Quick = QuickMatchMultiplayerSetting;
  Quick* quick = &OnlinePanel<Quick>(canvas, "QuickMultiplayerPanel", "QUICK ONLINE MATCH", [](Quick& q) { q.BackToMainMenu(); });
  Object& panel = quick->object();
  menu.QuickMatch_MultiplayerPanel = &panel;
  // The button was made by OnlinePanel, which returns just the screen, so it is found again by its
  // name.
  quick->backButton = panel.Find("BackButton");
  Object& teams = ScreenParts::Node(panel, "Teams");
  TeamCard(teams, "MyTeam", quick->MyTeamFlag, quick->MyTeamName);
  ScreenParts::Label(teams, "Versus", "VS");
  // Built by hand and not with TeamCard, because the waiting text has to sit in the same node and
  // TeamCard does not hand its node back.
  Object& theirs = ScreenParts::Node(teams, "Opponent");
  quick->OpponentTeamFlag = &ScreenParts::Picture(theirs, "Flag");
  quick->OpponentTeamName = &ScreenParts::Label(theirs, "Name");
  quick->waitingForOppTextObj = &ScreenParts::Label(theirs, "Waiting", "WAITING FOR AN OPPONENT").object();
  quick->statusText = &ScreenParts::Label(panel, "Status");
  quick->counterText = &ScreenParts::Label(panel, "Counter");
  // The text's object is kept, since this fixed caption is shown or hidden and never needs
  // rewording.
  quick->waitText = &ScreenParts::Label(panel, "Found", "OPPONENT FOUND! THE MATCH STARTS SOON").object();
  // The fee is read once, while building; a later change of QuickMultiplayerMatchFee does not
  // alter this line.
  ScreenParts::Label(panel, "Rules", "ONE-DAY · 2 OVERS · EASY · ENTRY " + std::to_string(menu.QuickMultiplayerMatchFee) + " GOLD BALLS");
  LoadingOverlay(panel, quick->loadingScreen, quick->loadingText, quick->loadingSlider);
}

// Makes a labelled row with a button for each caption and returns the buttons in the captions'
// order, so result[i] is the one that calls choose(i).
Buttons ChoiceButtons(Object& page, const char* name, const char* label, const std::vector<std::string>& captions,
                      const std::function<void(int)>& choose) {
  Object& row = ScreenParts::Node(page, name);
  ScreenParts::Label(row, "Label", label);
  Object& options = ScreenParts::Node(row, "Options");
  Buttons buttons;
  // Each listener takes its own copy of `choose`: the parameter is a reference, often to a
  // temporary that is gone when the button is pressed.
  for (std::size_t i = 0; i < captions.size(); ++i)
    buttons.push_back(&Act(options, "Option" + std::to_string(i), captions[i], [choose, i] { choose(static_cast<int>(i)); }));
  return buttons;
}

void BuildChallengeSelect(Object& panel, Challenge& challenge) {
  Object& page = ScreenParts::Node(panel, "SelectPage", false);
  challenge.roomSelectScreen = &page;
  ScreenParts::Label(page, "Prompt", "PLAY A FRIEND: MAKE A ROOM AND SHARE ITS CODE, OR JOIN YOUR FRIEND'S");
  Act(page, "CreateButton", "CREATE MATCH", [&challenge] { challenge.ShowRoomPropertiesScreen(); }, true);
  Act(page, "JoinButton", "JOIN MATCH", [&challenge] { challenge.JoinMatch(); }, true);
  // No caption is given here, unlike on the VR panel's page, where the message is fixed.
  challenge.roomCreateFailedTextObj = &ScreenParts::Label(page, "Failed").object();
}

void BuildChallengeProperties(Object& panel, Challenge& challenge) {
  Object& page = ScreenParts::Node(panel, "PropertiesPage", false);
  challenge.roomPropertiesScreen = &page;
  // The captions come from kOverChoices, the table the listener reads too, so a button's text and
  // the overs it sets cannot drift apart.
  std::vector<std::string> overs;
  for (const auto& choice : Challenge::kOverChoices) overs.push_back(std::to_string(choice.overs));
  // A button reports its position, which is turned into the number of overs through the table. The
  // stadium, pitch and time buttons pass the position itself.
  challenge.allOverButtonsImage = ChoiceButtons(page, "Overs", "OVERS", overs, [&challenge](int i) {
    challenge.SetOvers(Challenge::kOverChoices[static_cast<std::size_t>(i)].overs);
  });
  // The stadiums in two rows.
  Object& stadiums = ScreenParts::Node(page, "Stadiums");
  ScreenParts::Label(stadiums, "Label", "STADIUM");
  Object& rows = ScreenParts::Node(stadiums, "Grid");
  // Counts positions in the list of stadiums and is what SetStadium receives; the enum's own value
  // is used for the label alone.
  int index = 0;
  for (const auto& [stadium, name] : EnumEntries<Stadium>::values) {
    const std::string row = index < kStadiumsPerRow ? "Row0" : "Row1";
    // The row is made by the first stadium that needs it, indices 0 and 7, and found by name for
    // the others.
    Object& parent = rows.Find(row) ? *rows.Find(row) : ScreenParts::Node(rows, row);
    // `index` is captured by value; by reference, the listeners would read a local that has ended.
    challenge.allStadiumButtons.push_back(
        &Act(parent, "Option" + std::to_string(index), SetUpParts::StadiumLabel(stadium), [&challenge, index] { challenge.SetStadium(index); }));
    ++index;
  }
  // The place in the list is the value sent: DUSTY calls SetPitch(1), and DAY & NIGHT below calls
  // SetMatchTime(2). Reordering the captions changes their meaning.
  challenge.allPitchButtonsImage = ChoiceButtons(page, "Pitch", "PITCH", {"DRY", "DUSTY", "GREEN"}, [&challenge](int p) { challenge.SetPitch(p); });
  challenge.allDayTimeButtonsImage =
      ChoiceButtons(page, "Time", "TIME", {"DAY", "NIGHT", "DAY & NIGHT"}, [&challenge](int t) { challenge.SetMatchTime(t); });
  Object& summary = ScreenParts::Node(page, "Summary");
  challenge.ss_TotalOversText = &ScreenParts::Label(summary, "Overs");
  challenge.ss_SelectedStadiumText = &ScreenParts::Label(summary, "Stadium");
  challenge.ss_SummaryText = &ScreenParts::Label(summary, "Conditions");
  Act(page, "CreateButton", "CREATE", [&challenge] { challenge.OpenMPMatchPanel(); }, true);
}

void BuildChallengeJoin(Object& panel, Challenge& challenge) {
  Object& page = ScreenParts::Node(panel, "JoinPage", false);
  challenge.roomJoinDetailsScreen = &page;
  ScreenParts::Label(page, "Prompt", "TYPE YOUR FRIEND'S ROOM CODE");
  challenge.roomIdInputField = &page.CreateChild("CodeInput").AddComponent<platform::ui::InputField>();
  // The limit is the code's own length, so the field takes no more characters than a full code
  // has.
  challenge.roomIdInputField->SetCharacterLimit(static_cast<int>(Challenge::kCodeLength));
  // Runs at each change of the text, so the challenge sees a code while it is still being typed,
  // not just when it is whole.
  challenge.roomIdInputField->onValueChanged.AddListener([&challenge](const std::string& text) { challenge.SetRoomID(text); });
  challenge.joinNowButton = &Act(page, "JoinNowButton", "JOIN NOW", [&challenge] { challenge.JoinRoom(); }, true);
  // Starts disabled, since the field is empty. The button is kept as a button, not as an object,
  // so that it can be enabled later.
  challenge.joinNowButton->SetInteractable(false);
  challenge.idStatusText = &ScreenParts::Label(page, "Status", Challenge::kEnterCode);
  Act(page, "BackToSelect", "CANCEL", [&challenge] { challenge.ShowRoomSelectScreenOnBackPress(); });
}

void BuildChallengeStart(Object& panel, Challenge& challenge) {
  Object& page = ScreenParts::Node(panel, "StartPage", false);
  challenge.startMatchScreen = &page;
  Object& teams = ScreenParts::Node(page, "Teams");
  TeamCard(teams, "MyTeam", challenge.MyTeamFlag, challenge.MyTeamName);
  ScreenParts::Label(teams, "Versus", "VS");
  // Put together by hand for the waiting text, as on the quick match's panel.
  Object& theirs = ScreenParts::Node(teams, "Opponent");
  challenge.OpponentTeamFlag = &ScreenParts::Picture(theirs, "Flag");
  challenge.OpponentTeamName = &ScreenParts::Label(theirs, "Name");
  challenge.waitingForOppTextObj = &ScreenParts::Label(theirs, "Waiting", "WAITING FOR YOUR FRIEND").object();
  // The label, the code and the share button sit under one node, so hiding matchID_Obj takes all
  // three away.
  Object& code = ScreenParts::Node(page, "RoomCode");
  challenge.matchID_Obj = &code;
  ScreenParts::Label(code, "Label", "ROOM CODE");
  challenge.mID_Text = &ScreenParts::Label(code, "Code");
  Act(code, "ShareButton", "SHARE", [&challenge] { challenge.OnShareButtonClick(); });
  // This text and the start button are kept as separate objects, so one can be shown without the
  // other: waiting for the host, or starting the match.
  challenge.waitTextObj = &ScreenParts::Label(page, "HostAwaited", "WAITING FOR THE HOST TO START").object();
  challenge.startMatchButton = &Act(page, "StartButton", "START", [&challenge] { challenge.StartMultiplayerChallengeAFriendMatch(); }, true).object();
  challenge.opponentLeftText = &ScreenParts::Label(page, "OpponentLeft");
  Act(page, "LeaveButton", "LEAVE", [&challenge] { challenge.LeaveMatch(); });
}

void BuildChallenge(Object& canvas, GameMenuManager& menu) {
  // The panel's name matters beyond this function: BuildLinkPanels finds it on the canvas as
  // "ChallengePanel".
  Challenge* challenge = &OnlinePanel<Challenge>(canvas, "ChallengePanel", "CHALLENGE A FRIEND", [](Challenge& c) {
    // One back button serves all the pages. While the room's loading page is really visible the
    // press takes the route out of loading, otherwise the plain one. The pointer is tested first,
    // as it is not set until later in this build.
    if (c.roomLoadingScreen && c.roomLoadingScreen->activeInHierarchy()) c.BackToMainMenuFromLoading();
    else c.BackToMainMenu();
  });
  Object& panel = challenge->object();
  menu.ChallengeMatch_MultiplayerPanel = &panel;
  BuildChallengeSelect(panel, *challenge);
  BuildChallengeProperties(panel, *challenge);
  BuildChallengeJoin(panel, *challenge);
  // Not the same as the overlay made below: this page has a status line and belongs to
  // roomLoadingScreen, while the overlay has a progress bar and belongs to loadingScreen.
  Object& loadingPage = ScreenParts::Node(panel, "LoadingPage", false);
  challenge->roomLoadingScreen = &loadingPage;
  challenge->loadingStatusText = &ScreenParts::Label(loadingPage, "Status", "Loading ...");
  BuildChallengeStart(panel, *challenge);
  // Made after the five pages, so it comes after them in sibling order.
  LoadingOverlay(panel, challenge->loadingScreen, challenge->loadingText, challenge->loadingSlider);
  // BuildLinkPanels sets the same field to a panel of its own, so the menu holds whichever of the
  // two was built last.
  menu.deepLinkAutoConnectPanel = &ScreenParts::Node(panel, "DeepLinkWait", false);
  ScreenParts::Label(*menu.deepLinkAutoConnectPanel, "Text", "JOINING YOUR FRIEND'S MATCH ...");
}

// ---- The VR match panel ----

using VR = VRMultiplayerSettings;
// Used both to register the template and to instantiate it; the two must agree.
constexpr const char* kVRRoomEntry = "VRRoomEntry";

// One room of the list: its code on a button that puts the code in the join field.
void VRRoomEntry(Object& entry) {
  // Builds an entry from a bare object, so it can serve as the template's builder. The listener
  // refers to the RoomObjectInList on this very entry, so a press reaches the room it shows.
  entry.AddComponent<platform::ui::Image>();
  platform::ui::Button& button = entry.AddComponent<platform::ui::Button>();
  RoomObjectInList& room = entry.AddComponent<RoomObjectInList>();
  room.titleText = &ScreenParts::Label(entry, "Title");
  button.onClick.AddListener([&room] { room.OnClick(); });
  GameMenuManager::Clicking(button, false);
}

void BuildVRInfo(Object& panel, VR& vr) {
  Object& page = ScreenParts::Node(panel, "InfoPage", false);
  vr.infoScreen = &page;
  ScreenParts::Label(page, "Title", "BOWL TO A BATSMAN IN VIRTUAL REALITY");
  ScreenParts::Label(page, "Text",
                     "Your friend bats in the VR app.\nCreate a match and give them its 7-digit code,\nor join the "
                     "room they opened.\nYou choose the bowler, the side and the ball; they play the shot.");
  // Leads to the room choice through the same call as the join page's CANCEL and the OK of the
  // page for a player who left.
  Act(page, "OkButton", "GOT IT", [&vr] { vr.ShowRoomSelectScreenOnBackPress(); }, true);
}

void BuildVRSelect(Object& panel, VR& vr) {
  Object& page = ScreenParts::Node(panel, "SelectPage", false);
  vr.roomSelectScreen = &page;
  ScreenParts::Label(page, "Prompt", "BOWL TO A BATSMAN IN VR: MAKE A ROOM FOR THEM, OR JOIN THE ROOM THEY OPENED");
  Act(page, "CreateButton", "CREATE MATCH", [&vr] { vr.CreateMatch(); }, true);
  Act(page, "JoinButton", "JOIN MATCH", [&vr] { vr.JoinMatch(); }, true);
  Act(page, "InfoButton", "HOW IT WORKS", [&vr] { vr.ShowInfoScreen(); });
  // The message is complete from the start, so keeping its object is enough to show or hide it.
  vr.roomCreateFailedTextObj = &ScreenParts::Label(page, "Failed", "THE MATCH COULD NOT GO ON: CREATE OR JOIN ANOTHER").object();
}

void BuildVRJoin(Object& panel, VR& vr) {
  Object& page = ScreenParts::Node(panel, "JoinPage", false);
  vr.roomJoinDetailsScreen = &page;
  Object& rooms = ScreenParts::Node(page, "Rooms");
  ScreenParts::Label(rooms, "Label", "OPEN VR ROOMS: TAP ONE");
  vr.content = &ScreenParts::Node(rooms, "Content");
  // The template must be registered by now, which BuildVR does before it builds any page. This
  // first entry is placed in the list and hidden at once, so it does not appear as a room.
  vr.roomObj = vr.object().runtime().Instantiate(kVRRoomEntry, vr.content);
  vr.roomObj->SetActive(false);
  ScreenParts::Label(page, "Prompt", "OR TYPE THE VR ROOM'S CODE");
  vr.roomIdInputField = &page.CreateChild("CodeInput").AddComponent<platform::ui::InputField>();
  vr.roomIdInputField->SetCharacterLimit(static_cast<int>(VR::kCodeLength));
  // The typed code goes through SetRoomID at each change, just as on the challenge's join page.
  vr.roomIdInputField->onValueChanged.AddListener([&vr](const std::string& text) { vr.SetRoomID(text); });
  vr.joinNowButton = &Act(page, "JoinNowButton", "JOIN NOW", [&vr] { vr.JoinRoom(); }, true);
  // Cannot be pressed until something enables it; the code field is still empty here.
  vr.joinNowButton->SetInteractable(false);
  vr.idStatusText = &ScreenParts::Label(page, "Status", VR::kEnterCode);
  Act(page, "BackToSelect", "CANCEL", [&vr] { vr.ShowRoomSelectScreenOnBackPress(); });
}

void BuildVRStart(Object& panel, VR& vr) {
  Object& page = ScreenParts::Node(panel, "StartPage", false);
  vr.startMatchScreen = &page;
  Object& teams = ScreenParts::Node(page, "Teams");
  TeamCard(teams, "MyTeam", vr.MyTeamFlag, vr.MyTeamName);
  ScreenParts::Label(teams, "Versus", "VS");
  // Unlike the other panels' opponents, this one has no flag, and its name is fixed text that the
  // screen keeps no pointer to.
  Object& batsman = ScreenParts::Node(teams, "Opponent");
  ScreenParts::Label(batsman, "Name", "VR BATSMAN");
  vr.waitingForOppTextObj = &ScreenParts::Label(batsman, "Waiting", "WAITING FOR THE VR PLAYER").object();
  // Grouped like the challenge's room code, so that label, code and share button come and go
  // together.
  Object& code = ScreenParts::Node(page, "RoomCode");
  vr.matchID_Obj = &code;
  ScreenParts::Label(code, "Label", "ROOM CODE");
  vr.mID_Text = &ScreenParts::Label(code, "Code");
  Act(code, "ShareButton", "SHARE", [&vr] { vr.OnShareButtonClick(); });
  vr.waitTextObj = &ScreenParts::Label(page, "StartAwaited", "THE VR PLAYER STARTS THE MATCH").object();
  // Both this button and the text above it are built; the VR screen holds their objects and can
  // switch them separately.
  vr.startMatchButton = &Act(page, "StartButton", "START", [&vr] { vr.StartMatch(); }, true).object();
  vr.opponentLeftText = &ScreenParts::Label(page, "OpponentLeft");
  Act(page, "LeaveButton", "LEAVE", [&vr] { vr.LeaveMatch(); });
}

// A page of its own, apart from the opponentLeftText label on the start page; its OK goes back to
// the room choice.
void BuildVROpponentLeft(Object& panel, VR& vr) {
  Object& page = ScreenParts::Node(panel, "OpponentLeftPage", false);
  vr.opponentLeftScreen = &page;
  ScreenParts::Label(page, "Text", "THE VR PLAYER LEFT THE MATCH");
  Act(page, "OkButton", "OK", [&vr] { vr.ShowRoomSelectScreenOnBackPress(); }, true);
}

void BuildVR(Object& canvas, GameMenuManager& menu) {
  // The check keeps a second build of the menu from registering the name again. It has to run
  // before BuildVRJoin, which instantiates the entry.
  platform::SceneRegistry& registry = menu.runtime().registry();
  if (!registry.FindTemplate(kVRRoomEntry)) registry.AddTemplate(kVRRoomEntry, VRRoomEntry);
  // The same choice as on the challenge panel: out of loading while the room's loading page is
  // visible, else straight to the menu.
  VR* vr = &OnlinePanel<VR>(canvas, "VRMatchPanel", "MATCH AGAINST VR", [](VR& screen) {
    if (screen.roomLoadingScreen && screen.roomLoadingScreen->activeInHierarchy()) screen.BackToMainMenuFromLoading();
    else screen.BackToMainMenu();
  });
  Object& panel = vr->object();
  menu.VRMatch_MultiplayerPanel = &panel;
  BuildVRInfo(panel, *vr);
  BuildVRSelect(panel, *vr);
  BuildVRJoin(panel, *vr);
  Object& loadingPage = ScreenParts::Node(panel, "LoadingPage", false);
  vr->roomLoadingScreen = &loadingPage;
  vr->loadingStatusText = &ScreenParts::Label(loadingPage, "Status", "Loading ...");
  BuildVRStart(panel, *vr);
  BuildVROpponentLeft(panel, *vr);
  // Last, so that the overlay follows all the pages in sibling order.
  LoadingOverlay(panel, vr->loadingScreen, vr->loadingText, vr->loadingSlider);
}

// Each online button, with the cover it shows, pressing nothing, while the service is not reached.
void BuildModeButtons(Object& home, GameMenuManager& menu) {
  // A home screen without the online modes gets no buttons, and allMultiplayerButtons is left as
  // it was.
  Object* screen = home.Find("ModeScreens/OnlineModes");
  if (!screen) return;
  struct Mode {
    const char* button;
    const char* caption;
    // A pointer to a member function, so one listener can serve the three modes; it is called on
    // the menu given to this function.
    void (GameMenuManager::*open)();
  };
  for (const Mode& mode : {Mode{"QuickOnlineButton", "QUICK ONLINE", &GameMenuManager::QuickMultiplayerMatch},
                           Mode{"ChallengeButton", "CHALLENGE", &GameMenuManager::ChallangeMultiplayerMatch},
                           Mode{"VRButton", "VR MATCH", &GameMenuManager::VRMultiplayerMatch}}) {
    // `open` is copied out of `mode`, because the list the loop runs over is temporary and gone
    // long before a press.
    platform::ui::Button& button = Act(*screen, mode.button, mode.caption, [&menu, open = mode.open] { (menu.*open)(); }, true);
    // The cover is a label inside the button, hidden at first. It is the cover, not the button,
    // that goes into allMultiplayerButtons, so showing an element of that list covers a button.
    Object& cover = ScreenParts::Label(button.object(), "Cover", "CONNECTING ...").object();
    cover.SetActive(false);
    menu.allMultiplayerButtons.push_back(&cover);
  }
}

}  // namespace

// Needs menu.homeScreen to be set, as it is dereferenced for the mode buttons. The network
// controller is created before the buttons and panels. BuildChallenge must run before
// BuildLinkPanels for the latter to find the challenge panel.
void MenuScene::BuildOnline(Object& canvas, GameMenuManager& menu) {
  // Kept from the first menu on; the one each later menu makes destroys itself.
  menu.runtime().CreateObject("PF_NetworkController").AddComponent<PF_NetworkController>();
  BuildModeButtons(*menu.homeScreen, menu);
  BuildQuickOnline(canvas, menu);
  BuildChallenge(canvas, menu);
  BuildVR(canvas, menu);
}
