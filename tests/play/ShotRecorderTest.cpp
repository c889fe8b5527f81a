// The shot recorder: the sampling clock against the stroke clip's events, the frame the samples
// are stored in, and the file it writes, which the catalogue's loader reads back.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/PersistentFiles.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/TempFolder.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "play/ShotRecorder.h"

namespace {

using Name = BattingShotSelection::BattingShotName;

// Clips "Cut_0" and "Cut_3" whose stroke proper runs from 0.1 s to 0.6 s of animation time.
std::shared_ptr<const platform::AnimatorController> StrokeClip() {
  // Both trigger states play the single Cut_0 clip, so a recording of version 0 or version 3 sees
  // the same event times. The clip carries events and no motion, which leaves the bat wherever the
  // fixture puts it.
  auto parsed = platform::AnimatorController::Parse(R"({
    "parameters": [{"name": "Cut_0", "type": "trigger"}, {"name": "Cut_3", "type": "trigger"}],
    "clips": [{"name": "Idle", "length": 1},
              {"name": "Cut_0", "length": 1.0, "events": [{"time": 0, "method": "EventStart"},
               {"time": 0.1, "method": "ShotStart"}, {"time": 0.35, "method": "ShotCenter"},
               {"time": 0.6, "method": "ShotEnd"}]}],
    "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Idle", "loop": true},
                {"name": "Cut_0", "clip": "Cut_0", "exit": "Idle"}, {"name": "Cut_3", "clip": "Cut_0", "exit": "Idle"}],
      "transitions": [{"from": "Any", "to": "Cut_0", "conditions": [{"trigger": "Cut_0"}]},
                      {"from": "Any", "to": "Cut_3", "conditions": [{"trigger": "Cut_3"}]}]}]})");
  return parsed ? std::make_shared<const platform::AnimatorController>(std::move(*parsed)) : nullptr;
}

class Recording : public ::testing::Test {
 protected:
  Recording() : runtime(platform::RuntimeOptions{5}) {
    platform::DataFolder::SetPath(folder.Path());
    platform::SceneObject& parent = runtime.CreateObject("BatsmanParent");
    parent.SetPosition(glm::vec3(1, 0, -9));
    // The quarter turn lays the parent's local z along world x. The bat, offset (0.5, 0.8, 0.8)
    // from the parent in world space, therefore sits at (-0.8, 0.8, 0.5) in the parent's frame, so
    // samples stored in world axes would show up at once.
    parent.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    platform::SceneObject& model = runtime.CreateObject("Batsman", &parent);
    recorder = &model.AddComponent<ShotRecorder>();
    recorder->animator = &model.AddComponent<platform::Animator>(StrokeClip());
    recorder->immediateParent = &parent;
    recorder->bat = &runtime.CreateObject("Bat", &model);
    recorder->bat->SetPosition(glm::vec3(1.5f, 0.8f, -8.2f));
    recorder->shotCat = Name::Cut;
    recorder->shotUnlocked = true;
    runtime.Step();
  }

  // Plays the clip until the stroke proper has ended.
  void Record() {
    recorder->RecordFrames();
    // Two waits are needed because `start` is false before the stroke begins; waiting only for
    // false would succeed before a single sample was taken. A failed assertion here returns from
    // this helper only, and the calling test carries on.
    ASSERT_TRUE(runtime.RunUntil([&] { return recorder->start; }, 1));
    ASSERT_TRUE(runtime.RunUntil([&] { return !recorder->start; }, 20));
  }

  // Declared ahead of the runtime so that it is built first and destroyed last; the folder behind
  // the data path then exists for as long as the scene does.
  testing_support::TempFolder folder;
  platform::Runtime runtime;
  ShotRecorder* recorder = nullptr;
};

TEST_F(Recording, SamplesTheStrokeProperAtItsRateInSlowMotion) {
  struct Case {
    int fpsOverride;
    int expected;
  };
  // 0.5 s of animation time.
  for (const Case k : {Case{-1, 60}, Case{30, 15}}) {
    SCOPED_TRACE(k.fpsOverride);
    recorder->fps = 120;
    // An override of -1 leaves the recorder's own 120 a second in force, giving 120 * 0.5 = 60
    // samples, while 30 replaces it and gives 15. One recorder serves both cases, so leftovers
    // from the first would break the second's counts.
    recorder->battingShotInformation.fpsOverride = k.fpsOverride;
    Record();
    const auto& record = recorder->battingShotInformation;
    EXPECT_NEAR(record.playFramesCount, k.expected, 2);
    EXPECT_EQ(record.batPositions.size(), static_cast<std::size_t>(record.playFramesCount));
    EXPECT_EQ(record.batRotation.size(), record.batPositions.size());
    EXPECT_EQ(record.batQuaternions.size(), record.batPositions.size());
    EXPECT_EQ(record.centerFrame, record.firstFrameStartPos);
    EXPECT_FLOAT_EQ(runtime.timeScale(), 1.0f) << "slow motion only while recording";
    EXPECT_EQ(recorder->swingListOrig.size(), record.batPositions.size()) << "a bat copy per sample";
  }
}

TEST_F(Recording, RecordingTwiceGivesTheSameSamplesInTheParentsFrame) {
  Record();
  // Taken by value, since the next recording writes over the same member; a reference would
  // compare the second recording with itself.
  const auto first = recorder->battingShotInformation;
  Record();
  const auto& second = recorder->battingShotInformation;
  EXPECT_NEAR(static_cast<double>(second.batPositions.size()), static_cast<double>(first.batPositions.size()), 1)
      << "the second recording replaces the first";
  EXPECT_EQ(second.batRotation.size(), second.batPositions.size());
  EXPECT_EQ(second.batQuaternions.size(), second.batPositions.size());
  ASSERT_FALSE(second.batPositions.empty());
  const glm::vec3 local = recorder->immediateParent->InverseTransformPoint(recorder->bat->position());
  EXPECT_LT(glm::distance(second.batPositions.front(), local), 1e-4f);
  EXPECT_NEAR(local.z, 0.5f, 1e-4f) << "the bat 0.5 ahead of the parent along its turned axis";
  // The swing copies are built back from the stored samples, so the first must land on the bat's
  // world position again, undoing the change into the parent's frame.
  recorder->CreateBatSwing();
  ASSERT_EQ(recorder->swingList.size(), second.batPositions.size());
  EXPECT_LT(glm::distance(recorder->swingList.front()->position(), recorder->bat->position()), 1e-4f);
}

TEST_F(Recording, TheSavedFileIsOneVersionOfTheShotData) {
  // The version number picks the file name, Cut_3.txt, and must come back as the record's index.
  recorder->shotVersion = 3;
  Record();
  ASSERT_TRUE(recorder->SaveGeneratedSwingToFile());
  const auto text = platform::PersistentFiles::ReadAllText("Cut_3.txt");
  ASSERT_TRUE(text);
  BattingShotSelection::BattingShotInformation read;
  ASSERT_TRUE(platform::Json::FromText(*text, read).ok);
  EXPECT_EQ(read.parentName, Name::Cut);
  EXPECT_EQ(read.index, 3);
  EXPECT_TRUE(read.unlocked);
  // Exact equality: the positions must survive being written as text without rounding.
  EXPECT_EQ(read.batPositions, recorder->battingShotInformation.batPositions);
  // Offset 0 is the opening brace, so offset 1 means parentName is the first member with no white
  // space before it.
  EXPECT_EQ(text->find("\"parentName\""), 1u) << "members in the record's order";
}

}  // namespace
