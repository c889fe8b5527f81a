/*
 * Turns umpire signals and batting milestones into banner pictures, words and commentary, and
 * takes them down again with timed routines. Both AssignAndActiveInfoLogo overloads end in
 * ShowCentre, which starts SetItOff; the right-side banner has its own path and its own hide. Both
 * banners share InfoCanvas, while the umpire's pictogram has its own object and timer. No-balls
 * and the right-side milestones arrive as match events, and details of a dismissal are read from
 * the last ball's record.
 */
#include "hud/InfoCanvasManager.h"

#include "data/MatchData.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "match/MatchSettings.h"
#include "match/PerBallData.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

using Commentary = PF_SoundManager::CommentarySequenceTypes;

void Picture(platform::ui::Image* image, const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}

// Sums of frame times drift; a hide this close to its due time is due.
constexpr double kSignalSlack = 1e-6;

// Null without a match or before it has a ball record. The match keeps ownership, so use the
// pointer at once and do not store it.
const PerBallData* LastBall() {
  const MatchController* match = MatchController::Get();
  return match ? match->PreviousBallDataStats.get() : nullptr;
}

// A hundred is what remains when the other flags are false, so the caller must make sure that one
// flag is set.
std::string_view MilestoneWords(bool isthirty, bool isFifty) {
  return isthirty ? "THIRTY" : isFifty ? "FIFTY" : "HUNDRED";
}

// A hundred reached with a four or a six has its own commentary.
Commentary HundredCommentary() {
  const PerBallData* last = LastBall();
  return last && (last->isFour || last->isSix) ? Commentary::c_GoodBat_100Runs_HittingBoundaryToGet100
                                               : Commentary::c_GoodBat_100Runs;
}

}  // namespace

void InfoCanvasManager::AssignAndActiveInfoLogo(UmpireManager::UmpireSignal Um_Signal, float OffTime) {
  using Signal = UmpireManager::UmpireSignal;
  const ActionReplayManager* replay = ActionReplayManager::instance();
  // Leaves before anything is touched: the texts, the confetti and the timers stay as they were.
  // With replays enabled, an out passes only when replayIterationOut is set.
  if (Um_Signal == Signal::us_Out && replay && replay->isReplaysEnabled && !replay->replayIterationOut) return;
  const bool boundary = Um_Signal == Signal::us_Six || Um_Signal == Signal::us_Four;
  // Confetti started here is stopped by SetItOff or SetitOffNow.
  if (boundary)
    if (MatchSettings* settings = MatchSettings::Instance())
      settings->ActivateConfetti(settings->UmpireConfettiGO, 0);
  if (Um_Signal == Signal::us_Six)
    if (GUIManager* display = GUIManager::Instance()) display->SixShow();
  const PerBallData* last = LastBall();
  // Without a ball record the wicket counts as None, so an out reads plain "OUT".
  ShowCentre(PictureOf(Um_Signal), BannerWords(Um_Signal, last ? last->wicket : MatchController::WicketType::None),
             OffTime, true);
  const bool out = Um_Signal == Signal::us_Out;
  // Signals other than out empty and hide this text, so an earlier dismissal does not stay under a
  // new banner.
  ScreenParts::Write(HowOutText, out ? HowOut() : std::string());
  ScreenParts::ShowWidget(HowOutText, out);
}

void InfoCanvasManager::AssignAndActiveInfoLogo(bool isthirty, bool isFifty, bool isHundred, float OffTime) {
  // Without this return, a call with no flag set would announce a hundred. When several are set,
  // thirty goes before fifty and fifty before hundred.
  if (!isthirty && !isFifty && !isHundred) return;
  ShowCentre(isthirty ? &Thirty : isFifty ? &Fifty : &Hundred, MilestoneWords(isthirty, isFifty), OffTime, false);
  ScreenParts::ShowWidget(HowOutText, false);
}

// Writes the content first and then decides whether the canvas may appear. The picture and words
// are therefore updated even when the banner is held back.
void InfoCanvasManager::ShowCentre(const std::string* picture, std::string_view words, float OffTime,
                                   bool walkOffHides) {
  if (picture) {
    Picture(MainImage, *picture);
    Picture(ShadowImage, *picture);
  }
  if (!words.empty()) ScreenParts::Write(BannerText, std::string(words));
  const MatchController* match = MatchController::Get();
  const CutSceneManager* scenes = CutSceneManager::Instance();
  // Signals pass walkOffHides as true and stay hidden while the dismissed batsman walks off;
  // milestones pass false and show even then.
  const bool walkOff =
      walkOffHides && scenes && scenes->currentCutScene == CutSceneManager::CutSceneStyle::cs_BatsmanGoingOut;
  if (InfoCanvas && !skipped && !(match && match->isMatchComplete) && !walkOff) InfoCanvas->SetActive(true);
  // Started even when the canvas was not shown, because SetItOff also ends the confetti that a
  // boundary has begun.
  StartRoutine(SetItOff(OffTime));
}

// Dead ball, power play and review have words but no picture here, so their banner changes the
// words over the picture already set. The pointers lead to this component's own strings.
const std::string* InfoCanvasManager::PictureOf(UmpireManager::UmpireSignal signal) const {
  using Signal = UmpireManager::UmpireSignal;
  switch (signal) {
    case Signal::us_Six: return &SixRuns;
    case Signal::us_Four: return &FourRuns;
    case Signal::us_Out: return &OutPicture();
    case Signal::us_NotOut: return &NotOut;
    case Signal::us_LegByeScore: return &LegByeScore;
    case Signal::us_ByeScore: return &ByeScore;
    case Signal::us_NoBall: return &NoBall;
    case Signal::us_WideBall: return &WideBall;
    case Signal::us_FreeHit: return &FreeHit;
    default: return nullptr;
  }
}

// The wicket matters only for an out. An empty result means that the signal has no words, and
// ShowUmpireSignal then shows nothing. The views refer to string literals, so they stay valid.
std::string_view InfoCanvasManager::BannerWords(UmpireManager::UmpireSignal signal,
                                                MatchController::WicketType wicket) {
  using Signal = UmpireManager::UmpireSignal;
  using Wicket = MatchController::WicketType;
  switch (signal) {
    case Signal::us_Six: return "SIX";
    case Signal::us_Four: return "FOUR";
    case Signal::us_Out:
      switch (wicket) {
        case Wicket::Bowled: return "BOWLED";
        case Wicket::CatchOut: return "CAUGHT";
        case Wicket::RunOut: return "RUN OUT";
        case Wicket::StumpOut: return "STUMPED";
        case Wicket::LBW: return "LBW";
        case Wicket::None: break;
      }
      // Reached for an out without a known kind, since None only breaks out of the inner switch.
      return "OUT";
    case Signal::us_NotOut: return "NOT OUT";
    case Signal::us_LegByeScore: return "LEG BYE";
    case Signal::us_ByeScore: return "BYE";
    case Signal::us_NoBall: return "NO BALL";
    case Signal::us_WideBall: return "WIDE";
    case Signal::us_FreeHit: return "FREE HIT";
    case Signal::us_DeadBall: return "DEAD BALL";
    case Signal::us_PowerPlay: return "POWER PLAY";
    case Signal::us_UmpireReview: return "REVIEW";
    default: return {};
  }
}

// A name without an underscore is kept whole: find returns npos, and adding 1 wraps it to 0.
std::string InfoCanvasManager::SignalPicture(UmpireManager::UmpireSignal signal) {
  const std::string_view name = UmpireManager::SignalName(signal);
  // "us_Four" is "UmpireSignals/Four".
  return "UmpireSignals/" + std::string(name.substr(name.find('_') + 1));
}

// Empty when the ball record, the dismissed batsman or the scoreboard is absent.
std::string InfoCanvasManager::HowOut() {
  const PerBallData* last = LastBall();
  const MatchData* board = MatchData::Instance();
  if (!last || !last->WicketOf || !board) return {};
  return last->WicketOf->DisplayThisName + "  " + board->BatsmanScoreCard_WicketDetail(last->wicket, last->WicketOf);
}

void InfoCanvasManager::ShowUmpireSignal(UmpireManager::UmpireSignal signal, float seconds) {
  // None is passed on purpose of the wording: the umpire's text for an out is "UMPIRE: OUT",
  // whatever the dismissal.
  const std::string_view words = BannerWords(signal, MatchController::WicketType::None);
  if (words.empty() || !UmpireSignal) return;
  Picture(UmpireSignalImage, SignalPicture(signal));
  ScreenParts::Write(UmpireSignalText, "UMPIRE: " + std::string(words));
  UmpireSignal->SetActive(true);
  // A later signal moves this time on. One shown at 10 for 2 seconds sets 12; another at 11 for 2
  // seconds sets 13. The first routine wakes at 12, finds 13 and leaves the pictogram up; the
  // second hides it at 13.
  signalShownUntil_ = runtime().time() + seconds;
  StartRoutine(HideUmpireSignal(seconds));
}

// The next signal of the ball may follow at once: only the last one shown hides it.
platform::Routine InfoCanvasManager::HideUmpireSignal(float waitTime) {
  co_await platform::Wait::Seconds(waitTime);
  // With the slack, a wake at 12.9999995 still counts as having reached 13; without it the
  // pictogram would stay up, as no other routine is due to hide it.
  if (UmpireSignal && runtime().time() + kSignalSlack >= signalShownUntil_) UmpireSignal->SetActive(false);
}

// Leg before has no picture of its own: it shows the plain out banner.
const std::string& InfoCanvasManager::OutPicture() const {
  using Wicket = MatchController::WicketType;
  const PerBallData* last = LastBall();
  // A missing ball record is treated as None and also ends in the default picture.
  switch (last ? last->wicket : Wicket::None) {
    case Wicket::Bowled: return bowledOut;
    case Wicket::CatchOut: return Catchout;
    case Wicket::RunOut: return Runout;
    case Wicket::StumpOut: return stumpOut;
    default: return BatsmanOut;
  }
}

// The pointers are tested after the wait, when the hide really happens. It does not look at
// skipped, so it runs its course after SetitOffNow too.
platform::Routine InfoCanvasManager::SetItOff(float waitTime) {
  co_await platform::Wait::Seconds(waitTime);
  if (InfoCanvas) InfoCanvas->SetActive(false);
  if (MatchSettings* settings = MatchSettings::Instance()) settings->DeactivateConfetti();
}

void InfoCanvasManager::OnCreate() {
  // Only the instance that wins the claim subscribes, so a second one does not answer the same
  // events again.
  if (ClaimInstance()) ListenToTheMatch();
}

void InfoCanvasManager::ListenToTheMatch() {
  using namespace match_events;
  // The handlers capture this, so their subscriptions are kept in matchEvents_, which OnDestroy
  // clears.
  matchEvents_.push_back(MatchEvents::Subscribe<DeliveryReleased>([this](const DeliveryReleased& delivery) {
    if (delivery.ball != MatchController::BallType::noBall) return;
    const UmpireManager* umpire = UmpireManager::GetSharedInstance();
    const auto signal = UmpireManager::UmpireSignal::us_NoBall;
    // The signal's enum value is the index into the umpire's times. Without an umpire the time is
    // 0.
    AssignAndActiveInfoLogo(signal, umpire ? umpire->signalTimes[static_cast<std::size_t>(signal)] : 0);
  }));
  matchEvents_.push_back(MatchEvents::Subscribe<MilestoneReached>([this](const MilestoneReached& milestone) {
    // The runs must match exactly: 50 becomes false, true, false.
    AssignAndActiveRightInfoLogo(milestone.runs == 30, milestone.runs == 50, milestone.runs == 100, 2.5f);
  }));
}

void InfoCanvasManager::AssignAndActiveRightInfoLogo(bool isthirty, bool isFifty, bool isHundred,
                                                     float OffTime) {
  const MatchController* match = MatchController::Get();
  if (match && match->Autoplay) return;
  const std::string* sprite = nullptr;
  // Replaced below together with the picture, so the two always belong to the same milestone.
  Commentary commentary = Commentary::c_None;
  if (isthirty) {
    sprite = &Thirty;
    commentary = Commentary::c_GoodBat_30Runs;
  } else if (isFifty) {
    sprite = &Fifty;
    commentary = Commentary::c_GoodBat_50Runs;
  } else if (isHundred) {
    sprite = &Hundred;
    commentary = HundredCommentary();
  }
  if (sprite) {
    Picture(RightMainImage, *sprite);
    Picture(RightShadowImage, *sprite);
    if (PF_SoundManager* sound = PF_SoundManager::GetInstance()) sound->PlayCommentarySequence(commentary);
  }
  // The two main pictures take turns on the shared canvas; SetRightSideItOff must switch them
  // back, or later centre banners would have no visible picture.
  ScreenParts::ShowWidget(MainImage, false);
  ScreenParts::ShowWidget(RightMainImage, true);
  if (InfoCanvas && !(match && match->isMatchComplete)) InfoCanvas->SetActive(true);
  StartRoutine(SetRightSideItOff(OffTime));
}

platform::Routine InfoCanvasManager::SetRightSideItOff(float waitTime) {
  co_await platform::Wait::Seconds(waitTime);
  // The canvas goes off before the pictures are swapped back, so the centre picture is ready for
  // the next banner without showing now.
  if (InfoCanvas) InfoCanvas->SetActive(false);
  ScreenParts::ShowWidget(MainImage, true);
  ScreenParts::ShowWidget(RightMainImage, false);
}

void InfoCanvasManager::SetitOffNow() {
  // Holds back centre banners until SkipFalse clears it. Timers already running are not cancelled.
  skipped = true;
  if (InfoCanvas) InfoCanvas->SetActive(false);
  if (MatchSettings* settings = MatchSettings::Instance()) settings->DeactivateConfetti();
  Invoke("SkipFalse", 2.0);
}

void InfoCanvasManager::RegisterMethods(platform::MethodTable& table) const {
  // The name must equal the string given to Invoke in SetitOffNow, which finds the method through
  // this table.
  table.Add("SkipFalse", &InfoCanvasManager::SkipFalse);
}
