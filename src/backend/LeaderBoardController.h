#pragma once
// The main menu's backend leaderboard: nine tabs of statistics, the top ten users of the chosen one
// from the backend, and under them the signed-in user's own row. A user outside the top ten is
// shown at a made-up position from 251 to 500, drawn anew at each reply. A reply that cannot be
// read fully still shows the rows read before the fault, and the own row.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Json.h"
#include "platform/ui/Event.h"

class LeaderBoardItemModel;
namespace platform::ui {
class Button;
}

class LeaderBoardController : public platform::Component {
 public:
  // The value's name is both the query sent and the key of the score in each row.
  enum class leaderBoardParamemters {
    s_total_matches_won = 0,
    m_total_matches_won = 1,
    ba_total_six = 2,
    ba_total_four = 3,
    ba_best_batting_figures = 4,
    ba_thirty_scored = 5,
    ba_fifty_scored = 6,
    ba_hundred_scored = 7,
    bo_total_wicket_taken = 8,
  };
  static constexpr std::array<std::string_view, 9> kParameterNames{
      "s_total_matches_won", "m_total_matches_won",     "ba_total_six",
      "ba_total_four",       "ba_best_batting_figures", "ba_thirty_scored",
      "ba_fifty_scored",     "ba_hundred_scored",       "bo_total_wicket_taken"};
  static std::string_view Name(leaderBoardParamemters parameter) {
    return kParameterNames[static_cast<std::size_t>(parameter)];
  }
  static constexpr int kTopRows = 10;
  // A reply is read no further: a server answers kTopRows, and no list is built without end.
  static constexpr int kMaxRows = 100;
  // The made-up index of a user outside the returned rows: 250..499, shown as 251..500.
  static constexpr int kFakeIndexFrom = 250;
  static constexpr int kFakeIndexTo = 499;

  struct LeaderboardModel {
    LeaderboardModel(std::string country, std::string userName, int index, std::string score, bool iAmInside)
        : index(index),
          userName(std::move(userName)),
          score(std::move(score)),
          country(std::move(country)),
          iAmInside(iAmInside) {}
    int index;
    std::string userName;
    std::string score;
    std::string country;
    bool iAmInside;
    friend bool operator==(const LeaderboardModel&, const LeaderboardModel&) = default;
  };

  // A scores reply as read: the rows up to the first fault, the user's own statistics, and the
  // user's place among the rows (-1 when absent).
  struct ScoresReading {
    std::vector<LeaderboardModel> rows;
    platform::Json::Value userStat;
    int place = -1;
    // Empty when the whole reply was read.
    std::string problem;
  };
  static ScoresReading ReadScores(const std::string& text, std::string_view statistic);
  // A score as the row shows it: a number or a text; nothing else.
  static std::optional<std::string> ScoreText(const platform::Json::Value& row, std::string_view statistic);

  // A row's template, inside the list and hidden.
  platform::SceneObject* leaderBoardItemViewPrefab = nullptr;
  platform::SceneObject* contentParentForItemViewPrefab = nullptr;
  platform::SceneObject* leaderBoardScreen = nullptr;
  platform::SceneObject* loadingScreen = nullptr;
  LeaderBoardItemModel* myLeaderboardRank = nullptr;
  leaderBoardParamemters currentLeaderBoardParamemters = leaderBoardParamemters::s_total_matches_won;
  std::vector<LeaderboardModel> modelList;
  // The nine tabs; the current one is not pressable.
  std::vector<platform::ui::Button*> tabs;

  void OpenLeaderBoard();
  // The tabs pass 0 to 8.
  void ShowThesePositionHolder(int i);
  void CloseLeaderBoard();
  // The game-services leaderboards (their own screen).
  void ShowGameServicesLeaderboard();

  void onGetScoresComplete(const std::string& text);
  void onGetScoresFailed(const std::string& error);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DestroyRows();
  void PopulateAll();
  void PopulateMe(const platform::Json::Value& userStat, bool inside, int place);

  platform::ui::ListenerId completeListener_ = 0;
  platform::ui::ListenerId failedListener_ = 0;
};
