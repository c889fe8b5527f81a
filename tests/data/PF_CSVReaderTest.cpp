/*
 * Pins how comma-separated text becomes rows, each mapping a column name to a cell that is a whole
 * number, a decimal or a text. The parsing cases pass a literal to ReadText, so the quotes and
 * line breaks in play are visible in the test; the last case writes a file and goes through Read.
 * The text forms matter too, since CellText output is parsed again by NumberText.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/NumberText.h"
#include "data/PF_CSVReader.h"
#include "platform/Resources.h"
#include "platform/TempFolder.h"

namespace {

using Cell = PF_CSVReader::Cell;

TEST(PF_CSVReader, CellsBecomeWholeNumbersDecimalsOrTexts) {
  const auto rows = PF_CSVReader::ReadText("Pitch Type,Bounce,Swing Factor,Note\n\"Dry\",12,0.35,\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("Pitch Type"), Cell(std::string("Dry")));
  EXPECT_EQ(rows[0].at("Bounce"), Cell(12));
  EXPECT_EQ(rows[0].at("Swing Factor"), Cell(0.35f));
  EXPECT_EQ(rows[0].at("Note"), Cell(std::string()));
}

TEST(PF_CSVReader, QuotesGuardCommasAndBackslashesVanish) {
  const auto rows = PF_CSVReader::ReadText("\"A\",B\n\"x, y\",a\\b\\\n\"\"1.5\"\",\"say \"\"hi\"\"\"\n");
  ASSERT_EQ(rows.size(), 2u);
  // The header keeps its quotes; a cell loses the quotes at its ends, never inner ones.
  EXPECT_EQ(rows[0].at("\"A\""), Cell(std::string("x, y")));
  EXPECT_EQ(rows[0].at("B"), Cell(std::string("ab")));
  EXPECT_EQ(rows[1].at("\"A\""), Cell(1.5f));
  EXPECT_EQ(rows[1].at("B"), Cell(std::string("say \"\"hi")));
}

TEST(PF_CSVReader, LineBreaksOfEveryFormAndWhichLinesAreSkipped) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> firstCells;
  };
  const std::vector<Case> cases = {
      {"LF", "K,V\na,1\nb,2", {"a", "b"}},
      {"CR LF", "K,V\r\na,1\r\nb,2\r\n", {"a", "b"}},
      {"LF CR is one break", "K,V\n\ra,1\n\rb,2", {"a", "b"}},
      {"lone CR", "K,V\ra,1\rb,2\r", {"a", "b"}},
      {"final break adds no row", "K,V\na,1\n", {"a"}},
      {"LF LF leaves an empty line, skipped", "K,V\n\na,1", {"a"}},
      {"empty first cell skips the line", "K,V\n,1\na,2", {"a"}},
      {"a first cell of spaces is kept", "K,V\n  ,1\n", {"  "}},
      {"header only", "K,V\n", {}},
      {"no line at all", "", {}},
  };
  for (const auto& c : cases) {
    const auto rows = PF_CSVReader::ReadText(c.text);
    ASSERT_EQ(rows.size(), c.firstCells.size()) << c.name;
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(PF_CSVReader::CellText(rows[i].at("K")), c.firstCells[i]) << c.name;
  }
}

TEST(PF_CSVReader, AByteOrderMarkBeforeTheHeaderIsDropped) {
  // The literals are split after \xBF because a hex escape runs on through hex digits and would
  // swallow the 1 that follows the second mark.
  const auto rows = PF_CSVReader::ReadText("\xEF\xBB\xBF" "K,V\r\na,\xEF\xBB\xBF" "1\r\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("K"), Cell(std::string("a")));
  EXPECT_EQ(rows[0].at("V"), Cell(std::string("\xEF\xBB\xBF" "1")));  // only the text's start is special
  EXPECT_TRUE(PF_CSVReader::ReadText("\xEF\xBB\xBF").empty());
}

TEST(PF_CSVReader, RowsTakeColumnsUpToTheShorterOfHeaderAndLine) {
  const auto rows = PF_CSVReader::ReadText("A,B,A\n1,2,3,4\n5\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].size(), 2u);
  EXPECT_EQ(rows[0].at("A"), Cell(3));  // a repeated column keeps the later cell
  EXPECT_EQ(rows[1].size(), 1u);
  EXPECT_FALSE(rows[1].contains("B"));
}

TEST(PF_CSVReader, TextFormsReparseAsRecordsExpect) {
  EXPECT_EQ(PF_CSVReader::CellText(Cell(1.0f)), "1");
  EXPECT_EQ(NumberText::ParseWholeNumber(PF_CSVReader::CellText(Cell(1.0f))), 1);
  EXPECT_EQ(PF_CSVReader::CellText(Cell(0.35f)), "0.35");
  EXPECT_EQ(PF_CSVReader::CellText(Cell(-7)), "-7");
  for (const char* notNumber : {"nan", "inf", "1,5", "12abc", "", " "}) {
    EXPECT_FALSE(NumberText::ParseDecimal(notNumber)) << notNumber;
    EXPECT_FALSE(NumberText::ParseWholeNumber(notNumber)) << notNumber;
  }
  EXPECT_EQ(NumberText::ParseWholeNumber(" +7 "), 7);
  // Eleven digits do not fit a 32-bit int, and the result is no value instead of a wrapped number.
  EXPECT_FALSE(NumberText::ParseWholeNumber("99999999999"));
}

TEST(PF_CSVReader, ReadsAResourceAndAMissingOneGivesNoRows) {
  testing_support::TempFolder temp;
  std::filesystem::create_directories(temp.Path() / "DataFiles");
  // The stream is a temporary, closed at the end of the statement, so the row is written out
  // before Read looks for it.
  std::ofstream(temp.Path() / "DataFiles/Table.csv") << "K,V\na,1\n";
  platform::Resources::SetRoot(temp.Path());
  EXPECT_EQ(PF_CSVReader::Read("DataFiles/Table").size(), 1u);
  EXPECT_TRUE(PF_CSVReader::Read("DataFiles/Absent").empty());
}

}  // namespace
