// Data alteration: a table of equations to values, return codes and error
// positions, over the 3 x 2 x 2 fixture (X = i, Y = j, Z = k nodal, P = 10 +
// position, cell-centred).
#include "DataFixtures.h"

#include <cmath>
#include <functional>

using namespace vxtest;

namespace {

struct AlterCase {
    std::string equation;
    bool ignoreDivideByZero;
    bool ok;
    LgIndex_t code;
    LgIndex_t position;
    std::string target; // variable whose values are checked
    ValueLocation_e location;
    std::function<double(int i, int j, int k, int index)> value; // null: not checked
};

class DataAlter : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        makeOrderedFixture();
    }

    // Runs VexUtilDataAlterX; answers its result, code and position.
    bool alter(const std::string &equation, bool ignoreDivideByZero, LgIndex_t &code, LgIndex_t &position,
               int mode = 0, Set_s *zones = nullptr, LgIndex_t varDataType = 1)
    {
        code = -1;
        position = -1;
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendString(a, "Equation", equation.c_str());
        VexUtilArgListAppendInt(a, "VarDataType", varDataType);
        VexUtilArgListAppendInt(a, "IgnoreDivideByZero", ignoreDivideByZero ? 1 : 0);
        VexUtilArgListAppendInt(a, "DataAlterMode", mode);
        VexUtilArgListAppendArbParamPtr(a, "ReturnCode", &code);
        VexUtilArgListAppendArbParamPtr(a, "ErrorPosition", &position);
        if (zones)
            VexUtilArgListAppendInt(a, "ZoneSet", static_cast<LgIndex_t>(reinterpret_cast<intptr_t>(zones)));
        const bool ok = VexUtilDataAlterX(a) == TRUE;
        VexUtilArgListDealloc(&a);
        return ok;
    }
};

double pAtNode(int i, int j, int k)
{
    // Mean of the cells around node (i, j, k); cells (ci, 0, 0), ci = 0, 1.
    double sum = 0;
    int n = 0;
    for (int ci = i - 1; ci <= i; ++ci)
        if (ci >= 0 && ci <= 1) {
            sum += 10 + ci;
            ++n;
        }
    (void)j;
    (void)k;
    return sum / n;
}

TEST_F(DataAlter, EquationsGiveValuesCodesAndErrorPositions)
{
    const std::vector<AlterCase> cases = {
        {"{X2} = {X} * 2", false, true, 0, 0, "X2", ValueLocation_Nodal,
         [](int i, int, int, int) { return 2.0 * i; }},
        {"V2 = V2 + 1", false, true, 0, 0, "Y", ValueLocation_Nodal, [](int, int j, int, int) { return j + 1.0; }},
        {"{Half} = {P} / 2", false, true, 0, 0, "Half", ValueLocation_CellCentered,
         [](int, int, int, int index) { return (10.0 + index) / 2; }},
        {"{Index}=I+10*J+100*k", false, true, 0, 0, "Index", ValueLocation_Nodal,
         [](int i, int j, int k, int) { return (i + 1) + 10.0 * (j + 1) + 100.0 * (k + 1); }},
        {"{F} = SQRT(ABS(-16)) + max(1, {Y}, 0.5) - MIN(3, 2) + LOG(EXP(2)) + LOG10(100)", false, true, 0, 0, "F",
         ValueLocation_Nodal, [](int, int j, int, int) { return 4.0 + std::max(1, j) - 2 + 2 + 2; }},
        {"{Pow} = -2^2 + 2**3**2", false, true, 0, 0, "Pow", ValueLocation_Nodal,
         [](int, int, int, int) { return -4.0 + 512; }},
        {"{Mix} = {X} + {P}", false, true, 0, 0, "Mix", ValueLocation_Nodal,
         [](int i, int j, int k, int) { return i + pAtNode(i, j, k); }},
        {"{X} = 1 / ({X} - 1)", true, true, 0, 0, "X", ValueLocation_Nodal,
         [](int i, int, int, int) { return i == 1 ? 1.0 : 1.0 / (i - 1); }},
        {"{A} = {Nope} + 1", false, false, 2, 7, "", ValueLocation_Nodal, nullptr},
        {"{A} = V9", false, false, 2, 7, "", ValueLocation_Nodal, nullptr},
        {"{A} = 1 +", false, false, 1, 10, "", ValueLocation_Nodal, nullptr},
        {"{A} = (1 + 2", false, false, 1, 13, "", ValueLocation_Nodal, nullptr},
        {"{A} = 3 $ 4", false, false, 1, 9, "", ValueLocation_Nodal, nullptr},
        {"{A} = FOO(1)", false, false, 1, 7, "", ValueLocation_Nodal, nullptr},
        {"{A} = SQRT(1, 2)", false, false, 1, 7, "", ValueLocation_Nodal, nullptr},
        {"A = 1", false, false, 1, 1, "", ValueLocation_Nodal, nullptr},
        {"{A} 1", false, false, 1, 5, "", ValueLocation_Nodal, nullptr},
        {"{A} = 1 / ({X} - {X})", false, false, 3, 9, "", ValueLocation_Nodal, nullptr},
        {"{A} = LOG({X})", false, false, 4, 7, "", ValueLocation_Nodal, nullptr},
        {"{Zero} = 1 / ({X} - {X})", true, true, 0, 0, "Zero", ValueLocation_Nodal,
         [](int, int, int, int) { return 0.0; }},
    };
    for (const auto &c : cases) {
        makeOrderedFixture();
        LgIndex_t code = 0, position = 0;
        EXPECT_EQ(alter(c.equation, c.ignoreDivideByZero, code, position), c.ok) << c.equation;
        EXPECT_EQ(code, c.code) << c.equation;
        EXPECT_EQ(position, c.position) << c.equation;
        if (!c.ok) {
            EXPECT_EQ(VexUtilDataSetGetNumVars(), 4) << c.equation << ": a failed alteration changes nothing";
            EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty()) << c.equation;
        }
        if (c.target.empty())
            continue;
        const VexEntIndex_t var = VexUtilVarGetNumByName(c.target.c_str());
        ASSERT_NE(var, 0) << c.equation;
        EXPECT_EQ(VexUtilDataValueGetLocation(1, var), c.location) << c.equation;
        const auto values = getValues(1, var);
        ASSERT_EQ(values.size(), 12u) << c.equation;
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 3; ++i) {
                    const int index = i + 3 * j + 6 * k;
                    EXPECT_NEAR(values[static_cast<size_t>(index)], c.value(i, j, k, index), 1e-5)
                        << c.equation << " at " << i << "," << j << "," << k;
                }
    }
}

TEST_F(DataAlter, CheckModeChangesNothing)
{
    LgIndex_t code = 0, position = 0;
    EXPECT_TRUE(alter("{New} = {X} + 1", false, code, position, 1));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(VexUtilVarGetNumByName("New"), 0);
    EXPECT_FALSE(alter("{New} = {Old}", false, code, position, 1));
    EXPECT_EQ(code, 2);
    EXPECT_EQ(position, 9);
}

TEST_F(DataAlter, ZoneSetsTypesAndAnnouncements)
{
    ASSERT_TRUE(addZoneX("Second", ZoneType_Ordered, 2, 1, 1));
    Set_s *zones = VexUtilSetAlloc(TRUE);
    VexUtilSetAddMember(zones, 2, TRUE);
    EventLog log;
    LgIndex_t code = 0, position = 0;
    ASSERT_TRUE(alter("{D} = 7", false, code, position, 0, zones, FieldDataType_Double));
    EXPECT_EQ(VexUtilDataValueGetType(2, 5), FieldDataType_Double);
    EXPECT_EQ(getValues(2, 5), (std::vector<double>{7, 7}));
    EXPECT_EQ(getValues(1, 5), std::vector<double>(12, 0.0)); // zone 1 not in the set
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_VarsAdded, StateChange_VarsAltered}));
    log.clear();
    ASSERT_TRUE(alter("{D} = {D} + 1", false, code, position, 0, zones));
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_VarsAltered}));
    EXPECT_EQ(getValues(2, 5), (std::vector<double>{8, 8}));

    VexUtilSetAddMember(zones, 3, TRUE);
    EXPECT_FALSE(alter("{D} = 1", false, code, position, 0, zones));
    EXPECT_EQ(code, 5);
    VexUtilSetDealloc(&zones);
    EXPECT_FALSE(alter("{E} = 1", false, code, position, 0, nullptr, 9));
    EXPECT_EQ(code, 6);

    // No equation: refused, with the codes written.
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendArbParamPtr(a, "ReturnCode", &code);
    EXPECT_EQ(VexUtilDataAlterX(a), FALSE);
    EXPECT_EQ(code, 1);
    VexUtilArgListDealloc(&a);
    EXPECT_EQ(VexUtilDataAlterX(nullptr), FALSE);
}

} // namespace
