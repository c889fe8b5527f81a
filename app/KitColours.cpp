#include "KitColours.h"

#include <map>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/PlayerCharacteristics.h"
#include "match/MatchController.h"
#include "platform/SceneObject.h"

namespace {

using platform::Color;

// Each national side in its usual colour; a side not listed keeps the window's default.
std::optional<Color> TeamColour(const std::string& team) {
  static const std::map<std::string, Color> colours{
      {"Australia", {240, 200, 40, 255}},    {"India", {30, 90, 200, 255}},
      {"England", {200, 40, 50, 255}},       {"New Zealand", {25, 25, 30, 255}},
      {"South Africa", {20, 120, 60, 255}},  {"Pakistan", {10, 110, 50, 255}},
      {"West Indies", {120, 20, 40, 255}},   {"Sri Lanka", {20, 50, 140, 255}},
      {"Bangladesh", {0, 105, 75, 255}},     {"Afghanistan", {40, 70, 170, 255}},
      {"Zimbabwe", {200, 30, 40, 255}},      {"Canada", {210, 30, 40, 255}},
      {"Ireland", {60, 160, 70, 255}},       {"Netherlands", {240, 120, 20, 255}},
      {"Scotland", {40, 50, 120, 255}},
  };
  const auto found = colours.find(team);
  if (found == colours.end()) return std::nullopt;
  return found->second;
}

}  // namespace

platform::window::SceneDrawer::KitColour KitColours() {
  return [](const platform::SceneObject& player, platform::window::SceneDrawer::Side side) -> std::optional<Color> {
    if (const auto* looks = player.GetComponentInChildren<PlayerCharacteristics>(true); looks && looks->player)
      if (auto colour = TeamColour(looks->player->teamName)) return colour;
    const MatchController* match = MatchController::Instance();
    if (!match) return std::nullopt;
    const auto team = side == platform::window::SceneDrawer::Side::Batting ? match->BattingTeam() : match->BowlingTeam();
    return team ? TeamColour(team->TeamName) : std::nullopt;
  };
}
