// The state-change predicates as tables by kind, and the style-path cases.
#include <vxsdkuicommon/StateChangePredicates.h>

#include <vxtoolbox/StateChangeEvent.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace vantrex::sdk::ui::common;
using vantrex::toolbox::StateChangeEvent;

namespace {

using Predicate = bool (*)(const StateChangeEventInterface&);

struct KindCase {
    const char* name;
    Predicate predicate;
    std::set<int> accepted; // among the kinds tried: -1, 0 ... 100
    bool acceptsAllOthers;  // accepted is the set of refused kinds instead
};

const std::set<int> dataRelated{0, 1, 2, 3, 5, 8, 9, 10, 44, 49, 50, 51, 52};

std::set<int> unite(std::set<int> a, const std::set<int>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// Kind-only notifications (a style change here carries no style path).
const KindCase kindCases[] = {
    {"engineStateChanged", &engineStateChanged, {13, 14, 15, 38, 39, 40, 45, 46}, true},
    {"defaultStateChangePredicate", &defaultStateChangePredicate, {13, 14, 15, 38, 39, 40, 45, 46}, true},
    {"isVariableStateChange", &isVariableStateChange, {0, 1, 44}, false},
    {"isZoneStateChange", &isZoneStateChange, {2, 3}, false},
    {"isPageOrFrameStructureStateChange", &isPageOrFrameStructureStateChange, {5, 9, 49, 50, 51, 52}, false},
    {"isDataRelatedStateChange", &isDataRelatedStateChange, dataRelated, false},
    {"isNewActiveFrameStateChange", &isNewActiveFrameStateChange, {8, 51}, false},
    {"isVarOrActiveFrameStateChange", &isVarOrActiveFrameStateChange, {0, 1, 8, 44, 51}, false},
    {"isZoneOrActiveFrameStateChange", &isZoneOrActiveFrameStateChange, {2, 3, 8, 51}, false},
    {"isZoneOrVarOrActiveFrameStateChange", &isZoneOrVarOrActiveFrameStateChange, {0, 1, 2, 3, 8, 44, 51}, false},
    {"isPlotTypeStateChange", &isPlotTypeStateChange, {}, false},
    {"isPlotTypeOrPageOrFrameStructureRelatedStateChange", &isPlotTypeOrPageOrFrameStructureRelatedStateChange,
     {5, 9, 49, 50, 51, 52}, false},
    {"isPlotTypeOrDataRelatedStateChange", &isPlotTypeOrDataRelatedStateChange, dataRelated, false},
    {"isActiveMapsStateChange", &isActiveMapsStateChange, {2, 3, 8, 10, 51}, false},
    {"isLineMapStateChange", &isLineMapStateChange, unite(dataRelated, {19}), false},
    {"isFieldStyleStateChange", &isFieldStyleStateChange, {5, 6, 7, 9, 10, 11, 12, 22, 23, 26, 29, 52}, false},
    {"isFieldOrDataRelatedStateChange", &isFieldOrDataRelatedStateChange,
     unite(dataRelated, {6, 7, 11, 12, 22, 23, 26, 29}), false},
    {"isPickListStateChange", &isPickListStateChange, {26, 27, 28, 29}, false},
    {"isAnimationTimeStartPredicate", &isAnimationTimeStartPredicate, {}, false},
    {"isAnimationTimeEndPredicate", &isAnimationTimeEndPredicate, {}, false},
    {"isMacroRecordingStateChange", &isMacroRecordingStateChange, {57, 58, 59}, false},
    {"isSolutionTimeRangeRelatedStateChange", &isSolutionTimeRangeRelatedStateChange, unite(dataRelated, {60, 68, 69}),
     false},
    {"isSolutionTimeRelatedStateChange", &isSolutionTimeRelatedStateChange, unite(dataRelated, {60, 68, 69}), false},
};

std::vector<int> kindsTried()
{
    std::vector<int> kinds{-1, -7, 1000};
    for (int k = 0; k <= 100; ++k)
        kinds.push_back(k);
    return kinds;
}

} // namespace

TEST(StateChangePredicatesTest, EachPredicateAcceptsItsKinds)
{
    for (const KindCase& c : kindCases) {
        SCOPED_TRACE(c.name);
        for (int kind : kindsTried()) {
            const StateChangeEvent event(kind);
            const bool listed = c.accepted.count(kind) > 0;
            EXPECT_EQ(c.predicate(event), c.acceptsAllOthers ? !listed : listed) << "kind " << kind;
        }
    }
}

TEST(StateChangePredicatesTest, StylePathDecidesThePlotTypeAndActiveMapPredicates)
{
    struct Case {
        std::vector<std::string> path;
        std::set<std::string> accepting; // names of the predicates that accept it
    };
    const std::set<std::string> anyStyle{"engineStateChanged", "defaultStateChangePredicate", "isFieldStyleStateChange",
                                         "isFieldOrDataRelatedStateChange"};
    auto with = [&anyStyle](std::set<std::string> extra) {
        extra.insert(anyStyle.begin(), anyStyle.end());
        return extra;
    };
    const Case cases[] = {
        {{"PlotType"},
         with({"isPlotTypeStateChange", "isPlotTypeOrDataRelatedStateChange",
               "isPlotTypeOrPageOrFrameStructureRelatedStateChange", "isSolutionTimeRelatedStateChange"})},
        {{"PlotType", "Anything"},
         with({"isPlotTypeStateChange", "isPlotTypeOrDataRelatedStateChange",
               "isPlotTypeOrPageOrFrameStructureRelatedStateChange", "isSolutionTimeRelatedStateChange"})},
        {{"plottype"}, anyStyle},
        {{"PlotTypeX"}, anyStyle},
        {{"ActiveLineMaps"}, with({"isActiveMapsStateChange", "isSolutionTimeRelatedStateChange"})},
        {{"ActiveFieldMaps"}, with({"isActiveMapsStateChange", "isSolutionTimeRelatedStateChange"})},
        {{"ActiveFieldZones"}, with({"isActiveMapsStateChange", "isSolutionTimeRelatedStateChange"})},
        {{"ActiveFieldMap"}, anyStyle},
        {{}, anyStyle}, // a style change without style parameters
    };
    for (const Case& c : cases) {
        std::string label;
        for (const std::string& p : c.path)
            label += "/" + p;
        SCOPED_TRACE(label);
        const StateChangeEvent event(StateChange_Style, c.path);
        for (const KindCase& k : kindCases)
            EXPECT_EQ(k.predicate(event), c.accepting.count(k.name) > 0) << k.name;
    }
}

TEST(StateChangePredicatesTest, AnimationPredicatesNeedIntegerArgumentOne)
{
    struct Case {
        int kind;
        bool hasArgument;
        int argument;
        bool start;
        bool end;
    };
    const Case cases[] = {
        {55, true, 1, true, false},  {55, true, 0, false, false},  {55, false, 1, false, false},
        {56, true, 1, false, true},  {56, true, 2, false, false},  {56, false, 0, false, false},
        {57, true, 1, false, false}, {55, true, 255, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.hasArgument) + " " + std::to_string(c.argument));
        const StateChangeEvent event(c.kind, {}, c.hasArgument, c.argument);
        EXPECT_EQ(isAnimationTimeStartPredicate(event), c.start);
        EXPECT_EQ(isAnimationTimeEndPredicate(event), c.end);
    }
}

TEST(StateChangePredicatesTest, StylePredicateMatchesAPathPrefix)
{
    struct Case {
        std::vector<std::string> names;
        int kind;
        std::vector<std::string> path;
        bool accepted;
    };
    const std::vector<std::string> openGL{"Interface", "OpenGLConfig"};
    const Case cases[] = {
        {openGL, 7, {"Interface", "OpenGLConfig", "RenderMode"}, true},
        {openGL, 7, {"Interface", "OpenGLConfig"}, true},
        {openGL, 7, {"Interface", "ShowToolTips"}, false},
        {openGL, 7, {"Interface"}, false},
        {openGL, 7, {"interface", "OpenGLConfig"}, false},
        {openGL, 8, {"Interface", "OpenGLConfig"}, false},
        {{}, 7, {"Anything"}, true},
        {{}, 7, {}, true},
        {{}, 6, {}, false},
        {{"Interface"}, 7, {}, false},
    };
    for (const Case& c : cases) {
        const StyleStateChangePredicate predicate(c.names);
        EXPECT_EQ(predicate(StateChangeEvent(c.kind, c.path)), c.accepted)
            << c.names.size() << " names, kind " << c.kind << ", path length " << c.path.size();
    }
}

TEST(StateChangePredicatesTest, MovedFromStylePredicateStillMatches)
{
    StyleStateChangePredicate source(std::vector<std::string>{"Interface"});
    StyleStateChangePredicate moved(std::move(source));
    const StateChangeEvent event(7, {"Interface", "X"});
    EXPECT_TRUE(moved(event));
    EXPECT_TRUE(source(event)); // NOLINT(bugprone-use-after-move): the names are copied
    EXPECT_FALSE(source(StateChangeEvent(7, {"Other"})));
}
