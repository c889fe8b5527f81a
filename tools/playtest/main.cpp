// playtest: seeded matches played live through the display by a person at the controls, and one
// table of what they came to per difficulty; every scorecard is checked to add up.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <glm/vec2.hpp>
#include <optional>
#include <iostream>
#include <map>

#include "playtest/Playtester.h"

namespace {

using Difficulty = MatchController::MatchDifficulty;

// A map iterates in key order, so "all" runs Easy, Expert, Hard, Medium. The names must match
// those the --difficulty check lets through: one accepted there but absent here would play nothing
// and exit 0.
const std::map<std::string, Difficulty> kDifficulties{
    {"Easy", Difficulty::Easy}, {"Medium", Difficulty::Medium}, {"Hard", Difficulty::Hard}, {"Expert", Difficulty::Expert}};

// The last %c catches leftover text: "1920x1080" converts three fields and passes, "1920x1080p"
// converts four and "1920x" two, and both give nullopt. The bounds 320 and 7680 are themselves
// allowed.
std::optional<glm::ivec2> ScreenSize(const std::string& text) {
  int width = 0, height = 0;
  char x = 0, rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x') return std::nullopt;
  if (width < 320 || height < 320 || width > 7680 || height > 7680) return std::nullopt;
  return glm::ivec2(width, height);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"playtest: seeded matches played live by a person at the controls"};
  std::uint64_t firstSeed = 1;
  int matches = 1, overs = 20;
  std::string mode = "T20", difficulty = "all", team = "India", opponent = "New Zealand";
  app.add_option("--seed", firstSeed, "seed of the first match; the others follow it");
  app.add_option("--matches", matches, "matches at each difficulty")->check(CLI::Range(1, 1000));
  app.add_option("--mode", mode, "T20 or ODI")->check(CLI::IsMember({"T20", "ODI"}));
  app.add_option("--overs", overs, "overs an innings")->check(CLI::IsMember({2, 5, 10, 15, 20, 30, 50}));
  app.add_option("--difficulty", difficulty, "Easy, Medium, Hard, Expert or all")
      ->check(CLI::IsMember({"all", "Easy", "Medium", "Hard", "Expert"}));
  app.add_option("--team", team, "the person's side");
  app.add_option("--opponent", opponent, "the computer's side");
  std::string shots, screen = "1920x1080";
  app.add_option("--shots", shots, "a folder for pictures of the first match's moments");
  // CLI11 takes an empty string as valid and other text as the error to show. This check is what
  // lets the match loop dereference ScreenSize(screen) without testing it again.
  app.add_option("--screen", screen, "the screen's size, WIDTHxHEIGHT")->check([](const std::string& text) {
    return ScreenSize(text) ? std::string() : "WIDTHxHEIGHT, each 320 to 7680";
  });
  CLI11_PARSE(app, argc, argv);
  // The game's own warnings would bury the table; errors still show.
  setenv("CRICKET_LOG", "error", 0);

  bool faults = false;
  for (const auto& [name, level] : kDifficulties) {
    if (difficulty != "all" && difficulty != name) continue;
    PlaytestTable total;
    for (int i = 0; i < matches; ++i) {
      Playtester::Options options;
      // Seeds restart at firstSeed for each difficulty: --seed 7 --matches 3 plays 7, 8 and 9 at
      // every level chosen, so the tables compare like with like.
      options.seed = firstSeed + static_cast<std::uint64_t>(i);
      options.mode = mode == "ODI" ? MatchMode::ODI : MatchMode::T20;
      options.overs = overs;
      options.difficulty = level;
      options.userTeam = team;
      options.opponent = opponent;
      options.screen = *ScreenSize(screen);
      // Later matches keep the empty default path, which turns pictures off.
      if (i == 0) options.shots = shots;
      Playtester tester(options);
      const Playtester::Result result = tester.Play();
      // The table is added even when the match stopped early, so its balls up to that point still
      // count in the total.
      total.Add(result.table);
      std::cout << name << " seed " << options.seed << ": " << result.summary
                << (result.finished ? "" : "  (no result)") << '\n';
      if (!result.error.empty()) std::cout << "  stopped: " << result.error << '\n';
      for (const std::string& problem : result.cardProblems) std::cout << "  card: " << problem << '\n';
      if (!result.shotsError.empty()) std::cout << "  pictures: " << result.shotsError << '\n';
      for (const std::string& moment : result.shotsMissing) std::cout << "  not pictured: " << moment << '\n';
      // An unfinished match or a card that does not add up makes the exit code 1. Missing pictures
      // are printed but leave it alone. One fault is remembered while the remaining matches still
      // play.
      faults = faults || !result.finished || !result.cardProblems.empty();
    }
    total.Print(std::cout, name + ", " + std::to_string(matches) + " " + mode + " match(es) of " +
                               std::to_string(overs) + " overs");
  }
  return faults ? 1 : 0;
}
