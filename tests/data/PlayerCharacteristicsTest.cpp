// A player's looks applied to a model by its appearance keys: head, eye and hair variants, the
// facial texture, and the kit by match mode and side.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/PlayerCharacteristics.h"
#include "economy/LockerRoomController.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"
#include "platform/SceneObject.h"
#include "platform/render/Renderer.h"

namespace {

using platform::Renderer;
using platform::SceneObject;

// Builds a model whose child parts the component finds by name; the tests read its head, eye and
// hair lists but never fill them. There are six heads and just three eye objects, which is why
// some tones show no eyes. The facial materials are given by hand after Build, one row per tone.
class Appearance : public ::testing::Test {
 protected:
  void SetUp() override {
    MenuModesController::matchMode = MatchMode::T20;
    runtime.Build([&] {
      match = &runtime.CreateObject("MatchManager").AddComponent<MatchController>();
      model = &runtime.CreateObject("Model");
      Part("Body").SetMaterials({platform::Material("skin"), platform::Material("body")});
      for (const char* hair : {"Hair_1", "Hair_2", "Hair_3"}) Part(hair);
      for (int i = 0; i < 6; ++i) Part("Head_" + std::to_string(i));
      for (int i = 0; i < 3; ++i) Part("Eyez_" + std::to_string(i));
      pads = &Part("Pads");
      looks = &model->AddComponent<PlayerCharacteristics>();
    });
    // Indexed by tone, then by face, and named after both, so a texture such as Faces/5_3 tells
    // which pair was looked up.
    looks->facialMaterials.resize(6);
    for (int tone = 0; tone < 6; ++tone)
      for (int face = 0; face < 4; ++face)
        looks->facialMaterials[static_cast<std::size_t>(tone)].materials.push_back(
            "Faces/" + std::to_string(tone) + "_" + std::to_string(face));
    match->myTeam = std::make_shared<CurrentMatchTeam>();
    match->myTeam->TeamName = "India";
  }
  // matchMode is static and outlives the fixture, so a mode left set here would reach the next
  // test.
  void TearDown() override { MenuModesController::matchMode = MatchMode::None; }

  Renderer& Part(const std::string& name) { return model->CreateChild(name).AddComponent<Renderer>(); }
  std::shared_ptr<PF_Player> Player(std::string skin, std::string hair, std::string face, std::string team) {
    auto p = std::make_shared<PF_Player>();
    p->playerName = "P";
    p->skinTone = std::move(skin);
    p->hairType = std::move(hair);
    p->facialType = std::move(face);
    p->teamName = std::move(team);
    return p;
  }
  // Gives the index of the one active object, -1 if none is active and -2 if several are, so a
  // variant left on from an earlier player fails the check instead of hiding behind the last
  // match.
  static int Shown(const std::vector<SceneObject*>& list) {
    int shown = -1, count = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) {
        shown = static_cast<int>(i);
        ++count;
      }
    return count > 1 ? -2 : shown;
  }

  platform::Runtime runtime;
  MatchController* match = nullptr;
  SceneObject* model = nullptr;
  Renderer* pads = nullptr;
  PlayerCharacteristics* looks = nullptr;
};

TEST_F(Appearance, TheKeysPickOneHeadEyeAndHairVariant) {
  ASSERT_EQ(looks->skinHeadList.size(), 6u);
  ASSERT_EQ(looks->hairList.size(), 3u);
  EXPECT_EQ(looks->hairList[0]->name(), "Hair_2") << "the first two hair objects change places";
  struct Case {
    const char* skin;
    const char* hair;
    const char* face;
    int head, eyes, hair_;
    const char* texture;
  };
  // Tones ending in 1 sit three above their plain form: skin_light is 0 and skin_light1 is 3.
  // Heads 3 and 5 have no eye object, hence -1. Hair keys count from 1 and facial keys from 0, so
  // hair_3 and facial_2 both give index 2; none hides all hair.
  const Case cases[] = {
      {"skin_light", "hair_1", "facial_0", 0, 0, 0, "Faces/0_0"},
      {"skin_dark", "hair_3", "facial_2", 2, 2, 2, "Faces/2_2"},
      {"skin_dark1", "none", "facial_3", 5, -1, -1, "Faces/5_3"},
      {"skin_light1", "hair_2", "facial_1", 3, -1, 1, "Faces/3_1"},
  };
  // One model serves all cases, so each call must also switch off what the one before it showed.
  // The last row leaves head 3 on for the check after the loop.
  for (const Case& c : cases) {
    looks->SetAllPlayerCharacteristics(Player(c.skin, c.hair, c.face, "Pakistan"));
    EXPECT_EQ(Shown(looks->skinHeadList), c.head) << c.skin;
    EXPECT_EQ(Shown(looks->skinEyeList), c.eyes) << c.skin;
    EXPECT_EQ(Shown(looks->hairList), c.hair_) << c.hair;
    auto* head = looks->skinHeadList[static_cast<std::size_t>(c.head)]->GetComponent<Renderer>();
    EXPECT_EQ(head->material().mainTexture(), c.texture) << c.skin;
    EXPECT_EQ(looks->mainBody->materials()[0].mainTexture(), c.texture) << "the body's skin is the head's";
  }
  // A key that names no value keeps what was applied.
  looks->SetAllPlayerCharacteristics(Player("Skin_Dark", "bald", "", "Pakistan"));
  // Keys are matched by exact case: Skin_Dark is not skin_dark, so the head stays at 3 instead of
  // moving to 2.
  EXPECT_EQ(Shown(looks->skinHeadList), 3);
}

TEST_F(Appearance, TheKitFollowsTheModeAndTheSide) {
  LockerRoomController* locker = nullptr;
  runtime.Build([&] { locker = &runtime.CreateObject("Locker").AddComponent<LockerRoomController>(); });
  locker->kits.resize(3);
  locker->kits[2].equiped = true;
  struct Case {
    MatchMode mode;
    const char* team;
    const char* kit;
    const char* body;
  };
  // The user's side is matched without regard to case, so india wears equipped kit 2 in T20. The
  // Test match row passes over that kit and takes the team name in lower case under TestMaterials,
  // while the ODI row keeps Pakistan as spelled.
  const Case cases[] = {
      {MatchMode::T20, "india", "Materials/Super_kit_2", "Materials/Super_body_2"},
      {MatchMode::ODI, "Pakistan", "Materials/Pakistankit", "Materials/Pakistanbody"},
      {MatchMode::TestMatch, "India", "TestMaterials/indiakit", "TestMaterials/indiabody"},
  };
  for (const Case& c : cases) {
    MenuModesController::matchMode = c.mode;
    looks->SetAllPlayerCharacteristics(Player("skin_medium", "hair_1", "facial_1", c.team));
    ASSERT_EQ(pads->materialCount(), 2u) << "as many kit slots as the body has";
    EXPECT_EQ(pads->materials()[1].name(), c.kit) << c.team;
    EXPECT_EQ(looks->mainBody->materials()[1].name(), c.body) << c.team;
  }
}

// The match scene has no locker room: the user's side wears the kit the store marks equipped.
TEST_F(Appearance, WithoutTheLockerRoomTheUsersSideWearsTheStoredKit) {
  testing_support::TempFolder folder;
  platform::DataFolder::SetPath(folder.Path());
  const auto kitOf = [this](const char* team) {
    looks->SetAllPlayerCharacteristics(Player("skin_medium", "hair_1", "facial_1", team));
    return pads->materials()[1].name();
  };
  EXPECT_EQ(kitOf("India"), "Materials/Indiakit");
  // The flag is the text True or False and is read on each call: the kit changes to 2 after the
  // first write and back after the second, with no new component. The other side is unaffected.
  platform::SecurePrefs::SetString("equipedHellFire", "True");
  EXPECT_EQ(kitOf("India"), "Materials/Super_kit_2");
  EXPECT_EQ(kitOf("Pakistan"), "Materials/Pakistankit");
  platform::SecurePrefs::SetString("equipedHellFire", "False");
  EXPECT_EQ(kitOf("India"), "Materials/Indiakit");
  platform::PrefsStore::Instance().Close();
}

TEST_F(Appearance, ATeamsEntryModelKeepsOneEyeObject) {
  PlayerCharacteristics* entry = nullptr;
  runtime.Build([&] {
    SceneObject& actor = runtime.CreateObject("Actor");
    for (const char* name : {"Body", "Hair_1", "Hair_2", "Head_0", "Eyez_0", "Eyez_1"})
      actor.CreateChild(name).AddComponent<Renderer>();
    entry = &actor.AddComponent<PlayerCharacteristics>();
    entry->AutoFillReferences = false;
    entry->cutSceneLink = CutSceneManager::CutSceneStyle::cs_TeamsEntry;
  });
  // Two eye objects were built; the list keeps one and the other is switched off, not just left
  // out.
  ASSERT_EQ(entry->skinEyeList.size(), 1u);
  EXPECT_FALSE(runtime.Find("Actor/Eyez_1")->activeSelf());
}

}  // namespace
