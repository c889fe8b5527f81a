#pragma once
// The menu's ladder of five rewards, one for each rewarded video watched: a refill of five steps
// after another, first through the designers' ordered list, then round a second list for ever.
// Progress lives in the plain store ("RewardVideosWatched", "RewardRefillCurrentNum",
// "RewardListComplete"). A video watched to its end pays the current step once; a skipped or
// failed one pays nothing. The refills are read from DataFiles/RewardLadder.
#include <string>
#include <string_view>
#include <vector>

#include "economy/RewardsEnum.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class WatchVideoRewardsManager : public platform::Component, public platform::SingleInstance<WatchVideoRewardsManager> {
 public:
  static constexpr int kSteps = 5;
  static constexpr std::string_view kWatchedKey = "RewardVideosWatched";
  static constexpr std::string_view kRefillKey = "RewardRefillCurrentNum";
  static constexpr std::string_view kListCompleteKey = "RewardListComplete";
  static constexpr std::string_view kLadderFile = "DataFiles/RewardLadder";

  struct RewardButtonDetails {
    std::string HeadingText;
    int Amount = 0;
    std::string Logo;
    RewardsEnum RewardType = RewardsEnum::None;
  };
  struct RewardRefillData {
    std::string Name;
    std::vector<RewardButtonDetails> rewardButtonDetails;
  };
  struct RewardButtonData {
    platform::ui::Button* ParentButton = nullptr;
    platform::ui::Text* Heading = nullptr;
    platform::ui::Text* CoinsAmount = nullptr;
    platform::ui::Image* ButtonBG = nullptr;
    platform::ui::Image* RewardLogo = nullptr;
    platform::ui::Button* RewardSubButton = nullptr;
    platform::SceneObject* TickGameobject = nullptr;
    platform::ui::Text* WatchvideoAdBtnText = nullptr;
  };

  // Where the ladder stands: w videos of refill r watched, and whether the first list is done.
  struct Progress {
    int watched = 0;
    int refill = 0;
    bool listComplete = true;
    bool operator==(const Progress&) const = default;
  };
  // The step after a reward: the next step, or after the fifth the next refill (the first list's
  // end switching to the cycled list); `refillDone` when the fifth was paid.
  struct Advance {
    Progress next;
    bool refillDone = false;
  };
  static Advance AdvanceAfterReward(const Progress& now, int firstRefills, int cycledRefills);

  // What a reward gives: an amount of the wallet, or item `index` of a locker-room catalogue.
  struct Grant {
    enum class Kind { Nothing, GoldBalls, Trophies, Stadium, Kit, SkillCard } kind = Kind::Nothing;
    int index = 0;
    bool operator==(const Grant&) const = default;
  };
  static Grant GrantFor(RewardsEnum reward);

  // The two lists from the ladder file's text; false with the reason for a broken one.
  static bool ReadRefills(std::string_view text, std::vector<RewardRefillData>& first,
                          std::vector<RewardRefillData>& cycled, std::string& error);

  static WatchVideoRewardsManager* Instance() { return Get(); }

  platform::SceneObject* LoadingAdGO = nullptr;
  platform::ui::Image* RewardGivenLogo = nullptr;
  platform::ui::Text* RewardGivenText = nullptr;
  platform::SceneObject* RewardHasbeenGivenGO = nullptr;
  platform::ui::Text* VideosWatchedCountText = nullptr;
  platform::ui::Text* VideosAdsLeftCountText = nullptr;
  platform::ui::Image* SliderHandle = nullptr;
  std::string NormalButtonBGSprite, HighlightedButtonBGSprite;
  std::vector<platform::SceneObject*> WatchedVideosTick;
  std::vector<float> targetSliderValues{0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  std::vector<RewardButtonData> rewardButtonsData;
  std::vector<RewardRefillData> RewardRefills, RandomRewardRefills;
  RewardsEnum currentReward = RewardsEnum::None;
  int CurrentRewardAmountToBeGiven = 0;
  bool AddSliderValue = false;

  // The step's button: the loading sign, then the video after a moment of one to three seconds.
  void WatchVideoForReward();
  void CallToWatchRewardedVideo();
  void GiveReward();
  void UpdateRewardScreen();
  void GiveStadium(int index);
  void GiveKit(int index);
  void GiveSkillcard(int index);
  Progress Stored() const;

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnStart() override;
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  const std::vector<RewardRefillData>& CurrentRewardRefill() const;
  const RewardButtonDetails* Details(const Progress& at, int step) const;
  void Store(const Progress& progress) const;
  void SuccessSound() const;
};
