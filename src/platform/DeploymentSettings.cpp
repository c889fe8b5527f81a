/*
 * Builds the settings in layers: the defaults, then the file, then the environment. Load drives
 * this, with ReadFile stopping at the first bad value and Override skipping bad values one by one.
 * Both use the same table of text members and the same checks. A flag passed through both layers
 * records whether a share text was given, so that Load can fill it in at the end. Get keeps the
 * first result, so later changes to the environment have no effect on it.
 */
#include "platform/DeploymentSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/UrlOpener.h"

namespace platform {
namespace {

using Settings = DeploymentSettings;

enum class Kind { Page, Mail, Text, Link };

// Ties a text setting's file key and variable to its field and its check. ReadFile and Override
// both search this table, so a row added here is enough for both. The build code and the
// leaderboard ids are handled apart because they are not single texts.
struct TextMember {
  Settings::Member names;
  std::string Settings::*field;
  Kind kind;
};

constexpr std::array<TextMember, 10> kTextMembers{{
    {Settings::kStorePage, &Settings::storePage, Kind::Page},
    {Settings::kSupportMail, &Settings::supportMail, Kind::Mail},
    {Settings::kPrivacyPolicyPage, &Settings::privacyPolicyPage, Kind::Page},
    {Settings::kShareText, &Settings::shareText, Kind::Text},
    {Settings::kTigerleapPage, &Settings::tigerleapPage, Kind::Page},
    {Settings::kStormwardenPage, &Settings::stormwardenPage, Kind::Page},
    {Settings::kAdnovaAppId, &Settings::adnovaAppId, Kind::Text},
    {Settings::kClipnetGameId, &Settings::clipnetGameId, Kind::Text},
    {Settings::kAdsPlacementFile, &Settings::adsPlacementFile, Kind::Page},
    {Settings::kDeepLinkAddress, &Settings::deepLinkAddress, Kind::Link},
}};

// Longer than any share text a store allows.
constexpr std::size_t kMaxText = 1024;

bool IsWebPage(std::string_view text) {
  return UrlOpener::Accepts(text) && (text.starts_with("http://") || text.starts_with("https://"));
}

// The reason a value does not fit its member, or nothing.
std::optional<std::string> Refusal(Kind kind, std::string_view value) {
  // Each reason is worded to follow "is", as both callers build a sentence such as "supportMail"
  // is not one mail address.
  switch (kind) {
    case Kind::Page:
      if (!IsWebPage(value)) return "not an http or https address";
      break;
    case Kind::Mail:
      if (!UrlOpener::MailAddress(value, "", "")) return "not one mail address";
      break;
    case Kind::Text:
      if (value.empty() || value.size() > kMaxText) return "empty or longer than 1024 bytes";
      break;
    case Kind::Link:
      if (!Settings::IsLinkAddress(value)) return "not a link address (scheme://host)";
      break;
  }
  return std::nullopt;
}

// The whole text has to be the number: "45" gives 45, while "45a", "+45", "-1" and a value beyond
// int give nothing.
std::optional<int> BuildCode(std::string_view text) {
  int code = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (ec != std::errc() || end != text.data() + text.size() || code < 0) return std::nullopt;
  return code;
}

// An empty text passes, so callers test for that themselves. The cast matters because isalnum is
// undefined for negative char values.
bool Within(std::string_view text, std::string_view extra) {
  return std::all_of(text.begin(), text.end(), [extra](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || extra.find(c) != std::string_view::npos;
  });
}

std::optional<std::string> ReadLeaderboardIds(const Json::Value& value, Settings& settings) {
  if (!value.is_object()) return "\"leaderboardIds\" is not an object";
  for (const auto& item : value.items()) {
    const auto named = std::find(Settings::kLeaderboards.begin(), Settings::kLeaderboards.end(), item.key());
    if (named == Settings::kLeaderboards.end()) return "unknown leaderboard \"" + item.key() + "\"";
    if (!item.value().is_string() || !Settings::IsLeaderboardId(item.value().get_ref<const std::string&>()))
      return "the id of \"" + item.key() + "\" is not 1 to 128 letters, digits and \"-._\"";
    // The position in kLeaderboards is the index of the id: "leaderboard_max_runs" is third there,
    // so it sets leaderboardIds[2]. Leaderboards the file does not name keep their default ids.
    settings.leaderboardIds[static_cast<std::size_t>(named - Settings::kLeaderboards.begin())] =
        item.value().get<std::string>();
  }
  return std::nullopt;
}

// The file's values over the defaults; the reason when the file is malformed.
std::optional<std::string> ReadFile(const std::string& text, Settings& settings, bool& shareTextGiven) {
  std::string error;
  const auto json = Json::Parse(text, error);
  if (!json) return error;
  if (!json->is_object()) return "not a JSON object";
  for (const auto& item : json->items()) {
    const std::string& key = item.key();
    const Json::Value& value = item.value();
    if (key == Settings::kBuildCode.key) {
      // Negative numbers, fractions and quoted numbers fail the first test; the second keeps the
      // conversion to int below in range.
      if (!value.is_number_unsigned() || value.get<std::uint64_t>() > std::numeric_limits<int>::max())
        return "\"buildCode\" is not a whole number from 0";
      settings.buildCode = value.get<int>();
      continue;
    }
    if (key == Settings::kLeaderboardIds) {
      if (auto refused = ReadLeaderboardIds(value, settings)) return refused;
      continue;
    }
    const auto member = std::find_if(kTextMembers.begin(), kTextMembers.end(),
                                     [&](const TextMember& m) { return m.names.key == key; });
    if (member == kTextMembers.end()) return "unknown member \"" + key + "\"";
    if (!value.is_string()) return "\"" + key + "\" is not a text";
    const std::string& given = value.get_ref<const std::string&>();
    if (auto refused = Refusal(member->kind, given)) return "\"" + key + "\" is " + *refused;
    settings.*member->field = given;
    // A flag rather than a comparison with the default, so a given text that equals the default
    // still counts as given.
    shareTextGiven = shareTextGiven || member->field == &Settings::shareText;
  }
  return std::nullopt;
}

// getenv needs a terminated string, which a string_view does not promise, hence the copy.
const char* Variable(const Settings::Member& member) { return std::getenv(std::string(member.variable).c_str()); }

void Override(Settings& settings, bool& shareTextGiven) {
  for (const TextMember& member : kTextMembers) {
    const char* value = Variable(member.names);
    // Unset and empty are treated alike, so a variable can replace a setting but not blank it.
    if (!value || !*value) continue;
    if (auto refused = Refusal(member.kind, value)) {
      Log::Warning("deployment settings: {} is {}; it is not used", member.names.variable, *refused);
      continue;
    }
    settings.*member.field = value;
    shareTextGiven = shareTextGiven || member.field == &Settings::shareText;
  }
  if (const char* value = Variable(Settings::kBuildCode); value && *value) {
    if (const auto code = BuildCode(value)) settings.buildCode = *code;
    else Log::Warning("deployment settings: {} is not a whole number from 0; it is not used", Settings::kBuildCode.variable);
  }
}

}  // namespace

bool DeploymentSettings::IsLinkAddress(std::string_view text) {
  const auto separator = text.find("://");
  if (text.size() > 256 || separator == std::string_view::npos || separator == 0) return false;
  const std::string_view scheme = text.substr(0, separator);
  const std::string_view rest = text.substr(separator + 3);
  // The first character has its own test because Within would also let a digit or "+" start the
  // scheme. Reading scheme[0] relies on the separator not being at 0.
  const bool schemeOk = std::islower(static_cast<unsigned char>(scheme[0])) &&
                        std::none_of(scheme.begin(), scheme.end(),
                                     [](char c) { return std::isupper(static_cast<unsigned char>(c)); }) &&
                        Within(scheme, "+-.");
  return schemeOk && !rest.empty() && rest[0] != '/' && Within(rest, "-._~/");
}

bool DeploymentSettings::IsLeaderboardId(std::string_view text) {
  return !text.empty() && text.size() <= 128 && Within(text, "-._");
}

const DeploymentSettings& DeploymentSettings::Get() {
  static const DeploymentSettings settings = Load(Resources::LoadText(kResource));
  return settings;
}

DeploymentSettings DeploymentSettings::Load(const std::optional<std::string>& fileText) {
  DeploymentSettings settings;
  bool shareTextGiven = false;
  if (!fileText) {
    Log::Warning("deployment settings: {}.json is missing; the defaults are used", kResource);
  } else if (auto malformed = ReadFile(*fileText, settings, shareTextGiven)) {
    Log::Warning("deployment settings: {}.json is malformed ({}); the defaults are used", kResource, *malformed);
    // ReadFile may have stored some members before it met the bad one, so everything goes back to
    // the defaults, the flag included, before the environment is applied.
    settings = DeploymentSettings();
    shareTextGiven = false;
  }
  Override(settings, shareTextGiven);
  // Comes after Override so that it follows the final store page: with CRICKET_STORE_PAGE accepted
  // and no share text in either layer, both settings hold that address.
  if (!shareTextGiven) settings.shareText = settings.storePage;
  return settings;
}

}  // namespace platform
