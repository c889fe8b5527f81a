// The saved-match record and its file: the keys and their order, a bit-exact round trip, where
// saves go and when they are replaced, kept or removed, and what a damaged file does.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "data/GameSaveLoadSystem.h"
#include "data/MatchData.h"
#include "data/SavedMatchSeal.h"
#include "hud/GUIManager.h"
#include "match/MatchSettings.h"
#include "match/StartedMatch.h"
#include "menus/MenuModesController.h"
#include "platform/BackgroundWriter.h"
#include "platform/DataFolder.h"
#include "platform/FileBytes.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PersistentFiles.h"
#include "presentation/ActionReplayManager.h"

namespace {

using testing_support::FileBytes;
using testing_support::StartedMatch;
using MC = MatchController;

// Gives the keys in the order the value holds them, unsorted, so a caller can compare their order
// as well as their presence.
std::vector<std::string> KeysOf(const platform::Json::Value& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Balls faced are always three more than the runs, so the two fields cannot be swapped unnoticed.
// The fractions 0.95 and 0.1 have no exact binary form, which puts the number formatting to the
// test.
std::shared_ptr<PF_Player> Player(const std::string& name, int runs) {
  auto player = std::make_shared<PF_Player>();
  player->playerName = name;
  player->teamName = "India";
  player->_currentMatchBattingStats->runScored = runs;
  player->_currentMatchBattingStats->BallsFaced = runs + 3;
  player->_currentMatchBowlingStats->runsGiven = 7;
  player->playerBattingData.timingMultiplier = 0.95f;
  player->playerBowlingData.minSwing = 0.1f;
  // Filled in so that its absence from the written record means something.
  player->_playerDataReferenceFromCSV = {{"name", name}};
  return player;
}

CurrentMatchTeam Side(const std::string& name) {
  CurrentMatchTeam side;
  side.TeamName = name;
  for (int i = 0; i < 11; ++i) side.Playing11.push_back(Player(name + " " + std::to_string(i), i * 3));
  // The batting order and the top three hold the same objects as the eleven. The round-trip test
  // relies on this to show that reading back gives separate ones.
  side.PlayersBattingOrder = {side.Playing11[0], side.Playing11[1]};
  side._TopThreeBatsmen[0] = side.Playing11[1];
  side.RunsScored = 27;
  side.BallsFaced = 8;
  side.WicketsLost = 1;
  return side;
}

// A save with something other than its default in every kind of field.
Save Sample() {
  Save save;
  save.difficultySave = MC::MatchDifficulty::Hard;
  save.stadiumSave = Stadium::Dubai;
  save.myinningTypeSave = MC::InningType::Bowling;
  save.matchTypeSave = MC::MatchTypes::SinglePlayerQuickMatch;
  save.totalOverSave = 20;
  save.oversSave = 1;
  save.overBallsSave = 2;
  save.myteamSave = Side("India");
  save.enemyteamSave = Side("New Zealand");
  PerBallData ball;
  ball.runsScored = 4;
  ball.isFour = true;
  ball.batsman = save.enemyteamSave.Playing11[0];
  // 61.0625 is 61 and one sixteenth, which a float holds exactly, so the test can compare it
  // directly.
  ball.ballPos = {0.1f, -2.5f, 61.0625f};
  // The second ball has no batsman, which covers an empty reference inside a list.
  save.PerBallFullOverDataSave = {ball, PerBallData{}};
  save.PreviousBallDataStatsSave = ball;
  save.FirstInningsTeamSave = save.enemyteamSave;
  save.day3Save.Name = "Day 3";
  save.currentDaySave.Name = "Day 3";
  save.targetScoreSave = 0.1f;
  save.overEndFlowSave = GUIMenuBlockers::OverEndFlow::isBowling__Out;
  save.matchModeSave = MatchMode::T20;
  save.strikerSave = *save.enemyteamSave.Playing11[0];
  save._currentRunRateSave = 3.3333333f;
  save.matchdataBowlerIndexSave = 10;
  // This is the word null as text, not an empty value.
  save.matchcontrollerWinnerIsSave = "null";
  return save;
}

TEST(SaveRecord, IsOneLineWithTheFieldsInDeclarationOrder) {
  // This list is the file's format. Adding, renaming or moving a field of Save changes what is
  // written, and the list has to change with it.
  const std::vector<std::string> expected{
      "difficultySave", "stadiumSave", "pitchSave", "dayTimeSave", "myinningTypeSave", "matchTypeSave",
      "totalOverSave", "oversSave", "overBallsSave", "myteamSave", "enemyteamSave", "PerBallFullOverDataSave",
      "PreviousBallDataStatsSave", "nextBallFreeHitSave", "FirstInningsTeamSave", "SecondInningsTeamSave",
      "ThirdInningsTeamSave", "FourthInningsTeamSave", "isFollowOnSave", "FollowOnRuns", "day1Save", "day2Save",
      "day3Save", "day4Save", "day5Save", "currentDaySave", "currentInningSave", "currentSessionSave",
      "currentInningNumberSave", "targetScoreSave", "lastInningsSave", "overEndFlowSave", "matchModeSave",
      "strikerSave", "non_StrikerSave", "bowlerSave", "matchDataLastWicketPlayerSave",
      "matchDataLastBatsmanSelected", "matchDataLastBowlerSelected", "_currentRunRateSave",
      "fieldManagerFieldUnderUseSave", "matchDataBattingCardEntryPosSave", "battinginputAIenabledSave",
      "battinginputEnableUserInputSave", "matchcontrollerisBowlerSelectedSave",
      "matchcontrollerisBatsmanSelectedSave", "matchdataBowlerUsedSave", "matchDataOversPerBowlerSave",
      "matchdataBowlerIndexSave", "matchdataPercentageOversOfFirstPatchSave",
      "matchdataPercentageOversOfSecondPatchSave", "matchdataPercentageOversofThirdPatchSave",
      "matchdataOversOfFirstPatchSave", "matchdataOversOfSecondPatchSave", "matchdataOversofThirdPatchSave",
      "matchDatacurrentBowlerTestMatchSave", "MatchsettingGroundAppliedTextureSave",
      "MatchdataisInningsCompleteForSave", "MatchdataisInningsCompleteTickClicked", "MatchdataisInningsDeclaredSave",
      "matchcontrollerWinnerIsSave", "MatchsettingGroundTexturePackSave"};
  const Save save = Sample();
  EXPECT_EQ(KeysOf(platform::Json::ToJson(save)), expected);
  EXPECT_EQ(platform::Json::ToText(save).find('\n'), std::string::npos);

  // A player keeps everything but the table row he was built from; an empty reference is written
  // as the blank record.
  const auto player = platform::Json::ToJson(save.strikerSave);
  EXPECT_FALSE(player.contains("_playerDataReferenceFromCSV"));
  EXPECT_EQ(KeysOf(player).front(), "playerName");
  EXPECT_EQ(KeysOf(player).back(), "_playerAttributes");
  // Player() fills in only the current match's figures, so this innings is the empty reference.
  const auto firstInnings = platform::Json::ToJson(save.strikerSave)["_currentMatchBattingStats_I1"];
  EXPECT_EQ(firstInnings["runScored"], 0);
  EXPECT_EQ(firstInnings["BowledBy"], "");
}

TEST(SaveRecord, ReadsBackBitExactWithSeparateCopiesOfSharedPlayers) {
  Save save = Sample();
  const std::string text = platform::Json::ToText(save);
  Save read;
  ASSERT_TRUE(platform::Json::FromText(text, read).ok);
  // Writing the result again and comparing the text covers every written field at once, without
  // comparing the records member by member.
  EXPECT_EQ(platform::Json::ToText(read), text);
  // Comparing the bits catches a value that came back one rounding step away.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(read.targetScoreSave), std::bit_cast<std::uint32_t>(0.1f));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(read._currentRunRateSave), std::bit_cast<std::uint32_t>(3.3333333f));
  EXPECT_EQ(read.PerBallFullOverDataSave.at(0).ballPos.z, 61.0625f);
  EXPECT_EQ(read.PerBallFullOverDataSave.at(1).batsman->playerName, "") << "an empty reference reads as a blank";

  // The striker and the same man in the eleven are equal and separate.
  ASSERT_NE(read.enemyteamSave.Playing11[0], nullptr);
  EXPECT_EQ(read.strikerSave._currentMatchBattingStats->runScored,
            read.enemyteamSave.Playing11[0]->_currentMatchBattingStats->runScored);
  // Both records start at 0 runs. Ten added to one must leave the other at 0, or they would still
  // share their figures.
  read.strikerSave._currentMatchBattingStats->runScored += 10;
  EXPECT_NE(read.strikerSave._currentMatchBattingStats->runScored,
            read.enemyteamSave.Playing11[0]->_currentMatchBattingStats->runScored);
  // In the sample these two were one object. The file holds each player in full wherever he
  // appears, so reading makes two.
  EXPECT_NE(read.myteamSave.PlayersBattingOrder[0], read.myteamSave.Playing11[0]);
}

TEST(SaveRecord, NonFiniteRunRatesRoundTrip) {
  // JSON has no number for infinity or NaN, so these values need a written form of their own to
  // survive.
  for (const float rate : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()}) {
    Save save = Sample();
    save._currentRunRateSave = rate;
    save.targetScoreSave = rate;
    const std::string text = platform::Json::ToText(save);
    Save read;
    ASSERT_TRUE(platform::Json::FromText(text, read).ok) << text.substr(0, 200);
    // NaN is not equal even to itself, so it needs its own check, and its quoted spelling in the
    // file is pinned as well.
    if (std::isnan(rate)) {
      EXPECT_TRUE(std::isnan(read._currentRunRateSave));
      EXPECT_NE(text.find("\"_currentRunRateSave\":\"NaN\""), std::string::npos);
    } else {
      EXPECT_EQ(read._currentRunRateSave, rate);
      EXPECT_EQ(read.targetScoreSave, rate);
    }
  }
}

// ---- The file, in a match scene ----

class SavedMatchFile : public StartedMatch {
 protected:
  SavedMatchFile() : StartedMatch(20, false) {}
  // Plays eight balls, scoring 0, 1, 2, 0, 1, 2, 0 and 1, which leaves the match at one over and
  // two balls. The runs are set before BallIncrement, which closes the ball.
  void SetUp() override {
    StartedMatch::SetUp();
    for (int i = 0; i < 8; ++i) {
      match_->CurrentBallDataStats->runsScored = i % 3;
      match_->BallIncrement();
      // A blocker that comes up between balls is dismissed by hand and the next over begun, as if
      // a player had passed the gate.
      if (GUIMenuBlockers::Instance()->currentBlocker != GUIMenuBlockers::BlockerMenus::bm_None) {
        GUIMenuBlockers::Instance()->currentBlocker = GUIMenuBlockers::BlockerMenus::bm_None;
        match_->NextOver();
      }
    }
  }
  // The default is T20, the kind of match this fixture plays.
  static std::filesystem::path File(MatchMode mode = MatchMode::T20) {
    return *GameSaveLoadSystem::SavedMatchPath(mode);
  }
  // Puts bytes in the file without going through a save, so a test can tell its own text from
  // anything the game writes.
  static void Write(const std::string& text) { testing_support::WriteBytes(File(), text); }
  // The files set aside beside the mode's file, oldest name first.
  static std::vector<std::filesystem::path> SetAside() {
    const std::string prefix = File().filename().string() + GameSaveLoadSystem::kSetAsideSuffix + "-";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(File().parent_path()))
      if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
    // A directory is listed in no particular order, so the sort is what lets a test refer to the
    // first and the second file.
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST_F(SavedMatchFile, ASaveGoesToTheModesFileAndLeavesTheOthers) {
  // The text is not JSON, so a save to the wrong mode's file, or a rewrite of this one, would
  // change it.
  std::ofstream(File(MatchMode::ODI)) << "the one-day match";
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  EXPECT_EQ(File().filename(), "T20MatchSaved.json");
  Save read;
  ASSERT_TRUE(platform::Json::FromText(FileBytes(File()), read).ok);
  EXPECT_EQ(read.totalOverSave, 20);
  // One over and two balls: 1 * 6 + 2 = 8, the balls played in SetUp.
  EXPECT_EQ(read.oversSave * 6 + read.overBallsSave, 8);
  EXPECT_EQ(FileBytes(File(MatchMode::ODI)), "the one-day match");
}

// With the writer thread the game runs: what a save hands over is what the next read finds,
// and a deleted save stays deleted whatever was still being written.
TEST_F(SavedMatchFile, ASaveWrittenInTheBackgroundIsWhatTheNextReadFinds) {
  const platform::BackgroundWriter writer;
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  // A ninth ball is played between the two saves, so a read that finds the first of them gives 8
  // and not 9.
  match_->CurrentBallDataStats->runsScored = 4;
  match_->BallIncrement();
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  const auto read = GameSaveLoadSystem::ReadSavedMatch(MatchMode::T20);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->oversSave * 6 + read->overBallsSave, 9);
  // This looks at the disk directly while the writer is still alive, so the save must have arrived
  // there whole by the time the read returned.
  EXPECT_EQ(SavedMatchSeal::Open(FileBytes(File())).state, SavedMatchSeal::State::Intact);
}

TEST_F(SavedMatchFile, ADeletedSaveNeverComesBack) {
  {
    // The writer lives only inside this block. Its destruction at the closing brace comes before
    // the last check, so a write finished on the way out would be noticed too.
    const platform::BackgroundWriter writer;
    // Several rounds give a late write more chances to land after its delete.
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
      GameSaveLoadSystem::DeleteSavedMatch();
    }
    EXPECT_FALSE(platform::PersistentFiles::Exists(File().filename().string()));
    // One more save and delete right before the writer goes, the moment at which leftover work
    // would be flushed.
    ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
    GameSaveLoadSystem::DeleteSavedMatch();
  }
  EXPECT_FALSE(std::filesystem::exists(File()));
}

// Saves an earlier build wrote, a twenty-over match after five overs and a five-day match in its
// first session: each is taken up into the match and written again byte for byte, checksum and all.
TEST_F(SavedMatchFile, AnEarlierBuildsSaveIsTakenUpAndWrittenAgainByteForByte) {
  // The ground's texture is saved from the scene's dressing.
  scene_.runtime.CreateObject("MatchSettings").AddComponent<MatchSettings>();
  for (const MatchMode mode : {MatchMode::T20, MatchMode::TestMatch}) {
    const std::string name = GameSaveLoadSystem::SavedMatchFileName(mode);
    const std::string earlier = FileBytes(std::string(CRICKET_SOURCE_DIR) + "/tests/data/saved-matches/" + name);
    ASSERT_FALSE(earlier.empty()) << name;
    // Loading and saving both pick their file by the current mode, so the mode is set first.
    MenuModesController::matchMode = mode;
    testing_support::WriteBytes(File(mode), earlier);
    // Nothing is played between the load and the save, so a field that the load drops or alters
    // shows up as a differing byte.
    ASSERT_TRUE(GameSaveLoadSystem::LoadGame()) << name;
    ASSERT_TRUE(GameSaveLoadSystem::SaveGame()) << name;
    const std::string written = FileBytes(File(mode));
    // The comparison stops at the end of the shorter text, so a file that merely breaks off early
    // has no differing byte. The sizes are therefore compared as well.
    const auto [at, _] = std::mismatch(earlier.begin(), earlier.end(), written.begin(), written.end());
    const auto from = static_cast<std::size_t>(at - earlier.begin());
    EXPECT_EQ(written.size(), earlier.size()) << name;
    // On a failure the excerpt begins 40 bytes before the difference, enough to show the key it
    // belongs to.
    EXPECT_EQ(from, earlier.size()) << name << " differs from byte " << from << ": "
                                    << written.substr(from > 40 ? from - 40 : 0, 120);
  }
}

TEST_F(SavedMatchFile, ASaveWithNoBowlerYetLoadsAsTheBlankBowler) {
  match_->bowler = nullptr;
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  ASSERT_TRUE(GameSaveLoadSystem::LoadGame());
  // The null pointer comes back as an object, so after a load a missing bowler is known by his
  // empty name.
  ASSERT_NE(match_->bowler, nullptr);
  EXPECT_EQ(match_->bowler->playerName, "");
}

// What the display's save request leaves on disk.
struct SaveRequestCase {
  const char* name;
  // The flags set, in this order, isMatchComplete, ShouldSaveTheMatch, isFakeMultiplayer and
  // isInReplayMode.
  bool complete, keep, fakeOnline, replay;
  bool fileAfter;     // a save exists afterwards
  // Read only when fileAfter is true. For a removed save it has no effect.
  bool unchanged;     // and it is the one from before, byte for byte
};

// GoogleTest finds this function by the type of its argument and prints the case's name in place
// of its raw bytes.
void PrintTo(const SaveRequestCase& c, std::ostream* os) { *os << c.name; }

class SaveRequests : public SavedMatchFile, public ::testing::WithParamInterface<SaveRequestCase> {};

TEST_P(SaveRequests, ReplaceKeepOrRemoveTheSave) {
  const SaveRequestCase& c = GetParam();
  // This text is not JSON, so the three outcomes can be told apart: the same bytes, a readable
  // save, or no file.
  Write("the previous save");
  match_->isMatchComplete = c.complete;
  match_->isFakeMultiplayer = c.fakeOnline;
  GUIManager::Instance()->ShouldSaveTheMatch = c.keep;
  ActionReplayManager::instance()->isInReplayMode = c.replay;
  GUIManager::Instance()->CallToSaveTheGame();
  // Replay mode belongs to a shared instance. It is switched off before the first ASSERT, which
  // could otherwise return and leave it on.
  ActionReplayManager::instance()->isInReplayMode = false;
  ASSERT_EQ(std::filesystem::exists(File()), c.fileAfter);
  if (!c.fileAfter) return;
  EXPECT_EQ(FileBytes(File()) == "the previous save", c.unchanged);
  if (!c.unchanged) {
    Save read;
    EXPECT_TRUE(platform::Json::FromText(FileBytes(File()), read).ok);
  }
}

// The rows also fix which flag wins. Replay comes before everything, so even a complete match
// keeps its old save; otherwise any one of a complete match, one not kept or one shown as online
// removes it.
INSTANTIATE_TEST_SUITE_P(
    SavedMatchFile, SaveRequests,
    ::testing::Values(SaveRequestCase{"UnfinishedMatchReplacesTheSave", false, true, false, false, true, false},
                      SaveRequestCase{"CompleteMatchRemovesIt", true, true, false, false, false, false},
                      SaveRequestCase{"MatchNotKeptRemovesIt", false, false, false, false, false, false},
                      SaveRequestCase{"ComputerMatchShownAsOnlineRemovesIt", false, true, true, false, false, false},
                      SaveRequestCase{"ReplayLeavesItUntouched", false, true, false, true, true, true},
                      SaveRequestCase{"ReplayOfACompleteMatchLeavesItToo", true, true, false, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedMatchFile, TheSavedBattingOrderListsThoseYetToBatAsTheCardDoes) {
  // The swap below brings the first keeper who is not also a bowler to index 2, so the batting
  // eleven must contain such a player.
  const auto batting = match_->BattingTeam();
  // A keeper high in the eleven: the card lists him after the batsmen.
  std::swap(batting->Playing11[2], batting->Playing11[std::distance(
      batting->Playing11.begin(), std::find_if(batting->Playing11.begin(), batting->Playing11.end(),
                                               [](const auto& p) { return p->isWicketKeeper && !p->isBowler; }))]);
  // Guards the test itself: if the card order equalled the eleven, either order would pass the
  // final check.
  ASSERT_NE(MatchData::BattingCardOrder(batting->Playing11), batting->Playing11);
  GUIManager::Instance()->CallToSaveTheGame();
  // Those already in the batting order come first, in their own order. The others follow in card
  // order, and the search keeps anyone from being listed twice.
  std::vector<std::shared_ptr<PF_Player>> expected = batting->PlayersBattingOrder;
  for (const auto& player : MatchData::BattingCardOrder(batting->Playing11))
    if (std::find(expected.begin(), expected.end(), player) == expected.end()) expected.push_back(player);
  EXPECT_EQ(batting->SaveBattingOrderofBattingTeam, expected);
}

TEST_F(SavedMatchFile, AutoplaySavesOnceWhenItsBlockEnds) {
  Write("the previous save");
  match_->Autoplay = true;
  // While Autoplay is set this request must leave the file alone. AutoPlayStop below is what
  // writes it.
  GUIManager::Instance()->CallToSaveTheGame();
  EXPECT_EQ(FileBytes(File()), "the previous save") << "no save at each gate autoplay passes";
  GUIManager::Instance()->AutoPlayStop();
  Save read;
  // The earlier text would not parse, so a successful read means that a new save was written.
  EXPECT_TRUE(platform::Json::FromText(FileBytes(File()), read).ok);
}

TEST_F(SavedMatchFile, GatesPassedInOneFrameWriteOneSaveOfTheFramesEnd) {
  Write("the previous save");
  GUIManager& display = *GUIManager::Instance();
  // The request only marks the frame. What is saved is the state when Step runs, so the runs of 42
  // set after both requests are the ones in the file.
  display.SaveAtFrameEnd();
  match_->BattingTeam()->RunsScored = 41;
  display.SaveAtFrameEnd();
  EXPECT_EQ(FileBytes(File()), "the previous save") << "written at the frame's end, not at each gate";
  match_->BattingTeam()->RunsScored = 42;
  scene_.runtime.Step();
  Save read;
  ASSERT_TRUE(platform::Json::FromText(FileBytes(File()), read).ok);
  // Either side may be batting, and the save files them as mine and the enemy's, so the right one
  // is chosen before its runs are compared.
  const bool userBats = match_->BattingTeam() == match_->myTeam;
  EXPECT_EQ((userBats ? read.myteamSave : read.enemyteamSave).RunsScored, 42);

  // The request must be used up by the first save. If it stayed set, this second frame would
  // overwrite the text.
  Write("written by hand");
  scene_.runtime.Step();
  EXPECT_EQ(FileBytes(File()), "written by hand") << "one request, one save";
}

TEST_F(SavedMatchFile, RemovingTheSaveIsNeverPutOffNorUndoneByAnEarlierRequest) {
  Write("the previous save");
  GUIManager& display = *GUIManager::Instance();
  display.SaveAtFrameEnd();
  // The first request is still waiting when the match becomes complete. The second one then
  // removes the file at once, before any Step, and must also cancel the one that waits.
  match_->isMatchComplete = true;
  display.SaveAtFrameEnd();
  EXPECT_FALSE(std::filesystem::exists(File()));
  scene_.runtime.Step();
  EXPECT_FALSE(std::filesystem::exists(File())) << "the earlier request does not bring it back";

  // Restarting or leaving without keeping the match removes it the same way.
  Write("the previous save");
  // Without this the next request would itself remove the file, and the test would not show that
  // CallToDeleteTheGame cancels a waiting save.
  match_->isMatchComplete = false;
  display.SaveAtFrameEnd();
  display.CallToDeleteTheGame();
  scene_.runtime.Step();
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(SavedMatchFile, AFailedWriteIsReportedAndKeepsThePreviousSave) {
  // A folder in the file's place cannot be replaced by a file.
  std::filesystem::remove(File());
  // The folder is given a child so that it is not empty; an empty one might be replaced on some
  // systems.
  std::filesystem::create_directories(File() / "in the way");
  // The capture has to exist before the call whose messages it is to hold.
  platform::LogCapture log;
  EXPECT_FALSE(GameSaveLoadSystem::SaveGame());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "could not be saved"));
  EXPECT_TRUE(std::filesystem::exists(File() / "in the way"));
}

TEST_F(SavedMatchFile, LoadingTiesInningsDaysAndPlayersToTheSides) {
  match_->ResetTestMatch();
  // Only the first two innings are set. The third stays null and is written as a blank record,
  // which must come back as null and not as a blank side.
  match_->FirstInningsTeam = match_->BattingTeam();
  match_->SecondInningsTeam = match_->BowlingTeam();
  int day = 0;
  for (const auto& each : {match_->day1, match_->day2, match_->day3, match_->day4, match_->day5})
    each->Name = "Day " + std::to_string(++day);
  // The current day is saved as a record of its own, yet after loading it must be day2 itself. The
  // distinct names keep the five days apart.
  match_->currentDay = match_->day2;
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  // The name and the runs are copied out before the load, because the load puts other player
  // objects in place.
  const std::string striker = match_->striker->playerName;
  const int strikerRuns = match_->striker->_currentMatchBattingStats->runScored;

  ASSERT_TRUE(GameSaveLoadSystem::LoadGame());
  // These checks compare pointers, not contents. A loaded copy with equal figures would fail, and
  // it would drift from the side as soon as play went on.
  EXPECT_EQ(match_->FirstInningsTeam, match_->BattingTeam());
  EXPECT_EQ(match_->SecondInningsTeam, match_->BowlingTeam());
  EXPECT_EQ(match_->ThirdInningsTeam, nullptr) << "an innings not yet begun stays unset";
  EXPECT_EQ(match_->currentDay, match_->day2);
  // The players are tied by name: the striker must be the very object that his side gives for that
  // name, so runs added to one are seen in the other.
  EXPECT_EQ(match_->striker, match_->BattingTeam()->GetPlayerFromName(striker));
  EXPECT_EQ(match_->striker->_currentMatchBattingStats->runScored, strikerRuns);
  EXPECT_EQ(match_->bowler, match_->BowlingTeam()->GetPlayerFromName(match_->bowler->playerName));
  for (const auto& batsman : match_->BattingTeam()->PlayersBattingOrder)
    EXPECT_EQ(batsman, match_->BattingTeam()->GetPlayerFromName(batsman->playerName));
  EXPECT_EQ(match_->PreviousBallDataStats->batsman, match_->BattingTeam()->GetPlayerFromName(
                                                         match_->PreviousBallDataStats->batsman->playerName));
}

TEST_F(SavedMatchFile, TheMenusPartLeavesTheOverAndBallAsTheyWere) {
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  // The live values are kept, then cleared, and totalOvers is set to a wrong 5. The partial load
  // must then mend totalOvers alone, and the full load the other two.
  const int overs = match_->overs, balls = match_->overBalls;
  match_->overs = 0;
  match_->overBalls = 0;
  match_->totalOvers = 5;
  ASSERT_TRUE(GameSaveLoadSystem::LoadMenuRelatedData());
  EXPECT_EQ(match_->totalOvers, 20);
  EXPECT_EQ(match_->overs, 0);
  EXPECT_EQ(match_->overBalls, 0);
  ASSERT_TRUE(GameSaveLoadSystem::LoadGame());
  EXPECT_EQ(match_->overs, overs);
  EXPECT_EQ(match_->overBalls, balls);
}

// A file that is no saved match: what is written in it, and what the report says.
struct DamagedCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing. It receives the
  // bytes of a real save and returns those to put in its place.
  std::string (*damage)(const std::string& good);
  // Only a part of the logged error, so a case may give just the piece that identifies it.
  const char* reason;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

// Parses the good save, applies one edit and writes it out again, so that a case differs in one
// field and stays valid JSON.
std::string Edited(const std::string& good, void (*edit)(platform::Json::Value&)) {
  std::string error;
  auto json = platform::Json::Parse(good, error);
  // Text that does not parse is passed on as a message instead. The case then fails on its
  // expected reason, with the cause in the file.
  if (!json) return "unreadable: " + error;
  edit(*json);
  return platform::Json::Dump(*json);
}

class DamagedSaves : public SavedMatchFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaves, AreReportedSetAsideAndNotLoaded) {
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  // The damage starts from a save of the match in play, so everything apart from the edit is as
  // the game writes it.
  const std::string damaged = GetParam().damage(FileBytes(File()));
  Write(damaged);
  const int runs = match_->BattingTeam()->RunsScored;
  // Kept as a pointer: a load that swapped in a new side, even an equal one, would be noticed.
  const auto side = match_->myTeam;
  platform::LogCapture log;
  EXPECT_FALSE(GameSaveLoadSystem::LoadGame());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cannot be taken up")) << GetParam().name;
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, GetParam().reason)) << log.Lines().back().text;
  EXPECT_FALSE(std::filesystem::exists(File()));
  ASSERT_EQ(SetAside().size(), 1u);
  EXPECT_EQ(FileBytes(SetAside()[0]), damaged) << "the file is set aside whole";
  EXPECT_EQ(match_->myTeam, side) << "nothing of the match changes";
  EXPECT_EQ(match_->BattingTeam()->RunsScored, runs);
  // The file has been moved away, so the menu's loader finds nothing more to take up.
  EXPECT_FALSE(GameSaveLoadSystem::LoadMenuRelatedData()) << "and it is not offered again";
}

// The cases go from text that cannot be read, through values of a wrong type or out of range, to
// values that are fine alone but contradict the match or the roster. The reason names the field by
// its path where one field is at fault.
INSTANTIATE_TEST_SUITE_P(
    SavedMatchFile, DamagedSaves,
    ::testing::Values(
        DamagedCase{"Empty", [](const std::string&) { return std::string(); }, "empty"},
        DamagedCase{"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); },
                    "parse"},
        DamagedCase{"NotAnObject", [](const std::string&) { return std::string("[1, 2]"); },
                    "expected object"},
        DamagedCase{
            "WrongType",
            [](const std::string& good) { return Edited(good, [](auto& j) { j["oversSave"] = "eight"; }); },
            "oversSave"},
        DamagedCase{
            "DifficultyOutOfRange",
            [](const std::string& good) { return Edited(good, [](auto& j) { j["difficultySave"] = 9; }); },
            "difficultySave is 9, not 0 to 3"},
        DamagedCase{"TenPlayers",
                    [](const std::string& good) {
                      // Takes out the first player and leaves ten. The count must be exactly
                      // eleven.
                      return Edited(good, [](auto& j) { j["myteamSave"]["Playing11"].erase(0); });
                    },
                    "myteamSave.Playing11 does not hold eleven players"},
        DamagedCase{"CardIndexOffTheEleven",
                    [](const std::string& good) {
                      // 11 is the first index past the eleven, which are counted from 0. The lower
                      // bound is -1, so that value still loads.
                      return Edited(good, [](auto& j) { j["matchdataBowlerIndexSave"] = 11; });
                    },
                    "matchdataBowlerIndexSave is 11, not -1 to 10"},
        DamagedCase{
            "OversBeyondTheMatch",
            [](const std::string& good) { return Edited(good, [](auto& j) { j["oversSave"] = 21; }); },
            "oversSave are more than the match's overs"},
        DamagedCase{"BallsBeyondTheMatch",
                    [](const std::string& good) {
                      // The match has 20 overs of 6 balls, 120 in all, so 121 is the smallest
                      // count that is refused.
                      return Edited(good, [](auto& j) { j["enemyteamSave"]["BallsFaced"] = 121; });
                    },
                    "BallsFaced of a side are more than the match has"},
        DamagedCase{
            "AnotherModesMatch",
            [](const std::string& good) { return Edited(good, [](auto& j) { j["matchModeSave"] = 1; }); },
            "another kind"},
        DamagedCase{"RunsPastAnyScore",
                    [](const std::string& good) {
                      // This is the largest int. Adding a single run to it would overflow, which
                      // the limit of 9999 keeps well away.
                      return Edited(good, [](auto& j) { j["myteamSave"]["RunsScored"] = 2147483647; });
                    },
                    "myteamSave.RunsScored is 2147483647, not 0 to 9999"},
        DamagedCase{"OversPastAnyMatch",
                    [](const std::string& good) {
                      return Edited(good, [](auto& j) { j["totalOverSave"] = 2147483647; });
                    },
                    "totalOverSave is 2147483647, not 1 to 90"},
        DamagedCase{"FieldPresetThatIsNone",
                    [](const std::string& good) {
                      return Edited(good, [](auto& j) { j["fieldManagerFieldUnderUseSave"] = 99999; });
                    },
                    "fieldManagerFieldUnderUseSave is 99999, not 0 to 14"},
        DamagedCase{"InningsNumberPastTwo",
                    [](const std::string& good) {
                      return Edited(good, [](auto& j) { j["currentInningNumberSave"] = 99; });
                    },
                    "currentInningNumberSave is 99, not 1 to 2"},
        DamagedCase{"BowlerTypeThatIsNone",
                    [](const std::string& good) {
                      // The type sits two levels down, and the report has to spell out the whole
                      // path to it.
                      return Edited(good,
                                    [](auto& j) { j["bowlerSave"]["playerBowlingData"]["bowlerType"] = 99; });
                    },
                    "bowlerSave.playerBowlingData.bowlerType is 99, not -1 to 7"},
        DamagedCase{"NegativeOversPerBowler",
                    [](const std::string& good) {
                      return Edited(good, [](auto& j) { j["matchDataOversPerBowlerSave"] = -1; });
                    },
                    "matchDataOversPerBowlerSave is -1, not 0 to 90"},
        DamagedCase{"TeamNotInTheRoster",
                    [](const std::string& good) {
                      return Edited(good, [](auto& j) { j["enemyteamSave"]["TeamName"] = "Atlantis"; });
                    },
                    "enemyteamSave.TeamName is not a team of the roster"},
        DamagedCase{"PlayerNotInTheRoster",
                    [](const std::string& good) {
                      // The report counts from 0, so [4] is the fifth player.
                      return Edited(
                          good, [](auto& j) { j["myteamSave"]["Playing11"][4]["playerName"] = "Nobody"; });
                    },
                    "myteamSave.Playing11[4] is not a player of the roster"},
        DamagedCase{"InningsSideWithoutPlayers",
                    [](const std::string& good) {
                      return Edited(good, [](auto& j) {
                        // An innings not yet begun is a blank record and is allowed. Copying a
                        // real side first makes this innings a begun one, so its empty eleven is
                        // what gets reported.
                        j["FirstInningsTeamSave"] = j["myteamSave"];
                        j["FirstInningsTeamSave"]["Playing11"] = platform::Json::Value::array();
                      });
                    },
                    "FirstInningsTeamSave.Playing11 does not hold eleven players"},
        DamagedCase{"RenamedKey",
                    [](const std::string& good) {
                      return Edited(good, [](auto& j) {
                        // The new key differs from the real one only in its last capital. Keys
                        // must match exactly, and a missing one is an error instead of reading as
                        // 0.
                        j["myteamSave"]["RunsScoreD"] = 52;
                        j["myteamSave"].erase("RunsScored");
                      });
                    },
                    "myteamSave.RunsScored: missing"},
        DamagedCase{"HugeTeamName",
                    [](const std::string& good) {
                      // 10 << 20 is 10485760 bytes, against a limit of 128.
                      return Edited(
                          good, [](auto& j) { j["myteamSave"]["TeamName"] = std::string(10 << 20, 'A'); });
                    },
                    "myteamSave.TeamName: expected at most 128 bytes"},
        DamagedCase{"DeeplyNested",
                    [](const std::string& good) {
                      // The last character, the closing brace of the object, is cut off and
                      // written again after the addition. The 100000 brackets must be refused for
                      // their depth of more than 64, not followed down to the end.
                      return good.substr(0, good.size() - 1) + R"(,"deep":)" + std::string(100000, '[') +
                             std::string(100000, ']') + R"(,"a":1,"b":2,"c":3})";
                    },
                    "nested deeper than 64"},
        DamagedCase{"SealedAndTruncated",
                    [](const std::string& good) { return good.substr(0, good.size() - 40); },
                    "it is damaged: malformed JSON"},
        DamagedCase{"SealedAndEditedInPlace",
                    [](const std::string& good) {
                      std::string edited = good;
                      const std::string from = "\"FollowOnRuns\":";
                      const auto at = edited.find(from) + from.size();
                      // One digit is replaced by another, so the length and the JSON stay right
                      // and only the checksum can tell. A 0 becomes 1, and a 1 becomes 2.
                      edited[at] = edited[at] == '1' ? '2' : '1';
                      return edited;
                    },
                    "it was edited after the game saved it: its checksum does not match"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedMatchFile, ASaveIsSealedAndAnUnsealedOneIsReadAndCheckedWithAWarning) {
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  const std::string sealed = FileBytes(File());
  // The checksum is the first key of the file, ahead of the fields of the save.
  EXPECT_TRUE(sealed.starts_with(R"({"checksum":")")) << sealed.substr(0, 80);
  {
    // This capture ends with its block, so the later one holds the messages of the second load
    // alone.
    platform::LogCapture log;
    ASSERT_TRUE(GameSaveLoadSystem::LoadGame());
    EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "checksum"));
  }
  std::string error;
  const auto json = platform::Json::Parse(sealed, error);
  ASSERT_TRUE(json) << error;
  platform::Json::Value unsealed = *json;
  // Only the checksum is removed. The save is then still taken up after its other checks, with a
  // warning in place of the error that a wrong checksum brings.
  unsealed.erase("checksum");
  Write(platform::Json::Dump(unsealed));
  platform::LogCapture log;
  ASSERT_TRUE(GameSaveLoadSystem::LoadGame());
  EXPECT_TRUE(
      log.Contains(platform::LogLevel::Warning, "has no checksum (written by hand or by an earlier build)"));
  EXPECT_TRUE(SetAside().empty());
}

TEST_F(SavedMatchFile, AReadThatNeverFinishedSetsTheFileAsideNextTime) {
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  const std::string saved = FileBytes(File());
  // What a crash while reading leaves behind.
  testing_support::WriteBytes(File().string() + ".reading", "");
  platform::LogCapture log;
  // The save itself is whole. The mark alone makes the load refuse it, so that a file which once
  // stopped the game is not tried over and over.
  EXPECT_FALSE(GameSaveLoadSystem::LoadGame());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "an earlier attempt to take it up never finished"));
  ASSERT_EQ(SetAside().size(), 1u);
  EXPECT_EQ(FileBytes(SetAside()[0]), saved);
  // The mark must go together with the file, or the next good save would be refused as well.
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".reading"));

  // A later save is taken up as usual, and a second set-aside keeps the first.
  ASSERT_TRUE(GameSaveLoadSystem::SaveGame());
  ASSERT_TRUE(GameSaveLoadSystem::LoadGame());
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".reading")) << "a finished read leaves no mark";
  // The second bad file needs a name of its own, one that sorts after the first, since the checks
  // below rely on that order.
  Write("not a save");
  EXPECT_FALSE(GameSaveLoadSystem::LoadGame());
  ASSERT_EQ(SetAside().size(), 2u);
  EXPECT_EQ(FileBytes(SetAside()[0]), saved);
  EXPECT_EQ(FileBytes(SetAside()[1]), "not a save");
}

TEST_F(SavedMatchFile, AMissingFileIsReportedAndNothingIsSetAside) {
  std::filesystem::remove(File());
  platform::LogCapture log;
  // Unlike a damaged file, a missing one leaves nothing to move away, so only the message is
  // expected.
  EXPECT_FALSE(GameSaveLoadSystem::LoadGame());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no saved match"));
  EXPECT_TRUE(SetAside().empty());
}

}  // namespace
