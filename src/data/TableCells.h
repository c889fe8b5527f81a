#pragma once
// Reading one cell of a table row the way the roster records do: the cell's text form, an empty
// cell replaced by the column's default text, then parsed. A malformed row never stops loading:
// a missing column or a cell that does not parse is reported as a warning naming the row's owner
// and the column, and the value falls back to the default text's (0, 0.0 or the enumeration's
// default when the column has no default).
#include <optional>
#include <string>
#include <string_view>

#include "data/EnumNames.h"
#include "data/PF_CSVReader.h"
#include "platform/Log.h"

class TableCells {
 public:
  using Row = PF_CSVReader::Row;

  // The cell's text form; nothing when the row lacks the column.
  static std::optional<std::string> Text(const Row& row, std::string_view column);
  // The cell's text; empty (with a warning) when the row lacks the column.
  static std::string RequiredText(const Row& row, std::string_view column, std::string_view owner);

  // `emptyDefault` stands in for an empty cell; without one an empty cell is malformed.
  static int WholeNumber(const Row& row, std::string_view column,
                         std::optional<std::string_view> emptyDefault, std::string_view owner);
  static float Decimal(const Row& row, std::string_view column, std::optional<std::string_view> emptyDefault,
                       std::string_view owner);
  // Case is ignored; `fallback` is used when the cell names no value.
  template <NamedEnum E>
  static E Enumeration(const Row& row, std::string_view column, std::optional<std::string_view> emptyDefault,
                       E fallback, std::string_view owner) {
    const std::string text = CellOrDefault(row, column, emptyDefault, owner);
    if (auto value = EnumNames<E>::Parse(text)) return *value;
    Malformed(owner, column, text);
    return fallback;
  }

 private:
  static std::string CellOrDefault(const Row& row, std::string_view column,
                                   std::optional<std::string_view> emptyDefault, std::string_view owner);
  static void Malformed(std::string_view owner, std::string_view column, std::string_view text);
};
