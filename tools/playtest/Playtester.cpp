/*
 * Plays a whole match the way a person would, by taps and swipes on the game's own widgets, and
 * gathers what each ball came to. Play sets the match up and repeats Frame until the result shows
 * or no ball is counted for too long, then compares the two teams' cards. Frame steps the runtime,
 * tallies a finished ball, lets the pictures, ads and gates take their turn, and last of all bats
 * or bowls. What the person has done on the current delivery lives in ball_, which is made when
 * play is open and dropped once that ball is counted.
 */
#include "playtest/Playtester.h"

#include <cstdlib>
#include <glm/geometric.hpp>
#include <set>
#include <sstream>

#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/CurrentMatchTeam.h"
#include "data/DataTemplates.h"
#include "data/PF_BackendData.h"
#include "data/PF_Team.h"
#include "economy/CurrencyManager.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/GameplayTutorial.h"
#include "match/Ball.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "match/PerBallData.h"
#include "platform/AdService.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "play/BattingAnimationKeys.h"
#include "platform/SecurePrefs.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetLayout.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PresentationTemplates.h"

namespace {

using State = Controller::BallState;
using Gate = GUIMenuBlockers::BlockerMenus;

constexpr const char* kResultPanel = "Canvas/MatchCompletePanel";
constexpr const char* kBattingSheet = "Canvas/BatsmanSelectionPanel";
// The gates' buttons a person presses, in the order he looks for them.
constexpr const char* kGateButtons[] = {
    "Canvas/LineupScreen/ContinueButton",
    "Canvas/Gates/TossPanel/Selection/HeadsButton",
    "Canvas/Gates/AiTossPanel/ContinueButton",
    "Canvas/SessionCompletePanel/ContinueButton",
    "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton",
    "Canvas/OverCompletePanel/ContinueButton",
    "Canvas/InningsCompletePanel/ContinueButton",
};
// A person answers a gate, then looks again a moment later.
constexpr double kAnswerPause = 0.3;
// Where the finger starts a swipe: the middle of the screen, clear of the controls.
constexpr float kSwipeStartX = 0.5f, kSwipeStartY = 0.45f;

bool Shown(const platform::SceneObject* object) {
  return object && object->activeInHierarchy();
}

// A man at the crease who has yet to face a ball counts as having batted, and so does one
// dismissed without facing, such as a non-striker run out.
bool HasBatted(const PF_Player& p) {
  const CM_BattingStats& s = *p._currentMatchBattingStats;
  return s.isOnCrease || s.hasDismissed || s.BallsFaced > 0;
}

// These names become the keys of the table's wickets by kind, so they are also what is printed.
const char* WicketName(MatchController::WicketType kind) {
  using Wicket = MatchController::WicketType;
  switch (kind) {
    case Wicket::Bowled: return "bowled";
    case Wicket::CatchOut: return "caught";
    case Wicket::RunOut: return "run-out";
    case Wicket::StumpOut: return "stumped";
    case Wicket::LBW: return "lbw";
    case Wicket::None: break;
  }
  return "none";
}

}  // namespace

// The person's doings on the current delivery.
struct Playtester::Ball {
  // Set on the first frame the ball is seen as bowled. Count ignores a ball for which this never
  // happened.
  bool released = false;
  bool personBats = false;
  bool spinner = false;
  bool loft = false;
  // With the person batting it needs a swipe the game accepted; with the computer batting Bowl
  // sets it for each released ball, so there the contact share is taken over deliveries.
  bool counted = false;  // a stroke was made
  bool contact = false;
  bool graded = false;
  bool ran = false;
  bool bowled = false;   // the delivery button is pressed
  bool skipDecided = false;
  double skipAt = -1;    // when he taps the walk-back skip; never while negative
  float power = 0;
  PersonTiming::Stroke stroke;
  // The swipe's progress, in this order: finger down, then finger lifted. Bat takes at most one of
  // these steps a frame.
  bool pressed = false, swiped = false;
  std::string grade;
};

// The person's draws have their own seed, worked out from the match's: seed 1 gives 7936 here
// while the runtime gets 1.
Playtester::Playtester(Options options) : options_(std::move(options)), draws_(options_.seed * 7919 + 17) {
  // A writable array, because mkdtemp replaces the X's in place. It returns null on failure, and
  // dataFolder_ then stays empty, which the destructor checks before removing anything.
  char pattern[] = "/tmp/cricket-playtest-XXXXXX";
  if (const char* made = mkdtemp(pattern)) dataFolder_ = made;
  platform::Resources::ResolveRoot(std::nullopt);
  // The path is set before the runtime is made and before the first preference is written.
  platform::DataFolder::SetPath(dataFolder_ / "data");
  runtime_ = std::make_unique<platform::Runtime>(platform::RuntimeOptions{options_.seed});
  platform::SecurePrefs::SetString(GameplayTutorial::kBattingTutorial, "Off");
  platform::SecurePrefs::SetString(GameplayTutorial::kBowlingTutorial, "Off");
  // Balls follow each other without action replays.
  platform::SecurePrefs::SetInt("ReplayOn", 0);
  // The templates and the scene are registered before SetUp loads the scene by name.
  DataTemplates::Register(*runtime_);
  MatchTemplates::Register(*runtime_);
  PresentationTemplates::Register(*runtime_);
  GameplayScene::Register(*runtime_);
}

Playtester::~Playtester() {
  // The mode is static and would outlive this object, so it is put back for whatever runs next in
  // the process. Then the runtime goes first, the preferences are closed after it, and the folder
  // is deleted last, when both are done with it.
  MenuModesController::matchMode = MatchMode::None;
  runtime_.reset();
  platform::PrefsStore::Instance().Close();
  std::error_code ignored;
  if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ignored);
}

// Expects Play to have checked that both teams exist, since the roster's answers are dereferenced
// without a test. Teams, overs and difficulty are set before the scene is loaded, and one step is
// run after it.
void Playtester::SetUp() {
  MenuModesController::matchMode = options_.mode;
  MatchController& match = *MatchController::Instance();
  const PF_BackendData& roster = *PF_BackendData::GetSharedInstance();
  match.SelectMyTeam(options_.userTeam, roster.GetTeamData(options_.userTeam)->GetPlayersList(11));
  match.SelectEnemyTeam(options_.opponent, roster.GetTeamData(options_.opponent)->GetPlayersList(11));
  match._currentMatchType = MatchController::MatchTypes::SinglePlayerQuickMatch;
  match.totalOvers = options_.overs;
  match.matchDifficulty = options_.difficulty;
  CurrencyManager::GetInstance()->myWallet.SetBalls(1000000);
  runtime_->GetSystem<platform::Input>().SetScreenSize(options_.screen.x, options_.screen.y);
  // Without a folder for pictures shots_ stays null, and each use of it tests for that.
  if (!options_.shots.empty()) shots_ = std::make_unique<PlaytestShots>(options_.shots);
  runtime_->LoadScene(GameplayScene::kSceneName);
  runtime_->Step();
}

Playtester::Result Playtester::Play() {
  Result result;
  const PF_BackendData& roster = *PF_BackendData::GetSharedInstance();
  // Tested before SetUp, which dereferences both teams.
  if (!roster.GetTeamData(options_.userTeam) || !roster.GetTeamData(options_.opponent) ||
      options_.userTeam == options_.opponent) {
    result.error = "two different roster teams are needed";
    return result;
  }
  SetUp();
  // The wait for the first ball is measured from here, so the time spent in SetUp does not count
  // towards a stall.
  lastCountTime_ = runtime_->realTime();
  while (Frame(result)) {
  }
  // Runs after a stall as well, so a match that hung still has its cards compared up to that
  // point.
  CheckCards(result);
  if (shots_) {
    result.shotsMissing = shots_->Missing();
    result.shotsError = shots_->error();
  }
  if (const MatchController* match = MatchController::Instance()) {
    std::ostringstream totals;
    // Overs are written as whole overs and balls: 27 balls give 27 / 6 = 4 and 27 % 6 = 3, printed
    // as 4.3.
    for (const auto& team : {match->BattingTeam(), match->BowlingTeam()})
      if (team) totals << team->TeamName << ' ' << team->RunsScored << '/' << team->WicketsLost << " ("
                       << team->BallsFaced / 6 << '.' << team->BallsFaced % 6 << ")  ";
    totals << "winner " << match->WinnerIs;
    result.summary = totals.str();
  }
  return result;
}

// Returns true to be called again and false at the end of the match, with either finished or error
// set. The order matters: a ball is tallied before the stall test, so one counted in this frame
// restarts the clock in time.
bool Playtester::Frame(Result& result) {
  platform::Runtime& runtime = *runtime_;
  runtime.Step();
  const platform::SceneObject* panel = runtime.Find(kResultPanel);
  if (Shown(panel)) {
    // Keeps stepping the game while the last picture settles; the match is called finished only
    // after that.
    if (shots_ && shots_->Finish(runtime)) return true;
    result.finished = true;
    return false;
  }
  MatchController& match = *MatchController::Instance();
  // The record stays in place between balls, so its address is compared with the last one tallied
  // to count each ball once.
  if (const PerBallData* counted = match.PreviousBallDataStats.get(); counted && counted != lastCounted_) {
    lastCounted_ = counted;
    lastCountTime_ = runtime.realTime();
    Count(*counted, result.table);
    // Dropped only after Count has read it. The next delivery then starts with fresh flags and no
    // stroke.
    ball_.reset();
  }
  // Measured by realTime(), as the pauses at the gates are, while strokes and the walk-back skip
  // go by time().
  if (runtime.realTime() - lastCountTime_ > options_.stallSeconds) {
    result.error = "the match hangs: no ball counted for " + std::to_string(static_cast<int>(options_.stallSeconds)) +
                   " s (" + Describe() + ")";
    return false;
  }
  // While a picture is pending the rest of the frame is skipped, gates and play included. The
  // stall test stands above this line, so it still runs during such a wait.
  if (shots_ && shots_->Look(runtime, [this](const std::string& path) { return TapPath(path); })) return true;
  if (CloseAd()) return true;
  AnswerGates();
  const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  // Play goes on only with no gate open. A gate answered just above may already have closed, in
  // which case this same frame carries on.
  if (!gates || gates->currentBlocker != Gate::bm_None || !Controller::Instance()) return true;
  if (!ball_) ball_ = std::make_unique<Ball>();
  SkipWalk();
  if (match.myInningType == MatchController::InningType::Batting) {
    Bat();
    Run();
  } else {
    Bowl();
  }
  return true;
}

// A full-screen ad covers the game: the person closes it as soon as its close button shows.
bool Playtester::CloseAd() {
  if (!runtime_->GetSystem<platform::AdService>().isShowing()) return false;
  for (const char* screen : {"/Interstitial/CloseButton", "/RewardedVideo/CloseButton"}) {
    const platform::SceneObject* close = runtime_->Find(std::string(platform::AdService::kCanvas) + screen);
    if (Shown(close)) TapWidget(*close);
  }
  // True even before a close button shows, so Frame ends here and the covered game gets no input.
  return true;
}

// ---- Input as the window gives it ----

glm::vec2 Playtester::Screen() const {
  const platform::Input& input = runtime_->GetSystem<platform::Input>();
  return glm::vec2(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
}

// Lays the widgets out anew for each tap, finds this one by its address and taps the middle of its
// rectangle. A widget that has no place in the layout gives false.
bool Playtester::TapWidget(const platform::SceneObject& widget) {
  const glm::vec2 screen = Screen();
  for (const platform::ui::PlacedObject& placed : platform::ui::WidgetLayout::LayOut(*runtime_, screen))
    if (placed.object == &widget) {
      // The window's point is y down; the widgets lie y up.
      const glm::vec2 centre = (placed.rect.min + placed.rect.max) * 0.5f;
      return platform::ui::HitTest::Tap(*runtime_, centre, screen);
    }
  return false;
}

// A missing or hidden widget gives false, which lets AnswerGates try a list of paths and
// PlaytestShots try again on a later frame.
bool Playtester::TapPath(const std::string& path) {
  const platform::SceneObject* object = runtime_->Find(path);
  return Shown(object) && TapWidget(*object);
}

// ---- Gates ----

void Playtester::AnswerGates() {
  const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  if (!gates || gates->currentBlocker == Gate::bm_None || runtime_->realTime() < nextAnswer_) return;
  // Moved on before any button is looked for, so a look that finds nothing also waits 0.3 seconds.
  // One look presses at most one of the listed buttons.
  nextAnswer_ = runtime_->realTime() + kAnswerPause;
  if (Shown(runtime_->Find("Canvas/Gates/BatBowlPanel"))) {
    // He bats first on odd seeds.
    TapPath(options_.seed % 2 ? "Canvas/Gates/BatBowlPanel/Selection/BatButton"
                              : "Canvas/Gates/BatBowlPanel/Selection/BowlButton");
    return;
  }
  if (Shown(runtime_->Find(kBattingSheet))) return PickBatsmen();
  // The first path that takes the tap ends the look, so the order of the list decides when more
  // than one is shown.
  for (const char* path : kGateButtons)
    if (TapPath(path)) return;
}

// In the person's innings he fills the empty ends first and then confirms; otherwise the sheet is
// just confirmed.
void Playtester::PickBatsmen() {
  MatchController& match = *MatchController::Instance();
  const std::string sheet = kBattingSheet;
  if (match.myInningType == MatchController::InningType::Batting) {
    // The next batsmen in the order who have not batted, until both ends are filled.
    const platform::SceneObject* rows = runtime_->Find(sheet + "/BattingEntries");
    const auto team = match.BattingTeam();
    // The striker and non-striker are read again on each pass, because a tap on a row may fill one
    // of them; once both are set the loop stops. Missing rows or a missing team end it at once.
    for (std::size_t i = 0; rows && team && i < rows->childCount() && !(match.striker && match.nonStriker); ++i) {
      const platform::SceneObject* row = rows->GetChild(i);
      // A row is tied to a player by the text of its first child, which must equal the player's
      // display name.
      const auto* text = row && row->childCount() ? row->GetChild(0)->GetComponent<platform::ui::Text>() : nullptr;
      if (!Shown(row) || !text) continue;
      for (const auto& p : team->Playing11)
        if (p && p->DisplayThisName == text->text() && !HasBatted(*p) && p != match.striker && p != match.nonStriker)
          TapWidget(*row);
    }
  }
  TapPath(sheet + "/ConfirmButton");
}

// ---- Batting ----

void Playtester::Bat() {
  Controller& delivery = *Controller::Instance();
  GUIManager* display = GUIManager::Instance();
  BattingShotSelection* shots = delivery.battingShotSelection;
  if (!display || !shots || !shots->brControl) return;
  Ball& b = *ball_;
  const double now = runtime_->time();
  if (delivery.ballState == State::bs_Runup && !b.released) {
    b.loft = Draw() < options_.person.loftShare;
    if (display->loftToggle && display->loftToggle->isOn() != b.loft && Shown(&display->loftToggle->object()))
      TapWidget(display->loftToggle->object());
    return;
  }
  if (delivery.ballState == State::bs_Bowled && !b.released) {
    // Makes this block run once a ball, so the whole stroke is settled from what is seen at
    // release and later frames only carry it out.
    b.released = true;
    b.personBats = true;
    b.spinner = delivery.IsBowlerSpinner();
    const float reaction = Draw(), line = Draw();
    const glm::vec2 screen = Screen();
    // The stroke's points are in window coordinates, y down. On a screen 1000 high the finger
    // starts at y 450, which the lambda below turns into 550 for the input.
    b.stroke = options_.person.StrokeFor(PersonTiming::SightOf(delivery), reaction, line,
                                         glm::vec2(screen.x * kSwipeStartX, screen.y * kSwipeStartY), now);
  }
  if (!b.released) return;
  platform::Input& input = runtime_->GetSystem<platform::Input>();
  // The input lies y up.
  const auto up = [this](glm::vec2 p) { return glm::vec2(p.x, Screen().y - p.y); };
  const PersonTiming::Stroke& stroke = b.stroke;
  // The finger goes down only while the ball is still on its way. If the ball's state changes
  // before pressAt, no stroke is played and the ball adds none to the tally.
  if (!b.pressed && now >= stroke.pressAt && delivery.ballState == State::bs_Bowled) {
    b.pressed = true;
    input.PressPointer(up(stroke.from));
  } else if (b.pressed && !b.swiped) {
    // The share of the swipe done so far: pressed at 10.0 with a swipe of 0.2 seconds, a frame at
    // 10.05 gives 0.25, a quarter of the way. The cap at 1 holds the finger at the end point if
    // the lift comes later.
    const float t = static_cast<float>(std::min(1.0, (now - stroke.pressAt) / options_.person.swipeSeconds));
    const glm::vec2 at = stroke.from + (stroke.to - stroke.from) * t;
    if (now >= stroke.liftAt) {
      b.swiped = true;
      // Lifts at the exact end point, even when the frame comes late and the last move was some
      // way short of it.
      input.ReleasePointer(up(stroke.to));
    } else {
      input.MovePointer(up(at));
    }
  } else if (b.swiped && !b.counted) {
    // Read from the frame after the lift onwards, and looked at again until the swipe is accepted
    // or the ball is dropped.
    const BattingInputManager* batting = BattingInputManager::Instance();
    b.counted = batting && batting->validSwipe;
  }
  // Any of these states is taken to mean that bat met ball. Several are listed because the state
  // may have moved past bs_InPlay between two looks.
  if (!b.contact && (delivery.ballState == State::bs_InPlay || delivery.ballState == State::bs_Fielded ||
                     delivery.ballState == State::bs_Caught || delivery.ballState == State::bs_Thrown))
    b.contact = true;
  const platform::SceneObject* label = display->BatsmanMeterActiveGO;
  // The label's object name serves as the grade, taken once a ball. A meter standing at exactly 0
  // is not read as a grade.
  if (!b.graded && label && label->activeSelf() && display->earlyLateBatsman && display->earlyLateBatsman->value() != 0) {
    b.graded = true;
    b.grade = label->name();
  }
}

// Asks for a run at most once a ball, since ran is set as soon as a tap lands; a tap that misses
// is tried again while the ball is in play.
void Playtester::Run() {
  Controller& delivery = *Controller::Instance();
  GUIManager* display = GUIManager::Instance();
  const FielderManager* field = FielderManager::Instance();
  if (!ball_ || ball_->ran || !display || !display->takeRun || !field || !delivery.ballAfterHit) return;
  if (delivery.ballState != State::bs_InPlay) return;
  const platform::SceneObject& struck = delivery.ballAfterHit->object();
  if (!Shown(&struck)) return;
  const glm::vec3 offset = struck.position() - field->centerPoint;
  // Distance is measured along the ground from the field's centre, leaving the ball's height out.
  if (!PersonTiming::TakesRun(glm::length(glm::vec2(offset.x, offset.z)), FielderManager::kRingRadius)) return;
  if (Shown(&display->takeRun->object()) && display->takeRun->interactable())
    ball_->ran = TapWidget(display->takeRun->object());
}

// ---- Between balls ----

void Playtester::SkipWalk() {
  const GUIManager* display = GUIManager::Instance();
  if (!display || !Shown(display->skipWalk)) return;
  Ball& b = *ball_;
  const double now = runtime_->time();
  const PersonTiming& person = options_.person;
  // Decided once a ball; drawing anew each frame would make a skip nearly certain over a long
  // walk.
  if (!b.skipDecided) {
    b.skipDecided = true;
    // With pauses from 1 to 3 seconds, a draw of 0.25 puts the tap 1 + 0.25 * 2 = 1.5 seconds from
    // now.
    if (Draw() < person.skipShare)
      b.skipAt = now + person.minSkipPause + Draw() * (person.maxSkipPause - person.minSkipPause);
  }
  // Going back to -1 keeps a tap that landed from being repeated; one that misses leaves skipAt
  // alone and is tried again next frame.
  if (b.skipAt >= 0 && now >= b.skipAt && TapWidget(*display->skipWalk)) b.skipAt = -1;
}

// ---- Bowling ----

void Playtester::Bowl() {
  Controller& delivery = *Controller::Instance();
  GUIManager* display = GUIManager::Instance();
  if (!display) return;
  Ball& b = *ball_;
  if (!b.released && delivery.ballState == State::bs_Bowled) {
    b.released = true;
    b.spinner = delivery.IsBowlerSpinner();
  }
  if (b.released) {
    const BattingShotSelection* shots = delivery.battingShotSelection;
    b.counted = true;
    b.contact = b.contact || delivery.ballState == State::bs_InPlay || delivery.ballState == State::bs_Fielded ||
                delivery.ballState == State::bs_Caught || delivery.ballState == State::bs_Thrown;
    const platform::SceneObject* label = display->BatsmanMeterActiveGO;
    // The computer's timing is graded only on a ball it hit, so a label shown for a miss is left
    // out.
    if (!b.graded && b.contact && shots && shots->hitSuccess && label && label->activeSelf()) {
      b.graded = true;
      b.grade = label->name();
    }
    return;
  }
  if (!b.bowled) {
    // Waits until the bowling panel is up and no direction has been given yet.
    if (display->directed || !Shown(display->bowlerUIPanel)) return;
    const PersonTiming::Delivery d = PersonTiming::DeliveryFor(Draw(), Draw());
    const auto index = static_cast<std::size_t>(d.button);
    if (index >= display->ballDirectionButtons.size() || !display->ballDirectionButtons[index]) return;
    const platform::ui::Button& button = *display->ballDirectionButtons[index];
    if (!button.interactable() || !Shown(&button.object())) return;
    // The power is kept for the second tap, made in a later frame. If this tap misses, bowled
    // stays false and a new delivery is drawn next time.
    b.power = d.power;
    b.bowled = TapWidget(button.object());
    return;
  }
  // The bar moves in steps from frame to frame, so the press comes at the first frame that reaches
  // the wanted power. The slack of 0.001 lets a fill of 0.299 pass for 0.300 and not wait a
  // further frame.
  if (!display->filling || !display->ballMeterFillBowler || display->ballMeterFillBowler->fillAmount() + 1e-3f < b.power)
    return;
  if (platform::SceneObject* press = display->powerParent ? display->powerParent->Find("PowerButton") : nullptr)
    TapWidget(*press);
}

// ---- The tally and the cards ----

void Playtester::Count(const PerBallData& ball, PlaytestTable& table) const {
  if (!ball_ || !ball_->released) return;
  const Ball& b = *ball_;
  using Side = PlaytestTable::Side;
  const Side side = b.personBats ? (b.spinner ? Side::PersonVsSpin : Side::PersonVsPace)
                                 : (b.spinner ? Side::ComputerVsSpin : Side::ComputerVsPace);
  PlaytestTable::Row& row = table[side];
  const bool legal = ball.ball == MatchController::BallType::legit;
  row.legalBalls += legal ? 1 : 0;
  // A ball that is not legal adds one run of its own: a no-ball hit for four gives 4 + 1 = 5, and
  // no legal ball. Runs an over therefore include extras.
  row.runs += ball.runsScored + ball.byScore + ball.legByScore + (legal ? 0 : 1);
  row.fours += ball.isFour ? 1 : 0;
  row.sixes += ball.isSix ? 1 : 0;
  if (ball.WicketStands()) ++row.wickets[WicketName(ball.wicket)];
  if (b.counted) {
    ++row.strokes;
    row.contacts += b.contact ? 1 : 0;
  }
  if (b.graded) ++row.grades[b.grade];
}

void Playtester::CheckCards(Result& result) const {
  const MatchController* match = MatchController::Instance();
  if (!match) return;
  // The same check is made with the teams both ways round, so each innings is held against the
  // other side's bowling. A team that has not batted is passed over.
  for (const auto& [batting, bowling] : {std::pair{match->BattingTeam(), match->BowlingTeam()},
                                         std::pair{match->BowlingTeam(), match->BattingTeam()}}) {
    if (!batting || !bowling || !batting->hasBatted) continue;
    int runs = 0, out = 0, balls = 0, bowlerWickets = 0;
    for (const auto& p : batting->Playing11) {
      if (!p) continue;
      runs += p->_currentMatchBattingStats->runScored;
      out += p->_currentMatchBattingStats->hasDismissed ? 1 : 0;
    }
    for (const auto& p : bowling->Playing11)
      if (p) {
        balls += p->_currentMatchBowlingStats->Ballsdelivered;
        bowlerWickets += p->_currentMatchBowlingStats->wicketsScored;
      }
    const std::string name = batting->TeamName + ": ";
    // 120 runs by the batsmen and 8 extras must make a total of 128.
    if (runs + batting->Extras != batting->RunsScored)
      result.cardProblems.push_back(name + "batsmen's runs " + std::to_string(runs) + " + extras " +
                                    std::to_string(batting->Extras) + " != total " +
                                    std::to_string(batting->RunsScored));
    if (balls != batting->BallsFaced)
      result.cardProblems.push_back(name + "bowlers' balls " + std::to_string(balls) + " != innings balls " +
                                    std::to_string(batting->BallsFaced));
    // Bowlers may have fewer wickets than there are men out, as a run-out need not be credited to
    // one: 6 out with 4 bowlers' wickets passes, 7 bowlers' wickets does not.
    if (out != batting->WicketsLost || bowlerWickets > out)
      result.cardProblems.push_back(name + "batsmen out " + std::to_string(out) + ", bowlers' wickets " +
                                    std::to_string(bowlerWickets) + ", wickets " + std::to_string(batting->WicketsLost));
  }
}

// The state of play for the message about a hang, which can come at any point in a match, so each
// object is tested before it is read and left out when absent. States, gates and cut-scenes are
// printed as their enum numbers.
std::string Playtester::Describe() const {
  std::ostringstream out;
  const Controller* delivery = Controller::Instance();
  const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  const MatchController* match = MatchController::Instance();
  if (match && match->BattingTeam())
    out << match->BattingTeam()->TeamName << ' ' << match->BattingTeam()->RunsScored << '/'
        << match->BattingTeam()->WicketsLost << " after " << match->BattingTeam()->BallsFaced << " balls";
  if (delivery) out << ", ball state " << static_cast<int>(delivery->ballState);
  if (delivery && delivery->ball && delivery->battingShotSelection)
    out << " (" << delivery->battingShotSelection->Describe() << ", delivered ball "
        << (Shown(&delivery->ball->object()) ? "in play" : "out of play") << " at point " << delivery->ball->ballMovePoints
        << " of " << delivery->ball->ballPath.size() << ")";
  // Follows the striker's chain of objects down to his animator, so a hang during an animation
  // shows which state he is in.
  if (delivery && delivery->battingShotSelection && delivery->battingShotSelection->brControl)
    if (const auto* keys = delivery->battingShotSelection->brControl->shotAnimator)
      if (const auto* animator = keys->object().GetComponent<platform::Animator>())
        out << ", striker in \"" << animator->CurrentStateName() << "\"";
  if (gates) out << ", gate " << static_cast<int>(gates->currentBlocker);
  if (const CutSceneManager* scenes = CutSceneManager::Instance())
    out << ", cut-scene " << static_cast<int>(scenes->currentCutScene);
  if (delivery) out << (delivery->nextBallDone ? ", next ball started" : ", next ball not started");
  out << ", time scale " << runtime_->timeScale();
  return out.str();
}
