// Developer builds save the match when the S key is released; builds that ship have no such key.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/GameSaveLoadSystem.h"
#include "match/GameplayGame.h"
#include "platform/DeveloperBuild.h"
#include "platform/input/Input.h"

TEST(DeveloperSaveKey, ReleasingSSavesTheMatch) {
  if (!platform::kDeveloperBuild) GTEST_SKIP() << "the save key is a developer hook";
  testing_support::GameplayGame game(1);
  game.LoadMatch(MatchMode::T20, 20, "India", "New Zealand", 1);
  const auto file = *GameSaveLoadSystem::SavedMatchPath(MatchMode::T20);
  std::filesystem::remove(file);
  platform::Input::Get().PressKey("S");
  game.runtime.Step();
  EXPECT_FALSE(std::filesystem::exists(file)) << "pressing alone saves nothing";
  platform::Input::Get().ReleaseKey("S");
  game.runtime.Step();
  EXPECT_TRUE(std::filesystem::exists(file));
}
