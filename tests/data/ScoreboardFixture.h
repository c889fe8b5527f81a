/*
 * Gives scoreboard tests a ready match without playing through the menus. SetUp creates the match
 * controller and canvas, hands the controller two sides from MakeSide, and only then builds the
 * screens, keeping the resulting board for the test. The sheets are filled when a test calls
 * StartInnings, after which the row helpers and TextOf read what is shown.
 */
#pragma once
// A match scene's scoreboard over a runtime with a temporary data folder: the screens built by
// ScoreboardScreens under a canvas, a match controller holding two sides made by hand, and
// helpers that play balls into the counters the way the match flow does.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "RosterFixture.h"
#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/ScoreboardScreens.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace testing_support {

// The defaults describe a plain batsman, so an entry such as {"Opener2"} needs only its name. The
// entries are positional: the order of these fields is the order of the values in StandardEleven.
struct PlayerSpec {
  std::string name;
  bool bat = true;
  bool bowl = false;
  bool keeper = false;
  PF_PlayerBowlingData::BowlerType type = PF_PlayerBowlingData::BowlerType::UNDEFINED;
  bool captain = false;
};

using BowlerType = PF_PlayerBowlingData::BowlerType;

// Positions 0-4 bat (3 keeps wicket), 5 and 6 are all-rounders, 7-10 bowl: the bowling sheet
// lists FastB, FastA, Med, Spin, AllMed, AllSpin.
inline std::vector<PlayerSpec> StandardEleven() {
  return {{"Opener1", true, false, false, BowlerType::UNDEFINED, true},
          {"Opener2"},
          {"Three"},
          {"Keeper", true, false, true},
          {"Four"},
          {"AllSpin", true, true, false, BowlerType::RAOS},
          {"AllMed", true, true, false, BowlerType::RAMF},
          {"Spin", false, true, false, BowlerType::LALS},
          {"Med", false, true, false, BowlerType::LAMF},
          {"FastA", false, true, false, BowlerType::RAF},
          {"FastB", false, true, false, BowlerType::LAF}};
}

inline std::shared_ptr<CurrentMatchTeam> MakeSide(const std::string& team,
                                                  const std::vector<PlayerSpec>& specs) {
  auto side = std::make_shared<CurrentMatchTeam>();
  side->TeamName = team;
  for (const auto& spec : specs) {
    auto p = std::make_shared<PF_Player>();
    // The team prefix keeps names apart when both sides use the same specs: "Red.Spin" and
    // "Blue.Spin" are different players, though both display as "Spin".
    p->playerName = team + "." + spec.name;
    p->DisplayThisName = spec.name;
    p->teamName = team;
    p->isBatsman = spec.bat;
    p->isBowler = spec.bowl;
    p->isWicketKeeper = spec.keeper;
    p->isCaptain = spec.captain;
    p->playerBowlingData.bowlerType = spec.type;
    p->playerBattingData.batsmanType = PF_PlayerBattingData::BatsmanType::RHB;
    // The keeper is the same object as the one in Playing11, not a copy, so a change through
    // either is seen in both. With several keepers in the specs the last one wins.
    if (spec.keeper) side->WicketKeeper = p;
    side->Playing11.push_back(p);
  }
  return side;
}

class ScoreboardFixture : public ::testing::Test {
 protected:
  // The one-player table only gives the roster something to load; the sides in the match do not
  // come from it.
  ScoreboardFixture() : roster_(TeamsTable({{{"Player Name", "Solo"}, {"Team Name", "Red"}}})) {}

  void SetUp() override {
    // The mode is static and outlives a test, so it is set again here for each one.
    MenuModesController::matchMode = MatchMode::T20;
    platform::Runtime& rt = roster_.runtime;
    rt.Build([&] {
      match = &rt.CreateObject("MatchManager").AddComponent<MatchController>();
      canvas = &rt.CreateObject("Canvas");
      canvas->AddComponent<platform::ui::Canvas>();
    });
    match->totalOvers = 20;
    match->myTeam = MakeSide("Red", StandardEleven());
    match->enemyTeam = MakeSide("Blue", StandardEleven());
    match->myInningType = MatchController::InningType::Batting;
    board = &ScoreboardScreens::Build(*canvas);
  }

  platform::Runtime& runtime() { return roster_.runtime; }
  std::shared_ptr<CurrentMatchTeam> Batting() const { return match->BattingTeam(); }
  std::shared_ptr<CurrentMatchTeam> Bowling() const { return match->BowlingTeam(); }

  // Follows child positions down from root: {0, 2} reads the third child of the first child, and
  // an empty path reads root itself. A null root or a position past the end, including a negative
  // one once cast, gives "<missing>" or "<no text>" instead of a crash, so a failed comparison
  // tells which step went wrong.
  static std::string TextOf(platform::SceneObject* root, std::initializer_list<int> path) {
    for (int i : path) {
      if (!root || static_cast<std::size_t>(i) >= root->childCount()) return "<missing>";
      root = root->GetChild(static_cast<std::size_t>(i));
    }
    const auto* text = root ? root->GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<no text>";
  }

  platform::SceneObject* BattingRow(int i) const {
    return board->BattingteamEntriesGO->GetChild(static_cast<std::size_t>(i));
  }
  platform::SceneObject* BowlingRow(int i) const {
    return board->BowlingteamEntriesGO->GetChild(static_cast<std::size_t>(i));
  }

  // Both sheets for a new innings, as the innings start fills them.
  void StartInnings() {
    // The flag is up only while the two sheets are filled and must come down again before a test
    // plays on. The batting sheet comes first because RemovebOthOpeners follows from it.
    match->allowToResetNewInningValues = true;
    board->FillPlayerBattingTeam(Batting(), board->BattingTeamCard, board->BattingteamEntriesGO);
    board->RemovebOthOpeners();
    board->FillPlayerBowlingTeam(Bowling(), board->BowlingTeamCard, board->BowlingteamEntriesGO);
    match->allowToResetNewInningValues = false;
  }

  // Holds the runtime that owns the objects behind the raw pointers below, so those are valid only
  // as long as this member.
  RosterFixture roster_;
  MatchController* match = nullptr;
  platform::SceneObject* canvas = nullptr;
  MatchData* board = nullptr;
};

}  // namespace testing_support
