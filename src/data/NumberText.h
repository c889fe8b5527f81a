#pragma once
// Numbers as the data tables and stored records write them: invariant, full stop as the decimal
// point. Parsing takes the whole text (blanks around it allowed, a leading sign allowed) or nothing.
#include <optional>
#include <string>
#include <string_view>

class NumberText {
 public:
  // A 32-bit whole number: "12", " -3 ", "+7". Not "1.0", "12abc" or "".
  static std::optional<int> ParseWholeNumber(std::string_view text);
  // A finite 32-bit decimal number: "0.35", "1", "-2.5e3", ".5". Not "nan", "inf" or "1,5".
  static std::optional<float> ParseDecimal(std::string_view text);
  // The shortest text that reads back as the same float: 1 for 1.0, 0.35, 1e+20.
  static std::string FloatText(float value);
};
