#include "MatchScriptVerbs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <sstream>
#include <string>

#include "data/PF_BackendData.h"
#include "data/PF_Team.h"
#include "hud/GUIManager.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"

namespace {

// The overs the set-up screens offer.
constexpr std::array<int, 9> kOversChoices{2, 5, 10, 15, 20, 30, 50, 60, 90};

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Splits "New Zealand 20" into the team and the overs word. A last word that starts like a number
// is the overs word (no team name ends in one), so a bad one is named as such.
std::pair<std::string, std::optional<std::string>> SplitOversWord(const std::string& text) {
  const auto space = text.find_last_of(' ');
  if (space == std::string::npos || text.find_first_of("0123456789+-", space + 1) != space + 1)
    return {text, std::nullopt};
  return {Trim(text.substr(0, space)), text.substr(space + 1)};
}

std::optional<int> ParseOvers(const std::string& word) {
  int overs = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), overs);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (std::find(kOversChoices.begin(), kOversChoices.end(), overs) == kOversChoices.end())
    return std::nullopt;
  return overs;
}

std::string OversRefused(const std::string& word) {
  std::string choices;
  for (int overs : kOversChoices) choices += (choices.empty() ? "" : ", ") + std::to_string(overs);
  return "match: overs must be one of " + choices + "; got \"" + word + "\"";
}

std::optional<std::string> SetUpMatch(const std::string& args) {
  const auto space = args.find(' ');
  const auto vs = args.find(" vs ");
  if (space == std::string::npos || vs == std::string::npos || vs < space)
    return std::string("match needs: ODI|T20 USER_TEAM vs OPPONENT [OVERS]");
  const std::string mode = args.substr(0, space);
  if (mode != "ODI" && mode != "T20") return "match: unknown mode \"" + mode + "\"";
  const std::string user = Trim(args.substr(space + 1, vs - space - 1));
  const auto [opponent, oversWord] = SplitOversWord(Trim(args.substr(vs + 4)));
  const std::optional<int> overs = oversWord ? ParseOvers(*oversWord) : std::nullopt;
  if (oversWord && !overs) return OversRefused(*oversWord);
  if (user == opponent) return "match: a team cannot play itself (\"" + user + "\" on both sides)";

  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  if (!roster) return std::string("match: the roster cannot be loaded");
  const auto userTeam = roster->GetTeamData(user);
  const auto opponentTeam = roster->GetTeamData(opponent);
  if (!userTeam) return "match: no team \"" + user + "\"";
  if (!opponentTeam) return "match: no team \"" + opponent + "\"";
  MatchController* match = MatchController::Instance();
  if (!match) return std::string("match: no match controller");

  MenuModesController::matchMode = mode == "ODI" ? MatchMode::ODI : MatchMode::T20;
  match->_currentMatchType = MatchController::MatchTypes::SinglePlayerQuickMatch;
  match->SelectMyTeam(user, userTeam->GetPlayersList(11));
  match->SelectEnemyTeam(opponent, opponentTeam->GetPlayersList(11));
  match->totalOvers = overs.value_or(mode == "ODI" ? 50 : 20);
  platform::Runtime& runtime = platform::Runtime::Current();
  runtime.LoadScene(GameplayScene::kSceneName);
  runtime.Step();
  return std::nullopt;
}

// The delivery buttons in order.
constexpr std::array<const char*, 4> kDeliveries{"left", "straight", "right", "slow"};
// The power meter's top.
constexpr float kTopPower = 0.9f;

// The delivery button once the bowling inputs offer it.
platform::ui::Button* OfferedDelivery(std::size_t index) {
  const GUIManager* display = GUIManager::Instance();
  if (!display || display->directed || index >= display->ballDirectionButtons.size()) return nullptr;
  platform::ui::Button* button = display->ballDirectionButtons[index];
  return button && button->interactable() && button->object().activeInHierarchy() ? button : nullptr;
}

std::string NotWithin(const char* what, double limit) {
  std::ostringstream reason;
  reason << "bowl: " << what << " within " << limit << " s";
  return reason.str();
}

std::optional<std::string> BowlDelivery(const std::string& args) {
  std::istringstream words(args);
  std::string choice, fillWord, limitWord, extra;
  words >> choice >> fillWord >> limitWord >> extra;
  const auto found = std::find(kDeliveries.begin(), kDeliveries.end(), choice);
  if (found == kDeliveries.end() || fillWord.empty() || !extra.empty())
    return std::string("bowl needs: left|straight|right|slow FILL [LIMIT]");
  float fill = -1;
  const auto [end, ec] = std::from_chars(fillWord.data(), fillWord.data() + fillWord.size(), fill);
  if (ec != std::errc() || end != fillWord.data() + fillWord.size() || !(fill >= 0 && fill <= kTopPower))
    return "bowl: the power must be a number from 0 to 0.9 (the meter's top), got \"" + fillWord + "\"";
  const std::optional<double> limit =
      limitWord.empty() ? platform::Script::kDefaultUntilLimit : platform::Script::ParseSeconds(limitWord);
  if (!limit) return platform::Script::SecondsRefused("bowl: the limit", limitWord);
  platform::Runtime& runtime = platform::Runtime::Current();
  const auto index = static_cast<std::size_t>(found - kDeliveries.begin());
  if (!runtime.RunUntil([index] { return OfferedDelivery(index) != nullptr; }, *limit))
    return NotWithin("the bowling inputs did not open", *limit);
  if (const auto refused = platform::ui::TryClick(OfferedDelivery(index)->object()))
    return "bowl: the delivery button refused the tap: " + *refused;
  // The meter steps by a twentieth; a hair below the level counts as reaching it.
  const auto reached = [fill] {
    const GUIManager* display = GUIManager::Instance();
    return display && display->filling && display->ballMeterFillBowler &&
           display->ballMeterFillBowler->fillAmount() + 1e-3f >= fill;
  };
  if (!runtime.RunUntil(reached, *limit)) return NotWithin("the power meter did not reach the power", *limit);
  const GUIManager& display = *GUIManager::Instance();
  platform::SceneObject* press = display.powerParent ? display.powerParent->Find("PowerButton") : nullptr;
  if (!press) return std::string("bowl: the display has no power button");
  if (const auto refused = platform::ui::TryClick(*press)) return "bowl: the power button refused the tap: " + *refused;
  return std::nullopt;
}

}  // namespace

void AddMatchVerbs(platform::Script& script) {
  script.AddVerb("match", SetUpMatch);
  script.AddVerb("bowl", BowlDelivery);
}
