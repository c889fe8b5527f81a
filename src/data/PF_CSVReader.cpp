/*
 * Turns table text into typed rows in one pass from text to lines, lines to cells, and cells to
 * values. The first line gives the column names, and each later line becomes a map keyed by them.
 * The splitting steps work on views into the loaded text, so that text must stay alive until
 * ParseCell has copied the values out.
 */
#include "data/PF_CSVReader.h"

#include <algorithm>
#include <iterator>

#include "data/NumberText.h"
#include "platform/FatalError.h"
#include "platform/Resources.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::vector<PF_CSVReader::Row> PF_CSVReader::Read(std::string_view resourcePath) {
  auto text = platform::Resources::LoadText(resourcePath);
  if (!text) {
    platform::FatalError::Raise("table \"{}\" is missing", resourcePath);
    return {};
  }
  return ReadText(*text);
}

std::vector<PF_CSVReader::Row> PF_CSVReader::ReadText(std::string_view text) {
  // Spreadsheet exports start with a UTF-8 byte-order mark, which would glue onto the first column name.
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  // SplitLines gives at least one line even for an empty text, so lines.front() below is valid.
  const auto lines = SplitLines(text);
  std::vector<Row> rows;
  if (lines.size() <= 1) return rows;
  std::vector<std::string> header;
  // Header names are taken raw, with spaces and quotes kept, so a lookup must match them character
  // for character.
  for (auto name : SplitCells(lines.front())) header.emplace_back(name);
  // Columns in name order (a repeated name keeps its later cell), so each row fills its map
  // from the end, without a search per cell.
  std::vector<std::size_t> byName(header.size());
  for (std::size_t j = 0; j < byName.size(); ++j) byName[j] = j;
  // The sort must be stable: for the header b,a,b the order is 1,0,2, so the cell of column 2 is
  // handled after that of column 0 and overwrites it.
  std::stable_sort(byName.begin(), byName.end(), [&](auto a, auto b) { return header[a] < header[b]; });
  rows.reserve(lines.size() - 1);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto cells = SplitCells(lines[i]);
    // The test is on the raw cell: a line starting with a comma is skipped, while one starting
    // with a quoted empty cell is kept.
    if (cells.empty() || cells.front().empty()) continue;
    Row row;
    for (std::size_t j : byName) {
      // A line shorter than the header leaves its last columns out of the map, so they are absent,
      // not empty. Cells beyond the header are never visited.
      if (j >= cells.size()) continue;
      auto last = row.empty() ? row.end() : std::prev(row.end());
      if (last != row.end() && last->first == header[j])
        last->second = ParseCell(cells[j]);
      else
        row.emplace_hint(row.end(), header[j], ParseCell(cells[j]));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string PF_CSVReader::CellText(const Cell& cell) {
  if (const int* whole = std::get_if<int>(&cell)) return std::to_string(*whole);
  if (const float* decimal = std::get_if<float>(&cell)) return NumberText::FloatText(*decimal);
  return std::get<std::string>(cell);
}

std::vector<std::string_view> PF_CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // Two different break characters in a row count as one break, so CR LF ends one line. Two
    // equal ones, as in LF LF, end two lines, the second of them blank.
    const bool pair = i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// A comma splits when an even number of quotes follows it on the line.
std::vector<std::string_view> PF_CSVReader::SplitCells(std::string_view line) {
  // Starts as the count for the whole line and falls as quotes are passed. In a,"b,c",d it is 2 at
  // the first comma, which splits, 1 at the inner comma, which does not, and 0 at the last, which
  // splits.
  std::size_t quotesAfter = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesAfter;
    } else if (line[i] == ',' && quotesAfter % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

PF_CSVReader::Cell PF_CSVReader::ParseCell(std::string_view raw) {
  const auto first = raw.find_first_not_of(TRIM_CHARS);
  // A cell made only of quotes has no first character to keep and becomes empty; calling substr
  // with npos would throw.
  raw = first == std::string_view::npos ? std::string_view()
                                        : raw.substr(first, raw.find_last_not_of(TRIM_CHARS) - first + 1);
  // Declared outside the if because raw may point into it until the return copies the text.
  std::string unescaped;
  if (raw.find('\\') != std::string_view::npos) {
    std::copy_if(raw.begin(), raw.end(), std::back_inserter(unescaped), [](char c) { return c != '\\'; });
    raw = unescaped;
  }
  // The whole-number test comes first so that 12 is stored as an int; quotes are already gone, so
  // a quoted 12 is a number too.
  if (auto whole = NumberText::ParseWholeNumber(raw)) return *whole;
  if (auto decimal = NumberText::ParseDecimal(raw)) return *decimal;
  return std::string(raw);
}
