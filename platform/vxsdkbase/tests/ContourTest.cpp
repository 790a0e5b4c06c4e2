// The basic colour table and the contour groups.
#include "TestSupport.h"

#include <array>

using vxtest::EngineTest;

namespace {

std::array<int, 3> rgb(VexColorIndex_t color)
{
    unsigned char r = 1, g = 2, b = 3;
    VexUtilColorMapGetBasicColorRGB(color, &r, &g, &b);
    return {r, g, b};
}

} // namespace

TEST_F(EngineTest, BasicColoursHaveFixedValuesAndCanBeOverridden)
{
    initWithFrame();
    struct Case {
        VexColorIndex_t color;
        std::array<int, 3> expected;
    };
    for (const Case &c : {Case{0, {0, 0, 0}}, Case{1, {255, 0, 0}}, Case{2, {0, 255, 0}}, Case{3, {0, 0, 255}},
                          Case{4, {0, 255, 255}}, Case{5, {255, 255, 0}}, Case{6, {255, 0, 255}},
                          Case{7, {255, 255, 255}}})
        EXPECT_EQ(rgb(c.color), c.expected) << c.color;
    // The custom colours are all different.
    for (VexColorIndex_t a = 8; a < 64; ++a)
        for (VexColorIndex_t b = a + 1; b < 64; ++b)
            EXPECT_NE(rgb(a), rgb(b)) << a << " and " << b;
    // Outside the table the outputs stay as they were.
    EXPECT_EQ(rgb(64), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(rgb(-1), (std::array<int, 3>{1, 2, 3}));

    for (const char *channel : {"R", "G", "B"})
        ASSERT_LT(VexUtilStyleSetLowLevel(nullptr, 10, 10, -1, AssignOp_SetAll, "BasicColor", "Custom1", channel,
                                          nullptr, nullptr, nullptr, FALSE),
                  2);
    EXPECT_EQ(rgb(8), (std::array<int, 3>{10, 10, 10}));
}

TEST_F(EngineTest, ContourVariableNeedsDataAndAGroupFromOneToEight)
{
    initWithFrame();
    auto setVariable = [](LgIndex_t group, LgIndex_t var) {
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(args, "ContourGroup", group);
        VexUtilArgListAppendInt(args, "Var", var);
        VexUtilArgListAppendInt(args, "LevelInitMode", ContourLevelsInitializationMode_ResetLevelsForNewVar);
        const SetValueReturnCode_e code = VexUtilContourSetVariableX(args);
        VexUtilArgListDealloc(&args);
        return code;
    };
    EXPECT_EQ(setVariable(9, 1), SetValueReturnCode_InvalidOffset);
    EXPECT_EQ(setVariable(1, 1), SetValueReturnCode_NoAttachedDatasetError);
    char *error = VexUtilStyleGetLastErrorString();
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "The frame has no data set.");
    VexUtilStringDealloc(&error);
}

TEST_F(EngineTest, ContourLevelsAreReplacedAddedAndDeleted)
{
    initWithFrame();
    auto levels = [](LgIndex_t action, std::vector<double> values, LgIndex_t group = 2) {
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(args, "ContourLevelAction", action);
        VexUtilArgListAppendInt(args, "ContourGroup", group);
        VexUtilArgListAppendInt(args, "NumValues", static_cast<LgIndex_t>(values.size()));
        VexUtilArgListAppendArray(args, "RawData", values.data());
        const VexBoolean_t ok = VexUtilContourLevelX(args);
        VexUtilArgListDealloc(&args);
        return ok;
    };
    vxtest::EventLog log;
    EXPECT_EQ(levels(ContourLevelAction_New, {3, 1, 2}), TRUE);
    EXPECT_EQ(levels(ContourLevelAction_Add, {2.5, 1}), TRUE);
    ASSERT_EQ(log.events.size(), 2u);
    EXPECT_EQ(log.events[0].kind, StateChange_Style);
    EXPECT_EQ(log.events[0].styleParameters, (std::vector<std::string>{"GlobalContour", "Levels"}));
    EXPECT_EQ(log.events[0].integer, 2);

    ArgList_s *range = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(range, "ContourLevelAction", ContourLevelAction_DeleteRange);
    VexUtilArgListAppendInt(range, "ContourGroup", 2);
    VexUtilArgListAppendDouble(range, "RangeMin", 2);
    VexUtilArgListAppendDouble(range, "RangeMax", 2.6);
    EXPECT_EQ(VexUtilContourLevelX(range), TRUE);
    VexUtilArgListDealloc(&range);
    EXPECT_EQ(log.events.size(), 3u);
    // Repeating the same levels changes nothing.
    EXPECT_EQ(levels(ContourLevelAction_New, {1, 3}), TRUE);
    EXPECT_EQ(log.events.size(), 3u);

    EXPECT_EQ(levels(ContourLevelAction_New, {1}, 0), FALSE);
    EXPECT_EQ(levels(42, {1}), FALSE);
    ArgList_s *missing = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(missing, "NumValues", 3);
    EXPECT_EQ(VexUtilContourLevelX(missing), FALSE) << "values announced but not given";
    VexUtilArgListDealloc(&missing);
}

TEST_F(EngineTest, TheLevelsOfAContourGroupReadBackAscending)
{
    initWithFrame();
    auto read = [](LgIndex_t group) {
        LgIndex_t count = -1;
        double *values = nullptr;
        EXPECT_EQ(VexUtilContourGetLevels(group, &count, &values), TRUE) << vxsdkbase::testing::lastErrorMessage();
        std::vector<double> levels(values, values + std::max<LgIndex_t>(count, 0));
        if (count == 0) {
            EXPECT_EQ(values, nullptr) << "no array without levels";
        }
        void *array = values;
        VexUtilArrayDealloc(&array);
        return levels;
    };
    auto apply = [](std::vector<double> values, LgIndex_t action = ContourLevelAction_New) {
        ArgList_s *args = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(args, "ContourLevelAction", action);
        VexUtilArgListAppendInt(args, "ContourGroup", 3);
        VexUtilArgListAppendInt(args, "NumValues", static_cast<LgIndex_t>(values.size()));
        VexUtilArgListAppendArray(args, "RawData", values.data());
        EXPECT_EQ(VexUtilContourLevelX(args), TRUE);
        VexUtilArgListDealloc(&args);
    };
    EXPECT_EQ(read(3), std::vector<double>{});
    apply({30, 10, 20});
    EXPECT_EQ(read(3), (std::vector<double>{10, 20, 30}));
    apply({25, 5}, ContourLevelAction_Add);
    EXPECT_EQ(read(3), (std::vector<double>{5, 10, 20, 25, 30}));
    EXPECT_EQ(read(1), std::vector<double>{}) << "other groups keep their own";

    // Refused calls leave the results alone.
    struct Case {
        const char *what;
        LgIndex_t group;
        bool outputs;
    };
    for (const Case &c : {Case{"group 0", 0, true}, Case{"group 9", 9, true}, Case{"no outputs", 1, false}}) {
        SCOPED_TRACE(c.what);
        LgIndex_t count = 7;
        double marker = 0;
        double *values = &marker;
        VexUtilLastErrorMessageClear();
        EXPECT_EQ(VexUtilContourGetLevels(c.group, c.outputs ? &count : nullptr, c.outputs ? &values : nullptr),
                  FALSE);
        EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
        EXPECT_EQ(count, 7);
        EXPECT_EQ(values, &marker);
    }
}

TEST_F(EngineTest, TheLevelsOfAContourGroupNeedAFrame)
{
    initEngine();
    LgIndex_t count = 7;
    double *values = nullptr;
    EXPECT_EQ(VexUtilContourGetLevels(1, &count, &values), FALSE);
    EXPECT_EQ(count, 7);
}
