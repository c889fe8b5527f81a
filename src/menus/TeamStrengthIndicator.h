#pragma once
// The team-strength bars of the country pick: batting, bowling, fielding and combined strength as
// bars of stars, each for the team as it stands (with its percentage) and with full upgrades. A
// strength of 0 to 100 fills a star per 20, the last one partly. The newest bars are the instance.
#include <array>
#include <vector>

#include "platform/Component.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

class TeamStrengthIndicator : public platform::Component {
 public:
  using Stars = std::vector<platform::ui::Image*>;

  static TeamStrengthIndicator* GetInstance() { return instance; }

  Stars battingObjects, bowlingObjects, fieldingObjects, CombineObjects;
  Stars battingFullObjects, bowlingFullObjects, fieldingFullObjects, CombineFullObjects;
  platform::ui::Text* battingPercentageTxt = nullptr;
  platform::ui::Text* bowlingPercentageTxt = nullptr;
  platform::ui::Text* fieldingPercentageTxt = nullptr;
  platform::ui::Text* combinePercentageTxt = nullptr;

  // The fill of each of `stars` stars for a strength: 0 for a hidden star, else its fill.
  static std::vector<float> StarFills(float level, std::size_t stars);

  void SetBattingUILevel(float level) { Fill(battingObjects, level, battingPercentageTxt); }
  void SetBowlingUILevel(float level) { Fill(bowlingObjects, level, bowlingPercentageTxt); }
  void SetFieldingUILevel(float level) { Fill(fieldingObjects, level, fieldingPercentageTxt); }
  void SetCombineUILevel(float level) { Fill(CombineObjects, level, combinePercentageTxt); }
  void SetBattingUIWithFullLevel(float level) { Fill(battingFullObjects, level, nullptr); }
  void SetBowlingUIWithFullLevel(float level) { Fill(bowlingFullObjects, level, nullptr); }
  void SetFieldingUIWithFullLevel(float level) { Fill(fieldingFullObjects, level, nullptr); }
  void SetCombineUIWithFullLevel(float level) { Fill(CombineFullObjects, level, nullptr); }
  // The eight bars for a roster team, current strengths first.
  void ShowTeam(const std::string& teamName);

 protected:
  void OnCreate() override { instance = this; }
  // The strip may have picked its centre before the bars were made: they show that pick at start.
  void OnStart() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static void Fill(const Stars& stars, float level, platform::ui::Text* percentage);

  static inline TeamStrengthIndicator* instance = nullptr;
};
