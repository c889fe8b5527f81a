#include "hud/InfoCanvasManager.h"

#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "match/MatchController.h"
#include "match/MatchSettings.h"
#include "match/PerBallData.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

using Commentary = PF_SoundManager::CommentarySequenceTypes;

void Picture(platform::ui::Image* image, const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}

// A hundred reached with a four or a six has its own commentary.
Commentary HundredCommentary(const MatchController* match) {
  const PerBallData* last = match ? match->PreviousBallDataStats.get() : nullptr;
  return last && (last->isFour || last->isSix) ? Commentary::c_GoodBat_100Runs_HittingBoundaryToGet100
                                               : Commentary::c_GoodBat_100Runs;
}

}  // namespace

void InfoCanvasManager::AssignAndActiveInfoLogo(UmpireManager::UmpireSignal Um_Signal, float OffTime) {
  using Signal = UmpireManager::UmpireSignal;
  const ActionReplayManager* replay = ActionReplayManager::instance();
  if (Um_Signal == Signal::us_Out && replay && replay->isReplaysEnabled && !replay->replayIterationOut) return;
  const bool boundary = Um_Signal == Signal::us_Six || Um_Signal == Signal::us_Four;
  if (boundary)
    if (MatchSettings* settings = MatchSettings::Instance())
      settings->ActivateConfetti(settings->UmpireConfettiGO, 0);
  if (Um_Signal == Signal::us_Six)
    if (GUIManager* display = GUIManager::Instance()) display->SixShow();
  ShowCentre(PictureOf(Um_Signal), OffTime, true);
}

void InfoCanvasManager::AssignAndActiveInfoLogo(bool isthirty, bool isFifty, bool isHundred, float OffTime) {
  if (!isthirty && !isFifty && !isHundred) return;
  ShowCentre(isthirty ? &Thirty : isFifty ? &Fifty : &Hundred, OffTime, false);
}

void InfoCanvasManager::ShowCentre(const std::string* picture, float OffTime, bool walkOffHides) {
  if (picture) {
    Picture(MainImage, *picture);
    Picture(ShadowImage, *picture);
  }
  const MatchController* match = MatchController::Get();
  const CutSceneManager* scenes = CutSceneManager::Instance();
  const bool walkOff =
      walkOffHides && scenes && scenes->currentCutScene == CutSceneManager::CutSceneStyle::cs_BatsmanGoingOut;
  if (InfoCanvas && !skipped && !(match && match->isMatchComplete) && !walkOff) InfoCanvas->SetActive(true);
  StartRoutine(SetItOff(OffTime));
}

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

// Leg before has no picture of its own: it shows the plain out banner.
const std::string& InfoCanvasManager::OutPicture() const {
  using Wicket = MatchController::WicketType;
  const MatchController* match = MatchController::Get();
  const PerBallData* last = match ? match->PreviousBallDataStats.get() : nullptr;
  switch (last ? last->wicket : Wicket::None) {
    case Wicket::Bowled: return bowledOut;
    case Wicket::CatchOut: return Catchout;
    case Wicket::RunOut: return Runout;
    case Wicket::StumpOut: return stumpOut;
    default: return BatsmanOut;
  }
}

platform::Routine InfoCanvasManager::SetItOff(float waitTime) {
  co_await platform::Wait::Seconds(waitTime);
  if (InfoCanvas) InfoCanvas->SetActive(false);
  if (MatchSettings* settings = MatchSettings::Instance()) settings->DeactivateConfetti();
}

void InfoCanvasManager::AssignAndActiveRightInfoLogo(bool isthirty, bool isFifty, bool isHundred,
                                                     float OffTime) {
  const MatchController* match = MatchController::Get();
  if (match && match->Autoplay) return;
  const std::string* sprite = nullptr;
  Commentary commentary = Commentary::c_None;
  if (isthirty) {
    sprite = &Thirty;
    commentary = Commentary::c_GoodBat_30Runs;
  } else if (isFifty) {
    sprite = &Fifty;
    commentary = Commentary::c_GoodBat_50Runs;
  } else if (isHundred) {
    sprite = &Hundred;
    commentary = HundredCommentary(match);
  }
  if (sprite) {
    Picture(RightMainImage, *sprite);
    Picture(RightShadowImage, *sprite);
    if (PF_SoundManager* sound = PF_SoundManager::GetInstance()) sound->PlayCommentarySequence(commentary);
  }
  ScreenParts::ShowWidget(MainImage, false);
  ScreenParts::ShowWidget(RightMainImage, true);
  if (InfoCanvas && !(match && match->isMatchComplete)) InfoCanvas->SetActive(true);
  StartRoutine(SetRightSideItOff(OffTime));
}

platform::Routine InfoCanvasManager::SetRightSideItOff(float waitTime) {
  co_await platform::Wait::Seconds(waitTime);
  if (InfoCanvas) InfoCanvas->SetActive(false);
  ScreenParts::ShowWidget(MainImage, true);
  ScreenParts::ShowWidget(RightMainImage, false);
}

void InfoCanvasManager::SetitOffNow() {
  skipped = true;
  if (InfoCanvas) InfoCanvas->SetActive(false);
  if (MatchSettings* settings = MatchSettings::Instance()) settings->DeactivateConfetti();
  Invoke("SkipFalse", 2.0);
}

void InfoCanvasManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("SkipFalse", &InfoCanvasManager::SkipFalse);
}
