/*
 * Builds the callback that gives the scene drawer a shirt colour for a player model. It tries the
 * kit the model wears, then the model's own team, and for a model without a player the current
 * match's batting or bowling side. An empty result means no colour was found. Side colours and the
 * locker-room catalogue are kept in function statics, so they outlive a single call.
 */
#include "KitColours.h"

#include <cstdlib>
#include <map>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/PlayerCharacteristics.h"
#include "economy/LockerRoomCatalogue.h"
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

// The shirt of a locker-room kit, known by its body material.
std::optional<Color> LockerKitColour(const std::string& body) {
  static const LockerRoomCatalogue catalogue = LockerRoomCatalogue::Load();
  static const std::string prefix = "Materials/Super_body_";
  if (!body.starts_with(prefix)) return std::nullopt;
  // "Materials/Super_body_12" gives kit 12. A negative number becomes huge in the cast and fails
  // the bounds check below.
  const auto kit = static_cast<std::size_t>(std::atoi(body.c_str() + prefix.size()));
  if (kit < catalogue.kits.size() && catalogue.kits[kit]) return catalogue.kits[kit]->shirt;
  return std::nullopt;
}

// A side's colour: the user's in the kit the locker room stored, asked once a match and side.
std::optional<Color> SideColour(const MatchController& match, const std::string& team) {
  static const MatchController* askedFor = nullptr;
  static std::map<std::string, std::optional<Color>> colours;
  // The stored colours belong to one match, told apart by its address; another match empties them,
  // so its kits are looked up afresh.
  if (askedFor != &match) {
    askedFor = &match;
    colours.clear();
  }
  const auto known = colours.find(team);
  // A stored empty colour counts as an answer too, so a side without one is not looked up again.
  if (known != colours.end()) return known->second;
  std::optional<Color> colour = LockerKitColour(PlayerCharacteristics::MaterialsFor(team).body);
  if (!colour) colour = TeamColour(team);
  return colours[team] = colour;
}

}  // namespace

platform::window::SceneDrawer::KitColour KitColours() {
  return [](const platform::SceneObject& player, platform::window::SceneDrawer::Side side) -> std::optional<Color> {
    // Nothing is captured: the match is fetched on each call, so the callback can be made before a
    // match exists.
    if (const auto* looks = player.GetComponentInChildren<PlayerCharacteristics>(true); looks && looks->player) {
      if (auto colour = LockerKitColour(looks->worn.body)) return colour;
      if (auto colour = TeamColour(looks->player->teamName)) return colour;
    }
    const MatchController* match = MatchController::Instance();
    if (!match) return std::nullopt;
    const auto team = side == platform::window::SceneDrawer::Side::Batting ? match->BattingTeam() : match->BowlingTeam();
    // No team yet gives no colour, and nothing is stored for it.
    return team ? SideColour(*match, team->TeamName) : std::nullopt;
  };
}
