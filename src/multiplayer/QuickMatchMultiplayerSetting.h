#pragma once
// The quick online match screen: the own eleven published, a random room in "QuickMatches" joined
// or made, the matchmaking status, and the wait for an opponent. When the other phone's eleven
// comes, a networked one-day match of two overs on Easy loads 3.5 s later with the queue paused;
// when nobody comes within the countdown, a single-player match against a random computer side.
#include <string>
#include <vector>

#include "data/PF_Player.h"
#include "match/MatchController.h"
#include "match/Stadium.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class QuickMatchMultiplayerSetting : public platform::Component,
                                     public platform::SingleInstance<QuickMatchMultiplayerSetting> {
 public:
  using Object = platform::SceneObject;

  static QuickMatchMultiplayerSetting* Instance() { return Get(); }

  // Seconds from the opponent (or the fallback) shown to the loading overlay, and from it to the load.
  static constexpr double kShowLoadingDelay = 3.0;
  static constexpr double kLoadDelay = 0.5;
  // The countdown stops, and the fallback starts, when it falls below this.
  static constexpr float kLastSecond = 5.0f;

  PlayerList myTeam;
  PlayerList opponentTeamFromNetworkController;
  platform::ui::Text* MyTeamName = nullptr;
  platform::ui::Image* MyTeamFlag = nullptr;
  platform::ui::Text* statusText = nullptr;
  platform::ui::Text* counterText = nullptr;
  int timeToWait = 30;
  float counterValue = 30.0f;
  bool isCounting = false;
  Object* waitingForOppTextObj = nullptr;
  platform::ui::Text* OpponentTeamName = nullptr;
  platform::ui::Image* OpponentTeamFlag = nullptr;
  int OversSelected = 2;
  MatchDifficulty DifficultySelected = MatchDifficulty::Easy;
  Stadium StadiumSelected = Stadium::EdenGardens;
  PitchCondition PitchSelected = PitchCondition::Dry;
  DayTime DayTimeSelected = DayTime::Day;
  platform::ui::Text* loadingText = nullptr;
  Object* waitText = nullptr;
  platform::ui::Image* loadingSlider = nullptr;
  Object* loadingScreen = nullptr;
  Object* backButton = nullptr;
  std::vector<std::string> allTeamNames;
  std::vector<std::string> allEnemyTeamsAvailable;
  PlayerList enemyTeam;

  // "Time Left : " and the whole seconds left.
  static std::string CounterLine(float secondsLeft);

  void ShowPreMatchMakingStatus(const std::string& status);
  void HidePreMatchMakingStatus();
  void StartCountDownTimer();
  // The opponent's eleven arrived: the networked match is set up and its load scheduled.
  void SetEnemyTeam(const PlayerList& team);
  // Nobody came: the single-player match against a drawn computer side.
  void StartFallbackMatch();
  void ShowLoadingScreen();
  void ShowLoadingScreenForFakeMultiplayer() { ShowLoadingScreen(); }
  void LoadSceneAsync();
  void BackToMainMenu();

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override;
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void ShowOpponent(const std::string& teamName);
  void CloseRoomAndHoldMessages();
};
