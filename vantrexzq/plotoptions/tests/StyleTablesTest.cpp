#include <zqplotoptions/StyleTables.h>

#include <gtest/gtest.h>

using namespace vantrexzq;

TEST(StyleTables, ColourNamesByExtrasKind)
{
    struct Case {
        int kind;
        const char* name;
        int index;
    } cases[] = {
        {0, " grey ", 16}, {0, "GREY", 16},  {0, "Magenta", 4},  {0, "greyish", 0}, {2, "CREAM", 26},
        {2, "MATCH", 27},  {4, "MULTI", 27}, {0, "DEFAULT", 0},  {1, "MATCH", 0},   {1, "Default", 27},
        {3, "match", 28},  {2, "DEFAULT", 0}, {0, "nothing", 0}, {0, "red", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.index, colorIndexOfName(c.kind, c.name)) << c.kind << " " << c.name;
}

TEST(StyleTables, ColourEntriesPastTheCount)
{
    EXPECT_EQ(27, colorIndexCount(1));
    EXPECT_EQ(28, colorIndexCount(3));
    EXPECT_EQ(-101, colorEngineCode(1, 27));
    EXPECT_EQ(-102, colorEngineCode(2, 27));
    EXPECT_EQ(-102, colorEngineCode(3, 28));
    EXPECT_EQ(-1, colorEngineCode(4, 27));
    EXPECT_EQ(kBadColorCode, colorEngineCode(0, 27));
    EXPECT_EQ("ERROR", colorDisplayName(7, 1));
    EXPECT_EQ("Cream", colorDisplayName(0, 26));
    EXPECT_EQ(255, colorMacroValue(0, 0));
    EXPECT_EQ(22, colorIndexOfEngineCode(9));
    EXPECT_EQ(1, colorIndexOfEngineCode(63));
}

TEST(StyleTables, FontsPartnersAndShapes)
{
    EXPECT_EQ(10, fontEngineCode(8));
    EXPECT_EQ(0, fontEngineCode(9));
    std::string family = "keep";
    bool bold = true, italic = true;
    EXPECT_FALSE(fontFamilyOfCode(3, family, bold, italic));
    EXPECT_EQ("keep", family);
    EXPECT_FALSE(bold || italic);
    EXPECT_TRUE(fontFamilyOfCode(8, family, bold, italic));
    EXPECT_TRUE(bold && italic);
    EXPECT_EQ(17, partnerColorCode(1));
    EXPECT_EQ(1, partnerColorCode(17));
    EXPECT_EQ(7, partnerColorCode(12));
    EXPECT_FALSE(hasPartnerColor(12));
    EXPECT_EQ(6, symbolShapeEntry(3)->engineCode);
    EXPECT_EQ(nullptr, symbolShapeEntry(10));
}
