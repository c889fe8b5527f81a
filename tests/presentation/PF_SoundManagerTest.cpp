// The spoken name of a side: a voice resource only for a team of the roster, put into the first
// clip of the first alternative of a situation in the language in use.
#include <gtest/gtest.h>

#include <string>

#include "data/RosterFixture.h"
#include "presentation/PF_SoundManager.h"

namespace {

using testing_support::RosterFixture;
using testing_support::TeamsTable;
using Commentary = PF_SoundManager::CommentarySequenceTypes;
using Alternative = PF_SoundManager::CommentrySequenceClips;

class TeamVoices : public ::testing::Test {
 protected:
  TeamVoices() : fixture_(TeamsTable({{{"Player Name", "Ann Bee"}, {"Team Name", "New Zealand"}}})) {
    fixture_.Roster();
    sound_ = &fixture_.runtime.CreateObject("Sound").AddComponent<PF_SoundManager>();
    sound_->allCommentarySequences.resize(static_cast<std::size_t>(Commentary::c_Toss_ElectedBowl) + 1);
    sound_->hindiCommentarySequences = sound_->allCommentarySequences;
  }
  PF_SoundManager::CommentarySequences& Sequence(Commentary type) const {
    return (*sound_->UnderUseCommentarySequences)[static_cast<std::size_t>(type)];
  }

  RosterFixture fixture_;
  PF_SoundManager* sound_ = nullptr;
};

TEST_F(TeamVoices, OnlyARosterTeamsNameBecomesAVoicePath) {
  EXPECT_EQ(PF_SoundManager::TeamNameVoice("New Zealand"), "TeamNameVoices/New Zealand");
  for (const char* name :
       {"new zealand", "", "../New Zealand", "New Zealand/../../x", "/etc/passwd", "India"})
    EXPECT_EQ(PF_SoundManager::TeamNameVoice(name), std::nullopt) << name;
}

TEST_F(TeamVoices, TheVoiceTakesTheFirstClipOfTheFirstAlternativeOnly) {
  Sequence(Commentary::c_Toss_ElectedBat).ClipsList = {Alternative{{{"Slot"}, {"HasElected"}}},
                                                       Alternative{{{"Other"}}}};
  ASSERT_TRUE(sound_->PutTeamNameVoice(Commentary::c_Toss_ElectedBat, "New Zealand"));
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
  sound_->UnderUseCommentarySequences = &sound_->hindiCommentarySequences;
  Sequence(Commentary::c_Toss_ElectedBowl).ClipsList = {Alternative{}};
  ASSERT_TRUE(sound_->PutTeamNameVoice(Commentary::c_Toss_ElectedBowl, "New Zealand"));
  ASSERT_EQ(Sequence(Commentary::c_Toss_ElectedBowl).ClipsList[0].sequenceClips.size(), 1u);
  EXPECT_EQ(Sequence(Commentary::c_Toss_ElectedBowl).ClipsList[0].sequenceClips[0].name,
            "TeamNameVoices/New Zealand");
  EXPECT_TRUE(sound_->allCommentarySequences[static_cast<std::size_t>(Commentary::c_Toss_ElectedBowl)]
                  .ClipsList.empty());

  EXPECT_TRUE(sound_->PutTeamNameVoice(Commentary::c_BowleratRunupMark, "New Zealand"));
  EXPECT_TRUE(sound_->PutTeamNameVoice(Commentary::c_None, "New Zealand"));
  EXPECT_TRUE(sound_->PutTeamNameVoice(Commentary::c_Toss_ElectedBat, "New Zealand"))
      << "no alternative to fill";
}

}  // namespace
