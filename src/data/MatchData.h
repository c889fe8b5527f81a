#pragma once
// The scoreboard controller of the match scene: the line-up screen, the batting and bowling team
// sheets on which openers, new batsmen and bowlers are chosen (by the user or the computer), the
// batting scorecard and bowling card, the over-complete panel, the pause screen's score lines,
// the ball chips of the over strips, the career cards and the full scorecards of a finished
// innings or match. Screens are reached through child positions (ScoreboardScreens builds them);
// every call tolerates a missing screen, match controller or player and then does nothing.
//
// Choices made here:
// - A "not chosen" player field is nullptr or a blank record (no playerName and no display name).
// - BowlerSelected() without a chosen bowler confirms the current bowler again (the over starts
//   with him); with no current bowler either it does nothing.
// - When the computer's bowling plan is spent, or would give the previous over's bowler, another
//   bowler is taken: the first under the per-bowler cap, else the first other bowler at all.
// - The computer's field: FieldListForAI names the stadium's preset list and DrawFieldPreset draws
//   from it; an empty list keeps the field as it is.
// - A new innings (allowToResetNewInningValues) forgets the bowling rows of the last one, so the
//   previous innings' last bowler row does not block the first choice of the next.
// - The stadium has no value names yet, so the line-up shows "STADIUM " and its number.
// - Names are written into texts as they are; the widget toolkit shows texts verbatim (no
//   markup), so a name from another player cannot restyle or break a screen.
#include <memory>
#include <string>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "data/MatchTypes.h"
#include "data/PF_PlayerBattingData.h"
#include "data/PF_PlayerBowlingData.h"
#include "menus/MatchMode.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/EventChannel.h"
#include "platform/SingleInstance.h"
#include "play/FielderManager.h"

class MatchController;
class PerBallData;
namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class MatchData : public platform::Component, public platform::SingleInstance<MatchData> {
 public:
  using PlayerRef = std::shared_ptr<PF_Player>;
  using TeamRef = std::shared_ptr<CurrentMatchTeam>;
  using Object = platform::SceneObject;

  // The live scoreboard, or nullptr before the scene's component is created.
  static MatchData* Instance() { return Get(); }

  // ---- Screens (wired by ScoreboardScreens) ----
  platform::ui::Text* AItossDecision = nullptr;
  Object* myTeamStartLineup = nullptr;
  Object* OpponentTeamStartLineup = nullptr;
  Object* TeamsBarGO = nullptr;
  Object* WeatherBoxGO = nullptr;
  Object* StadiumsnPitchGO = nullptr;
  Object* OversnDifficultyGO = nullptr;
  platform::ui::Text* HeadingText = nullptr;
  Object* BattingTeamCard = nullptr;
  Object* BattingteamEntriesGO = nullptr;
  Object* BowlingTeamCard = nullptr;
  Object* BowlingteamEntriesGO = nullptr;
  Object* BattingTeamScoreCardGO = nullptr;
  Object* BattingScorecardEntriesGO = nullptr;
  Object* BatsmanStatsGO = nullptr;
  Object* BowlerStatsGO = nullptr;
  Object* WicketDownBatsmanStatsGO = nullptr;
  platform::ui::Text* WDBS_playerName = nullptr;
  platform::ui::Image* WDBS_flagLogo = nullptr;
  platform::ui::Text* WDBS_runsScored = nullptr;
  platform::ui::Text* WDBS_ballsFaced = nullptr;
  platform::ui::Text* WDBS_wicketDetails = nullptr;
  platform::ui::Text* WDBS_boundryDetails = nullptr;
  platform::ui::Text* WDBS_strikeRate = nullptr;
  Object* OverCompleteGO = nullptr;
  // The over strip of the over-complete panel; its first child is the ball-chip template.
  Object* OverDetailsGO = nullptr;
  Object* AutoplayBtnGO = nullptr;
  Object* DeclareBtnGO = nullptr;
  Object* MatchCompleteGO = nullptr;
  Object* PauseScreenGO = nullptr;
  platform::ui::Image* PauseScreen_FlagBatFirst = nullptr;
  platform::ui::Text* PauseScreen_HeadingText = nullptr;
  platform::ui::Text* PauseScreen_TeamNameBatFirst = nullptr;
  platform::ui::Text* PauseScreen_TeamScoreBatFirst = nullptr;
  platform::ui::Image* PauseScreen_FlagBatSecond = nullptr;
  platform::ui::Text* PauseScreen_TeamNameBatSecond = nullptr;
  platform::ui::Text* PauseScreen_TeamScoreBatSecond = nullptr;
  platform::ui::Text* PauseScreen_DifficultyHeading = nullptr;
  platform::ui::Text* PauseScreen_DifficultyState = nullptr;
  platform::ui::Image* PauseScreen_FlagBattingTeam = nullptr;
  platform::ui::Image* PauseScreen_FlagBowlingTeam = nullptr;
  platform::ui::Button* PauseScreen_RematchButton = nullptr;
  platform::ui::Image* pauseScreen_infologo = nullptr;
  platform::ui::Text* pauseScreen_InningBasicDetailText = nullptr;

  // Sprites (resource paths).
  std::string LogoBatsman = "Icons/LogoBatsman";
  std::string LogoBowler = "Icons/LogoBowler";
  std::string LogoAllRounder = "Icons/LogoAllRounder";
  std::string LogoWicketKeeper = "Icons/LogoWicketKeeper";
  std::string WeatherDayLogo = "Weather/Day";
  std::string WeatherNightLogo = "Weather/Night";
  std::string WeatherDaynNightLogo = "Weather/DaynNight";
  // Indexed by DayTime.
  std::vector<std::string> WeatherLogos{WeatherDayLogo, WeatherNightLogo, WeatherDaynNightLogo};
  std::string BatsmanSelectionNormalSprite = "Rows/BatsmanSelectionNormal";
  std::string BatsmanSelectionHighlightingSprite = "Rows/BatsmanSelectionHighlighted";
  std::string BatsmanScoreCardNormalSprite = "Rows/ScoreCardNormal";
  std::string BatsmanScoreCardHighlightingSprite = "Rows/ScoreCardHighlighted";
  PlayerRef ManofTheMatch_player = std::make_shared<PF_Player>();

  // ---- Match-flow state ----
  int totalBowlerTeamHas = 0;
  int currentBowlerTestMatch = -1;
  bool isSessionCompleteTickClicked = false;
  bool isInningsCompleteTickClicked = false;
  bool isInningsCompleteForSave = false;
  bool isInningsDeclared = false;
  Object* Striker = nullptr;
  Object* NonStriker = nullptr;
  Object* Batsman = nullptr;
  PlayerRef NextBatsmanSelected = std::make_shared<PF_Player>();
  PlayerRef LastWicketPlayer = std::make_shared<PF_Player>();
  PlayerRef LastBatsmanSelected = std::make_shared<PF_Player>();
  PlayerRef NextBowlerSelected = std::make_shared<PF_Player>();
  PlayerRef LastBowlerSelected = std::make_shared<PF_Player>();
  Object* PreviousBowler = nullptr;
  Object* Bowler = nullptr;
  // A batsman has been confirmed since the flag was last cleared (a dismissal clears it).
  bool isBatsmanSelected = false;
  bool isBowlerSelected = false;
  int BattingCardEntryPos = 0;
  Object* PlayerOnCrease1 = nullptr;
  Object* PlayerOnCrease2 = nullptr;
  Object* OutPlayerEntry = nullptr;
  std::string TestMatchCompleteSummary;
  // The innings-break panel of a limited-overs match (flags, names, target and required rate).
  Object* InningsCompleteGO = nullptr;
  // Five-day panels: the innings end (its follow-on button and the computer's follow-on line) and
  // the session panel they share with lunch, tea and the close of play.
  Object* InningsCompleteGO_TestMatch = nullptr;
  Object* FollowOnBtn = nullptr;
  platform::ui::Text* AI_EnforceFollowonText = nullptr;
  Object* SessionCompleteGO = nullptr;
  platform::ui::Image* MyteamFlag = nullptr;
  platform::ui::Text* MyteamName = nullptr;
  platform::ui::Image* EnemyTeamFlag = nullptr;
  platform::ui::Text* EnemyTeamName = nullptr;
  platform::ui::Text* SessionHeading = nullptr;
  platform::ui::Text* SessionDetail = nullptr;
  platform::ui::Text* InningBasicDetailText_SCDC = nullptr;
  // The result part of the match-complete panel.
  platform::ui::Text* VicOrLoss = nullptr;
  platform::ui::Text* GoldballsText_MCS = nullptr;
  platform::ui::Text* GoldTrophiesText_MCS = nullptr;
  platform::ui::Image* LeftFlag = nullptr;
  platform::ui::Image* RightFlag = nullptr;
  platform::ui::Text* LeftTeamName = nullptr;
  platform::ui::Text* RightTeamName = nullptr;
  platform::ui::Text* SummaryText = nullptr;
  // The rating prompt, asked after the second decided match the user's side wins.
  Object* RateUsPanelGO = nullptr;
  Object* doubleRewardBtn = nullptr;
  Object* doubleRewardBtn2 = nullptr;
  bool CardIsShownFromOverComplete = false;
  int OversPerBowler = 0;
  PlayerRef BowlerUsed = std::make_shared<PF_Player>();
  int BowlerIndex = -1;
  int PercentageOversOfFirstPatch = 40;
  int PercentageOversOfSecondPatch = 40;
  int PercentageOversofThirdPatch = 20;
  int OversOfFirstPatch = 0;
  int OversOfSecondPatch = 0;
  int OversofThirdPatch = 0;

  // ---- Match-complete screens, rewards and interruptions ----
  // The result panel the gate shows (its summary part: VicOrLoss ... GoldTrophiesText_MCS), its
  // two backgrounds and the summary's double-reward button.
  Object* MatchCompleteSummaryGO = nullptr;
  Object* MatchCompleteBG_SingleDay = nullptr;
  Object* MatchCompleteBG_TestMatch = nullptr;
  Object* DoubleRewardBtn_MCS = nullptr;
  // The five-day result screen.
  Object* TestMatchCompleteGO = nullptr;
  platform::ui::Text* LeftTeamName_TMC = nullptr;
  platform::ui::Image* LeftTeamFlag_TMC = nullptr;
  platform::ui::Text* RightTeamName_TMC = nullptr;
  platform::ui::Image* RightTeamFlag_TMC = nullptr;
  platform::ui::Image* Scorecard_LeftCircularFlag_TMC = nullptr;
  platform::ui::Image* Scorecard_RightCircularFlag_TMC = nullptr;
  platform::ui::Text* Vic_Lose_Heading_TMC = nullptr;
  platform::ui::Text* vic_Lose_Summary_TMC = nullptr;
  platform::ui::Image* WinningTeamFlag_TMC = nullptr;
  Object* MatchDrawnText_TMC = nullptr;
  platform::ui::Text* ManofTheMatch_TMC = nullptr;
  Object* FirstInningGO_TMC = nullptr;
  Object* SecondInningGO_TMC = nullptr;
  Object* ThirdInningGO_TMC = nullptr;
  Object* FourthInningGO_TMC = nullptr;
  Object* fir_InningBattingButton_MyTeam = nullptr;
  Object* fir_InningBowlingButton_MyTeam = nullptr;
  Object* fir_InningBattingButton_EnemyTeam = nullptr;
  Object* fir_InningBowlingButton_EnemyTeam = nullptr;
  Object* sec_InningBattingButton_MyTeam = nullptr;
  Object* sec_InningBowlingButton_MyTeam = nullptr;
  Object* sec_InningBattingButton_EnemyTeam = nullptr;
  Object* sec_InningBowlingButton_EnemyTeam = nullptr;
  // The opponent-left screen and the connection-lost screen.
  Object* ForfeitScreen_GO = nullptr;
  platform::ui::Image* ForfeitScreen_TeamFlag = nullptr;
  platform::ui::Text* ForfeitScreen_TeamName = nullptr;
  platform::ui::Text* ForfeitScreen_WinDetails = nullptr;
  platform::ui::Text* GoldBallsText = nullptr;
  platform::ui::Text* TrophiesText = nullptr;
  Object* MyInternetDisconnected_GO = nullptr;
  platform::ui::Image* MyInternetDisconnected_TeamFlag = nullptr;
  platform::ui::Text* MyInternetDisconnected_TeamName = nullptr;

  // The other player left: a win, with its own reward screen (100 gold balls and 3 trophies
  // credited, once).
  void MP_OtherPlayerLeftMatch();
  // This phone lost its connection: a loss, no reward; the opponent-left screen, once up, stays.
  void MP_MyInternetDisconnected();
  // After the doubling video: the screens show the doubled amounts and the wallet is brought up
  // to the doubled gold balls (it already holds the amount credited at the end).
  void DoubleTheReward();
  void DoubleTheRewardOtherplayerLeft();
  void ActivateManOfTheMatchCutscene();
  // The amounts a doubling video pays to: the doubled gold balls and trophies of the result.
  int DoubledGoldBalls() const { return goldBalls; }
  int DoubledTrophies() const { return trophies; }
  bool WinAdShown() const { return GameWinAdShow; }

  // ---- Line-ups and the overs budget ----
  void FillTeamStartLineups(const TeamRef& Team, Object* EntryParent, platform::ui::Text* TeamName,
                            platform::ui::Image* TeamFlag);
  // Overs a bowler may bowl and the three patches of the computer's plan for one innings.
  void FindNumberOfOversPatch();
  static void GiveSpriteToImage(platform::ui::Image* Im, const std::string& Sp);
  static void GiveColorToText(platform::ui::Text* Tx, platform::Color Clr);
  void Delme() {}

  // ---- Team sheets ----
  // The eleven in the order the batting card lists them: batsmen, keeper, all-rounders, bowlers.
  static PlayerList BattingCardOrder(const PlayerList& eleven);
  void FillPlayerBattingTeam(const TeamRef& Team, Object* TeamCard, Object* TeamEntries);
  void FillPlayerBowlingTeam(const TeamRef& Team, Object* TeamCard, Object* TeamEntries);
  void ResetBatsmanSelectionCard();
  void ResetBattingCard();
  void ResetBowlingCard();
  static std::string ReturnBatsmanTypeAbbrev(PF_PlayerBattingData::BatsmanType B_Type);
  static std::string ReturnBowlerTypeAbbrev(PF_PlayerBowlingData::BowlerType B_Type);
  // An eleven without a wicket-keeper gives an empty keeper name in the stumping text.
  std::string BatsmanScoreCard_WicketDetail(WicketType type, const PlayerRef& batsman) const;
  std::string BatsmanScoreCard_WicketDetail_I1(WicketType type, const PlayerRef& batsman) const;
  void PauseScreen_UpdateOneTime();
  void BattingScoreCardEntryPositionUpdates(const PlayerRef& entry);

  // ---- Batsman and bowler selection ----
  // Clears the match controller's striker and non-striker.
  void RemovebOthOpeners();
  void BatsmanSelection();
  void SelectBatsman(Object* Entry);
  void AllowToChooseBatsman(bool val);
  void FindBatsmanSelected(const std::string& EntryName);
  void BatsmanSelected();
  void BatsmanSelected(const PlayerRef& player1_mpOverride, const PlayerRef& player2_mpOverride);
  void BowlerSelection();
  int GiveMeNextBowler();
  void FindAFastBowler(const PlayerRef& LastBowler);
  void FindASpinnerOrMedBowler(const PlayerRef& LastBowler);
  void FindAnyBowler(const PlayerRef& LastBowler);
  void SelectBowler(Object* Entry);
  void AllowTochooseBowler(bool val);
  PlayerRef FindBowlerSelected(const std::string& EntryName) const;
  void BowlerSelected();
  void BowlerSelected(const PlayerRef& player_Override);
  void FindBatsmanGOFromText(const std::string& name);
  void FindBowlerGOFromText(const std::string& name);
  Object* MP_FindBatsmanGOFromText(const std::string& name) const;

  // The stadium's field preset lists the computer draws from.
  enum class FieldList { powerPlay, moderate, normal, testMatch };
  // The list for the batting side's progress (mode, balls faced, totalOvers).
  static FieldList FieldListForAI(MatchMode mode, int ballsFaced, int totalOvers);
  // A preset index drawn uniformly from `count` presets; -1 for an empty list (the field stays).
  static int DrawFieldPreset(std::size_t count);
  // Places a preset drawn from the field's list for the innings' progress (the field stays when
  // that list is empty).
  void GetFieldForAI();
  static const std::vector<FielderManager::FieldData>& FieldPresets(const FielderManager& field,
                                                                    FieldList list);

  // ---- Per-ball panels and scorecards ----
  float PercentageOversCompleted() const;
  void UpdatePerBallScores();
  void PauseScreenUpdateEveryBall();
  void PauseScreenUpdateScoresOneTime();
  void BattingScorecardUpdateEveryBall();
  void BowlingScorecardUpdateEveryBall();
  // Under autoplay the two updates above wait: MarkScorecardsStale notes the bowler's row they
  // would write, and RefreshStaleScorecards writes every noted row, then the batting scorecard and
  // the bowling card once, leaving the texts the updates after every ball would have left.
  void MarkScorecardsStale();
  void RefreshStaleScorecards();
  void PlayerGotOut(const PlayerRef& PlayerOut, WicketType type);
  void BattingScoreCard_WicketUpdates(const PlayerRef& entry, WicketType type);
  Object* ReturnEntryGotoUT(const std::string& name) const;
  // While autoplay runs, a ball's chip waits until MakeWaitingChips: a strip is cleared at each
  // over, so only the chips of the overs the block leaves on it are ever made.
  void AssignBallDetails(Object* BallParent, const std::shared_ptr<PerBallData>& thisBall);
  void ResetBallDetails(Object* BallParent);
  void MakeWaitingChips();
  // The text of one ball's chip.
  static std::string BallChipText(const PerBallData& ball);
  // The kind of ball the chip shows, its object's name, by which the strip's layout gives each
  // kind its look: "Dot", "Runs", "Four", "Six", "Wicket" or "Extra".
  static const char* BallChipKind(const PerBallData& ball);
  void _ButtonClick(bool isSpecialClick);

  // ---- Career cards ----
  void BatsmandStatsCard(const PlayerRef& player);
  void BowlerStatsCard(const PlayerRef& player);
  void WicketBatsmandStatsCard(const PlayerRef& player);

  // ---- Full scorecards ----
  static void FillRemainingBattingOrder(CurrentMatchTeam& team);
  static void FillRemainingBowlingOrder(CurrentMatchTeam& team);
  TeamRef GetOppositionTeam(const TeamRef& oneTeam) const;
  void FullBattingCardFill(const TeamRef& team, bool isTestmatch, bool isFirstInnings);
  void FullBowlingCardFill(const TeamRef& team, bool isTestmatch, bool isFirstInnings);
  void ShowBattingCard(bool val);
  void ShowBowlingCard(bool val);
  void ShowBattingCard_MatchComplete(bool isMyteam);
  void ShowBowlingCard_MatchComplete(bool isMyteam);
  void ShowBattingCard_TestMatchCompleteMyTeam(bool isFirstInn);
  void ShowBattingCard_TestMatchCompleteEnemyTeam(bool isFirstInn);
  void ShowBowlingCard_TestMatchCompleteMyTeam(bool isFirstInn);
  void ShowBowlingCard_TestMatchCompleteEnemyTeam(bool isFirstInn);

  // ---- Top performers and innings end ----
  // One-day and twenty-over matches rank the innings in progress. A five-day match ranks it when
  // its list is not empty, and from the third innings on also the side's first innings (when
  // not empty). Any other mode ranks only the first innings.
  void UpdateTopThreeBatsmen(CurrentMatchTeam& team) const;
  void UpdateTopThreeBowlers(CurrentMatchTeam& team) const;
  // The innings break of a limited-overs match, called while the side that batted first still
  // bats: the target panel, the completed batting order, the bowling order taken from the bowlers
  // list and a fresh bowling plan. The heads-up display's crease-button swap waits for its buttons.
  void InningsCompleteUpdates();
  // The result, margin and reward texts of the match-complete panel.
  void MatchCompleteSummaryUpdates();
  // The end of a limited-overs match: marks it complete, fills the result part and the result
  // screen (sides, best players, man of the match, margin), credits the gold balls, and reports
  // the end once (backend refresh, interstitial, banner, analytics). A five-day match goes to
  // TestMatchCompleteUpdates. The man of the match is drawn from the game's random stream.
  void MatchCompleteUpdates();
  // The result line alone: "INDIA WON BY 7 WICKETS", "This match has been drawn.".
  std::string MatchSummaryLine() const;
  // Counts a decided match in "CanShowRatePanel" (-99: never ask) and opens the rating panel,
  // pausing the match, when the user's side won and the count is above 1.
  void ShowRatePanelOnMatchComplete();
  // "1st Innings ", a line break, then "Day 1 / Session 1".
  std::string InningsBasicDetailString() const;

  // ---- Five-day innings ends, sessions and result ----
  // The next innings' preparation: the bowler rotation restarts, the batting order is completed
  // and the bowling order becomes the bowlers list.
  void TestMatchInningsComplete();
  // The innings-end panel: flags, names, "IND: 250/10" (with " (Dec)"), the innings summary.
  void TestMatchInningsCompleteDetailsUpdate();
  // The break panel for the session just ended: lunch, tea or stumps.
  void SessionCompleteDetailsUpdate(SessionNumber session);
  // The end of a five-day match: complete, summary panel, orders, top performers (both innings),
  // the result screen with its scorecard buttons, man of the match and innings cards, the user's
  // career result (once), and the report of the end. No gold balls are credited, so the summary
  // offers no doubling video.
  void TestMatchCompleteUpdates();

 protected:
  void OnCreate() override;
  void OnDestroy() override { inningsEnded_.Reset(); }
  void OnStart() override;

 private:
  // The innings-complete figures when an innings ends.
  platform::EventChannel::Subscription inningsEnded_;
  struct WaitingChip {
    Object* strip;
    std::shared_ptr<PerBallData> ball;
  };
  std::vector<WaitingChip> waitingChips;
  struct StaleBowlerRow {
    Object* row;
    PlayerRef bowler;
  };
  std::vector<StaleBowlerRow> staleBowlerRows;
  bool scorecardsStale = false;
  void MakeChip(Object& strip, const PerBallData& ball);
  // The two sides' flags and names on the five-day break panel.
  void WriteBreakPanelSides(const MatchController& match);
  bool GameWinAdShow = false;
  int goldBalls = 0;
  int trophies = 0;
  bool FastBowlerAvailability = true;
  bool SpinMedBowlerAvailability = true;
  // The five-day result is counted in the career once, however often the result is filled.
  bool fiveDayResultCounted_ = false;
  // Gold balls the result credited at the end; the match end is reported (backend, ads,
  // analytics) once.
  int creditedGoldBalls_ = 0;
  bool matchEndReported_ = false;
  bool opponentLeftCounted_ = false;
  bool disconnectCounted_ = false;
  // Trophies the opponent-left screen credited.
  int creditedTrophies_ = 0;
  // Credits what `target` lacks over the gold balls (trophies) already credited.
  void CreditGoldBallsUpTo(int target);
  void CreditTrophiesUpTo(int target);
  void LeaveMatchScreens();
  // Limited-overs screen: sides, rows, the result and rewards; the report of the end.
  void FillMatchCompleteScreen(MatchController& match);
  void FillPerformerRows(const CurrentMatchTeam& batting, const CurrentMatchTeam& bowling, Object* group);
  void DecideResult(MatchController& match);
  void DecideSameNameResult(MatchController& match);
  void SetReward(int shownBalls, int shownTrophies, int credit, bool win);
  void ReportMatchEnd();
  // Five-day screen: sides, buttons, man of the match and innings cards.
  void FillTestMatchCompleteScreen(MatchController& match);
  void TestMatchManOfTheMatch(MatchController& match);
  void FillInningsCards(const MatchController& match);
  void ShowManOfTheMatch(const PlayerRef& player);

  // The player whose display name a row shows, from the side's eleven.
  PlayerRef RowPlayer(const TeamRef& team, Object* row) const;
  void ChooseBowlerRow(Object* Entry, bool withinCap);
  // The row the plan gives, or another when it would repeat the previous over's bowler.
  int PlanFallback(int row);
  void HighlightBattingRow(Object* row, bool on);
  void HighlightTextRow(Object* row, bool on, int texts);
  void BatsmanInInnings(const PlayerRef& player);
  enum class BowlerSearch { Taken, NoneFound, NoSide };
  // Takes into BowlerIndex and BowlerUsed the first (with `lastFound` the last) bowler of the
  // bowling side's list who qualifies, is under the per-bowler cap and is not LastBowler.
  BowlerSearch TakeBowler(const PlayerRef& LastBowler, bool lastFound, bool (*qualifies)(const PF_Player&));
};
