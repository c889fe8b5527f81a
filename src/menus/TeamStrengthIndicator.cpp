#include "menus/TeamStrengthIndicator.h"

#include <string>

#include "data/TeamStrength.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kNoise = 0.005f;

}  // namespace

// Stars up to the whole number of twenties show full; the one after the last whole twenty takes
// the remainder, so an exact multiple of 20 shows one full star more than it has twenties.
std::vector<float> TeamStrengthIndicator::StarFills(float level, std::size_t stars) {
  std::vector<float> fills(stars, 0.0f);
  const float twenties = level / 20.0f;
  const int whole = static_cast<int>(twenties);
  const float fraction = twenties - static_cast<float>(whole);
  std::size_t lastShown = 0;
  for (std::size_t i = 0; i < stars; ++i)
    if (static_cast<int>(i) <= whole) {
      fills[i] = 1.0f;
      lastShown = i;
    }
  // A remainder of rounding noise (59.99 for 60) leaves the star full.
  if (fraction > kNoise && whole < static_cast<int>(stars)) fills[lastShown] = fraction;
  return fills;
}

void TeamStrengthIndicator::Fill(const Stars& stars, float level, platform::ui::Text* percentage) {
  const std::vector<float> fills = StarFills(level, stars.size());
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    stars[i]->SetFillAmount(fills[i] > 0 ? fills[i] : 1.0f);
    ScreenParts::Show(&stars[i]->object(), fills[i] > 0);
  }
  if (percentage) percentage->SetText(std::to_string(static_cast<int>(level)) + "%");
}

void TeamStrengthIndicator::OnStart() {
  if (const GameMenuManager* menu = GameMenuManager::instance(); menu && !menu->pickedCountry.empty())
    ShowTeam(menu->pickedCountry);
}

void TeamStrengthIndicator::ShowTeam(const std::string& teamName) {
  SetBattingUILevel(TeamStrength::GetTeamBattingStrength(teamName));
  SetBowlingUILevel(TeamStrength::GetTeamBowlingStrength(teamName));
  SetFieldingUILevel(TeamStrength::GetTeamFielingStrength(teamName));
  SetCombineUILevel(TeamStrength::GetTeamCombinedStrength(teamName));
  SetBattingUIWithFullLevel(TeamStrength::GetTeamBattingFullStrength(teamName));
  SetBowlingUIWithFullLevel(TeamStrength::GetTeamBowlingWithFullStrength(teamName));
  SetFieldingUIWithFullLevel(TeamStrength::GetTeamFielingWithFullStrength(teamName));
  SetCombineUIWithFullLevel(TeamStrength::GetTeamCombinedWithFullStrength(teamName));
}
