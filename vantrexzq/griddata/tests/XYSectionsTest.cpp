// The XY data manager's sections of the grid gallery files
// (GridProjectXYSections) through the controller's gallery section: the
// active XY store's bubble and stamp settings and the XY comparison
// settings written, changed, read back and written the same again; without
// an active XY store the store's sections are passed over.
#include "GridDataFixture.h"
#include "XYSide.h"

#include <zqgriddata/GridProjectXYSections.h>
#include <zqgriddata/XYGridViewAdapter.h>

#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

class XYSections : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        gridView = std::make_unique<XYGridViewAdapter>(*data);
        gridViewRegistration = std::make_unique<xytest::Registered<XYGridViewInterface>>(gridView.get());
        side = std::make_unique<XYSide>();
        xy = side->manager.get();
        sections = std::make_unique<GridProjectXYSections>(*xy);
        Service<GridProjectXYInterface>::setInstance(sections.get());
    }
    void TearDown() override
    {
        Service<GridProjectXYInterface>::setInstance(nullptr);
        sections.reset();
        side.reset();
        gridViewRegistration.reset();
        gridView.reset();
        GridDataTest::TearDown();
    }

    Field* loadWells(const std::string& name) { return side->loadWells(file(name)); }

    // The gallery section of the controller under a "GalleryPlot" root; its text.
    std::string writeGallery(const std::string& path)
    {
        XMLFile out;
        EXPECT_TRUE(out.openReplacing(path));
        writeXMLHeader(out);
        writeXMLOpenTag(out, XmlGalleryPlot);
        data->writeActiveGridName(out);
        data->writeGallerySection(out);
        writeXMLCloseTag(out, XmlGalleryPlot);
        EXPECT_TRUE(out.commit());
        return testsupport::readFile(path);
    }
    bool readGallery(const std::string& path)
    {
        XMLFile in;
        if (!in.open(path.c_str(), "r"))
            return false;
        std::string token;
        int kind = 0;
        while (in.readToken(token, kind)) {
            if (kind == XmlOpenTagToken) {
                const int id = in.openElement(token);
                const bool section = id == XmlActiveGridIndex || id == XmlActiveGrid || id == XmlGridData;
                if (in.elementStack.size() == 2 && section && !data->readGallerySection(in))
                    return false;
            } else if (kind == XmlCloseTagToken && !in.closeElement(token)) {
                return false;
            }
        }
        return true;
    }

    std::unique_ptr<XYGridViewAdapter> gridView;
    std::unique_ptr<xytest::Registered<XYGridViewInterface>> gridViewRegistration;
    std::unique_ptr<XYSide> side;
    XYData* xy = nullptr;
    std::unique_ptr<GridProjectXYSections> sections;
};

TEST_F(XYSections, RoundTripThroughTheGallerySection)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 2, 1, 2)));
    ASSERT_TRUE(loadWells("A.txt"));
    ASSERT_TRUE(loadWells("B.txt"));
    Field* store = xy->getActiveDataSet();
    ASSERT_TRUE(store);
    store->setBubbleVariable(1, "OPR");
    store->setBubbleVariable(5, "WPR");
    store->setBubbleScale(1, 2.5);
    store->setDeltaMax(40.0);
    ASSERT_TRUE(store->setFirstWellVariable("WPR"));
    xy->setNormalizeDelta(false);
    xy->getCompareOptions().setStyleSet(2);
    xy->getCompareOptions().setDeltaMagnitude(true);
    // A label size the style options can hold (the readers clamp it).
    side->style.options[OptionBubbleLabelSize] = 150;
    data->showBubbles = true;
    data->showQuickXY = true;

    const std::string path = file("plot.zqgal");
    const std::string text = writeGallery(path);
    EXPECT_NE(text.find("<BubbleData>"), std::string::npos);
    EXPECT_NE(text.find("<CompareXY>"), std::string::npos);
    EXPECT_EQ(text.find("<StampOptions>"), std::string::npos) << "stamps are not shown";

    store->setBubbleVariable(1, "COP");
    store->setBubbleVariable(5, "OPR");
    store->setBubbleScale(1, 1.0);
    store->setDeltaMax(100.0);
    xy->setNormalizeDelta(true);
    xy->getCompareOptions().setStyleSet(1);
    xy->getCompareOptions().setDeltaMagnitude(false);
    ASSERT_TRUE(readGallery(path));
    EXPECT_EQ("OPR", store->getBubbleVariableName(1));
    EXPECT_EQ("WPR", store->getBubbleVariableName(5));
    EXPECT_DOUBLE_EQ(2.5, store->getBubbleScale(1));
    EXPECT_DOUBLE_EQ(40.0, store->getDeltaMax());
    EXPECT_FALSE(xy->getNormalizeDelta());
    EXPECT_EQ(2, xy->getCompareOptions().getStyleSet());
    EXPECT_TRUE(xy->getCompareOptions().getDeltaMagnitude());
    // The grid's own state is not part of the XY sections.
    const auto withoutGridState = [](std::string text) {
        const std::size_t begin = text.find("<State>");
        return begin == std::string::npos ? text : text.erase(begin, text.find("</State>") - begin);
    };
    data->showBubbles = data->showQuickXY = true;
    EXPECT_EQ(withoutGridState(text), withoutGridState(writeGallery(path)))
        << "the settings read write the same file again";
}

TEST_F(XYSections, StampSectionOfTheActiveStore)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 2, 1, 2)));
    Field* store = loadWells("A.txt");
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->setFirstWellVariable("WPR"));
    ASSERT_TRUE(store->setSecondWellVariable("COP"));
    data->showStamps = true;

    const std::string path = file("plot.zqgal");
    const std::string text = writeGallery(path);
    EXPECT_NE(text.find("<StampOptions>"), std::string::npos);
    EXPECT_EQ(text.find("<BubbleData>"), std::string::npos) << "bubbles are not shown";

    ASSERT_TRUE(store->setFirstWellVariable("OPR"));
    ASSERT_TRUE(store->setSecondWellVariable("OPR"));
    ASSERT_TRUE(readGallery(path));
    EXPECT_EQ("WPR", store->getFirstWellVariableName());
    EXPECT_EQ("COP", store->getSecondWellVariableName());
}

TEST_F(XYSections, WithoutAnActiveStoreTheStoreSectionsArePassedOver)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 2, 1, 2)));
    EXPECT_FALSE(sections->hasActiveStore());
    data->showBubbles = true;
    const std::string path = file("plot.zqgal");
    EXPECT_EQ(writeGallery(path).find("<BubbleData>"), std::string::npos);

    // A gallery written with a store, read while there is none.
    ASSERT_TRUE(loadWells("A.txt"));
    EXPECT_TRUE(sections->hasActiveStore());
    data->showBubbles = true;
    const std::string text = writeGallery(path);
    ASSERT_NE(text.find("<BubbleData>"), std::string::npos);
    xy->releaseAll();
    ASSERT_FALSE(sections->hasActiveStore());
    shown().clear();
    EXPECT_TRUE(readGallery(path));
    EXPECT_TRUE(shown().empty()) << shown().front().text;
}

} // namespace
