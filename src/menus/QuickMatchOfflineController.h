#pragma once
// The quick-match set-up of the menus: a one-day or twenty-over match (the mode the home screen's
// button chose) against a computer side picked on the flag list, with overs, difficulty, stadium
// (its own page: only bought stadiums), pitch and time of day. "Play" takes three presses: the
// stadium page, the confirmation with the choices and the fee, then the fee paid and the match
// handed over. While the test-match set-up shows, "play" is its own.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/EnumNames.h"
#include "match/MatchController.h"
#include "menus/MatchHandOver.h"
#include "menus/MatchMode.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class TestMatchScreenController;

class QuickMatchOfflineController : public platform::Component,
                                    public platform::SingleInstance<QuickMatchOfflineController> {
 public:
  using Object = platform::SceneObject;

  static QuickMatchOfflineController* instance() { return Get(); }
  static QuickMatchOfflineController* GetInstance() { return Get(); }

  // Their values are the match controller's, copied as numbers.
  enum class MatchDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };
  enum class PitchCondition : std::int32_t { Dry = 0, Dusty = 1, Green = 2 };
  enum class DayTime : std::int32_t { Day = 0, Night = 1, DaynNight = 2 };
  enum class MatchPrices : std::int32_t {
    OverTwo = 50,
    OverFive = 100,
    OverTen = 150,
    over15 = 200,
    Over20 = 250,
    Over30 = 300,
    Over50 = 350,
    Over60 = 500,
    Over90 = 750
  };

  // One stadium tile, indexed by Stadium.
  struct StadiumUIBlockIVew {
    platform::ui::Image* stadiumImg = nullptr;
    Object* lockedObj = nullptr;
    Object* priceObj = nullptr;
    platform::ui::Text* priceTxt = nullptr;
  };

  // What a press of "play" does where the set-up stands.
  enum class PlayStep { TestMatchPlays, OpenStadiumPage, OpenConfirmation, RefuseFee, StartMatch };
  struct PlayState {
    bool testMatchShowing = false;
    bool stadiumPageShowing = false;
    bool confirmationShowing = false;
    int balls = 0;
    int fee = 0;
  };
  static PlayStep NextPlayStep(const PlayState& state);
  // The fee an over choice sets, and the fee a mode's set-up opens with.
  static int PriceForOvers(int overs);
  static int OpeningFee(MatchMode mode);
  // The overs a mode offers on its buttons.
  static std::vector<int> OversOffered(MatchMode mode);

  TestMatchScreenController* testMatch = nullptr;
  // One opponent entry per available team, in the configuration's order.
  std::vector<Object*> enemy_TeamButtonPanelChildren;
  Object* playerPanelContent = nullptr;
  Object* EnemyPanelContent = nullptr;
  PlayerList myTeam;
  PlayerList enemyTeam;
  Object* QuickMatchScreenGO = nullptr;
  platform::ui::Text* MyTeamName = nullptr;
  platform::ui::Image* MyTeamFlag = nullptr;
  platform::ui::Text* OpponentTeamName = nullptr;
  std::string DefaultOpponentTeam = "Australia";
  platform::ui::Text* HeadingText = nullptr;
  // The over groups: 0 one-day, 1 twenty-over.
  std::array<Object*, 2> chooseOvers_GO{};
  int DefaultNumOfOvers = 5;
  int DefaultNumOfOvers_t20 = 2;
  std::vector<platform::ui::Button*> OversButtons;
  std::vector<platform::ui::Button*> OversButtons_t20;
  int OversSelected = 2;
  MatchDifficulty DefaultDifficulty = MatchDifficulty::Easy;
  std::vector<platform::ui::Button*> DifficultyButtons;
  MatchDifficulty DifficultySelected = MatchDifficulty::Easy;
  int matchPrice = 100;
  Object* SelectStadiumScreenGO = nullptr;
  Stadium DefaultStadium = Stadium::EdenGardens;
  std::vector<platform::ui::Button*> StadiumButtons;
  std::vector<StadiumUIBlockIVew> stadiumBlocks;
  Stadium StadiumSelected = Stadium::EdenGardens;
  PitchCondition DefaultPitch = PitchCondition::Dry;
  std::vector<platform::ui::Button*> PitchButtons;
  PitchCondition PitchSelected = PitchCondition::Dry;
  DayTime DefaultDayTime = DayTime::Day;
  std::vector<platform::ui::Button*> DayTimeButtons;
  DayTime DayTimeSelected = DayTime::Day;
  Object* loadingScreen = nullptr;
  platform::ui::Text* loadingText = nullptr;
  platform::ui::Image* loadingSlider = nullptr;
  Object* ActivatedOpTeamSelector = nullptr;
  // The gold balls the user holds, beside the fee.
  platform::ui::Text* balanceText = nullptr;

  void ChooseOverClicked(int overs);
  void ChooseOverClicked_T20(int overs);
  void ChooseDifficultyClicked(int difficulty);
  // Ignored for a stadium the locker room has not sold the user.
  void ChooseStadiumClicked(int stadium);
  void ChoosePitchConditionClicked(int pitch);
  void ChooseDayTimeClicked(int dayTime);
  void SetMatchPrice(int price);
  // The "play" of both pages and of the confirmation.
  void CreateQuickOfflineMatch();
  void BackToMainMenu();
  void ChangeDefaultTeam();
  // The opponent's eleven from its team name; empty: the user's own eleven.
  void FillTeamData(const std::string& teamName);
  void LoadNextScene();
  // Shows the loading overlay at the match scene's share of the load.
  void ShowLoading();

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override;
  void OnStart() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void FillOpponentButtons();
  void RefreshStadiumTiles();
  void ShowBalance();
  void OpenConfirmation();
  void StartMatch();
  MatchHandOver::Choices Choices() const;
};

template <>
struct EnumEntries<QuickMatchOfflineController::MatchDifficulty> {
  using E = QuickMatchOfflineController::MatchDifficulty;
  static constexpr std::array values{std::pair{E::Easy, std::string_view("Easy")}, std::pair{E::Medium, std::string_view("Medium")},
                                     std::pair{E::Hard, std::string_view("Hard")}, std::pair{E::Expert, std::string_view("Expert")}};
};

template <>
struct EnumEntries<QuickMatchOfflineController::PitchCondition> {
  using E = QuickMatchOfflineController::PitchCondition;
  static constexpr std::array values{std::pair{E::Dry, std::string_view("Dry")}, std::pair{E::Dusty, std::string_view("Dusty")},
                                     std::pair{E::Green, std::string_view("Green")}};
};

template <>
struct EnumEntries<QuickMatchOfflineController::DayTime> {
  using E = QuickMatchOfflineController::DayTime;
  static constexpr std::array values{std::pair{E::Day, std::string_view("Day")}, std::pair{E::Night, std::string_view("Night")},
                                     std::pair{E::DaynNight, std::string_view("DaynNight")}};
};
