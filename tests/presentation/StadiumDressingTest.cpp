// The stadium's dressing: detail objects by graphics setting, the boards' depth by the bowler's
// type, the crowd's flip-book figures and the placards' first look.
#include <gtest/gtest.h>

#include <vector>

#include "data/PF_Player.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"
#include "platform/render/Renderer.h"
#include "presentation/CrowdPropsController.h"
#include "presentation/PF_CrowdAnimator.h"
#include "presentation/StadiumAdsAnimation.h"
#include "presentation/StadiumProperties.h"

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own folder and
// runtime. Members are destroyed in reverse order, which takes the runtime down before the folder
// its data path points to.
class StadiumDressing : public ::testing::Test {
 protected:
  // This body runs after both members exist, so the path is set before a test's own code saves or
  // reads a setting.
  StadiumDressing() { platform::DataFolder::SetPath(temp_.Path()); }
  // A destructor's body runs before its members go, so the store is closed while its folder is
  // still there.
  ~StadiumDressing() override { platform::PrefsStore::Instance().Close(); }

  testing_support::TempFolder temp_;
  platform::Runtime runtime_{{.seed = 1}};
};

TEST_F(StadiumDressing, DetailObjectsShowOnlyAboveTheTwoLowerSettings) {
  StadiumProperties& stadium = runtime_.CreateObject("Stadium").AddComponent<StadiumProperties>();
  platform::SceneObject& detail = runtime_.CreateObject("Detail");
  // The null entry checks that an unfilled slot in the list is passed over.
  stadium.TurnOffForLowDevices = {&detail, nullptr};
  struct Case {
    int quality;  // -1: never saved
    bool shown;
  };
  // The order matters: the unsaved case must come first, because a saved value stays for the cases
  // after it. The last 0 follows a 2, so it shows that a visible object is hidden again and not
  // merely left hidden.
  for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, false}, Case{2, true}, Case{0, false}}) {
    if (c.quality >= 0) platform::SecurePrefs::SetInt("GraphicsQuality", c.quality);
    stadium.StadiumQualityOptimization();
    EXPECT_EQ(detail.activeSelf(), c.shown) << c.quality;
  }
}

TEST_F(StadiumDressing, TheBoardsTakeTheDepthOfTheBowlersType) {
  using Type = PF_PlayerBowlingData::BowlerType;
  StadiumAdsAnimation& ads = runtime_.CreateObject("Ads").AddComponent<StadiumAdsAnimation>();
  ads.BowlingSideAds_Zpos = {10, 20, 30};
  platform::SceneObject& board = runtime_.CreateObject("Board");
  // The x of 4 and y of 1 must come through each adjustment unchanged; only z is taken from the
  // list.
  board.SetLocalPosition({4, 1, 0});
  ads.BowlingSideAds = {&board};
  // The three depths are picked by type: the first two types take entry 0, the next two entry 1,
  // and the remaining ones, UNDEFINED included, entry 2.
  const struct {
    Type type;
    float z;
  } cases[] = {{Type::RAF, 10}, {Type::LAF, 10}, {Type::RAMF, 20}, {Type::LAMF, 20},
               {Type::RALS, 30}, {Type::LAOS, 30}, {Type::UNDEFINED, 30}};
  for (const auto& c : cases) {
    PF_Player bowler;
    bowler.playerBowlingData.bowlerType = c.type;
    ads.AdjustBowlingSideAdsPos(bowler);
    EXPECT_EQ(board.localPosition(), glm::vec3(4, 1, c.z)) << static_cast<int>(c.type);
  }
}

TEST_F(StadiumDressing, AFigurePlaysItsFramesOnceOrOnALoop) {
  for (const bool repeat : {false, true}) {
    platform::SceneObject& object = runtime_.CreateObject("Figure");
    // The object stays inactive while the animator gets its renderer, frames and delay, so they
    // are all in place when it is activated.
    object.SetActive(false);
    PF_CrowdAnimator& figure = object.AddComponent<PF_CrowdAnimator>();
    figure.spriteRenderer = &object.AddComponent<platform::Renderer>();
    figure.animationParts = {"F0", "F1", "F2"};
    figure.frameDelay = 0.2f;
    figure.repeat = repeat;
    object.SetActive(true);
    std::vector<int> shown;
    for (int step = 0; step < 5; ++step) {
      // Each run lasts one frameDelay, so the figure moves one frame per step: 0 to 1, then 2,
      // then back to 0 on a loop or resting on 2.
      runtime_.RunFor(0.2);
      shown.push_back(figure.currentPart);
    }
    EXPECT_EQ(shown, repeat ? std::vector<int>({1, 2, 0, 1, 2}) : std::vector<int>({1, 2, 2, 2, 2})) << repeat;
    // Five steps end on index 2 in both modes, so one expected texture serves both.
    EXPECT_EQ(figure.spriteRenderer->material().mainTexture(), "F2");
  }
}

TEST_F(StadiumDressing, ThePlacardsAreColouredAndPrintedOnTheFirstFrame) {
  platform::SceneObject& object = runtime_.CreateObject("Crowd");
  CrowdPropsController& placards = object.AddComponent<CrowdPropsController>();
  placards.fourTexture = "Four";
  placards.sixTexture = "Six";
  placards.outTexture = "Out";
  auto part = [&](const char* name) { return &runtime_.CreateObject(name).AddComponent<platform::Renderer>(); };
  placards.baseMaterial4 = part("Base4");
  placards.baseMaterial6 = part("Base6");
  placards.fourMaterial = part("Face4");
  placards.sixMaterial = part("Face6");
  // A single step is all the placards get before the checks; the test calls none of their methods
  // until SetOutTexture.
  runtime_.Step(0.02);
  EXPECT_EQ(placards.baseMaterial6->material().GetColor("_BaseColor"), platform::Color::Yellow());
  EXPECT_EQ(placards.sixMaterial->material().GetColor("_BaseColor"), platform::Color::Black());
  EXPECT_EQ(placards.baseMaterial4->material().GetColor("_BaseColor"), platform::Color::Red());
  EXPECT_EQ(placards.fourMaterial->material().GetColor("_BaseColor"), platform::Color::White());
  EXPECT_EQ(placards.fourMaterial->material().GetTexture("_BaseMap"), "Four");
  EXPECT_EQ(placards.sixMaterial->material().GetTexture("_BaseMap"), "Six");
  // The out text takes the place of "Six" on the six placard's face.
  placards.SetOutTexture();
  EXPECT_EQ(placards.sixMaterial->material().GetTexture("_BaseMap"), "Out");
}

}  // namespace
