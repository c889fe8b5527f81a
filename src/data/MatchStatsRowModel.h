#pragma once
// One row of the statistics screen's match tables: a team and its played, won, lost, net and win
// figures, written in that order.
#include <string>

#include "platform/Component.h"

namespace platform::ui {
class Text;
}

class MatchStatsRowModel : public platform::Component {
 public:
  platform::ui::Text* countryNameTxt = nullptr;
  platform::ui::Text* matchesPlayedTxt = nullptr;
  platform::ui::Text* matchesWonTxt = nullptr;
  platform::ui::Text* matchesLostTxt = nullptr;
  platform::ui::Text* netRateTxt = nullptr;
  platform::ui::Text* winRateTxt = nullptr;

  void SetValues(std::string countryName, std::string matchesPlayed, std::string matchesWon,
                 std::string matchesLost, std::string netRate, std::string winRate);
};
