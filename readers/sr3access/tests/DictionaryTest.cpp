#include <sr3access/core/ComponentTable.h>
#include <sr3access/core/Dictionary.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace SR3Core;

namespace {

std::shared_ptr<Dictionary> readDictionary(const std::string& path)
{
    H5::H5File file(path, H5F_ACC_RDONLY);
    auto dictionary = std::make_shared<Dictionary>();
    auto components = std::make_shared<ComponentTable>();
    auto general = std::make_shared<H5::Group>(file.openGroup("General"));
    components->read(general);
    dictionary->setComponentTable(components);
    dictionary->read(general);
    return dictionary;
}

TEST(DictionaryTest, KeywordsAreNormalised)
{
    struct Case {
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {"WATCRATSC (2)", "WATCRATSC$C"}, {"WATCRATSC(2)", "WATCRATSC$C"}, {"SG Layer", "SG"},
        {"", ""},                         {"A(1)B(22)", "A$CB$C"},         {"X  (3)", "X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dictionary::normalizeKeyword(c.name), c.key) << c.name;
    struct Number {
        const char* name;
        int32_t n;
    };
    const Number numbers[] = {{"X(12)", 12}, {"X (12)", 12}, {"X(12)Y", -1}, {"X", -1}, {"(3)", 3}};
    for (const Number& c : numbers)
        EXPECT_EQ(Dictionary::getComponentNumber(c.name), c.n) << c.name;
}

TEST(DictionaryTest, BuiltInDefinitions)
{
    const Dictionary dictionary;
    const NameRecordPtr top = dictionary.findByKeyword("GRIDTOP");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->name, "Grid Top");
    EXPECT_EQ(top->dimensions, std::vector<int8_t>{4});
    EXPECT_EQ(top->packing, 1);
    EXPECT_EQ(top->valueType, 2);
    EXPECT_TRUE(top->zeroPor);

    EXPECT_FALSE(dictionary.findByKeyword("Net Pay"));
    const NameRecordPtr netPay = dictionary.findByName("Net Pay");
    ASSERT_TRUE(netPay);
    ASSERT_EQ(netPay->formulas.size(), 5u);
    EXPECT_EQ(netPay->formulas[3].number, 1131);
    EXPECT_EQ(netPay->formulas[3].parameters, (std::vector<std::string>{"Net to Gross Ratio", "Grid Thickness"}));
    EXPECT_EQ(netPay->valueType, 2); // an empty "Type"

    const NameRecordPtr rate = dictionary.findByKeyword("WATCRATSC (2)");
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->dimensions, (std::vector<int8_t>{11, -13}));
    EXPECT_EQ(rate->propagation, 1);
    EXPECT_EQ(rate->sizeText, "numx");
    EXPECT_EQ(rate->size, 0);
    EXPECT_EQ(dictionary.findByKeyword("NWELL")->valueType, 1);
    EXPECT_EQ(dictionary.findByKeyword("SW")->startHue, 40);
    EXPECT_EQ(dictionary.findByKeyword("OILVOLSC")->formulas.size(), 3u);
    EXPECT_EQ(dictionary.getDimensionUnits(4)->name, "Length");
    EXPECT_EQ(dictionary.getDimensionUnits(23), nullptr);
    double gain = 0, offset = 0;
    EXPECT_TRUE(dictionary.getDimensionUnits(4)->find("FT", gain, offset));
    EXPECT_EQ(gain, 0.3048);
    EXPECT_FALSE(dictionary.getDimensionUnits(4)->find("furlong", gain, offset));
}

TEST(DictionaryTest, DisplayNames)
{
    sr3fixtures::TempFolder folder;
    {
        sr3fixtures::FixtureWriter writer(folder.file("d.sr3"));
        writer.componentTable({"H2O", "CO2", "C1"}, "");
        writer.nameRecords(sr3fixtures::FixtureWriter::standardNameRecords());
    }
    auto dictionary = readDictionary(folder.file("d.sr3"));
    struct Case {
        const char* name;
        const char* display;
    };
    const Case cases[] = {
        {"UNKNOWN", "UNKNOWN"},
        {"GRIDTOP", "Grid Top"},
        {"WATCRATSC (2)", "Water Rate(CO2) SC"},
        {"WATCRATSC(3)", "Water Rate(C1) SC"},
        {"SO Layer 3", "Oil Saturation Layer 3"},
        {"PRES", "Pressure"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dictionary->getDisplayName(c.name), c.display) << c.name;
    const Dictionary withoutComponents;
    EXPECT_EQ(withoutComponents.getDisplayName("WATCRATSC (2)"), "Water Rate$C SC");
    EXPECT_EQ(dictionary->getKeyword("Pressure"), "PRES");
    EXPECT_EQ(dictionary->getKeyword("Nothing"), "Nothing");
}

TEST(DictionaryTest, DimensionalityTextsAreCheckedPieceByPiece)
{
    auto record = [](const char* text) {
        NameRecordRow row{};
        std::memcpy(row.dimensionality, text, std::strlen(text));
        return NameRecord(row);
    };
    EXPECT_EQ(record("11|-13|").dimensions, record("11|-13").dimensions);
    EXPECT_EQ(record("").dimensions, std::vector<int8_t>{});
    for (const char* bad : {"11|x", "0"}) {
        try {
            record(bad);
            FAIL() << bad;
        } catch (const SR3Exception& e) {
            const std::string piece = std::string(bad).substr(std::string(bad).rfind('|') + 1);
            EXPECT_EQ(e.what(), "Dimensionality \"" + piece + "\" is not an integer");
        }
    }
}

TEST(DictionaryTest, DerivableDefinitionsResolveOverPasses)
{
    sr3fixtures::TempFolder folder;
    {
        sr3fixtures::FixtureWriter writer(folder.file("d.sr3"));
        auto records = sr3fixtures::FixtureWriter::standardNameRecords();
        // "Zone Total" needs "Oil Per Unit Area - Layer", which is derived and sorts after it.
        sr3fixtures::NameRecordSpec total;
        total.name = "A Zone Total";
        total.formulaNumber = 1210;
        total.formulaParameters = "Oil Per Unit Area - Layer";
        records.push_back(total);
        writer.nameRecords(records);
    }
    auto dictionary = readDictionary(folder.file("d.sr3"));
    EXPECT_FALSE(dictionary->isModified());
    dictionary->markUsed(std::vector<std::string>{"SO", "POR", "NET/GROSS", "NOTHING"});
    EXPECT_TRUE(dictionary->isModified());
    EXPECT_TRUE(dictionary->findByKeyword("SO")->formulas.empty());
    dictionary->resolveDerived();
    for (const char* name : {"Net Pay", "Oil Per Unit Area - Layer", "A Zone Total"}) {
        ASSERT_TRUE(dictionary->findByName(name)) << name;
        EXPECT_TRUE(dictionary->findByName(name)->used) << name;
        EXPECT_EQ(dictionary->findByName(name)->usage, 2) << name;
    }
    EXPECT_EQ(dictionary->findByKeyword("SO")->usage, 1);
    EXPECT_FALSE(dictionary->findByName("Grid Top")->used);
    std::vector<std::string> used;
    dictionary->forEachUsed([&used](const NameRecordPtr& r) { used.push_back(r->name); });
    EXPECT_EQ(used.front(), "A Zone Total");
    EXPECT_EQ(used.size(), 6u);
}

TEST(DictionaryTest, FileRecordsMergeWithTheBuiltInOnes)
{
    sr3fixtures::TempFolder folder;
    {
        sr3fixtures::FixtureWriter writer(folder.file("d.sr3"));
        sr3fixtures::NameRecordSpec netPay;
        netPay.name = "Net Pay";
        netPay.formulaNumber = 1160;
        netPay.formulaParameters = "Grid Thickness|Porosity";
        sr3fixtures::NameRecordSpec top;
        top.keyword = "GRIDTOP";
        top.name = "Top Of Grid";
        top.formulaNumber = 1132;
        top.formulaParameters = "X";
        writer.nameRecords({netPay, top});
    }
    auto dictionary = readDictionary(folder.file("d.sr3"));
    const NameRecordPtr netPay = dictionary->findByName("Net Pay");
    ASSERT_EQ(netPay->formulas.size(), 6u);
    EXPECT_EQ(netPay->formulas.front().number, 1160);
    const NameRecordPtr top = dictionary->findByKeyword("GRIDTOP");
    EXPECT_EQ(top->name, "Grid Top"); // the built-in record stays, its formulas grow
    EXPECT_EQ(top->formulas.front().number, 1132);
    EXPECT_FALSE(dictionary->findByName("Top Of Grid"));
}

TEST(DictionaryTest, WritesOnlyNewlyUsedRecordsAndTheirSizeRecords)
{
    sr3fixtures::TempFolder folder;
    H5::H5File file(folder.file("w.h5"), H5F_ACC_TRUNC);
    auto general = std::make_shared<H5::Group>(file.createGroup("General"));
    Dictionary dictionary;
    dictionary.write(general); // not modified: nothing
    EXPECT_EQ(H5Lexists(general->getId(), "NameRecordTable", H5P_DEFAULT), 0);
    dictionary.markUsed("GRIDTOP");
    dictionary.write(general);
    EXPECT_FALSE(dictionary.isModified());
    auto count = [&general](const char* name) {
        hsize_t fields = 0, records = 0;
        H5TBget_table_info(general->getId(), name, &fields, &records);
        return records;
    };
    EXPECT_EQ(count("NameRecordTable"), 1u);
    EXPECT_EQ(count("UnitConversionTable"), 111u);
    dictionary.markUsed("WATCRATSC$C");
    dictionary.markUsed("SW");
    dictionary.write(general);
    EXPECT_EQ(count("NameRecordTable"), 3u);

    Dictionary reread;
    reread.read(general);
    EXPECT_EQ(reread.findByKeyword("GRIDTOP")->name, "Grid Top");
    NameRecordRow row;
    reread.findByKeyword("WATCRATSC$C")->toRow(row);
    EXPECT_STREQ(row.dimensionality, "11|-13|");
    EXPECT_STREQ(row.type, "r");
    EXPECT_STREQ(row.propagates, "R");
}

} // namespace
