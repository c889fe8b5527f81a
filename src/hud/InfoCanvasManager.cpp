#include "hud/InfoCanvasManager.h"

#include "hud/GUIManager.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "presentation/PF_SoundManager.h"

namespace {

using Commentary = PF_SoundManager::CommentarySequenceTypes;

void ShowObjectOf(platform::ui::Image* image, bool on) {
  if (image) image->object().SetActive(on);
}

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

void InfoCanvasManager::AssignAndActiveInfoLogo(UmpireManager::UmpireSignal Um_Signal, float) {
  if (Um_Signal == UmpireManager::UmpireSignal::us_Six)
    if (GUIManager* display = GUIManager::Instance()) display->SixShow();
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
  ShowObjectOf(MainImage, false);
  ShowObjectOf(RightMainImage, true);
  if (InfoCanvas && !(match && match->isMatchComplete)) InfoCanvas->SetActive(true);
  StartRoutine(SetRightSideItOff(OffTime));
}

platform::Routine InfoCanvasManager::SetRightSideItOff(float waitTime) {
  co_await platform::Wait::Seconds(waitTime);
  if (InfoCanvas) InfoCanvas->SetActive(false);
  ShowObjectOf(MainImage, true);
  ShowObjectOf(RightMainImage, false);
}

void InfoCanvasManager::SetitOffNow() {
  skipped = true;
  if (InfoCanvas) InfoCanvas->SetActive(false);
  Invoke("SkipFalse", 2.0);
}

void InfoCanvasManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("SkipFalse", &InfoCanvasManager::SkipFalse);
}
