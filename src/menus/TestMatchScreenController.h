#pragma once
// The five-day match set-up of the menus: the opponent on a one-at-a-time carousel that never
// offers the user's own team, the two sides' strengths side by side with star rows, then the
// overs of a day, difficulty, pitch and a bought stadium (on the pager). Its fee is
// 300 gold balls; "play" opens the confirmation, and a second press pays and hands the match over.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "match/MatchController.h"
#include "menus/MatchHandOver.h"
#include "menus/QuickMatchOfflineController.h"
#include "platform/Color.h"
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

class TestMatchScreenController : public platform::Component,
                                  public platform::SingleInstance<TestMatchScreenController> {
 public:
  using Object = platform::SceneObject;
  using Tile = QuickMatchOfflineController::StadiumUIBlockIVew;

  static TestMatchScreenController* instance() { return Get(); }
  static TestMatchScreenController* GetInstance() { return Get(); }

  static constexpr int kFee = 300;
  static constexpr int kStarsPerRow = 5;
  // A star stands for this much combined strength.
  static constexpr float kStrengthPerStar = 20;
  static const std::vector<int>& OversOffered();

  // The fill of each star of a row for a combined strength: 0 hidden, else its fill.
  static std::array<float, kStarsPerRow> StarFills(float combinedStrength);
  // How a pair of strengths is coloured, mine first.
  enum class Shade { Smaller, Larger, Equal };
  static std::array<Shade, 2> Compare(int mine, int theirs);
  // The carousel position one step (+1 or -1) on, wrapping at both ends and passing over the
  // user's own team; `index` itself when no other team is on offer.
  static std::size_t StepOpponent(std::size_t index, int step, const std::vector<std::string>& teams,
                                  const std::string& own);

  Object* TestMatchScreen = nullptr;
  platform::ui::Text* MyTeamName = nullptr;
  platform::ui::Image* MyTeamFlag = nullptr;
  PlayerList myTeam;
  PlayerList enemyTeam;
  int DefaultNumOfOvers = 30;
  std::vector<platform::ui::Button*> OversButtons;
  // A day's overs are chosen from the first showing on, so a press before the first frame plays a day.
  int OversSelected = DefaultNumOfOvers;
  QuickMatchOfflineController::MatchDifficulty DefaultDifficulty = QuickMatchOfflineController::MatchDifficulty::Easy;
  std::vector<platform::ui::Button*> DifficultyButtons;
  QuickMatchOfflineController::MatchDifficulty DifficultySelected = QuickMatchOfflineController::MatchDifficulty::Easy;
  int matchPrice = kFee;
  QuickMatchOfflineController::PitchCondition DefaultPitch = QuickMatchOfflineController::PitchCondition::Dry;
  std::vector<platform::ui::Button*> PitchButtons;
  QuickMatchOfflineController::PitchCondition PitchSelected = QuickMatchOfflineController::PitchCondition::Dry;
  Stadium DefaultStadium = Stadium::EdenGardens;
  std::vector<Tile> stadiumBlocks;
  Stadium StadiumSelected = Stadium::EdenGardens;
  Object* loadingScreen = nullptr;
  platform::ui::Text* loadingText = nullptr;
  platform::ui::Image* loadingSlider = nullptr;
  // One carousel entry per available team; child 0 its name.
  std::vector<Object*> enemy_TeamButtonPanelChildren;
  std::size_t opponentTeamIndex = 0;
  std::vector<std::string> enemyTeams;
  // The stadium last picked on the pager.
  std::size_t stadiumIndex = 0;
  std::vector<platform::ui::Image*> myStars;
  std::vector<platform::ui::Image*> enemyStars;
  platform::ui::Text* overallPower = nullptr;
  platform::ui::Text* batingPower = nullptr;
  platform::ui::Text* bowlingPower = nullptr;
  platform::ui::Text* fieldingPower = nullptr;
  platform::Color smallerValueColor{231, 76, 60, 255};
  platform::Color largerValueColor{46, 204, 113, 255};
  platform::Color equivalentValueColor{242, 183, 5, 255};
  platform::ui::Text* enemyOverallPower = nullptr;
  platform::ui::Text* enemyBatingPower = nullptr;
  platform::ui::Text* enemybowlingPower = nullptr;
  platform::ui::Text* enemyfieldingPower = nullptr;
  Object* chooseTeamPanel = nullptr;
  Object* otherSettingsPanel = nullptr;
  // The play button, hidden while a stadium the user does not own is chosen.
  Object* tickBtn = nullptr;
  platform::ui::Text* priceTxt = nullptr;

  void SelectPreviousTeam() { StepTeam(-1); }
  void SelectNextTeam() { StepTeam(+1); }
  void ChooseOverClicked(int overs);
  void SelectOverBtn(int index);
  void ChooseDifficultyClicked(int difficulty);
  void ChoosePitchConditionClicked(int pitch);
  void ChooseStadiumClicked(int stadium);
  void SetMatchPrice(int price);
  void ShowChooseTeamPanel();
  void ShowOtherSettingsPanel();
  void BackToMainMenu();
  void ChangeDefaultTeam();
  // The confirmation first, then the fee and the hand-over.
  void CreatTestMatch();
  void LoadNextScene();
  void ShowLoading();

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override;
  void OnStart() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void StepTeam(int step);
  void SetOpponentTeam();
  void ShowOpponent();
  void RefreshStadiumTiles();
  void ShowStrengths(const std::string& team, platform::ui::Text* overall, platform::ui::Text* batting,
                     platform::ui::Text* bowling, platform::ui::Text* fielding, const std::vector<platform::ui::Image*>& stars);
  void ShadeStrengths();
  std::string OwnTeam() const;
  MatchHandOver::Choices Choices() const;
};
