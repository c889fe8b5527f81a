#pragma once
// The game services: signs the player in from the leaderboard's button, opens the platform's own
// leaderboard screen, and reports nine career statistics to nine platform leaderboards, 5 s after
// each sign-in the button starts (never at a match's end, never while already signed in). Made on
// first use from the template "Singleton/GSVManager" and kept across scene loads; the provider is
// the backend server's stand-in unless another is given.
#include <array>
#include <memory>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameServices.h"
#include "platform/SingleInstance.h"

// The nine leaderboards; each id is a deployment setting.
struct GSVSIds {
  static constexpr std::string_view leaderboard_matches_won_single_player =
      "leaderboard_matches_won_single_player";
  static constexpr std::string_view leaderboard_matches_won_multiplayer =
      "leaderboard_matches_won_multiplayer";
  static constexpr std::string_view leaderboard_max_runs = "leaderboard_max_runs";
  static constexpr std::string_view leaderboard_max_100s = "leaderboard_max_100s";
  static constexpr std::string_view leaderboard_max_50s = "leaderboard_max_50s";
  static constexpr std::string_view leaderboard_max_30s = "leaderboard_max_30s";
  static constexpr std::string_view leaderboard_max_wickets_taken = "leaderboard_max_wickets_taken";
  static constexpr std::string_view leaderboard_max_6s = "leaderboard_max_6s";
  static constexpr std::string_view leaderboard_max_4s = "leaderboard_max_4s";
  // The deployment's id of the leaderboard so named; empty for another name.
  static std::string Id(std::string_view leaderboard);
};

class GSVManager : public platform::Component, public platform::SingleInstance<GSVManager> {
 public:
  static constexpr std::string_view TEMPLATE_NAME = "Singleton/GSVManager";
  static constexpr double kReportDelaySeconds = 5;

  struct Report {
    std::string_view statistic;    // career statistics key
    std::string_view leaderboard;  // GSVSIds constant
  };
  // The nine reports in the order they are sent.
  static constexpr std::array<Report, 9> kReports{{
      {"_matchesWon", GSVSIds::leaderboard_matches_won_single_player},
      {"_multiplayerMatchesWon", GSVSIds::leaderboard_matches_won_multiplayer},
      {"_runsScored", GSVSIds::leaderboard_max_runs},
      {"_hundredsScored", GSVSIds::leaderboard_max_100s},
      {"_fiftiesScored", GSVSIds::leaderboard_max_50s},
      {"_thirtiesScored", GSVSIds::leaderboard_max_30s},
      {"_WicketsScored", GSVSIds::leaderboard_max_wickets_taken},
      {"_allTimeSixesHit", GSVSIds::leaderboard_max_6s},
      {"_allTimeFoursHit", GSVSIds::leaderboard_max_4s},
  }};

  static inline bool loggedIn = false;

  // The instance; the first call makes it from its template. nullptr (logged) without a runtime.
  static GSVManager* GetInstance();

  void Login();
  void ShowLeaderboard();
  void ReportAll();
  void ReportMatchesWonSinglePlayer() { ReportOne(kReports[0]); }
  void ReportMatchesWonMultiPlayer() { ReportOne(kReports[1]); }
  void ReportTotalRunsScored() { ReportOne(kReports[2]); }
  void ReportTotalMax100() { ReportOne(kReports[3]); }
  void ReportTotalMax50() { ReportOne(kReports[4]); }
  void ReportTotalMax30() { ReportOne(kReports[5]); }
  void ReportTotalWickets() { ReportOne(kReports[6]); }
  void ReportTotalSixesHit() { ReportOne(kReports[7]); }
  void ReportTotalFoursHit() { ReportOne(kReports[8]); }

  // Replaces the provider (another platform's service), set up as at creation.
  void UseServices(std::unique_ptr<platform::GameServices> services);
  platform::GameServices& services() { return *services_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void ReportOne(const Report& report);
  void Activate();

  std::unique_ptr<platform::GameServices> services_;
  // Answers to this manager's requests check it is still alive.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
