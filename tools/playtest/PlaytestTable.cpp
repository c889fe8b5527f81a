/*
 * Adds up the counts of played balls by who bats and what is bowled, and works out the rates only
 * when printing. The rows hold plain totals, so tables from several matches merge by addition.
 */
#include "playtest/PlaytestTable.h"

#include <cstdio>

namespace {
// In the order of Side, since Print pairs names with rows by index.
constexpr std::array<const char*, PlaytestTable::kSides> kNames{"person v pace", "person v spin", "computer v pace",
                                                                "computer v spin"};

std::string Counts(const std::map<std::string, int>& counts) {
  std::string text;
  for (const auto& [name, count] : counts) text += (text.empty() ? "" : " ") + name + " " + std::to_string(count);
  return text.empty() ? "-" : text;
}

// 3 contacts in 4 strokes give 75.0; no strokes give 0 instead of a division by zero.
double Share(int part, int whole) {
  return whole > 0 ? 100.0 * part / whole : 0.0;
}
}  // namespace

int PlaytestTable::Row::Wickets() const {
  int total = 0;
  for (const auto& [kind, count] : wickets) total += count;
  return total;
}

void PlaytestTable::Row::Add(const Row& other) {
  legalBalls += other.legalBalls;
  runs += other.runs;
  strokes += other.strokes;
  contacts += other.contacts;
  fours += other.fours;
  sixes += other.sixes;
  for (const auto& [kind, count] : other.wickets) wickets[kind] += count;
  for (const auto& [grade, count] : other.grades) grades[grade] += count;
}

void PlaytestTable::Add(const PlaytestTable& other) {
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].Add(other.rows_[i]);
}

void PlaytestTable::Print(std::ostream& out, const std::string& title) const {
  out << title << '\n';
  char line[256];
  // These column widths match the row format below, so change both together. 30 runs off 24 legal
  // balls print as 7.50 an over. The two lists of counts go straight to the stream, as their
  // length has no bound and line holds 256 characters.
  std::snprintf(line, sizeof line, "%-16s %6s %7s %6s %8s %8s %4s %4s  %s | %s\n", "", "balls", "runs/ov", "wkts",
                "balls/wk", "contact%", "4s", "6s", "wickets by kind", "grades");
  out << line;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    const int w = r.Wickets();
    std::snprintf(line, sizeof line, "%-16s %6d %7.2f %6d %8.1f %8.1f %4d %4d  ", kNames[i], r.legalBalls,
                  r.legalBalls > 0 ? 6.0 * r.runs / r.legalBalls : 0.0, w,
                  w > 0 ? static_cast<double>(r.legalBalls) / w : 0.0, Share(r.contacts, r.strokes), r.fours, r.sixes);
    out << line << Counts(r.wickets) << " | " << Counts(r.grades) << '\n';
  }
}
