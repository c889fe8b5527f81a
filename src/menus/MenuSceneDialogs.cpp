// The menu's dialogs: the pop-up hub with its fixed dialogs, the rating panel, the information
// screen and the quit prompt.
#include <functional>
#include <string>
#include <vector>

#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/InformationManager.h"
#include "menus/MenuScene.h"
#include "menus/PopUpsManager.h"
#include "menus/QuitGameController.h"
#include "menus/RatePanelManager.h"
#include "menus/RateUsReward.h"
#include "platform/DeploymentSettings.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Object = platform::SceneObject;

// Both steps are needed for a button of these dialogs: the listener carries its own action, and
// Clicking applies what the menu gives its buttons in common.
platform::ui::Button& Action(Object& parent, const char* name, const char* caption, std::function<void()> action) {
  platform::ui::Button& button = ScreenParts::Press(parent, name, caption);
  button.onClick.AddListener(std::move(action));
  GameMenuManager::Clicking(button);
  return button;
}

// A fixed dialog of the hub: its heading, its message and the buttons it is given.
Object& Dialog(Object& parent, const char* name, const char* heading, const char* message) {
  // Every dialog starts hidden. The children are named Heading and Message, and other builders
  // here find the texts again by those names, so renaming one breaks their lookups.
  Object& dialog = ScreenParts::Node(parent, name, false);
  ScreenParts::Label(dialog, "Heading", heading);
  ScreenParts::Label(dialog, "Message", message);
  return dialog;
}

// OK closes through the hub and does not hide the dialog itself, so the hub stays in charge of its
// shared parent. The listener refers to the hub, which sits on an object above these dialogs.
Object& Closable(Object& parent, PopUpsManager& hub, const char* name, const char* heading, const char* message) {
  Object& dialog = Dialog(parent, name, heading, message);
  Action(dialog, "CloseButton", "OK", [&hub] { hub.ClosePopUpManager(); });
  return dialog;
}

// Neither button hides the dialog by itself. Each callback has to see to the closing, which is why
// plain refusals are given the hub's close action.
Object& YesNo(Object& parent, const char* name, const char* heading, const char* message, std::function<void()> yes,
              std::function<void()> no) {
  Object& dialog = Dialog(parent, name, heading, message);
  Action(dialog, "YesButton", "YES", std::move(yes));
  Action(dialog, "NoButton", "NO", std::move(no));
  return dialog;
}

// Builds the reward dialogs with empty messages and stores their pictures and texts in the hub, to
// be filled when a reward is shown. Finding "Message" relies on Dialog having just made that
// label, so the result is used at once without a test.
void BuildRewards(Object& parent, PopUpsManager& hub) {
  hub.ballsRewardPopPanel = &Closable(parent, hub, "BallsRewardPanel", "REWARD", "");
  hub.imgObj = &ScreenParts::Picture(*hub.ballsRewardPopPanel, "Picture");
  hub.msg = hub.ballsRewardPopPanel->Find("Message")->GetComponent<platform::ui::Text>();
  hub.trophyRewardPopPanel = &Closable(parent, hub, "TrophyRewardPanel", "REWARD", "");
  hub.imgObj1 = &ScreenParts::Picture(*hub.trophyRewardPopPanel, "Picture");
  hub.msgTrophy = hub.trophyRewardPopPanel->Find("Message")->GetComponent<platform::ui::Text>();
  hub.trophyandBallsRewardPopPanel = &Closable(parent, hub, "BallsAndTrophiesRewardPanel", "REWARD", "");
  // This dialog has a label for each of the two amounts, so its Message text is not stored and
  // stays empty.
  hub.ballsTxt = &ScreenParts::Label(*hub.trophyandBallsRewardPopPanel, "Balls");
  hub.trophyTxt = &ScreenParts::Label(*hub.trophyandBallsRewardPopPanel, "Trophies");
  hub.itemsRewardPopPanel = &Closable(parent, hub, "ItemRewardPanel", "UNLOCKED", "");
  hub.itemImage = &ScreenParts::Picture(*hub.itemsRewardPopPanel, "Picture");
  // The dialog's message label doubles as the place for the item's name.
  hub.itemName = hub.itemsRewardPopPanel->Find("Message")->GetComponent<platform::ui::Text>();
  hub.rewardPopPanelForSkill = &Closable(parent, hub, "SkillRewardPanel", "SKILL CARD", "");
  hub.imgForSkill = &ScreenParts::Picture(*hub.rewardPopPanelForSkill, "Picture");
  hub.msgForSkill = hub.rewardPopPanelForSkill->Find("Message")->GetComponent<platform::ui::Text>();
  Object& marks = ScreenParts::Node(*hub.rewardPopPanelForSkill, "Levels");
  // The marks are stored by rising level, so level 2 shows "Stars/Level2" and is found at index 1.
  // Code that picks a mark by level has to subtract one.
  for (int level = 1; level <= 3; ++level) {
    platform::ui::Image& mark = ScreenParts::Picture(marks, "Level" + std::to_string(level));
    mark.SetSprite("Stars/Level" + std::to_string(level));
    hub.rewardLevelForSkill.push_back(&mark.object());
  }
}

}  // namespace

// The hub sits on an object that is left active, while Parent below it starts hidden along with
// every dialog inside. A dialog is seen when both it and Parent are shown, so switching on the
// dialog alone is not enough.
void MenuScene::BuildPopUps(Object& canvas) {
  Object& root = ScreenParts::Node(canvas, "PopUps");
  PopUpsManager& hub = root.AddComponent<PopUpsManager>();
  Object& parent = ScreenParts::Node(root, "Parent", false);
  hub.PopUpsParent = &parent;
  // It captures just the hub, so it can be handed to several dialogs and used after this method
  // has returned.
  auto close = [&hub] { hub.ClosePopUpManager(); };
  // The pop-up is closed before the log-out begins. The menu is looked up at the press and not
  // captured, and if there is none by then, YES merely closes the dialog.
  hub.logoutPanel = &YesNo(parent, "LogoutPanel", "LOG OUT", "Do you want to log out of your account?", [&hub] {
    hub.ClosePopUpManager();
    if (GameMenuManager* menu = GameMenuManager::instance()) menu->LogOutUser();
  }, close);
  hub.SavedGamePopupPanel = &YesNo(parent, "SavedGamePanel", "SAVED MATCH", "Do you want to resume your saved match?",
                                   [&hub] { hub.LoadMatchFromSavedState(); }, [&hub] { hub.DonotLoadSavedMatch_DeleteFile(); });
  // The three loss warnings share one pair of answers. The callbacks carry no word of which
  // warning was up, so the hub has to know from its own state what is being agreed to.
  auto yes = [&hub] { hub.LostSavedGamesYesClicked(); };
  auto no = [&hub] { hub.LostSavedGamesNoClicked(); };
  hub.SavedGamesLostPanel = &YesNo(parent, "SavedGamesLostPanel", "WARNING",
                                   "Your saved matches will be lost. Do you want to go on?", yes, no);
  hub.CustomPlayersLostPanel = &YesNo(parent, "CustomPlayersLostPanel", "WARNING",
                                      "Your customised players will be lost. Do you want to go on?", yes, no);
  hub.CustomPlayersLostandSavedGamesLostPanel =
      &YesNo(parent, "CustomPlayersAndSavedGamesLostPanel", "WARNING",
             "Your saved matches and customised players will be lost. Do you want to go on?", yes, no);
  hub.notEnoughBallsPanel = &Closable(parent, hub, "NotEnoughBallsPanel", "NOT ENOUGH GOLD BALLS",
                                      "You do not have enough gold balls to buy this.");
  hub.notEnoughTrophyPanel = &Closable(parent, hub, "NotEnoughTrophiesPanel", "NOT ENOUGH TROPHIES",
                                       "You do not have enough trophies to buy this.");
  hub.notEnoughBallsToPlayPanel = &Closable(parent, hub, "NotEnoughBallsToPlayPanel", "NOT ENOUGH GOLD BALLS",
                                            "You do not have enough gold balls for the entry fee.");
  hub.notEnoughBallsToQuickMultiplayerPanel =
      &Closable(parent, hub, "NotEnoughBallsToQuickOnlinePanel", "NOT ENOUGH GOLD BALLS",
                "You do not have enough gold balls for a quick online match.");
  hub.notEnoughBallsToChallengeAFriendPanel =
      &Closable(parent, hub, "NotEnoughBallsToChallengePanel", "NOT ENOUGH GOLD BALLS",
                "You do not have enough gold balls to challenge a friend.");
  hub.adUnavailablePopUpPanel = &Closable(parent, hub, "AdUnavailablePanel", "NO VIDEO", "No video is ready. Please try later.");
  // The question is general and ContinueClicked gets no argument, so what is being consented to
  // must be set in the hub before this dialog is shown.
  hub.consentPopUpPanel = &YesNo(parent, "ConsentPanel", "ARE YOU SURE?", "Do you want to go on?",
                                 [&hub] { hub.ContinueClicked(); }, close);
  // In this dialog and the next two, YES only closes the hub while NO has a handler of its own,
  // the reverse of the consent dialog above. Work placed in those handlers therefore runs on
  // refusal.
  hub.teamChangingConfirmationPanel = &YesNo(parent, "TeamChangingPanel", "CHANGE COUNTRY", "Do you want to change your country?",
                                             close, [&hub] { hub.CloseteamChangingConfirmationPanel(); });
  hub.playerChangingConfirmationPanel =
      &YesNo(parent, "PlayerChangingPanel", "REMOVE PLAYER", "This player carries a skill card. Remove him all the same?",
             close, [&hub] { hub.ClosePlayerChangingConfirmationPanel(); });
  hub.resetBest11ConfirmationPanel = &YesNo(parent, "ResetBestElevenPanel", "BEST ELEVEN", "Reset your team to the best eleven?",
                                            close, [&hub] { hub.CloseResetBest11ConfirmationPanel(); });
  BuildRewards(parent, hub);
  // One dialog serves for different errors: heading and message are built empty and both texts are
  // kept, so whoever reports an error must set the two of them or the last error's words remain.
  hub.errorPanel = &Closable(parent, hub, "ErrorPanel", "", "");
  hub.headingrMsg = hub.errorPanel->Find("Heading")->GetComponent<platform::ui::Text>();
  hub.errorMsg = hub.errorPanel->Find("Message")->GetComponent<platform::ui::Text>();
  // This dialog hangs under the root and not under Parent, so it can be shown while Parent is
  // hidden. It therefore closes through a method of its own instead of ClosePopUpManager.
  Object& building = Dialog(root, "UnderConstructionPanel", "COMING SOON", "This part of the game is on its way.");
  hub.underconstructionPanel = &building;
  Action(building, "CloseButton", "OK", [&hub] { hub.CloseUnderConstructionPanel(); });
  // The button belongs to the home screen and is only given its action here, so the home screen's
  // corner must be built before the pop-ups.
  ScreenParts::OnClick(canvas.Find("HomeScreen/Corner/LogoutButton"), [&hub] { hub.OpenLogoutPanel(); });
}

// Needs HomeScreen/Corner on the canvas, where the opening button goes. BuildInformation looks
// this panel up by name, so this method has to run before that one.
void MenuScene::BuildRating(Object& canvas, GameMenuManager& menu) {
  Object& panel = ScreenParts::Node(canvas, "RatePanel", false);
  RatePanelManager& rate = panel.AddComponent<RatePanelManager>();
  rate.panel = &panel;
  rate.greyStar = "Stars/Off";
  rate.goldStar = "Stars/On";
  rate.BundleCode = platform::DeploymentSettings::Get().buildCode;
  ScreenParts::Label(panel, "Heading", "RATE US");
  ScreenParts::Label(panel, "Question", "How do you like the game?");
  Object& stars = ScreenParts::Node(panel, "Stars");
  const char* tagLines[] = {"Hate it", "Dislike it", "It's okay", "Like it", "Love it!"};
  for (int star = 1; star <= 5; ++star) {
    platform::ui::Button& button = ScreenParts::Press(stars, "Star" + std::to_string(star), "");
    // The star is captured by value. By reference, every listener would be left with a loop
    // variable that no longer exists when a star is tapped.
    button.onClick.AddListener([&rate, star] { rate.OnStarClick(star); });
    GameMenuManager::Clicking(button);
    // Stars count from 1 and records from 0: star 4 fills allRateButtons[3] and takes the tag line
    // "Like it". Both arrays need five entries for the loop's range.
    RateButton& record = rate.allRateButtons[star - 1];
    // The picture that changes between grey and gold is the button's own background, so no
    // separate star image is made.
    record.starImage = button.object().GetComponent<platform::ui::Image>();
    record.tagLineText = &ScreenParts::Label(button.object(), "TagLine", tagLines[star - 1]);
  }
  rate.fiveStarBlink = &ScreenParts::Label(panel, "Blink", "Tap a star").object();
  rate.rateFirstPrompt = &ScreenParts::Label(panel, "RateFirstPrompt", "Please choose your rating first").object();
  Action(panel, "RateNowButton", "RATE NOW", [&rate] { rate.OnRateNowClick(); });
  Action(panel, "LaterButton", "LATER", [&rate] { rate.OnRateLaterClick(); });
  // The 300 is only text. Nothing here passes the sum to RateUsReward, so the wording has to be
  // kept in step with what is really paid.
  Object& reward = Dialog(panel, "RewardPanel", "THANK YOU!", "300 gold balls are yours.");
  reward.AddComponent<RateUsReward>();
  rate.rewardPopupPanel = &reward;
  Object* corner = canvas.Find("HomeScreen/Corner");
  menu.settingScreens.push_back(&panel);
  // The panel is opened as a setting screen first and the rating's own opening runs after it. The
  // panel was added to settingScreens above, so the menu knows it along with its other screens.
  Action(*corner, "RateButton", "RATE US", [&menu, &rate, &panel] {
    menu.OpenSettingScreen(panel);
    rate.OpenRatePanel();
  });
}

// Run this after the rating panel is built, because the panel is looked up once here, and before
// the daily bonus, whose share button looks for this screen's manager.
void MenuScene::BuildInformation(Object& canvas, GameMenuManager& menu) {
  Object& screen = ScreenParts::Node(canvas, "InformationScreen", false);
  InformationManager& information = screen.AddComponent<InformationManager>();
  information.informationScreen = &screen;
  information.ratePanel = canvas.Find("RatePanel");
  ScreenParts::Label(screen, "Heading", "INFORMATION");
  information.version = &ScreenParts::Label(screen, "Version");
  ScreenParts::Label(screen, "Credits", "A cricket game by Quillbury.");
  Action(screen, "PrivacyButton", "PRIVACY POLICY", [&information] { information.PrivacyPolicy(); });
  Action(screen, "ShareButton", "SHARE", [&information] { information.OnShareButtonClick(); });
  Action(screen, "RateButton", "RATE US", [&information] { information.QuillburyDotCom(); });
  // This button and the INFO button below are made without Action, so GameMenuManager::Clicking is
  // not applied to them.
  platform::ui::Button& close = ScreenParts::Press(screen, "CloseButton", "X");
  close.onClick.AddListener([&information] { information.CloseInformationScreen(); });
  Object* corner = canvas.Find("HomeScreen/Corner");
  menu.settingScreens.push_back(&screen);
  ScreenParts::Press(*corner, "InformationButton", "INFO").onClick.AddListener([&menu, &information, &screen] {
    menu.OpenSettingScreen(screen);
    information.OpenInformationScreen();
  });
}

// The back key looks at the dialogs in front of the home screen (the first entry, never examined).
void MenuScene::BuildQuit(Object& canvas) {
  // On an object of its own: it watches the key while its prompt is hidden.
  QuitGameController& quit = canvas.CreateChild("QuitGame").AddComponent<QuitGameController>();
  // The prompt is hidden twice over, since both QuitParent and the panel inside it start hidden.
  // Both have to be shown before the question appears.
  Object& parent = ScreenParts::Node(canvas, "QuitParent", false);
  quit.parentObj = &parent;
  Object& panel = Dialog(parent, "QuitPanel", "QUIT GAME?", "Do you really want to leave the game?");
  quit.quitPanel = &panel;
  Action(panel, "YesButton", "YES", [&quit] { quit.Yes(); });
  Action(panel, "NoButton", "NO", [&quit] { quit.No(); });
  Action(panel, "TigerleapButton", "TIGERLEAP", [&quit] { quit.Tigerleap(); });
  Action(panel, "StormwardenButton", "STORMWARDEN", [&quit] { quit.Stormwarden(); });
  // The order matters: HomeScreen must stay first, as that entry is skipped, and the prompt itself
  // comes second. The lookups are made once, so a screen built after this call would leave a null
  // entry; the quit prompt therefore comes after the screens named here. PopUps/Parent stands for
  // all the dialogs beneath it, while the under-construction dialog lies outside it and needs its
  // own entry.
  quit.allPanelsCollection = {canvas.Find("HomeScreen"), &panel, canvas.Find("SettingsScreen"), canvas.Find("GraphicsNotice"),
                              canvas.Find("RatePanel"), canvas.Find("InformationScreen"), canvas.Find("PopUps/Parent"),
                              canvas.Find("PopUps/UnderConstructionPanel")};
}
