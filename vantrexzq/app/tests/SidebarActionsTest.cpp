// The sidebar pages' own actions over a recording model: the number fields
// with their ranges and messages, the toggles and the tab.

#include "TestSupport.h"

#include "SidebarActions.h"

#include <zqcore/RuntimeValues.h>
#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace vantrexzq;
using zqapptest::Registered;
using Words = std::vector<std::string>;

struct RecordingModel : SidebarModelInterface {
    Words calls;
    int sizes[4] = {10, 10, 10, 10};
    bool paperInUse = false;
    std::string selectedName;
    double weight = 12.5;
    bool deltaChecked = false;
    ManualXy manual;
    void note(const std::string& call) { calls.push_back(call); }
    void setLineLayerActive(const std::string& layer, bool on) override { note(layer + " " + std::to_string(on)); }
    void setShowPaper(bool on) override { note("show paper " + std::to_string(on)); }
    void setShowPaperHeader(bool on) override { note("header " + std::to_string(on)); }
    void setShowPaperFooter(bool on) override { note("footer " + std::to_string(on)); }
    void setLoadPaperLayoutAtStartup(bool on) override { note("load at startup " + std::to_string(on)); }
    int paperFrameSize(PaperFrameSize which) const override { return sizes[which]; }
    void setPaperFrameSize(PaperFrameSize which, int percent) override
    {
        sizes[which] = percent;
        note("size " + std::to_string(which) + " = " + std::to_string(percent));
    }
    bool paperLayoutInUse() const override { return paperInUse; }
    void layoutHeaderFooterFrames() override { note("relayout"); }
    void markOptionsChanged() override { note("changed"); }
    void setXyCompareMode(bool on) override { note("compare " + std::to_string(on)); }
    void onSumToggled() override { note("sum"); }
    void onAverageToggled() override { note("average"); }
    void onIgnoreZerosToggled() override { note("ignore zeros"); }
    void onZoomLockToggled() override { note("zoom lock"); }
    void updatePlot() override { note("replot"); }
    void updatePaperSensitivity() override { note("sensitivity"); }
    void setRftLayer(int layer) override { note("rft layer " + std::to_string(layer)); }
    void closeRftLayerDialog() override { note("close rft layers"); }
    void updateRftDetailControls() override { note("rft controls"); }
    bool currentPageToggleChecked(PageToggle) const override { return deltaChecked; }
    void setXyFlag(XyFlag flag, bool on) override { note("flag " + std::to_string(flag) + " " + std::to_string(on)); }
    void plotHistoryMatch(bool multi) override { note(multi ? "multi well" : "one well"); }
    std::string historyMatchSelectedName() const override { return selectedName; }
    double historyMatchSelectedWeight() const override { return weight; }
    void setHistoryMatchSelectedWeight(double w) override { note("weight " + std::to_string(static_cast<int>(w))); }
    void syncCompareDialogNormalize(bool on) override { note("compare dialog normalize " + std::to_string(on)); }
    ManualXy manualXy() const override { return manual; }
    void refreshCurrentManualPage() override { note("refresh page"); }
    void setCurrentManualPage(int page) override
    {
        manual.currentPage = page;
        note("page " + std::to_string(page));
    }
    void activateCurrentManualPage() override { note("activate page"); }
    void setManualPageFrame(int frame) override { note("page frame " + std::to_string(frame)); }
    void addManualPage() override { note("add page"); }
    void addManualFrame() override { note("add frame"); }
    void activateManualFrame(int frame) override { note("frame " + std::to_string(frame)); }
    void addManualLine() override { note("add line"); }
    void selectManualLine(int line) override { note("line " + std::to_string(line)); }
    void updateManualControls() override { note("controls"); }
};

class SidebarActions : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
        setCurrentPlotKind(1);
    }
    // Types the text into a field of that name and finishes the edit.
    void edit(const char* name, const char* text)
    {
        field.setObjectName(name);
        field.setText(text);
        ASSERT_TRUE(form::runSidebarAction(&field, 0));
    }
    Words messages()
    {
        Words texts;
        for (const auto& m : shown())
            texts.push_back(m.text);
        shown().clear();
        return texts;
    }
    QLineEdit field;
    RecordingModel model;
    zqcoretest::FakeMacroEngine macros;
    Registered<SidebarModelInterface> r1{&model};
    zqcoretest::Registered<MacroEngineInterface> r2{&macros};
};

TEST_F(SidebarActions, PaperFrameSizes)
{
    const struct {
        const char* text;
        Words messages;
        std::string fieldAfter;
    } cases[] = {
        {"0", {"Invalid value for Header Width. Expected a value between 1 and 100."}, "10"},
        {"101", {"Invalid value for Header Width. Expected a value between 1 and 100."}, "10"},
        {"abc", {"Invalid value specified for Header Width."}, "10"},
        {"100", {}, "100"},
    };
    for (const auto& c : cases) {
        edit("Width1_TF_S9", c.text);
        EXPECT_EQ(messages(), c.messages) << c.text;
        EXPECT_EQ(field.text().toStdString(), c.fieldAfter) << c.text;
    }
    EXPECT_EQ(model.calls, (Words{"size 0 = 100", "changed"}));
    EXPECT_EQ(macros.recorded, (Words{"PAPERLAYOUT HEADERWIDTH = 100"}));
    model.paperInUse = true;
    model.calls.clear();
    edit("Height2_TF_S9", "7");
    EXPECT_EQ(model.calls, (Words{"size 3 = 7", "relayout", "changed"}));
}

TEST_F(SidebarActions, DeviationBand)
{
    edit("DeltaBand_TF_S13", "-1");
    EXPECT_EQ(messages(), (Words{"Invalid value for Deviation band. Expected a value between 0 and 1e+07."}));
    EXPECT_EQ(field.text(), "12.50");
    EXPECT_TRUE(model.calls.empty());
    edit("DeltaBand_TF_S13", "9999999");
    EXPECT_EQ(model.calls, (Words{"replot"})); // no selected name
    model.calls.clear();
    model.selectedName = "P1";
    edit("DeltaBand_TF_S13", "3");
    EXPECT_EQ(model.calls, (Words{"weight 3", "replot"}));
}

TEST_F(SidebarActions, ManualPageFrameAndLine)
{
    model.manual = {true, 2, 1, 3, 2, 1};
    edit("Page_TFS_S12", "3"); // one past the last page adds one
    EXPECT_EQ(model.calls, (Words{"refresh page", "add page"}));
    model.calls.clear();
    edit("Page_TFS_S12", "4"); // beyond: the range error and the current page
    EXPECT_EQ(messages(), (Words{"Invalid value for Page Number. Expected a value between 1 and 3."}));
    EXPECT_EQ(field.text(), "1");
    EXPECT_EQ(model.calls, (Words{"refresh page", "controls"}));
    EXPECT_EQ(macros.recorded.back(), "XYFREESTYLESETUP PAGENUMBER = 1");
    model.calls.clear();
    setCurrentPlotKind(6);
    edit("Page_TFS_S12", "2");
    EXPECT_EQ(model.calls, (Words{"refresh page", "page 2", "activate page", "page frame 1", "controls"}));

    model.calls.clear();
    edit("FrameNum_TFS_S12", "x"); // an invalid frame number shows frame 1
    EXPECT_EQ(field.text(), "1");
    EXPECT_EQ(model.calls, (Words{"frame 1", "controls"}));
    messages();
    model.calls.clear();
    edit("MapNum_TFS_S12", "3");
    EXPECT_EQ(model.calls, (Words{"add line", "controls"}));
}

TEST_F(SidebarActions, TogglesAndTab)
{
    QCheckBox toggle;
    auto toggled = [&toggle](const char* name, int on) {
        toggle.setObjectName(name);
        EXPECT_TRUE(form::runSidebarAction(&toggle, on)) << name;
    };
    toggled("Lines_TOG_S2", 1);
    toggled("Symbols_TOG_S13", 0);
    toggled("Delta_TOG_S2", 1);
    toggled("Sum_TOG_S11", 1);
    toggled("ShowDetails_TOG_S6", 0);
    toggled("Multi_TAB_S13", 1);
    EXPECT_EQ(model.calls, (Words{"ShowLines 1", "ShowSymbols 0", "sum", "rft layer 0", "close rft layers", "flag 1 0",
                                  "rft controls", "replot", "flag 5 1"}));
    EXPECT_EQ(macros.recorded, (Words{"PLOTXY SHOWLINES = TRUE", "PLOTXY SHOWSYMBOLS = FALSE"}));
    model.calls.clear();
    setCurrentPlotKind(7);
    toggled("Multi_TAB_S13", 0);
    model.deltaChecked = true;
    toggled("Delta_TOG_S10", 1);
    EXPECT_EQ(model.calls, (Words{"flag 5 0", "one well", "flag 0 1", "replot"}));
    toggle.setObjectName("Lines_LBL_S2");
    EXPECT_FALSE(form::runSidebarAction(&toggle, 1));
}

} // namespace
