/*
 * Builds a pitch from three cells of its row, with the kind's text in the owner name so that
 * reports show which row they concern.
 */
#include "data/PF_Pitch.h"

#include "data/TableCells.h"

PF_Pitch::PF_Pitch(const PF_CSVReader::Row& row) {
  const std::string owner = "pitch \"" + TableCells::Text(row, "Pitch Type").value_or("") + "\"";
  pitchType = TableCells::Enumeration(row, "Pitch Type", std::nullopt, PitchType::Dry, owner);
  bounce = TableCells::Decimal(row, "Bounce", std::nullopt, owner);
  swingFactor = TableCells::Decimal(row, "Swing Factor", std::nullopt, owner);
}
