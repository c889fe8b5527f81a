/*
 * Turns match events into sound effects and commentary, played on four audio channels from clip
 * tables read out of one content file. Effects and music are looked up by the number of their enum
 * value. Commentary is a chain: PlayCommentarySequence picks one alternative for a situation, and
 * PlaySequence plays a clip and books itself again for when that clip ends. The chain's place is
 * shared through currentCommentarySequence, RandomClipNum and the alternative's clipIndex, which
 * StopCommentarySequence resets together.
 */
#include "presentation/PF_SoundManager.h"

#include <algorithm>
#include <map>

#include "data/PF_BackendData.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "menus/SettingController.h"
#include "platform/CosmeticRandom.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlainPrefs.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/audio/AudioSource.h"
#include "presentation/ActionReplayManager.h"

namespace {

using Commentary = PF_SoundManager::CommentarySequenceTypes;

// A channel's saved switch (1 = on) and volume, read at each play.
struct ChannelSetting {
  bool muted;
  float volume;
};

// A player with nothing saved hears the channel at full volume. Any saved switch value other than
// 1 mutes it.
ChannelSetting Setting(std::string_view onOff, std::string_view slider) {
  return {platform::SecurePrefs::GetInt(onOff, 1) != 1, platform::SecurePrefs::GetFloat(slider, 1.0f)};
}
ChannelSetting Effects() { return Setting("INGameFX", "INGameFXSlider"); }
// Used for the looping music channel and for the second effects channel.
ChannelSetting Crowd() { return Setting("Crowd", "CrowdSlider"); }
ChannelSetting Voice() { return Setting("Commentary", "CommentarySlider"); }

void Apply(platform::AudioSource& source, ChannelSetting setting) {
  source.SetMute(setting.muted);
  source.SetVolume(setting.volume);
}

// The template's content, as the sound file lists it.
struct ClipRecord {
  std::string name;
  float length = 0;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("name", self.name);
    f("length", self.length);
  }
};
struct SituationRecord {
  // The default lies outside the table, so Sequences skips a record left at -1.
  int type = -1;
  std::string name;
  std::vector<std::vector<ClipRecord>> alternatives;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("type", self.type);
    f("name", self.name);
    f("alternatives", self.alternatives);
  }
};
struct ContentRecord {
  std::vector<ClipRecord> effects, ambience, teamNameVoices;
  std::map<std::string, std::vector<SituationRecord>> commentary;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("effects", self.effects);
    f("ambience", self.ambience);
    f("commentary", self.commentary);
    f("teamNameVoices", self.teamNameVoices);
  }
};

std::vector<platform::AudioClip> Clips(const std::vector<ClipRecord>& records) {
  std::vector<platform::AudioClip> clips;
  // The length later becomes the delay before the next clip, so it is kept from going below zero.
  for (const ClipRecord& record : records) clips.push_back({record.name, std::max(record.length, 0.0f)});
  return clips;
}

// The table ends at c_BowleratRunupMark; a situation numbered above it would get no slot.
constexpr std::size_t kSituations = static_cast<std::size_t>(Commentary::c_BowleratRunupMark) + 1;

// Indexed by situation; a situation listed twice or out of range is skipped with a warning.
std::vector<PF_SoundManager::CommentarySequences> Sequences(const std::vector<SituationRecord>& records,
                                                            std::string_view language) {
  std::vector<PF_SoundManager::CommentarySequences> sequences(kSituations);
  for (std::size_t i = 0; i < kSituations; ++i) sequences[i]._type = static_cast<Commentary>(i);
  for (const SituationRecord& record : records) {
    const auto index = static_cast<std::size_t>(record.type);
    // A slot counts as taken once it holds an alternative, so a first record with none does not
    // block a later one for the same situation.
    if (record.type < 0 || index >= kSituations || !sequences[index].ClipsList.empty()) {
      platform::Log::Warning("sound: {} commentary situation {} ({}) skipped", language, record.type, record.name);
      continue;
    }
    for (const auto& alternative : record.alternatives) sequences[index].ClipsList.push_back({Clips(alternative)});
  }
  return sequences;
}

// The file is read into a local record first, so a broken one leaves the sound tables as they
// were. A missing file returns without a log line.
void LoadContent(PF_SoundManager& sound) {
  const auto text = platform::Resources::LoadText(PF_SoundManager::kContent);
  if (!text) return;
  ContentRecord content;
  if (const auto read = platform::Json::FromText(*text, content); !read.ok) {
    platform::Log::Error("sound: {} is broken ({}); the game plays without sound", PF_SoundManager::kContent,
                         read.error);
    return;
  }
  // List order matters here: ClipAt uses the SoundClips and MusicClips values as positions, so
  // reordering the file's effects or ambience changes which sound plays.
  sound.allSoundFiles = Clips(content.effects);
  sound.allMusicFiles = Clips(content.ambience);
  sound.teamNameVoices = Clips(content.teamNameVoices);
  // A language absent from the file yields an empty record list, and so a full-sized table whose
  // situations have no clips.
  sound.allCommentarySequences = Sequences(content.commentary["English"], "English");
  sound.hindiCommentarySequences = Sequences(content.commentary["Hindi"], "Hindi");
}

platform::AudioSource& Channel(platform::SceneObject& object, const char* name) {
  return object.CreateChild(name).AddComponent<platform::AudioSource>();
}

using Type = PF_SoundManager::CommentarySequenceTypes;

// What is said of the runs that stand after running: a dot ball, the striker's first runs, one,
// two or three; nothing for more.
std::optional<Type> RunsCommentary(int runs, bool strikersFirst) {
  // Zero is tested before strikersFirst, so a dot ball is never announced as first runs. Two runs
  // give c_BatsmanFirstRun if they are the striker's first, otherwise kByRuns[1], the two-run
  // call.
  if (runs == 0) return Type::c_DotBall;
  if (runs < 0 || runs > 3) return std::nullopt;
  if (strikersFirst) return Type::c_BatsmanFirstRun;
  constexpr Type kByRuns[] = {Type::c_Runs_OneRunTaken_Single, Type::c_Runs_TwoRunsTaken, Type::c_Runs_ThreeRunsTaken};
  return kByRuns[runs - 1];
}

// What is said of the umpire's call on a batsman given out.
std::optional<Type> OutCommentary(OutDecision::Words words) {
  using Words = OutDecision::Words;
  switch (words) {
    case Words::NoBallWicket:
      return Type::c_Wicket_Noball;
    case Words::FreeHitWicket:
      return Type::c_Wicket_Freehit;
    case Words::Caught:
      return Type::c_Out_Catch;
    case Words::Bowled:
      return Type::c_Out_Bowled;
    case Words::Out:
      return Type::c_Out_Generic;
    case Words::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

void PF_SoundManager::OnCreate() {
  // Only an instance whose claim succeeds subscribes, so another copy does not play every event a
  // second time.
  if (ClaimKeptInstance()) ListenToTheMatch();
}

void PF_SoundManager::ListenToTheMatch() {
  using namespace match_events;
  // The handlers capture this object, and what Subscribe returns is kept in its own matchEvents_.
  matchEvents_.push_back(MatchEvents::Subscribe<DeliveryReleased>(
      [this](const DeliveryReleased&) { PlaySoundEffect(SoundClips::k_BowlerBowlingForce, 1); }));
  matchEvents_.push_back(MatchEvents::Subscribe<BallBounced>([this](const BallBounced& bounce) {
    if (!bounce.afterStroke) PlaySoundEffect(SoundClips::k_BallHitGround, 0);
  }));
  matchEvents_.push_back(
      MatchEvents::Subscribe<WicketBroken>([this](const WicketBroken&) { PlaySoundEffect(SoundClips::k_WicketsBold, 0); }));
  matchEvents_.push_back(MatchEvents::Subscribe<StrokeMissed>(
      [this](const StrokeMissed&) { PlayCommentarySequence(CommentarySequenceTypes::c_MissBall); }));
  matchEvents_.push_back(MatchEvents::Subscribe<RunsStood>([this](const RunsStood& runs) {
    if (const auto type = RunsCommentary(runs.runs, runs.strikersFirst)) PlayCommentarySequence(*type);
  }));
  matchEvents_.push_back(MatchEvents::Subscribe<OutCalled>([this](const OutCalled& out) {
    if (const auto type = OutCommentary(out.words)) PlayCommentarySequence(*type);
  }));
  matchEvents_.push_back(MatchEvents::Subscribe<BallOverRope>([this](const BallOverRope& boundary) {
    const bool six = boundary.runs == 6;
    PlayCommentarySequence(six ? CommentarySequenceTypes::c_Runs_Six : CommentarySequenceTypes::c_Runs_Four);
    if (!SettingController::GetCrowdOnOffStatus()) PlaySoundEffect(SoundClips::k_SixAudience, six ? 0.5f : 1.0f);
  }));
}

// Returns null when there is no runtime, no registered template or no component on the new object,
// so callers must check the result.
PF_SoundManager* PF_SoundManager::GetInstance() {
  if (PF_SoundManager* live = Get()) return live;
  if (!platform::Runtime::Exists()) return nullptr;
  platform::Runtime& runtime = platform::Runtime::Current();
  if (!runtime.registry().FindTemplate(kTemplate)) return nullptr;
  platform::SceneObject* object = runtime.Instantiate(kTemplate);
  PF_SoundManager* made = object ? object->GetComponent<PF_SoundManager>() : nullptr;
  // Claimed here as well: inside a scene build the creation callback runs later.
  if (made) made->ClaimKeptInstance();
  return made;
}

void PF_SoundManager::BuildTemplate(platform::SceneObject& object) {
  PF_SoundManager& sound = object.AddComponent<PF_SoundManager>();
  sound.sfxPlayer = &Channel(object, "SFX");
  sound.musicPlayer = &Channel(object, "Music");
  sound.musicPlayer->SetLoop(true);
  sound.commentaryPlayer = &Channel(object, "Commentary");
  sound.sfxPlayer2 = &Channel(object, "SFX2");
  LoadContent(sound);
}

void PF_SoundManager::OnStart() {
  // The crowd bed starts with the service. CommentrySelection must also run before any commentary,
  // because PlayCommentarySequence turns requests away while no language list is chosen.
  PlayMusicEffect(MusicClips::k_CrowdMedium);
  CommentrySelection();
}

void PF_SoundManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("PlaySequence", &PF_SoundManager::PlaySequence);
}

// The result points into the table itself, so it must not be kept across a reload of that table.
// In a table of five clips, index 5 or -1 gives a warning and null.
const platform::AudioClip* PF_SoundManager::ClipAt(const std::vector<platform::AudioClip>& table,
                                                   std::int32_t index) {
  if (index >= 0 && static_cast<std::size_t>(index) < table.size()) return &table[static_cast<std::size_t>(index)];
  platform::Log::Warning("sound: no clip {} in the service's table", index);
  return nullptr;
}

void PF_SoundManager::PlaySoundEffect(SoundClips soundClip, float tempVal) {
  // Recorded before the lookup, so it changes even if the clip is missing; PlayMusicEffect records
  // its clip only once it is sure to play.
  currentSoundClip = soundClip;
  const platform::AudioClip* clip = ClipAt(allSoundFiles, static_cast<std::int32_t>(soundClip));
  if (!sfxPlayer || !clip) return;
  ChannelSetting setting = Effects();
  // 1 stands for "use the saved volume"; any other value replaces the slider. A four's crowd sound
  // passes 1 and follows the setting, while a six's passes 0.5 and plays at 0.5 wherever the
  // slider stands. The mute switch applies either way.
  if (tempVal != 1.0f) setting.volume = tempVal;
  Apply(*sfxPlayer, setting);
  sfxPlayer->Stop();
  sfxPlayer->SetClip(*clip);
  sfxPlayer->Play();
}

void PF_SoundManager::PlaySoundEffect2(SoundClips soundClip) {
  const platform::AudioClip* clip = ClipAt(allSoundFiles, static_cast<std::int32_t>(soundClip));
  if (!sfxPlayer2 || !clip) return;
  Apply(*sfxPlayer2, Crowd());
  sfxPlayer2->Stop();
  sfxPlayer2->SetClip(*clip);
  sfxPlayer2->Play();
}

void PF_SoundManager::PlayOneShotIndependant(SoundClips soundClip) {
  const platform::AudioClip* clip = ClipAt(allSoundFiles, static_cast<std::int32_t>(soundClip));
  // No setting is applied here, so the channel keeps the mute and volume it was last given.
  if (sfxPlayer && clip) sfxPlayer->PlayOneShot(*clip);
}

void PF_SoundManager::PlayMusicEffect(MusicClips musicClip) {
  const platform::AudioClip* clip = ClipAt(allMusicFiles, static_cast<std::int32_t>(musicClip));
  if (!musicPlayer || !clip) return;
  Apply(*musicPlayer, Crowd());
  musicPlayer->Stop();
  currentMusicClip = musicClip;
  musicPlayer->SetClip(*clip);
  musicPlayer->Play();
}

// Any other saved language leaves the current choice as it is. Switching does not cut off a
// running sequence, since currentCommentarySequence still points into the former list.
void PF_SoundManager::CommentrySelection() {
  const std::string language = platform::PlainPrefs::GetString("CommentryLanguage", "English");
  if (language == "English") UnderUseCommentarySequences = &allCommentarySequences;
  if (language == "Hindi") UnderUseCommentarySequences = &hindiCommentarySequences;
}

// Finds the alternative being spoken from the two shared fields, or null when nothing is under
// way.
PF_SoundManager::CommentrySequenceClips* PF_SoundManager::Speaking() {
  if (!currentCommentarySequence || RandomClipNum < 0) return nullptr;
  auto& alternatives = currentCommentarySequence->ClipsList;
  const auto index = static_cast<std::size_t>(RandomClipNum);
  return index < alternatives.size() ? &alternatives[index] : nullptr;
}

void PF_SoundManager::PlayCommentarySequence(CommentarySequenceTypes type) {
  const MatchController* match = MatchController::Get();
  // Returning before the stop below means a sequence already being spoken is left to finish.
  if ((match && match->Autoplay) || ActionReplayManager::Running()) return;
  // Besides silencing the old sequence, this cancels its pending PlaySequence call, which would
  // otherwise push the new one on too early.
  if (currentCommentarySequence) StopCommentarySequence();
  currentCommentarySequenceType = type;
  const auto index = static_cast<std::size_t>(type);
  if (type == CommentarySequenceTypes::c_None || !UnderUseCommentarySequences ||
      index >= UnderUseCommentarySequences->size() || (*UnderUseCommentarySequences)[index].ClipsList.empty()) {
    platform::Log::Warning("sound: no commentary for situation {}", static_cast<int>(type));
    return;
  }
  currentCommentarySequence = &(*UnderUseCommentarySequences)[index];
  // The upper bound has to be exclusive: with three alternatives only 0, 1 and 2 are valid, and
  // Speaking returns null for 3.
  RandomClipNum = platform::CosmeticRandom::Range(0, static_cast<int>(currentCommentarySequence->ClipsList.size()));
  CommentrySequenceClips& alternative = *Speaking();
  alternative.clipIndex = 0;
  alternative.isPlaying = true;
  // Spoken even while the match is paused: the first clip starts now, the rest wait for play.
  platform::Runtime& clock = runtime();
  TimeScaleStored = clock.timeScale();
  if (TimeScaleStored >= 0.2f) {
    PlaySequence();
    return;
  }
  // A time scale of 0 or 0.1 is raised to 1 just for this call and then put back, so that a paused
  // match does not start moving. At 0.5 the branch above plays without touching the clock.
  clock.SetTimeScale(1);
  PlaySequence();
  clock.SetTimeScale(TimeScaleStored);
}

// With clips of 1.5 and 2 seconds, the first call plays clip 0 and books a call in 1.5, the second
// plays clip 1 and books one in 2, and the third finds index 2 past the end and clears the state.
// The sequence therefore counts as current until its last clip has run out.
void PF_SoundManager::PlaySequence() {
  CommentrySequenceClips* alternative = Speaking();
  if (!alternative) return;
  const auto next = static_cast<std::size_t>(alternative->clipIndex);
  if (next >= alternative->sequenceClips.size()) {
    alternative->clipIndex = 0;
    alternative->isPlaying = false;
    currentCommentarySequence = nullptr;
    currentCommentarySequenceType = CommentarySequenceTypes::c_None;
    return;
  }
  const platform::AudioClip& clip = alternative->sequenceClips[next];
  if (commentaryPlayer) {
    commentaryPlayer->SetClip(clip);
    // Settings are read for each clip, so a slider moved in mid-sequence is heard from the next
    // clip on.
    Apply(*commentaryPlayer, Voice());
    commentaryPlayer->Play();
  }
  alternative->clipIndex += 1;
  // Booked even without a commentary channel, so the sequence still runs to its end and clears
  // itself.
  Invoke("PlaySequence", clip.length);
}

void PF_SoundManager::StopCommentarySequence() {
  if (commentaryPlayer) commentaryPlayer->Stop();
  // This must come before currentCommentarySequence is cleared, as Speaking needs it to find the
  // alternative to rewind.
  if (CommentrySequenceClips* alternative = Speaking()) {
    alternative->clipIndex = 0;
    alternative->isPlaying = false;
  }
  currentCommentarySequence = nullptr;
  currentCommentarySequenceType = CommentarySequenceTypes::c_None;
  CancelInvoke("PlaySequence");
}

std::optional<std::string> PF_SoundManager::TeamNameVoice(std::string_view teamName) {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  if (!roster || !roster->IsKnownTeam(teamName)) {
    platform::Log::Warning("no voice for team {:?}: not a team of the roster", teamName);
    return std::nullopt;
  }
  return std::string(kTeamNameVoices) + std::string(teamName);
}

// Returns whether the team is known, not whether a clip was placed: a known team gives true even
// if the situation has no slot or no alternatives. The edit is made in the chosen language's table
// and stays there, so call this before playing the situation.
bool PF_SoundManager::PutTeamNameVoice(CommentarySequenceTypes type, std::string_view teamName) {
  const std::optional<std::string> voice = TeamNameVoice(teamName);
  if (!voice) return false;
  const auto index = static_cast<std::size_t>(type);
  if (!UnderUseCommentarySequences || type == CommentarySequenceTypes::c_None ||
      index >= UnderUseCommentarySequences->size())
    return true;
  std::vector<CommentrySequenceClips>& alternatives = (*UnderUseCommentarySequences)[index].ClipsList;
  if (alternatives.empty()) return true;
  const auto known = std::find_if(teamNameVoices.begin(), teamNameVoices.end(),
                                  [&](const platform::AudioClip& clip) { return clip.name == *voice; });
  // A voice missing from the table still gets a clip carrying its name, with the other fields at
  // their defaults.
  const platform::AudioClip clip = known != teamNameVoices.end() ? *known : platform::AudioClip{*voice};
  std::vector<platform::AudioClip>& clips = alternatives.front().sequenceClips;
  // The first clip is the place for the name: it is overwritten, not pushed along, so repeated
  // calls do not lengthen the sequence. A list of two clips stays at two, with the second
  // untouched.
  if (clips.empty())
    clips.push_back(clip);
  else
    clips.front() = clip;
  return true;
}
