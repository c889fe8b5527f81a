#pragma once
// The phone-against-VR room screen: it joins the VR lobby, lists the rooms the VR application opened
// (by their seven-digit codes), creates a room whose code the VR player types, or joins a VR room by
// code, typed or picked from the list; it shows the start screen while both sides gather, and
// loads "VR_GamePlay" when either side starts the match. Six screens, exactly one shown at a time.
#include <optional>
#include <string>
#include <vector>

#include "data/PF_Player.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Event.h"

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace platform

class VRMultiplayerSettings : public platform::Component, public platform::SingleInstance<VRMultiplayerSettings> {
 public:
  using Object = platform::SceneObject;

  static VRMultiplayerSettings* Instance() { return Get(); }

  static constexpr const char* kVRSceneName = "VR_GamePlay";
  static constexpr double kLoadDelay = 0.1;
  static constexpr std::size_t kCodeLength = 7;
  static constexpr const char* kEnterCode = "Enter 7 Character Code";
  static constexpr const char* kOtherLeft = "Other Player Left Match!!!";

  // What the start screen shows in each state.
  struct StartPage {
    bool matchId = false;
    bool waitText = false;
    bool startButton = false;
    bool waitingNote = false;
  };
  // Nothing for a state off the table (0 to 2).
  static std::optional<StartPage> StartPageFor(int state);
  // The text the share sheet gets for the room.
  static std::string ShareText(const std::string& roomName);
  // The saved eleven appended to the team in batting order, each with fresh match counters.
  static void SortPlayersList(PlayerList& teamlist, const PlayerList& players);

  PlayerList myTeam;
  platform::ui::Text* MyTeamName = nullptr;
  platform::ui::Image* MyTeamFlag = nullptr;
  Object* waitingForOppTextObj = nullptr;
  Object* infoScreen = nullptr;
  Object* roomSelectScreen = nullptr;
  Object* roomJoinDetailsScreen = nullptr;
  Object* roomLoadingScreen = nullptr;
  Object* startMatchScreen = nullptr;
  Object* opponentLeftScreen = nullptr;
  Object* roomCreateFailedTextObj = nullptr;
  platform::ui::InputField* roomIdInputField = nullptr;
  platform::ui::Button* joinNowButton = nullptr;
  platform::ui::Text* idStatusText = nullptr;
  Object* content = nullptr;
  Object* roomObj = nullptr;
  platform::ui::Text* loadingStatusText = nullptr;
  Object* matchID_Obj = nullptr;
  Object* waitTextObj = nullptr;
  Object* startMatchButton = nullptr;
  platform::ui::Text* mID_Text = nullptr;
  platform::ui::Text* opponentLeftText = nullptr;
  std::string roomIDName = "default";
  std::string room_Name = "default";
  // Set while "VR_GamePlay" is being loaded.
  std::optional<float> asyncOpr;
  platform::ui::Text* loadingText = nullptr;
  platform::ui::Image* loadingSlider = nullptr;
  Object* loadingScreen = nullptr;

  void FillTeamData();
  void SetLocalPlayerCustomProperties() const;

  void ShowRoomSelectScreen(bool ShowErrorMessage, const std::string& errorMessage);
  void ShowRoomSelectScreenOnBackPress() { ShowRoomSelectScreen(false, ""); }
  void ShowInfoScreen();
  void ShowRoomJoinDetailsScreen();
  void ShowOpponentLeftScreen();
  void ShowRoomLoadingScreen(const std::string& message);
  void ShowStartMatchScreen(const std::string& roomName, int state);
  // The controller's VR rooms as entries of the list.
  void ShowRoomList(const std::vector<PF_NetworkController::RoomEntry>& entries);

  void CreateMatch();
  void JoinMatch() { ShowRoomJoinDetailsScreen(); }
  void SetRoomID(const std::string& value);
  void JoinRoom();
  void OnJoinRoomFailed(const std::string& errorMessage);
  void OnShareButtonClick();
  void StartMatch();
  void LoadVRGamePlay();
  void LoadSceneAsync();
  void LeaveMatch();
  void BackToMainMenu();
  void BackToMainMenuFromLoading();

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void ShowOnly(Object* screen);
  void ToMainMenu();

  platform::ui::ListenerId matchStarted_ = 0;
};
