// Properties computed from the engine: contour labels and variable ranges.

#include <sdkqt_testsupport/QtEngineTest.h>

#include <vxsdkdialogs_common_qt/state/ContourRangeProperties.h>

#include <property/Property.h>
#include <vxtoolbox/StateChangeEvent.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

using namespace vantrex::dialogs::common;
using vantrex::toolbox::StateChangeEvent;

namespace {

class StateDependentPropertyTest : public sdkqttest::QtEngineTest {
protected:
    // A 2D frame with X, Y and P over 2 x 2 points; P is the contour
    // variable of group 1.
    void buildData(std::vector<double> pressure)
    {
        addPageAndFrame();
        testsupport::EngineLock lock;
        StringList_s* names = VexUtilStringListAlloc();
        for (const char* n : {"X", "Y", "P"})
            VexUtilStringListAppendString(names, n);
        ASSERT_EQ(VexUtilDataSetCreate("grid", names, TRUE), TRUE);
        VexUtilStringListDealloc(&names);
        ASSERT_EQ(VexUtilDataSetAddZone("zone", 2, 2, 1, ZoneType_Ordered, nullptr), TRUE);
        ASSERT_LE(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_DuplicateValue);
        setPressure(pressure);
        ASSERT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(vantrex::toolbox::StyleValue("GlobalContour", "Var").setValue(3, 1)));
    }
    static void setPressure(const std::vector<double>& values)
    {
        FieldData_s* data = VexUtilDataValueGetWritableNativeRef(1, 3);
        for (size_t i = 0; i < values.size(); ++i)
            VexUtilDataValueSetByRef(data, static_cast<LgIndex_t>(i + 1), values[i]);
    }
    static void announce(StateChange_e kind)
    {
        testsupport::EngineLock lock;
        VexUtilStateChanged(kind, 0);
    }
    boost::shared_ptr<vantrex::Property<ContourColoring_e>> coloring =
        boost::make_shared<vantrex::Property<ContourColoring_e>>(ContourColoring_Group1);
};

template <typename T>
struct Heard {
    explicit Heard(const vantrex::PropertyAbstract<T>& p)
        : c(p.connectSignalValueChanged([this](const T& v) { values.push_back(v); }))
    {
    }
    std::vector<T> values;
    boost::signals2::scoped_connection c;
};

} // namespace

TEST_F(StateDependentPropertyTest, TheRangeFilterAcceptsDataChangesAndTheZAxisVariable)
{
    const std::pair<StateChangeEvent, bool> cases[] = {
        {StateChangeEvent(StateChange_VarsAltered), true},
        {StateChangeEvent(StateChange_NewActiveFrame), true},
        {StateChangeEvent(static_cast<StateChange_e>(22)), true},
        {StateChangeEvent(StateChange_VarsChanged), true},
        {StateChangeEvent(StateChange_NewCurrentFrame), true},
        {StateChangeEvent(StateChange_Style, {"ThreeDAxis", "ZDetail", "VarNum"}), true},
        {StateChangeEvent(StateChange_Style, {"GlobalContour", "Var"}), false},
        {StateChangeEvent(StateChange_Style), false},
        {StateChangeEvent(StateChange_ZonesAdded), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(variableMinMaxStateFilter(c.first), c.second) << c.first.stateChange() << " " << c.first.styleParameter(1);
}

TEST_F(StateDependentPropertyTest, TheLabelHasAColonOnlyWhenTheVariableCanBeAskedAbout)
{
    ContourGroupMinLabelProperty min(coloring);
    ContourGroupMaxLabelProperty max(coloring);
    EXPECT_EQ(min.value(), "Min") << "no data: no colon";
    EXPECT_EQ(max.value(), "Max");
    buildData({1, 2, 3, 4});
    EXPECT_EQ(min.value(), "Min:");
    EXPECT_EQ(max.value(), "Max:");
}

TEST_F(StateDependentPropertyTest, ReadsAnnounceOnlyMovesAndAColoringChangeAPlaceholderFirst)
{
    buildData({1, 2, 3, 4});
    ContourGroupMinLabelProperty label(coloring);
    Heard<std::string> heard(label);
    label.value();
    label.value();
    EXPECT_EQ(heard.values, std::vector<std::string>{"Min:"});
    coloring->setValue(ContourColoring_Group2);
    EXPECT_EQ(heard.values, (std::vector<std::string>{"Min:", ""})) << "the placeholder at once";
    label.value();
    EXPECT_EQ(heard.values.back(), "Min") << "group 2 has no variable";
    label.setValue("anything");
    EXPECT_EQ(label.value(), "Min") << "setting stores nothing";
}

TEST_F(StateDependentPropertyTest, TheRangeFollowsTheVariableAndItsStateChanges)
{
    buildData({1, 2, 3, 4});
    ContourMinValueProperty min(coloring);
    ContourMaxValueProperty max(coloring);
    EXPECT_EQ(min.value(), 1.0);
    EXPECT_EQ(max.value(), 4.0);

    Heard<double> heard(max);
    {
        testsupport::EngineLock lock;
        setPressure({1, 2, 3, 9});
    }
    announce(StateChange_VarsAltered);
    EXPECT_EQ(heard.values, std::vector<double>{9.0}) << "read again on the state change";
    heard.values.clear();
    announce(StateChange_Style);
    EXPECT_TRUE(heard.values.empty()) << "a style change elsewhere does not count";
    coloring->setValue(ContourColoring_RGB);
    EXPECT_EQ(heard.values, std::vector<double>{0.0});

    VariableMinMaxValueProperty none(VariableMinMaxValueProperty::Max, [] { return 0; });
    EXPECT_EQ(none.value(), 0.0);
    VariableMinMaxValueProperty empty(VariableMinMaxValueProperty::Max, std::function<int()>());
    EXPECT_THROW(empty.value(), std::bad_function_call);

    {
        testsupport::EngineLock lock;
        ASSERT_LE(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_DuplicateValue);
    }
    VariableMinMaxValueProperty onLinePlot(VariableMinMaxValueProperty::Max, [] { return 3; });
    EXPECT_EQ(onLinePlot.value(), 0.0) << "a line plot without line maps";
}
