// The macro recording of the XY plot setups, type filters and equations,
// and the zoom lock of the entity and variable plots.
#include "XYFixture.h"

#include <zqcore/RuntimeValues.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using xytest::Registered;
using xytest::XYFixture;

class XYRecording : public XYFixture {
protected:
    void SetUp() override
    {
        XYFixture::SetUp();
        ASSERT_TRUE(loadText("A.txt", wellsText()));
        store = data->getActiveDataSet();
        store->selectOriginTypes(kDefaultOriginMask);
        store->setXVariableByName("TIME");
        store->setYVariableByName("OPR");
        store->setAxisVariables({"OPR"}, 'Y', 1);
        store->setAxisVariables({"WPR"}, 'Y', 2);
        recorderRegistration = std::make_unique<Registered<XYMacroRecorderInterface>>(&recorder);
    }
    void TearDown() override
    {
        recorderRegistration.reset();
        XYFixture::TearDown();
    }
    Field* store = nullptr;
    xytest::TestMacroRecorder recorder;
    std::unique_ptr<Registered<XYMacroRecorderInterface>> recorderRegistration;
};

TEST_F(XYRecording, SetupsOfThePlotKinds)
{
    store->setPlotEntities({store->getSelectedPosition("P2", 0), store->getSelectedPosition("FIELD", 0)});
    data->setFirstEntityIndex(store->getSelectedPosition("P2", 0));
    data->setFirstVariableByName("OPR", false);
    data->setSumAverageMode(1);
    struct Case {
        int kind;
        std::function<void()> record;
        std::vector<std::string> commands;
    };
    const std::vector<Case> cases = {
        {PlotKindXYVariables, [&] { data->recordXYVariablesSetup(); },
         {"XYVARIABLESSETUP ENTITY=[P2,0] XAXIS=\"TIME\" YAXIS1=[OPR] YAXIS2=[WPR] YAXIS3=[] YAXIS4=[] YAXIS5=[]",
          "PLOTXY TYPE=XYVARIABLES"}},
        {PlotKindXYEntities, [&] { data->recordXYEntitiesSetup(); },
         {"XYENTITIESSETUP YAXIS=\"OPR\" XAXIS=\"TIME\" ENTITIES=[P2,0,1,FIELD,0,16] SUM_AVERAGE=1",
          "PLOTXY TYPE=XYENTITIES"}},
        {PlotKindCompletionProfiles, [&] { data->recordCompletionSetup(); },
         {"COMPLETIONSETUP TIMES=0 SHOWPERCENTAGES=NO COMPLETIONLABEL=NONE", "PLOTXY TYPE=COMPLETIONS"}},
    };
    for (const Case& c : cases) {
        setCurrentPlotKind(c.kind);
        recorder.commands.clear();
        c.record();
        EXPECT_EQ(recorder.commands, c.commands) << c.kind;
    }
    recorder.recording = false;
    recorder.commands.clear();
    data->recordXYVariablesSetup();
    EXPECT_TRUE(recorder.commands.empty()) << "nothing while recording is off";
}

TEST_F(XYRecording, TypeFiltersAndEquations)
{
    store->selectOriginTypes(OriginWells | OriginFields | OriginGroups);
    data->recordTypeFilterCommand();
    ASSERT_TRUE(data->addEquationRecord("{A} = {OPR} + 1", OriginWells | OriginGroups, false));
    data->getEquationRecord(0)->activeFilesOnly = 0;
    data->recordEquationCommands(true);
    EXPECT_EQ(recorder.commands,
              (std::vector<std::string>{
                  "XYFILTERING TYPEFILTER=[WELLS,FIELD,AREAS]",
                  "XYEQUATIONS EQUATION=\"{A} = {OPR} + 1\" APPLYTOALLFILES=YES ERRORIGNORE=YES APPLY=WELLS APPLY=AREAS",
              }));
    EXPECT_FALSE(data->getEquationSettings().nameOfKind(OriginGroups).empty());
    EXPECT_EQ(data->getEquationSettings().nameOfKind(3), "");
}

TEST_F(XYRecording, ZoomLockKeepsTheXRange)
{
    setCurrentPlotKind(PlotKindRft);
    EXPECT_FALSE(data->lockZoom()) << "only the entity, variable and subset plots";
    setCurrentPlotKind(PlotKindXYVariables);
    data->plotXYVariables();
    ASSERT_TRUE(data->lockZoom());
    EXPECT_TRUE(data->isZoomLocked());
    double minimum = 0.0;
    double maximum = 0.0;
    bool fromData = true;
    data->getLockedZoomRange(minimum, maximum, fromData);
    EXPECT_FALSE(fromData);
    EXPECT_LE(minimum, 0.0);
    EXPECT_GE(maximum, 59.0);
    data->unlockZoom(false, true);
    EXPECT_FALSE(data->isZoomLocked());
    EXPECT_EQ(recorder.commands, (std::vector<std::string>{"ZOOMLOCKOFF SHOW=NO"}));
}
