/*
 * Fetches one statistic's top scores and turns the reply into list rows plus the user's own row.
 * Choosing a tab sets the current statistic and sends the query; the answer comes through the
 * backend's two events, heard only while the component is enabled. ReadScores turns the text into
 * plain data without touching the scene, and the Populate methods draw from it. The current
 * statistic is at once the query and the key of the scores read back.
 */
#include "backend/LeaderBoardController.h"

#include "backend/GSVManager.h"
#include "backend/LeaderBoardItemModel.h"
#include "backend/QBWPFBackend.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/PopUpsManager.h"
#include "platform/CosmeticRandom.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

using platform::Json;

namespace {

// An "_id" compared as text, whether sent as a text or a number.
std::optional<std::string> IdText(const Json::Value& object) {
  // The two forms match each other: 12 and "12" both give "12". A missing id, or one of another
  // kind such as 4.5, gives nothing.
  if (!object.is_object() || !object.contains("_id")) return std::nullopt;
  const Json::Value& id = object["_id"];
  if (id.is_string()) return id.get<std::string>();
  if (id.is_number_integer()) return std::to_string(id.get<long long>());
  return std::nullopt;
}

std::string TextOr(const Json::Value& object, const char* key, std::string fallback) {
  if (object.is_object() && object.contains(key) && object[key].is_string())
    return object[key].get<std::string>();
  return fallback;
}

}  // namespace

// Whole numbers are printed as integers and fractions as JSON writes them, so 4.5 gives "4.5".
// Null, true or a list gives nothing, which ReadScores treats as a fault in the row.
std::optional<std::string> LeaderBoardController::ScoreText(const Json::Value& row,
                                                            std::string_view statistic) {
  if (!row.is_object()) return std::nullopt;
  const auto found = row.find(std::string(statistic));
  if (found == row.end()) return std::nullopt;
  if (found->is_number_integer()) return std::to_string(found->get<long long>());
  if (found->is_number()) return found->dump();
  if (found->is_string()) return found->get<std::string>();
  return std::nullopt;
}

LeaderBoardController::ScoresReading LeaderBoardController::ReadScores(const std::string& text,
                                                                       std::string_view statistic) {
  ScoresReading reading;
  // For faults found before any row is read: the result then has no rows, no userStat and place
  // -1.
  auto refused = [&reading](std::string problem) {
    reading.problem = std::move(problem);
    return reading;
  };
  std::string error;
  const auto json = Json::Parse(text, error);
  if (!json) return refused("not JSON: " + error);
  if (!json->is_object() || !json->contains("data") || !(*json)["data"].is_object())
    return refused("no \"data\" object");
  const Json::Value& data = (*json)["data"];
  if (!data.contains("queryStat") || !data["queryStat"].is_array()) return refused("no \"queryStat\" list");
  if (data.contains("userStat")) reading.userStat = data["userStat"];
  const std::optional<std::string> me = IdText(reading.userStat);
  int k = 0;
  for (const Json::Value& row : data["queryStat"]) {
    // Tested before the row is read, so 100 rows pass whole and a 101st ends the reading with the
    // first 100 kept.
    if (k == kMaxRows) {
      reading.problem = "more than " + std::to_string(kMaxRows) + " rows";
      return reading;
    }
    const auto score = ScoreText(row, statistic);
    if (!row.is_object() || !row.contains("username") || !row["username"].is_string() || !score) {
      // A faulty third row has k 2, is reported as row 3, and leaves the first two rows in the
      // result.
      reading.problem = "row " + std::to_string(k + 1) + " has no user name or score";
      return reading;
    }
    // Without the test of me, a row with no id would equal a user with no id, both being empty,
    // and be marked as the user's.
    const bool inside = me && IdText(row) == me;
    if (inside) reading.place = k;
    reading.rows.emplace_back(TextOr(row, "current_team", ""), row["username"].get<std::string>(), k, *score,
                              inside);
    ++k;
  }
  return reading;
}

void LeaderBoardController::OnEnable() {
  completeListener_ = QBWPFBackend::onGetScoresComplete.AddListener(
      [this](const std::string& text) { onGetScoresComplete(text); });
  failedListener_ = QBWPFBackend::onGetScoresFailed.AddListener(
      [this](const std::string& error) { onGetScoresFailed(error); });
}

void LeaderBoardController::OnDisable() {
  QBWPFBackend::onGetScoresComplete.RemoveListener(completeListener_);
  QBWPFBackend::onGetScoresFailed.RemoveListener(failedListener_);
}

void LeaderBoardController::OpenLeaderBoard() {
  ScreenParts::Show(leaderBoardScreen, true);
  // The last visit's rows go at once, so the list is empty while the new query runs.
  DestroyRows();
  ShowThesePositionHolder(0);
}

void LeaderBoardController::ShowThesePositionHolder(int i) {
  // Keeps the cast inside the enum, since Name later indexes kParameterNames with the value
  // unchecked.
  if (i < 0 || i >= static_cast<int>(kParameterNames.size())) return;
  currentLeaderBoardParamemters = static_cast<leaderBoardParamemters>(i);
  for (std::size_t t = 0; t < tabs.size(); ++t)
    if (tabs[t]) tabs[t]->SetInteractable(static_cast<int>(t) != i);
  ScreenParts::Show(loadingScreen, true);
  if (QBWPFBackend* backend = QBWPFBackend::GetInstance())
    backend->GetScore(kTopRows, std::string(Name(currentLeaderBoardParamemters)));
}

void LeaderBoardController::CloseLeaderBoard() {
  ScreenParts::Show(leaderBoardScreen, false);
}

void LeaderBoardController::ShowGameServicesLeaderboard() {
  if (GSVManager* services = GSVManager::GetInstance()) services->ShowLeaderboard();
}

void LeaderBoardController::onGetScoresComplete(const std::string& text) {
  ScoresReading reading = ReadScores(text, Name(currentLeaderBoardParamemters));
  if (!reading.problem.empty())
    platform::Log::Warning("the leaderboard reply is not whole: {}", reading.problem);
  // Only the rows are moved out; userStat and place are still read from the reading below.
  modelList = std::move(reading.rows);
  DestroyRows();
  ScreenParts::Show(loadingScreen, false);
  PopulateAll();
  PopulateMe(reading.userStat, reading.place >= 0, reading.place);
}

void LeaderBoardController::onGetScoresFailed(const std::string& error) {
  platform::Log::Warning("the leaderboard could not be fetched: {}", error);
  ScreenParts::Show(loadingScreen, false);
  if (PopUpsManager* popUps = PopUpsManager::Instance())
    popUps->OpenErrorPop("SORRY!", "Some error occured, Please try later.");
}

void LeaderBoardController::DestroyRows() {
  if (!contentParentForItemViewPrefab) return;
  // A destroyed row leaves its parent at once, so the list is walked from its end.
  for (std::size_t i = contentParentForItemViewPrefab->childCount(); i-- > 0;) {
    platform::SceneObject* row = contentParentForItemViewPrefab->GetChild(i);
    // The template sits in the same list and must survive, or PopulateAll has nothing to copy.
    if (row && row != leaderBoardItemViewPrefab) runtime().Destroy(*row);
  }
}

void LeaderBoardController::PopulateAll() {
  if (!leaderBoardItemViewPrefab || !contentParentForItemViewPrefab) return;
  for (const LeaderboardModel& model : modelList) {
    platform::SceneObject* row =
        runtime().Instantiate(*leaderBoardItemViewPrefab, contentParentForItemViewPrefab);
    if (!row) continue;
    row->SetActive(true);
    if (auto* view = row->GetComponent<LeaderBoardItemModel>())
      view->PopulateLeaderBoardItemModel(model.country, model.userName, std::to_string(model.index),
                                         model.score, model.iAmInside);
  }
}

void LeaderBoardController::PopulateMe(const Json::Value& userStat, bool inside, int place) {
  if (!myLeaderboardRank) return;
  const GameMenuManager* menu = GameMenuManager::GetSharedInstance();
  // The row adds 1 itself, so place 4 is shown as 5. A drawn index starts at 250, so a user
  // outside the rows never gets a trophy.
  const int index = inside ? place : platform::CosmeticRandom::Range(kFakeIndexFrom, kFakeIndexTo + 1);
  // The team is the one selected in the menu, not the reply's, and the row is highlighted even for
  // a user outside the list. Without userStat the name is blank and the score "0".
  myLeaderboardRank->PopulateLeaderBoardItemModel(
      menu ? menu->SelectedTeamName : std::string(), TextOr(userStat, "username", ""), std::to_string(index),
      ScoreText(userStat, Name(currentLeaderBoardParamemters)).value_or("0"), true);
}
