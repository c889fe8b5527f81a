#include "presentation/PF_SoundManager.h"

#include "match/MatchController.h"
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
