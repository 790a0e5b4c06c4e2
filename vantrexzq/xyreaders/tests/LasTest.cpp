// LAS well logs: header lines, sections, curves, rows (wrapped, comma
// separated, with text curves), the null value and the failures.
#include "ReaderTestSupport.h"

#include <zqxyreaders/FileLAS.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

class LasTest : public ReaderTest {
protected:
    std::string load(const std::string& text, int* code = nullptr)
    {
        const LoadResult result = loadFile<FileLAS>(writeText("log.las", text));
        if (code)
            *code = result.code;
        return result.message;
    }
    // The log survey (the first link of the well in the RFT collection).
    XYEntity* log(const std::string& well) const { return entity(OriginRft, well); }
};

const char* const kHeader = "~VERSION INFORMATION\n VERS.   2.0 : CWLS LOG ASCII STANDARD\n WRAP.  NO : ONE LINE\n"
                            "~WELL INFORMATION\n STRT.M 1500.0 : START\n NULL.  -999.25 : NULL VALUE\n"
                            " WELL.  ALPHA-1 : WELL\n DATE.  15/01/2000 : LOG DATE\n";

} // namespace

TEST(LasLines, HeaderLinesAndSections)
{
    struct Case {
        const char* line;
        FileLAS::HeaderLine expected;
    };
    const Case cases[] = {
        {"DEPT.M : Depth", {"DEPT", "M", "", "Depth", ""}},
        {" WELL.  WELL A-1 : Well name", {"WELL", "", "WELL A-1", "Well name", ""}},
        {"GR   .GAPI  45.5 : Gamma ray {F10.2}", {"GR", "GAPI", "45.5", "Gamma ray", "{F10.2}"}},
        {"TIME.HH:MM 10:30 : Start", {"TIME", "HH", "10:30", "Start", ""}},
        {"FACIES.  : Facies {S}", {"FACIES", "", "", "Facies", "{S}"}},
        {"NODOT : only", {"NODOT", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const FileLAS::HeaderLine h = FileLAS::parseHeaderLine(c.line);
        EXPECT_EQ(h.mnemonic, c.expected.mnemonic) << c.line;
        EXPECT_EQ(h.units, c.expected.units) << c.line;
        EXPECT_EQ(h.value, c.expected.value) << c.line;
        EXPECT_EQ(h.description, c.expected.description) << c.line;
        EXPECT_EQ(h.format, c.expected.format) << c.line;
    }
    const std::vector<std::pair<const char*, FileLAS::Section>> sections = {
        {"~Version", FileLAS::OtherSection}, {"~VERSION INFORMATION", FileLAS::VersionSection},
        {"~WELL", FileLAS::WellSection},     {"~PARAMETER", FileLAS::ParameterSection},
        {"~CURVE", FileLAS::CurveSection},   {"~LOG_DEFINITION", FileLAS::CurveSection},
        {"~A DEPTH GR", FileLAS::DataSection}, {"  ~ASCII", FileLAS::DataSection},
        {"~Other information", FileLAS::OtherSection}, {"DEPT.M", FileLAS::NoSection}};
    for (const auto& c : sections)
        EXPECT_EQ(FileLAS::sectionKind(c.first), c.second) << c.first;
}

TEST_F(LasTest, CurvesRowsAndTheNullValue)
{
    const std::string text = std::string(kHeader) +
                             "~CURVE INFORMATION\n DEPT.M : Depth\n FACIES. : Facies {S}\n GR.GAPI : Gamma\n"
                             " DEPTX. : Other\n"
                             "~Other information\n nothing here\n"
                             "~A\n# comment\n1500.0 SAND 85.2 5\n1500.5 \"SHALY SAND\" -999.25 0.1\n"
                             "1501.0\tSAND 7\n";
    ASSERT_EQ(load(text), "");
    EXPECT_EQ(variables(OriginRft), (std::vector<std::string>{"DEPTH", "GR", "DEPTX"}));
    EXPECT_EQ(collection(OriginRft)->getUnitsAt(0), "M");
    XYEntity* alpha = log("ALPHA-1");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->getDate(), julianDayFromDate(15, 1, 2000));
    ASSERT_EQ(alpha->rowCount(), 3);
    EXPECT_EQ(alpha->valueAt(0, 0), 1500.0);
    EXPECT_EQ(alpha->valueAt(0, 1), static_cast<double>(85.2f)) << "single precision";
    EXPECT_EQ(alpha->valueAt(0, 2), 5.0);
    EXPECT_EQ(alpha->valueAt(1, 1), kXYMissingValue) << "the NULL value is missing";
    EXPECT_EQ(alpha->valueAt(1, 2), static_cast<double>(0.1f));
    EXPECT_EQ(alpha->valueAt(2, 1), 7.0);
    EXPECT_TRUE(store->hasRftEntities());
}

TEST_F(LasTest, WrappedAndCommaSeparatedRows)
{
    const std::string curves = "~CURVE\n DEPT.M : Depth\n A. : a\n B. : b\n C. : c\n";
    ASSERT_EQ(load("~VERSION\n VERS. 2.0 :\n WRAP. YES :\n" + curves + "~A\n1500\n1 2\n3\n1501 4\n5 6\n"), "");
    XYEntity* unnamed = log("Unnamed Well");
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->getDate(), 2415021.0);
    ASSERT_EQ(unnamed->rowCount(), 2);
    EXPECT_EQ(unnamed->valueAt(0, 3), 3.0);
    EXPECT_EQ(unnamed->valueAt(1, 3), 6.0);
    ASSERT_EQ(load("~VERSION\n DLM. COMMA :\n" + curves + "~A\n1500.0,,85.2,1\n1501.0, 2, 3\n"), "");
    unnamed = log("Unnamed Well");
    ASSERT_EQ(unnamed->rowCount(), 2);
    EXPECT_EQ(unnamed->valueAt(0, 1), 0.0);
    EXPECT_EQ(unnamed->valueAt(0, 2), static_cast<double>(85.2f));
    EXPECT_EQ(unnamed->valueAt(0, 3), 1.0);
    EXPECT_EQ(unnamed->valueAt(1, 2), 3.0);
    EXPECT_EQ(unnamed->valueAt(1, 3), 0.0) << "a short row leaves 0";
}

TEST_F(LasTest, Failures)
{
    int code = 0;
    load("~VERSION\n VERS. 2.0 :\n~Curve\n DEPT.M :\n GR. :\n~A\n1 2\n", &code);
    EXPECT_EQ(code, 14) << "a curve section written in mixed case is not one";
    const std::string single = load("~CURVE\n DEPT.M :\n~A\n1\n2\n", &code);
    EXPECT_EQ(code, 24);
    EXPECT_NE(single.find("single numeric curve (DEPTH)"), std::string::npos) << single;
    EXPECT_EQ(loadFile<FileLAS>(path("none.las")).code, 1);
}
