#pragma once
// Reads a comma-separated table resource into rows: maps from header text to cell value. A cell
// is a whole number when its text is one, else a decimal number when its text is one, else text.
// A comma inside double quotes does not split; a quoted cell cannot span lines and its inner
// quotes are kept. Lines whose first cell is empty (blank lines, the end after a final line
// break) are skipped. A UTF-8 byte-order mark before the header is dropped. A missing resource,
// or one with no line after its header, gives no rows.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class PF_CSVReader {
 public:
  using Cell = std::variant<int, float, std::string>;
  using Row = std::map<std::string, Cell, std::less<>>;

  // The splitting rules, as patterns; the reader applies them by hand (same meaning, one pass).
  // A comma followed, up to the end of the line, by an even number of double quotes.
  static constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
  // Any of CR LF, LF CR, LF, CR (tried in this order).
  static constexpr std::string_view LINE_SPLIT_RE = R"re(\r\n|\n\r|\n|\r)re";
  static constexpr std::string_view TRIM_CHARS = "\"";

  // The rows of the resource at the path (assets root, no extension); a missing one is a fatal error.
  static std::vector<Row> Read(std::string_view resourcePath);
  // The rows of a table text.
  static std::vector<Row> ReadText(std::string_view text);
  // The text form a record re-parses: a whole number in decimal, a decimal number in its
  // shortest form (1.0 gives "1"), a text as it is.
  static std::string CellText(const Cell& cell);

 private:
  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string_view> SplitCells(std::string_view line);
  static Cell ParseCell(std::string_view raw);
};
