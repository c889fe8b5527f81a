#pragma once
// The sound service: crowd ambience as its music, effects on two channels, and commentary spoken
// as one of several clip sequences per situation, in English or Hindi. The player's sound
// settings apply at the moment of playing. Commentary is dropped during autoplay and replays. A
// side's spoken name is put into a sequence only for a team the roster knows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/EventChannel.h"
#include "platform/SingleInstance.h"
#include "platform/audio/AudioClip.h"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

class PF_SoundManager : public platform::Component, public platform::SingleInstance<PF_SoundManager> {
 public:
  enum class SoundClips : std::int32_t {
    k_None = -1,
    k_SixAudience = 0,
    k_BallHitGround = 1,
    k_BallHitBatFast = 2,
    k_BallHitBatMedium = 3,
    k_BallHitSlow = 4,
    k_BowlerBowlingForce = 5,
    k_WicketsBold = 6,
    k_CrowdClap = 7,
    k_ButtonClickNormal = 8,
    k_ButtonClickSpecial = 9,
    k_howzatt = 10,
    k_yayyyyy = 11,
    k_clapAndNoise = 12
  };
  enum class MusicClips : std::int32_t {
    k_None = -1,
    k_BowlerRunningAudience = 0,
    k_CrowdLow = 1,
    k_CrowdMedium = 2,
    k_CrowdHigh = 3
  };
  enum class CommentarySequenceTypes : std::int32_t {
    c_None = -1,
    c_GoodBat_30Runs = 0,
    c_GoodBat_50Runs = 1,
    c_GoodBat_100Runs = 2,
    c_GoodBat_100Runs_HittingBoundaryToGet100 = 3,
    c_Runs_OneRunTaken_Single = 4,
    c_Runs_TwoRunsTaken = 5,
    c_Runs_ThreeRunsTaken = 6,
    c_Runs_Four = 7,
    c_Runs_Six = 8,
    c_MissBall = 9,
    c_DotBall = 10,
    c_ShotType_GoodShot = 11,
    c_ShotType_DefensiveShot = 12,
    c_ShotType_DriveShot = 13,
    c_BatsmanFirstRun = 14,
    c_BatsmanOpenInningsWithBoundary = 15,
    c_NewBatsmanAtCrease = 16,
    c_Out_Generic = 17,
    c_Out_Bowled = 18,
    c_Out_Catch = 19,
    c_Out_Catch_Blinder = 20,
    c_Out_RunOut = 21,
    c_NoBall = 22,
    c_WideBall = 23,
    c_GoodFielding = 24,
    c_InningsFirstBall = 25,
    c_FirstInningsComplete = 26,
    c_SecondInningsStarting = 27,
    c_Win_BattingTeam = 28,
    c_Win_BattingTeam_HighestRunChaseOnGround = 29,
    c_Win_BowlingTeam = 30,
    c_OverComplete_GoodForBattingTeam = 31,
    c_OverComplete_GoodForBowlingTeam = 32,
    c_PitchReport_ForDry = 33,
    c_PitchReport_ForDusty = 34,
    c_PitchReport_ForGrassy = 35,
    c_BeforeMatchStart_BowlingTeamEntry = 36,
    c_BeforeMatchStart_OpeningBatsmanEntry = 37,
    c_BeforeMatchStart_OnTeamOrderScreen_Morning = 38,
    c_BeforeMatchStart_OnTeamOrderScreen_Evening = 39,
    c_Toss_Introduction = 40,
    c_Toss_CallsHeads = 41,
    c_Toss_CallsTail = 42,
    c_Toss_HeadsWin = 43,
    c_Toss_TailWin = 44,
    c_Toss_ElectedBat = 45,
    c_Toss_ElectedBowl = 46,
    c_FreeHit = 47,
    c_Wicket_Noball = 48,
    c_Wicket_Freehit = 49,
    c_BatsmanComing_Out = 50,
    c_BatsmanComing_In = 51,
    c_MatchBreak_Short = 52,
    c_FieldChange = 53,
    c_MakeOrBreakSituation = 54,
    c_ManOfTheMatch = 55,
    c_BrilliantShot = 56,
    c_BowleratRunupMark = 57
  };

  // One alternative of a situation: its clips, spoken in order.
  struct CommentrySequenceClips {
    std::vector<platform::AudioClip> sequenceClips;
    bool isPlaying = false;
    std::int32_t clipIndex = 0;
  };
  // One situation and its alternatives.
  struct CommentarySequences {
    CommentarySequenceTypes _type = CommentarySequenceTypes::c_None;
    std::vector<CommentrySequenceClips> ClipsList;
  };

  static constexpr const char* kTemplate = "PF_SoundManager";
  // The clips of the service's template, with their lengths.
  static constexpr const char* kContent = "Sound/PF_SoundManager";

  // The live service; when none exists and the runtime knows the template "PF_SoundManager",
  // one is made from it and kept across scene loads. nullptr otherwise.
  static PF_SoundManager* GetInstance();
  // The template: the four channels and the content of kContent (a broken or missing file is
  // logged and leaves the service silent).
  static void BuildTemplate(platform::SceneObject& object);

  platform::AudioSource* sfxPlayer = nullptr;
  platform::AudioSource* musicPlayer = nullptr;
  platform::AudioSource* commentaryPlayer = nullptr;
  // Crowd reactions.
  platform::AudioSource* sfxPlayer2 = nullptr;
  std::vector<platform::AudioClip> allSoundFiles;
  std::vector<platform::AudioClip> allMusicFiles;
  // The spoken names of the sides, with their lengths.
  std::vector<platform::AudioClip> teamNameVoices;
  // English and Hindi, indexed by CommentarySequenceTypes.
  std::vector<CommentarySequences> allCommentarySequences;
  std::vector<CommentarySequences> hindiCommentarySequences;
  // The language in use: one of the two lists.
  std::vector<CommentarySequences>* UnderUseCommentarySequences = &allCommentarySequences;
  // The situation being spoken, if any.
  CommentarySequences* currentCommentarySequence = nullptr;
  std::int32_t RandomClipNum = -1;
  SoundClips currentSoundClip = SoundClips::k_None;
  MusicClips currentMusicClip = MusicClips::k_None;
  // Situation being spoken; c_None when silent.
  CommentarySequenceTypes currentCommentarySequenceType = CommentarySequenceTypes::c_None;
  float TimeScaleStored = 1;

  static constexpr std::string_view kTeamNameVoices = "TeamNameVoices/";
  // "TeamNameVoices/" and the name, for a team of the roster; nothing (with a warning) for any
  // other name, so a name from outside never becomes a resource path.
  static std::optional<std::string> TeamNameVoice(std::string_view teamName);
  // Makes the team's voice the first clip of the first alternative of `type` in the language in
  // use. False, and nothing changed, for a team the roster does not know.
  bool PutTeamNameVoice(CommentarySequenceTypes type, std::string_view teamName);

  // On the first channel. `tempVal` 1 means the in-game effects volume, any other value is the
  // volume; muted while in-game effects are off.
  void PlaySoundEffect(SoundClips soundClip, float tempVal);
  // On the second channel, with the crowd's switch and volume.
  void PlaySoundEffect2(SoundClips soundClip);
  // Once on the first channel, over what it plays.
  void PlayOneShotIndependant(SoundClips soundClip);
  void PlayMusicEffect(MusicClips musicClip);
  // The language in use from the saved choice; an unknown value keeps the one in use.
  void CommentrySelection();
  // Dropped during autoplay and replays; a new request replaces the one being spoken.
  void PlayCommentarySequence(CommentarySequenceTypes type);
  void StopCommentarySequence();
  // The next clip of the alternative being spoken, then again after the clip's length.
  void PlaySequence();
  void TestCommentary() { PlayCommentarySequence(CommentarySequenceTypes::c_Out_Generic); }

 protected:
  void OnCreate() override;
  void OnDestroy() override { matchEvents_.clear(); }
  void OnStart() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  // The ball let go, landing on the pitch, the stumps broken; a missed stroke, the runs that stand,
  // the call on a batsman given out, a four or a six.
  void ListenToTheMatch();
  std::vector<platform::EventChannel::Subscription> matchEvents_;
  CommentrySequenceClips* Speaking();
  // The clip of a table entry; nothing (with a warning) for a value the table lacks.
  static const platform::AudioClip* ClipAt(const std::vector<platform::AudioClip>& table, std::int32_t index);
};
