// The grid variable layout and the equation variable tokens.

#include <zqcore_testsupport/EngineFixture.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EquationTokens.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/VariableLayout.h>
#include <zqcore/VexUtilSDK.h>

#include <map>

using namespace vantrexzq;

namespace {

struct Lookup : VexUtilInterface {
    std::map<std::string, int> numbers;
    int variableNumber(const std::string& name) const override
    {
        const auto found = numbers.find(name);
        return found == numbers.end() ? 0 : found->second;
    }
    bool addVariable(const std::string&, const std::vector<FieldDataType_e>&, const std::vector<ValueLocation_e>&,
                     bool) const override
    {
        return false;
    }
};

// Base 3, counts 2, 1, 1, 0: groups 1 = {4, 5}, 2 = {6}, 3 = {7},
// 5 = {8, 9}, 6 = {10}.
const OpGridVariableLayout& layout()
{
    static const OpGridVariableLayout l(3, 2, 1, 1, 0);
    return l;
}

} // namespace

TEST(VariableLayout, GroupsPartnersIndicesAndKinds)
{
    const OpGridVariableLayout& l = layout();
    EXPECT_EQ(l.getPairedVariables(), (std::set<int>{4, 5, 7}));
    EXPECT_EQ(l.getFirstKindVariables(), (std::set<int>{4, 5}));
    EXPECT_EQ(l.getCounterpartVariables(), (std::set<int>{7, 8, 9}));
    EXPECT_EQ(l.getFirstPartnerNumber(), 8);
    const struct {
        int variable, partner, index, kind;
    } cases[] = {
        {4, 8, 0, 0}, {5, 9, 1, 0}, {6, 0, 0, 1}, {7, 10, 0, 255}, {8, 0, -1, 2}, {9, 0, -1, 2}, {1, 0, -1, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(l.getPartner(c.variable), c.partner) << c.variable;
        EXPECT_EQ(l.getIndexInGroup(c.variable), c.index) << c.variable;
        EXPECT_EQ(l.getVariableKind(c.variable), c.kind) << c.variable;
    }
    EXPECT_EQ(makeOpGridVariableLayout(0, 0, 0, 0, 0)->getFirstPartnerNumber(), 1);
}

TEST(EquationTokens, ReferencesBecomeTokensWhereTheyStand)
{
    Lookup lookup;
    lookup.numbers = {{"A", 4}, {"B", 6}, {"Net Pay", 7}};
    const std::pair<const char*, const char*> cases[] = {
        {"{ A } + {B} * V5", "V8 + V6 * V9"},
        {"{Unknown} + 1", "{Unknown} + 1"},
        {"v5 + v6", "V9 + v6"},
        {"V6 + V4", "V6 + V8"},
        {"V12 + V1", "V12 + V1"},
        {"{\tNet Pay } / 2", "V10 / 2"},
        {"V99999999999 + V4", "V99999999999 + V8"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translateEquation(lookup, layout(), c.first), c.second) << c.first;
    EXPECT_EQ(makeVariableToken(12), "V12");
}

class VexUtilSDKTest : public zqcoretest::EngineTest {};

TEST_F(VexUtilSDKTest, TheEngineAdapterFindsVariablesByName)
{
    initWithFrame();
    buildDataSet({"X", "Y", "PRESSURE"}, {{"zone", 2, 2, 1, ZoneType_Ordered}}, PlotType_Cartesian2D);
    ZQAppLock lock;
    EXPECT_EQ(vexUtilSDK().variableNumber("PRESSURE"), 3);
    EXPECT_EQ(vexUtilSDK().variableNumber("SWAT"), 0);
    EXPECT_TRUE(vexUtilSDK().addVariable("SWAT", {FieldDataType_Float}, {ValueLocation_Nodal}, false));
    EXPECT_EQ(vexUtilSDK().variableNumber("SWAT"), 4);
}
