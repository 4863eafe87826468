/*
 * Pins down text conversions with tables of input and expected strings: numbers by pattern,
 * placeholders, dates and time spans, including input that must be refused or shown unchanged.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Clock.h"

namespace ham {
namespace {

TEST(Text, PatternsRoundHalvesAwayFromZeroAndDropNeedlessZeros) {
    // A double holds 1.005 as slightly less than that, so reaching 1.01 means rounding the decimal
    // digits, not the binary value.
    const struct {
        double value;
        const char *pattern, *text;
    } cases[] = {
        {2.5, "0", "3"},       {-2.5, "0", "-3"},
        {-0.2, "0", "0"},      {999.6, "#0", "1000"},
        {0, "#0", "0"},        {1.005, "##.##", "1.01"},
        {1.5, "##.##", "1.5"}, {999.999, "##.##", "1000"},
        {0.5, "##.##", ".5"},  {3, "0.0", "3.0"},
        {0.004, ".00", ".00"}, {0.12345, "0.###%", "12.345%"},
        {0.05, "##.#%", "5%"}, {0.005, "0%", "1%"},
        {7, "00", "07"},       {1e-30, "0.0", "0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value, c.pattern), c.text) << c.value;
    // Widened to double, 0.145f lies just below 0.145 and would give 14%, so the digits must be
    // taken at float precision.
    EXPECT_EQ(NumberText(0.145f, "0%"), "15%");
    EXPECT_EQ(ToText(7.2f), "7.2");
    EXPECT_EQ(ToText(1.2f * 1.2f), "1.44");
}

TEST(Text, WholeAmountsOfAnySizeReadBackExactly) {
    // The first is 2^53 - 1; the others are far beyond a 64-bit integer.
    for (double amount : {9007199254740991.0, 1.2345678901234567e40, 1.7e308}) {
        EXPECT_EQ(ParseNumber<double>(NumberText(amount, "0")), amount);
    }
}

TEST(Text, AMalformedFormatShowsAsItStands) {
    const std::vector<std::string> args{"5K", "x"};
    EXPECT_EQ(FormatText("{1}{{{0}}}", args), "x{5K}");
    for (const char* bad : {"Get {2}", "Get {0", "Get 0}", "{-1}", "{}"}) {
        EXPECT_EQ(FormatText(bad, args), bad);
    }
}

TEST(Text, DatesReadBackAndNonsenseDoesNot) {
    for (const char* text :
         {"1/14/2024 12:00:00 AM", "12/31/1999 12:30:09 PM", "2/29/2024 11:59:59 PM"}) {
        EXPECT_EQ(DateText(ParseDate(text).value()), text);
    }
    for (const char* bad :
         {"", "soon", "2/30/2024 1:00:00 AM", "1/1/2024 13:00:00 PM", "1/1/2024 1:00"}) {
        EXPECT_FALSE(ParseDate(bad)) << bad;
    }
    // One day, then 3723 = 3600 + 2 * 60 + 3 seconds. The sign is dropped.
    EXPECT_EQ(SpanText(-(86400 + 3723), "d hh:mm:ss"), "1 01:02:03");
}

}  // namespace
}  // namespace ham
