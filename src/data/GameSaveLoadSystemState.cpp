#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "data/GameSaveLoadSystem.h"
#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/MatchController.h"
#include "match/MatchSettings.h"
#include "menus/MenuModesController.h"
#include "play/BattingInputManager.h"
#include "play/FielderManager.h"

namespace {

using TeamRef = MatchController::TeamRef;
using DayRef = MatchController::DayRef;
using PlayerRef = std::shared_ptr<PF_Player>;

template <class T>
T Copy(const std::shared_ptr<T>& from) {
  return from ? *from : T{};
}

// The file keeps a copy of a player wherever the match referred to him; after reading, each such
// reference is tied again to the one player of the sides with his name, so figures added from now
// on land on the player the scorecards show. A name no side has keeps its copy (the empty record).
class PlayerLinks {
 public:
  explicit PlayerLinks(const MatchController& match) : match_(match) {}

  PlayerRef Find(const PF_Player& copy) const {
    for (const TeamRef* side : {&match_.myTeam, &match_.enemyTeam})
      if (auto player = *side ? (*side)->GetPlayerFromName(copy.playerName) : nullptr) return player;
    return nullptr;
  }
  PlayerRef Tie(const PF_Player& copy) const {
    if (auto player = copy.playerName.empty() ? nullptr : Find(copy)) return player;
    return std::make_shared<PF_Player>(copy);
  }
  void Tie(PlayerRef& reference) const {
    if (reference) reference = Tie(*reference);
  }
  void Tie(PlayerList& list) const {
    for (auto& player : list) Tie(player);
  }
  void Tie(CurrentMatchTeam::TopThree& three) const {
    for (auto& player : three) Tie(player);
  }
  void TieSide(CurrentMatchTeam& side) const {
    for (PlayerList* list : {&side.PlayersBattingOrder, &side.BowlersList, &side.PlayerBowlingOrder,
                             &side.PlayersBattingOrder_I1, &side.BowlersList_I1, &side.PlayerBowlingOrder_I1,
                             &side.SaveBattingOrderofBattingTeam})
      Tie(*list);
    for (auto* three : {&side._TopThreeBatsmen, &side._TopThreeBowlers, &side._TopThreeBatsmen_I1,
                        &side._TopThreeBowlers_I1})
      Tie(*three);
    Tie(side.WicketKeeper);
  }
  std::shared_ptr<PerBallData> Ball(const PerBallData& copy) const {
    auto ball = std::make_shared<PerBallData>(copy);
    Tie(ball->batsman);
    Tie(ball->WicketOf);
    Tie(ball->FielderInvolved);
    return ball;
  }

 private:
  const MatchController& match_;
};

// Live fields that are restored otherwise than by a copy of the saved record.
// One of the two sides: its eleven are its own objects, and its other lists are tied to them.
struct SideField {
  TeamRef* live;
  explicit operator bool() const { return live; }
};
// An innings slot: it stands for one of the sides.
struct InningsSlotField {
  TeamRef* live;
  explicit operator bool() const { return live; }
};
// The current day: the same object as the day of its name.
struct TodayField {
  DayRef* live;
  explicit operator bool() const { return live; }
};

// The places the saved fields live in; any but the match may be absent.
struct LivePlaces {
  MatchController* match;
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  MatchData* board = MatchData::Instance();
  FielderManager* field = FielderManager::Instance();
  BattingInputManager* input = BattingInputManager::Instance();
  MatchSettings* settings = MatchSettings::Instance();
  MatchMode* mode = &MenuModesController::matchMode;

  static SideField Side(TeamRef& live) { return {&live}; }
  static InningsSlotField InningsSlot(TeamRef& live) { return {&live}; }
  static TodayField Today(DayRef& live) { return {&live}; }
};

// Writing: the live field into the saved member.
template <class T>
void Store(T& saved, const T* live) {
  saved = *live;
}
template <class T>
void Store(T& saved, const std::shared_ptr<T>* live) {
  saved = Copy(*live);
}
void Store(std::vector<PerBallData>& saved, const MatchController::BallList* live) {
  for (const auto& ball : *live) saved.push_back(Copy(ball));
}
template <class Field>
requires requires(Field f) {
  f.live;
}
void Store(auto& saved, Field field) {
  Store(saved, field.live);
}

// Reading: the saved member into the live field.
class Restorer {
 public:
  explicit Restorer(MatchController& match) : match_(match), links_(match) {}

  template <class T>
  void operator()(T* live, const T& saved) const {
    *live = saved;
  }
  void operator()(PlayerRef* live, const PF_Player& saved) const { *live = links_.Tie(saved); }
  void operator()(std::shared_ptr<PerBallData>* live, const PerBallData& saved) const {
    *live = links_.Ball(saved);
  }
  void operator()(MatchController::BallList* live, const std::vector<PerBallData>& saved) const {
    live->clear();
    for (const auto& ball : saved) live->push_back(links_.Ball(ball));
  }
  void operator()(DayRef* live, const TestMatchPerday& saved) const {
    *live = std::make_shared<TestMatchPerday>(saved);
  }
  void operator()(SideField side, const CurrentMatchTeam& saved) const {
    *side.live = std::make_shared<CurrentMatchTeam>(saved);
  }
  // A slot saved unset comes back unset.
  void operator()(InningsSlotField slot, const CurrentMatchTeam& saved) const {
    *slot.live = nullptr;
    for (const TeamRef& side : {match_.myTeam, match_.enemyTeam})
      if (side && saved.TeamName == side->TeamName) {
        *slot.live = side;
        break;
      }
  }
  void operator()(TodayField today, const TestMatchPerday& saved) const {
    *today.live = std::make_shared<TestMatchPerday>(saved);
    for (const DayRef* day : {&match_.day1, &match_.day2, &match_.day3, &match_.day4, &match_.day5})
      if (!saved.Name.empty() && *day && (*day)->Name == saved.Name) *today.live = *day;
  }
  // Once both sides are back, their lists are tied to their elevens.
  void TieSides() const {
    for (const TeamRef& side : {match_.myTeam, match_.enemyTeam})
      if (side) links_.TieSide(*side);
  }

 private:
  MatchController& match_;
  PlayerLinks links_;
};

// What the menus take up before the match scene loads.
constexpr std::array<std::string_view, 9> kMenuKeys = {"matchTypeSave", "myteamSave",     "enemyteamSave",
                                                       "totalOverSave", "difficultySave", "stadiumSave",
                                                       "pitchSave",     "dayTimeSave",    "matchModeSave"};

// Restores the fields whose keys `take` accepts.
template <class Take>
void Restore(const Save& save, MatchController& match, Take take) {
  LivePlaces at{&match};
  const Restorer restore(match);
  auto field = [&](const char* key, const auto& saved, const auto& bind) {
    if (!take(key)) return;
    if (auto live = bind(at)) restore(live, saved);
  };
  Save::Bindings(save, field);
  restore.TieSides();
}

}  // namespace

Save GameSaveLoadSystem::SaveCurrentState() {
  Save save;
  MatchController* match = MatchController::Get();
  if (!match) return save;
  LivePlaces at{match};
  auto field = [&at](const char*, auto& saved, const auto& bind) {
    if (auto live = bind(at)) Store(saved, live);
  };
  Save::Bindings(save, field);
  return save;
}

void GameSaveLoadSystem::ReturnSavedState(const Save& save) {
  MatchController* match = MatchController::Instance();
  if (!match) return;
  Restore(save, *match, [](std::string_view) { return true; });
}

void GameSaveLoadSystem::ReturnMenuRelatedSavedState(const Save& save) {
  MatchController* match = MatchController::Instance();
  if (!match) return;
  match->isFakeMultiplayer = false;
  Restore(save, *match,
          [](std::string_view key) { return std::ranges::find(kMenuKeys, key) != kMenuKeys.end(); });
}
