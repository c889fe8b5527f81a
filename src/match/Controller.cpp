#include "match/Controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/CurrentMatchTeam.h"
#include "data/NumberText.h"
#include "data/PF_BackendData.h"
#include "data/PF_GameConfigurations.h"
#include "data/ScoreFormat.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Ball.h"
#include "match/BallAfterHit.h"
#include "match/PerBallData.h"
#include "match/PitchCharacterstics.h"
#include "match/UmpireManager.h"
#include "match/WicketsManager.h"
#include "menus/MatchMode.h"
#include "menus/MenuModesController.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenFade.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerAnimKeys.h"
#include "play/BowlerCharacterstics.h"
#include "play/BowlerMovement.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"
#include "presentation/ZFollow.h"

namespace {
using BowlerType = PF_PlayerBowlingData::BowlerType;
constexpr const char* kBowlerOptionsPath = "DataFiles/BowlerOptions";
constexpr float kNoBallFill = 0.73f;

const PF_GameConfigurations::Configurations* Config() {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  return roster ? roster->gameConfigurations.Current() : nullptr;
}

// A speed value v (0 the fastest) as points to the stumps; `fallback` with no configuration.
float SpeedPoints(float v, float fallback) {
  const auto* config = Config();
  return config ? config->maxSpeed - v * (config->maxSpeed - config->minSpeed) : fallback;
}

// One of the values, each equally likely: k drawn in 1..n gives the k-th.
template <class T, std::size_t N>
T PickOne(const T (&values)[N]) {
  return values[platform::Random::Range(1, static_cast<int>(N) + 1) - 1];
}

bool Spinner(BowlerType type) {
  return static_cast<std::uint32_t>(type) > 3u;
}

float ParseNumber(const platform::PlistValue* value) {
  if (!value) return 0;
  if (!value->IsString()) return static_cast<float>(value->AsReal());
  if (const auto number = NumberText::ParseDecimal(value->AsString())) return *number;
  platform::Log::Warning("bowling options: \"{}\" is not a number", value->AsString());
  return 0;
}

const char* SwingCodeName(Controller::BallDirection direction) {
  if (direction == Controller::BallDirection::bd_Right) return "R";
  if (direction == Controller::BallDirection::bd_Left) return "L";
  return "S";
}

bool HasCode(const platform::PlistValue& quadrant, std::string_view code) {
  const platform::PlistValue* codes = quadrant.Get("swingCodes");
  if (!codes) return false;
  for (std::size_t i = 0; i < codes->Size(); ++i)
    if (codes->At(i)->AsString() == code) return true;
  return false;
}

MatchController* Match() {
  return MatchController::Get();
}
}  // namespace

// ---- QuadrantData ----

Controller::QuadrantData::QuadrantData(const platform::PlistValue& zHash, const platform::PlistValue& qHash) {
  const platform::PlistValue* x = qHash.Get("xValues");
  x1 = x ? ParseNumber(x->Get("x1")) : 0;
  x2 = x ? ParseNumber(x->Get("x2")) : 0;
  z1 = ParseNumber(zHash.Get("z1"));
  z2 = ParseNumber(zHash.Get("z2"));
  if (const platform::PlistValue* q = qHash.Get("qNumber")) qNumber = static_cast<int>(q->AsInt());
  if (const platform::PlistValue* codes = qHash.Get("swingCodes"))
    for (std::size_t i = 0; i < codes->Size(); ++i) swingCodes.push_back(codes->At(i)->AsString());
}

// ---- life cycle ----

void Controller::OnCreate() {
  ClaimInstance();
  if (ballAfterHit && ballAfterHit->object().parent()) ballAfterHit->object().parent()->SetActive(true);
}

void Controller::OnStart() {
  const auto text = platform::Resources::LoadText(kBowlerOptionsPath);
  auto parsed = text ? platform::PropertyList::Parse(*text) : std::nullopt;
  if (parsed && parsed->IsDict()) {
    bowlerOptions = std::move(*parsed);
  } else {
    platform::Log::Error("the bowling options table \"{}\" is missing or broken", kBowlerOptionsPath);
  }
  if (swingSlider) {
    swingSlider->onValueChanged.AddListener([this](float v) { ValueChangeCheck(v); });
    ValueChangeCheck(swingSlider->value());
  }
  if (speedSlider) {
    speedSlider->onValueChanged.AddListener([this](float v) { ValueChangeCheckSpeed(v); });
    ValueChangeCheckSpeed(speedSlider->value());
  }
  if (bounceSlider) {
    bounceSlider->onValueChanged.AddListener([this](float v) { ValueChangeCheckBounce(v); });
    ValueChangeCheckBounce(bounceSlider->value());
  }
  if (MenuModesController::FiveDayMatch()) {
    wideLimitVal = 0.45f;
    if (leftSideWide) leftSideWide->SetPosition(leftSideWide->position() + glm::vec3(0.457f, 0, 0));
    if (rightSideWide) rightSideWide->SetPosition(rightSideWide->position() - glm::vec3(0.457f, 0, 0));
  }
  if (ballAfterHit && ballAfterHit->object().parent()) ballAfterHit->object().parent()->SetActive(false);
}

void Controller::OnFrame() {
  if (ball && inPlay) timer += runtime().deltaTime();
  if (!ballOnPitchPosition) return;
  const GUIManager* display = GUIManager::Instance();
  if (enableBallPlace || (enableUserInput && !(display && display->directed))) PlaceBallOnTouch();
  const float t = std::clamp(runtime().unscaledDeltaTime() * 2.5f, 0.0f, 1.0f);
  glm::vec3 scale = ballOnPitchPosition->localScale();
  const float flat = BallTipRotation ? 1.0f : 0.5f;
  scale.y += (1.0f - scale.y) * t;
  scale.x += (flat - scale.x) * t;
  scale.z += (flat - scale.z) * t;
  ballOnPitchPosition->SetLocalScale(scale);
  if (BallTipRotation) {
    const float degrees = runtime().unscaledDeltaTime() * 50.0f;
    ballOnPitchPosition->SetLocalRotation(ballOnPitchPosition->localRotation() *
                                          glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
    return;
  }
  const MatchController* match = Match();
  if (match && match->matchDifficulty == MatchController::MatchDifficulty::Expert &&
      ballOnPitchPosition->activeSelf() && scale.x <= 0.55f)
    ballOnPitchPosition->SetActive(false);
}

void Controller::RegisterMethods(platform::MethodTable& table) const {
  table.Add("DelayedBowlStart", &Controller::DelayedBowlStart);
  table.Add("NextBall_i", &Controller::NextBall_i);
  table.Add("ActiveCutSceneCanvas", &Controller::ActiveCutSceneCanvas);
  table.Add("ActiveBowlingTapTC", &Controller::ActiveBowlingTapTC);
}

// ---- helpers ----

bool Controller::StrikerIsLefty() const {
  return battingShotSelection && battingShotSelection->StrikerIsLefty();
}

bool Controller::Multiplayer() const {
  const MatchController* match = Match();
  return match && (match->_currentMatchType == MatchController::MatchTypes::MultiplayerRandomMatch ||
                   match->_currentMatchType == MatchController::MatchTypes::ChallangeAFriend);
}

bool Controller::UserBowlsOnline() const {
  const MatchController* match = Match();
  return match && Multiplayer() && match->myInningType == MatchController::InningType::Bowling;
}

BowlerCharacterstics* Controller::CurrentSkills() const {
  const auto i = static_cast<std::size_t>(currentBowlerIndex);
  return i < bowlerCharacteristics.size() ? bowlerCharacteristics[i] : nullptr;
}

BowlerMovement* Controller::CurrentMovement() const {
  const auto i = static_cast<std::size_t>(currentBowlerIndex);
  return i < bowlerMovement.size() ? bowlerMovement[i] : nullptr;
}

const char* Controller::LengthName(BallLength length) {
  switch (length) {
    case BallLength::YorkerLength:
      return "YorkerLength";
    case BallLength::FullLength:
      return "FullLength";
    case BallLength::GoodLength:
      return "GoodLength";
    case BallLength::ShortLength:
      return "ShortLength";
    case BallLength::None:
      break;
  }
  return "None";
}

const char* Controller::ComboName(BatsmanToBowlerCombination combo) {
  switch (combo) {
    case BatsmanToBowlerCombination::RL:
      return "RL";
    case BatsmanToBowlerCombination::RR:
      return "RR";
    case BatsmanToBowlerCombination::LL:
      return "LL";
    case BatsmanToBowlerCombination::LR:
      return "LR";
  }
  return "RL";
}

// ---- ball sequence ----

void Controller::NextBall(CameraManager::CameraStyle cameraStyle, bool transition) {
  MatchController* match = Match();
  if (match && match->isMatchComplete) return;
  nextBallCalled = true;
  bowlerCutSceneDone = true;
  float wait = 0;
  const bool introductions = match && !match->savedMatchLoaded && !ActionReplayManager::Running();
  if (introductions && match->BatsmanFirstBallInMatch(match->striker)) {
    if (battingShotSelection) battingShotSelection->ResetBattingPositions();
    StartRoutine(BatsmanSideCam(0));
    wait = 5;
  }
  if (introductions && match->BowlersFirstBallInMatch(match->bowler)) {
    bowlerCutSceneDone = false;
    StartRoutine(BowlerSideCam(wait));
    wait += 5;
  }
  nextBallDone = false;
  if (ActionReplayManager::Running()) wait = 0;
  StartRoutine(NextBallStart(wait, cameraStyle, transition));
}

platform::Routine Controller::BatsmanSideCam(float wait) {
  co_await platform::Wait::Seconds(wait);
  if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance())
    blockers->EnableBlockerMenu(GUIMenuBlockers::BlockerMenus::bm_NewBatsman_BatsmanStats, true, 1);
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_BatsmanSideCam, false, false, nullptr, false);
  Invoke("ActiveCutSceneCanvas", 0.125);
}

void Controller::ShowBowlerIntroduction() {
  if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance())
    blockers->EnableBlockerMenu(GUIMenuBlockers::BlockerMenus::bm_NewBowler_BowlerStats, true, 1);
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_BowlerSideCam, false, false, nullptr, false);
  ActiveCutSceneCanvas();
}

platform::Routine Controller::BowlerSideCam(float wait) {
  co_await platform::Wait::Seconds(wait);
  if (bowlerCutSceneDone) {
    if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance()) blockers->HideBlockerMenu();
    co_return;
  }
  bowlerCutSceneDone = true;
  platform::ScreenFade::FadeTo(platform::Color::Black(), 1.0f, 0.25f, [this] { ShowBowlerIntroduction(); });
}

void Controller::SkippedBatsmanCutScene() {
  if (bowlerCutSceneDone) {
    if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance()) blockers->HideBlockerMenu();
  } else {
    StartRoutine(BowlerSideCam(0));
  }
}

void Controller::SkippedBowlerCutScene() {
  StartRoutine(NextBallStart(0, CameraManager::CameraStyle::c_BowlerCam, false));
}

platform::Routine Controller::NextBallStart(float wait, CameraManager::CameraStyle cameraStyle,
                                            bool transition) {
  co_await platform::Wait::RealSeconds(wait);
  GUIMenuBlockers* blockers = GUIMenuBlockers::Instance();
  if (ActionReplayManager::Skipped() || nextBallDone) co_return;
  if (blockers && (blockers->currentBlocker == GUIMenuBlockers::BlockerMenus::bm_InningComplete_MatchStats ||
                   blockers->currentBlocker == GUIMenuBlockers::BlockerMenus::bm_Inning_BowlerSelect))
    co_return;
  nextBallDone = true;
  bouncedThisPlay = false;
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (replay && !ActionReplayManager::Running()) replay->ball_parameters.ballBounced = false;
  if (blockers) {
    blockers->HideBlockerMenu();
    blockers->EnableGameplayPanel();
  }
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(cameraStyle, transition, true, nullptr, false);
  if (ActionReplayManager::Running()) {
    DelayedBowlStart();
  } else {
    Invoke("DelayedBowlStart", 2.0);
  }
  BowlerSkipToStart();
  if (battingShotSelection) battingShotSelection->ResetBattingPositions();
  if (wicketManager) wicketManager->ResetWickets();
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->ResetKeeper();
  if (ballOnPitchPosition) ballOnPitchPosition->SetActive(true);
  BallTipRotation = true;
}

void Controller::InvokeDelayedBowlStart(float time) {
  Invoke("DelayedBowlStart", time);
}

void Controller::CancelAllInvokes() {
  CancelInvoke();
}

void Controller::DelayedBowlStart() {
  if (ActionReplayManager::Skipped()) return;
  ChangeBallState(BallState::bs_Runup);
  if (wicketManager) wicketManager->ResetWickets();
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->ResetKeeper();
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlaySoundEffect(PF_SoundManager::SoundClips::k_CrowdClap, 0);
  const MatchController* match = Match();
  if (MenuModesController::LimitedOvers() && match && match->lastInnings && match->BattingTeam() &&
      match->BattingTeam()->BallsFaced == match->totalOvers * 6 - 6)
    if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
      sound->PlayCommentarySequence(PF_SoundManager::CommentarySequenceTypes::c_MakeOrBreakSituation);
  FindBatsmanToBowlerCombo();
  const bool computer = (enableBallPlaceAI && !Multiplayer()) || ActionReplayManager::Running();
  if (computer) {
    ComputerChoosesDelivery();
  } else if (enableUserInput) {
    if (GUIManager* display = GUIManager::Instance()) display->EnableBowlerUI();
  }
  if (Multiplayer() && !ActionReplayManager::Running() && mp_OtherReady) {
    if (match && match->myInningType == MatchController::InningType::Batting) MP_SetBall();
  }
}

void Controller::ComputerChoosesDelivery() {
  MatchController* match = Match();
  const BallDirection direction = SetBallDirection(platform::Random::Range(-1, 2));
  int length = 0;
  if (IsBowlerSpinner()) {
    length = platform::Random::Range(0, 3);
    if (platform::Random::Range(0, 100) >= 91) length = 3;
  } else {
    length = platform::Random::Range(0, 4);
  }
  currentBallLength = static_cast<BallLength>(length);
  const ActionReplayManager* replay = ActionReplayManager::instance();
  const bool outIteration = replay && replay->replayIterationOut;
  if (!ActionReplayManager::Running() && !outIteration) {
    const MatchController::BallType kind = IntelligentPitchPosition(direction, currentBallLength);
    if (match && match->CurrentBallDataStats) match->CurrentBallDataStats->ball = kind;
  }
  if (match && match->CurrentBallDataStats && ballOnPitchPosition)
    match->CurrentBallDataStats->ballPos = ballOnPitchPosition->localPosition();
  const auto* config = Config();
  const bool noBall = match && match->CurrentBallDataStats &&
                      match->CurrentBallDataStats->ball == MatchController::BallType::noBall;
  const float fill =
      noBall ? 1.0f : (config && config->maxSpeed != 0 ? speedFactor / config->maxSpeed : 1.0f);
  if (GUIManager* display = GUIManager::Instance()) display->StartBallFill(fill, direction);
}

void Controller::BowlerUICallBack() {
  if (ActionReplayManager::Skipped()) return;
  mp_OtherReady = false;
  StartRoutine(BowlerRunupStart());
}

platform::Routine Controller::BowlerRunupStart() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (ActionReplayManager::Skipped()) {
    replay->isNotAllowedToBowl = false;
    co_return;
  }
  if (FielderManager* field = FielderManager::Instance()) field->SetIdleAnimationStateOfAllFielders();
  if (ActionReplayManager::Running()) {
    Replay_SetBall();
    mp_OtherReady = true;
  } else {
    if (!UserBowlsOnline()) {
      mp_OtherReady = true;
    } else {
      mp_OtherReady = false;
      if (ballOnPitchPosition) mp_PitchPos = ballOnPitchPosition->position();
    }
    if (ballOnPitchPosition) replay_PitchPos = ballOnPitchPosition->position();
    if (replay) {
      replay->ball_parameters.sI = replay_SI;
      replay->ball_parameters.speedFill = replay_speedFill;
      replay->ball_parameters.ballOnPitchPosition = replay_PitchPos;
      replay->ball_parameters.fieldingIndex = replay_FieldIndex;
    }
  }
  co_await platform::Wait::Until([this] { return mp_OtherReady; });
  if (BowlerMovement* movement = CurrentMovement();
      movement && movement->bowlerState != BowlerMovement::BowlerState::bs_Runup)
    movement->SwitchState(BowlerMovement::BowlerState::bs_Runup);
}

float Controller::RandomSwing() const {
  const auto* config = Config();
  const BowlerCharacterstics* skills = CurrentSkills();
  const float pitch = pitchCharacteristics ? pitchCharacteristics->swingFactor : 1.0f;
  const float s = (skills ? skills->GetRandomSwingForLevelInterval() : 0.0f) * pitch;
  const float lo = config ? config->minSwing : 0.0f;
  const float hi = config ? config->maxSwing : 0.0f;
  return (lo + s * (hi - lo)) * static_cast<float>(swingInput);
}

float Controller::RandomBounce() const {
  const auto* config = Config();
  const BowlerCharacterstics* skills = CurrentSkills();
  const float pitch = pitchCharacteristics ? pitchCharacteristics->bounce : 1.0f;
  const float b = pitch * (skills ? skills->GetRandomBounceFactorForLevelInterval() : 0.0f);
  const float lo = config ? config->minBounce : 0.0f;
  const float hi = config ? config->maxBounce : 1.0f;
  return lo + b * (hi - lo);
}

void Controller::DrawFactors() {
  const BowlerCharacterstics* skills = CurrentSkills();
  swingFactor = RandomSwing();
  speedFactor = SpeedPoints(skills ? skills->GetRandomSpeedForLevelInterval() : 0.5f, speedFactor);
  bounceFactor = RandomBounce();
}

void Controller::StoreFactors() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (!replay) return;
  BallParameters& record = replay->ball_parameters;
  if (ActionReplayManager::Running() && record.hasFactors) {
    swingFactor = record.swingFactor;
    speedFactor = record.speedFactor;
    bounceFactor = record.bounceFactor;
    return;
  }
  if (ActionReplayManager::Running()) return;
  record.hasFactors = true;
  record.swingFactor = swingFactor;
  record.speedFactor = speedFactor;
  record.bounceFactor = bounceFactor;
}

int Controller::StartBall() {
  timer = 0;
  const std::shared_ptr<PF_Player> bowler =
      currentBowlerPlayerData ? currentBowlerPlayerData : (Match() ? Match()->bowler : nullptr);
  platform::SceneObject* release = bowler ? GetReleasePoint(bowler->playerBowlingData) : nullptr;
  if (!release) release = ballStartPoint;
  if (release && ballCurrentPoint)
    releaseDistance = std::abs(release->position().z - ballCurrentPoint->position().z);
  inPlay = true;
  if (!enableBallPlaceAI) DrawFactors();
  StoreFactors();
  if (ball && release && ballOnPitchPosition && ballEndPosition && ballWicketsPosition)
    ball->MakeBall(release->position(), ballOnPitchPosition->position(), ballEndPosition->position(),
                   ballWicketsPosition->position(), showLogs, swingFactor, speedFactor, bounceFactor, false,
                   pathDrawPrefab);
  ++ballId;
  BattingInputManager* batting = BattingInputManager::Instance();
  if (batting && batting->aiEnabled && batting->aiAdvance && !ActionReplayManager::Running()) batting->AIShotPlay(true);
  return ballId;
}

void Controller::ThrowBall(int bId) {
  if (bId != ballId || !ball) return;
  if (ActionReplayManager::Skipped()) return;
  ball->ThrowBall(ball->startPosition);
  ChangeBallState(BallState::bs_Bowled);
  if (enableUserInput)
    if (GUIManager* display = GUIManager::Instance()) display->DisableBowlerUI();
}

void Controller::ChangeBallState(BallState state) {
  ballState = state;
  ActionReplayManager* replay = ActionReplayManager::instance();
  const bool replayOn = replay && replay->isReplaysEnabled && replay->isInReplayMode;
  const MatchController* match = Match();
  const PerBallData* current = match ? match->CurrentBallDataStats.get() : nullptr;
  switch (state) {
    case BallState::bs_Boundary:
      if (replayOn) {
        replay->ReplayMovingBGStart(0);
        return;
      }
      platform::ScreenFade::FadeTo(
          platform::Color::Black(), 1.0f, 0.5f,
          [this, record = std::weak_ptr<PerBallData>(match ? match->CurrentBallDataStats : nullptr)] {
            const MatchController* m = Match();
            if (!m || m->CurrentBallDataStats != record.lock()) return;  // that ball was counted meanwhile

            const bool four = m->CurrentBallDataStats && m->CurrentBallDataStats->isFour;
            const auto signal =
                four ? UmpireManager::UmpireSignal::us_Four : UmpireManager::UmpireSignal::us_Six;
            UmpireManager* umpire = UmpireManager::GetSharedInstance();
            if (umpire) umpire->PlaySignalAnimAutoDelay(signal);
            NextBallInvoke((umpire ? umpire->GetTimeForSignal(signal) : 0.0f) + 0.5f);
            if (CameraManager* cameras = CameraManager::Instance())
              cameras->SelectCamera(CameraManager::CameraStyle::c_UmpireSideCam, false, false, nullptr,
                                    false);
          });
      return;
    case BallState::bs_Caught:
      if (!replayOn && !ActionReplayManager::Skipped()) NextBallInvoke(2.5f);
      return;
    case BallState::bs_Collected: {
      const bool wicket = current && current->wicket != MatchController::WicketType::None;
      WicketKeeperControl* keeper = WicketKeeperControl::Instance();
      if (UserBowlsOnline() && battingShotSelection && battingShotSelection->mp_hitSuccess) {
        if (!current || !current->FielderInvolved) return;
        if (!replayOn && !ActionReplayManager::Skipped()) NextBallInvoke(wicket ? 3.0f : 1.5f);
        return;
      }
      const bool hit = battingShotSelection && battingShotSelection->hitSuccess;
      if (hit && !(keeper && keeper->KeeperWillCollectThrownBall)) return;
      if (!replayOn) {
        if (wicket) {
          NextBallInvoke(3.0f);
        } else if (!ActionReplayManager::Skipped()) {
          NextBallInvoke(1.5f);
        }
        if (keeper) keeper->KeeperWillCollectThrownBall = false;
      }
      return;
    }
    default:
      return;
  }
}

void Controller::NextBallInvoke(float secs) {
  CancelInvoke("NextBall_i");
  if (ballState != BallState::bs_Runup) Invoke("NextBall_i", secs);
}

void Controller::NextBall_i() {
  if (wicketManager) {
    for (platform::SceneObject* piece : wicketManager->wickets2)
      if (piece)
        if (auto* collider = piece->GetComponent<platform::Collider>()) collider->SetEnabled(true);
  }
  MP_LockBallBounce = false;
  if (ballOnPitchPosition) ballOnPitchPosition->SetActive(false);
  FielderManager* field = FielderManager::Instance();
  if (field) {
    field->ResetFielders();
    field->currentActiveFielder = nullptr;
  }
  MatchController* match = Match();
  ActionReplayManager* replay = ActionReplayManager::instance();
  bool countBall = true;
  if (replay && replay->isReplaysEnabled && !replay->isSkippedReplay && match && !match->Autoplay) {
    const PerBallData* current = match->CurrentBallDataStats.get();
    if (replay->showReplayForCurrentBall) {
      countBall = false;
    } else if (replay->isInReplayMode) {
      return;
    } else if (replay->replayIteration) {
      replay->replayIteration = false;
    } else if (current && (current->runsScored == 4 || current->runsScored == 6)) {
      replay->ShowReplay();
      countBall = false;
    }
  }
  if (countBall) {
    BowlerWalk();
    if (CameraManager* cameras = CameraManager::Instance())
      cameras->SelectCamera(CameraManager::CameraStyle::c_BowlerWalk, false, false, nullptr, true);
    if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->KeeperWalk();
    if (match) match->BallIncrement();
    if (BattingInputManager* batting = BattingInputManager::Instance()) batting->AllowToPlayShot = true;
  }
  ballState = BallState::bs_BallDead;
  boundary = false;
  if (BattingInputManager* batting = BattingInputManager::Instance()) batting->didTakeRunThisBall = false;
  if (GUIManager* display = GUIManager::Instance()) display->DisableRunnerUI();
  if (battingShotSelection) {
    battingShotSelection->hitSuccess = false;
    const PerBallData* previous = match ? match->PreviousBallDataStats.get() : nullptr;
    const bool runOut = previous && previous->wicket == MatchController::WicketType::RunOut;
    for (BatsmanRunnerControl* runner : battingShotSelection->strinkerNonStriker) {
      if (!runner) continue;
      runner->triedToTakeRun = false;
      if (runOut) runner->runCount = 0;
    }
    if (battingShotSelection->brControl && battingShotSelection->brControl->shotAnimator)
      battingShotSelection->brControl->shotAnimator->ShotDistance = 0;
  }
  if (field) field->isBallInHandOfFielder = false;
  mp_iswide = false;
  if (match && match->overBalls % 6 != 0 && match->WinnerIs == "null") {
    if (match->TFH_Info == 30 || match->TFH_Info == 50 || match->TFH_Info == 100) {
      using Style = CutSceneManager::CutSceneStyle;
      const Style style = match->TFH_Info == 30   ? Style::cs_BatsmanCelebMilestoneT
                          : match->TFH_Info == 50 ? Style::cs_BatsmanCelebMilestoneF
                                                  : Style::cs_BatsmanCelebMilestoneH;
      if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->EnableCutScene(style);
    }
  }
  if (GUIManager* display = GUIManager::Instance()) display->CallToSaveTheGame();
}

float Controller::GetAddedTime() const {
  return ball ? maxTime - timer : 0.0f;
}

void Controller::EnableUserBowlingInputs() {
  enableBallPlaceAI = false;
  enableUserInput = true;
}

void Controller::DisableUserBowlingInputs() {
  enableUserInput = false;
  if (!Multiplayer()) enableBallPlaceAI = true;
}

void Controller::MP_ParametersReceived(int sI, float speedFill, glm::vec3 pitchPos, int fieldIndex) {
  mp_SI = sI;
  mp_speedFill = speedFill;
  mp_PitchPos = pitchPos;
  mp_FieldIndex = fieldIndex;
  mp_OtherReady = true;
  if (ballState == BallState::bs_Runup) MP_SetBall();
}

void Controller::MP_OtherIsReady() {
  mp_OtherReady = true;
}

void Controller::MP_SetBall() {
  if (ballOnPitchPosition) ballOnPitchPosition->SetPosition(mp_PitchPos);
  SetBallDirection(mp_SI);
  SetSpeedFactor(mp_speedFill);
  BowlerUICallBack();
}

void Controller::MP_BallBounce(bool ballBounce) {
  MP_LockBallBounce = true;
  bouncedThisPlay = ballBounce;
  if (ActionReplayManager* replay = ActionReplayManager::instance())
    replay->ball_parameters.ballBounced = ballBounce;
  mp_BallBounce = ballBounce;
  if (ballAfterHit) ballAfterHit->bounced = ballBounce;
}

void Controller::MP_ClearInningData() {
  MP_ResetBallParameters();
  mp_BallBounce = false;
  if (FielderManager* field = FielderManager::Instance()) field->isBallInHandOfFielder = false;
}

void Controller::MP_ResetBallParameters() {
  mp_OtherReady = false;
  mp_PitchPos = glm::vec3(0.0f);
  mp_SI = 0;
  mp_speedFill = 0;
}

void Controller::ActiveCutSceneCanvas() {
  CutSceneManager* scenes = CutSceneManager::Instance();
  if (scenes && scenes->cutsceneCanvas) scenes->cutsceneCanvas->SetActive(true);
}

void Controller::ActiveBowlingTapTC() {}

// ---- bowlers ----

PF_PlayerBowlingData::BowlerType Controller::LoadCurrentBowlerPlayerData(
    const std::shared_ptr<PF_Player>& bowler, const std::string&, const std::string&) {
  if (!bowler) return BowlerType::UNDEFINED;
  currentBowlerPlayerData = bowler;
  const BowlerType type = bowler->playerBowlingData.bowlerType;
  currentBowlerIndex = std::max(0, static_cast<int>(type));
  if (BowlerCharacterstics* skills = CurrentSkills()) skills->AssignBowlerData(bowler);
  DisableAllBowlers();
  const auto index = static_cast<std::size_t>(currentBowlerIndex);
  BowlerGameobject = index < bowlerGameObjects.size() ? bowlerGameObjects[index] : nullptr;
  if (BowlerGameobject) {
    BowlerGameobject->SetActive(true);
    PickupBowlerPoints();
    BowlerGameobject->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 180, 0))));
  }
  if (bowlerFollowObject) bowlerFollowObject->target = BowlerGameobject;
  return type;
}

void Controller::PickupBowlerPoints() {
  IsLefttHanded = currentBowlerPlayerData && currentBowlerPlayerData->playerBowlingData.IsLeftHanded();
  multiplicant = IsLefttHanded ? -1 : 1;
  BowlerMovement* movement = CurrentMovement();
  if (movement && currentBowlerPlayerData) {
    const auto& starts =
        IsLefttHanded ? movement->target_RunUpStartListLeft : movement->target_RunUpStartList;
    const auto variant =
        static_cast<std::size_t>(std::max(0, currentBowlerPlayerData->playerBowlingData.actionVariant));
    startingPoint = variant < starts.size() ? starts[variant] : (starts.empty() ? nullptr : starts.back());
  }
  BaseParent = BowlerGameobject ? BowlerGameobject->parent() : nullptr;
  if (startingPoint) defaultStartPos = startingPoint->position();
}

std::shared_ptr<PF_Player> Controller::AssignNextBowler() {
  MatchController* match = Match();
  std::shared_ptr<PF_Player> next = match ? match->bowler : nullptr;
  if (next) LoadCurrentBowlerPlayerData(next, next->teamName, next->playerName);
  return next;
}

void Controller::AutoCreateBowlingLineUp() {
  bowlingLineUp.clear();
  const MatchController* match = Match();
  const auto side = match ? match->BowlingTeam() : nullptr;
  if (!side || side->Playing11.empty()) return;
  const PlayerList& eleven = side->Playing11;
  const auto pick = [&eleven](std::size_t index) {
    return index < eleven.size() ? eleven[index] : eleven[0];
  };
  for (int i = 0; i < match->totalOvers / 2; ++i) {
    bowlingLineUp.push_back(pick(static_cast<std::size_t>(i) + 2));
    bowlingLineUp.push_back(pick(static_cast<std::size_t>(i) + 1));
  }
}

PlayerList& Controller::Sort(PlayerList& players) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < players.size(); ++j)
      if (players[j] &&
          (!players[best] || players[j]->GetBowlingStrength() > players[best]->GetBowlingStrength()))
        best = j;
    std::swap(players[i], players[best]);
  }
  return players;
}

void Controller::BowlerSwitchSide() {
  isOverTheWicket = !isOverTheWicket;
  if (!startingPoint) return;
  glm::vec3 start = startingPoint->position();
  const bool spinner = IsBowlerSpinner();
  if (spinner) {
    start.x = isOverTheWicket ? defaultStartPos.x : defaultStartPos.x * -0.5402f;
    if (BaseParent)
      BaseParent->SetLocalPosition(isOverTheWicket ? glm::vec3(0.0f)
                                                   : glm::vec3(IsLefttHanded ? 1.8f : -1.8f, 0, 0));
  } else {
    start.x = -start.x;
    if (BaseParent) {
      glm::vec3 base = BaseParent->localPosition();
      base.x += 2 * start.x;
      BaseParent->SetLocalPosition(base);
    }
  }
  startingPoint->SetPosition(start);
  AdjustNonStrikerRotation();
}

void Controller::BolwerSwitchToDefaultSide() {
  if (isOverTheWicket) return;
  isOverTheWicket = true;
  if (startingPoint) {
    glm::vec3 start = startingPoint->position();
    start.x = IsBowlerSpinner() ? defaultStartPos.x : -start.x;
    startingPoint->SetPosition(start);
  }
  if (BaseParent) BaseParent->SetLocalPosition(glm::vec3(0.0f));
}

Controller::PitchSide Controller::GetBowlerPitchSide() const {
  const bool leftArm = currentBowlerPlayerData && currentBowlerPlayerData->playerBowlingData.IsLeftHanded();
  return leftArm == isOverTheWicket ? PitchSide::ps_Right : PitchSide::ps_Left;
}

void Controller::AdjustNonStrikerRotation() {
  if (!battingShotSelection || battingShotSelection->strinkerNonStriker.size() < 2) return;
  BatsmanRunnerControl* nonStriker = battingShotSelection->strinkerNonStriker[1];
  if (!nonStriker || !nonStriker->object().parent()) return;
  const bool lefty = battingShotSelection->NonStrikerIsLefty();
  const float s = lefty == (IsLefttHanded == isOverTheWicket) ? 1.0f : -1.0f;
  nonStriker->object().parent()->SetLocalScale(glm::vec3(1, 1, s));
}

void Controller::AssignBowlerLevel(int level) {
  if (BowlerCharacterstics* skills = CurrentSkills()) skills->bowlerCardLevel = level;
}

void Controller::BowlerWalk() {
  if (GUIManager* display = GUIManager::Instance()) display->EnableSkip();
  BowlerMovement* movement = CurrentMovement();
  if (!movement) return;
  movement->SetEnabled(true);
  movement->ResetBowlerTriggers();
  if (movement->bowlerState != BowlerMovement::BowlerState::bs_Walk)
    movement->SwitchState(BowlerMovement::BowlerState::bs_Walk);
}

void Controller::BowlerSkipToStart() {
  if (BowlerMovement* movement = CurrentMovement()) movement->SkipToStart();
}

void Controller::DisableAllBowlers() {
  for (platform::SceneObject* model : bowlerGameObjects)
    if (model) model->SetActive(false);
}

void Controller::EnableCurrentBowler() {
  if (BowlerGameobject) BowlerGameobject->SetActive(true);
}

// ---- delivery parameters ----

const std::vector<Controller::BallReleasePoint>& Controller::ReleaseList(bool leftArm) const {
  if (isOverTheWicket) return leftArm ? releasePointsListLefty : releasePointsList;
  return leftArm ? releasePointsListLeftyATW : releasePointsListATW;
}

platform::SceneObject* Controller::FallbackReleasePoint(const std::vector<BallReleasePoint>& list,
                                                        const std::string& family) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->bowlerType == family && !it->actionList.empty() && it->actionList.back())
      return it->actionList.back();
  for (const BallReleasePoint& entry : list)
    if (!entry.actionList.empty() && entry.actionList.front()) return entry.actionList.front();
  return ballStartPoint;
}

platform::SceneObject* Controller::GetReleasePoint(const PF_PlayerBowlingData& bowlingData) {
  const std::string action(EnumNames<PF_PlayerBowlingData::BowlerAction>::Name(bowlingData.bowlerAction));
  const auto split = action.find('_');
  const std::string family = action.substr(0, split);
  const int variant =
      split == std::string::npos ? 0 : NumberText::ParseWholeNumber(action.substr(split + 1)).value_or(0);
  const auto& list = ReleaseList(bowlingData.IsLeftHanded());
  platform::SceneObject* found = nullptr;
  for (const BallReleasePoint& entry : list)
    if (entry.bowlerType == family && static_cast<int>(entry.actionList.size()) > variant)
      found = entry.actionList[static_cast<std::size_t>(variant)];
  if (found) return found;
  platform::Log::Warning("no release point for the action \"{}\"; another of the same list is used", action);
  return FallbackReleasePoint(list, family);
}

void Controller::FindBatsmanToBowlerCombo() {
  const bool lefty = StrikerIsLefty();
  const bool second = IsBowlerLefty() == isOverTheWicket;  // R
  if (!lefty) {
    batsmanToBowlerCombo = second ? BatsmanToBowlerCombination::RR : BatsmanToBowlerCombination::RL;
  } else {
    batsmanToBowlerCombo = second ? BatsmanToBowlerCombination::LR : BatsmanToBowlerCombination::LL;
  }
}

bool Controller::IsBowlerLefty() const {
  const MatchController* match = Match();
  return match && match->bowler && match->bowler->playerBowlingData.IsLeftHanded();
}

bool Controller::IsBowlerSpinner() const {
  const MatchController* match = Match();
  return match && match->bowler && Spinner(match->bowler->playerBowlingData.bowlerType);
}

const platform::PlistValue* Controller::ComputeZ(BallLength ballLength) const {
  const platform::PlistValue* length = bowlerOptions.Get(LengthName(ballLength));
  return length ? length->Get("zValues") : nullptr;
}

const platform::PlistValue* Controller::ComputeX(BallDirection ballDirection, BallLength ballLength,
                                                 const std::string& caseString) {
  const std::string_view code = SwingCodeName(ballDirection);
  platform::PlistValue* length = bowlerOptions.Get(LengthName(ballLength));
  platform::PlistValue* combo = length ? length->Get(caseString) : nullptr;
  platform::PlistValue* quadrants = combo ? combo->Get("quadrants") : nullptr;
  if (!quadrants || quadrants->Size() == 0) {
    platform::Log::Error("INVALID DELIVERY - NO QUADRANT FOUND ({} {})", LengthName(ballLength), caseString);
    return nullptr;
  }
  std::vector<const platform::PlistValue*> candidates;
  for (std::size_t i = 0; i < quadrants->Size(); ++i) {
    platform::PlistValue* quadrant = quadrants->At(i);
    if (!quadrant->Get("qNumber")) quadrant->Set("qNumber", static_cast<int>(i + 1));
    if (HasCode(*quadrant, code)) candidates.push_back(quadrant);
  }
  if (candidates.empty()) {
    platform::Log::Warning(
        "INVALID DELIVERY - NO QUADRANT FOUND for swing {} ({} {}); any quadrant of them is used", code,
        LengthName(ballLength), caseString);
    for (std::size_t i = 0; i < quadrants->Size(); ++i) candidates.push_back(quadrants->At(i));
  }
  return candidates[static_cast<std::size_t>(
      platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::vector<int> Controller::GetPitchLengthDivIndex(const std::vector<float>& pitchLD) const {
  std::vector<int> out;
  if (pitchLD.size() < 2) return out;
  const MatchController* match = Match();
  const std::vector<float> boundaries =
      match ? match->GetZPosForBoundaryInBallRange(2) : std::vector<float>{};
  for (std::size_t i = 0; i + 1 < pitchLD.size(); ++i) {
    const float lo = std::min(pitchLD[i], pitchLD[i + 1]);
    const float hi = std::max(pitchLD[i], pitchLD[i + 1]);
    const bool removed =
        std::any_of(boundaries.begin(), boundaries.end(), [&](float z) { return z > lo && z < hi; });
    if (!removed) out.push_back(static_cast<int>(i + 1));
  }
  return out;
}

MatchController::BallType Controller::IntelligentPitchPosition(BallDirection ballDirection,
                                                               BallLength ballLength) {
  MatchController* match = Match();
  const int a = platform::Random::Range(0, 100);
  if (match && !match->overBallData.empty() && match->overBallData.back() &&
      match->overBallData.back()->ball == MatchController::BallType::noBall && match->CurrentBallDataStats)
    match->CurrentBallDataStats->isFreeHit = true;
  const bool spinner = IsBowlerSpinner();
  const bool aimWide = a <= 3 && !spinner;
  MatchController::BallType result =
      a == 4 ? MatchController::BallType::noBall : MatchController::BallType::legit;

  // A band is drawn but the depth comes from the quadrant; the draw keeps the random sequence.
  if (topLeft && centerLeft) {
    const float from = topLeft->localPosition().z;
    const float to = centerLeft->localPosition().z;
    std::vector<float> bounds;
    for (int i = 0; i < 4; ++i) bounds.push_back(from + (to - from) * static_cast<float>(i) / 3.0f);
    const std::vector<int> bands = GetPitchLengthDivIndex(bounds);
    if (!bands.empty()) platform::Random::Range(0, static_cast<int>(bands.size()));
  }

  const platform::PlistValue* qHash = ComputeX(ballDirection, ballLength, ComboName(batsmanToBowlerCombo));
  const platform::PlistValue* zHash = ComputeZ(ballLength);
  if (!qHash || !zHash) return result;
  const QuadrantData q(*zHash, *qHash);
  float x = 0;
  if (aimWide) {
    const bool classZero = ballDirection == BallDirection::bd_Left;
    platform::SceneObject* line =
        StrikerIsLefty() ? (classZero ? leftStump : rightSideWide) : (classZero ? leftSideWide : rightStump);
    x = line ? line->position().x : 0.0f;
  } else {
    x = -platform::Random::Range(q.x1, q.x2);
  }
  const float z = -platform::Random::Range(q.z1, q.z2);
  if (ballOnPitchPosition) {
    if (TestBallPlacementEnable) {
      ballOnPitchPosition->SetLocalPosition(TestBallPosition);
    } else {
      ballOnPitchPosition->SetLocalPosition(glm::vec3(x, ballOnPitchPosition->localPosition().y, z));
      TestBallPosition = ballOnPitchPosition->localPosition();
    }
  }
  BallTipRotation = false;
  return result;
}

int Controller::RandomPitchPosition() {
  if (!ballOnPitchPosition || !topLeft || !centerRight || !centerLeft) return 0;
  const float x = platform::Random::Range(topLeft->localPosition().x, centerRight->localPosition().x);
  const float z = platform::Random::Range(topLeft->localPosition().z, centerLeft->localPosition().z);
  ballOnPitchPosition->SetLocalPosition(glm::vec3(x, ballOnPitchPosition->localPosition().y, z));
  return 0;
}

Controller::BallDirection Controller::SetBallDirection(int sI) {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (ActionReplayManager::Running() && replay) {
    sI = replay->ball_parameters.sI;
  } else {
    replay_SI = sI;
    if (UserBowlsOnline()) mp_SI = sI;
  }
  swingInput = sI < 2 ? static_cast<SwingInput>(-sI) : SwingInput::si_Straight;
  const BowlerCharacterstics* skills = CurrentSkills();
  swingFactor = RandomSwing();
  const float v = skills ? (sI < 2 || IsBowlerSpinner() ? skills->GetFastestRandomSpeedForBowler()
                                                        : skills->GetLowestRandomSpeedForBowler())
                         : 0.5f;
  speedFactor = SpeedPoints(v, speedFactor);
  bounceFactor = RandomBounce();
  BallDirection direction = BallDirection::bd_Straight;
  if (swingFactor > 0.35f) direction = BallDirection::bd_Left;
  if (swingFactor < -0.05f) direction = BallDirection::bd_Right;
  lastBallDirection = direction;
  return direction;
}

void Controller::SetSpeedFactor(float speedFill) {
  MatchController* match = Match();
  if (UserBowlsOnline()) mp_speedFill = speedFill;
  replay_speedFill = speedFill;
  const BowlerCharacterstics* skills = CurrentSkills();
  speedFactor = SpeedPoints(skills ? skills->GetBowlerSpeedForLevelInterval(speedFill) : speedFill, speedFactor);
  if (speedFill > kNoBallFill && match && match->CurrentBallDataStats)
    match->CurrentBallDataStats->ball = MatchController::BallType::noBall;
  bowlSpeedExtra = skills ? skills->GetCurrentBowlSpeed(speedFill) : 0.0f;
}

void Controller::Replay_SetBall() {
  const ActionReplayManager* replay = ActionReplayManager::instance();
  if (!replay) return;
  if (ballOnPitchPosition) ballOnPitchPosition->SetPosition(replay->ball_parameters.ballOnPitchPosition);
  SetBallDirection(replay->ball_parameters.sI);
  SetSpeedFactor(replay->ball_parameters.speedFill);
}

bool Controller::CheckWide(glm::vec3 ballPos, bool wicketHit, bool batsmanHit) const {
  if (wicketHit || batsmanHit) return false;
  const float x = ballPos.x;
  float B = 0;
  if (battingShotSelection && battingShotSelection->brControl)
    B = battingShotSelection->brControl->object().position().x;
  const float W = wideLimitVal;
  const float leftWide = leftSideWide ? leftSideWide->position().x : 0.0f;
  const float rightWide = rightSideWide ? rightSideWide->position().x : 0.0f;
  const float leftS = leftStump ? leftStump->position().x : 0.0f;
  const float rightS = rightStump ? rightStump->position().x : 0.0f;
  if (!StrikerIsLefty()) {
    if (x > B - W && x < leftWide) return false;
    if (x > leftWide + 0.015f) return true;
    if (x >= B) return false;
    return x < rightS;
  }
  if (x < B + W && x > rightWide) return false;
  if (x < rightWide - 0.015f) return true;
  if (x <= B) return false;
  return x > leftS;
}

void Controller::ValueChangeCheck(float value) {
  swingFactor = value;
  if (swingText) swingText->SetText(fmt::format(" {}", value));
}

void Controller::ValueChangeCheckSpeed(float value) {
  speedFactor = value;
  if (speedText) speedText->SetText(fmt::format(" {}", value));
}

void Controller::ValueChangeCheckBounce(float value) {
  bounceFactor = value;
  if (bounceText) bounceText->SetText(fmt::format(" {}", value));
}

int Controller::GetFrameForShotAI() const {
  const int a = platform::Random::Range(0, 100);
  const BowlerType type =
      Match() && Match()->bowler ? Match()->bowler->playerBowlingData.bowlerType : BowlerType::UNDEFINED;
  const std::array<int, 4>* table = nullptr;
  if (type == BowlerType::RAF || type == BowlerType::LAF)
    table = &fastIndexes;
  else if (type == BowlerType::RAMF || type == BowlerType::LAMF)
    table = &medIndexes;
  else if (Spinner(type) && type != BowlerType::UNDEFINED)
    table = &spinIndexes;
  const int lower = !table ? 20 : (a <= 9 ? (*table)[1] : a <= 89 ? (*table)[2] : (*table)[3]);
  return platform::Random::Range(lower, 25);
}

// ---- small operations ----

std::string Controller::BallsToOvers(int balls) {
  return ScoreFormat::Overs(balls);
}

bool Controller::IsBetween(double testValue, double bound1, double bound2) {
  return testValue >= std::min(bound1, bound2) && testValue <= std::max(bound1, bound2);
}

int Controller::SelectRandomFrom(int a, int b, int c) {
  return PickOne({a, b, c});
}

int Controller::SelectRandomFrom(int a, int b, int c, int d) {
  return PickOne({a, b, c, d});
}

float Controller::SelectRandomFrom(float a, float b) {
  return PickOne({a, b});
}

float Controller::SelectRandomFrom(float a, float b, float c) {
  return PickOne({a, b, c});
}

int Controller::SelectRandomFrom(int a, int b, int c, int d, int e) {
  return PickOne({a, b, c, d, e});
}

int Controller::SelectRandomFrom(int a, int b, int c, int d, int e, int f) {
  return PickOne({a, b, c, d, e, f});
}

float Controller::SelectRandomFrom(float a, float b, float c, float d) {
  return PickOne({a, b, c, d});
}

void Controller::DrawBallPath() {
  if (!ballPath || !ballStartPoint || !ballOnPitchPosition || !ballEndPosition || !ballWicketsPosition)
    return;
  ballPath->MakeBall(ballStartPoint->position(), ballOnPitchPosition->position(), ballEndPosition->position(),
                     ballWicketsPosition->position(), showLogs, swingFactor, speedFactor, bounceFactor, true,
                     pathDrawPrefab);
}

void Controller::PlaceBallOnTouch() {
  const GUIManager* display = GUIManager::Instance();
  if (!display || !display->BowlingPanel || !display->BowlingPanel->activeInHierarchy() ||
      !ballOnPitchPosition)
    return;
  if (platform::Input::TouchCount() == 0) return;
  const std::vector<platform::Camera*> cameras = platform::Camera::AllCameras(runtime());
  if (cameras.empty()) return;
  const platform::Touch touch = platform::Input::GetTouch(0);
  const glm::vec3 world = cameras.front()->ScreenPointToRay(touch.position).origin;
  const float width = static_cast<float>(platform::Input::ScreenWidth());
  const float height = static_cast<float>(platform::Input::ScreenHeight());
  switch (touch.phase) {
    case platform::TouchPhase::Began:
      validStart = touch.position.x > width / 4 ||
                   (touch.position.y > height * 0.45f && touch.position.y < height * 0.8f);
      if (validStart) ballOnPitchSpotLastPositionReference = world;
      return;
    case platform::TouchPhase::Moved:
    case platform::TouchPhase::Stationary: {
      if (!validStart) return;
      const glm::vec3 r = ballOnPitchSpotLastPositionReference;
      glm::vec3 local = ballOnPitchPosition->localPosition();
      const float x = local.x - (world.x - r.x) * 250.0f;
      const float z = (world.y - r.y) * 1000.0f + local.z;
      if (userTopLeft && userTopRight &&
          IsBetween(x, userTopLeft->localPosition().x, userTopRight->localPosition().x) &&
          x != userTopLeft->localPosition().x && x != userTopRight->localPosition().x)
        local.x = x;
      if (userCenterLeft && userTopLeft &&
          IsBetween(z, userCenterLeft->localPosition().z, userTopLeft->localPosition().z) &&
          z != userCenterLeft->localPosition().z && z != userTopLeft->localPosition().z)
        local.z = z;
      ballOnPitchPosition->SetLocalPosition(local);
      ballOnPitchSpotLastPositionReference = world;
      return;
    }
    default:
      if (validStart) ballOnPitchSpotLastPositionReference = glm::vec3(0.0f);
      validStart = false;
      return;
  }
}
