#include "common/Vb.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vb;

TEST(Vb, WholeNumbersRoundHalvesToEven) {
    const struct {
        double in;
        int out;
    } cases[] = {{2.5, 2}, {3.5, 4}, {12.5, 12}, {-2.5, -2}, {-3.5, -4}, {0.49, 0}, {32767.4, 32767}};
    for (const auto& c : cases)
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
}

TEST(Vb, OverflowInsteadOfWrapping) {
    for (double v : {32767.5, 32768.0, -32768.6, 1e10}) {
        try {
            (void)CInt(v);
            ADD_FAILURE() << v;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), ErrOverflow);
        }
    }
    EXPECT_THROW((void)CLng(2147483648.0), VbError);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(CIntText(" -32768 "), -32768);
}

TEST(Vb, TextConversions) {
    EXPECT_EQ(CIntText("12"), 12);
    EXPECT_EQ(CLngText(" 100000 "), 100000);
    EXPECT_EQ(CIntText("2.5"), 2);
    for (const char* bad : {"", "abc", "12abc", "1 2", "TRUE"}) {
        try {
            (void)CIntText(QString::fromLatin1(bad));
            ADD_FAILURE() << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), ErrTypeMismatch) << bad;
        }
    }
    EXPECT_TRUE(CBoolText("true"));
    EXPECT_FALSE(CBoolText("FALSE"));
    EXPECT_TRUE(CBoolText("-1"));
    EXPECT_FALSE(CBoolText("0"));
    EXPECT_THROW((void)CBoolText("yes"), VbError);
}

TEST(Vb, WholeNumberTextsReadAsTheirDecimalValue) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"007", 7},
                 {"+5", 5},
                 {" -42 ", -42},
                 {"123456789012345", 123456789012345.0},
                 {"-2147483648", -2147483648.0},
                 {"12345678901234567", 12345678901234567.0},
                 {"1e3", 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(CDblText(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_TRUE(std::signbit(CDblText(QStringLiteral("-0"))));
    for (const char* bad : {"+", "-", "--1", "1-", "+-1"})
        EXPECT_THROW((void)CDblText(QString::fromLatin1(bad)), VbError) << bad;
}

TEST(Vb, LeadingNumber) {
    EXPECT_DOUBLE_EQ(Val("12abc"), 12);
    EXPECT_DOUBLE_EQ(Val(" - 3.5x"), -3.5);
    EXPECT_DOUBLE_EQ(Val("1 000"), 1000);
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
}

TEST(Vb, RoundToRoundsHalvesUp) {
    EXPECT_DOUBLE_EQ(RoundTo(12.5), 13);
    EXPECT_DOUBLE_EQ(RoundTo(37.5), 38);
    EXPECT_DOUBLE_EQ(RoundTo(1.005 * 100, 0), 100);
    EXPECT_DOUBLE_EQ(RoundTo(2.345, 2), 2.35);
}

TEST(Vb, FileBaseName) {
    EXPECT_EQ(FileBaseName("C:\\Games\\DATA\\Single Deck.BST"), "Single Deck");
    EXPECT_EQ(FileBaseName("/home/p/Data/Hi-Lo.CSY  "), "Hi-Lo");
    EXPECT_EQ(FileBaseName("\\DATA\\NoDot"), "");
    EXPECT_EQ(FileBaseName(""), "");
    EXPECT_EQ(FileBaseName("a\\b.c.d"), "b");
}

TEST(Vb, NumberPatterns) {
    const struct {
        double v;
        const char* pattern;
        const char* out;
    } cases[] = {
        {3.5, "00.00", "03.50"},
        {-3.5, "00.00", "-03.50"},
        {123.456, "00.00", "123.46"},
        {0.5, "###.00", ".50"},
        {12.3, "###.00", "12.30"},
        {0.0123, "##0.0000000%", "1.2300000%"},
        {-0.5, "##0.0000000%", "-50.0000000%"},
        {1234567, "#,##0", "1,234,567"},
        {0, "0", "0"},
        {-0.001, "00.00", "00.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.v, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.out)) << c.pattern;
}
