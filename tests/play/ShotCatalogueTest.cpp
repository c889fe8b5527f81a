// The shot catalogue: loading versions, the direction buckets, the special strokes, and the
// shipped catalogue, shot data, special-shot list and stroke clips held to their rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <set>

#include "economy/LockerRoomController.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/TempFolder.h"
#include "platform/animation/AnimatorController.h"
#include "play/BattingShotSelection.h"

namespace {

using Selection = BattingShotSelection;
using Name = Selection::BattingShotName;
using Information = Selection::BattingShotInformation;
namespace fs = std::filesystem;

// Binary mode keeps line ends as given on every platform. The stream is a temporary, so the file
// is flushed and closed by the end of the statement and can be read straight away.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The smallest useful version: one sample in each of the three bat lists. It goes through the same
// serialiser that the shipped files are checked against.
std::string VersionText(Name parent, int index) {
  Information info;
  info.parentName = parent;
  info.index = index;
  info.batPositions = {glm::vec3(0.1f, 0.5f, 1.0f)};
  info.batRotation = {glm::vec3(0)};
  info.batQuaternions = {glm::quat(1, 0, 0, 0)};
  return platform::Json::ToText(info);
}

// A runtime with one batting component over a temporary assets folder.
class TempAssets : public ::testing::Test {
 protected:
  TempAssets() : runtime(platform::RuntimeOptions{3}) { platform::Resources::SetRoot(folder.Path()); }
  // The resource root is shared by the whole program, so it is put back for the tests that follow.
  // This body runs before the members are destroyed, so the root never points at a folder already
  // removed.
  ~TempAssets() override { platform::Resources::SetRoot(CRICKET_ASSETS_DIR); }

  // The stroke in the file name and the parent written inside are separate arguments, so a test
  // can make them disagree.
  void Version(Name name, int index, Name parent) {
    WriteFile(folder.Path() / "ShotsInformation" /
                  (std::string(Selection::ShotNameText(name)) + "_" + std::to_string(index) + ".json"),
              VersionText(parent, index));
  }
  // Each call adds a new object with empty shot lists, so a loop that calls it per case does not
  // see the shots of the case before.
  Selection& Shots() { return runtime.CreateObject("Batting").AddComponent<Selection>(); }

  // Declared before the runtime, so it is built first and destroyed last, and the files outlive
  // the components that read them.
  testing_support::TempFolder folder;
  platform::Runtime runtime;
};

// Versions 0, 1 and 3 are on disk. Loading counts up from 0 and stops at the missing 2, so 3 is
// not reached and two are returned. Version 1 says Hook inside but comes back as Cut. A stroke
// without files gives an empty list.
TEST_F(TempAssets, LoadingStopsAtTheFirstMissingVersionAndFilesUnderTheStrokeAsked) {
  Version(Name::Cut, 0, Name::Cut);
  Version(Name::Cut, 1, Name::Hook);
  Version(Name::Cut, 3, Name::Cut);
  const auto versions = Selection::LoadVersions(Name::Cut);
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(versions[1].index, 1);
  EXPECT_EQ(versions[1].parentName, Name::Cut) << "filed under the stroke it was loaded for";
  EXPECT_TRUE(Selection::LoadVersions(Name::Pull).empty());
}

// Eight buckets of 45 degrees. 10..100 goes into 0 and 2 (100 / 45 is 2.2) and not into 1, which
// it only passes over. 360 belongs to the last bucket, 7, and an angle right on an edge, such as
// 45, to the buckets on both sides.
TEST_F(TempAssets, BucketsTakeAnEntryByItsEndPointsOnly) {
  struct Case {
    float min, max;
    std::set<int> buckets;
  };
  const Case cases[] = {{10, 100, {0, 2}}, {100, 10, {0, 2}}, {0, 360, {0, 7}}, {45, 45, {0, 1}}, {200, 210, {4}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.min << ".." << k.max);
    Selection& shots = Shots();
    // One lofted and one grounded shot with the same angles, so a shot filed in the wrong list
    // would show up in the sizes below.
    for (const bool loft : {false, true}) {
      auto shot = std::make_shared<Selection::BattingShot>();
      shot->minAngle = k.min;
      shot->maxAngle = k.max;
      shot->loftSupported = loft;
      shot->unloftSupported = !loft;
      shots.battingShots.push_back(shot);
    }
    // A copy of the grounded shot that differs only in being locked. If it were let in, the
    // grounded buckets would hold 2 instead of 1.
    auto locked = std::make_shared<Selection::BattingShot>(*shots.battingShots[0]);
    locked->unlocked = false;
    shots.battingShots.push_back(locked);
    shots.SeperateValidLoftedUnloftedShots();
    ASSERT_EQ(shots.loftedDividedShots.size(), 8u);
    for (int b = 0; b < 8; ++b) {
      const bool in = k.buckets.count(b) > 0;
      // The size is 1 even for 200..210, where both ends fall in bucket 4, so a shot is not filed
      // twice in the same bucket.
      EXPECT_EQ(shots.unLoftedDividedShots[static_cast<std::size_t>(b)].size(), in ? 1u : 0u) << "bucket " << b;
      EXPECT_EQ(shots.loftedDividedShots[static_cast<std::size_t>(b)].size(), in ? 1u : 0u) << "bucket " << b;
    }
    EXPECT_EQ(shots.view_loftedDividedShots, shots.loftedDividedShots[2]);
  }
}

TEST_F(TempAssets, SpecialVersionsAreRemovedUnlessBoughtOrAllAreEnabled) {
  for (int v = 0; v < 4; ++v) Version(Name::SwitchHit, v, Name::SwitchHit);
  Version(Name::Cut, 0, Name::Cut);
  // pIndex is the stroke's place in battingShots, where SwitchHit comes second. cIndex lists the
  // versions to hold back, and mIndex gives, entry for entry, the shop item that releases them.
  const auto plist = [](const std::string& cIndex) {
    return "<plist version=\"1.0\"><dict><key>specialShots</key><array><dict><key>pIndex</key><string>1</string>"
           "<key>cIndex</key><array>" + cIndex + "</array><key>mIndex</key><array><string>1</string>"
           "<string>1</string></array></dict></array></dict></plist>";
  };
  struct Case {
    const char* what;
    std::string cIndex;
    bool enableAll, locker, bought;
    std::vector<int> kept;
    bool warns;
  };
  const std::string listed = "<string>2</string><string>3</string>";
  const Case cases[] = {
      {"nothing bought", listed, false, true, false, {0, 1}, false},
      {"all enabled", listed, true, true, false, {0, 1, 2, 3}, false},
      {"bought", listed, false, true, true, {0, 1, 2, 3}, false},
      {"no locker room", listed, false, false, false, {0, 1}, false},
      {"listed outside the versions", "<string>1</string><string>9</string>", false, true, false, {0, 2, 3}, true},
  };
  // With 2 and 3 listed, versions 0 and 1 remain unless the item is bought or everything is
  // enabled; having no locker room counts as not bought. With 1 and 9 listed, 1 is removed,
  // leaving 0, 2 and 3, and 9 only brings a warning.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    WriteFile(folder.Path() / "SpecialShots.plist", plist(k.cIndex));
    platform::SceneObject& holder = runtime.CreateObject("Locker");
    if (k.locker) holder.AddComponent<LockerRoomController>().shots[1].bought = k.bought;
    Selection& shots = Shots();
    for (const Name name : {Name::Cut, Name::SwitchHit}) {
      auto shot = std::make_shared<Selection::BattingShot>();
      shot->shotName = name;
      shots.battingShots.push_back(shot);
    }
    shots.battingShots_Original = shots.battingShots;
    shots.specialShotsList = {Name::SwitchHit};
    platform::LogCapture log;
    // The second load has to give the same result as the first. The versions are therefore taken
    // afresh each time; removing from a list already shortened would take away more.
    for (int reload = 0; reload < 2; ++reload) {
      shots.LoadAllTheShots_Conditional(k.enableAll);
      std::vector<int> kept;
      for (const Information& v : shots.battingShots[1]->shotVariety) kept.push_back(v.index);
      EXPECT_EQ(kept, k.kept) << "reload " << reload;
      EXPECT_TRUE(shots.battingShots[1]->unlocked);
      // Cut is not on the special list, so it keeps its only version in every case.
      EXPECT_EQ(shots.battingShots[0]->shotVariety.size(), 1u);
    }
    EXPECT_EQ(log.Contains(platform::LogLevel::Warning, "is not a version"), k.warns);
    // The next case sets up its own locker room or none, so this one must not remain in the
    // runtime to be found.
    runtime.Destroy(holder);
  }
}

// Each innings start of a match applies the special-shot list; the file is read at the first only.
TEST_F(TempAssets, TheSpecialShotListIsReadOncePerMatch) {
  for (int v = 0; v < 4; ++v) Version(Name::SwitchHit, v, Name::SwitchHit);
  WriteFile(folder.Path() / "SpecialShots.plist",
            "<plist version=\"1.0\"><dict><key>specialShots</key><array><dict><key>pIndex</key><string>0</string>"
            "<key>cIndex</key><array><string>3</string></array><key>mIndex</key><array><string>1</string>"
            "</array></dict></array></dict></plist>");
  Selection& shots = Shots();
  auto shot = std::make_shared<Selection::BattingShot>();
  shot->shotName = Name::SwitchHit;
  // Both lists hold a pointer to the same shot, so the result of each load can be read through
  // shot itself.
  shots.battingShots_Original = shots.battingShots = {shot};
  shots.specialShotsList = {Name::SwitchHit};
  shots.LoadAllTheShots_Conditional(false);
  EXPECT_EQ(shot->shotVariety.size(), 3u);
  // With the file gone, the second load can only use the list kept from the first. Reading it
  // again would fail and leave all four versions in place or log an error.
  fs::remove(folder.Path() / "SpecialShots.plist");
  // Started after the first load, so the check below concerns the second load alone.
  platform::LogCapture log;
  shots.LoadAllTheShots_Conditional(false);
  EXPECT_EQ(shot->shotVariety.size(), 3u) << "the second innings applies the list the match read";
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "missing or malformed"));
}

TEST(ShotCatalogue, SpecialStrokesMapOntoTheirShopItems) {
  using S = LockerRoomController::Shots;
  // Cut, in the last row, has no item of its own and comes out as Helicopter. The result alone
  // therefore does not tell a helicopter stroke from one without an entry, and a caller has to
  // know beforehand that the stroke is special.
  const std::pair<Name, S> table[] = {
      {Name::SwitchHit, S::SwitchHit},        {Name::AdvanceFineLegLoft, S::AdvanceLoftFineLeg},
      {Name::UpperCutBackLoft, S::SuperUppercut}, {Name::OneHandHorizontalSlapLoft, S::StandAndDeliver},
      {Name::DilScoop, S::DilScoop},          {Name::SweetSweep, S::SweetSweep},
      {Name::ReverseScoop, S::ReverseScoop},  {Name::OffScoopLoft, S::OffScoop},
      {Name::OvertheHeadLoft, S::OverTheHead}, {Name::HelicopterShotLoft, S::Helicopter},
      {Name::Cut, S::Helicopter},
  };
  for (const auto& [name, item] : table)
    EXPECT_EQ(Selection::Cast_GamePlayShots_To_MenuBattingShots(name), static_cast<int>(item))
        << Selection::ShotNameText(name);
  EXPECT_EQ(Selection::ShotNameText(Name::OvertheHeadLoft), "OvertheHeadLoft");
}

// The shipped data.
class ShippedShots : public ::testing::Test {
 protected:
  ShippedShots() : runtime(platform::RuntimeOptions{3}) {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    shots = &runtime.CreateObject("Batting").AddComponent<Selection>();
  }
  platform::Runtime runtime;
  // Points to a component held by an object in the runtime, so it is good only as long as the
  // runtime is.
  Selection* shots = nullptr;
};

TEST_F(ShippedShots, TheCatalogueNamesEveryStrokeOnceAndCoversEveryBucketBothWays) {
  ASSERT_TRUE(shots->LoadCatalogue());
  EXPECT_EQ(shots->shotAngleDivider, 8);
  std::set<Name> names;
  for (const auto* list : {&shots->battingShots, &shots->defenceShots})
    for (const auto& shot : *list) {
      // insert reports false for a name already in the set. The set spans both lists, so a stroke
      // may not be both a batting and a defence shot.
      EXPECT_TRUE(names.insert(shot->shotName).second) << "twice: " << Selection::ShotNameText(shot->shotName);
      // Buckets are chosen by the end points only, so a range wider than one bucket could jump
      // over the one in the middle, as 10..100 does. Up to 45 degrees nothing is skipped.
      EXPECT_LE(std::abs(shot->maxAngle - shot->minAngle), 45.0f) << Selection::ShotNameText(shot->shotName);
    }
  // No name appeared twice, so reaching the full number means that none is absent either.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(Selection::kShotNameCount));
  EXPECT_EQ(shots->specialShotsList.size(), 10u);
  shots->SeperateValidLoftedUnloftedShots();
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_FALSE(shots->unLoftedDividedShots[k].empty()) << "grounded bucket " << k;
    EXPECT_FALSE(shots->loftedDividedShots[k].empty()) << "lofted bucket " << k;
  }
}

TEST_F(ShippedShots, EveryVersionIsWrittenByTheRecordSerialiserAndSampledDensely) {
  ASSERT_TRUE(shots->LoadCatalogue());
  const auto clips = platform::AnimatorController::Load("Animations/Batsman");
  ASSERT_TRUE(clips);
  std::size_t files = 0;
  for (const auto* list : {&shots->battingShots, &shots->defenceShots})
    for (const auto& shot : *list) {
      const auto versions = Selection::LoadVersions(shot->shotName);
      ASSERT_FALSE(versions.empty()) << Selection::ShotNameText(shot->shotName);
      for (const Information& v : versions) {
        SCOPED_TRACE(v.TriggerName());
        ++files;
        // TriggerName does triple duty: it names the version's file, the animator parameter and
        // the clip. Renaming one of them without the others breaks the checks below.
        const auto text = platform::Resources::LoadText(std::string(Selection::kShotsFolder) + v.TriggerName());
        ASSERT_TRUE(text);
        // Compared byte for byte, including the newline at the end, so a file edited by hand with
        // other spacing or number formatting fails even if it loads to the same values.
        EXPECT_EQ(*text, platform::Json::ToText(v) + "\n") << "the loader's serialiser wrote it";
        const std::size_t n = v.batPositions.size();
        EXPECT_EQ(v.batRotation.size(), n);
        EXPECT_EQ(v.batQuaternions.size(), n);
        EXPECT_EQ(v.playFramesCount, static_cast<int>(n));
        EXPECT_EQ(v.centerFrame, v.firstFrameStartPos);
        EXPECT_EQ(v.Fps(), 30);
        // Limits the jump of the bat between neighbouring samples to 0.15. The loop starts at 1
        // because each sample is measured against the one before it.
        for (std::size_t i = 1; i < n; ++i) EXPECT_LE(glm::distance(v.batPositions[i], v.batPositions[i - 1]), 0.15f);
        // The middle sample has to fall half a second into the stroke at 30 frames a second.
        // Starting at frame 10 with 10 samples, for instance, gives (10 + 5) / 30 = 0.5.
        EXPECT_NEAR(static_cast<float>(v.centerFrame + static_cast<int>(n) / 2) / 30.0f, 0.5f, 0.05f);
        ASSERT_TRUE(clips->FindParameter(v.TriggerName()));
        const auto& clip = *std::find_if(clips->clips().begin(), clips->clips().end(),
                                         [&](const auto& c) { return c.name == v.TriggerName(); });
        ASSERT_EQ(clip.events.size(), 3u);
        EXPECT_EQ(clip.events[1].method, "ShotStart");
        // The hit event a tenth of a second before the samples meet the ball, so a pace
        // bowler's delivered ball is still in flight when the stroke launches the struck ball.
        EXPECT_FLOAT_EQ(clip.events[1].time, 0.4f);
      }
    }
  EXPECT_FALSE(platform::Resources::LoadText(std::string(Selection::kShotsFolder) + "Cut_99"));
  // Loading stops at the first gap, so a file beyond one, or for a stroke outside the catalogue,
  // is never counted in files. Counting the folder's entries brings it to light.
  std::size_t onDisk = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(fs::path(CRICKET_ASSETS_DIR) / "ShotsInformation"))
    ++onDisk;
  EXPECT_EQ(onDisk, files) << "no version outside the catalogue or past a gap";
}

TEST_F(ShippedShots, TheSpecialShotListPointsAtSpecialStrokesAndTheirVersions) {
  ASSERT_TRUE(shots->LoadCatalogue());
  const auto text = platform::Resources::LoadText(Selection::kSpecialShotsResource);
  ASSERT_TRUE(text);
  const auto list = platform::PropertyList::Parse(*text);
  ASSERT_TRUE(list);
  const platform::PlistValue& entries = list->Get("specialShots");
  ASSERT_TRUE(entries.IsArray());
  EXPECT_EQ(entries.Size(), shots->specialShotsList.size());
  for (std::size_t e = 0; e < entries.Size(); ++e) {
    const platform::PlistValue& entry = entries.At(e);
    // pIndex is a position, so inserting or reordering strokes in the catalogue shifts what each
    // entry points at. An index past the end makes at() throw and the test fail.
    const auto& shot = *shots->battingShots.at(std::stoul(entry.Get("pIndex").AsString()));
    EXPECT_TRUE(shots->IsSpecialShot(shot));
    const auto versions = Selection::LoadVersions(shot.shotName);
    // The two lists are read side by side below, so each version listed needs a shop item at the
    // same place; spare items at the end are allowed.
    ASSERT_LE(entry.Get("cIndex").Size(), entry.Get("mIndex").Size());
    for (std::size_t b = 0; b < entry.Get("cIndex").Size(); ++b) {
      // Versions are numbered from 0, so the highest valid number is one less than their count. A
      // negative number wraps to a huge unsigned value and fails here too.
      EXPECT_LT(std::stoul(entry.Get("cIndex").At(b).AsString()), versions.size());
      EXPECT_EQ(std::stoi(entry.Get("mIndex").At(b).AsString()),
                Selection::Cast_GamePlayShots_To_MenuBattingShots(shot.shotName));
    }
  }
}

}  // namespace
