/*
 * Runs the reward ladder from loading its refills to paying a step. OnStart reads the lists and
 * draws the screen, and drawing also fixes which reward comes next. The step's button leads
 * through a delayed call to the video, whose finished result reaches GiveReward; that pays the
 * fixed reward, stores the advanced progress and redraws. Progress is read from the store each
 * time and not held in a member, so it has to be stored before the redraw.
 */
#include "economy/WatchVideoRewardsManager.h"

#include <algorithm>
#include <string>

#include "economy/AdsManagerQW.h"
#include "economy/CurrencyManager.h"
#include "economy/LockerRoomController.h"
#include "menus/MainMenuAudioController.h"
#include "platform/AdService.h"
#include "platform/CosmeticRandom.h"
#include "platform/Handle.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/PlainPrefs.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::AdService;
using platform::PlainPrefs;

namespace {

struct DetailsRecord {
  std::string HeadingText;
  int Amount = 0;
  std::string Logo;
  int RewardType = -1;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("HeadingText", self.HeadingText);
    f("Amount", self.Amount);
    f("Logo", self.Logo);
    f("RewardType", self.RewardType);
  }
};

struct RefillRecord {
  std::string Name;
  std::vector<DetailsRecord> rewardButtonDetails;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("Name", self.Name);
    f("rewardButtonDetails", self.rewardButtonDetails);
  }
};

// These member names are the ones used in the ladder file, and ReadRefills repeats them in its
// error texts.
struct LadderRecord {
  std::vector<RefillRecord> RewardRefills, RandomRewardRefills;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("RewardRefills", self.RewardRefills);
    f("RandomRewardRefills", self.RandomRewardRefills);
  }
};

using Manager = WatchVideoRewardsManager;

// The list read, each refill of exactly five known rewards; the reason it is not, or nothing.
std::optional<std::string> Convert(const std::vector<RefillRecord>& records, std::vector<Manager::RewardRefillData>& out) {
  // An empty list is refused, so after a successful read both lists hold at least one refill.
  if (records.empty()) return "no refill";
  for (const RefillRecord& r : records) {
    // Details relies on this count: it checks a step against kSteps and not against the size of
    // the refill's own list.
    if (r.rewardButtonDetails.size() != Manager::kSteps) return "refill \"" + r.Name + "\" has not five rewards";
    Manager::RewardRefillData refill{r.Name, {}};
    for (const DetailsRecord& d : r.rewardButtonDetails) {
      // The number is checked while it is still an int, before the cast below turns it into a
      // RewardsEnum.
      if (d.RewardType < -1 || d.RewardType > static_cast<int>(RewardsEnum::SkillCard11) || d.Amount < 0)
        return "refill \"" + r.Name + "\" has an unknown reward or a negative amount";
      refill.rewardButtonDetails.push_back({d.HeadingText, d.Amount, d.Logo, static_cast<RewardsEnum>(d.RewardType)});
    }
    // Refills are appended as they pass, so a fault in a later one leaves the output partly
    // filled; ReadRefills therefore passes in local lists.
    out.push_back(std::move(refill));
  }
  return std::nullopt;
}

// The locker room's Stadium value of each stadium reward.
constexpr std::pair<RewardsEnum, int> kStadiums[] = {
    {RewardsEnum::OvalStadium, 1},       {RewardsEnum::SydneyStadium, 2},  {RewardsEnum::EdenGardensStadium, 3},
    {RewardsEnum::KelanportStadium, 4},  {RewardsEnum::FerozmereStadium, 5}, {RewardsEnum::BasinReserve, 7},
    {RewardsEnum::DubaiStadium, 6},      {RewardsEnum::HarareStadium, 13}, {RewardsEnum::NewlandStadium, 8},
    {RewardsEnum::BarbadosStadium, 9},   {RewardsEnum::DhakaStadium, 10},  {RewardsEnum::GwadarStadium, 11},
    {RewardsEnum::KabulStadium, 12}};
// The number is the kit's index in the locker room's list and does not follow the order here:
// BlueTigerKit stands last but has index 1.
constexpr std::pair<RewardsEnum, int> kKits[] = {{RewardsEnum::FishEyeKit, 0}, {RewardsEnum::HellFireKit, 2},
                                                 {RewardsEnum::TriumphKit, 3}, {RewardsEnum::StarlightKit, 4},
                                                 {RewardsEnum::BlueTigerKit, 1}};
// The position is the index granted, SkillCard1 giving 0 and SkillCard11 giving 10, so reordering
// this list would hand out other cards.
constexpr RewardsEnum kSkillCards[] = {RewardsEnum::SkillCard1, RewardsEnum::SkillCard2,  RewardsEnum::SkillCard3,
                                       RewardsEnum::SkillCard4, RewardsEnum::SkillCard5,  RewardsEnum::SkillCard6,
                                       RewardsEnum::SkillCard7, RewardsEnum::SkillCard8,  RewardsEnum::SkillCard9,
                                       RewardsEnum::SkillCard10, RewardsEnum::SkillCard11};

}  // namespace

// ---- Pure steps ----

Manager::Advance Manager::AdvanceAfterReward(const Progress& now, int firstRefills, int cycledRefills) {
  Advance advance{now, false};
  Progress& next = advance.next;
  ++next.watched;
  // After the fifth video watched goes from 4 to 5, which divides evenly, and the count starts
  // again at 0; from 2 it goes to 3 and the refill stays.
  if (next.watched % kSteps != 0) return advance;
  next.watched = 0;
  advance.refillDone = true;
  if (!now.listComplete) {
    // With three refills in the first list, refill 1 leads to 2, while refill 2 ends the list and
    // moves to refill 0 of the cycled one.
    if (now.refill + 1 >= firstRefills) {
      next.listComplete = true;
      next.refill = 0;
    } else {
      next.refill = now.refill + 1;
    }
  } else {
    // With four cycled refills, refill 3 leads back to 0. The test for 0 avoids a division by zero
    // when no list was loaded.
    next.refill = cycledRefills > 0 ? (now.refill + 1) % cycledRefills : 0;
  }
  return advance;
}

Manager::Grant Manager::GrantFor(RewardsEnum reward) {
  if (reward == RewardsEnum::GoldBalls) return {Grant::Kind::GoldBalls, 0};
  if (reward == RewardsEnum::Trophies) return {Grant::Kind::Trophies, 0};
  for (auto [value, index] : kStadiums)
    if (value == reward) return {Grant::Kind::Stadium, index};
  for (auto [value, index] : kKits)
    if (value == reward) return {Grant::Kind::Kit, index};
  for (int i = 0; i < static_cast<int>(std::size(kSkillCards)); ++i)
    if (kSkillCards[i] == reward) return {Grant::Kind::SkillCard, i};
  // RewardsEnum::None ends here, as Kind::Nothing.
  return {};
}

bool Manager::ReadRefills(std::string_view text, std::vector<RewardRefillData>& first,
                          std::vector<RewardRefillData>& cycled, std::string& error) {
  const auto json = platform::Json::Parse(std::string(text), error);
  LadderRecord record;
  if (!json || !platform::Json::FromJson(*json, record, error)) return false;
  // Both lists are converted into locals and moved out together, so a fault in the second leaves
  // the caller's first list unchanged too.
  std::vector<RewardRefillData> readFirst, readCycled;
  if (auto fault = Convert(record.RewardRefills, readFirst)) error = "RewardRefills: " + *fault;
  else if (auto cycledFault = Convert(record.RandomRewardRefills, readCycled)) error = "RandomRewardRefills: " + *cycledFault;
  else {
    first = std::move(readFirst);
    cycled = std::move(readCycled);
    return true;
  }
  return false;
}

// ---- State ----

Manager::Progress Manager::Stored() const {
  // Only the exact text "False" means that the first list is still running, so Store has to keep
  // writing that spelling.
  return {PlainPrefs::GetInt(kWatchedKey, 0), PlainPrefs::GetInt(kRefillKey, 0),
          PlainPrefs::GetString(kListCompleteKey, "True") != "False"};
}

void Manager::Store(const Progress& progress) const {
  PlainPrefs::SetInt(kWatchedKey, progress.watched);
  PlainPrefs::SetInt(kRefillKey, progress.refill);
  PlainPrefs::SetString(kListCompleteKey, progress.listComplete ? "True" : "False");
}

// The list is chosen by the stored flag, not by a Progress the caller holds. Details combines this
// list with the refill number it is given, so that progress has to belong to what is stored at the
// moment of the call.
const std::vector<Manager::RewardRefillData>& Manager::CurrentRewardRefill() const {
  return Stored().listComplete ? RandomRewardRefills : RewardRefills;
}

// The step's details; nothing for a step or refill past the lists (a store changed by hand).
const Manager::RewardButtonDetails* Manager::Details(const Progress& at, int step) const {
  const auto& list = CurrentRewardRefill();
  if (at.refill < 0 || at.refill >= static_cast<int>(list.size()) || step < 0 || step >= kSteps) return nullptr;
  return &list[static_cast<std::size_t>(at.refill)].rewardButtonDetails[static_cast<std::size_t>(step)];
}

void Manager::OnStart() {
  if (!PlainPrefs::HasKey(kWatchedKey)) PlainPrefs::SetInt(kWatchedKey, 0);
  if (!PlainPrefs::HasKey(kRefillKey)) PlainPrefs::SetInt(kRefillKey, 0);
  if (!PlainPrefs::HasKey(kListCompleteKey)) PlainPrefs::SetString(kListCompleteKey, "True");
  // This text is logged when the file cannot be loaded at all; otherwise ReadRefills replaces it
  // with its own reason.
  std::string error = "missing";
  const auto text = platform::Resources::LoadText(kLadderFile);
  if (!text || !ReadRefills(*text, RewardRefills, RandomRewardRefills, error))
    platform::Log::Error("reward ladder {}: {}; the ladder offers nothing", kLadderFile, error);
  UpdateRewardScreen();
}

// WatchVideoForReward schedules the call by this name, so both strings have to change together.
void Manager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("CallToWatchRewardedVideo", &Manager::CallToWatchRewardedVideo);
}

// ---- The screen ----

void Manager::UpdateRewardScreen() {
  Progress at = Stored();
  // A count out of range (a store changed by hand) starts the refill again.
  if (at.watched < 0 || at.watched >= kSteps) at.watched = 0;
  // Since w is now 0 to 4, the fixed "0" in front gives two digits: 3 shows as "03" and "3/5".
  const int w = at.watched;
  if (VideosWatchedCountText) VideosWatchedCountText->SetText("0" + std::to_string(w));
  if (VideosAdsLeftCountText) VideosAdsLeftCountText->SetText(std::to_string(w) + "/5");
  // The flag sets OnFrame moving the bar, and OnFrame clears it when the bar has arrived.
  if (w != 0) AddSliderValue = true;
  for (std::size_t i = 0; i < WatchedVideosTick.size(); ++i)
    if (WatchedVideosTick[i]) WatchedVideosTick[i]->SetActive(static_cast<int>(i) < w);
  for (std::size_t j = 0; j < rewardButtonsData.size(); ++j) {
    RewardButtonData& step = rewardButtonsData[j];
    const int index = static_cast<int>(j);
    // Without details the step keeps its old texts and logo, but its buttons and tick are still
    // updated below.
    if (const RewardButtonDetails* details = Details(at, index)) {
      if (step.Heading) step.Heading->SetText(details->HeadingText);
      if (step.CoinsAmount) step.CoinsAmount->SetText(std::to_string(details->Amount));
      if (step.RewardLogo) step.RewardLogo->SetSprite(details->Logo);
    }
    // Only the step at w can be pressed: with two videos watched that is the third, while the
    // first two carry ticks.
    const bool current = index == w;
    if (step.ParentButton) step.ParentButton->SetInteractable(current);
    if (step.RewardSubButton) step.RewardSubButton->SetInteractable(current);
    if (step.ButtonBG) step.ButtonBG->SetSprite(current ? HighlightedButtonBGSprite : NormalButtonBGSprite);
    if (step.TickGameobject) step.TickGameobject->SetActive(index < w);
  }
  // GiveReward pays what is set here and does not look the reward up again. Where there are no
  // details the reward is None with amount 0.
  const RewardButtonDetails* details = Details(at, w);
  currentReward = details ? details->RewardType : RewardsEnum::None;
  CurrentRewardAmountToBeGiven = details ? details->Amount : 0;
}

void Manager::OnFrame() {
  if (!AddSliderValue || !SliderHandle) return;
  const int w = Stored().watched;
  const float fill = SliderHandle->fillAmount();
  if (w <= 0 || w > static_cast<int>(targetSliderValues.size())) {
    // Each frame keeps four fifths of the fill, 1.0 going to 0.8 and then 0.64. That would only
    // creep towards 0, so below 0.001 it is set to 0 and the movement ends.
    SliderHandle->SetFillAmount(fill * 0.8f);
    if (SliderHandle->fillAmount() < 0.001f) {
      SliderHandle->SetFillAmount(0);
      AddSliderValue = false;
    }
    return;
  }
  // One video watched uses the first target, 0.2 by default, hence w - 1; the test above keeps the
  // index in range.
  const float target = targetSliderValues[static_cast<std::size_t>(w - 1)];
  // Each frame covers a fifth of the remaining way: from 0 towards 0.2 the fill becomes 0.04, then
  // 0.072. It stops within 0.001 of the target, and a fill already above the target is not
  // lowered.
  if (fill < target - 0.001f) SliderHandle->SetFillAmount(fill + (target - fill) * 0.2f);
  else AddSliderValue = false;
}

// ---- The video ----

void Manager::WatchVideoForReward() {
  if (LoadingAdGO) LoadingAdGO->SetActive(true);
  Invoke("CallToWatchRewardedVideo", platform::CosmeticRandom::Range(1.0f, 3.0f));
}

void Manager::CallToWatchRewardedVideo() {
  // The sign goes first, so that it is hidden on every path below, including those that show no
  // video.
  if (LoadingAdGO) LoadingAdGO->SetActive(false);
  AdsManagerQW* ads = AdsManagerQW::Instance();
  if (!ads) return;
  auto& service = runtime().GetSystem<AdService>();
  const std::string unit = AdsManagerQW::Units().rewardedVideo;
  // The result arrives through a callback, by which time this component may be gone. The handle
  // lets the callback find that out, where a raw pointer would dangle.
  platform::Handle<Manager> self(this);
  // Only the ladder asked for this video, so only the ladder pays for it.
  auto closed = [self](AdService::Result result) {
    if (Manager* ladder = self.get(); ladder && result == AdService::Result::Finished) ladder->GiveReward();
    else platform::Log::Message("ladder video not watched to its end: no reward");
  };
  // The rewarded unit is preferred and the ladder zone is the fallback. When neither is ready
  // nothing is shown and the progress stays as it is.
  if (service.IsLoaded(unit)) {
    // The starting function borrows the locals by reference, so it is valid only while this method
    // runs; the closing one holds its own copy of closed and can run later.
    ads->ShowFullScreen([&](AdService::Closed done) { return service.Show(unit, std::move(done)); },
                        [closed](AdService::Result result) {
                          closed(result);
                          // The next video is requested whatever the result was, after any reward
                          // has been paid.
                          if (AdsManagerQW* manager = AdsManagerQW::Instance()) manager->RequestRewardBasedVideo();
                        });
  } else if (service.IsReady(AdService::kLadderZone)) {
    ads->ShowFullScreen([&](AdService::Closed done) { return service.ShowZone(AdService::kLadderZone, std::move(done)); },
                        closed);
  }
}

void Manager::GiveReward() {
  // This snapshot from before the advance serves both the details shown and the step computed
  // below.
  const Progress at = Stored();
  const Grant grant = GrantFor(currentReward);
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  switch (grant.kind) {
    case Grant::Kind::GoldBalls:
      if (wallet) wallet->myWallet.IncreaseBalls(CurrentRewardAmountToBeGiven);
      break;
    case Grant::Kind::Trophies:
      if (wallet) wallet->myWallet.IncreaseTrophies(CurrentRewardAmountToBeGiven);
      break;
    case Grant::Kind::Stadium: GiveStadium(grant.index); break;
    case Grant::Kind::Kit: GiveKit(grant.index); break;
    case Grant::Kind::SkillCard: GiveSkillcard(grant.index); break;
    case Grant::Kind::Nothing: break;
  }
  // Cleared so that this reward cannot be paid again; UpdateRewardScreen sets the next one at the
  // end.
  currentReward = RewardsEnum::None;
  if (LoadingAdGO) LoadingAdGO->SetActive(false);
  // This has to come before Store. Once the first list's last step is stored as done, Details
  // would look the old refill number up in the cycled list.
  if (const RewardButtonDetails* details = Details(at, at.watched)) {
    if (RewardGivenLogo) RewardGivenLogo->SetSprite(details->Logo);
    if (RewardGivenText) RewardGivenText->SetText(details->HeadingText);
    // The strip that holds them is hidden until the first reward.
    if (RewardGivenText && RewardGivenText->object().parent()) RewardGivenText->object().parent()->SetActive(true);
  }
  // With four videos watched in refill 2 of a first list of three, this gives 0 watched, refill 0,
  // the list complete and refillDone set.
  const Advance advance = AdvanceAfterReward(at, static_cast<int>(RewardRefills.size()),
                                             static_cast<int>(RandomRewardRefills.size()));
  if (advance.refillDone && RewardHasbeenGivenGO) RewardHasbeenGivenGO->SetActive(true);
  // Stored before the redraw, which reads the progress back from the store; the other way round
  // the screen would offer the step just paid.
  Store(advance.next);
  UpdateRewardScreen();
}

void Manager::SuccessSound() const {
  if (MainMenuAudioController* audio = MainMenuAudioController::instance()) audio->SuccessSound();
}

void Manager::GiveStadium(int index) {
  LockerRoomController* locker = LockerRoomController::GetInstance();
  // The index comes from the fixed table above while the list's length is the locker room's own,
  // so an index past its end gives nothing and plays no sound.
  if (!locker || index < 0 || index >= static_cast<int>(locker->stadiums.size())) return;
  // Marked as bought first, so that the two locker room calls below work on an owned stadium.
  locker->stadiums[static_cast<std::size_t>(index)].bought = true;
  locker->EquipThisStadium(index);
  locker->SetStadiumData(index);
  SuccessSound();
}

void Manager::GiveKit(int index) {
  LockerRoomController* locker = LockerRoomController::GetInstance();
  if (!locker || index < 0 || index >= static_cast<int>(locker->kits.size())) return;
  locker->kits[static_cast<std::size_t>(index)].bought = true;
  locker->EquipThisKit(index);
  locker->SetKitsData(index);
  SuccessSound();
  // Unlike GiveStadium, this ends with an unequip call, made after SetKitsData.
  locker->UnEquipThisKit(index);
}

// Follows the same pattern as the other two, but makes no equip call: the card is marked as bought
// and then passed to SetSkillData and ShowSkill.
void Manager::GiveSkillcard(int index) {
  LockerRoomController* locker = LockerRoomController::GetInstance();
  if (!locker || index < 0 || index >= static_cast<int>(locker->skills.size())) return;
  locker->skills[static_cast<std::size_t>(index)].bought = true;
  locker->SetSkillData(index);
  locker->ShowSkill(index);
  SuccessSound();
}
