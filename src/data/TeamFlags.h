#pragma once
// The flag sprites of the roster's teams, the one way a team name becomes a flag's resource path.
// A name the roster does not know (a peer's message, a stored match) never reaches a path: it
// gets the blank flag ("", an image without a picture) and a warning; an empty name, no team yet,
// gets it without one.
#include <string>
#include <string_view>

class TeamFlags {
 public:
  static constexpr std::string_view kFlags = "Flags/";
  static constexpr std::string_view kRectangularFlags = "RectangularFlags/";

  // `folder` + the team's name for a team the roster has, else "".
  static std::string Sprite(std::string_view folder, std::string_view teamName);
  static std::string Square(std::string_view teamName) { return Sprite(kFlags, teamName); }
  static std::string Rectangular(std::string_view teamName) { return Sprite(kRectangularFlags, teamName); }
};
