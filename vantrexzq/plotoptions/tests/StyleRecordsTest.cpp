// Line and well style records: defaults per style number and well type,
// ranges kept by the setters, copying selected fields.
#include <zqplotoptions/StyleRecords.h>

#include <gtest/gtest.h>

using namespace vantrexzq;

TEST(LineDefTest, DefaultsOfStyleNumbers)
{
    struct Case {
        int style;
        int color;
        int pattern;
    };
    for (const Case& c : {Case{0, 27, 1}, Case{-4, 27, 1}, Case{1, 9, 3}, Case{5, 13, 7}, Case{6, 14, 3},
                          Case{18, 26, 5}, Case{19, 9, 6}}) {
        const LineDef line(c.style);
        EXPECT_EQ(line.lineColor, c.color) << "style " << c.style;
        EXPECT_EQ(line.linePattern, c.pattern) << "style " << c.style;
        EXPECT_EQ(line.patternLength, 2);
        EXPECT_EQ(line.lineThickness, 40);
        EXPECT_EQ(line.symbolColor, 28);
        EXPECT_EQ(line.symbolSkipping, 10);
        EXPECT_EQ(line.symbolSize, 100);
        EXPECT_EQ(line.asciiChar, 'A');
    }
    LineDef line(3);
    line.setLineStyle(0, 2, 2, 2, 2);
    line.resetToStyle(0);
    EXPECT_EQ(line.showLine, 1);
    EXPECT_EQ(line.lineColor, 27);
}

TEST(LineDefTest, SettersKeepTheRanges)
{
    LineDef line;
    EXPECT_EQ(line.setLineStyle(7, 0, 99, -1, 0), 1);
    EXPECT_EQ(line.showLine, 1);
    EXPECT_EQ(line.lineColor, 1);
    EXPECT_EQ(line.linePattern, 7);
    EXPECT_EQ(line.patternLength, 1);
    EXPECT_EQ(line.setLineStyle(0, 40, 3, 9, 250), 200);
    EXPECT_EQ(line.showLine, 0);
    EXPECT_EQ(line.lineColor, 27);
    EXPECT_EQ(line.patternLength, 6);

    struct Case {
        int given;
        int stored;
    };
    for (const Case& c : {Case{20, 32}, Case{127, 126}, Case{0xC8, 32}, Case{'x', 'x'}})
        EXPECT_EQ(line.setSymbolStyle(1, 0, 29, 10, 0, 600, c.given), c.stored) << c.given;
    EXPECT_EQ(line.symbolColor, 28);
    EXPECT_EQ(line.symbolShape, 9);
    EXPECT_EQ(line.symbolSkipping, 1);
    EXPECT_EQ(line.symbolSize, 500);
    EXPECT_EQ(line.symbolFilled, 0);
    int show = 0, filled = 1, color = 0, shape = 0, skipping = 0, size = 0, character = 0;
    line.getSymbolStyle(show, filled, color, shape, skipping, size, character);
    EXPECT_EQ(show, 1);
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(size, 500);
}

TEST(LineDefTest, CopiesTheFieldsOfTheMask)
{
    LineDef target(1);
    LineDef source(2);
    source.setLineStyle(0, 5, 4, 3, 77);
    source.setSymbolStyle(0, 0, 6, 2, 3, 250, 'Q');
    std::array<std::uint8_t, 12> mask{};
    mask[1] = 1;  // line colour
    mask[4] = 1;  // thickness
    mask[11] = 1; // character
    LineDef::copySelected(target, mask, source);
    EXPECT_EQ(target.lineColor, 5);
    EXPECT_EQ(target.lineThickness, 77);
    EXPECT_EQ(target.asciiChar, 'Q');
    EXPECT_EQ(target.showLine, 1);
    EXPECT_EQ(target.linePattern, 3);
    EXPECT_EQ(target.symbolSize, 100);
}

TEST(WellDefTest, DefaultsByWellTypeAndRanges)
{
    struct Case {
        int type;
        int color;
        int shape;
        int size;
    };
    for (const Case& c : {Case{1, 7, 9, 220}, Case{2, 2, 10, 220}, Case{4, 1, 10, 220}, Case{5, 8, 2, 80},
                          Case{7, 8, 8, 220}, Case{9, 5, 2, 80}, Case{12, 0, 0, 0}}) {
        const WellDef well(c.type);
        int color = -1, shape = -1, size = -1;
        well.getStyle(color, shape, size);
        EXPECT_EQ(color, c.color) << "type " << c.type;
        EXPECT_EQ(shape, c.shape) << "type " << c.type;
        EXPECT_EQ(size, c.size) << "type " << c.type;
    }
    WellDef well(1);
    EXPECT_EQ(well.setStyle(30, 0, 900), 500);
    EXPECT_EQ(well.color, 26);
    EXPECT_EQ(well.shape, 1);
    EXPECT_EQ(well.setStyle(1, 12, -5), 0);
    EXPECT_EQ(well.shape, 11);
}
