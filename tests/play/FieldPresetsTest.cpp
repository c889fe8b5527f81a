// The field presets: the shipped data, placing a preset for either hand, the ring, the field
// setter's label, availability and stepping, the computer's field, and broken preset files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>

#include "data/MatchData.h"
#include "data/PlayerCharacteristics.h"
#include "hud/GUIManager.h"
#include "match/DeliveryScene.h"
#include "match/GameplayScene.h"
#include "platform/Log.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "presentation/ActionReplayManager.h"

namespace {

using testing_support::DeliveryScene;
using FieldData = FielderManager::FieldData;

// Places field presets on a built scene and reads back where the fielders stand, which of them
// count as inside the ring and what the field setter displays. The tests reach the manager through
// its singleton, so a scene has to exist before the first call here. Snapshots of spots and ring
// flags are taken before and after SetField, stepping, the computer's choice or a change of the
// striker's hand, and then compared. The last part loads damaged preset files through a bare
// runtime, with the asset root moved to a scratch folder and put back afterwards.
FielderManager& Field() {
  return *FielderManager::Instance();
}

// Copies the actual positions, in fielder order, so a snapshot stays valid for comparison after
// the field has been moved.
std::vector<glm::vec3> Spots() {
  std::vector<glm::vec3> spots;
  for (const FielderAI* fielder : Field().fielders) spots.push_back(fielder->object().position());
  return spots;
}

// Reads the stored flags and does not measure the positions again, which lets a test notice flags
// that were kept while the fielders moved.
std::vector<bool> Rings() {
  std::vector<bool> rings;
  for (const FielderAI* fielder : Field().fielders) rings.push_back(fielder->isInsideRing);
  return rings;
}

// Changes only the striker's data. Nobody moves until SetField or AdjustField is called.
void SetStrikerHand(DeliveryScene& scene, bool lefty) {
  scene.controller()
      .battingShotSelection->brControl->batsmanCharacteristics->batsmanPlayerData->playerBattingData
      .batsmanType = lefty ? PF_PlayerBattingData::BatsmanType::LHB : PF_PlayerBattingData::BatsmanType::RHB;
}

TEST(FieldPresets, TheShippedPresetsAreNumberedTypedAndFitTheGround) {
  DeliveryScene scene;
  const FielderManager& field = Field();
  ASSERT_EQ(field.fielders.size(), 9u) << "the nine fielders of the scene";
  // Fatal on a mismatch, because the loop below indexes all fifteen entries.
  ASSERT_EQ(field.availablFields.size(), 15u);
  EXPECT_EQ(field.powerPlayFieldsForStadium.size(), 5u);
  EXPECT_EQ(field.moderateFieldsForStadium.size(), 4u);
  // The three lists split the presets 5, 4 and 6, while the types change at ids 5 and 12. The last
  // list therefore mixes types: ids 9 to 11 are normal and 12 to 14 defensive.
  EXPECT_EQ(field.normalFieldsForStadium.size(), 6u);
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    const FieldData& preset = field.availablFields[static_cast<std::size_t>(i)];
    EXPECT_EQ(preset.id, i);
    EXPECT_EQ(preset.stadiumName, "roma");
    const int expectedType = i < 5    ? FielderManager::kPowerPlayField
                             : i < 12 ? FielderManager::kNormalField
                                      : FielderManager::kDefensiveField;
    EXPECT_EQ(preset.fieldType, expectedType);
    int outside = 0;
    for (const glm::vec3& p : preset.fieldPositions) {
      // Measured on the ground plane, with 2 to spare inside the boundary.
      EXPECT_LT(glm::length(glm::vec2(p.x, p.z)), GameplayScene::kBoundaryRadius - 2);
      if (!FielderManager::IsInsideRing(p, field.centerPoint)) ++outside;
    }
    if (preset.fieldType == FielderManager::kPowerPlayField) {
      EXPECT_LE(outside, 2);
    }
  }
  EXPECT_EQ(field.fieldIndex, 0);
  EXPECT_EQ(field.FieldUnderUse, 0) << "the scene starts on the first preset";
  EXPECT_EQ(field.fielders[0]->defaultPosition, field.availablFields[0].fieldPositions[0]);
}

TEST(FieldPresets, ATestMatchStepsThroughItsOwnNumberedSets) {
  DeliveryScene scene(MatchMode::TestMatch);
  scene.NewMatch();
  FielderManager& field = Field();
  // Index 2 is used below, so at least three sets are needed.
  ASSERT_GE(field.testMatchFieldsForStadium.size(), 3u);
  ASSERT_EQ(field.availablFields.size(), field.testMatchFieldsForStadium.size());
  EXPECT_EQ(field.normalFieldsForStadium.size(), 6u) << "the standard lists stay filled";
  GUIManager& display = *GUIManager::Instance();
  // Switched off first so that a SetField which turned it on would show. In a limited-overs match
  // the same index does turn it on, since preset 2 is a power-play field.
  display.FieldSetterOKBtn->SetActive(false);
  field.SetField(2, true);
  // The label counts from one: index 2 reads as set 3.
  EXPECT_EQ(display.FieldTypeName->text(), "FIELD SET 3");
  EXPECT_FALSE(display.FieldSetterOKBtn->activeSelf()) << "no availability rule in a test match";
  field.PreviousFieldSetting();
  // SetField(2) does not move fieldIndex, which still stands at 0, so one step back wraps to the
  // last set. Had it moved to 2, the step would give 1.
  EXPECT_EQ(field.fieldIndex, static_cast<int>(field.availablFields.size()) - 1);
}

TEST(FieldPresets, ALeftHandedStrikerGetsEveryPresetMirroredWithTheSameRing) {
  DeliveryScene scene;
  scene.NewMatch();
  FielderManager& field = Field();
  for (int i = 0; i < static_cast<int>(field.availablFields.size()); ++i) {
    SCOPED_TRACE(i);
    // The previous pass left the striker left-handed, so the right hand has to be restored before
    // the reference snapshot.
    SetStrikerHand(scene, false);
    field.SetField(i, true);
    const auto right = Spots();
    const auto rightRings = Rings();
    SetStrikerHand(scene, true);
    field.SetField(i, true);
    const auto left = Spots();
    for (std::size_t f = 0; f < right.size(); ++f) {
      // Only x changes sign. A fielder on the centre line gives -0, which compares equal to 0.
      EXPECT_EQ(left[f], glm::vec3(-right[f].x, right[f].y, right[f].z));
      // The default position must be mirrored together with the current one, or the two would
      // disagree about where he belongs.
      EXPECT_EQ(field.fielders[f]->defaultPosition, left[f]);
    }
    EXPECT_EQ(Rings(), rightRings);
  }
}

TEST(FieldPresets, TheRingHoldsWhatStandsStrictlyWithin30OfItsCentre) {
  // Off the origin on purpose: (22, 0, 23) is about 31.8 from the origin but 29.7 from this
  // centre, so measuring from the wrong point fails.
  const glm::vec3 centre(1, 0, 2);
  const struct {
    glm::vec3 at;
    bool inside;
  } cases[] = {
      {{1, 0, 2}, true},   {{30.99f, 0, 2}, true}, {{31, 0, 2}, false}, {{1, 0, -28}, false},
      {{22, 0, 23}, true}, {{1, 29.5f, 2}, true},  {{1, 31, 2}, false}, {{-60, 0, 0}, false},
  };
  // The limit itself is outside: x = 31 is exactly 30 away. Height counts too, as the point 31
  // above the ground is 29 beyond none of the flat limits yet lies outside, being 31 from the
  // centre.
  for (const auto& c : cases)
    EXPECT_EQ(FielderManager::IsInsideRing(c.at, centre), c.inside)
        << c.at.x << " " << c.at.y << " " << c.at.z;
}

TEST(FieldPresets, AvailabilityFollowsTheOversBowled) {
  using M = std::optional<std::string>;
  constexpr int kDef = FielderManager::kDefensiveField, kPP = FielderManager::kPowerPlayField,
                kNorm = FielderManager::kNormalField;
  // Normal fields open at 20% of the innings and defensive ones at 80%, both limits included: 4
  // and 16 overs of 20, 10 and 40 of 50. Two-over matches differ, with both types opening after
  // the first over, so a defensive field is free at 50%. An unknown type such as 7 is treated like
  // a normal field.
  const struct {
    int type;
    float percent;
    int overs;
    // An empty optional means the preset may be used now.
    M message;
  } cases[] = {
      {kNorm, 0, 2, "Available After 1st Over"},
      {kDef, 0, 2, "Available After 1st Over"},
      {kPP, 0, 2, std::nullopt},
      {kNorm, 50, 2, std::nullopt},
      {kDef, 50, 2, std::nullopt},
      {kNorm, 0, 5, "Available After 1 Over"},
      {kDef, 0, 5, "Available After 4 Overs"},
      {kNorm, 19.9f, 20, "Available After 4 Overs"},
      {kDef, 0, 20, "Available After 16 Overs"},
      {kPP, 0, 20, std::nullopt},
      {kNorm, 20, 20, std::nullopt},
      {kDef, 20, 20, "Available After 16 Overs"},
      {kDef, 79.9f, 20, "Available After 16 Overs"},
      {kDef, 80, 20, std::nullopt},
      {kNorm, 0, 50, "Available After 10 Overs"},
      {kDef, 40, 50, "Available After 40 Overs"},
      {7, 0, 20, "Available After 4 Overs"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FielderManager::UnavailableMessage(c.type, c.percent, c.overs), c.message)
        << "type " << c.type << " at " << c.percent << "% of " << c.overs;
}

TEST(FieldPresets, TheSetterShowsTheLabelAndHoldsBackWhatIsNotYetAvailable) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  // Twenty overs put the two limits at 4 and 16 overs, which the labels below spell out.
  match.totalOvers = 20;
  FielderManager& field = Field();
  GUIManager& display = *GUIManager::Instance();
  // The message's parent is what gets shown or hidden, so the text alone does not tell whether the
  // player sees it.
  platform::SceneObject& frame = *display.FieldAvailableAfter->object().parent();

  // No ball has been faced yet, so preset 9, a normal one, is shown by name but cannot be
  // confirmed.
  field.SetField(9, true);
  EXPECT_EQ(display.FieldTypeName->text(), "NORMAL");
  EXPECT_FALSE(display.FieldSetterOKBtn->activeSelf());
  EXPECT_TRUE(frame.activeSelf());
  EXPECT_EQ(display.FieldAvailableAfter->text(), "Available After 4 Overs");

  field.SetField(13, true);
  EXPECT_EQ(display.FieldTypeName->text(), "DEFENSIVE");
  EXPECT_EQ(display.FieldAvailableAfter->text(), "Available After 16 Overs");

  // Comes after two held-back presets, so it also proves that the button returns and the message
  // frame goes away.
  field.SetField(2, true);
  EXPECT_EQ(display.FieldTypeName->text(), "POWERPLAY");
  EXPECT_TRUE(display.FieldSetterOKBtn->activeSelf());
  EXPECT_FALSE(frame.activeSelf());
  EXPECT_EQ(field.FieldUnderUse, 2);
  EXPECT_EQ(ActionReplayManager::instance()->ball_parameters.fieldData.id, 2)
      << "the ball's record keeps the field";

  // Progress is taken from the balls faced: 102 of 120 is 85%, past the defensive limit.
  match.BattingTeam()->BallsFaced = 6 * 17;
  field.SetField(13, true);
  EXPECT_TRUE(display.FieldSetterOKBtn->activeSelf()) << "from 80% on every preset may be applied";
}

TEST(FieldPresets, AnIndexOutsideThePresetsIsIgnored) {
  DeliveryScene scene;
  scene.NewMatch();
  FielderManager& field = Field();
  // A known valid preset goes first, so that an ignored index can be seen to leave both the number
  // and the spots alone.
  field.SetField(4, true);
  const auto spots = Spots();
  // Just below the range, just past its end and far beyond it.
  for (int index : {-1, 15, 1000}) {
    // Opened anew for each index, so a warning from an earlier pass cannot satisfy this one.
    platform::LogCapture capture;
    field.SetField(index, true);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "not among")) << index;
    EXPECT_EQ(field.FieldUnderUse, 4);
    EXPECT_EQ(Spots(), spots);
  }
}

TEST(FieldPresets, SteppingWrapsAndKeepsTheWaitingPoses) {
  DeliveryScene scene;
  scene.NewMatch();
  FielderManager& field = Field();
  const auto rings = Rings();
  // Written directly, which moves nobody; the fielders follow at the next step.
  field.fieldIndex = 14;
  field.NextFieldSetting();
  EXPECT_EQ(field.fieldIndex, 0);
  field.PreviousFieldSetting();
  EXPECT_EQ(field.fieldIndex, 14);
  EXPECT_EQ(field.FieldUnderUse, 14);
  // The fielders now stand on preset 14, yet their flags still describe the field from before the
  // stepping.
  EXPECT_EQ(Rings(), rings) << "stepping keeps each fielder's ring membership";
  field.PreviousFieldSetting();
  EXPECT_EQ(field.fieldIndex, 13);
  EXPECT_EQ(field.fielders[0]->defaultPosition, field.availablFields[13].fieldPositions[0]);
  // SetField on the index already reached is the confirmation: it decides the ring flags from the
  // new spots.
  field.SetField(field.fieldIndex, true);
  std::vector<bool> placed;
  for (const glm::vec3& p : field.availablFields[13].fieldPositions)
    placed.push_back(FielderManager::IsInsideRing(p, field.centerPoint));
  EXPECT_EQ(Rings(), placed) << "confirming decides it";
}

TEST(FieldPresets, TheComputersPresetMovesTheSettersIndex) {
  DeliveryScene scene;
  scene.NewMatch();
  FielderManager& field = Field();
  GUIManager& display = *GUIManager::Instance();
  field.SetField(0, true);
  // Kept as a copy, since the text object itself may change afterwards.
  const std::string label = display.FieldTypeName->text();
  field.SetFieldFOrAI(field.availablFields[7]);
  // Unlike SetField, the computer's call moves the setter's index too, so the next step goes on
  // from 7 to 8.
  EXPECT_EQ(field.fieldIndex, 7);
  EXPECT_EQ(field.FieldUnderUse, 7);
  EXPECT_EQ(display.FieldTypeName->text(), label) << "the label is not touched";
  EXPECT_EQ(ActionReplayManager::instance()->ball_parameters.fieldData.id, 7);
  EXPECT_EQ(field.fielders[3]->defaultPosition, field.availablFields[7].fieldPositions[3]);
  field.NextFieldSetting();
  EXPECT_EQ(field.fieldIndex, 8);
}

TEST(FieldPresets, TheComputerDrawsItsFieldByTheInningsProgress) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  match.totalOvers = 20;
  FielderManager& field = Field();
  MatchData& board = *MatchData::Instance();
  // Of 120 balls these are 0%, 20%, 50% and 85%. The ranges are the power-play, moderate and
  // normal lists; at exactly 20% the power-play list is still in use.
  const struct {
    int balls;
    int first, last;
  } cases[] = {{0, 0, 4}, {6 * 4, 0, 4}, {6 * 10, 5, 8}, {6 * 17, 9, 14}};
  for (const auto& c : cases) {
    // Repeated because the choice may differ from call to call; the range has to hold for each
    // result.
    for (int draw = 0; draw < 8; ++draw) {
      match.BattingTeam()->BallsFaced = c.balls;
      board.GetFieldForAI();
      EXPECT_GE(field.FieldUnderUse, c.first) << c.balls;
      EXPECT_LE(field.FieldUnderUse, c.last) << c.balls;
      EXPECT_EQ(field.fieldIndex, field.FieldUnderUse);
    }
  }
}

TEST(FieldPresets, ThreeBigHitsInARowChangeTheComputersFieldBeforeTheNextBall) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  match.totalOvers = 20;
  match.savedMatchLoaded = true;  // no introductions of batsman and bowler
  FielderManager& field = Field();
  Controller& c = scene.controller();
  const auto nextBall = [&](int runs) {
    // All three remembered balls get fresh records, so nothing but the runs is left over from
    // earlier play.
    for (auto* ball : {&match.PreviousBallDataStats, &match.SecondPreviousBallDataStats,
                       &match.ThirdPreviousBallDataStats}) {
      *ball = std::make_shared<PerBallData>();
      (*ball)->runsScored = runs;
    }
    // Preset 14 lies outside the 0 to 4 used early in an innings, so a change made by the computer
    // cannot be mistaken for the starting field.
    field.SetField(14, true);
    c.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
    // Gives the scene a moment to run, since the choice need not have been made when NextBall
    // returns.
    scene.runtime.RunFor(0.1);
  };
  nextBall(3);
  EXPECT_EQ(field.FieldUnderUse, 14) << "three balls of three runs leave the field";
  nextBall(4);
  EXPECT_LE(field.FieldUnderUse, 4) << "a power-play preset early in the innings";
}

TEST(FieldPresets, ANewStrikersHandReplacesThePresetInUse) {
  DeliveryScene scene;
  scene.NewMatch();
  FielderManager& field = Field();
  field.SetField(6, true);
  const auto right = Spots();
  SetStrikerHand(scene, true);
  // No index is passed: the preset in use, 6, is laid out again for the hand the striker has now.
  field.AdjustField();
  EXPECT_EQ(Spots()[2], glm::vec3(-right[2].x, right[2].y, right[2].z));
  // From here the hand changes back to right, but the mirrored spots must survive AdjustField.
  ActionReplayManager::instance()->isInReplayMode = true;
  SetStrikerHand(scene, false);
  field.AdjustField();
  EXPECT_EQ(Spots()[2].x, -right[2].x) << "a replay keeps the spots";
}

TEST(FieldPresets, TheWholeFieldOperationsLeaveTheAppendedBowlerAlone) {
  DeliveryScene scene;
  MatchController& match = scene.NewMatch();
  FielderManager& field = Field();
  FielderAI& bowler = *scene.controller().GetCurrentBowlerFieldComponent();
  field.fielders.push_back(&bowler);
  // Pose and ring flag are made to disagree, so any operation that derived his pose from the ring
  // would visibly switch it off.
  bowler.animator->SetBool("FielderReadyToCatch", true);
  bowler.isInsideRing = false;
  field.SetField(0, true);
  field.SetIdleAnimationStateOfAllFielders();
  for (std::size_t i = 0; i < 9; ++i)
    EXPECT_EQ(field.fielders[i]->animator->GetBool("FielderReadyToCatch"), field.fielders[i]->isInsideRing)
        << i;
  EXPECT_TRUE(bowler.animator->GetBool("FielderReadyToCatch")) << "the tenth keeps his pose";
  field.SetStraightIdleAnimationStateOfAllFielders();
  EXPECT_FALSE(field.fielders[0]->animator->GetBool("FielderReadyToCatch"));
  EXPECT_TRUE(bowler.animator->GetBool("FielderReadyToCatch"));

  field.EnableAllFielders();
  // The argument decides about the bowler's fielder component only: true leaves it enabled, false
  // disables it. His object stays active either way, while the others' objects are switched off.
  field.DisableAllFielders(true);
  EXPECT_FALSE(field.fielders[4]->object().activeSelf());
  EXPECT_TRUE(bowler.enabled()) << "the bowler's fielder stays on";
  EXPECT_TRUE(bowler.object().activeSelf());
  field.DisableAllFielders(false);
  EXPECT_FALSE(bowler.enabled());
  EXPECT_TRUE(bowler.object().activeSelf()) << "the bowler himself stays on the field";
  field.EnableAllFielders();
  EXPECT_TRUE(field.fielders[4]->object().activeSelf());
  scene.runtime.Step();  // the fielders start

  // Moved off his place so that the reset has something to undo.
  field.fielders[4]->object().SetPosition({1, 0, 1});
  field.ResetFielders();
  EXPECT_EQ(field.fielders[4]->object().position(), field.availablFields[0].fieldPositions[4]);
  EXPECT_EQ(field.fielders[4]->fielderMode, FielderAI::FielderMode::fm_Idle);

  // Dressing: the fielder who shows the bowler is passed over and the rest take the eleven in order.
  const PlayerList& eleven = match.BowlingTeam()->Playing11;
  field.fielders[1]->MyCharacteristics->player = match.bowler;
  field.SetFieldersPlayerCharacterstics(eleven);
  EXPECT_EQ(field.fielders[0]->MyCharacteristics->player, eleven[0]);
  EXPECT_EQ(field.fielders[1]->MyCharacteristics->player, match.bowler);
  EXPECT_EQ(field.fielders[2]->MyCharacteristics->player, eleven[1]);
  // The lookup goes by the player a fielder currently shows, so eleven[1] is found at fielder 2,
  // one place later than his number in the list.
  EXPECT_EQ(field.GetFielderTransform(*eleven[1]), &field.fielders[2]->object());
  EXPECT_EQ(field.GetFielderTransform(*match.bowler), &field.fielders[1]->object());
}

// Presets as written into a scratch asset folder.
class BrokenPresets : public testing::Test {
 protected:
  // The root is shared by whatever loads resources, so TearDown has to restore the shipped folder
  // for the tests that follow.
  void SetUp() override { platform::Resources::SetRoot(assets_.Path()); }
  void TearDown() override { platform::Resources::SetRoot(CRICKET_ASSETS_DIR); }

  // Takes the resource path without its extension and creates missing folders. The stream is a
  // temporary, closed at the end of its statement, so the text is on disk before anything loads
  // it.
  void Write(const std::string& path, const std::string& text) {
    const auto file = assets_.Path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Gives well-formed JSON whatever the number of positions, so a preset with 8 or 10 is rejected
  // for its count alone. Zero gives an empty list.
  static std::string Preset(int id, int positions) {
    std::string list;
    for (int i = 0; i < positions; ++i) list += std::string(i ? "," : "") + R"({"x": 1, "y": 0, "z": 2})";
    return R"({"id": )" + std::to_string(id) +
           R"(, "stadiumName": "roma", "fieldType": 1, "fieldPositions": [)" + list + "]}";
  }

  // Destroyed after TearDown has run, so the root no longer points here by then.
  testing_support::TempFolder assets_;
};

TEST_F(BrokenPresets, AreReportedAndLeftOut) {
  // Of the standard files, only this one and normal 9 are whole. The others are cut short, hold 8
  // or 10 positions in place of 9, or carry text as their id.
  Write("FieldGen/roma_Field_powerplay_0", Preset(0, 9));
  Write("FieldGen/roma_Field_powerplay_1", "{\"id\": 1, \"fieldPositions\": [");
  Write("FieldGen/roma_Field_powerplay_2", Preset(2, 8));
  Write("FieldGen/roma_Field_powerplay_3", R"({"id": "three", "fieldPositions": []})");
  Write("FieldGen/roma_Field_moderate_5", Preset(5, 10));
  Write("FieldGen/roma_Field_normal_9", Preset(9, 9));
  Write("FieldGen/TestMatch/roma_Field_testmatch_0", Preset(0, 9));
  Write("FieldGen/TestMatch/roma_Field_testmatch_1", Preset(1, 3));
  // Whole, but never reached: number 2 does not exist and loading stops at the first gap.
  Write("FieldGen/TestMatch/roma_Field_testmatch_3", Preset(3, 9));

  platform::Runtime runtime(platform::RuntimeOptions{3});
  // Must be listening before Build, because the presets are loaded while the manager is being
  // created.
  platform::LogCapture capture;
  FielderManager* field = nullptr;
  runtime.Build([&] { field = &runtime.CreateObject("Field").AddComponent<FielderManager>(); });
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->availablFields.size(), 2u);
  EXPECT_EQ(field->availablFields[0].id, 0);
  // Id and index part ways once presets are dropped: id 9 sits at index 1.
  EXPECT_EQ(field->availablFields[1].id, 9);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "roma_Field_powerplay_1\" cannot be read"));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "roma_Field_powerplay_2\" holds 8 positions"));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "roma_Field_powerplay_3\" cannot be read"));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "roma_Field_moderate_6\" is missing"));
  field->SetFieldFOrAI(field->normalFieldsForStadium.at(0));
  EXPECT_EQ(field->fieldIndex, 1) << "the computer's preset is found by its id among those loaded";

  // The mode decides which list becomes the available one, so it is set before loading. It is put
  // back before the fatal check below, which could otherwise leave the test match mode behind for
  // later tests.
  MenuModesController::matchMode = MatchMode::TestMatch;
  field->GetFieldsFromJson("roma");
  MenuModesController::matchMode = MatchMode::None;
  ASSERT_EQ(field->testMatchFieldsForStadium.size(), 1u)
      << "the broken set is left out, the gap ends the list";
  EXPECT_EQ(field->availablFields.size(), 1u);
  // Loading a second time replaces the standard list; appending would make this two.
  EXPECT_EQ(field->powerPlayFieldsForStadium.size(), 1u);
}

}  // namespace
