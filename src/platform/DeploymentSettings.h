#pragma once
// What a deployment of the game chooses: the store page, the support mail, the privacy page, the
// share text, the two cross-promotion pages, the build code written into the feedback mail, the ad
// networks' application and game identifiers, the address of the ad placement file (none by
// default: the placements built in hold), the deep-link address and the game-services leaderboard
// ids. Read once from "Settings/Deployment" of the assets; each member may be overridden by its environment
// variable (CRICKET_STORE_PAGE and the others below). A missing or malformed file (not JSON, an
// unknown member, a value of the wrong kind, an address that is not http(s), a mail that is not one
// mailbox) gives the defaults with one warning; a refused variable keeps the file's value, with a
// warning naming it. The share text, unless given, is the store page. The leaderboard ids come
// from the file alone ("leaderboardIds", an object naming some of the nine leaderboards).
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DeploymentSettings {
 public:
  static constexpr std::string_view kResource = "Settings/Deployment";

  std::string storePage = "https://quillbury.example/cricket";
  std::string supportMail = "support@quillbury.example";
  std::string privacyPolicyPage = "https://quillbury.example/privacy";
  std::string shareText = "https://quillbury.example/cricket";
  std::string tigerleapPage = "https://quillbury.example/tigerleap";
  std::string stormwardenPage = "https://quillbury.example/stormwarden";
  int buildCode = 45;
  // Adnova's ad units are this identifier, "/" and the unit's name.
  std::string adnovaAppId = "quillbury-cricket";
  std::string clipnetGameId = "4170923";
  std::string adsPlacementFile;
  // Scheme and host of the game's deep links: a link is this, "?", a room code, "?", a mode word.
  std::string deepLinkAddress = "quillburycricket://join";
  // The game-services leaderboards, in the order of kLeaderboards.
  std::array<std::string, 9> leaderboardIds{
      "quillbury.cricket.matches_won_single_player", "quillbury.cricket.matches_won_multiplayer",
      "quillbury.cricket.max_runs",                  "quillbury.cricket.max_100s",
      "quillbury.cricket.max_50s",                   "quillbury.cricket.max_30s",
      "quillbury.cricket.max_wickets_taken",         "quillbury.cricket.max_6s",
      "quillbury.cricket.max_4s"};
  static constexpr std::array<std::string_view, 9> kLeaderboards{
      "leaderboard_matches_won_single_player", "leaderboard_matches_won_multiplayer", "leaderboard_max_runs",
      "leaderboard_max_100s", "leaderboard_max_50s", "leaderboard_max_30s", "leaderboard_max_wickets_taken",
      "leaderboard_max_6s", "leaderboard_max_4s"};

  bool operator==(const DeploymentSettings&) const = default;

  // Loaded from the assets and the environment at the first call.
  static const DeploymentSettings& Get();
  // From the file's text (nothing: missing) and the environment.
  static DeploymentSettings Load(const std::optional<std::string>& fileText);

  struct Member {
    std::string_view key;       // in the file
    std::string_view variable;  // in the environment
  };
  static constexpr Member kStorePage{"storePage", "CRICKET_STORE_PAGE"};
  static constexpr Member kSupportMail{"supportMail", "CRICKET_SUPPORT_MAIL"};
  static constexpr Member kPrivacyPolicyPage{"privacyPolicyPage", "CRICKET_PRIVACY_PAGE"};
  static constexpr Member kShareText{"shareText", "CRICKET_SHARE_TEXT"};
  static constexpr Member kTigerleapPage{"tigerleapPage", "CRICKET_TIGERLEAP_PAGE"};
  static constexpr Member kStormwardenPage{"stormwardenPage", "CRICKET_STORMWARDEN_PAGE"};
  static constexpr Member kBuildCode{"buildCode", "CRICKET_BUILD_CODE"};
  static constexpr Member kAdnovaAppId{"adnovaAppId", "CRICKET_ADNOVA_APP_ID"};
  static constexpr Member kClipnetGameId{"clipnetGameId", "CRICKET_CLIPNET_GAME_ID"};
  static constexpr Member kAdsPlacementFile{"adsPlacementFile", "CRICKET_ADS_PLACEMENT_FILE"};
  static constexpr Member kDeepLinkAddress{"deepLinkAddress", "CRICKET_DEEP_LINK_ADDRESS"};
  static constexpr std::string_view kLeaderboardIds = "leaderboardIds";

  // "scheme://host" with an optional path: a lower-case scheme, then letters, digits and "-._~/"
  // only, at most 256 bytes.
  static bool IsLinkAddress(std::string_view text);
  // 1 to 128 letters, digits and "-._".
  static bool IsLeaderboardId(std::string_view text);
};

}  // namespace platform
