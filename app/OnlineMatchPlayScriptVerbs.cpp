#include "OnlineMatchPlayScriptVerbs.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <glm/geometric.hpp>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "PersonTiming.h"
#include "WallClockPace.h"
#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/PF_Player.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Ball.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CutSceneManager.h"

namespace {

using State = Controller::BallState;
using Gate = GUIMenuBlockers::BlockerMenus;
using RunnerState = BatsmanRunnerControl::RunnerState;

constexpr double kDefaultLimit = 600;
constexpr const char* kResultPanel = "Canvas/MatchCompletePanel";
constexpr const char* kInningsPanel = "Canvas/InningsCompletePanel";
constexpr const char* kBattingSheet = "Canvas/BatsmanSelectionPanel";
constexpr const char* kBowlerSheet = "Canvas/BowlerSelectionPanel";
constexpr const char* kBowlerConfirm = "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton";
constexpr const char* kBowlerRows = "Canvas/BowlerSelectionPanel/BowlingTeamCard/BowlingEntries/Row";
// The gates' buttons a person presses, in the order he looks for them: the toss is called heads
// and batting chosen when it is won.
constexpr std::array<const char*, 6> kGateButtons{
    "Canvas/LineupScreen/ContinueButton",
    "Canvas/Gates/TossPanel/Selection/HeadsButton",
    "Canvas/Gates/BatBowlPanel/Selection/BatButton",
    "Canvas/Gates/AiTossPanel/ContinueButton",
    "Canvas/OverCompletePanel/ContinueButton",
    "Canvas/InningsCompletePanel/ContinueButton",
};
// A person answers a gate, then looks again a moment later (game seconds).
constexpr double kAnswerPause = 0.3;
constexpr std::size_t kBowlingRows = 11;
// Where the finger starts a swipe, as a share of the screen: its middle, clear of the controls.
constexpr float kSwipeStartX = 0.5f, kSwipeStartY = 0.45f;

bool Shown(const platform::SceneObject* object) {
  return object && object->activeInHierarchy();
}
bool Shown(const std::string& path) {
  return Shown(platform::Runtime::Current().Find(path));
}

bool Clickable(const std::string& path) {
  const platform::SceneObject* object = platform::Runtime::Current().Find(path);
  const auto* button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
  return Shown(object) && button && button->interactable();
}

bool Press(const std::string& path) {
  return Clickable(path) && !platform::ui::TryClick(path);
}

std::string Name(const std::shared_ptr<PF_Player>& player) {
  return player ? player->playerName : "-";
}

std::string Overs(int balls) {
  return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

const char* BallName(BallType ball) {
  switch (ball) {
    case BallType::legit:
      return "ball";
    case BallType::WideBall:
      return "wide";
    case BallType::noBall:
      return "no-ball";
  }
  return "ball";
}

const char* WicketName(WicketType kind) {
  switch (kind) {
    case WicketType::Bowled:
      return "bowled";
    case WicketType::CatchOut:
      return "caught";
    case WicketType::RunOut:
      return "run out";
    case WicketType::StumpOut:
      return "stumped";
    case WicketType::LBW:
      return "lbw";
    case WicketType::None:
      break;
  }
  return "none";
}

bool HasBatted(const PF_Player& player) {
  const CM_BattingStats& s = *player._currentMatchBattingStats;
  return s.isOnCrease || s.hasDismissed || s.BallsFaced > 0;
}

// One ball as the log shows it: who bowled to whom, what it was, the runs and any wicket.
std::string BallLine(const PerBallData& ball, const std::shared_ptr<PF_Player>& bowler) {
  std::ostringstream line;
  line << Name(bowler) << " to " << Name(ball.batsman) << ": " << BallName(ball.ball) << ", "
       << ball.runsScored << " run" << (ball.runsScored == 1 ? "" : "s");
  if (ball.byScore) line << ", " << ball.byScore << " bye";
  if (ball.legByScore) line << ", " << ball.legByScore << " leg bye";
  if (ball.isFour) line << ", four";
  if (ball.isSix) line << ", six";
  if (ball.isFreeHit) line << ", free hit";
  if (ball.wicket != WicketType::None)
    line << ", " << WicketName(ball.wicket) << ' ' << Name(ball.WicketOf) << " ("
         << Name(ball.FielderInvolved) << ")" << (ball.WicketStands() ? "" : " not out");
  return line.str();
}

std::string TotalLine(const CurrentMatchTeam& team) {
  return team.TeamName + " " + std::to_string(team.RunsScored) + "/" + std::to_string(team.WicketsLost) +
         " (" + Overs(team.BallsFaced) + " overs, " + std::to_string(team.Extras) + " extras)";
}

// A team's innings as a scorecard: its batsmen in order, then the other side's bowlers.
void PrintCard(std::ostream& out, const CurrentMatchTeam& batting, const CurrentMatchTeam& bowling) {
  out << "online-play: card " << TotalLine(batting) << '\n';
  for (const auto& p : batting.Playing11) {
    if (!p) continue;
    const CM_BattingStats& s = *p->_currentMatchBattingStats;
    out << "online-play:   " << p->playerName << ": ";
    if (!HasBatted(*p)) {
      out << "did not bat\n";
      continue;
    }
    out << s.runScored << " (" << s.BallsFaced << ") ";
    if (s.hasDismissed)
      out << WicketName(s.WicketType) << " b " << s.BowledBy << " f " << s.FielderInvolved << '\n';
    else
      out << "not out\n";
  }
  for (const auto& p : bowling.Playing11) {
    if (!p || p->_currentMatchBowlingStats->Ballsdelivered == 0) continue;
    const CM_BowlingStats& s = *p->_currentMatchBowlingStats;
    out << "online-play:   bowling " << p->playerName << ": " << Overs(s.Ballsdelivered) << "-" << s.runsGiven
        << "-" << s.wicketsScored << " (" << s.wideBallsBowled << " wides, " << s.noBallsBowled
        << " no-balls)\n";
  }
}

// A person at this phone's controls for the rest of the match.
class OnlinePlayer {
 public:
  // The ball counted before he takes over is not his to log.
  // His draws follow the game's seed, so a seed plays the same match again.
  explicit OnlinePlayer(std::ostream& out)
      : out_(out),
        draws_(platform::Runtime::Current().seed() * 7919 + 45),
        lastLogged_(MatchController::Get()->PreviousBallDataStats) {}

  // One frame of his: false once the result shows.
  bool Frame();

 private:
  // His doings on the current delivery.
  struct Ball {
    bool lofted = false, released = false;
    bool pressed = false, swiped = false, bowled = false;
    // The runs he asked for (negative once he stays put), and the turns he has judged.
    int runsAsked = 0, turnsJudged = 0;
    bool chose = false;
    PersonTiming::Delivery delivery;
    float power = 0;
    PersonTiming::Stroke stroke;
  };

  float Draw() { return std::uniform_real_distribution<float>(0, 1)(draws_); }
  void Log();
  void AnswerGates();
  void PickBatsmen();
  void PickBowler();
  void Bat();
  void Run();
  void Bowl();
  void Finish();

  std::ostream& out_;
  PersonTiming person_;
  std::mt19937_64 draws_;
  Ball ball_;
  // Held, so that no later ball's record takes its place in memory and passes for it.
  std::shared_ptr<PerBallData> lastLogged_;
  int balls_ = 0;
  // The sides in the order they bat, known from the first ball each faces.
  MatchController::TeamRef first_, second_;
  bool firstInningsShown_ = false;
  double nextAnswer_ = 0;
  std::size_t bowlerRow_ = 0;
};

bool OnlinePlayer::Frame() {
  if (Shown(kResultPanel)) {
    Log();
    Finish();
    return false;
  }
  Log();
  const MatchController& match = *MatchController::Get();
  if (!firstInningsShown_ && Shown(kInningsPanel) && first_) {
    firstInningsShown_ = true;
    out_ << "online-play: innings 1: " << TotalLine(*first_) << std::endl;
  }
  AnswerGates();
  const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  if (!gates || gates->currentBlocker != Gate::bm_None || !Controller::Instance()) return true;
  if (match.myInningType == MatchController::InningType::Batting) {
    Bat();
    Run();
  } else {
    Bowl();
  }
  return true;
}

void OnlinePlayer::Log() {
  const MatchController& match = *MatchController::Get();
  const std::shared_ptr<PerBallData>& ball = match.PreviousBallDataStats;
  if (!ball || ball == lastLogged_) return;
  lastLogged_ = ball;
  ball_ = Ball{};
  if (!first_) first_ = match.BattingTeam();
  if (!second_ && match.BattingTeam() != first_) second_ = match.BattingTeam();
  out_ << "online-play: ball " << ++balls_ << ": " << BallLine(*ball, match.bowler) << std::endl;
}

void OnlinePlayer::AnswerGates() {
  platform::Runtime& runtime = platform::Runtime::Current();
  const GUIManager* display = GUIManager::Instance();
  // The walk to the crease and the bowler's walk back are skipped as soon as offered.
  if (display && Shown(display->skipWalk)) platform::ui::TryClick(*display->skipWalk);
  // The batsman says he is ready for his innings' first ball.
  if (display && Shown(display->TaptocontinueFirstBallOfMatch))
    platform::ui::TryClick(*display->TaptocontinueFirstBallOfMatch);
  if (runtime.realTime() < nextAnswer_) return;
  nextAnswer_ = runtime.realTime() + kAnswerPause;
  // Behind the wait panel nothing of the gate's can be reached.
  if (const GUIMenuBlockers* gates = GUIMenuBlockers::Instance(); gates && gates->multiplayerWaitShown)
    return;
  if (Shown(kBattingSheet)) return PickBatsmen();
  if (Shown(kBowlerSheet)) return PickBowler();
  for (const char* path : kGateButtons)
    if (Press(path)) return;
}

// The next batsmen in the order who have not batted, until both ends are filled.
void OnlinePlayer::PickBatsmen() {
  const MatchController& match = *MatchController::Get();
  const std::string sheet = kBattingSheet;
  const platform::SceneObject* rows = platform::Runtime::Current().Find(sheet + "/BattingEntries");
  const auto team = match.BattingTeam();
  const bool batting = match.myInningType == MatchController::InningType::Batting;
  for (std::size_t i = 0;
       batting && rows && team && i < rows->childCount() && !(match.striker && match.nonStriker); ++i) {
    platform::SceneObject* row = rows->GetChild(i);
    const auto* text =
        row && row->childCount() ? row->GetChild(0)->GetComponent<platform::ui::Text>() : nullptr;
    if (!Shown(row) || !text) continue;
    for (const auto& p : team->Playing11)
      if (p && p->DisplayThisName == text->text() && !HasBatted(*p) && p != match.striker &&
          p != match.nonStriker) {
        platform::ui::TryClick(*row);
        break;
      }
  }
  Press(sheet + "/ConfirmButton");
}

// The offered bowler, or the next in the card who may bowl.
void OnlinePlayer::PickBowler() {
  if (Press(kBowlerConfirm)) return;
  platform::ui::TryClick(kBowlerRows + std::to_string(bowlerRow_++ % kBowlingRows));
}

void OnlinePlayer::Bat() {
  Controller& delivery = *Controller::Instance();
  platform::Runtime& runtime = platform::Runtime::Current();
  platform::Input& input = runtime.GetSystem<platform::Input>();
  GUIManager* display = GUIManager::Instance();
  const glm::vec2 screen(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
  Ball& b = ball_;
  const double now = runtime.time();
  if (delivery.ballState == State::bs_Runup && !b.released && !b.lofted) {
    b.lofted = true;
    const bool loft = Draw() < person_.loftShare;
    if (display && display->loftToggle && display->loftToggle->isOn() != loft &&
        Shown(&display->loftToggle->object()))
      platform::ui::TryClick(display->loftToggle->object());
    return;
  }
  if (!b.released && delivery.ballState == State::bs_Bowled && delivery.ball) {
    b.released = true;
    const float reaction = Draw(), line = Draw();
    b.stroke = person_.StrokeFor(PersonTiming::SightOf(delivery), reaction, line,
                                 glm::vec2(screen.x * kSwipeStartX, screen.y * kSwipeStartY), now);
  }
  if (!b.released || b.swiped) return;
  const PersonTiming::Stroke& stroke = b.stroke;
  // The input lies y up.
  const auto up = [&](glm::vec2 p) { return glm::vec2(p.x, screen.y - p.y); };
  if (!b.pressed) {
    if (now < stroke.pressAt || delivery.ballState != State::bs_Bowled) return;
    b.pressed = true;
    input.PressPointer(up(stroke.from));
  } else if (now >= stroke.liftAt) {
    b.swiped = true;
    input.ReleasePointer(up(stroke.to));
  } else {
    const float t = static_cast<float>((now - stroke.pressAt) / person_.swipeSeconds);
    input.MovePointer(up(stroke.from + (stroke.to - stroke.from) * std::clamp(t, 0.0f, 1.0f)));
  }
}

// He sets off for a run once the struck ball is past the ring of fielders, unless he thinks
// better of it, and at each turn goes for another or stops. His draws come at those moments only,
// so the frames a phone spends waiting do not change them.
void OnlinePlayer::Run() {
  const Controller& delivery = *Controller::Instance();
  GUIManager* display = GUIManager::Instance();
  const FielderManager* field = FielderManager::Instance();
  const BattingShotSelection* pair = Controller::BattingPair();
  Ball& b = ball_;
  if (b.runsAsked < 0 || !display || !display->takeRun || !field || !delivery.ballAfterHit || !pair ||
      pair->strinkerNonStriker.size() != 2)
    return;
  if (delivery.ballState != State::bs_InPlay || !Shown(&delivery.ballAfterHit->object())) return;
  if (!Shown(&display->takeRun->object()) || !display->takeRun->interactable()) return;
  const RunnerState s = pair->strinkerNonStriker[0]->runnerState, n = pair->strinkerNonStriker[1]->runnerState;
  const bool idle = (s == RunnerState::rs_BatsmanIdle && n == RunnerState::rs_RunnerIdle) ||
                    (s == RunnerState::rs_RunnerIdle && n == RunnerState::rs_BatsmanIdle);
  bool go = false;
  if (b.runsAsked == 0 && idle) {
    const glm::vec3 offset = delivery.ballAfterHit->object().position() - field->centerPoint;
    if (!PersonTiming::TakesRun(glm::length(glm::vec2(offset.x, offset.z)), FielderManager::kRingRadius)) return;
    go = !person_.RefusesRun(Draw());
  } else if (b.runsAsked > b.turnsJudged && s == RunnerState::rs_RunFollowThrough &&
             n == RunnerState::rs_RunFollowThrough) {
    b.turnsJudged = b.runsAsked;
    go = person_.RunsAnother(Draw());
  } else {
    return;
  }
  if (go && !platform::ui::TryClick(display->takeRun->object()))
    ++b.runsAsked;
  else
    b.runsAsked = -1;
}

void OnlinePlayer::Bowl() {
  GUIManager* display = GUIManager::Instance();
  if (!display) return;
  Ball& b = ball_;
  if (!b.chose) {
    b.chose = true;
    const float kind = Draw(), power = Draw();
    b.delivery = PersonTiming::DeliveryFor(kind, power);
  }
  if (!b.bowled) {
    if (display->directed) return;
    const PersonTiming::Delivery& d = b.delivery;
    const auto index = static_cast<std::size_t>(d.button);
    if (index >= display->ballDirectionButtons.size()) return;
    platform::ui::Button* button = display->ballDirectionButtons[index];
    if (!button || !button->interactable() || !Shown(&button->object())) return;
    b.power = d.power;
    b.bowled = !platform::ui::TryClick(button->object());
    return;
  }
  // The meter steps by a twentieth; a hair below the level counts as reaching it.
  if (b.released || !display->filling || !display->ballMeterFillBowler ||
      display->ballMeterFillBowler->fillAmount() + 1e-3f < b.power)
    return;
  if (platform::SceneObject* press =
          display->powerParent ? display->powerParent->Find("PowerButton") : nullptr)
    b.released = !platform::ui::TryClick(*press);
}

void OnlinePlayer::Finish() {
  if (!firstInningsShown_ && first_) out_ << "online-play: innings 1: " << TotalLine(*first_) << '\n';
  if (second_) out_ << "online-play: innings 2: " << TotalLine(*second_) << '\n';
  const platform::SceneObject* summary =
      platform::Runtime::Current().Find(std::string(kResultPanel) + "/Summary");
  const auto* text = summary ? summary->GetComponent<platform::ui::Text>() : nullptr;
  out_ << "online-play: result: " << (text ? text->text() : "none") << '\n';
  if (first_ && second_) {
    PrintCard(out_, *first_, *second_);
    PrintCard(out_, *second_, *first_);
  }
  out_ << std::flush;
}

// The ball is live on this phone: released, or (on the bowling phone) its bowler runs in on the
// other phone's word. Its frames keep to the wall clock then, as a phone's do, so that neither
// phone's ball runs ahead of the calls the other sends about it; the gates and the waits run at
// full speed.
bool BallLive() {
  const Controller* delivery = Controller::Instance();
  const MatchController* match = MatchController::Get();
  if (!delivery || !match) return false;
  switch (delivery->ballState) {
    case State::bs_Runup:
      return match->myInningType == MatchController::InningType::Bowling && delivery->mp_OtherReady;
    case State::bs_Boundary:
    case State::bs_Caught:
    case State::bs_Collected:
    case State::bs_BallDead:
      return false;
    default:
      return true;
  }
}

// The match ended on a screen other than its result: the other phone gone, or this one's link.
std::optional<std::string> LeftBeforeTheResult() {
  const MatchData* board = MatchData::Instance();
  if (!board) return std::nullopt;
  if (Shown(board->ForfeitScreen_GO))
    return std::string("online-play: the other phone left before the result");
  if (Shown(board->MyInternetDisconnected_GO))
    return std::string("online-play: this phone's connection ended before the result");
  return std::nullopt;
}

std::optional<std::string> PlayOnline(const std::string& args, std::ostream& out) {
  const std::optional<double> limit =
      args.empty() ? std::optional<double>(kDefaultLimit) : platform::Script::ParseSeconds(args);
  if (!limit) return platform::Script::SecondsRefused("online-play: the limit", args);
  if (!GUIManager::Instance() || !MatchController::Get())
    return std::string("online-play: no match is being played");
  platform::Runtime& runtime = platform::Runtime::Current();
  OnlinePlayer player(out);
  WallClockPace& pace = runtime.GetSystem<WallClockPace>();
  const bool wasOn = pace.on();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(*limit);
  while (player.Frame()) {
    if (std::optional<std::string> left = LeftBeforeTheResult()) {
      pace.SetOn(wasOn);
      return left;
    }
    if (std::chrono::steady_clock::now() > end) {
      const MatchController& match = *MatchController::Get();
      const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
      std::ostringstream where;
      where << "online-play: the result did not show within " << *limit << " s: innings "
            << match.CurrentInningNumber << ", gate "
            << (gates ? static_cast<int>(gates->currentBlocker) : -1);
      if (gates && gates->multiplayerWaitShown) where << ", waiting for the other phone";
      where << ", over " << match.overs << "." << match.overBalls << ", winner " << match.WinnerIs;
      if (const CutSceneManager* scenes = CutSceneManager::Instance())
        where << ", cut-scene " << static_cast<int>(scenes->currentCutScene);
      if (ActionReplayManager::Running()) where << ", in a replay";
      if (const Controller* delivery = Controller::Instance())
        where << ", ball state " << static_cast<int>(delivery->ballState) << ", time scale "
              << runtime.timeScale();
      pace.SetOn(wasOn);
      return where.str();
    }
    if (BallLive() != pace.on()) pace.SetOn(!pace.on());
    runtime.Step();
    // Behind the wait panel this phone can only wait for the other one.
    const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
    if (gates && gates->multiplayerWaitShown) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  pace.SetOn(wasOn);
  return std::nullopt;
}

}  // namespace

void AddOnlineMatchPlayVerbs(platform::Script& script, std::ostream& out) {
  script.AddVerb("online-play", [&out](const std::string& args) { return PlayOnline(args, out); });
}
