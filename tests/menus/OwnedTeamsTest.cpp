/*
 * Checks how a team's ownership is kept: a number in the encrypted preferences, under a key built
 * from the team's name, that counts only when it is 1. The fixture points the data folder at a
 * temporary one and registers the data templates before a test stores anything. The tests then
 * write through OwnedTeams or straight into a store, and compare what IsOwned and Configured
 * report.
 */
#include "menus/OwnedTeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataTemplates.h"
#include "platform/DataFolder.h"
#include "platform/PlainPrefs.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"

namespace {

class OwnedTeamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    platform::DataFolder::SetPath(temp_.Path());
    DataTemplates::Register(runtime_);
  }
  // The store is reached through a shared instance that is not part of the fixture, so it is
  // closed here, while the temporary folder still exists; temp_ is destroyed only after TearDown.
  void TearDown() override { platform::PrefsStore::Instance().Close(); }

  testing_support::TempFolder temp_;
  platform::Runtime runtime_{platform::RuntimeOptions{1}};
};

TEST_F(OwnedTeamsTest, OnlyTheEncryptedValueOneMarksATeamOwned) {
  struct Case {
    const char* what;
    void (*store)();
    bool owned;
  };
  const std::vector<Case> cases = {
      {"nothing stored", [] {}, false},
      {"marked", [] { OwnedTeams::MarkOwned("India"); }, true},
      {"another value", [] { platform::SecurePrefs::SetInt("MyIndia", 2); }, false},
      {"only in the plain store", [] { platform::PlainPrefs::SetInt("MyIndia", 1); }, false},
      {"marked then cleared",
       [] {
         OwnedTeams::MarkOwned("India");
         OwnedTeams::ClearOwned("India");
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both stores are emptied first, so that a mark left by the case before cannot decide this
    // one.
    platform::SecurePrefs::DeleteAll();
    platform::PlainPrefs::DeleteAll();
    c.store();
    EXPECT_EQ(OwnedTeams::IsOwned("India"), c.owned);
  }
  // The name goes into the key unchanged, with its space.
  EXPECT_EQ(OwnedTeams::Key("New Zealand"), "MyNew Zealand");
}

TEST_F(OwnedTeamsTest, ConfiguredListsTheOwnedTeamsInTheConfiguredOrder) {
  EXPECT_TRUE(OwnedTeams::Configured().empty());
  for (const char* team : {"Pakistan", "Australia", "New Zealand", "Atlantis"}) OwnedTeams::MarkOwned(team);
  // Atlantis is owned but not configured; the configuration puts Australia first.
  EXPECT_EQ(OwnedTeams::Configured(), (std::vector<std::string>{"Australia", "New Zealand", "Pakistan"}));
}

}  // namespace
