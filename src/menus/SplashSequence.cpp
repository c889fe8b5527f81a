/*
 * Prepares the stored preferences at start-up, then plays the splash sounds and loads the menu
 * when the clip calls for them by name. The migrations form a chain: each missing flag runs its
 * step, and each step marks itself and all before it as done. The start step must run them before
 * it writes anything of its own to the plain store, since the early steps clear it.
 */
#include "menus/SplashSequence.h"

#include <string>

#include "backend/QBWPFBackend.h"
#include "data/PF_BackendData.h"
#include "data/PF_Constants.h"
#include "economy/CurrencyManager.h"
#include "economy/Skills.h"
#include "menus/MenuScene.h"
#include "platform/DeploymentSettings.h"
#include "platform/PlainPrefs.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/SecurePrefs.h"
#include "platform/UrlOpener.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"

namespace {

using platform::PlainPrefs;
using platform::SecurePrefs;

void SetFlagsUpTo(std::size_t step) {
  for (std::size_t i = 0; i <= step; ++i) PlainPrefs::SetString(SplashSequence::kMigrationFlags[i], "true");
}

void UnequipEverySkill() {
  // The key's spelling is part of the stored data; another spelling would leave the old entries in
  // place.
  for (const auto& [skill, name] : EnumEntries<Skills>::values) SecurePrefs::SetString("equiped" + std::string(name), "False");
}

// A tutorial switch saved empty by an old build takes its default; any other value stays.
void RepairTutorialSwitches() {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 4> switches = {
      {{"BowlingTutorial", "On"}, {"BattingTutorial", "On"}, {"BowlingTutOnce", "False"}, {"BattingTutOnce", "False"}}};
  for (const auto& [key, value] : switches)
    if (SecurePrefs::HasKey(key) && SecurePrefs::GetString(key, "?").empty()) SecurePrefs::SetString(key, value);
}

// The work that clears comes first, then the flags, then the values to be written.
void Migrate(std::size_t step) {
  switch (step) {
    case 0:
      PlainPrefs::DeleteAll();
      CurrencyManager::defaultGoldBallsValue = SplashSequence::kFreshStartBalls;
      break;
    case 1:
    case 2:
    case 3:
      PlainPrefs::DeleteAll();
      break;
    case 4:
    case 6:
      SecurePrefs::DeleteKey(PF_Constants::TOP_ELEVEN_DATA);
      break;
    default:
      break;
  }
  // Must follow the clearing, which removes the flags too. Step 2, for example, empties the store
  // and then writes flags 0, 1 and 2 again.
  SetFlagsUpTo(step);
  if (step == 4) UnequipEverySkill();
  if (step == 5) RepairTutorialSwitches();
  if (step == 7) PlainPrefs::SetString("CommentryLanguage", "English");
}

}  // namespace

void SplashSequence::RunMigrations() {
  // Flags are looked up as the loop goes. A step that clears the store also removes the later
  // flags, so the steps after it run as well; with flags 0 to 5 present, only 6 and 7 run.
  for (std::size_t step = 0; step < kMigrationFlags.size(); ++step)
    if (!PlainPrefs::HasKey(kMigrationFlags[step])) Migrate(step);
}

void SplashSequence::RegisterMethods(platform::MethodTable& table) const {
  // SplashClip calls these by text, so the names, "LoadMianMenu" included, must match its own.
  table.Add("PlayAudioMovingAudio", &SplashSequence::PlayAudioMovingAudio);
  table.Add("PlayAudioScalingAudio", &SplashSequence::PlayAudioScalingAudio);
  table.Add("LoadMianMenu", &SplashSequence::LoadMianMenu);
}

void SplashSequence::OnEnable() { runtime().SetTimeScale(1); }

void SplashSequence::OnStart() {
  platform::Screen::Get().SetSleepTimeout(platform::Screen::SleepTimeout::NeverSleep);
  if (QBWPFBackend* backend = QBWPFBackend::GetInstance()) backend->GetVersion();
  RunMigrations();
  // Written after the migrations, which could otherwise erase the size.
  PlainPrefs::SetInt("DefaultScreenWidth", platform::Input::ScreenWidth());
  PlainPrefs::SetInt("DefaultScreenHeight", platform::Input::ScreenHeight());
  PF_BackendData::GetSharedInstance();
}

void SplashSequence::Play(const platform::AudioClip& clip) {
  // Without a source the splash is silent, but the menu still loads.
  if (!audioSource) return;
  audioSource->SetClip(clip);
  audioSource->Play();
}

void SplashSequence::PlayAudioMovingAudio() { Play(movingClip); }
void SplashSequence::PlayAudioScalingAudio() { Play(scalingClip); }
void SplashSequence::LoadMianMenu() { runtime().LoadScene(MenuScene::kSceneName); }

void SplashSequence::DownloadFromPlayStore() {
  platform::UrlOpener::Get().OpenURL(platform::DeploymentSettings::Get().storePage);
}
