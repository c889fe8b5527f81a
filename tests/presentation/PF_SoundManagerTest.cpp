// The spoken name of a side: a voice resource only for a team of the roster, put into the first
// clip of the first alternative of a situation in the language in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/RosterFixture.h"
#include "platform/DataFolder.h"
#include "platform/PlainPrefs.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"
#include "platform/audio/AudioSource.h"
#include "presentation/PF_SoundManager.h"
#include "presentation/PresentationTemplates.h"

namespace {

using testing_support::RosterFixture;
using testing_support::TeamsTable;
using Commentary = PF_SoundManager::CommentarySequenceTypes;
using Alternative = PF_SoundManager::CommentrySequenceClips;

class TeamVoices : public ::testing::Test {
 protected:
  // The single row makes New Zealand the only team of this roster, which is why even a real side
  // such as India is refused below.
  TeamVoices() : fixture_(TeamsTable({{{"Player Name", "Ann Bee"}, {"Team Name", "New Zealand"}}})) {
    fixture_.Roster();
    sound_ = &fixture_.runtime.CreateObject("Sound").AddComponent<PF_SoundManager>();
    // Sequences are found by using the type as an index, so the list ends exactly at
    // c_Toss_ElectedBowl and a type with a higher value has no entry.
    sound_->allCommentarySequences.resize(static_cast<std::size_t>(Commentary::c_Toss_ElectedBowl) + 1);
    // This is a copy, so the two languages have equal lengths but separate contents, and a write
    // to one does not show in the other.
    sound_->hindiCommentarySequences = sound_->allCommentarySequences;
  }
  // Goes through the pointer to the list in use on each call, so changing that pointer redirects
  // later calls. The index is not checked: the type must lie within the resized list.
  PF_SoundManager::CommentarySequences& Sequence(Commentary type) const {
    return (*sound_->UnderUseCommentarySequences)[static_cast<std::size_t>(type)];
  }

  RosterFixture fixture_;
  PF_SoundManager* sound_ = nullptr;
};

// The name has to match a roster team exactly. Other capitals, an empty name, a name with path
// parts around a real team and a team outside the roster all give no path, so free text never
// reaches the resource path.
TEST_F(TeamVoices, OnlyARosterTeamsNameBecomesAVoicePath) {
  EXPECT_EQ(PF_SoundManager::TeamNameVoice("New Zealand"), "TeamNameVoices/New Zealand");
  for (const char* name :
       {"new zealand", "", "../New Zealand", "New Zealand/../../x", "/etc/passwd", "India"})
    EXPECT_EQ(PF_SoundManager::TeamNameVoice(name), std::nullopt) << name;
}

TEST_F(TeamVoices, TheVoiceTakesTheFirstClipOfTheFirstAlternativeOnly) {
  // The second clip and the second alternative are there to show that the neighbours of the
  // replaced slot keep their names.
  Sequence(Commentary::c_Toss_ElectedBat).ClipsList = {Alternative{{{"Slot"}, {"HasElected"}}},
                                                       Alternative{{{"Other"}}}};
  ASSERT_TRUE(sound_->PutTeamNameVoice(Commentary::c_Toss_ElectedBat, "New Zealand"));
  // A reference to the live list, not a copy, so the last check also sees what the refused call
  // left behind.
  const auto& alternatives = Sequence(Commentary::c_Toss_ElectedBat).ClipsList;
  EXPECT_EQ(alternatives[0].sequenceClips[0].name, "TeamNameVoices/New Zealand");
  EXPECT_EQ(alternatives[0].sequenceClips[1].name, "HasElected");
  EXPECT_EQ(alternatives[1].sequenceClips[0].name, "Other");

  EXPECT_FALSE(sound_->PutTeamNameVoice(Commentary::c_Toss_ElectedBat, "../../x"));
  EXPECT_EQ(alternatives[0].sequenceClips[0].name, "TeamNameVoices/New Zealand")
      << "an unknown name changes nothing";
}

// The language in use is the list written; a situation without clips gets the voice alone, and
// one the lists do not hold is left as it is.
TEST_F(TeamVoices, TheLanguageInUseAndSparseContentAreServed) {
  // The pointer is switched directly, without a saved setting, and Sequence follows it from here
  // on.
  sound_->UnderUseCommentarySequences = &sound_->hindiCommentarySequences;
  // One alternative that holds no clips: there is no slot to replace, so the voice has to be added
  // and the size goes from 0 to 1.
  Sequence(Commentary::c_Toss_ElectedBowl).ClipsList = {Alternative{}};
  ASSERT_TRUE(sound_->PutTeamNameVoice(Commentary::c_Toss_ElectedBowl, "New Zealand"));
  ASSERT_EQ(Sequence(Commentary::c_Toss_ElectedBowl).ClipsList[0].sequenceClips.size(), 1u);
  EXPECT_EQ(Sequence(Commentary::c_Toss_ElectedBowl).ClipsList[0].sequenceClips[0].name,
            "TeamNameVoices/New Zealand");
  // The same situation in the other list is still empty, which shows that only the language in use
  // was written.
  EXPECT_TRUE(sound_->allCommentarySequences[static_cast<std::size_t>(Commentary::c_Toss_ElectedBowl)]
                  .ClipsList.empty());

  // The result tells whether the name was accepted, not whether a clip was written. All three
  // calls return true with nothing to fill, while an unknown name returns false.
  EXPECT_TRUE(sound_->PutTeamNameVoice(Commentary::c_BowleratRunupMark, "New Zealand"));
  EXPECT_TRUE(sound_->PutTeamNameVoice(Commentary::c_None, "New Zealand"));
  EXPECT_TRUE(sound_->PutTeamNameVoice(Commentary::c_Toss_ElectedBat, "New Zealand"))
      << "no alternative to fill";
}

}  // namespace

namespace {

using platform::AudioSource;
using Clip = PF_SoundManager::SoundClips;

// Lists the clips in the order they were started. Muted plays are logged too, so this is what was
// played, not what could be heard.
std::vector<std::string> Played(const AudioSource& source) {
  std::vector<std::string> names;
  for (const auto& record : source.log()) names.push_back(record.clip);
  return names;
}

// The service as the game makes it: from its template, over the shipped content.
class SoundService : public ::testing::Test {
 protected:
  // The order matters: the data folder and the resource root are set before the service exists,
  // and the templates are registered before GetInstance asks for it. The short step then runs the
  // first frame, in which the crowd music starts.
  SoundService() {
    platform::DataFolder::SetPath(temp_.Path());
    platform::Resources::ResolveRoot(std::nullopt);
    PresentationTemplates::Register(runtime_);
    sound_ = PF_SoundManager::GetInstance();
    runtime_.Step(0.01);
  }
  // The body of a destructor runs before the members are destroyed, so the store is closed while
  // its temporary folder still exists.
  ~SoundService() override { platform::PrefsStore::Instance().Close(); }

  // A situation with one alternative of the given clips, so the spoken order is known.
  void Speak(Commentary type, std::vector<platform::AudioClip> clips) {
    (*sound_->UnderUseCommentarySequences)[static_cast<std::size_t>(type)].ClipsList = {Alternative{clips}};
  }

  // Declared before the runtime and therefore destroyed after it, so the folder outlives
  // everything the runtime holds.
  testing_support::TempFolder temp_;
  platform::Runtime runtime_{{.seed = 3}};
  PF_SoundManager* sound_ = nullptr;
};

// The counts pin the shipped content: adding or removing a sound, a team voice or a situation
// means changing the numbers here as well.
TEST_F(SoundService, TheShippedContentFillsEveryTableAndBothLanguages) {
  ASSERT_NE(sound_, nullptr);
  EXPECT_EQ(sound_->allSoundFiles.size(), 13u);
  EXPECT_EQ(sound_->allMusicFiles.size(), 4u);
  EXPECT_EQ(sound_->teamNameVoices.size(), 15u);
  for (const auto* language : {&sound_->allCommentarySequences, &sound_->hindiCommentarySequences}) {
    ASSERT_EQ(language->size(), 58u);
    for (std::size_t i = 0; i < language->size(); ++i) {
      // Every entry must sit at the index of its own type, since the lists are read by casting the
      // type to an index. An entry out of place would speak the wrong situation.
      EXPECT_EQ(static_cast<std::size_t>((*language)[i]._type), i);
      ASSERT_FALSE((*language)[i].ClipsList.empty()) << i;
      for (const auto& alternative : (*language)[i].ClipsList)
        for (const auto& clip : alternative.sequenceClips) EXPECT_GT(clip.length, 0) << clip.name;
    }
  }
  EXPECT_EQ(sound_->currentMusicClip, PF_SoundManager::MusicClips::k_CrowdMedium) << "the first frame's crowd";
  EXPECT_TRUE(sound_->musicPlayer->isPlaying());
}

// A volume of exactly 1 stands for the player's slider, so 1.0 plays at 0.3 here, while 0.999 is
// taken literally. Callers cannot ask for full volume by passing 1 when the slider is lower.
TEST_F(SoundService, EffectVolumeOneMeansTheSettingAndTheSwitchMutes) {
  platform::SecurePrefs::SetFloat("INGameFXSlider", 0.3f);
  sound_->PlaySoundEffect(Clip::k_BallHitGround, 1.0f);
  EXPECT_FLOAT_EQ(sound_->sfxPlayer->log().back().volume, 0.3f);
  sound_->PlaySoundEffect(Clip::k_BallHitGround, 0.999f);
  EXPECT_FLOAT_EQ(sound_->sfxPlayer->log().back().volume, 0.999f);
  // Switched off, the effect is still played and logged, only muted, so the log keeps its entry.
  platform::SecurePrefs::SetInt("INGameFX", 0);
  sound_->PlaySoundEffect(Clip::k_WicketsBold, 1.0f);
  EXPECT_TRUE(sound_->sfxPlayer->log().back().muted);
  EXPECT_EQ(sound_->sfxPlayer->log().back().clip, "Sounds/WicketsBold");

  platform::SecurePrefs::SetInt("Crowd", 0);
  sound_->PlaySoundEffect2(Clip::k_CrowdClap);
  EXPECT_TRUE(sound_->sfxPlayer2->log().back().muted) << "the second channel follows the crowd's switch";
}

// Four1 lasts one second and is cut at 0.5, so Four2 never starts. Field1 then runs from 0.5 to
// 1.5 and Field2 to 2.5, which leaves time within the 3 seconds for the type to return to c_None.
TEST_F(SoundService, ANewRequestCutsTheOneBeingSpokenAndStartsFromItsFirstClip) {
  Speak(Commentary::c_Runs_Four, {{"Four1", 1.0f}, {"Four2", 1.0f}});
  Speak(Commentary::c_GoodFielding, {{"Field1", 1.0f}, {"Field2", 1.0f}});
  sound_->PlayCommentarySequence(Commentary::c_Runs_Four);
  runtime_.RunFor(0.5);
  sound_->PlayCommentarySequence(Commentary::c_GoodFielding);
  runtime_.RunFor(3.0);
  EXPECT_EQ(Played(*sound_->commentaryPlayer), (std::vector<std::string>{"Four1", "Field1", "Field2"}));
  EXPECT_EQ(sound_->currentCommentarySequenceType, Commentary::c_None) << "silent once spoken";
}

// The first clip starts with the request itself, while moving on to the next needs scaled time. At
// scale 0 the 2 seconds bring nothing more; back at scale 1, one second is enough to get past the
// 0.5 second Intro1.
TEST_F(SoundService, WhilePausedOnlyTheFirstClipIsSpoken) {
  Speak(Commentary::c_Toss_Introduction, {{"Intro1", 0.5f}, {"Intro2", 0.5f}});
  runtime_.SetTimeScale(0);
  sound_->PlayCommentarySequence(Commentary::c_Toss_Introduction);
  // Asking for commentary must not set the game going again.
  EXPECT_EQ(runtime_.timeScale(), 0.0f);
  runtime_.RunFor(2.0);
  EXPECT_EQ(Played(*sound_->commentaryPlayer), std::vector<std::string>{"Intro1"});
  runtime_.SetTimeScale(1);
  runtime_.RunFor(1.0);
  EXPECT_EQ(Played(*sound_->commentaryPlayer), (std::vector<std::string>{"Intro1", "Intro2"}));
}

// The switch is read for each clip as it starts. Dot1 starts with it off and is logged as muted;
// it is turned on at 0.5, and Dot2, starting at about 1.0, is heard.
TEST_F(SoundService, CommentarySwitchedOffStillAdvancesMuted) {
  Speak(Commentary::c_DotBall, {{"Dot1", 1.0f}, {"Dot2", 1.0f}});
  platform::SecurePrefs::SetInt("Commentary", 0);
  sound_->PlayCommentarySequence(Commentary::c_DotBall);
  runtime_.RunFor(0.5);
  platform::SecurePrefs::SetInt("Commentary", 1);
  runtime_.RunFor(1.0);
  const auto& log = sound_->commentaryPlayer->log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(log[0].muted);
  EXPECT_FALSE(log[1].muted) << "switched on mid-sequence, the rest is heard";
}

TEST_F(SoundService, TheSavedLanguageChoosesTheListAndAnUnknownOneKeepsIt) {
  struct Case {
    const char* saved;
    const std::vector<PF_SoundManager::CommentarySequences>* expected;
  };
  // The order of the cases carries the test: the unknown language comes right after Hindi, so the
  // expected list is the one already in use. English comes last to show that the choice can change
  // back.
  for (const Case c : {Case{"Hindi", &sound_->hindiCommentarySequences}, Case{"Klingon", &sound_->hindiCommentarySequences},
                       Case{"English", &sound_->allCommentarySequences}}) {
    platform::PlainPrefs::SetString("CommentryLanguage", c.saved);
    sound_->CommentrySelection();
    EXPECT_EQ(sound_->UnderUseCommentarySequences, c.expected) << c.saved;
  }
}

TEST(SoundServiceContent, ABrokenFileLeavesTheServiceSilentWithoutACrash) {
  testing_support::TempFolder assets;
  std::filesystem::create_directories(assets.Path() / "Sound");
  // The text is well-formed JSON, but the effect's name is a number where a string belongs. The
  // stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the service loads it.
  std::ofstream(assets.Path() / "Sound/PF_SoundManager.json") << R"({"effects": [{"name": 3}]})";
  platform::Resources::SetRoot(assets.Path());
  platform::Runtime runtime({.seed = 1});
  PresentationTemplates::Register(runtime);
  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->allSoundFiles.empty());
  // Both requests find empty tables; they must return quietly and leave no entry in either
  // player's log.
  sound->PlaySoundEffect(Clip::k_SixAudience, 1.0f);
  sound->PlayCommentarySequence(Commentary::c_Runs_Six);
  runtime.RunFor(1.0);
  EXPECT_TRUE(sound->sfxPlayer->log().empty());
  EXPECT_TRUE(sound->commentaryPlayer->log().empty());
  // The resource root is static and outlives this test, so it is resolved again for those that
  // follow.
  platform::Resources::ResolveRoot(std::nullopt);
}

}  // namespace
