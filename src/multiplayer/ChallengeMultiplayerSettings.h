#pragma once
// The challenge-a-friend screen: the host picks overs, stadium, pitch and time of day, pays the fee
// and gets a room named by a random seven-digit code that it shares as a link; the friend types
// the code or comes by the link. With both in the room each shows the other's team and the friend
// takes the host's settings from the host's "p_" properties; the host's Start sends
// "StartChallengeMatch" to both phones, which pause the queue on receiving it and then load "Gameplay".
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/PF_Player.h"
#include "match/MatchController.h"
#include "match/Stadium.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/net/NetTypes.h"

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace platform

class ChallengeMultiplayerSettings : public platform::Component,
                                     public platform::SingleInstance<ChallengeMultiplayerSettings> {
 public:
  using Object = platform::SceneObject;

  static ChallengeMultiplayerSettings* Instance() { return Get(); }

  static constexpr const char* kStartCall = "StartChallengeMatch";
  static constexpr double kStartDelay = 0.1;
  static constexpr double kLoadDelay = 0.5;
  static constexpr std::size_t kCodeLength = 7;
  static constexpr const char* kOpponentLeftHost = "Opponent Has Left The Match!\nFind Other!";
  static constexpr const char* kOpponentLeftFriend = "Opponent Has Left The Match!";
  static constexpr const char* kEnterCode = "Enter 7 Character Code";
  // The address a shared challenge link begins with.
  static constexpr const char* kDeepLinkAddress = "cricket://challenge";

  // The over buttons' overs, in button order, and each one's fee.
  struct OverChoice {
    int overs;
    int fee;
  };
  static constexpr std::array<OverChoice, 6> kOverChoices{{{2, 200}, {5, 250}, {10, 300}, {20, 350}, {30, 400}, {50, 500}}};
  // The over button a number of overs marks: its row, or button 0 for an overs count off the table.
  static std::size_t OverButtonFor(int overs);
  static std::optional<int> FeeFor(int overs);

  // What the start page shows in each state.
  struct StartPage {
    bool roomCodeBox = false;
    bool hostAwaited = false;
    bool startButton = false;
    const char* opponentLeft = "";
    bool opponentShown = false;
  };
  // Nothing for a state off the table (0 to 4).
  static std::optional<StartPage> StartPageFor(int state);

  // The match settings as "p_" properties, and read back from the host's; nothing when the host's
  // are missing, of another type or out of range.
  struct Settings {
    int totalOvers = 2;
    Stadium stadium = Stadium::QBW;
    PitchCondition pitch = PitchCondition::Dry;
    DayTime dayTime = DayTime::Day;
  };
  static platform::net::PropertyTable SettingsProperties(const Settings& settings);
  static std::optional<Settings> ReadSettings(const platform::net::PropertyTable& properties);
  // The text the share sheet gets for the room.
  static std::string ShareText(const std::string& roomName);

  PlayerList myTeam;
  PlayerList opponentTeamFromNetworkController;
  platform::ui::Text* MyTeamName = nullptr;
  platform::ui::Image* MyTeamFlag = nullptr;
  Object* waitingForOppTextObj = nullptr;
  platform::ui::Text* OpponentTeamName = nullptr;
  platform::ui::Image* OpponentTeamFlag = nullptr;
  Object* roomSelectScreen = nullptr;
  Object* roomPropertiesScreen = nullptr;
  Object* roomJoinDetailsScreen = nullptr;
  Object* roomLoadingScreen = nullptr;
  Object* startMatchScreen = nullptr;
  Object* roomCreateFailedTextObj = nullptr;
  platform::ui::InputField* roomIdInputField = nullptr;
  platform::ui::Button* joinNowButton = nullptr;
  platform::ui::Text* idStatusText = nullptr;
  platform::ui::Text* loadingStatusText = nullptr;
  Object* matchID_Obj = nullptr;
  Object* waitTextObj = nullptr;
  Object* startMatchButton = nullptr;
  platform::ui::Text* opponentLeftText = nullptr;
  platform::ui::Text* mID_Text = nullptr;
  int MatchPrice = 200;
  std::array<const char*, 3> Daytime{"Day", "Night", "Day & Night"};
  int totalOvers = 2;
  std::vector<platform::ui::Button*> allOverButtonsImage;
  platform::ui::Text* ss_TotalOversText = nullptr;
  Stadium stadiumSelected = Stadium::QBW;
  std::vector<platform::ui::Button*> allStadiumButtons;
  platform::ui::Text* ss_SelectedStadiumText = nullptr;
  PitchCondition pitchSelected = PitchCondition::Dry;
  std::vector<platform::ui::Button*> allPitchButtonsImage;
  DayTime matchTimeSelected = DayTime::Day;
  std::vector<platform::ui::Button*> allDayTimeButtonsImage;
  platform::ui::Text* ss_SummaryText = nullptr;
  platform::ui::Text* loadingText = nullptr;
  platform::ui::Image* loadingSlider = nullptr;
  Object* loadingScreen = nullptr;
  std::string roomIDName = "default";
  std::string room_Name = "default";

  void SetOvers(int overs);
  void SetStadium(int stadium);
  void SetPitch(int pitch);
  void SetMatchTime(int time);
  void ShowRoomPropertiesScreen();
  void JoinMatch();
  void SetRoomID(const std::string& text);
  void JoinRoom();
  void OpenMPMatchPanel();
  void CreateChallengeAFriendMatch();
  void CreateMatch();
  void StartMultiplayerChallengeAFriendMatch();
  void SendStartCall();
  // The remote call, on both phones.
  void StartChallengeMatch();
  void LoadGameplay();
  void OnShareButtonClick();
  void LeaveMatch();
  void ShowRoomSelectScreenOnBackPress();
  void BackToMainMenu();
  void BackToMainMenuFromLoading();

  void ShowRoomSelectScreen(bool showError, const std::string& message);
  void ShowRoomLoadingScreen(const std::string& text);
  void ShowRoomJoinDetailsScreen();
  void ShowStartMatchScreen(const std::string& roomName, int state);
  void OnJoinRoomFailed(const std::string& message);
  void SetEnemyTeam(const PlayerList& team);

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override;
  void OnStart() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void ShowOnly(Object* page);
  // The main menu's home screen again, this one hidden.
  void ToMainMenu();
  void PublishSettings() const;
  void ShowSummary();
  void ShowWaiting();
  void ShowOpponent();
  Settings Current() const;
};
