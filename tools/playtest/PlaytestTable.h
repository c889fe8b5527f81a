#pragma once
// What the played balls came to, for the person batting and the computer batting, each against
// pace and spin: runs an over, wickets by kind, how often a stroke met the ball, the timing grades
// shown, fours and sixes; printed as one table.
#include <array>
#include <map>
#include <ostream>
#include <string>

class PlaytestTable {
 public:
  enum class Side { PersonVsPace, PersonVsSpin, ComputerVsPace, ComputerVsSpin };
  static constexpr int kSides = 4;

  struct Row {
    int legalBalls = 0;
    int runs = 0;
    int strokes = 0;
    int contacts = 0;
    int fours = 0;
    int sixes = 0;
    std::map<std::string, int> wickets;
    std::map<std::string, int> grades;
    int Wickets() const;
    void Add(const Row& other);
  };

  Row& operator[](Side side) { return rows_[static_cast<std::size_t>(side)]; }
  const Row& operator[](Side side) const { return rows_[static_cast<std::size_t>(side)]; }
  void Add(const PlaytestTable& other);
  void Print(std::ostream& out, const std::string& title) const;

 private:
  std::array<Row, kSides> rows_{};
};
