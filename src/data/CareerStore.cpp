/*
 * Picks one whole number out of a separated text record.
 */
#include "data/CareerStore.h"

#include "data/NumberText.h"

int CareerStore::RecordField(std::string_view record, char separator, std::size_t index, int fallback) {
  // For "12/3" and index 1, "12/" is cut off and "3" parsed; index 2 finds no separator and gives
  // the fallback.
  for (std::size_t i = 0; i < index; ++i) {
    const auto at = record.find(separator);
    if (at == std::string_view::npos) return fallback;
    record.remove_prefix(at + 1);
  }
  return NumberText::ParseWholeNumber(record.substr(0, record.find(separator))).value_or(fallback);
}
