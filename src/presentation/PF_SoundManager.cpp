#include "presentation/PF_SoundManager.h"

#include "data/PF_BackendData.h"
#include "match/MatchController.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "presentation/ActionReplayManager.h"

PF_SoundManager* PF_SoundManager::GetInstance() {
  if (PF_SoundManager* live = Get()) return live;
  if (!platform::Runtime::Exists()) return nullptr;
  platform::Runtime& runtime = platform::Runtime::Current();
  if (!runtime.registry().FindTemplate("PF_SoundManager")) return nullptr;
  platform::SceneObject* object = runtime.Instantiate("PF_SoundManager");
  PF_SoundManager* made = object ? object->GetComponent<PF_SoundManager>() : nullptr;
  // Claimed here as well: inside a scene build the creation callback runs later.
  if (made) made->ClaimKeptInstance();
  return made;
}

void PF_SoundManager::PlaySoundEffect(SoundClips soundClip, float) {
  currentSoundClip = soundClip;
}

void PF_SoundManager::PlayCommentarySequence(CommentarySequenceTypes type) {
  const MatchController* match = MatchController::Get();
  if ((match && match->Autoplay) || ActionReplayManager::Running()) return;
  currentCommentarySequenceType = type;
}

std::optional<std::string> PF_SoundManager::TeamNameVoice(std::string_view teamName) {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  if (!roster || !roster->IsKnownTeam(teamName)) {
    platform::Log::Warning("no voice for team {:?}: not a team of the roster", teamName);
    return std::nullopt;
  }
  return std::string(kTeamNameVoices) + std::string(teamName);
}

bool PF_SoundManager::PutTeamNameVoice(CommentarySequenceTypes type, std::string_view teamName) {
  const std::optional<std::string> voice = TeamNameVoice(teamName);
  if (!voice) return false;
  const auto index = static_cast<std::size_t>(type);
  if (!UnderUseCommentarySequences || type == CommentarySequenceTypes::c_None ||
      index >= UnderUseCommentarySequences->size())
    return true;
  std::vector<CommentrySequenceClips>& alternatives = (*UnderUseCommentarySequences)[index].ClipsList;
  if (alternatives.empty()) return true;
  std::vector<platform::AudioClip>& clips = alternatives.front().sequenceClips;
  if (clips.empty())
    clips.push_back({*voice});
  else
    clips.front() = {*voice};
  return true;
}
