/*
 * Reads typed values out of table rows through one chain: Text looks the column up, RequiredText
 * turns a missing one into a warning and an empty string, and CellOrDefault swaps empty text for
 * the default. WholeNumber and Decimal then differ only in the parser and in the zero they end on.
 */
#include "data/TableCells.h"

#include "data/NumberText.h"

std::optional<std::string> TableCells::Text(const Row& row, std::string_view column) {
  auto found = row.find(column);
  if (found == row.end()) return std::nullopt;
  return PF_CSVReader::CellText(found->second);
}

std::string TableCells::RequiredText(const Row& row, std::string_view column, std::string_view owner) {
  if (auto text = Text(row, column)) return *text;
  platform::Log::Warning("{}: no column \"{}\"", owner, column);
  return {};
}

int TableCells::WholeNumber(const Row& row, std::string_view column,
                            std::optional<std::string_view> emptyDefault, std::string_view owner) {
  const std::string text = CellOrDefault(row, column, emptyDefault, owner);
  if (auto value = NumberText::ParseWholeNumber(text)) return *value;
  Malformed(owner, column, text);
  // The default text is parsed here in its turn, and 0 is the last resort if it does not parse
  // either. With default "5", a cell "x" warns and gives 5.
  return emptyDefault ? NumberText::ParseWholeNumber(*emptyDefault).value_or(0) : 0;
}

float TableCells::Decimal(const Row& row, std::string_view column,
                          std::optional<std::string_view> emptyDefault, std::string_view owner) {
  const std::string text = CellOrDefault(row, column, emptyDefault, owner);
  if (auto value = NumberText::ParseDecimal(text)) return *value;
  Malformed(owner, column, text);
  return emptyDefault ? NumberText::ParseDecimal(*emptyDefault).value_or(0.0f) : 0.0f;
}

std::string TableCells::CellOrDefault(const Row& row, std::string_view column,
                                      std::optional<std::string_view> emptyDefault, std::string_view owner) {
  std::string text = RequiredText(row, column, owner);
  // A missing column arrives here as empty text too, so it takes the default after its warning.
  if (text.empty() && emptyDefault) return std::string(*emptyDefault);
  return text;
}

void TableCells::Malformed(std::string_view owner, std::string_view column, std::string_view text) {
  platform::Log::Warning("{}: column \"{}\" holds \"{}\", which it cannot use; the default stands", owner,
                         column, text);
}
