// Every sprite the game can set has its picture in the shipped assets, and each picture reads.
// The names come from where the game keeps them: the tables its screens draw from (read from the
// live scene's components), every image of the built scenes as a live innings plays, the roster's
// flags and the layout sheets' pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "data/MatchData.h"
#include "data/PF_BackendData.h"
#include "data/PlayerStatsScreen.h"
#include "data/TeamFlags.h"
#include "economy/AdsPackagesController.h"
#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "hud/InfoCanvasManager.h"
#include "match/LiveInnings.h"
#include "platform/Component.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/window/PictureFile.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Walks the object and its descendants depth first. Images with no sprite set are skipped, and the
// set drops repeats, so the walk can run on every frame without growing the result.
void CollectImages(const platform::SceneObject& object, Names& names) {
  for (const platform::ui::Image* image : object.GetComponents<platform::ui::Image>())
    if (!image->sprite().empty()) names.insert(image->sprite());
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectImages(*object.GetChild(i), names);
}

// Notes every sprite any image of the scene shows, after each frame.
class SpriteWatch : public platform::Component {
 public:
  // Borrowed from the test, and must be set before the next frame because OnLateFrame dereferences
  // it unchecked.
  Names* seen = nullptr;

 protected:
  void OnLateFrame() override {
    // The whole tree is walked each frame, since a sprite shown for a moment and then replaced
    // would be missing from a single look at the end.
    for (const auto& root : runtime().roots()) CollectImages(*root, *seen);
  }
};

void Add(Names& names, const std::vector<std::string>& more) { names.insert(more.begin(), more.end()); }

// The sprite tables of the match interface, as the built scene holds them.
Names MatchTables() {
  Names names;
  // The Instance() pointers here are dereferenced unchecked, so the match scene has to be built
  // before this is called.
  const GUIManager& display = *GUIManager::Instance();
  for (const auto* table : {&display.leftSprites, &display.straightSprites, &display.rightSprites, &display.slowSprites,
                            &display.leftSpritesOff, &display.straightSpritesOff, &display.rightSpritesOff,
                            &display.slowSpritesOff})
    Add(names, *table);
  Add(names, {display.sRunning, display.sIdle, display.sReaching, display.spinOn, display.spinOff, display.fastOn,
              display.fastOff});
  const InfoCanvasManager& banners = *InfoCanvasManager::Instance();
  Add(names, {banners.SixRuns, banners.FourRuns, banners.BatsmanOut, banners.Catchout, banners.Runout,
              banners.bowledOut, banners.stumpOut, banners.NotOut, banners.LegByeScore, banners.ByeScore,
              banners.NoBall, banners.WideBall, banners.FreeHit, banners.Thirty, banners.Fifty, banners.Hundred});
  const MatchData& board = *MatchData::Instance();
  Add(names, board.WeatherLogos);
  Add(names, {board.LogoBatsman, board.LogoBowler, board.LogoAllRounder, board.LogoWicketKeeper,
              board.BatsmanSelectionNormalSprite, board.BatsmanSelectionHighlightingSprite,
              board.BatsmanScoreCardNormalSprite, board.BatsmanScoreCardHighlightingSprite});
  const GameplayTutorial& tutorial = *GameplayTutorial::Instance();
  Add(names, {tutorial.Toggleon, tutorial.ToggleOff});
  return names;
}

// Needs no live scene: these names come from static members of the classes.
Names MenuTables() {
  return {PlayerStatsScreen::kBatIcon, PlayerStatsScreen::kBallIcon, PlayerStatsScreen::kAllRounderIcon,
          AdsPackagesController::FirstPackage().picture};
}

Names RosterFlags() {
  Names names;
  // Only the team key matters here; each team adds two names, its square and its rectangular flag.
  for (const auto& [team, data] : PF_BackendData::GetSharedInstance()->allTeams) {
    names.insert(TeamFlags::Square(team));
    names.insert(TeamFlags::Rectangular(team));
  }
  return names;
}

void CollectLayoutSprites(const nlohmann::json& value, Names& names) {
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      // Takes string values under a "sprite" key at any depth:
      // {"rows":[{"sprite":"A"},{"sprite":""}]} gives "A" and the empty name. Other values under
      // that key are still searched by the call below.
      if (key == "sprite" && member.is_string()) names.insert(member.get<std::string>());
      CollectLayoutSprites(member, names);
    }
  } else if (value.is_array()) {
    for (const auto& member : value) CollectLayoutSprites(member, names);
  }
}

Names LayoutSprites() {
  Names names;
  const fs::path layouts = fs::path(CRICKET_ASSETS_DIR) / "Layouts";
  // The recursive iterator throws on a missing folder, so without layout sheets this source simply
  // adds no names.
  if (!fs::is_directory(layouts)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(layouts)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions off, a sheet that does not parse becomes a discarded value, neither object
    // nor array, and adds no names.
    CollectLayoutSprites(nlohmann::json::parse(in, nullptr, false), names);
  }
  return names;
}

// The sprite's picture is shipped, decodes, and is no larger than a picture needs to be.
void ExpectPicture(const std::string& sprite, const std::string& source) {
  EXPECT_TRUE(platform::Resources::Art(sprite).exists) << sprite << " (" << source << ") has no picture";
  const auto bytes = platform::Resources::LoadPicture(sprite);
  // Decode needs the bytes, so the check of the picture's content ends here without them.
  if (!bytes) return;
  std::string refusal;
  const auto picture = platform::window::PictureFile::Decode(*bytes, refusal);
  // A failed ASSERT returns from this helper only, so the caller's loop goes on and one run
  // reports every bad picture.
  ASSERT_TRUE(picture) << sprite << ": " << refusal;
  // The limit is on area, not on each side: 2048 by 512 is exactly 1,048,576 pixels and passes,
  // while 1024 by 1025 does not.
  EXPECT_LE(picture->size.x * picture->size.y, 1024 * 1024) << sprite;
}

TEST(SpritePictures, EverySpriteTheMatchAndMenusSetHasAPicture) {
  testing_support::LiveInnings innings(2);
  ASSERT_TRUE(innings.Start("India", "New Zealand", 2)) << innings.error;
  Names seen;
  // Collects what the scene shows straight after the start; the watch added next puts later
  // frames' sprites into the same set.
  for (const auto& root : innings.runtime.roots()) CollectImages(*root, seen);
  innings.runtime.CreateObject("SpriteWatch").AddComponent<SpriteWatch>().seen = &seen;
  const Names tables = MatchTables();
  ASSERT_TRUE(innings.Play(12, 120)) << innings.error;

  // Guards against an empty pass: had the walk found no images, the loop below would have nothing
  // to check for them.
  EXPECT_GT(seen.size(), 20u) << "the watch saw the scene's images";
  // Spelling out std::pair in the first entry lets the list's element type be deduced for the bare
  // braces after it. The list copies seen, so it must be built after Play. A name in two sources
  // is checked under each label.
  for (const auto& [names, source] : {std::pair{tables, "match tables"}, {seen, "the scene's images"},
                                      {MenuTables(), "menu tables"}, {RosterFlags(), "roster flags"},
                                      {LayoutSprites(), "layout sheets"}})
    for (const std::string& sprite : names) ExpectPicture(sprite, source);
}

}  // namespace
