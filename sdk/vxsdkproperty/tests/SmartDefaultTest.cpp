// The once-only smart default against the engine stand-in's auxiliary data,
// and the slice-source and 3D streamtrace-type properties.
#include <vxsdkproperty/SliceSourceProperty.h>
#include <vxsdkproperty/SmartDefaultPropertyDecoratorAbstract.h>
#include <vxsdkproperty/Streamtrace3DTypeProperty.h>

#include <vxsdkcommon/AppLock.h>

#include <vxtoolbox/AuxData.h>
#include <vxtoolbox/StringList.h>
#include <vxtoolbox/StyleValue.h>

#include <property/InvalidPropertyValueException.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace property = vantrex::sdk::common::property;
using vantrex::sdk::AppLock;

#define SKIP_IF_ENGINE_DEFAULT(function)                                                                     \
    do {                                                                                                     \
        if (vxsdkbase::testing::isDefaultStub(reinterpret_cast<const void*>(&function)))                     \
            GTEST_SKIP() << #function " is still on its default in the engine stand-in";                     \
    } while (0)

namespace {

std::string makeHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vxsdkproperty-home-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return mkdtemp(buffer.data()) ? std::string(buffer.data()) : std::string();
}

// The engine starts once per process (the state-change observables
// subscribe to it for good); every test gets a page with one frame of its own.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const std::string home = makeHome();
        static bool started = false;
        if (!started) {
            ASSERT_FALSE(home.empty());
            const char* argv[] = {"vxsdkproperty_tests", "-h", home.c_str()};
            ASSERT_EQ(VexEngInit(3, argv, StateModernizationLevel_Latest), VexEngInitReturnCode_Ok);
            started = true;
        }
        ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    }

    void TearDown() override
    {
        while (VexUtilPageGetCount() > 0)
            if (VexUtilPageDelete() != TRUE)
                break;
    }
};

std::optional<bool> frameFlag(const std::string& name)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    vantrex::toolbox::AuxData auxData(AuxDataLocation_Frame, 1);
    LgIndex_t index = 0;
    bool value = false;
    if (!auxData.findItemByName(name, &index) || !auxData.getItemAsBoolean(index, &value))
        return std::nullopt;
    return value;
}

void setFrameFlag(const std::string& name, bool value)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    vantrex::toolbox::AuxData(AuxDataLocation_Frame, 1).set(name, value, false);
}

template <typename T>
class Value : public vantrex::PropertyAbstract<T> {
public:
    explicit Value(T value) : m_value(value) {}
    int stores = 0;

private:
    void storeValue(const T& value) override
    {
        ++stores;
        m_value = value;
    }
    T retrieveValue() const override { return m_value; }
    T m_value;
};

// A smart default the test chooses; counts how often it is asked.
class ChosenDefault : public property::SmartDefaultPropertyDecoratorAbstract<Streamtrace_e> {
public:
    ChosenDefault(boost::shared_ptr<vantrex::PropertyAbstract<Streamtrace_e>> decorated, const std::string& name,
                  Streamtrace_e chosen, int* asked, bool fail = false)
        : property::SmartDefaultPropertyDecoratorAbstract<Streamtrace_e>(std::move(decorated), AuxDataLocation_Frame,
                                                                          name)
        , m_chosen(chosen)
        , m_asked(asked)
        , m_fail(fail)
    {
        initialize();
    }

    static int lockDepthWhileAsked;

private:
    Streamtrace_e smartDefault() const override
    {
        ++*m_asked;
        lockDepthWhileAsked = vxsdkbase::testing::parentLockDepth();
        if (m_fail)
            throw std::runtime_error("no default");
        return m_chosen;
    }

    Streamtrace_e m_chosen;
    int* m_asked;
    bool m_fail;
};

int ChosenDefault::lockDepthWhileAsked = -1;

int engineStreamType()
{
    int value = -1;
    vantrex::toolbox::StyleValue("FrameSetup", "Default3DStreamtrace", "StreamType").getValue(value);
    return value;
}

} // namespace

TEST_F(EngineTest, SmartDefaultIsStoredOnceAndRemembered)
{
    struct Case {
        const char* label;
        std::optional<bool> flagBefore;
        Streamtrace_e current;
        Streamtrace_e chosen;
        int asked;
        int stores;
    };
    const std::vector<Case> cases = {
        {"flag absent", std::nullopt, Streamtrace_SurfaceLine, Streamtrace_VolumeRod, 1, 1},
        {"flag false counts as absent", false, Streamtrace_SurfaceLine, Streamtrace_VolumeRod, 1, 1},
        {"flag true", true, Streamtrace_SurfaceLine, Streamtrace_VolumeRod, 0, 0},
        {"default equal to the value", std::nullopt, Streamtrace_VolumeRod, Streamtrace_VolumeRod, 1, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = "Test" + std::to_string(++n);
        if (c.flagBefore)
            setFrameFlag("Internal." + name, *c.flagBefore);
        auto value = boost::make_shared<Value<Streamtrace_e>>(c.current);
        int asked = 0;
        ChosenDefault property(value, name, c.chosen, &asked);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(value->stores, c.stores);
        EXPECT_EQ(frameFlag("Internal." + name), std::optional<bool>(true));
        EXPECT_EQ(frameFlag(name), std::nullopt) << "the flag name has the prefix";
        if (c.asked) {
            EXPECT_EQ(ChosenDefault::lockDepthWhileAsked, 1);
        }
        EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
    }
}

TEST_F(EngineTest, OnlyTheFirstOfTwoDecoratorsAppliesItsDefault)
{
    auto value = boost::make_shared<Value<Streamtrace_e>>(Streamtrace_SurfaceLine);
    int asked = 0;
    ChosenDefault first(value, "Shared", Streamtrace_VolumeLine, &asked);
    ChosenDefault second(value, "Shared", Streamtrace_VolumeRod, &asked);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(second.value(), Streamtrace_VolumeLine);
}

TEST_F(EngineTest, FailingSmartDefaultLeavesTheFlagUnset)
{
    auto value = boost::make_shared<Value<Streamtrace_e>>(Streamtrace_SurfaceLine);
    int asked = 0;
    EXPECT_THROW(ChosenDefault(value, "Failing", Streamtrace_VolumeRod, &asked, true), std::runtime_error);
    EXPECT_EQ(frameFlag("Internal.Failing"), std::nullopt);
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
    ChosenDefault retry(value, "Failing", Streamtrace_VolumeRod, &asked);
    EXPECT_EQ(value->value(), Streamtrace_VolumeRod);
}

TEST_F(EngineTest, StreamtraceTypeOutsideA3DFrameIsLeftAndMarked)
{
    ASSERT_NE(VexUtilFrameGetPlotType(), PlotType_Cartesian3D);
    ASSERT_EQ(vantrex::toolbox::StyleValue("FrameSetup", "Default3DStreamtrace", "StreamType").setValue(1),
              SetValueReturnCode_Ok);
    property::Streamtrace3DTypeProperty streamType;
    EXPECT_EQ(streamType.value(), Streamtrace_TwoDLine);
    EXPECT_EQ(frameFlag("Internal.StreamtypeWasSetOnInteractivePlacement"), std::optional<bool>(true));

    // Marked: a 3D frame later changes nothing.
    ASSERT_LE(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_DuplicateValue);
    property::Streamtrace3DTypeProperty again;
    EXPECT_EQ(engineStreamType(), 1);
}

TEST_F(EngineTest, StreamtraceTypeIn3DFollowsWhatTheEngineCanPlot)
{
    SKIP_IF_ENGINE_DEFAULT(VexUtilQueryCanPlotVolumeStreamtraces);
    ASSERT_LE(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_DuplicateValue);
    ASSERT_EQ(vantrex::toolbox::StyleValue("FrameSetup", "Default3DStreamtrace", "StreamType").setValue(3),
              SetValueReturnCode_Ok);
    property::Streamtrace3DTypeProperty streamType;
    EXPECT_EQ(engineStreamType(), VexUtilQueryCanPlotVolumeStreamtraces() ? 3 : 0);
}

TEST_F(EngineTest, StreamtraceTypeWritesAndFollowsTheEngine)
{
    property::Streamtrace3DTypeProperty streamType;
    std::vector<Streamtrace_e> announced;
    boost::signals2::scoped_connection connection =
        streamType.connectSignalValueChanged([&](const Streamtrace_e& v) { announced.push_back(v); });
    streamType.setValue(Streamtrace_VolumeRibbon);
    EXPECT_EQ(engineStreamType(), Streamtrace_VolumeRibbon);
    EXPECT_EQ(announced, std::vector<Streamtrace_e>({Streamtrace_VolumeRibbon, Streamtrace_VolumeRibbon}));
    streamType.setValue(Streamtrace_VolumeRibbon);
    EXPECT_EQ(announced.size(), 2u);

    ASSERT_EQ(vantrex::toolbox::StyleValue("FrameSetup", "Default3DStreamtrace", "StreamType").setValue(4),
              SetValueReturnCode_Ok);
    ASSERT_EQ(announced.size(), 3u) << "a change made elsewhere reaches the listeners";
    EXPECT_EQ(announced.back(), Streamtrace_VolumeRod);

    EXPECT_THROW(streamType.setValue(static_cast<Streamtrace_e>(9)), vantrex::InvalidPropertyValueException);
    EXPECT_EQ(streamType.value(), Streamtrace_VolumeRod);
}

TEST_F(EngineTest, SliceSourceRemembersTheEdgeLayerPerSliceGroup)
{
    SKIP_IF_ENGINE_DEFAULT(VexAppUISliceGroupGet);
    SKIP_IF_ENGINE_DEFAULT(VexUtilQueryPlotContainsSurfaceZones);
    SKIP_IF_ENGINE_DEFAULT(VexUtilQueryPlotContainsVolumeZones);
    const std::string group = std::to_string(VexAppUISliceGroupGet() + 1);
    property::SliceSourceProperty source(2);
    EXPECT_EQ(frameFlag("Internal.SliceSourceWasSetOnInteractivePlacement_SliceGroup" + group),
              std::optional<bool>(true));

    vantrex::toolbox::StyleValue edge("SliceAttributes", "EdgeLayer", "Show");
    ASSERT_LE(edge.setValue(false, 2), SetValueReturnCode_DuplicateValue);
    source.setValue(static_cast<SliceSource_e>(1));
    source.setValue(static_cast<SliceSource_e>(0));
    bool shown = false;
    edge.getValue(shown, 2);
    EXPECT_TRUE(shown) << "switched on away from volume zones";
    EXPECT_EQ(frameFlag("Internal.VolumeSliceUsesEdge_SliceGroup" + group), std::optional<bool>(false));
    source.setValue(static_cast<SliceSource_e>(1));
    edge.getValue(shown, 2);
    EXPECT_FALSE(shown) << "restored";
}

namespace {

enum class Zones { None, Volume, Surface };

void buildData(Zones zones)
{
    if (zones == Zones::None)
        return;
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    const auto names = vantrex::toolbox::StringList::fromStdList(std::vector<std::string>{"X", "Y", "Z"});
    ASSERT_EQ(VexUtilDataSetCreate("slices", names.getRef(), TRUE), TRUE);
    ASSERT_EQ(VexUtilDataSetAddZone("block", 4, 3, zones == Zones::Volume ? 2 : 1, ZoneType_Ordered, nullptr), TRUE);
    ASSERT_LE(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_DuplicateValue);
}

int sliceSource(long long group)
{
    int value = -1;
    vantrex::toolbox::StyleValue("SliceAttributes", "SliceSource").getValue(value, group);
    return value;
}

bool edgeShown(long long group)
{
    bool value = false;
    vantrex::toolbox::StyleValue("SliceAttributes", "EdgeLayer", "Show").getValue(value, group);
    return value;
}

const char* const kSliceFlag = "Internal.SliceSourceWasSetOnInteractivePlacement_SliceGroup1";
const char* const kEdgeItem = "Internal.VolumeSliceUsesEdge_SliceGroup1";

} // namespace

TEST_F(EngineTest, SliceSourceSmartDefaultSuitsTheData)
{
    SKIP_IF_ENGINE_DEFAULT(VexAppUISliceGroupGet);
    SKIP_IF_ENGINE_DEFAULT(VexUtilQueryPlotContainsSurfaceZones);
    SKIP_IF_ENGINE_DEFAULT(VexUtilQueryPlotContainsVolumeZones);
    ASSERT_EQ(VexAppUISliceGroupGet(), 0) << "the keys below name slice group 1";
    struct Case {
        const char* label;
        Zones zones;
        bool sliceLayerOn;
        int before;
        int after;
        bool edgeAfter;
        std::optional<bool> edgeItem;
    };
    const std::vector<Case> cases = {
        {"no data set", Zones::None, false, 0, 0, false, std::nullopt},
        {"volume zones", Zones::Volume, false, 0, 1, false, std::nullopt},
        {"surface zones only", Zones::Surface, false, 1, 0, true, false},
        {"slice layer on", Zones::Volume, true, 0, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A frame of its own: its own data and auxiliary data.
        ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
        buildData(c.zones);
        ASSERT_LE(vantrex::toolbox::StyleValue("SliceLayers", "Show").setValue(c.sliceLayerOn), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(vantrex::toolbox::StyleValue("SliceAttributes", "SliceSource").setValue(c.before, 3),
                  SetValueReturnCode_DuplicateValue);
        property::SliceSourceProperty source(3);
        EXPECT_EQ(sliceSource(3), c.after);
        EXPECT_EQ(source.value(), c.after);
        EXPECT_EQ(edgeShown(3), c.edgeAfter);
        EXPECT_EQ(frameFlag(kEdgeItem), c.edgeItem);
        EXPECT_EQ(frameFlag(kSliceFlag), std::optional<bool>(true));
    }
}

TEST_F(EngineTest, SliceSourceSmartDefaultIsNotAppliedOnceMarked)
{
    SKIP_IF_ENGINE_DEFAULT(VexAppUISliceGroupGet);
    SKIP_IF_ENGINE_DEFAULT(VexUtilQueryPlotContainsVolumeZones);
    { property::SliceSourceProperty first(1); } // no data yet: marked, left alone
    buildData(Zones::Volume);
    ASSERT_LE(vantrex::toolbox::StyleValue("SliceAttributes", "SliceSource").setValue(0, 1), SetValueReturnCode_DuplicateValue);
    property::SliceSourceProperty later(1);
    EXPECT_EQ(sliceSource(1), 0);
}

TEST_F(EngineTest, SliceSourceChangesAwayFromOneOnlyTouchTheEdgeLayer)
{
    SKIP_IF_ENGINE_DEFAULT(VexAppUISliceGroupGet);
    property::SliceSourceProperty source(4);
    ASSERT_EQ(source.value(), 1);
    std::vector<SliceSource_e> announced;
    boost::signals2::scoped_connection connection =
        source.connectSignalValueChanged([&](const SliceSource_e& v) { announced.push_back(v); });

    source.setValue(static_cast<SliceSource_e>(1)); // the current value: nothing at all
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(frameFlag(kEdgeItem), std::nullopt);

    source.setValue(static_cast<SliceSource_e>(2));
    EXPECT_EQ(sliceSource(4), 2);
    EXPECT_EQ(announced, std::vector<SliceSource_e>(3, static_cast<SliceSource_e>(2)))
        << "relayed from the engine-bound layer, from the middle layer's set, and its own";
    EXPECT_EQ(frameFlag(kEdgeItem), std::optional<bool>(false));
    EXPECT_TRUE(edgeShown(4));

    // Between two values other than 1 the edge layer is left as it is.
    ASSERT_LE(vantrex::toolbox::StyleValue("SliceAttributes", "EdgeLayer", "Show").setValue(false, 4),
              SetValueReturnCode_DuplicateValue);
    source.setValue(static_cast<SliceSource_e>(3));
    EXPECT_FALSE(edgeShown(4));
    EXPECT_EQ(frameFlag(kEdgeItem), std::optional<bool>(false));

    EXPECT_THROW(source.setValue(static_cast<SliceSource_e>(9)), vantrex::InvalidPropertyValueException);
    EXPECT_EQ(sliceSource(4), 3);
}
