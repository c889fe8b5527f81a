#pragma once
// One seeded match played live on the game's "Gameplay" scene by a person at the controls, through
// the input paths of the window: taps on the widgets and touches at pixels, never the game's
// internals. He calls the toss, picks batsmen and takes the offered bowlers, bats with swipes timed
// by a person's reaction (PersonTiming) and runs once the ball is past the ring, bowls a mix of
// deliveries and powers, and some of the time taps the skip while the bowler walks back. Each ball
// goes into a PlaytestTable by who batted against which kind of bowler; at the result the
// scorecards are checked to add up.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "PersonTiming.h"
#include "playtest/PlaytestShots.h"
#include "playtest/PlaytestTable.h"

namespace platform {
class Runtime;
class SceneObject;
}  // namespace platform
class PerBallData;

class Playtester {
 public:
  struct Options {
    std::uint64_t seed = 1;
    MatchMode mode = MatchMode::T20;
    int overs = 20;
    MatchController::MatchDifficulty difficulty = MatchController::MatchDifficulty::Easy;
    std::string userTeam = "India";
    std::string opponent = "New Zealand";
    // With no counted ball for this many seconds of the frames played, the match hangs.
    double stallSeconds = 180;
    PersonTiming person;
    // The screen in pixels, as the window's would be.
    glm::ivec2 screen{1920, 1080};
    // Where the match's moments are pictured (PlaytestShots); nowhere when empty.
    std::filesystem::path shots;
  };

  struct Result {
    PlaytestTable table;
    bool finished = false;       // the result screen showed
    std::string error;           // why play stopped early, if it did
    std::vector<std::string> cardProblems;
    std::string summary;         // the two totals
    std::vector<std::string> shotsMissing;  // moments not pictured, when pictures were asked for
    std::string shotsError;
  };

  explicit Playtester(Options options);
  ~Playtester();
  Playtester(const Playtester&) = delete;
  Playtester& operator=(const Playtester&) = delete;

  Result Play();

 private:
  struct Ball;  // the person's doings on the current delivery

  void SetUp();
  bool Frame(Result& result);
  bool CloseAd();
  void AnswerGates();
  void PickBatsmen();
  void Bat();
  void Bowl();
  void Run();
  void SkipWalk();
  void Count(const PerBallData& ball, PlaytestTable& table) const;
  void CheckCards(Result& result) const;
  std::string Describe() const;

  // Input as the window gives it: pixels from the top-left.
  bool TapWidget(const platform::SceneObject& widget);
  bool TapPath(const std::string& path);
  glm::vec2 Screen() const;

  float Draw() { return std::uniform_real_distribution<float>(0, 1)(draws_); }

  Options options_;
  std::mt19937_64 draws_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<Ball> ball_;
  std::unique_ptr<PlaytestShots> shots_;
  const PerBallData* lastCounted_ = nullptr;
  double lastCountTime_ = 0;
  double nextAnswer_ = 0;
};
