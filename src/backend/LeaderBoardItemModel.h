#pragma once
// One row of the backend leaderboard: flag, country, name, score and position (the index plus 1),
// a trophy for the first three places, and a yellow bar for the signed-in user's row.
#include <array>
#include <string>

#include "platform/Component.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

class LeaderBoardItemModel : public platform::Component {
 public:
  platform::ui::Text* nameTxt = nullptr;
  platform::ui::Text* scoreText = nullptr;
  platform::ui::Text* positionIndexTxt = nullptr;
  platform::ui::Image* flag = nullptr;
  platform::ui::Text* countryName = nullptr;
  // First, second and third place.
  std::array<platform::ui::Image*, 3> trophies{};
  std::string yellowImg = "Leaderboard/RowYellow";
  std::string greyImg = "Leaderboard/RowGrey";
  std::string smallYellowImg = "Leaderboard/BadgeYellow";
  platform::ui::Image* bgBarImg = nullptr;
  platform::ui::Image* smallBgImg = nullptr;

  // `index` is the 0-based place as text; one that does not parse counts as 0.
  void PopulateLeaderBoardItemModel(const std::string& countryname, const std::string& UserName,
                                    const std::string& index, const std::string& score, bool iAmInside);
};
