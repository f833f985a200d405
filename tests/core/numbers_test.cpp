/*
 * Checks two float-to-text formatters, each taking the decimal separator as a char. picture0000
 * always prints two integer digits and two decimals, with any minus sign ahead of the padding.
 * plainNumber prints the shortest form with no exponent. Every case is run once with a comma and
 * once with a point, and both outputs are expected to match except for the separator.
 */
#include <gtest/gtest.h>

#include "mainwindow/numbers.h"

TEST(Numbers, PictureTwoDigitsTwoDecimals)
{
    struct Case {
        float v;
        const char *comma, *point;
    };
    // Negative values keep the minus before the zero padding, so -9.97 gives "-09,97" and -0.04
    // gives "-00,04".
    const Case cases[] = {
        {-15.77f, "-15,77", "-15.77"}, {-9.97f, "-09,97", "-09.97"}, {-0.04f, "-00,04", "-00.04"},
        {0.71f, "00,71", "00.71"},     {47.92f, "47,92", "47.92"},   {1.0f, "01,00", "01.00"},
        {0.0f, "00,00", "00.00"},      {-8.76f, "-08,76", "-08.76"}, {4.59f, "04,59", "04.59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picture0000(c.v, ','), c.comma);
        EXPECT_EQ(picture0000(c.v, '.'), c.point);
    }
}

TEST(Numbers, PlainTextIsShortestWithoutExponent)
{
    struct Case {
        float v;
        const char *comma, *point;
    };
    // Whole values lose the separator, as 1171 and 52 show, and -0.0 prints as "0" with no sign.
    const Case cases[] = {
        {1171.0f, "1171", "1171"}, {4.0f, "4", "4"},         {0.0f, "0", "0"},
        {-15.77f, "-15,77", "-15.77"}, {63.9f, "63,9", "63.9"}, {-0.04f, "-0,04", "-0.04"},
        {0.71f, "0,71", "0.71"},   {52.0f, "52", "52"},       {-0.0f, "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plainNumber(c.v, ','), c.comma);
        EXPECT_EQ(plainNumber(c.v, '.'), c.point);
    }
}
