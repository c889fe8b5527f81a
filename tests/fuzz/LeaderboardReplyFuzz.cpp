// Any text read as a leaderboard reply: the rows read are numbered from 0 in order, and the user's
// place, when found, is one of them and marked as the user's.
#include <string>

#include "backend/LeaderBoardController.h"
#include "fuzz/FuzzTarget.h"

CRICKET_FUZZ_TARGET(LeaderboardReply) {
  const auto reading = LeaderBoardController::ReadScores(std::string(fuzz::Text(data, size)), "ba_total_six");
  for (std::size_t k = 0; k < reading.rows.size(); ++k)
    fuzz::Expect(reading.rows[k].index == static_cast<int>(k), "rows are numbered in order");
  fuzz::Expect(reading.place < static_cast<int>(reading.rows.size()), "the place is a row read");
  if (reading.place >= 0)
    fuzz::Expect(reading.rows[static_cast<std::size_t>(reading.place)].iAmInside, "the user's row is marked");
}
