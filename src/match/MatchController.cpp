#include "match/MatchController.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/CurrentMatchTeam.h"
#include "data/FeilderData.h"
#include "data/MatchData.h"
#include "data/PF_BackendData.h"
#include "data/Player_Stats.h"
#include "data/ScoreFormat.h"
#include "data/TeamStrength.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/PerBallData.h"
#include "match/TestMatchPerday.h"
#include "match/UmpireManager.h"
#include "match/WicketsManager.h"
#include "menus/MenuModesController.h"
#include "menus/SettingController.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/ui/Text.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/CutSceneScript.h"
#include "presentation/PF_SoundManager.h"

namespace {

using Commentary = PF_SoundManager::CommentarySequenceTypes;
using Signal = UmpireManager::UmpireSignal;
using Scene = CutSceneManager::CutSceneStyle;
using Gate = GUIMenuBlockers::BlockerMenus;

constexpr std::array<std::string_view, 15> kAllTeams{
    "Australia", "India",       "England",   "New Zealand", "South Africa",
    "Pakistan",  "West Indies", "Sri Lanka", "Bangladesh",  "Afghanistan",
    "Zimbabwe",  "Canada",      "Ireland",   "Netherlands", "Scotland"};

struct TeamLuck {
  std::string_view name;
  float probability;
  float factor;
};
constexpr std::array<TeamLuck, 15> kTeamLuck{{{"Australia", 0.1f, 0.7f},
                                              {"India", 0.15f, 0.7f},
                                              {"England", 0.17f, 0.7f},
                                              {"New Zealand", 0.19f, 0.68f},
                                              {"South Africa", 0.2f, 0.68f},
                                              {"Pakistan", 0.22f, 0.65f},
                                              {"West Indies", 0.25f, 0.65f},
                                              {"Sri Lanka", 0.27f, 0.65f},
                                              {"Bangladesh", 0.31f, 0.65f},
                                              {"Afghanistan", 0.35f, 0.85f},
                                              {"Zimbabwe", 0.36f, 0.85f},
                                              {"Canada", 0.37f, 0.85f},
                                              {"Ireland", 0.38f, 0.85f},
                                              {"Netherlands", 0.39f, 0.85f},
                                              {"Scotland", 0.4f, 0.85f}}};

const TeamLuck* FindLuck(const std::string& teamName) {
  for (const auto& luck : kTeamLuck)
    if (luck.name == teamName) return &luck;
  return nullptr;
}

// Career counters are read, changed and written back.
void AddBatting(const PF_Player* player, std::string_view key, int delta) {
  if (!player) return;
  BatsmanData::SetKeyValue(key, player->playerName,
                           BatsmanData::GetKeyValue<int>(key, player->playerName) + delta);
}
void AddBowling(const PF_Player* player, std::string_view key, int delta) {
  if (!player) return;
  BowlerData::SetKeyValue(key, player->playerName,
                          BowlerData::GetKeyValue<int>(key, player->playerName) + delta);
}
void AddFielding(const PF_Player* player, std::string_view key, int delta) {
  if (!player) return;
  FeilderData::SetKeyValue(key, player->playerName,
                           FeilderData::GetKeyValue<int>(key, player->playerName) + delta);
}
void AddUser(int (*get)(), void (*set)(int), int delta) {
  set(get() + delta);
}
void AddUserPerTeam(std::string_view key, const std::string& teamName, int delta) {
  Player_Stats::SetKeyValue(key, teamName, Player_Stats::GetKeyValue<int>(key, teamName) + delta);
}

BatsmanRunnerControl* StrikerRunner() {
  const BattingShotSelection* pair = Controller::BattingPair();
  return pair ? pair->brControl : nullptr;
}
BattingAnimationKeys* StrikerShot() {
  const BatsmanRunnerControl* runner = StrikerRunner();
  return runner ? runner->shotAnimator : nullptr;
}

void Commentate(Commentary type) {
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance()) sound->PlayCommentarySequence(type);
}
void CrowdCheer(float factor) {
  if (SettingController::GetCrowdOnOffStatus()) return;
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlaySoundEffect(PF_SoundManager::SoundClips::k_SixAudience, factor);
}
void PlayCutScene(Scene style) {
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->EnableCutScene(style);
}
void MatchStartCamera() {
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_MatchStart, false, false, nullptr, false);
}
void OpenGate(Gate gate) {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->EnableBlockerMenu(gate, true, 0);
}

// The dismissal record on the dismissed batsman's figures.
void RecordDismissal(const PerBallData& ball, const PF_Player* bowler) {
  if (!ball.WicketOf) return;
  CM_BattingStats& stats = *ball.WicketOf->_currentMatchBattingStats;
  stats.hasDismissed = true;
  stats.isOnCrease = false;
  stats.WicketType = ball.wicket;
  if (bowler) stats.BowledBy = bowler->DisplayThisName;
}

void ScoreboardDismissal(const PerBallData& ball) {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  board->PlayerGotOut(ball.WicketOf, ball.wicket);
  board->BattingScoreCard_WicketUpdates(ball.WicketOf, ball.wicket);
  board->WicketBatsmandStatsCard(ball.WicketOf);
}

// The stumps the dismissal cut-scenes hide.
platform::SceneObject* StumpsObject() {
  const Controller* delivery = Controller::Instance();
  return delivery && delivery->wicketManager ? &delivery->wicketManager->object() : nullptr;
}

std::shared_ptr<TestMatchPerday> NewDay() {
  return std::make_shared<TestMatchPerday>();
}

}  // namespace

MatchController::MatchController()
    : CurrentBallDataStats(std::make_shared<PerBallData>()),
      PreviousBallDataStats(std::make_shared<PerBallData>()),
      SecondPreviousBallDataStats(std::make_shared<PerBallData>()),
      ThirdPreviousBallDataStats(std::make_shared<PerBallData>()),
      day1(NewDay()),
      day2(NewDay()),
      day3(NewDay()),
      day4(NewDay()),
      day5(NewDay()) {}

MatchController::~MatchController() = default;

MatchController* MatchController::Instance() {
  if (MatchController* live = Get()) return live;
  if (!platform::Runtime::Exists()) {
    platform::Log::Error("the match controller needs a running runtime");
    return nullptr;
  }
  platform::SceneObject* object = platform::Runtime::Current().Instantiate("PF_MatchManager");
  MatchController* made = object ? object->GetComponent<MatchController>() : nullptr;
  if (!made) {
    platform::Log::Error("the template \"PF_MatchManager\" gave no match controller");
    return nullptr;
  }
  // Claimed here as well as on creation: inside a scene build the creation callback runs later.
  made->ClaimKeptInstance();
  return made;
}

void MatchController::OnCreate() {
  if (!ClaimKeptInstance()) return;
  ResetPerBallStats();
}

MatchController::TeamRef MatchController::BattingTeam() const {
  return myInningType == InningType::Batting ? myTeam : enemyTeam;
}

MatchController::TeamRef MatchController::BowlingTeam() const {
  return myInningType == InningType::Bowling ? myTeam : enemyTeam;
}

// ---- Set-up and reset ----

namespace {

std::shared_ptr<CurrentMatchTeam> MakeSide(const std::string& teamName, const PlayerList& players) {
  if (players.empty()) {
    platform::Log::Error("a side needs at least one player; \"{}\" is left unchanged", teamName);
    return nullptr;
  }
  auto side = std::make_shared<CurrentMatchTeam>();
  side->TeamName = teamName;
  side->TeamShortName = players.front() ? players.front()->shortTeamName : "";
  side->Playing11 = players;
  for (const auto& player : players)
    if (player && player->isWicketKeeper) side->WicketKeeper = player;
  return side;
}

bool IsEmptySide(const std::shared_ptr<CurrentMatchTeam>& side) {
  return !side || side->Playing11.empty();
}

}  // namespace

void MatchController::SelectMyTeam(const std::string& teamName, const PlayerList& players) {
  if (auto side = MakeSide(teamName, players)) myTeam = std::move(side);
}

void MatchController::SelectEnemyTeam(const std::string& teamName, const PlayerList& players) {
  if (auto side = MakeSide(teamName, players)) enemyTeam = std::move(side);
}

void MatchController::SetDefaultTeams() {
  if (!IsEmptySide(myTeam) && !IsEmptySide(enemyTeam)) return;
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  if (!roster) return;
  const auto pick = [roster](const std::string& name) -> PlayerList {
    const auto team = roster->GetTeamData(name);
    if (!team) {
      platform::Log::Warning("default side \"{}\" is not in the roster; skipped", name);
      return {};
    }
    return team->GetPlayersList(11);
  };
  if (IsEmptySide(myTeam))
    if (PlayerList players = pick("Pakistan"); !players.empty()) SelectMyTeam("Pakistan", players);
  if (IsEmptySide(enemyTeam))
    if (PlayerList players = pick("India"); !players.empty()) SelectEnemyTeam("India", players);
}

void MatchController::ResetCurrentTeamPlayerStats(const PlayerList& players) {
  for (const auto& player : players) {
    if (!player) continue;
    player->_currentMatchBattingStats = std::make_shared<CM_BattingStats>();
    player->_currentMatchBowlingStats = std::make_shared<CM_BowlingStats>();
    player->_currentMatchFeildingStats = std::make_shared<CM_FeildingStats>();
    player->_currentMatchBattingStats_I1 = std::make_shared<CM_BattingStats>();
    player->_currentMatchBowlingStats_I1 = std::make_shared<CM_BowlingStats>();
    player->_currentMatchFeildingStats_I1 = std::make_shared<CM_FeildingStats>();
    AddBatting(player.get(), BatsmanData::key_matchesPlayed, 1);
  }
}

void MatchController::ResetCurrentMatchTeamStats(const TeamRef& team) {
  if (!team) return;
  CurrentMatchTeam& side = *team;
  side.isBatting = false;
  side.hasBatted = false;
  side.RunsRequiredToWin = 0;
  side.RunsScored = 0;
  side.WicketsLost = 0;
  side.BallsFaced = 0;
  side.Extras = 0;
  side.PlayersBattingOrder = {};
  side.BowlersList = {};
  side.PlayerBowlingOrder = {};
  side.PlayersBattingOrder_I1 = {};
  side.BowlersList_I1 = {};
  side.PlayerBowlingOrder_I1 = {};
  side._TopThreeBatsmen = {};
  side._TopThreeBowlers = {};
  side._TopThreeBatsmen_I1 = {};
  side._TopThreeBowlers_I1 = {};
  side.Inn1Declare = false;
  side.Inn2Declare = false;
  side.FollowOn = false;
  side.InningNum = 1;
}

void MatchController::ResetCurrentMatchStats() {
  if (myTeam) ResetCurrentTeamPlayerStats(myTeam->Playing11);
  if (enemyTeam) ResetCurrentTeamPlayerStats(enemyTeam->Playing11);
  ResetCurrentMatchTeamStats(myTeam);
  ResetCurrentMatchTeamStats(enemyTeam);
  ResetTestMatch();
  ResetPerBallStats();
  overBalls = 0;
  overs = 0;
  lastInnings = false;
  WinningTeam = nullptr;
  TFH_Info = -1;
  isMatchComplete = false;
  ForcefullyStopAutoplay = false;
  OverMatchStatsHidden = false;
  WinnerIs = "null";
  _targetScore = -1;
  _currentRunRate = 0;
  if (MenuModesController::FiveDayMatch())
    AdjustTRR_forTestMatch(false, currentDay->Name, CurrentInning, currentSession);
  else
    AdjustTRR(lastInnings, false);

  const std::string teamName = myTeam ? myTeam->TeamName : "";
  switch (_currentMatchType) {
    case MatchTypes::SinglePlayerQuickMatch:
      AddUser(Player_Stats::MatchesPlayed, Player_Stats::MatchesPlayed, 1);
      if (myTeam) AddUserPerTeam(Player_Stats::key_matchesPlayedWRTTeam, teamName, 1);
      break;
    case MatchTypes::MultiplayerRandomMatch:
    case MatchTypes::ChallangeAFriend:
      AddUser(Player_Stats::MultiplayerMatchesPlayed, Player_Stats::MultiplayerMatchesPlayed, 1);
      if (myTeam) AddUserPerTeam(Player_Stats::key_multiplayerMatchesPlayedWRTTeam, teamName, 1);
      break;
    case MatchTypes::None:
      break;
  }
}

void MatchController::ResetPerBallStats() {
  CurrentBallDataStats = std::make_shared<PerBallData>();
}

void MatchController::DisplayMaxStrengthOfAllTeams() const {
  // A dump only: it never creates the roster, and sides the roster lacks are left out.
  const PF_BackendData* roster = PF_BackendData::Get();
  if (!roster) return;
  for (std::string_view name : kAllTeams) {
    if (!roster->GetTeamData(name)) {
      platform::Log::Message("team strength: {} is not in the roster", name);
      continue;
    }
    platform::Log::Message("team strength: {} {}", name, TeamStrength::GetTeamCombinedStrength(name));
  }
}

// ---- Days of a five-day match ----

void MatchController::ResetTestMatch() {
  FirstInningsTeam = nullptr;
  SecondInningsTeam = nullptr;
  ThirdInningsTeam = nullptr;
  FourthInningsTeam = nullptr;
  isFollowOn = false;
  FollowOnRuns = 200 * (totalOvers / 90);
  currentDay = day5;
  CurrentInning = InningNumber::FirstInning;
  currentSession = SessionNumber::FirstSession;
  UpdateTheDay();
  PerBallFullOverData.clear();
}

void MatchController::UpdateTheDay() {
  const std::array<DayRef*, 5> days{&day1, &day2, &day3, &day4, &day5};
  std::size_t next = 0;
  for (std::size_t i = 0; i < days.size(); ++i)
    if (currentDay && currentDay == *days[i]) next = (i + 1) % days.size();
  currentDay = *days[next];
  TestMatchPerday& day = *currentDay;
  day.Name = "Day " + std::to_string(next + 1);
  day.OversCompleted = 0;
  day.PerdayOvers = totalOvers;
  day.FirstSessionOvers = static_cast<int>(static_cast<float>(totalOvers) * 0.34f);
  day.SecondSessionOvers = day.FirstSessionOvers;
  day.ThirdSessionOvers = totalOvers - day.FirstSessionOvers - day.SecondSessionOvers;
  day.sessionNumber = SessionNumber::FirstSession;
  currentSession = SessionNumber::FirstSession;
  if (GUIManager* display = GUIManager::Instance()) display->UpdateInningBasicDetailEverywhere();
}

int MatchController::GetTotalOversRemainingInMatch(const std::string& dayName) const {
  for (int day = 1; day <= 5; ++day)
    if (dayName == "Day " + std::to_string(day)) return totalOvers * (6 - day) - overs;
  return 0;
}

bool MatchController::isTestMatch_FourthinningRunchased() const {
  if (CurrentInning != InningNumber::FourthInning) return false;
  if (!FirstInningsTeam || !SecondInningsTeam || !ThirdInningsTeam || !FourthInningsTeam) return false;
  const int chasing = isFollowOn ? FirstInningsTeam->RunsScored_I1 + FourthInningsTeam->RunsScored
                                 : SecondInningsTeam->RunsScored_I1 + FourthInningsTeam->RunsScored;
  const int other = isFollowOn ? SecondInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored
                               : FirstInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored;
  return chasing > other;
}

// ---- Tuning of the simulated-ball model ----

float MatchController::GetCurrentStrengthOfMyTeam() const {
  return myTeam ? TeamStrength::teamCombinedStrength(myTeam->Playing11) : 0.0f;
}

float MatchController::GetCurrentStrengthOfOpponentTeam() const {
  return enemyTeam ? TeamStrength::teamCombinedStrength(enemyTeam->Playing11) : 0.0f;
}

float MatchController::GetRunrate(float strength) const {
  return strength / 100.0f *
         (maxRunRateForEasyMode + additionalFactorByMode * static_cast<float>(matchDifficulty));
}

float MatchController::GetRunrate_forTestMatch(float strength) const {
  return strength / 100.0f *
         (maxRunRateForEasyMode_forTestMatch +
          additionalFactorByMode_forTestMatch * static_cast<float>(matchDifficulty));
}

float MatchController::BadLuckProbabilityOfTeam(const std::string& teamName) {
  const TeamLuck* luck = FindLuck(teamName);
  return luck ? luck->probability : 0.5f;
}

float MatchController::WorstPerformanceEffectFactorOnRunrate(const std::string& teamName) {
  const TeamLuck* luck = FindLuck(teamName);
  return luck ? luck->factor : 0.5f;
}

namespace {

// The team name a side's luck is looked up by: that of its first player.
std::string FirstPlayersTeam(const std::shared_ptr<CurrentMatchTeam>& team) {
  if (!team || team->Playing11.empty() || !team->Playing11.front()) return "";
  return team->Playing11.front()->teamName;
}

// The batting side's luck for an innings: a bad day is drawn with its team's probability.
struct InningsLuck {
  bool badDay;
  float factor;
};
InningsLuck DrawLuck(const std::shared_ptr<CurrentMatchTeam>& batting) {
  const std::string luckName = FirstPlayersTeam(batting);
  const bool badDay = MatchController::BadLuckProbabilityOfTeam(luckName) >= platform::Random::Value();
  return {badDay, MatchController::WorstPerformanceEffectFactorOnRunrate(luckName)};
}

}  // namespace

float MatchController::BattingStrength() const {
  return myInningType == InningType::Bowling ? GetCurrentStrengthOfOpponentTeam() : GetCurrentStrengthOfMyTeam();
}

void MatchController::AdjustTRR(bool secondInnings, bool) {
  if (myInningType != InningType::None) {
    current_11_Runrate = GetRunrate(BattingStrength());
    const InningsLuck luck = DrawLuck(BattingTeam());
    Set_TargetRunrate(secondInnings, luck.badDay, luck.factor);
  }
  LimitsOfRanges();
}

void MatchController::AdjustTRR_forTestMatch(bool, const std::string& dayName, InningNumber inning,
                                             SessionNumber session) {
  if (myInningType != InningType::None) {
    current_11_Runrate = GetRunrate_forTestMatch(BattingStrength());
    const InningsLuck luck = DrawLuck(BattingTeam());
    Set_TargetRunrate_forTestMatch(dayName, inning, session, luck.badDay, luck.factor);
  }
  LimitsOfRanges();
}

void MatchController::Set_TargetRunrate(bool secondInnings, bool badDay, float factor) {
  float overFactor = 1;
  switch (totalOvers) {
    case 2:
      overFactor = 1.25f;
      break;
    case 5:
      overFactor = 1.0f + 1.0f / 6.0f;
      break;
    case 10:
      overFactor = 1.1f;
      break;
    case 30:
      overFactor = 0.9f;
      break;
    case 50:
      overFactor = 0.75f;
      break;
    default:
      break;
  }
  TRR = current_11_Runrate * overFactor;
  if (badDay) {
    TRR *= factor;
    return;
  }
  if (!secondInnings || totalOvers <= 0) return;
  const float required = _targetScore / static_cast<float>(totalOvers);
  if (required <= TRR) return;
  const float step = current_11_Runrate / 6.0f;
  TRR = required - TRR <= step ? required : TRR + step;
}

void MatchController::Set_TargetRunrate_forTestMatch(const std::string& dayName, InningNumber inning,
                                                     SessionNumber, bool badDay, float factor) {
  TRR = current_11_Runrate;
  const int remaining = GetTotalOversRemainingInMatch(dayName);
  if (badDay) {
    TRR = current_11_Runrate * factor;
    return;
  }
  if (inning != InningNumber::FourthInning || remaining <= 0) return;
  if (!FirstInningsTeam || !SecondInningsTeam || !ThirdInningsTeam) return;
  const int deficit =
      isFollowOn
          ? SecondInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored - FirstInningsTeam->RunsScored_I1
          : FirstInningsTeam->RunsScored_I1 + ThirdInningsTeam->RunsScored - SecondInningsTeam->RunsScored_I1;
  const float required = static_cast<float>(deficit) / static_cast<float>(remaining);
  if (required <= TRR) return;
  const float step = current_11_Runrate * 0.125f;
  TRR = required - TRR <= step ? required : TRR + step;
}

void MatchController::LimitsOfRanges() {
  randomRangeOfWicket = 10;
  randomRangeOfDot = 20;
  randomRangeOfSingle = 50;
  randomRangeOfDouble = 70;
  randomRangeOfTriple = 80;
  randomRangeOfFour = 90;
  randomRangeOfSix = 100;
  percentageofDot = 10;
  percentageOfSingle = 30;
  percentageOfDouble = 20;
  percentageofTriple = 10;
  percentageOfFour = 10;
  percentageOfSix = 10;
  percentageOfWicket = 10;
}

// ---- The ball in progress ----

// A replay re-runs the ball without counting its runs again.
void MatchController::CountBoundaryRuns(int runs) {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (replay) replay->allowSkipOnLastWicket = true;
  const bool replaysOn = replay && replay->isReplaysEnabled;
  if (replaysOn && replay->isInReplayMode) return;
  CurrentBallDataStats->runsScored += runs;
  _matchScore += runs;
  if (replaysOn) replay->Save_RunParameters_Replay();
}

void MatchController::ShowBoundaryScore() {
  if (GUIManager* display = GUIManager::Instance()) {
    const auto batting = BattingTeam();
    if (batting) display->SetScore(batting->RunsScored, batting->WicketsLost);
    display->SetOversStats(overStats);
  }
  const ActionReplayManager* replay = ActionReplayManager::instance();
  const PF_NetworkController* network = PF_NetworkController::Instance();
  if (network && network->IsMultiplayerAndBatting() && !(replay && replay->isInReplayMode))
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallStopFielder(true);
}

void MatchController::ScoredFour() {
  CountBoundaryRuns(4);
  CurrentBallDataStats->isFour = true;
  Controller* delivery = Controller::Instance();
  if (delivery) delivery->boundary = true;
  Commentate(Commentary::c_Runs_Four);
  CrowdCheer(1.0f);
  if (BattingAnimationKeys* shot = StrikerShot()) shot->shotStarted = false;
  if (delivery) delivery->ChangeBallState(Controller::BallState::bs_Boundary);
  if (FielderManager* field = FielderManager::Instance()) field->DeActivateOtherFielders(nullptr);
  GUIManager* display = GUIManager::Instance();
  if (display) display->DisableRunnerUI();
  overStats.push_back("4");
  ShowBoundaryScore();
}

void MatchController::ScoredSix() {
  CountBoundaryRuns(6);
  CurrentBallDataStats->isSix = true;
  Controller* delivery = Controller::Instance();
  if (delivery) delivery->boundary = true;
  Commentate(Commentary::c_Runs_Six);
  CrowdCheer(0.5f);
  BattingAnimationKeys* shot = StrikerShot();
  if (shot) shot->shotStarted = false;
  if (delivery) delivery->ChangeBallState(Controller::BallState::bs_Boundary);
  if (FielderManager* field = FielderManager::Instance()) field->WalkToStopFielder();
  GUIManager* display = GUIManager::Instance();
  if (display) display->DisableRunnerUI();
  overStats.push_back("6");

  const int distance = shot ? static_cast<int>(shot->ShotDistance) : 0;
  if (display && display->SixDistText) display->SixDistText->SetText(std::to_string(distance) + "m");
  if (distance > Player_Stats::GetKeyValue<int>(Player_Stats::key_longestSixHit))
    Player_Stats::SetKeyValue(Player_Stats::key_longestSixHit, distance);

  ShowBoundaryScore();
}

void MatchController::Out(WicketType type, const std::shared_ptr<PF_Player>& dismissed,
                          const std::shared_ptr<PF_Player>& fielder) {
  ActionReplayManager* replay = ActionReplayManager::instance();
  const auto batting = BattingTeam();
  if (replay) {
    const bool lastWicketLive = batting && batting->WicketsLost == 9 && replay->isReplaysEnabled &&
                                !replay->isInReplayMode && !replay->replayIterationOut;
    replay->allowSkipOnLastWicket = !lastWicketLive;
    if (replay->isSkippedReplay) return;
    replay->wicketType = type;
  }
  PerBallData& ball = *CurrentBallDataStats;
  if (type != WicketType::RunOut) {
    if (ball.ball == BallType::noBall) {
      Commentate(Commentary::c_Wicket_Noball);
      return;
    }
    if (NextBallFreeHit) {
      Commentate(Commentary::c_Wicket_Freehit);
      return;
    }
  }
  const bool replaysOn = replay && replay->isReplaysEnabled;
  if (!replaysOn && !Autoplay && batting) batting->WicketsLost += 1;
  if (replaysOn && !Autoplay) {
    replay->showReplayForCurrentBall = true;
    replay->replayIterationOut = !replay->replayIterationOut;
    if (replay->isInReplayMode && !replay->replayIterationOut) {
      _matchWickets += 1;
      replay->ReplayMovingBGStart(1);
    }
  }
  ball.wicket = type;
  if (type == WicketType::CatchOut)
    Commentate(Commentary::c_Out_Catch);
  else if (type == WicketType::Bowled)
    Commentate(Commentary::c_Out_Bowled);
  else if (type != WicketType::RunOut)
    Commentate(Commentary::c_Out_Generic);

  overStats.push_back("W");
  if (fielder) ball.FielderInvolved = fielder;
  ball.batsman = striker;
  ball.WicketOf = dismissed;

  if (!Autoplay) {
    if (type != WicketType::RunOut) {
      ball.runsScored = 0;
    } else {
      const PF_NetworkController* network = PF_NetworkController::Instance();
      const bool remoteRuns = network && network->IsMultiplayerAndBowling();
      if (!remoteRuns)
        if (const BatsmanRunnerControl* runner = StrikerRunner()) ball.runsScored = runner->runCount;
    }
  }
  if (GUIManager* display = GUIManager::Instance()) {
    if (batting) display->SetScore(batting->RunsScored, batting->WicketsLost);
    display->SetOversStats(overStats);
  }

  if (!Autoplay) {
    platform::SceneObject* stumps = StumpsObject();
    switch (type) {
      case WicketType::Bowled:
        if (stumps) {
          PlayCutScene(Scene::cs_Bowled);
          CrowdCheer(1.0f);
        }
        break;
      case WicketType::RunOut:
        if (stumps) {
          stumps->SetActive(false);
          PlayCutScene(Scene::cs_RunOut);
        }
        break;
      case WicketType::CatchOut: {
        CutSceneManager* scenes = CutSceneManager::Instance();
        const FielderManager* field = FielderManager::Instance();
        const auto catchIndex = static_cast<std::size_t>(Scene::cs_Catchout);
        if (scenes && field && field->currentActiveFielder && catchIndex < scenes->cutScenes.size() &&
            scenes->cutScenes[catchIndex]) {
          if (platform::SceneObject* holder = scenes->cutScenes[catchIndex]->object().parent()) {
            holder->SetPosition(field->currentActiveFielder->object().position());
            holder->SetRotation(field->currentActiveFielder->object().rotation());
          }
        }
        PlayCutScene(Scene::cs_Catchout);
        break;
      }
      case WicketType::LBW:
        PlayCutScene(Scene::cs_BowlingCelebrate);
        CrowdCheer(1.0f);
        break;
      case WicketType::StumpOut:
        if (stumps) stumps->SetActive(false);
        PlayCutScene(Scene::cs_StumpOut);
        break;
      case WicketType::None:
        break;
    }
  }

  if (Controller* delivery = Controller::Instance()) delivery->BatsmanCelebrating = dismissed;
  TFH_Info = -1;
  if (MatchData* board = MatchData::Instance()) board->isBatsmanSelected = false;
}

void MatchController::SetWideBall(bool flag) {
  if (flag && CurrentBallDataStats->ball != BallType::noBall) CurrentBallDataStats->ball = BallType::WideBall;
}

void MatchController::SetNoBall(bool flag) {
  if (flag) CurrentBallDataStats->ball = BallType::noBall;
}

void MatchController::SwitchBatsmen() {
  std::swap(striker, nonStriker);
}

void MatchController::UmpireSignalsForBall() {
  UmpireManager* umpire = UmpireManager::GetSharedInstance();
  if (!umpire) return;
  const PerBallData& ball = *CurrentBallDataStats;
  umpire->ResetUmpireDelay();
  if (ball.ball == BallType::WideBall)
    umpire->PlaySignalAnimAutoDelay(Signal::us_WideBall);
  else if (ball.ball == BallType::noBall)
    umpire->PlaySignalAnimAutoDelay(Signal::us_FreeHit);
  if (ball.byScore > 0) umpire->PlaySignalAnimAutoDelay(Signal::us_ByeScore);
  if (ball.wicket != WicketType::None) umpire->PlaySignalAnimAutoDelay(Signal::us_Out);
}

bool MatchController::ChaseDone() const {
  const auto batting = BattingTeam();
  return lastInnings && batting && static_cast<float>(batting->RunsScored) > _targetScore;
}

void MatchController::BallIncrement() {
  PerBallData& ball = *CurrentBallDataStats;
  if (const BatsmanRunnerControl* runner = StrikerRunner())
    if (runner->batsmanCharacteristics) ball.batsman = runner->batsmanCharacteristics->batsmanPlayerData;
  if (ball.ball == BallType::legit) {
    _matchBalls += 1;
    overBalls += 1;
  }
  if (ball.wicket == WicketType::CatchOut && ball.runsScored > 0) ball.runsScored -= 1;
  if (static_cast<int>(overStats.size()) < overBalls) overStats.push_back(std::to_string(ball.runsScored));
  if (!ball.isFour && !ball.isSix && ball.wicket == WicketType::None)
    _matchScore += ball.runsScored + (ball.ball == BallType::legit ? 0 : 1);
  UpdatOverBallData();
  UpdateBallStats();

  BattingShotSelection* pair = Controller::BattingPair();
  if (PreviousBallDataStats->wicket == WicketType::RunOut && pair)
    for (BatsmanRunnerControl* runner : pair->strinkerNonStriker) {
      if (!runner) continue;
      runner->PlayerRunOut = false;
      runner->runCount = 0;
    }
  GUIManager* display = GUIManager::Instance();
  const auto batting = BattingTeam();
  if (display && batting) display->SetScore(batting->RunsScored, batting->WicketsLost);

  if (MenuModesController::LimitedOvers()) {
    if (lastInnings && (ChaseDone() || _matchWickets >= 10)) DecideLimitedOversResult();
  } else if (MenuModesController::FiveDayMatch() && isTestMatch_FourthinningRunchased()) {
    FourthInningsChaseWon();
  }
  if (pair) pair->BallIncrementActions();

  if (overBalls == 6) {
    OverEndStep();
  } else if (display && batting) {
    display->SetOvers(batting->BallsFaced / 6, batting->BallsFaced % 6);
    display->SetOversStats(overStats);
  }
  // No legal ball faced yet: 0 rather than an infinite rate, see the header.
  _currentRunRate = batting && batting->BallsFaced > 0 ? static_cast<float>(batting->RunsScored) /
                                                             static_cast<float>(batting->BallsFaced) * 6.0f
                                                       : 0.0f;
  if (display) display->UpdateTargetScore();
}

void MatchController::OverEndStep() {
  const bool userBowls = myInningType == InningType::Bowling;
  if (PF_NetworkController::MultiplayerMatch() || userBowls)
    if (Controller* delivery = Controller::Instance()) delivery->BolwerSwitchToDefaultSide();
  const bool fiveDay = MenuModesController::FiveDayMatch();
  if (fiveDay && overs == totalOvers) overs = 0;
  if (overs >= totalOvers || ChaseDone() || _matchWickets == 10) return;
  const bool wicket = PreviousBallDataStats->wicket != WicketType::None;
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  if (!gates) return;
  if (myInningType == InningType::Batting) {
    if (!wicket) gates->EnableBlockerOverEnd(false, true, 0);
    return;
  }
  if (!userBowls || wicket) return;
  if (static_cast<int>(bowlersUsedForOvers.size()) >= totalOvers) {
    if (fiveDay) gates->EnableBlockerOverEnd(false, true, 0);
    MatchStartCamera();
    gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 0);
  } else {
    gates->EnableBlockerOverEnd(false, true, 0);
  }
}

void MatchController::FourthInningsChaseWon() {
  PlayCutScene(Scene::cs_MatchWonBatting);
  WinningTeam = BattingTeam();
  WinnerIs = "bat";
  MatchData* board = MatchData::Instance();
  if (!board || !WinningTeam || !FourthInningsTeam) return;
  const int inHand = 10 - FourthInningsTeam->WicketsLost;
  if (inHand <= 0) return;
  board->TestMatchCompleteSummary =
      ScoreFormat::Upper(WinningTeam->TeamShortName) + " won by " + std::to_string(inHand) + (inHand == 1 ? " wicket" : " wickets");
}

void MatchController::UpdatOverBallData() {
  overBallData.push_back(CurrentBallDataStats);
  if (overBalls < 6) return;
  allOversBallData2D.push_back(std::move(overBallData));
  overBallData = {};
}

void MatchController::RemoveTheBatsmanGotout(const std::shared_ptr<PF_Player>& player) {
  if (player == striker)
    striker = nullptr;
  else
    nonStriker = nullptr;
}

bool MatchController::GetBatsmanWicketFallEnd() const {
  const auto batting = BattingTeam();
  return batting && batting->BallsFaced % 6 == 0 && PreviousBallDataStats->wicket != WicketType::StumpOut &&
         CurrentBallDataStats->ball != BallType::WideBall;
}

void MatchController::BringNextBatsmanIn() {
  const auto batting = BattingTeam();
  const std::size_t position = batting ? static_cast<std::size_t>(batting->WicketsLost) + 1 : 0;
  if (!batting || batting->WicketsLost < 0 || position >= batting->Playing11.size()) {
    platform::Log::Error("no next batsman at position {} of the batting side", position);
    return;
  }
  if (striker)
    nonStriker = batting->Playing11[position];
  else
    striker = batting->Playing11[position];
}

void MatchController::BringNextBowlerIn() {
  const auto bowling = BowlingTeam();
  if (!bowling) return;
  const auto qualifies = [this, &bowling](int position) {
    if (position >= static_cast<int>(bowling->Playing11.size())) return false;
    const auto& player = bowling->Playing11[static_cast<std::size_t>(position)];
    return player && player->_currentMatchBowlingStats->Ballsdelivered / 6 < minimumNumberOfOversForAbowler;
  };
  bool any = false;
  for (int position = 5; position <= 9; ++position) any = any || qualifies(position);
  if (!any) {
    platform::Log::Warning("no bowler at positions 5 to 9 is under the over minimum; none chosen");
    return;
  }
  int position = platform::Random::Range(5, 10);
  while (!qualifies(position)) position = platform::Random::Range(5, 10);
  bowler = bowling->Playing11[static_cast<std::size_t>(position)];
}

void MatchController::FillBallData(BallType ballKind, int runs, int legByes, int byes, bool six, bool four,
                                   const std::shared_ptr<PF_Player>& batsman, WicketType wicket,
                                   const std::shared_ptr<PF_Player>& dismissed,
                                   const std::shared_ptr<PF_Player>& fielder) {
  PerBallData& ball = *CurrentBallDataStats;
  ball.ball = ballKind;
  ball.runsScored = runs;
  ball.legByScore = legByes;
  ball.byScore = byes;
  ball.isSix = six;
  ball.isFour = four;
  ball.batsman = batsman;
  ball.wicket = wicket;
  ball.WicketOf = dismissed;
  ball.FielderInvolved = fielder;
}

bool MatchController::BowlersFirstBallInMatch(const std::shared_ptr<PF_Player>& player) {
  if (!overBallData.empty()) return false;
  if (std::find(bowlersUsedForOvers.begin(), bowlersUsedForOvers.end(), player) != bowlersUsedForOvers.end())
    return false;
  bowlersUsedForOvers.push_back(player);
  return true;
}

bool MatchController::BatsmanFirstBallInMatch(const std::shared_ptr<PF_Player>& player) {
  if (std::find(batsmenUsedinInning.begin(), batsmenUsedinInning.end(), player) != batsmenUsedinInning.end())
    return false;
  batsmenUsedinInning.push_back(player);
  return true;
}

std::vector<float> MatchController::GetZPosForBoundaryInBallRange(int range) const {
  std::vector<float> found;
  const int count = static_cast<int>(overBallData.size());
  if (range >= count) range = count - 1;
  for (int i = count - 1; i >= count - range && i >= 0; --i) {
    const PerBallData* ball = overBallData[static_cast<std::size_t>(i)].get();
    if (ball && (ball->isFour || ball->isSix)) found.push_back(ball->ballPos.z);
  }
  return found;
}

// ---- Overs, innings and result ----

bool MatchController::NextOver() {
  if (overBalls == 0) return false;
  overStats = {};
  overBalls = 0;
  overs += 1;
  bool ended = false;
  MatchData* board = MatchData::Instance();
  GUIManager* display = GUIManager::Instance();
  if (MenuModesController::LimitedOvers() && overs >= totalOvers) {
    ended = true;
    if (lastInnings) {
      DecideLimitedOversResult();
    } else {
      if (board) board->InningsCompleteUpdates();
      if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
      if (UmpireManager* umpire = UmpireManager::GetSharedInstance()) umpire->EnableUmpire();
      MatchStartCamera();
      OpenGate(Gate::bm_InningComplete_MatchStats);
    }
  } else if (MenuModesController::FiveDayMatch()) {
    if (board) {
      board->ResetBallDetails(board->OverDetailsGO);
      board->ResetBallDetails(display ? display->OverBallsDetailGO : nullptr);
    }
    if (currentDay) currentDay->OversCompleted += 1;
    if (overs >= totalOvers) overs = 0;
  }
  if (BattingShotSelection* pair = Controller::BattingPair()) pair->OverIncrementActions();
  if (display)
    if (const auto batting = BattingTeam()) {
      display->SetOvers(batting->BallsFaced / 6, batting->BallsFaced % 6);
      display->SetOversStats(overStats);
    }
  return ended;
}

void MatchController::DecideLimitedOversResult() {
  if (WinnerIs != "null") return;
  MatchStartCamera();
  const auto batting = BattingTeam();
  const float runs = batting ? static_cast<float>(batting->RunsScored) : 0.0f;
  if (_targetScore > runs) {
    PlayCutScene(Scene::cs_MatchWonBowling);
    WinningTeam = myInningType == InningType::Bowling ? myTeam : enemyTeam;
    WinnerIs = "bowl";
  } else if (_targetScore < runs) {
    PlayCutScene(Scene::cs_MatchWonBatting);
    WinningTeam = batting;
    WinnerIs = "bat";
  } else {
    WinningTeam = nullptr;
    WinnerIs = "draw";
  }
  if (!WinningTeam) return;
  const bool won = WinningTeam == myTeam;
  const bool lost = WinningTeam == enemyTeam;
  const std::string teamName = myTeam ? myTeam->TeamName : "";
  switch (_currentMatchType) {
    case MatchTypes::MultiplayerRandomMatch:
    case MatchTypes::ChallangeAFriend:
      if (won) {
        AddUser(Player_Stats::MultiplayerMatchesWon, Player_Stats::MultiplayerMatchesWon, 1);
        AddUserPerTeam(Player_Stats::key_multiplayerMatchesWonWRTTeam, teamName, 1);
      } else if (lost) {
        AddUser(Player_Stats::MultiplayerMatchesLost, Player_Stats::MultiplayerMatchesLost, 1);
        AddUserPerTeam(Player_Stats::key_multiplayerMatchesLostWRTTeam, teamName, 1);
      }
      break;
    case MatchTypes::SinglePlayerQuickMatch:
      WinningTeamRecordManage();
      break;
    case MatchTypes::None:
      break;
  }
}

void MatchController::RefillSheets() {
  MatchData* board = MatchData::Instance();
  if (!board) return;
  board->FillPlayerBattingTeam(BattingTeam(), board->BattingTeamCard, board->BattingteamEntriesGO);
  board->RemovebOthOpeners();
  board->BatsmanSelection();
  board->FillPlayerBowlingTeam(BowlingTeam(), board->BowlingTeamCard, board->BowlingteamEntriesGO);
  board->BowlerSelection();
}

void MatchController::InningIncrement() {
  TFH_Info = -1;
  if (MenuModesController::FiveDayMatch()) return;
  if (lastInnings) {
    _targetScore = -1;
    _currentRunRate = 0;
    PerBallFullOverData.clear();
    return;
  }
  lastInnings = true;
  const auto batting = BattingTeam();
  _targetScore = batting ? static_cast<float>(batting->RunsScored) : 0.0f;
  _currentRunRate = 0;

  const bool multiplayer = PF_NetworkController::MultiplayerMatch();
  const auto multiplayerResets = [multiplayer] {
    if (!multiplayer) return;
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance())
      sync->opponentInningStartSelectionComplete = false;
    if (Controller* delivery = Controller::Instance()) delivery->MP_ClearInningData();
  };
  BattingInputManager* input = BattingInputManager::Instance();
  BattingShotSelection* pair = Controller::BattingPair();
  if (myInningType == InningType::Bowling) {
    myInningType = InningType::Batting;
    RefillSheets();
    OpenGate(Gate::bm_Inning_OpenerSelect);
    if (input) input->ClearBattingToggles();
    multiplayerResets();
    if (pair) pair->LoadAllTheShots_Conditional(false);
  } else if (myInningType == InningType::Batting) {
    myInningType = InningType::Bowling;
    RefillSheets();
    OpenGate(Gate::bm_Inning_BowlerSelect);
    if (input) input->ClearBattingToggles();
    if (multiplayer) {
      const MatchData* board = MatchData::Instance();
      platform::SceneObject* cardParent =
          board && board->BowlingTeamCard ? board->BowlingTeamCard->parent() : nullptr;
      if (cardParent && cardParent->childCount() > 4) cardParent->GetChild(4)->SetActive(true);
    }
    multiplayerResets();
    if (pair) pair->LoadAllTheShots_Conditional(true);
    CurrentInningNumber += 1;
    if (multiplayer) {
      striker = nullptr;
      nonStriker = nullptr;
    }
  }
  PerBallFullOverData.clear();
}

void MatchController::StartNewInnings(bool userBats) {
  const bool reset = !savedMatchLoaded || allowToResetNewInningValues;
  if (MenuModesController::LimitedOvers() && reset) overs = 0;
  if (reset) {
    overBalls = 0;
    PerBallFullOverData = {};
  }
  overBallData = {};
  allOversBallData2D = {};
  bowlersUsedForOvers = {};
  batsmenUsedinInning = {};

  GUIManager* display = GUIManager::Instance();
  BattingInputManager* input = BattingInputManager::Instance();
  myInningType = userBats ? InningType::Batting : InningType::Bowling;
  if (input) {
    input->aiEnabled = !userBats && !PF_NetworkController::MultiplayerMatch();
    if (userBats) input->aiAdvance = false;
  }
  if (display) display->SetBattingTeamInScoreCard(userBats ? myTeam : enemyTeam);

  const bool fiveDay = MenuModesController::FiveDayMatch();
  if (fiveDay && CurrentInning == InningNumber::FirstInning) {
    FirstInningsTeam = BattingTeam();
    SecondInningsTeam = BowlingTeam();
    if (display) display->UpdateInningBasicDetailEverywhere();
  }
  if (fiveDay)
    AdjustTRR_forTestMatch(false, currentDay ? currentDay->Name : "", CurrentInning, currentSession);
  else
    AdjustTRR(lastInnings, false);

  if (Controller* delivery = Controller::Instance()) delivery->AutoCreateBowlingLineUp();
  if (BattingShotSelection* pair = Controller::BattingPair()) pair->PopulateInitialBattingList();

  const auto batting = BattingTeam();
  if (reset) {
    if (batting) batting->BallsFaced = 0;
    _matchScore = 0;
    _matchWickets = 0;
  } else if (batting) {
    _matchScore = batting->RunsScored;
    _matchWickets = batting->WicketsLost;
  }
  if (display) {
    display->SetScore(_matchScore, _matchWickets);
    display->UpdateTargetScore();
    display->UpdateScorecardFlags(batting, BowlingTeam());
  }
  allowToResetNewInningValues = false;
}

bool MatchController::SecondInningAboutToStart() const {
  return _targetScore == static_cast<float>(_matchScore);
}

// ---- Per-ball career statistics ----

void MatchController::UpdateBallStats() {
  PerBallData& ball = *CurrentBallDataStats;
  ball.batsman = striker;
  if (NextBallFreeHit && ball.ball == BallType::legit) ball.isFreeHit = true;

  if (ball.wicket == WicketType::RunOut)
    RunOutBall(ball);
  else if (ball.wicket != WicketType::None)
    DismissalBall(ball);
  else
    ScoringBall(ball);

  RecordManage(striker, bowler);
  StrikeChange(ball);
  if (MatchData* board = MatchData::Instance()) {
    const GUIManager* display = GUIManager::Instance();
    board->AssignBallDetails(board->OverDetailsGO, CurrentBallDataStats);
    board->AssignBallDetails(display ? display->OverBallsDetailGO : nullptr, CurrentBallDataStats);
    board->UpdatePerBallScores();
    board->BattingScorecardUpdateEveryBall();
    board->BowlingScorecardUpdateEveryBall();
  }
  PerBallFullOverData.push_back(CurrentBallDataStats);
  if (!Autoplay) UmpireSignalsForBall();
  ThirdPreviousBallDataStats = SecondPreviousBallDataStats;
  SecondPreviousBallDataStats = PreviousBallDataStats;
  PreviousBallDataStats = CurrentBallDataStats;
  ResetPerBallStats();
}

void MatchController::RunOutBall(PerBallData& ball) {
  const int R = ball.runsScored, L = ball.legByScore, Y = ball.byScore;
  const bool userBats = myInningType == InningType::Batting;
  const bool userBowls = myInningType == InningType::Bowling;
  AddBatting(ball.WicketOf.get(), BatsmanData::key_noOfTimesDismissed, 1);
  AddBatting(striker.get(), BatsmanData::key_ballsFaced, 1);
  if (striker) {
    striker->_currentMatchBattingStats->BallsFaced += 1;
    striker->_currentMatchBattingStats->runScored += R;
  }
  CM_BowlingStats* figures = bowler ? bowler->_currentMatchBowlingStats.get() : nullptr;
  if (figures) figures->runsGiven += R;
  RecordDismissal(ball, bowler.get());
  if (ball.WicketOf && ball.FielderInvolved)
    ball.WicketOf->_currentMatchBattingStats->FielderInvolved = ball.FielderInvolved->DisplayThisName;
  if (R == 0 && figures) figures->numOfDotBalls += 1;

  int T = R + L + Y;
  if (ball.ball == BallType::noBall) {
    AddBowling(bowler.get(), BowlerData::key_extrasGiven, 1);
    AddBowling(bowler.get(), BowlerData::key_runsGiven, R + Y + L + 1);
    if (figures) {
      figures->noBallsBowled += 1;
      figures->runsGiven += 1;
    }
    if (userBats) {
      AddUser(Player_Stats::ExtrasScored, Player_Stats::ExtrasScored, 1);
      if (myTeam) myTeam->Extras += 1;
    } else if (userBowls) {
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, 1);
      if (enemyTeam) enemyTeam->Extras += 1;
    }
    NextBallFreeHit = true;
    T += 1;
  } else if (ball.ball == BallType::legit) {
    AddBowling(bowler.get(), BowlerData::key_ballsDelivered, 1);
    AddBowling(bowler.get(), BowlerData::key_runsGiven, R);
    if (figures) figures->Ballsdelivered += 1;
    NextBallFreeHit = false;
    if (const auto batting = BattingTeam()) batting->BallsFaced += 1;
  }

  if (userBats) {
    AddUser(Player_Stats::WicketsLost, Player_Stats::WicketsLost, 1);
    if (myTeam) {
      if (Autoplay) myTeam->WicketsLost += 1;
      myTeam->RunsScored += T;
    }
  } else if (userBowls) {
    AddUser(Player_Stats::Wickets, Player_Stats::Wickets, 1);
    AddUser(Player_Stats::RunoutsExecuted, Player_Stats::RunoutsExecuted, 1);
    if (enemyTeam) {
      if (Autoplay) enemyTeam->WicketsLost += 1;
      enemyTeam->RunsScored += T;
    }
  }
  MatchData* board = MatchData::Instance();
  if (board) board->PlayerGotOut(ball.WicketOf, ball.wicket);
  if (!ball.FielderInvolved) {
    const auto bowling = BowlingTeam();
    if (bowling && !bowling->Playing11.empty())
      ball.FielderInvolved = bowling->Playing11[static_cast<std::size_t>(
          platform::Random::Range(0, static_cast<int>(bowling->Playing11.size())))];
  }
  AddFielding(ball.FielderInvolved.get(), FeilderData::key_runOutsExecuted, 1);
  if (board) {
    board->BattingScoreCard_WicketUpdates(ball.WicketOf, ball.wicket);
    board->WicketBatsmandStatsCard(ball.WicketOf);
  }
}

void MatchController::DismissalBall(PerBallData& ball) {
  const int R = ball.runsScored, L = ball.legByScore, Y = ball.byScore;
  const bool userBats = myInningType == InningType::Batting;
  const bool userBowls = myInningType == InningType::Bowling;
  CM_BowlingStats* figures = bowler ? bowler->_currentMatchBowlingStats.get() : nullptr;

  if (ball.ball == BallType::WideBall && ball.wicket == WicketType::StumpOut) {
    AddBatting(ball.WicketOf.get(), BatsmanData::key_noOfTimesDismissed, 1);
    AddBowling(bowler.get(), BowlerData::key_wickets, 1);
    if (userBats) {
      if (myTeam) myTeam->RunsScored += 1;
      AddUser(Player_Stats::WicketsLost, Player_Stats::WicketsLost, 1);
      if (Autoplay && myTeam) myTeam->WicketsLost += 1;
    } else if (userBowls) {
      if (enemyTeam) enemyTeam->RunsScored += 1;
      if (Autoplay && enemyTeam) enemyTeam->WicketsLost += 1;
      AddUser(Player_Stats::Wickets, Player_Stats::Wickets, 1);
    }
    if (figures) figures->wicketsScored += 1;
    RecordDismissal(ball, bowler.get());
    ScoreboardDismissal(ball);
    return;
  }

  if (ball.ball != BallType::noBall && !ball.isFreeHit) {
    AddBatting(ball.WicketOf.get(), BatsmanData::key_noOfTimesDismissed, 1);
    AddBowling(bowler.get(), BowlerData::key_wickets, 1);
    if (userBats) {
      AddUser(Player_Stats::WicketsLost, Player_Stats::WicketsLost, 1);
      AddUser(Player_Stats::BallsPlayed, Player_Stats::BallsPlayed, 1);
      if (myTeam) {
        myTeam->BallsFaced += 1;
        if (Autoplay) myTeam->WicketsLost += 1;
      }
    } else if (userBowls) {
      if (enemyTeam) {
        enemyTeam->BallsFaced += 1;
        if (Autoplay) enemyTeam->WicketsLost += 1;
      }
      AddUser(Player_Stats::Wickets, Player_Stats::Wickets, 1);
    }
    if (figures) {
      figures->Ballsdelivered += 1;
      figures->wicketsScored += 1;
      figures->numOfDotBalls += 1;
    }
    if (ball.WicketOf) ball.WicketOf->_currentMatchBattingStats->BallsFaced += 1;
    RecordDismissal(ball, bowler.get());
    if (ball.wicket == WicketType::CatchOut) {
      if (userBowls) AddUser(Player_Stats::Catches, Player_Stats::Catches, 1);
      AddFielding(ball.FielderInvolved.get(), FeilderData::key_catches, 1);
      if (ball.WicketOf && ball.FielderInvolved)
        ball.WicketOf->_currentMatchBattingStats->FielderInvolved = ball.FielderInvolved->DisplayThisName;
    }
    ScoreboardDismissal(ball);
    return;
  }

  // The dismissal does not stand: a no-ball or a free hit.
  AddBatting(striker.get(), BatsmanData::key_ballsFaced, 1);
  if (striker) {
    striker->_currentMatchBattingStats->BallsFaced += 1;
    striker->_currentMatchBattingStats->runScored += R;
  }
  const auto batting = BattingTeam();
  const bool userPlays = userBats || userBowls;
  if (ball.ball == BallType::noBall) {
    AddBowling(bowler.get(), BowlerData::key_extrasGiven, 1);
    AddBowling(bowler.get(), BowlerData::key_runsGiven, R + 1);
    if (figures) {
      figures->noBallsBowled += 1;
      figures->runsGiven += R + 1;
    }
    const int T = R + L + Y + 1;
    if (userBats) {
      AddUser(Player_Stats::BallsPlayed, Player_Stats::BallsPlayed, 1);
      AddUser(Player_Stats::RunsScored, Player_Stats::RunsScored, T);
      AddUser(Player_Stats::ExtrasScored, Player_Stats::ExtrasScored, 1);
    } else if (userBowls) {
      AddUser(Player_Stats::BallsDelivered, Player_Stats::BallsDelivered, 1);
      AddUser(Player_Stats::RunsGiven, Player_Stats::RunsGiven, T);
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, 1);
    }
    if (userPlays && batting) {
      batting->Extras += Y + L + 1;
      batting->RunsScored += T;
    }
    NextBallFreeHit = true;
    return;
  }
  AddBowling(bowler.get(), BowlerData::key_ballsDelivered, 1);
  AddBowling(bowler.get(), BowlerData::key_runsGiven, R);
  if (figures) {
    figures->Ballsdelivered += 1;
    figures->runsGiven += R;
  }
  const int T = R + L + Y;
  if (userBats) {
    AddUser(Player_Stats::BallsPlayed, Player_Stats::BallsPlayed, 1);
    AddUser(Player_Stats::RunsScored, Player_Stats::RunsScored, T);
  } else if (userBowls) {
    AddUser(Player_Stats::BallsDelivered, Player_Stats::BallsDelivered, 1);
    AddUser(Player_Stats::RunsGiven, Player_Stats::RunsGiven, T);
  }
  if (userPlays && batting) {
    batting->BallsFaced += 1;
    batting->Extras += Y + L;
    batting->RunsScored += T;
  }
  NextBallFreeHit = false;
}

void MatchController::ScoringBall(PerBallData& ball) {
  const int R = ball.runsScored, L = ball.legByScore, Y = ball.byScore;
  CM_BattingStats* batting = striker ? striker->_currentMatchBattingStats.get() : nullptr;
  CM_BowlingStats* figures = bowler ? bowler->_currentMatchBowlingStats.get() : nullptr;
  int T = 0;
  switch (ball.ball) {
    case BallType::WideBall:
      AddBowling(bowler.get(), BowlerData::key_extrasGiven, R + 1);
      if (figures) {
        figures->wideBallsBowled += R + 1;
        figures->runsGiven += R + 1;
      }
      T = R + 1;
      break;
    case BallType::noBall:
      AddBatting(striker.get(), BatsmanData::key_ballsFaced, 1);
      AddBowling(bowler.get(), BowlerData::key_extrasGiven, 1);
      if (batting) batting->BallsFaced += 1;
      if (figures) {
        figures->noBallsBowled += 1;
        figures->runsGiven += R + 1;
      }
      NextBallFreeHit = true;
      T = R + L + Y + 1;
      break;
    case BallType::legit:
      AddBatting(striker.get(), BatsmanData::key_ballsFaced, 1);
      AddBowling(bowler.get(), BowlerData::key_ballsDelivered, 1);
      AddBowling(bowler.get(), BowlerData::key_runsGiven, R);
      if (batting) batting->BallsFaced += 1;
      if (figures) {
        figures->Ballsdelivered += 1;
        figures->runsGiven += R;
      }
      if (ball.isFreeHit) NextBallFreeHit = false;
      T = R + L + Y;
      break;
  }
  if (ball.isSix) {
    AddBatting(striker.get(), BatsmanData::key_totalSixesHit, 1);
    if (batting) batting->sixesHit += 1;
    if (figures) figures->SixesHit += 1;
  } else if (ball.isFour) {
    AddBatting(striker.get(), BatsmanData::key_totalFoursHit, 1);
    if (batting) batting->foursHit += 1;
    if (figures) figures->FoursHit += 1;
  }
  if (ball.ball != BallType::WideBall) {
    AddBatting(striker.get(), BatsmanData::key_runsScored, R);
    if (batting) batting->runScored += R;
  }

  if (myInningType == InningType::Batting) {
    AddUser(Player_Stats::BallsPlayed, Player_Stats::BallsPlayed, 1);
    AddUser(Player_Stats::RunsScored, Player_Stats::RunsScored, T);
    if (ball.ball == BallType::noBall) {
      AddUser(Player_Stats::ExtrasScored, Player_Stats::ExtrasScored, 1);
      if (myTeam) myTeam->Extras += Y + L + 1;
    } else if (ball.ball == BallType::WideBall) {
      AddUser(Player_Stats::ExtrasScored, Player_Stats::ExtrasScored, R + 1);
      if (myTeam) myTeam->Extras += R + 1;
    } else if (myTeam) {
      myTeam->BallsFaced += 1;
      myTeam->Extras += Y + L;
    }
    if (ball.isSix)
      AddUser(Player_Stats::TotalSixexHit, Player_Stats::TotalSixexHit, 1);
    else if (ball.isFour)
      AddUser(Player_Stats::TotalFoursHit, Player_Stats::TotalFoursHit, 1);
    if (myTeam) myTeam->RunsScored += T;
  } else if (myInningType == InningType::Bowling) {
    AddUser(Player_Stats::BallsDelivered, Player_Stats::BallsDelivered, 1);
    AddUser(Player_Stats::RunsGiven, Player_Stats::RunsGiven, T);
    if (ball.ball == BallType::noBall) {
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, 1);
      if (enemyTeam) enemyTeam->Extras += L + Y + 1;
    } else if (ball.ball == BallType::WideBall) {
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, R + 1);
      if (enemyTeam) enemyTeam->Extras += R + 1;
    } else {
      if (enemyTeam) {
        enemyTeam->BallsFaced += 1;
        enemyTeam->Extras += L + Y;
      }
      AddUser(Player_Stats::ExtrasGiven, Player_Stats::ExtrasGiven, L + Y);
    }
    if (enemyTeam) enemyTeam->RunsScored += T;
  }
}

void MatchController::StrikeChange(const PerBallData& ball) {
  const int S = ball.runsScored + ball.legByScore + ball.byScore;
  const bool overComplete = overBalls == 6;
  const bool odd = S % 2 != 0;
  const bool usual = odd != overComplete;
  bool change = usual;
  if (ball.wicket == WicketType::RunOut) {
    const BatsmanRunnerControl* runner = StrikerRunner();
    const bool tried = runner && runner->triedToTakeRun;
    const bool cancelled = runner && runner->CancelledRunout;
    change = tried && (cancelled ? usual : !usual);
  }
  if (change) SwitchBatsmen();
}

void MatchController::RecordManage(const std::shared_ptr<PF_Player>& batsman,
                                   const std::shared_ptr<PF_Player>& bowlerPlayer) {
  if (batsman) {
    const int runs = batsman->_currentMatchBattingStats->runScored;
    if (runs > Player_Stats::HighestRunsScored()) Player_Stats::HighestRunsScored(runs);
    if (runs > Player_Stats::GetKeyValue<int>(Player_Stats::key_bestBattingFigures))
      Player_Stats::SetKeyValue(Player_Stats::key_bestBattingFigures, runs);
    if (runs > BatsmanData::GetKeyValue<int>(BatsmanData::key_bestScore, batsman->playerName))
      BatsmanData::SetKeyValue(BatsmanData::key_bestScore, batsman->playerName, runs);
    Milestones(batsman);
  }
  if (bowlerPlayer) BestBowlingFigures(*bowlerPlayer);
  HighestTeamTotal();
}

namespace {

struct MilestoneKeys {
  std::string_view balls, record, playerName;
};

void FastestRecord(const MilestoneKeys& keys, const PF_Player& batsman) {
  const int stored = Player_Stats::GetKeyValue<int>(keys.balls);
  const int faced = batsman._currentMatchBattingStats->BallsFaced;
  if (stored >= 1 && faced >= stored) return;
  Player_Stats::SetFastetMileStone(keys.record,
                                   std::to_string(faced) + "+" + batsman.playerName + "+" + batsman.teamName);
  Player_Stats::SetKeyValue(keys.playerName, batsman.playerName);
  Player_Stats::SetFastetMileStoneBalls(keys.balls, faced);
}

// Each milestone replaces the one below it in the counts; one is reached per ball at most.
struct Milestone {
  int runs;
  bool CM_BattingStats::*reached;
  std::string_view careerKey, replacedCareerKey;
  int (*userCount)();
  void (*setUserCount)(int);
  int (*replacedUserCount)();
  void (*setReplacedUserCount)(int);
  MilestoneKeys fastest;
};

const Milestone kMilestones[] = {
    {30, &CM_BattingStats::hasScoredThirty, BatsmanData::key_thirtiesScored, {}, Player_Stats::Thirties,
     Player_Stats::Thirties, nullptr, nullptr,
     {Player_Stats::key_fastest30_Balls, Player_Stats::key_fastest30, Player_Stats::key_fastest30_PlayerName}},
    {50, &CM_BattingStats::hasScoredFifty, BatsmanData::key_fiftiesScored, BatsmanData::key_thirtiesScored,
     Player_Stats::Fifties, Player_Stats::Fifties, Player_Stats::Thirties, Player_Stats::Thirties,
     {Player_Stats::key_fastest50_Balls, Player_Stats::key_fastest50, Player_Stats::key_fastest50_PlayerName}},
    {100, &CM_BattingStats::hasScoredHundred, BatsmanData::key_centuriesScored, BatsmanData::key_fiftiesScored,
     Player_Stats::Centuries, Player_Stats::Centuries, Player_Stats::Fifties, Player_Stats::Fifties,
     {Player_Stats::key_fastest100_Balls, Player_Stats::key_fastest100, Player_Stats::key_fastest100_PlayerName}},
};

}  // namespace

void MatchController::Milestones(const std::shared_ptr<PF_Player>& player) {
  PF_Player& batsman = *player;
  CM_BattingStats& stats = *batsman._currentMatchBattingStats;
  const bool userBats = myInningType == InningType::Batting;
  for (const Milestone& m : kMilestones) {
    if (stats.*m.reached || stats.runScored < m.runs) continue;
    stats.*m.reached = true;
    AddBatting(&batsman, m.careerKey, 1);
    if (!m.replacedCareerKey.empty()) AddBatting(&batsman, m.replacedCareerKey, -1);
    if (userBats) {
      AddUser(m.userCount, m.setUserCount, 1);
      if (m.replacedUserCount) AddUser(m.replacedUserCount, m.setReplacedUserCount, -1);
    }
    FastestRecord(m.fastest, batsman);
    TFH_Info = m.runs;
    if (Controller* delivery = Controller::Instance()) delivery->BatsmanCelebrating = player;
    return;
  }
}

void MatchController::BestBowlingFigures(PF_Player& bowlerPlayer) {
  const CM_BowlingStats& figures = *bowlerPlayer._currentMatchBowlingStats;
  const int W = figures.wicketsScored;
  const int R2 = figures.runsGiven;
  const std::string& name = bowlerPlayer.playerName;
  const std::string record = std::to_string(R2) + "/" + std::to_string(W);
  const auto better = [W, R2](int storedWickets, int storedRuns) {
    return W > storedWickets || (W == storedWickets && R2 < storedRuns);
  };
  if (better(BowlerData::GetKeyValue<int>(BowlerData::key_bestFiguresWickets, name),
             BowlerData::GetKeyValue<int>(BowlerData::key_bestFiguresRuns, name))) {
    BowlerData::SetBestBowlingFigures(BowlerData::key_bestFigures, name, record);
    BowlerData::SetKeyValue(BowlerData::key_bestFiguresRuns, name, R2);
    BowlerData::SetKeyValue(BowlerData::key_bestFiguresWickets, name, W);
  }
  if (myInningType == InningType::Bowling &&
      better(Player_Stats::GetKeyValue<int>(Player_Stats::key_bestBowlingFiguresWickets),
             Player_Stats::GetKeyValue<int>(Player_Stats::key_bestBowlingFiguresRuns))) {
    Player_Stats::SetBestBowlingFigures(Player_Stats::key_bestBowllingFigures, record);
    Player_Stats::SetKeyValue(Player_Stats::key_bestBowlingFiguresRuns, R2);
    Player_Stats::SetKeyValue(Player_Stats::key_bestBowlingFiguresWickets, W);
  }
  CM_BowlingStats& live = *bowlerPlayer._currentMatchBowlingStats;
  if (W == 5 && !live.HasTakenFiveWickets) {
    live.HasTakenFiveWickets = true;
    AddBowling(&bowlerPlayer, BowlerData::key_fiveWicketHauls, 1);
  }
}

void MatchController::HighestTeamTotal() {
  if (myInningType != InningType::Batting || _currentMatchType != MatchTypes::SinglePlayerQuickMatch) return;
  if (MenuModesController::FiveDayMatch() || !myTeam) return;
  const auto key = Player_Stats::key_highestRunsScoredWRTTeam;
  const int storedRuns = Player_Stats::GetRunsofHighestRunsWRTTeam(key, myTeam->TeamName);
  const int storedWickets = Player_Stats::GetWicketsofHighestRunsWRTTeam(key, myTeam->TeamName);
  const int runs = myTeam->RunsScored;
  const int wickets = myTeam->WicketsLost;
  if (runs > storedRuns || (runs == storedRuns && wickets < storedWickets))
    Player_Stats::SetHighestRunsWRTTeam(key, myTeam->TeamName,
                                        std::to_string(runs) + "/" + std::to_string(wickets));
}

void MatchController::WinningTeamRecordManage() {
  if (!WinningTeam) return;
  const std::string teamName = myTeam ? myTeam->TeamName : "";
  if (WinningTeam == myTeam) {
    AddUser(Player_Stats::MatchesWon, Player_Stats::MatchesWon, 1);
    AddUserPerTeam(Player_Stats::key_matchesWonWRTTeam, teamName, 1);
  } else if (WinningTeam == enemyTeam) {
    AddUser(Player_Stats::MatchesLost, Player_Stats::MatchesLost, 1);
    AddUserPerTeam(Player_Stats::key_matchesLostWRTTeam, teamName, 1);
  }
}

void MatchController::AddThirtyFiftyCentury(bool hasHit30, bool hasHit50, bool hasHitCenteury,
                                            const std::shared_ptr<PF_Player>& batsman) {
  if (myInningType != InningType::Batting) return;
  const PF_Player* player = batsman.get();
  if (hasHit30) {
    AddUser(Player_Stats::Thirties, Player_Stats::Thirties, 1);
    AddBatting(player, BatsmanData::key_thirtiesScored, 1);
  } else if (hasHit50) {
    AddUser(Player_Stats::Thirties, Player_Stats::Thirties, -1);
    AddUser(Player_Stats::Fifties, Player_Stats::Fifties, 1);
    AddBatting(player, BatsmanData::key_thirtiesScored, -1);
    AddBatting(player, BatsmanData::key_fiftiesScored, 1);
  } else if (hasHitCenteury) {
    AddUser(Player_Stats::Fifties, Player_Stats::Fifties, -1);
    AddUser(Player_Stats::Centuries, Player_Stats::Centuries, 1);
    AddBatting(player, BatsmanData::key_fiftiesScored, -1);
    AddBatting(player, BatsmanData::key_centuriesScored, 1);
  }
}

// ---- Simulated ball outcome model ----

namespace {

// a..b, both ends included.
int Uniform(int a, int b) { return platform::Random::Range(a, b + 1); }
bool DrawAbove(float threshold) { return platform::Random::Value() > threshold; }

struct ShotBand {
  float from;
  // Thresholds for the first, second and third draw (a negative third threshold: no third step).
  float t1, t2, t3;
  int a1, b1, a2, b2, a3, b3, a4, b4;
};

// Highest band first; a rate belongs to the first band whose lower bound it reaches.
constexpr std::array<ShotBand, 11> kShotBands{{
    {30, 0.85f, 0.8f, -1, 1, 80, 81, 100, 0, 0, 91, 100},
    {24, 0.85f, 0.7f, -1, 1, 80, 81, 100, 0, 0, 91, 100},
    {18, 0.85f, 0.5f, -1, 1, 80, 81, 90, 0, 0, 91, 100},
    {15, 0.85f, 0.45f, -1, 1, 80, 81, 90, 0, 0, 91, 100},
    {12, 0.8f, 0.6f, 0.4f, 1, 80, 21, 60, 51, 90, 81, 100},
    {10, 0.85f, 0.65f, 0.3f, 1, 50, 21, 80, 21, 80, 81, 100},
    {8, 0.8f, 0.4f, 0.2f, 1, 50, 11, 50, 21, 90, 81, 100},
    {6, 0.8f, 0.35f, 0.15f, 1, 60, 11, 50, 21, 90, 81, 100},
    {4, 0.85f, 0.35f, 0.05f, 1, 50, 11, 25, 21, 90, 81, 100},
    {2, 0.9f, 0.2f, 0.05f, 1, 50, 11, 25, 21, 70, 71, 100},
    {-1e9f, 0.95f, 0.15f, 0.02f, 1, 50, 11, 20, 21, 50, 51, 100},
}};

std::shared_ptr<PF_Player> AnyOf(const MatchController::TeamRef& team) {
  if (!team || team->Playing11.empty()) return nullptr;
  return team->Playing11[static_cast<std::size_t>(Uniform(0, static_cast<int>(team->Playing11.size()) - 1))];
}

}  // namespace

int MatchController::RoundOffToInt(float value) {
  const int n = static_cast<int>(value * 10.0f);
  return n / 10 + (n % 10 > 5 ? 1 : 0);
}

int MatchController::SetShotType(float rr) const {
  const ShotBand* band = &kShotBands.back();
  for (const ShotBand& candidate : kShotBands)
    if (rr >= candidate.from) {
      band = &candidate;
      break;
    }
  if (DrawAbove(band->t1)) return Uniform(band->a1, band->b1);
  if (DrawAbove(band->t2)) return Uniform(band->a2, band->b2);
  if (band->t3 >= 0 && DrawAbove(band->t3)) return Uniform(band->a3, band->b3);
  return Uniform(band->a4, band->b4);
}

PerBallData& MatchController::FindWicketType(PerBallData& record) {
  const int x = Uniform(0, 99);
  if (x <= 50) {
    record.wicket = WicketType::CatchOut;
    record.WicketOf = striker;
  } else if (x <= 70) {
    record.wicket = WicketType::Bowled;
    record.WicketOf = striker;
    return record;
  } else if (x <= 95) {
    record.wicket = WicketType::LBW;
    record.WicketOf = striker;
    return record;
  } else {
    record.wicket = WicketType::RunOut;
    record.WicketOf = Uniform(0, 9) > 5 ? nonStriker : striker;
    record.runsScored = Uniform(0, 2);
  }
  record.FielderInvolved = myInningType == InningType::None ? nullptr : AnyOf(BowlingTeam());
  return record;
}

PerBallData& MatchController::CalculateWhatHappenedOnBall(PerBallData& record) {
  record.ball = BallType::legit;
  const auto batting = BattingTeam();
  int N = 0;
  if (MenuModesController::FiveDayMatch() && overs == 0) {
    N = DrawAbove(0.9f) ? Uniform(1, 80) : DrawAbove(0.2f) ? Uniform(11, 20) : Uniform(41, 100);
  } else if (overs == 0 && totalOvers > 2 && overBalls <= 2) {
    N = Uniform(1, 90);
  } else if (_currentRunRate < TRR) {
    const float behind = TRR - _currentRunRate;
    N = SetShotType(TRR < 12 ? TRR + behind + 2 : TRR + behind * 1.25f);
  } else {
    float p = -1;
    const bool lastOver = overs == totalOvers - 1;
    switch (totalOvers) {
      case 2:
      case 5:
        if (lastOver && overBalls >= 3) p = 0.8f;
        break;
      case 10:
      case 20:
        if (lastOver) p = 0.9f;
        break;
      case 30:
        if (overs == 27) p = 0.9f;
        break;
      case 50:
      case 60:
      case 90:
        if (overs == totalOvers - 5) p = 0.9f;
        break;
      default:
        break;
    }
    if (p >= 0) {
      N = DrawAbove(p) ? Uniform(1, 10) : DrawAbove(0.6f) ? Uniform(21, 80) : Uniform(81, 100);
    } else {
      const float ahead = _currentRunRate - TRR;
      N = SetShotType(TRR < 12 ? TRR - ahead - 2 : TRR - ahead * 2);
    }
  }
  if (useTestRandomValue) N = testRandomValue;
  const int b = Uniform(0, 99), c = Uniform(0, 4), d = Uniform(5, 9);
  const auto extrasOrRuns = [&](int k) {
    if (b <= c)
      record.byScore = k;
    else if (b <= c + d)
      record.legByScore = k;
    else
      record.runsScored = k;
  };
  if (N <= randomRangeOfWicket) {
    if (Autoplay && batting && batting->BallsFaced % 6 == 5)
      record.runsScored = Uniform(0, 2);
    else
      FindWicketType(record);
  } else if (N <= randomRangeOfDot) {
    record.runsScored = 0;
  } else if (N <= randomRangeOfSingle) {
    extrasOrRuns(1);
  } else if (N <= randomRangeOfDouble) {
    extrasOrRuns(2);
  } else if (N <= randomRangeOfTriple) {
    extrasOrRuns(3);
  } else if (N <= randomRangeOfFour) {
    record.runsScored = 4;
    record.isFour = true;
  } else if (N <= randomRangeOfSix) {
    record.runsScored = 6;
    record.isSix = true;
  }
  return record;
}

void MatchController::FindBallType() {
  PerBallData& record = *CurrentBallDataStats;
  if (Uniform(0, 79) <= 40) {
    CalculateWhatHappenedOnBall(record);
    record.ball = BallType::noBall;
    return;
  }
  record.ball = BallType::WideBall;
  record.runsScored = Uniform(0, 1);
}

void MatchController::PredictCurrentBallScore() {
  PerBallData& record = *CurrentBallDataStats;
  record.batsman = striker;
  record.FielderInvolved = AnyOf(BowlingTeam());
  const int x = Uniform(0, 99), y = Uniform(0, 3);
  if (x < y)
    FindBallType();
  else
    CalculateWhatHappenedOnBall(record);
}

// ---- Autoplay (limited overs) ----

int MatchController::FindoversForAutoPlayLoop() const {
  if (totalOvers == 5) return 5;
  if (totalOvers == 2) return 2;
  const AutoplayManager* screen = AutoplayManager::Instance();
  const int n = std::max(1, screen ? screen->NumOfOversPerAutoplay : 5);
  return overs + n - overs % n;
}

bool MatchController::AutoplayOversRemain() const {
  const auto batting = BattingTeam();
  if (!batting || myInningType == InningType::None || WinnerIs != "null" || isMatchComplete) return false;
  return batting->BallsFaced / 6 < totalOvers && batting->WicketsLost < 10;
}

void MatchController::AutoplayNextBowler() {
  const auto bowling = BowlingTeam();
  if (!bowling || bowling->Playing11.size() < 6) return;
  const auto previous = bowler;
  std::shared_ptr<PF_Player> chosen;
  for (std::size_t i = bowling->Playing11.size() - 5; i < bowling->Playing11.size(); ++i) {
    const auto& candidate = bowling->Playing11[i];
    if (!candidate || candidate == previous) continue;
    if (!chosen || candidate->_currentMatchBowlingStats->Ballsdelivered <
                       chosen->_currentMatchBowlingStats->Ballsdelivered)
      chosen = candidate;
  }
  if (!chosen) return;
  if (MatchData* board = MatchData::Instance()) board->BowlerSelected(chosen);
  bowler = chosen;
}

void MatchController::AutoplayNextBatsman() {
  const auto batting = BattingTeam();
  const PerBallData* last = PreviousBallDataStats.get();
  if (!batting || !last || !last->WicketOf) return;
  const std::size_t position = static_cast<std::size_t>(batting->WicketsLost) + 1;
  if (batting->WicketsLost >= 10 || position >= batting->Playing11.size()) return;
  const auto next = batting->Playing11[position];
  if (last->WicketOf == striker)
    striker = next;
  else if (last->WicketOf == nonStriker)
    nonStriker = next;
}

void MatchController::AutoplayOver() {
  const auto bt = BattingTeam();
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  OverData = {};
  int r = 1;
  while (r % 6 != 0) {
    if (bt->WicketsLost > 9 || ChaseDone() || WinnerIs != "null") break;
    if (PreviousBallDataStats && PreviousBallDataStats->wicket != WicketType::None &&
        PreviousBallDataStats->WicketOf && (PreviousBallDataStats->WicketOf == striker ||
                                            PreviousBallDataStats->WicketOf == nonStriker)) {
      if (gates) gates->EnableBlockerMenu(Gate::bm_WicketDown_BatsmanSelect, true, 1);
      AutoplayNextBatsman();
      if (gates) gates->HideBlockerMenu();
    }
    PredictCurrentBallScore();
    const auto record = CurrentBallDataStats;
    if (record->wicket != WicketType::None) Out(record->wicket, record->WicketOf, nullptr);
    OverData.push_back(record);
    BallIncrement();
    if (record->ball == BallType::legit) r = bt->BallsFaced % 6;
  }
  AllOversData.push_back(OverData);
}

void MatchController::AutoPlaySystem(bool fullinnings) {
  GUIManager* display = GUIManager::Instance();
  GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  const auto bt = BattingTeam();
  // Checked before anything is simulated: nothing to play once the overs are used up.
  if (MenuModesController::FiveDayMatch() || !AutoplayOversRemain() || !bt) {
    Autoplay = false;
    ForcefullyStopAutoplay = false;
    return;
  }
  Autoplay = true;
  runtime().SetTimeScale(0);
  // The live ball about to start would otherwise be bowled after the simulated overs.
  if (Controller* delivery = Controller::Instance()) {
    delivery->CancelAllInvokes();
    delivery->StopAllRoutines();
  }
  if (gates && gates->currentBlocker == Gate::bm_OverComplete_MatchStats) {
    gates->HideBlockerMenu();
    if (overBalls == ballsInOver) NextOver();
    OverMatchStatsHidden = true;
  }
  oversForAutoPlayLoop = fullinnings ? totalOvers : FindoversForAutoPlayLoop();
  AdjustTRR(lastInnings, false);
  if (!bowler) AutoplayNextBowler();

  for (int i = bt->BallsFaced / 6; i < oversForAutoPlayLoop; ++i) {
    if (bt->WicketsLost > 9 || WinnerIs != "null") break;
    if (i != 0) {
      if (!OverMatchStatsHidden && overBalls == ballsInOver) {
        if (gates) gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 1);
        if (gates) gates->HideBlockerMenu();
        if (NextOver()) break;
      }
      OverMatchStatsHidden = false;
      if (bt->BallsFaced % 6 == 0) {
        if (gates) gates->EnableBlockerMenu(Gate::bm_OverComplete_BowlerSelect, true, 1);
        AutoplayNextBowler();
        if (gates) gates->HideBlockerMenu();
      }
    }
    AutoplayOver();
  }
  if (lastInnings && WinnerIs == "null" && (bt->WicketsLost >= 10 || ChaseDone())) DecideLimitedOversResult();

  if (display) display->SetScore(bt->RunsScored, bt->WicketsLost);
  const bool complete = isMatchComplete || WinnerIs != "null";
  if (complete && gates) gates->HideBlockerMenu();
  if (!lastInnings) {
    if (bt->WicketsLost > 9) {
      if (MatchData* board = MatchData::Instance()) board->InningsCompleteUpdates();
      MatchStartCamera();
      if (gates) gates->EnableBlockerMenu(Gate::bm_InningComplete_MatchStats, true, 0);
    } else if (PreviousBallDataStats && PreviousBallDataStats->wicket != WicketType::None && gates) {
      gates->EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 0);
    }
  }
  AutoplayManager* screen = AutoplayManager::Instance();
  const bool oversUsed = bt->BallsFaced / 6 >= totalOvers;
  if (screen && (complete || oversUsed || (!lastInnings && bt->WicketsLost >= 10))) screen->CrossClicked();
  const bool goesOn = bt->WicketsLost < 10 && !complete && !oversUsed;
  if (screen && goesOn) screen->AutoplayCalculations();
  if (screen && screen->AutoplayLoadingScreen) screen->AutoplayLoadingScreen->SetActive(false);
  OverMatchStatsHidden = false;
  Autoplay = false;
  if (display)
    display->AutoPlayStop();
  else
    ForcefullyStopAutoplay = false;
}
