// The backend leaderboard: nine statistic tabs, the top ten rows, the user's own row under them, a
// loading cover and the game-services button; opened from the home screen's corner.
#include <string>

#include "backend/LeaderBoardController.h"
#include "backend/UserRegistrationController.h"
#include "backend/LeaderBoardItemModel.h"
#include "data/PF_BackendData.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using Object = platform::SceneObject;

// A caption's position is the number its tab passes to the controller: "SIXES" stands third, so
// its tab is Tab2 and calls ShowThesePositionHolder(2). Moving a caption changes which number it
// sends.
constexpr const char* kTabCaptions[] = {"WINS",     "ONLINE WINS", "SIXES",    "FOURS",  "BEST SCORE",
                                        "THIRTIES", "FIFTIES",     "HUNDREDS", "WICKETS"};

constexpr const char* kRowTemplate = "LeaderboardRow";

// A row's parts on `row`; the list's rows are copies of the template built so.
LeaderBoardItemModel& FillRow(Object& row) {
  // The view stores bare addresses of parts placed under `row`, so those parts must last as long
  // as the view uses them.
  auto& view = row.AddComponent<LeaderBoardItemModel>();
  view.bgBarImg = &ScreenParts::Picture(row, "Bar");
  view.smallBgImg = &ScreenParts::Picture(row, "Badge");
  view.positionIndexTxt = &ScreenParts::Label(row, "Position");
  // The array's size sets the number of trophies, while the sprite's digit is read from "123", so
  // the array may hold three at most. With i = 0 the part is Trophy1 and its sprite
  // Leaderboard/Trophy1.
  for (std::size_t i = 0; i < view.trophies.size(); ++i) {
    view.trophies[i] = &ScreenParts::Picture(row, "Trophy" + std::to_string(i + 1));
    view.trophies[i]->SetSprite(std::string("Leaderboard/Trophy") + ("123"[i]));
    view.trophies[i]->object().SetActive(false);
  }
  view.flag = &ScreenParts::Picture(row, "Flag");
  view.countryName = &ScreenParts::Label(row, "Country");
  view.nameTxt = &ScreenParts::Label(row, "Name");
  view.scoreText = &ScreenParts::Label(row, "Score");
  return view;
}

}  // namespace

void MenuScene::BuildLeaderboard(Object& canvas, GameMenuManager& menu) {
  Object& screen = ScreenParts::Node(canvas, "LeaderBoardScreen", false);
  auto& board = screen.AddComponent<LeaderBoardController>();
  board.leaderBoardScreen = &screen;
  ScreenParts::Label(screen, "Heading", "LEADERBOARD");

  Object& tabs = ScreenParts::Node(screen, "Tabs");
  for (int i = 0; i < static_cast<int>(std::size(kTabCaptions)); ++i) {
    platform::ui::Button& tab = ScreenParts::Press(tabs, "Tab" + std::to_string(i), kTabCaptions[i]);
    // `i` is copied because the loop goes on changing it. `board` is a reference to the component,
    // so capturing it stays valid after this function returns.
    tab.onClick.AddListener([&board, i] { board.ShowThesePositionHolder(i); });
    GameMenuManager::Clicking(tab);
    board.tabs.push_back(&tab);
  }

  Object& list = ScreenParts::Node(screen, "List");
  board.contentParentForItemViewPrefab = &list;
  platform::Runtime& runtime = canvas.runtime();
  // Registered just once per registry: a menu built again finds the name taken and uses the
  // template already there. This has to come before Instantiate, which asks for the same name.
  if (!runtime.registry().FindTemplate(kRowTemplate))
    runtime.registry().AddTemplate(kRowTemplate, [](Object& row) { FillRow(row); });
  // The pattern row lives inside the list itself, hidden so that it does not show as an empty
  // entry.
  board.leaderBoardItemViewPrefab = runtime.Instantiate(kRowTemplate, &list);
  board.leaderBoardItemViewPrefab->SetActive(false);
  // The user's own row gets the same parts from FillRow but hangs on the screen, outside the list,
  // so it is not one of the list's children.
  board.myLeaderboardRank = &FillRow(ScreenParts::Node(screen, "MyRank"));

  platform::ui::Button& services = ScreenParts::Press(screen, "GameServicesButton", "GAME SERVICES");
  services.onClick.AddListener([&board] { board.ShowGameServicesLeaderboard(); });
  GameMenuManager::Clicking(services);
  platform::ui::Button& close = ScreenParts::Press(screen, "CloseButton", "X");
  close.onClick.AddListener([&board, &menu] {
    board.CloseLeaderBoard();
    menu.BackToMainMenu();
  });
  GameMenuManager::Clicking(close);

  // Under the dialogs, so a failed fetch's message shows over it.
  if (const Object* popUps = canvas.Find("PopUps")) screen.SetSiblingIndex(popUps->siblingIndex());

  // Made after the tabs, rows and buttons, so it follows them in sibling order.
  Object& loading = ScreenParts::Node(screen, "Loading", false);
  ScreenParts::Label(loading, "Message", "Loading...");
  board.loadingScreen = &loading;

  // Signed in, the leaderboard opens; signed out, the account screen comes first and opens it after.
  Object* corner = canvas.Find("HomeScreen/Corner");
  platform::ui::Button& open = ScreenParts::Press(*corner, "LeaderboardButton", "LEADERBOARD");
  UserRegistrationController* account = UserRegistrationController::GetInstance();
  // Gives the account screen the board, so that it has something to open once sign-up is done;
  // there may be no account controller at all.
  if (account) account->leaderboard = &board;
  open.onClick.AddListener([&board, &menu, account] {
    // Looked up at each press, not while building, because the user may sign in or out in between.
    // A missing roster counts as signed out, like an empty token; with no account controller
    // either, the press does nothing.
    PF_BackendData* roster = PF_BackendData::GetSharedInstance();
    if (!roster || roster->Token().empty()) {
      if (account) account->OpenSignUpScreen("leaderboard");
      return;
    }
    menu.CurrentMenuState = GameMenuManager::MenuState::ProfileScreen;
    menu.homeScreen->SetActive(false);
    board.OpenLeaderBoard();
  });
  GameMenuManager::Clicking(open);
}
