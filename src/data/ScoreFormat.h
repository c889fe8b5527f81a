#pragma once
// The number rules of every score display:
// - overs: whole overs, ".", balls of the over (74 balls give "12.2", none "0.0");
// - a ratio with a zero divisor: "-";
// - team run rates and career averages, strike rates and economies: rounded to 2 decimals, a
//   midpoint to the even neighbour, in the shortest form ("7.12" for 7.125, "7.2", "6");
// - live strike rates, economies and the required run rate: unrounded single-precision values
//   in the general form with at most 7 significant digits ("66.66667", "5.142857", "5.04");
// - whole numbers in plain decimal;
// - team names in capitals where the screens shout them.
#include <string>

class ScoreFormat {
 public:
  static std::string Overs(int balls);
  static std::string Whole(long long value);
  // Exact for every float: the decision at the midpoint is made on the float's own value.
  static std::string Rounded(float value);
  // As printf's "%.7g": trailing zeros dropped, an exponent from 1e7 up and below 1e-4.
  static std::string General(float value);

  // numerator / divisor x scale in single precision, in the form named; "-" when divisor is 0.
  static std::string RoundedRate(int numerator, int divisor, float scale);
  static std::string GeneralRate(int numerator, int divisor, float scale);

  static std::string Upper(std::string text);

  static constexpr const char* kNoValue = "-";
};
