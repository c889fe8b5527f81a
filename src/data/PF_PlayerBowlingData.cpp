/*
 * Reads a player's bowling attributes from one table row and answers questions about his arm and
 * style. The constructor settles the action first, because the variant number is cut out of that
 * action's name. The three queries look only at bowlerType.
 */
#include "data/PF_PlayerBowlingData.h"

#include "data/NumberText.h"
#include "data/PF_Constants.h"
#include "data/TableCells.h"

PF_PlayerBowlingData::PF_PlayerBowlingData(const PF_CSVReader::Row& row, std::string_view owner) {
  using C = PF_Constants;
  bowlerType = TableCells::Enumeration(row, C::BOWLER_TYPE, "UNDEFINED", BowlerType::UNDEFINED, owner);
  bowlerAction = TableCells::Enumeration(row, C::BOWLING_ACTION, "medium_0", BowlerAction::medium_0, owner);
  // Count has an entry in the name table, so a cell can name it; it is replaced before the variant
  // is derived.
  if (bowlerAction == BowlerAction::Count) {
    platform::Log::Warning("{}: \"Count\" is no bowling action; medium_0 stands", owner);
    bowlerAction = BowlerAction::medium_0;
  }
  const std::string_view name = EnumNames<BowlerAction>::Name(bowlerAction);
  // For "spin_2" the text after the underscore is "2", giving 2; text that is no whole number
  // gives 0.
  actionVariant = NumberText::ParseWholeNumber(name.substr(name.find('_') + 1)).value_or(0);
  minSpeed = TableCells::Decimal(row, C::MIN_SPEED, "0.0", owner);
  maxSpeed = TableCells::Decimal(row, C::MAX_SPEED, "0.0", owner);
  minSwing = TableCells::Decimal(row, C::MIN_SWING, "0.0", owner);
  maxSwing = TableCells::Decimal(row, C::MAX_SWING, "0.0", owner);
  minBounceFactor = TableCells::Decimal(row, C::MIN_BOUNCE_FACTOR, "0.0", owner);
  maxBounceFactor = TableCells::Decimal(row, C::MAX_BOUNCE_FACTOR, "0.0", owner);
}

bool PF_PlayerBowlingData::IsLeftHanded() const {
  return bowlerType == BowlerType::LAF || bowlerType == BowlerType::LAMF || bowlerType == BowlerType::LAOS ||
         bowlerType == BowlerType::LALS;
}

// UNDEFINED is false here and in isRightHandSpinner, so two false answers do not prove a fast
// bowler.
bool PF_PlayerBowlingData::isLeftHandSpinner() const {
  return bowlerType == BowlerType::LAOS || bowlerType == BowlerType::LALS;
}

bool PF_PlayerBowlingData::isRightHandSpinner() const {
  return bowlerType == BowlerType::RAOS || bowlerType == BowlerType::RALS;
}
