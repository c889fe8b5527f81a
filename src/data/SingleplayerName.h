#pragma once
// One player of the user's saved eleven, as stored: his roster name, card level, skill-card
// slot, roster team and the name shown for him. Written to and read from JSON field by field.
#include <string>

class SingleplayerName {
 public:
  std::string playerName;
  int playerLevel = 0;
  int playerSlotNum = -1;
  std::string teamName;
  std::string DisplayThisName;

  SingleplayerName() = default;
  SingleplayerName(std::string playerName, int playerLevel, int playerSlotNum, std::string teamName,
                   std::string DisplayThisName)
      : playerName(std::move(playerName)),
        playerLevel(playerLevel),
        playerSlotNum(playerSlotNum),
        teamName(std::move(teamName)),
        DisplayThisName(std::move(DisplayThisName)) {}

  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("playerName", self.playerName);
    f("playerLevel", self.playerLevel);
    f("playerSlotNum", self.playerSlotNum);
    f("teamName", self.teamName);
    f("DisplayThisName", self.DisplayThisName);
  }
};
