#pragma once
// The sound service. So far it only records the requests it accepts (the last effect and the
// commentary situation asked for) and holds the commentary's sequences; playing the clips,
// channels and settings come with the sound code. Commentary is dropped during autoplay and
// replays. A side's spoken name is put into a sequence only for a team the roster knows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/audio/AudioClip.h"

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

  // The live service; when none exists and the runtime knows the template "PF_SoundManager",
  // one is made from it and kept across scene loads. nullptr otherwise.
  static PF_SoundManager* GetInstance();

  // Last effect started.
  SoundClips currentSoundClip = SoundClips::k_None;
  // Situation being spoken; c_None when silent.
  CommentarySequenceTypes currentCommentarySequenceType = CommentarySequenceTypes::c_None;
  // English and Hindi, indexed by CommentarySequenceTypes; content of the service's template.
  std::vector<CommentarySequences> allCommentarySequences;
  std::vector<CommentarySequences> hindiCommentarySequences;
  // The language in use: one of the two lists.
  std::vector<CommentarySequences>* UnderUseCommentarySequences = &allCommentarySequences;

  static constexpr std::string_view kTeamNameVoices = "TeamNameVoices/";
  // "TeamNameVoices/" and the name, for a team of the roster; nothing (with a warning) for any
  // other name, so a name from outside never becomes a resource path.
  static std::optional<std::string> TeamNameVoice(std::string_view teamName);
  // Makes the team's voice the first clip of the first alternative of `type` in the language in
  // use. False, and nothing changed, for a team the roster does not know.
  bool PutTeamNameVoice(CommentarySequenceTypes type, std::string_view teamName);

  // `tempVal` 1 means the in-game effects volume, any other value is the volume.
  void PlaySoundEffect(SoundClips soundClip, float tempVal);
  // Dropped during autoplay and replays; a new request replaces the one being spoken.
  void PlayCommentarySequence(CommentarySequenceTypes type);
  void StopCommentarySequence() { currentCommentarySequenceType = CommentarySequenceTypes::c_None; }

 protected:
  void OnCreate() override { ClaimKeptInstance(); }
};
