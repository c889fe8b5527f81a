#include "MatchScriptVerbs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <sstream>
#include <string>

#include "data/GameSaveLoadSystem.h"
#include "data/PF_BackendData.h"
#include "data/PF_Team.h"
#include "economy/CurrencyManager.h"
#include "hud/GUIManager.h"
#include "hud/GameplayTutorial.h"
#include "match/MatchController.h"
#include "menus/GameMenuManager.h"
#include "menus/MatchHandOver.h"
#include "menus/MenuModesController.h"
#include "platform/PersistentFiles.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"
#include "platform/SecurePrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "platform/ui/Image.h"

namespace {

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Whether a word is meant as a number: it starts like one ("20x", "-5") or is one ("nan", "inf").
// No team name ends in such a word.
bool NumberLike(const std::string& word) {
  if (word.empty()) return false;
  if (std::string_view("0123456789+-.").find(word.front()) != std::string_view::npos) return true;
  double ignored = 0;
  return std::from_chars(word.data(), word.data() + word.size(), ignored).ptr == word.data() + word.size();
}

// Splits "New Zealand 20" into the team and the overs word, so a bad overs word is named as such.
std::pair<std::string, std::optional<std::string>> SplitOversWord(const std::string& text) {
  const auto space = text.find_last_of(' ');
  if (space == std::string::npos || !NumberLike(text.substr(space + 1))) return {text, std::nullopt};
  return {Trim(text.substr(0, space)), text.substr(space + 1)};
}

// The overs a match of the mode can be set up with: the limited-overs lengths up to the mode's
// own, and the day lengths of a five-day match.
std::span<const int> OversChoices(MatchMode mode) {
  static constexpr std::array<int, 7> kOneDay{2, 5, 10, 15, 20, 30, 50};
  static constexpr std::array<int, 3> kFiveDay{30, 60, 90};
  if (mode == MatchMode::TestMatch) return kFiveDay;
  return std::span<const int>(kOneDay).first(mode == MatchMode::T20 ? 5 : kOneDay.size());
}

std::optional<int> ParseOvers(const std::string& word, MatchMode mode) {
  int overs = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), overs);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  const auto choices = OversChoices(mode);
  if (std::find(choices.begin(), choices.end(), overs) == choices.end()) return std::nullopt;
  return overs;
}

std::string OversRefused(const std::string& word, const std::string& modeWord, MatchMode mode) {
  std::string choices;
  for (int overs : OversChoices(mode)) choices += (choices.empty() ? "" : ", ") + std::to_string(overs);
  return "match: " + modeWord + " overs must be one of " + choices + "; got \"" + word + "\"";
}

std::optional<MatchMode> ModeNamed(const std::string& word) {
  if (word == "ODI") return MatchMode::ODI;
  if (word == "T20") return MatchMode::T20;
  if (word == "Test") return MatchMode::TestMatch;
  return std::nullopt;
}

std::optional<std::string> SetUpMatch(const std::string& args) {
  const auto space = args.find(' ');
  const auto vs = args.find(" vs ");
  if (space == std::string::npos || vs == std::string::npos || vs < space)
    return std::string("match needs: ODI|T20|Test USER_TEAM vs OPPONENT [OVERS]");
  const std::string modeWord = args.substr(0, space);
  const std::optional<MatchMode> mode = ModeNamed(modeWord);
  if (!mode) return "match: unknown mode \"" + modeWord + "\"";
  const std::string user = Trim(args.substr(space + 1, vs - space - 1));
  const auto [opponent, oversWord] = SplitOversWord(Trim(args.substr(vs + 4)));
  const std::optional<int> overs = oversWord ? ParseOvers(*oversWord, *mode) : std::nullopt;
  if (oversWord && !overs) return OversRefused(*oversWord, modeWord, *mode);
  if (user == opponent) return "match: a team cannot play itself (\"" + user + "\" on both sides)";

  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  if (!roster) return std::string("match: the roster cannot be loaded");
  const auto userTeam = roster->GetTeamData(user);
  const auto opponentTeam = roster->GetTeamData(opponent);
  if (!userTeam) return "match: no team \"" + user + "\"";
  if (!opponentTeam) return "match: no team \"" + opponent + "\"";
  // The user's side is his team, as if he had chosen it in the menus.
  GameMenuManager::SaveTeamChoice(*userTeam);
  MatchHandOver::Choices choices;
  choices.mode = *mode;
  choices.myTeamName = user;
  choices.myTeam = userTeam->GetPlayersList(11);
  choices.enemyTeamName = opponent;
  choices.enemyTeam = MatchHandOver::DefaultSlots(opponent);
  choices.overs = overs.value_or(*mode == MatchMode::ODI ? 50 : *mode == MatchMode::T20 ? 20 : 90);
  if (!MatchHandOver::Write(choices)) return std::string("match: the match cannot be set up (see the log)");
  // As a set-up's confirmation does, without its half-second wait.
  MatchHandOver::RequestTeamMatch();
  MatchHandOver::LoadGameplay();
  platform::Runtime::Current().Step();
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

// The controls the player answers a match by autoplay with, in the order they are tried: the
// gates first (the line-up, the toss called heads and batting chosen when it is won, the
// computer's decision when it is lost), then the autoplay screen's rest-of-innings (or session)
// purchase, the over summary autoplay leaves at the end, and the display's autoplay button.
constexpr std::array<const char*, 10> kAutoplayAnswers{
    "Canvas/LineupScreen/ContinueButton",
    "Canvas/Gates/TossPanel/Selection/HeadsButton",
    "Canvas/Gates/BatBowlPanel/Selection/BatButton",
    "Canvas/Gates/AiTossPanel/ContinueButton",
    "Canvas/SessionCompletePanel/ContinueButton",
    "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton",
    "Canvas/AutoplayScreen/InningsButton",
    "Canvas/OverCompletePanel/ContinueButton",
    "Canvas/InningsCompletePanel/ContinueButton",
    "Canvas/HUD/MatchButtons/AutoplayButton",
};
constexpr const char* kResultPanel = "Canvas/MatchCompletePanel";
constexpr const char* kBattingSheet = "Canvas/BatsmanSelectionPanel";

bool Shown(const char* path) {
  const platform::SceneObject* object = platform::Runtime::Current().Find(path);
  return object && object->activeInHierarchy();
}

// The batting sheet: the user's openers are the first two rows; the computer's are as offered.
void AnswerBattingSheet() {
  const std::string sheet = kBattingSheet;
  for (const char* row : {"/BattingEntries/Row0", "/BattingEntries/Row1"}) platform::ui::TryClick(sheet + row);
  platform::ui::TryClick(sheet + "/ConfirmButton");
}

// One answer: true when a control took the press.
bool AnswerOnce() {
  if (Shown(kBattingSheet)) {
    AnswerBattingSheet();
    return true;
  }
  for (const char* path : kAutoplayAnswers)
    if (Shown(path) && !platform::ui::TryClick(path)) return true;
  return false;
}

std::optional<std::string> AutoplayMatch(const std::string& args) {
  const std::optional<double> limit =
      args.empty() ? platform::Script::kDefaultUntilLimit : platform::Script::ParseSeconds(args);
  if (!limit) return platform::Script::SecondsRefused("autoplay-match: the limit", args);
  platform::Runtime& runtime = platform::Runtime::Current();
  // After an answer the game runs a moment, so a control that keeps refusing costs time too.
  constexpr double kPause = 0.25, kAfterAnswer = 0.02;
  for (double waited = 0; waited <= *limit;) {
    if (Shown(kResultPanel)) return std::nullopt;
    const double step = AnswerOnce() ? kAfterAnswer : kPause;
    runtime.RunFor(step);
    waited += step;
  }
  std::ostringstream reason;
  reason << "autoplay-match: the result did not show within " << *limit << " s";
  return reason.str();
}

std::optional<std::string> SwitchTutorials(const std::string& args) {
  const std::string word = Trim(args);
  if (word != "on" && word != "off") return std::string("tutorial needs: on|off");
  const char* value = word == "on" ? "On" : "Off";
  for (const char* key : {GameplayTutorial::kBattingTutorial, GameplayTutorial::kBowlingTutorial})
    platform::SecurePrefs::SetString(key, value);
  if (!platform::SecurePrefs::Save()) return std::string("tutorial: the switches could not be saved");
  return std::nullopt;
}

// "wallet N": the gold balls the user holds, as a set-up screen's purse would leave them.
std::optional<std::string> SetWallet(const std::string& args) {
  int balls = -1;
  const std::string word = Trim(args);
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), balls);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size() || balls < 0)
    return "wallet needs a whole number of gold balls, got \"" + args + "\"";
  CurrencyManager* wallet = CurrencyManager::GetInstance();
  if (!wallet) return std::string("wallet: no runtime");
  wallet->myWallet.SetBalls(balls);
  return std::nullopt;
}

// What the S key of a developer build does: the display's save request.
std::optional<std::string> SaveMatch(const std::string& args) {
  if (!args.empty()) return std::string("save takes no arguments");
  GUIManager* display = GUIManager::Instance();
  if (!display) return std::string("save: no match is being played");
  // An older save on disk says nothing of this one.
  if (!display->CallToSaveTheGame() || !GameSaveLoadSystem::FinishSaving())
    return std::string("save: the match was not saved (see the log)");
  return std::nullopt;
}

// What the menus do when the player takes up the mode's saved match.
std::optional<std::string> ResumeMatch(const std::string& args) {
  const std::optional<MatchMode> mode = ModeNamed(Trim(args));
  if (!mode) return std::string("resume needs: ODI|T20|Test");
  if (!platform::PersistentFiles::Exists(GameSaveLoadSystem::SavedMatchFileName(*mode)))
    return "resume: there is no saved " + Trim(args) + " match";
  if (!MatchController::Instance()) return std::string("resume: no match controller");
  MenuModesController::matchMode = *mode;
  if (!GameMenuManager::LoadSavedGameplay())
    return "resume: the saved " + Trim(args) + " match cannot be taken up (see the log)";
  platform::Runtime& runtime = platform::Runtime::Current();
  // Built at the end of the first frame, started (and so taken up) on the second.
  runtime.Step();
  runtime.Step();
  return std::nullopt;
}

}  // namespace

void AddMatchVerbs(platform::Script& script) {
  script.AddVerb("match", SetUpMatch);
  script.AddVerb("wallet", SetWallet);
  script.AddVerb("bowl", BowlDelivery);
  script.AddVerb("autoplay-match", AutoplayMatch);
  script.AddVerb("tutorial", SwitchTutorials);
  script.AddVerb("save", SaveMatch);
  script.AddVerb("resume", ResumeMatch);
}
