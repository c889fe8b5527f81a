/*
 * Tests the start of the game: the one-time migration steps, each guarded by a text flag in the
 * plain preferences, and the splash clip that leads on to the menu. A test prepares a store by
 * setting some of the eight flags and a few entries, runs the migrations and checks what was kept,
 * deleted or rewritten. The early steps wipe the stores, flags included, so which flags are
 * present decides how much data survives. The last two tests load the splash scene itself in place
 * of calling the migrations directly.
 */
#include "menus/SplashSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PF_Constants.h"
#include "economy/CurrencyManager.h"
#include "menus/MenuFixture.h"
#include "menus/SplashClip.h"
#include "menus/SplashScene.h"
#include "platform/PlainPrefs.h"
#include "platform/SecurePrefs.h"
#include "platform/input/Input.h"

namespace {

using platform::PlainPrefs;
using platform::SecurePrefs;

class Migrations : public testing_support::MenuFixture {
 protected:
  // The range leaves out its end: SetFlags(0, 4) marks the first four steps as done, and the fifth
  // is the next to run.
  static void SetFlags(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) PlainPrefs::SetString(SplashSequence::kMigrationFlags[i], "true");
  }
  static void ExpectAllFlags() {
    for (std::string_view flag : SplashSequence::kMigrationFlags) EXPECT_EQ(PlainPrefs::GetString(flag), "true") << flag;
  }
  // The "?" tells an absent entry from one stored as "False", since the migrations have to write
  // all eleven. Skills are numbered from 1.
  static void ExpectSkillsUnequipped() {
    for (int skill = 1; skill <= 11; ++skill)
      EXPECT_EQ(SecurePrefs::GetString("equipedSkill" + std::to_string(skill), "?"), "False") << skill;
  }
};

TEST_F(Migrations, AFreshStoreRunsAllEightOnceAndTheFirstWalletGetsTwoThousand) {
  // The first pass starts from an empty store, the second finds every flag set; the same state is
  // expected after both.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    SplashSequence::RunMigrations();
    ExpectAllFlags();
    ExpectSkillsUnequipped();
    EXPECT_EQ(PlainPrefs::GetString("CommentryLanguage"), "English");
    for (const char* tutorial : {"BowlingTutorial", "BattingTutorial", "BowlingTutOnce", "BattingTutOnce"})
      EXPECT_FALSE(SecurePrefs::HasKey(tutorial)) << tutorial;
    // What the player stores after the first start survives the second.
    PlainPrefs::SetInt("Ball_Indicator", 0);
    SecurePrefs::SetString(PF_Constants::TOP_ELEVEN_DATA, "kept*");
  }
  EXPECT_EQ(PlainPrefs::GetInt("Ball_Indicator", 1), 0);
  EXPECT_EQ(SecurePrefs::GetString(PF_Constants::TOP_ELEVEN_DATA), "kept*");
  EXPECT_EQ(CurrencyManager::defaultGoldBallsValue, SplashSequence::kFreshStartBalls);
  EXPECT_EQ(CurrencyManager::GetInstance()->myWallet.GetBalls(), 2000);
}

TEST_F(Migrations, TheDeletesOfTheFirstFourClearEveryStoredEntry) {
  PlainPrefs::SetInt("Ball_Indicator", 0);
  SecurePrefs::SetInt("currency_ball", 77);
  SplashSequence::RunMigrations();
  EXPECT_FALSE(PlainPrefs::HasKey("Ball_Indicator"));
  EXPECT_FALSE(SecurePrefs::HasKey("currency_ball"));
}

TEST_F(Migrations, AStoreThroughTheFourthKeepsItsDataButLosesTheSavedEleven) {
  // Only steps five to eight are left to run, and those do not wipe the stores: the indicator and
  // the 77 balls stay, while the saved eleven goes, the skills are unequipped and the language
  // returns to English.
  SetFlags(0, 4);
  PlainPrefs::SetInt("Ball_Indicator", 0);
  SecurePrefs::SetInt("currency_ball", 77);
  SecurePrefs::SetString(PF_Constants::TOP_ELEVEN_DATA, "{}*");
  SecurePrefs::SetString("equipedSkill3", "True");
  PlainPrefs::SetString("CommentryLanguage", "Hindi");
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    SplashSequence::RunMigrations();
    ExpectAllFlags();
    ExpectSkillsUnequipped();
    EXPECT_FALSE(SecurePrefs::HasKey(PF_Constants::TOP_ELEVEN_DATA));
    EXPECT_EQ(PlainPrefs::GetString("CommentryLanguage"), "English");
    EXPECT_EQ(PlainPrefs::GetInt("Ball_Indicator", 1), 0);
    EXPECT_EQ(SecurePrefs::GetInt("currency_ball"), 77);
  }
  // The larger starting amount belongs to the first four steps; with those flagged as done, the
  // default stays at 500.
  EXPECT_EQ(CurrencyManager::defaultGoldBallsValue, 500);
}

TEST_F(Migrations, AStepThatRunsRestoresTheEarlierFlagsItFindsMissing) {
  // Only the last three were kept: the second step finds its flag missing and runs.
  SetFlags(5, 8);
  PlainPrefs::SetInt("Ball_Indicator", 0);
  SplashSequence::RunMigrations();
  ExpectAllFlags();
  // The indicator was stored just before the run, so its absence shows that a deleting step did
  // run although later flags were set.
  EXPECT_FALSE(PlainPrefs::HasKey("Ball_Indicator"));
}

TEST_F(Migrations, TheSixthRepairsOnlyTutorialSwitchesSavedEmpty) {
  struct Case {
    const char* key;
    const char* stored;  // nullptr: absent
    const char* after;   // nullptr: absent
  };
  const std::vector<Case> cases = {
      {"BattingTutorial", "", "On"},      {"BowlingTutorial", "", "On"},   {"BowlingTutOnce", "", "False"},
      {"BattingTutOnce", "", "False"},    {"BattingTutorial", "Off", "Off"}, {"BowlingTutOnce", "True", "True"},
      {"BowlingTutorial", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " stored " + (c.stored ? "\"" + std::string(c.stored) + "\"" : "absent"));
    // Clearing the plain store drops the flags that the case before left complete. Setting the
    // first five again makes the sixth the earliest step to run; without this, the second case
    // onwards would test nothing.
    PlainPrefs::DeleteAll();
    SetFlags(0, 5);
    if (c.stored) SecurePrefs::SetString(c.key, c.stored);
    SplashSequence::RunMigrations();
    // A key that was absent has to stay absent: the repair fills in an empty text but creates no
    // entry.
    EXPECT_EQ(SecurePrefs::HasKey(c.key), c.after != nullptr);
    if (c.after) {
      EXPECT_EQ(SecurePrefs::GetString(c.key), c.after);
    }
  }
}

TEST_F(Migrations, EveryStartRewritesTheScreenSizeAndAFlaggedStoreIsLeftAsItIs) {
  SetFlags(0, 8);
  // A stale width that the start has to overwrite even with all eight flags set, whereas the
  // indicator stored next must stay 0.
  PlainPrefs::SetInt("DefaultScreenWidth", 1);
  PlainPrefs::SetInt("Ball_Indicator", 0);
  // Set before the scene loads, so that the start finds 1280 by 720 when it stores the screen
  // size.
  runtime.GetSystem<platform::Input>().SetScreenSize(1280, 720);
  runtime.LoadScene(SplashScene::kSceneName);
  runtime.Step();
  runtime.Step();
  EXPECT_EQ(PlainPrefs::GetInt("DefaultScreenWidth"), 1280);
  EXPECT_EQ(PlainPrefs::GetInt("DefaultScreenHeight"), 720);
  EXPECT_EQ(PlainPrefs::GetInt("Ball_Indicator", 1), 0);
}

TEST_F(Migrations, TheSplashClipsEndLoadsTheMenu) {
  runtime.LoadScene(SplashScene::kSceneName);
  runtime.Step();
  // Time is counted from after the first frame of the splash scene. The checks lie a tenth of a
  // second before and after the clip's length, which leaves room for time moving in whole frames.
  const double start = runtime.time();
  while (runtime.time() - start < SplashClip::kLength - 0.1) runtime.Step();
  EXPECT_EQ(runtime.sceneName(), SplashScene::kSceneName);
  while (runtime.time() - start < SplashClip::kLength + 0.1) runtime.Step();
  EXPECT_EQ(runtime.sceneName(), MenuScene::kSceneName);
}

}  // namespace
