// The side plots of a grid plot drawn from the active XY data store: the
// quick entity handed over, the quick XY, RFT and well-path plots, and
// nothing without a store.
#include "XYFixture.h"

#include <zqxy/Field.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYLinkedPlots.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrexzq;
using xytest::XYFixture;

namespace {

std::vector<std::string> frameTexts()
{
    std::vector<std::string> texts;
    for (VexTextID_t text = VexUtilTextGetBase(); text; text = VexUtilTextGetNext(text)) {
        testsupport::EngineText string;
        VexUtilTextGetString(text, string.out());
        texts.push_back(string.str());
    }
    return texts;
}

} // namespace

class XYLinkedPlotsTest : public XYFixture {};

TEST_F(XYLinkedPlotsTest, WithoutAStoreNothingIsShown)
{
    XYLinkedPlots plots(*data);
    EXPECT_FALSE(plots.hasActiveDataStore());
    plots.setQuickEntityName("P1");
    EXPECT_EQ("", plots.quickEntityName());
    plots.drawQuickRftPlot();
    plots.drawQuickXYPlot();
    plots.drawWellPathPlot("P1");
    EXPECT_TRUE(frameTexts().empty());
    EXPECT_TRUE(coreOptions.activated.empty());
}

TEST_F(XYLinkedPlotsTest, TheStoreDrawsItsQuickEntity)
{
    Field* store = loadText("A.txt", wellsText());
    ASSERT_TRUE(store);
    XYLinkedPlots plots(*data);
    EXPECT_TRUE(plots.hasActiveDataStore());
    plots.setQuickEntityName("P2");
    EXPECT_EQ("P2", store->getQuickEntityName());
    EXPECT_EQ("P2", plots.quickEntityName());

    plots.drawQuickXYPlot();
    EXPECT_EQ("P2", style.titles[TitleFrame]);

    plots.drawQuickRftPlot();
    ASSERT_FALSE(coreOptions.activated.empty());
    EXPECT_EQ(-2, coreOptions.activated.back()) << "the quick RFT frame";
    const std::vector<std::string> texts = frameTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ("RFT data do not exist \nin the current data set", texts.back());

    plots.drawWellPathPlot("NOPE");
    EXPECT_NE(std::string::npos, frameTexts().back().find("Well \"NOPE\" does not exist"));
}
