#pragma once
// What one step of the rewarded-video ladder gives: gold balls, trophies, a stadium, a kit or a
// skill card of the locker room.
#include <cstdint>

enum class RewardsEnum : std::int32_t {
  None = -1,
  GoldBalls = 0,
  Trophies = 1,
  OvalStadium = 2,
  FishEyeKit = 3,
  SkillCard1 = 4,
  SydneyStadium = 5,
  HellFireKit = 6,
  SkillCard2 = 7,
  EdenGardensStadium = 8,
  TriumphKit = 9,
  SkillCard3 = 10,
  KelanportStadium = 11,
  StarlightKit = 12,
  SkillCard4 = 13,
  FerozmereStadium = 14,
  BasinReserve = 15,
  SkillCard5 = 16,
  DubaiStadium = 17,
  BlueTigerKit = 18,
  HarareStadium = 19,
  SkillCard6 = 20,
  NewlandStadium = 21,
  SkillCard7 = 22,
  BarbadosStadium = 23,
  SkillCard8 = 24,
  DhakaStadium = 25,
  SkillCard9 = 26,
  GwadarStadium = 27,
  SkillCard10 = 28,
  KabulStadium = 29,
  SkillCard11 = 30
};
