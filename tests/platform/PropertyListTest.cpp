/*
 * Parses property list text into a tree of values, then checks how it is read, changed and
 * refused. Parse gives an optional root, which is empty when the text was rejected. From the root,
 * Get and At walk down by key or index and hand back a none value on a miss, so chains need no
 * checks between steps. Find gives a pointer instead, null on a miss, through which the tree can
 * be changed. The references and pointers taken here lead into the root, so it must outlive them.
 */
#include "platform/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

// Shaped like the bowling options table: lengths, then combinations, then quadrants.
constexpr const char* kBowlerOptions = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist SYSTEM "PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>GoodLength</key>
  <dict>
    <key>zValues</key>
    <dict><key>z1</key><string>6.5</string><key>z2</key><string>8.25</string></dict>
    <key>RL</key>
    <dict>
      <key>quadrants</key>
      <array>
        <dict>
          <key>swingCodes</key><array><string>L</string><string>S</string></array>
          <key>xValues</key><dict><key>x1</key><string>-0.1</string><key>x2</key><string>0.2</string></dict>
        </dict>
        <dict>
          <key>swingCodes</key><array><string>R</string></array>
          <key>xValues</key><dict><key>x1</key><string>0.2</string><key>x2</key><string>0.4</string></dict>
          <key>qNumber</key><integer>7</integer>
        </dict>
      </array>
    </dict>
  </dict>
  <key>YorkerLength</key>
  <dict>
    <key>zValues</key><dict><key>z1</key><string>1.0</string><key>z2</key><string>2.0</string></dict>
  </dict>
  <key>Extras</key>
  <dict>
    <key>negative</key><integer>-12</integer>
    <key>real</key><real>2.75</real>
    <key>yes</key><true/>
    <key>no</key><false/>
  </dict>
</dict>
</plist>
)";

TEST(PropertyList, ReadsTheBowlingOptionsShape) {
  auto root = PropertyList::Parse(kBowlerOptions);
  ASSERT_TRUE(root.has_value());
  ASSERT_TRUE(root->IsDict());
  // Keys come back sorted, not in the order written: the text has GoodLength, YorkerLength,
  // Extras, yet Extras is expected first.
  EXPECT_EQ(root->Keys(), (std::vector<std::string>{"Extras", "GoodLength", "YorkerLength"}));

  const PlistValue& good = root->Get("GoodLength");
  ASSERT_TRUE(good.IsDict());
  // Lengths are stored as string elements, so they keep their spelling and are read with AsString;
  // AsInt and AsReal do not convert text.
  EXPECT_EQ(good.Get("zValues").Get("z2").AsString(), "8.25");
  const PlistValue& quadrants = good.Get("RL").Get("quadrants");
  ASSERT_EQ(quadrants.Size(), 2u);
  ASSERT_EQ(quadrants.Elements().size(), 2u);
  const PlistValue& first = quadrants.At(0);
  EXPECT_EQ(first.Get("swingCodes").Size(), 2u);
  EXPECT_EQ(first.Get("swingCodes").At(1).AsString(), "S");
  EXPECT_EQ(first.Get("xValues").Get("x1").AsString(), "-0.1");
  EXPECT_TRUE(first.Get("qNumber").IsNone());
  EXPECT_EQ(quadrants.At(1).Get("qNumber").AsInt(), 7);
  EXPECT_TRUE(good.Get("LR").IsNone());

  const PlistValue& extras = root->Get("Extras");
  EXPECT_EQ(extras.Get("negative").AsInt(), -12);
  EXPECT_EQ(extras.Get("real").AsReal(), 2.75);
  // An integer may also be read as a real: -12 becomes -12.0.
  EXPECT_EQ(extras.Get("negative").AsReal(), -12.0);
  EXPECT_TRUE(extras.Get("yes").AsBool());
  EXPECT_TRUE(extras.Get("no").IsBool());
  // With a fallback of true, getting false proves that the stored value was read and not the
  // fallback.
  EXPECT_FALSE(extras.Get("no").AsBool(true));
}

TEST(PropertyList, ValuesCanBeChangedInPlace) {
  auto root = PropertyList::Parse(kBowlerOptions);
  ASSERT_TRUE(root.has_value());
  PlistValue* good = root->Find("GoodLength");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->Find("LR"), nullptr);
  PlistValue* quadrants = good->Find("RL")->Find("quadrants");
  ASSERT_NE(quadrants, nullptr);
  // A quadrant without a number is given its position the first time it is examined.
  PlistValue& quadrant = quadrants->Elements()[0];
  // Find and Elements reach the tree itself, not copies, so these edits land in root. The lookup
  // below starts again from root to prove it: qNumber, absent before, is 1, and swingCodes grows
  // from L, S to L, S, R.
  EXPECT_TRUE(quadrant.Set("qNumber", 1));
  EXPECT_TRUE(quadrant.Find("swingCodes")->Push("R"));

  const PlistValue& reread = root->Get("GoodLength").Get("RL").Get("quadrants").At(0);
  EXPECT_EQ(reread.Get("qNumber").AsInt(), 1);
  EXPECT_EQ(reread.Get("swingCodes").Size(), 3u);
  EXPECT_EQ(reread.Get("swingCodes").At(2).AsString(), "R");
}

// A table of the wrong shape: every lookup on it still gives a value, none at the end of the chain.
TEST(PropertyList, LookupsOnTheWrongKindOrAMissingEntryGiveNone) {
  auto root = PropertyList::Parse(
      "<plist><dict><key>quadrants</key><dict><key>a</key><string>R</string></dict></dict></plist>");
  ASSERT_TRUE(root.has_value());
  const PlistValue& quadrants = root->Get("quadrants");
  EXPECT_EQ(quadrants.Size(), 1u) << "a dictionary counts its entries";
  EXPECT_TRUE(quadrants.Elements().empty()) << "but has no elements";
  EXPECT_TRUE(quadrants.At(0).IsNone());
  // A miss gives a none value that itself accepts Get and At, so three more lookups after the
  // failed At(0) stay valid.
  EXPECT_TRUE(quadrants.At(0).Get("swingCodes").At(3).Get("x").IsNone());
  EXPECT_TRUE(root->Get("missing").Get("deeper").IsNone());
  EXPECT_EQ(quadrants.Get("a").At(0).AsString(), "");
  EXPECT_EQ(root->Find("missing"), nullptr);
  EXPECT_EQ(root->Find("quadrants")->Find("a")->Find("b"), nullptr);

  PlistValue text("12");
  EXPECT_EQ(text.Size(), 0u);
  EXPECT_TRUE(text.Keys().empty());
  // The text looks like a number but is a string, so the caller's fallback of -1 comes back.
  EXPECT_EQ(text.AsInt(-1), -1);
  EXPECT_EQ(text.AsReal(-1), -1);
  EXPECT_EQ(PlistValue(5).AsString(), "");
  EXPECT_TRUE(PlistValue::MakeArray().At(0).IsNone());

  LogCapture capture;
  // Set needs a dictionary and Push an array. Each of the three refused changes returns false and
  // writes one log line, and the text value is still "12" afterwards.
  EXPECT_FALSE(text.Set("a", 1));
  EXPECT_FALSE(text.Push(1));
  EXPECT_FALSE(PlistValue::MakeDictionary().Push(1));
  EXPECT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(text, PlistValue("12"));
}

TEST(PropertyList, MalformedOrUnsupportedTextGivesNothingAndAnError) {
  using namespace std::string_literals;
  // Besides broken markup, the list holds well-formed XML that is refused all the same: a string
  // as the root, and data and date elements. The cut at 600 characters ends the good table before
  // its closing tags. The last two need the s suffix, which keeps the full length; a string made
  // from the plain literal would stop at the NUL.
  const std::vector<std::string> cases = {
      "",
      "not a property list",
      "<plist><dict><key>a</key><integer>1</integer>",
      "<plist><dict><key>a</key><string>x</dict></plist>",
      "<plist><string>root is not a container</string></plist>",
      "<plist><array><data>AAAA</data></array></plist>",
      "<plist><array><date>2020-01-01T00:00:00Z</date></array></plist>",
      std::string(kBowlerOptions).substr(0, 600),
      // XML allows no NUL character, in a value or in a key.
      "<plist><array><string>a\0b</string></array></plist>"s,
      "<plist><dict><key>a\0b</key><true/></dict></plist>"s,
  };
  for (const auto& text : cases) {
    // A new capture for each text ties the error line to that text, not to an earlier one.
    LogCapture capture;
    EXPECT_EQ(PropertyList::Parse(text), std::nullopt) << text;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "property list")) << text;
  }
}

}  // namespace
}  // namespace platform
