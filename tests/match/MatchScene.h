#pragma once
// A runtime over the shipped assets and a temporary data folder, with the data and match
// templates and a "Gameplay" scene that holds the components the match controller talks to: the
// scoreboard, the display, the gates, the cut-scenes as the game stages them,
// the cameras, the replay coordinator, the sound service, the delivery controller with its batting
// pair and stumps, the field, the keeper, the umpires (each signal a state of their animator) and
// the phase switch.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "data/DataTemplates.h"
#include "data/MatchData.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/InfoCanvasManager.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchStateManager.h"
#include "match/MatchTemplates.h"
#include "match/PerBallData.h"
#include "match/UmpireManager.h"
#include "match/WicketsManager.h"
#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"
#include "platform/TempFolder.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Text.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/CutSceneScript.h"
#include "presentation/CutSceneStage.h"
#include "presentation/PF_SoundManager.h"

namespace testing_support {

// Idle, and one state per signal that lasts the signal's time and returns to Idle.
inline std::shared_ptr<const platform::AnimatorController> UmpireController() {
  std::string parameters, clips = R"({"name": "Idle", "length": 1})",
                          states = R"({"name": "Idle", "clip": "Idle", "loop": true})", transitions;
  for (int i = 1; i < static_cast<int>(UmpireManager::UmpireSignal::COUNT); ++i) {
    const std::string name = UmpireManager::SignalName(static_cast<UmpireManager::UmpireSignal>(i));
    parameters +=
        std::string(parameters.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "type": "trigger"})";
    clips += R"(,{"name": ")" + name + R"(", "length": 1})";
    states += R"(,{"name": ")" + name + R"(", "clip": ")" + name + R"(", "exit": "Idle"})";
    transitions += std::string(transitions.empty() ? "" : ",") + R"({"from": "Any", "to": ")" + name +
                   R"(", "allowSelf": true, "conditions": [{"trigger": ")" + name + R"("}]})";
  }
  const std::string text = R"({"parameters": [)" + parameters + R"(], "clips": [)" + clips +
                           R"(], "layers": [{"name": "Base", "states": [)" + states +
                           R"(], "transitions": [)" + transitions + "]}]}";
  auto parsed = platform::AnimatorController::Parse(text, "umpire");
  return parsed ? std::make_shared<const platform::AnimatorController>(std::move(*parsed)) : nullptr;
}

inline void BuildGameplay(platform::Runtime& r) {
  platform::SceneObject& board = r.CreateObject("Scoreboard");
  MatchData& data = board.AddComponent<MatchData>();
  data.OverDetailsGO = &board.CreateChild("OverDetails");
  platform::SceneObject& cards = board.CreateChild("Cards");
  data.BattingTeamCard = &cards.CreateChild("BattingTeamCard");
  data.BowlingTeamCard = &cards.CreateChild("BowlingTeamCard");

  platform::SceneObject& hud = r.CreateObject("HUD");
  GUIManager& display = hud.AddComponent<GUIManager>();
  display.OverBallsDetailGO = &hud.CreateChild("OverBalls");
  display.SixDistText = &hud.CreateChild("SixDist").AddComponent<platform::ui::Text>();
  display.oversText = &hud.CreateChild("Overs").AddComponent<platform::ui::Text>();
  hud.AddComponent<InfoCanvasManager>();
  r.CreateObject("Blockers").AddComponent<GUIMenuBlockers>();

  r.CreateObject("Cameras").AddComponent<CameraManager>();
  r.CreateObject("Replay").AddComponent<ActionReplayManager>();
  r.CreateObject("Sound").AddComponent<PF_SoundManager>();

  platform::SceneObject& delivery = r.CreateObject("Delivery");
  Controller& controller = delivery.AddComponent<Controller>();
  controller.wicketManager = &delivery.CreateChild("Stumps").AddComponent<WicketsManager>();
  for (int i = 0; i < 8; ++i)
    controller.bowlerGameObjects.push_back(&delivery.CreateChild("Bowler" + std::to_string(i)));
  BattingShotSelection& pair = delivery.CreateChild("Batting").AddComponent<BattingShotSelection>();
  controller.battingShotSelection = &pair;
  for (const char* name : {"Striker", "NonStriker"}) {
    platform::SceneObject& model = pair.object().CreateChild(name);
    BatsmanRunnerControl& runner = model.AddComponent<BatsmanRunnerControl>();
    runner.batsmanCharacteristics = &model.AddComponent<BatsmanCharacteristics>();
    runner.shotAnimator = &model.AddComponent<BattingAnimationKeys>();
    pair.strinkerNonStriker.push_back(&runner);
  }
  pair.brControl = pair.strinkerNonStriker.front();
  delivery.AddComponent<BattingInputManager>();
  CutSceneStage::Build(r, controller);

  platform::SceneObject& field = r.CreateObject("Field");
  // The field collects its nine fielders when it is created.
  field.AddComponent<FielderManager>();
  for (int i = 0; i < 9; ++i) field.CreateChild("Fielder" + std::to_string(i)).AddComponent<FielderAI>();
  field.CreateChild("Keeper").AddComponent<WicketKeeperControl>();

  platform::SceneObject& umpires = r.CreateObject("Umpires");
  UmpireManager& umpire = umpires.AddComponent<UmpireManager>();
  const auto animation = UmpireController();
  umpire.UmpireAnimator = &umpires.CreateChild("Umpire").AddComponent<platform::Animator>(animation);
  umpire.LegUmpireAnimator = &umpires.CreateChild("LegUmpire").AddComponent<platform::Animator>(animation);

  r.CreateObject("MatchState").AddComponent<MatchStateManager>();
}

class MatchScene {
 public:
  explicit MatchScene(MatchMode mode = MatchMode::T20) : runtime(platform::RuntimeOptions{7}) {
    platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
    platform::DataFolder::SetPath(temp_.Path() / "data");
    // Balls are followed one by one without action replays; a test of replays turns them on.
    platform::SecurePrefs::SetInt("ReplayOn", 0);
    DataTemplates::Register(runtime);
    MatchTemplates::Register(runtime);
    runtime.registry().AddScene("Gameplay", BuildGameplay);
    MenuModesController::matchMode = mode;
  }
  ~MatchScene() {
    MenuModesController::matchMode = MatchMode::None;
    platform::PrefsStore::Instance().Close();
  }

  // The scene is built at the end of the first frame and started on the second. The tests start
  // mid-match, so the opening cut-scene (and the line-up gate it would open) is stopped.
  void Load() {
    runtime.LoadScene("Gameplay");
    runtime.Step();
    runtime.Step();
    CutSceneManager::Instance()->DisableAllCutScenes();
  }

  // The controller with both default sides, reset for a new match.
  MatchController& NewMatch(MatchController::MatchTypes type, int totalOvers) {
    MatchController& match = *MatchController::Instance();
    match._currentMatchType = type;
    match.totalOvers = totalOvers;
    match.SetDefaultTeams();
    match.ResetCurrentMatchStats();
    return match;
  }

  // The innings under way: the batting side's first two at the crease, the bowling side's last
  // player bowling.
  static void StartInnings(MatchController& match, bool userBats) {
    match.StartNewInnings(userBats);
    match.striker = match.BattingTeam()->Playing11[0];
    match.nonStriker = match.BattingTeam()->Playing11[1];
    match.bowler = match.BowlingTeam()->Playing11[10];
  }

  // The gates with one hidden panel each under a hidden parent, and the play HUD's parent.
  GUIMenuBlockers& GatePanels() {
    GUIMenuBlockers& gates = *GUIMenuBlockers::Instance();
    platform::SceneObject& parent = runtime.CreateObject("BlockerPanels");
    gates.blockerMenuParent = &parent;
    for (int i = 0; i < static_cast<int>(GUIMenuBlockers::BlockerMenus::COUNT); ++i) {
      gates.blockerPanels.push_back(&parent.CreateChild("Gate" + std::to_string(i)));
      gates.blockerPanels.back()->SetActive(false);
    }
    parent.SetActive(false);
    gates.gameplayMenuParent = &runtime.CreateObject("PlayHud");
    return gates;
  }

  platform::Animator& Umpire() const { return *UmpireManager::GetSharedInstance()->UmpireAnimator; }
  BattingShotSelection& Pair() const { return *Controller::Instance()->battingShotSelection; }
  BatsmanRunnerControl& StrikerRunner() const { return *Pair().brControl; }

  // The end of a ball, as the delivery controller calls it, with the striker's model carrying him;
  // `runs` run on it.
  void EndBall(MatchController& match, int runs = -1) const {
    if (runs >= 0) match.CurrentBallDataStats->runsScored = runs;
    StrikerRunner().batsmanCharacteristics->batsmanPlayerData = match.striker;
    match.BallIncrement();
  }

  // Steps frame by frame for `seconds` and gives each umpire state entered with the time it was first seen.
  std::vector<std::pair<std::string, double>> UmpireStates(double seconds) {
    std::vector<std::pair<std::string, double>> seen;
    const double start = runtime.time();
    std::string last = Umpire().CurrentStateName();
    while (runtime.time() - start < seconds) {
      runtime.Step();
      const std::string& now = Umpire().CurrentStateName();
      if (now != last && now != "Idle") seen.emplace_back(now, runtime.time() - start);
      last = now;
    }
    return seen;
  }

  platform::Runtime runtime;

 private:
  TempFolder temp_;
};

}  // namespace testing_support
