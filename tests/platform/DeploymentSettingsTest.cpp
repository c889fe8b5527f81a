/*
 * Checks how DeploymentSettings::Load puts settings together from built-in defaults, the JSON text
 * of a file and environment variables, with later sources winning. The two outer sources fail
 * differently: one fault in the file discards the whole file, while a refused variable is dropped
 * alone and the file's value stays. Tests clear the variables through NoOverrides and then set
 * their own on top. A default-constructed DeploymentSettings serves as the expected default.
 */
#include "platform/DeploymentSettings.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/ScopedEnv.h"

using namespace platform;
using testing_support::ScopedEnv;

namespace {

// Counts the warnings, because LogCapture::Contains can tell that one was written but not that
// there was exactly one.
std::size_t Warnings(const LogCapture& log) {
  std::size_t count = 0;
  for (const auto& line : log.Lines()) count += line.level == LogLevel::Warning;
  return count;
}

// Every variable cleared for the test, so the machine's own cannot leak in.
struct NoOverrides {
  ScopedEnv store{"CRICKET_STORE_PAGE", std::nullopt}, mail{"CRICKET_SUPPORT_MAIL", std::nullopt},
      privacy{"CRICKET_PRIVACY_PAGE", std::nullopt}, share{"CRICKET_SHARE_TEXT", std::nullopt},
      tigerleap{"CRICKET_TIGERLEAP_PAGE", std::nullopt}, stormwarden{"CRICKET_STORMWARDEN_PAGE", std::nullopt},
      build{"CRICKET_BUILD_CODE", std::nullopt}, link{"CRICKET_DEEP_LINK_ADDRESS", std::nullopt};
};

}  // namespace

TEST(DeploymentSettings, TheCommittedFileIsReadWithoutAWarning) {
  // Must be a named object: the variables stay cleared for as long as it lives, here to the end of
  // the test.
  NoOverrides clean;
  LogCapture log;
  const auto text = Resources::LoadText(DeploymentSettings::kResource);
  // A missing resource would give the defaults as well, so the test stops here rather than compare
  // defaults with themselves.
  ASSERT_TRUE(text);
  const DeploymentSettings settings = DeploymentSettings::Load(text);
  EXPECT_EQ(Warnings(log), 0u);
  EXPECT_EQ(settings, DeploymentSettings());
}

TEST(DeploymentSettings, TheFilesValuesStandAndTheShareTextFollowsTheStorePage) {
  NoOverrides clean;
  const DeploymentSettings settings = DeploymentSettings::Load(
      R"({"storePage": "https://store.example/app", "supportMail": "help@team.example", "buildCode": 7})");
  EXPECT_EQ(settings.storePage, "https://store.example/app");
  // The file gives no share text, so the store page stands in for it. A share text of its own, as
  // in the last check, is kept as given.
  EXPECT_EQ(settings.shareText, "https://store.example/app");
  EXPECT_EQ(settings.supportMail, "help@team.example");
  EXPECT_EQ(settings.buildCode, 7);
  EXPECT_EQ(settings.privacyPolicyPage, DeploymentSettings().privacyPolicyPage);
  EXPECT_EQ(DeploymentSettings::Load(R"({"shareText": "Play with me"})").shareText, "Play with me");
}

TEST(DeploymentSettings, TheDeepLinkAddressAndTheLeaderboardIdsComeFromTheFile) {
  NoOverrides clean;
  const DeploymentSettings settings = DeploymentSettings::Load(
      R"({"deepLinkAddress": "mygame://play/room", "leaderboardIds": {"leaderboard_max_6s": "CgkI-six_1.x"}})");
  EXPECT_EQ(settings.deepLinkAddress, "mygame://play/room");
  // The ids are stored by position, and the name "leaderboard_max_6s" belongs to index 7.
  EXPECT_EQ(settings.leaderboardIds[7], "CgkI-six_1.x");
  EXPECT_EQ(settings.leaderboardIds[0], DeploymentSettings().leaderboardIds[0]) << "the others keep their defaults";
  // A variable takes effect even when there is no file at all. Its scheme also shows that '+' is
  // accepted.
  ScopedEnv link("CRICKET_DEEP_LINK_ADDRESS", "other+game://join");
  EXPECT_EQ(DeploymentSettings::Load(std::nullopt).deepLinkAddress, "other+game://join");
}

TEST(DeploymentSettings, EachVariableOverridesItsMemberAndARefusedOneKeepsTheFilesValue) {
  NoOverrides clean;
  // Gives values that differ from the defaults, so a refused variable can be seen to fall back to
  // the file and not to the defaults.
  const std::string file = R"({"storePage": "https://store.example/app", "buildCode": 7})";
  {
    ScopedEnv store("CRICKET_STORE_PAGE", "https://other.example/app");
    ScopedEnv mail("CRICKET_SUPPORT_MAIL", "desk@other.example");
    ScopedEnv privacy("CRICKET_PRIVACY_PAGE", "http://other.example/privacy");
    ScopedEnv tigerleap("CRICKET_TIGERLEAP_PAGE", "https://other.example/t");
    ScopedEnv stormwarden("CRICKET_STORMWARDEN_PAGE", "https://other.example/s");
    ScopedEnv build("CRICKET_BUILD_CODE", "46");
    LogCapture log;
    const DeploymentSettings settings = DeploymentSettings::Load(file);
    EXPECT_EQ(Warnings(log), 0u);
    EXPECT_EQ(settings.storePage, "https://other.example/app");
    // The share text follows the store page after the override, not the one from the file.
    EXPECT_EQ(settings.shareText, "https://other.example/app");
    EXPECT_EQ(settings.supportMail, "desk@other.example");
    EXPECT_EQ(settings.privacyPolicyPage, "http://other.example/privacy");
    EXPECT_EQ(settings.tigerleapPage, "https://other.example/t");
    EXPECT_EQ(settings.stormwardenPage, "https://other.example/s");
    EXPECT_EQ(settings.buildCode, 46);
  }
  struct Refused {
    std::string variable, value;
  };
  // Each entry breaks one rule: a page with a scheme other than http or https, a mail address
  // carrying extra fields, a build code that is negative or has a letter behind it, and an
  // overlong share text. The deep links have a '?', a capital in the scheme, nothing before the
  // path, or a space.
  const Refused refused[] = {{"CRICKET_STORE_PAGE", "javascript:alert(1)"}, {"CRICKET_STORE_PAGE", "mailto:a@b"},
                             {"CRICKET_SUPPORT_MAIL", "a@b?bcc=c@d"},      {"CRICKET_BUILD_CODE", "-1"},
                             {"CRICKET_BUILD_CODE", "45x"},                {"CRICKET_SHARE_TEXT", std::string(2000, 'x')},
                             {"CRICKET_DEEP_LINK_ADDRESS", "https://x.example?1"}, {"CRICKET_DEEP_LINK_ADDRESS", "Game://x"},
                             {"CRICKET_DEEP_LINK_ADDRESS", "game:///x"}, {"CRICKET_DEEP_LINK_ADDRESS", "game://a b"}};
  for (const Refused& r : refused) {
    ScopedEnv given(r.variable, r.value);
    LogCapture log;
    const DeploymentSettings settings = DeploymentSettings::Load(file);
    // All the members are checked for each variable, so a refusal that disturbed a neighbouring
    // setting would show as well.
    EXPECT_EQ(settings.storePage, "https://store.example/app") << r.variable;
    EXPECT_EQ(settings.buildCode, 7) << r.variable;
    EXPECT_EQ(settings.supportMail, DeploymentSettings().supportMail) << r.variable;
    EXPECT_EQ(settings.shareText, "https://store.example/app") << r.variable;
    EXPECT_EQ(settings.deepLinkAddress, DeploymentSettings().deepLinkAddress) << r.variable;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, r.variable)) << r.variable;
  }
}

TEST(DeploymentSettings, AMissingOrMalformedFileGivesTheDefaultsWithOneWarning) {
  NoOverrides clean;
  // Where a good store page stands beside a faulty member, as with the build code given as the
  // text "45", the good value is expected to go too. Names are matched exactly: "storepage" and
  // "leaderboard_max_7s" are faults, not ignored extras. 99999999999 is a whole number but does
  // not fit in 32 bits.
  const std::optional<std::string> files[] = {
      std::nullopt,
      "",
      "{\"storePage\": ",
      "[\"https://store.example/app\"]",
      R"({"storePage": "https://store.example/app", "storepage": "https://x.example"})",
      R"({"storePage": "https://store.example/app", "buildCode": "45"})",
      R"({"storePage": 12})",
      R"({"storePage": "https://store.example/app", "privacyPolicyPage": "file:///etc/passwd"})",
      R"({"supportMail": "a@b,c@d"})",
      R"({"buildCode": -1})",
      R"({"buildCode": 4.5})",
      R"({"buildCode": 99999999999})",
      R"({"shareText": ""})",
      R"({"deepLinkAddress": "game://room?1234567"})",
      R"({"deepLinkAddress": 3})",
      R"({"leaderboardIds": ["a"]})",
      R"({"leaderboardIds": {"leaderboard_max_7s": "a"}})",
      R"({"leaderboardIds": {"leaderboard_max_6s": "a b"}})",
      R"({"leaderboardIds": {"leaderboard_max_6s": ""}})",
  };
  for (const auto& file : files) {
    LogCapture log;
    EXPECT_EQ(DeploymentSettings::Load(file), DeploymentSettings()) << file.value_or("(missing)");
    // Exactly one warning for a file, so neither silence nor a warning from several stages would
    // pass.
    EXPECT_EQ(Warnings(log), 1u) << file.value_or("(missing)");
  }
}
