#pragma once
// Reading the statistics screen of the menu scene the way the player sees it: its rows and cells
// as texts, its tabs and panels as shown or not.
#include <stdexcept>
#include <string>
#include <vector>

#include "data/PlayerStatsScreen.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

namespace testing_support {

inline const std::string kStatsScreen = std::string("Canvas/") + PlayerStatsScreen::kScreen;
inline const std::string kSinglePlayerRows = kStatsScreen + "/Panels/MatchesPanel/SinglePlayerView/Content";
inline const std::string kMultiplayerRows = kStatsScreen + "/Panels/MatchesPanel/MultiplayerView/Content";
inline const std::string kCareerTables = kStatsScreen + "/Panels/CareerPanel/CareerView/Content";
inline const std::string kSquadRows = kStatsScreen + "/Panels/PlayersPanel/PlayerList/Content";
inline const std::string kPlayerCareer = kStatsScreen + "/Panels/PlayersPanel/PlayerCareer/Content";

inline platform::SceneObject& StatsObject(const std::string& path) {
  platform::SceneObject* object = platform::Runtime::Current().Find(path);
  if (!object) throw std::runtime_error("no object at " + path);
  return *object;
}

inline std::string TextOf(const platform::SceneObject& object) {
  const auto* text = object.GetComponent<platform::ui::Text>();
  return text ? text->text() : "";
}

// The texts of each row's children, from child `from` on.
inline std::vector<std::vector<std::string>> RowTexts(const std::string& path, std::size_t from = 1) {
  const platform::SceneObject& parent = StatsObject(path);
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = from; i < parent.childCount(); ++i) {
    std::vector<std::string> texts;
    const platform::SceneObject& row = *parent.GetChild(i);
    for (std::size_t c = 0; c < row.childCount(); ++c)
      if (row.GetChild(c)->GetComponent<platform::ui::Text>()) texts.push_back(TextOf(*row.GetChild(c)));
    rows.push_back(texts);
  }
  return rows;
}

// The value of the cell labelled `label` under `path`; "(none)" when no cell has that label.
inline std::string CellValue(const std::string& path, const std::string& label) {
  for (const auto& cell : RowTexts(path, 0))
    if (cell.size() == 2 && cell[0] == label) return cell[1];
  return "(none)";
}

inline bool Shown(const std::string& path) { return StatsObject(path).activeInHierarchy(); }

}  // namespace testing_support
