#include <zqplotoptions/OpGeom.h>
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>
#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrexzq;

namespace {

class FramesAndAnnotationsTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        options.initialise();
    }
    void TearDown() override
    {
        setCurrentPlotKind(0);
        zqcoretest::EngineTest::TearDown();
    }

    // The strings of the current frame's texts, in engine order.
    static std::vector<std::string> frameTexts()
    {
        testsupport::EngineLock lock;
        std::vector<std::string> texts;
        for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
            testsupport::EngineText string;
            VexUtilTextGetString(text, string.out());
            texts.push_back(string.str());
        }
        return texts;
    }
    static int frameGeometryCount()
    {
        testsupport::EngineLock lock;
        int count = 0;
        for (VexGeomID_t geometry = VexUtilGeomGetBase(); geometry != 0; geometry = VexUtilGeomGetNext(geometry))
            ++count;
        return count;
    }
    static std::string frameName()
    {
        testsupport::EngineText name;
        VexUtilFrameGetName(name.out());
        return name.str();
    }

    PlotOptionsXY options;
};

} // namespace

TEST_F(FramesAndAnnotationsTest, DefaultAnnotationSet)
{
    ASSERT_EQ(8u, options.savedTexts(0).size());
    ASSERT_EQ(1u, options.savedTexts(1).size());
    ASSERT_EQ(2u, options.savedTexts(2).size());
    EXPECT_EQ("&(AUXFRAME:ZQ_PLOTTITLE)", options.savedTexts(1)[0]->text);
    EXPECT_EQ("&(DATE)", options.savedTexts(2)[1]->text);
    const OpText* legend = options.findFrameText("ZQ_LEGEND");
    ASSERT_NE(nullptr, legend);
    EXPECT_EQ("&(AUXFRAME:ZQ_LEGEND)", legend->text);
    EXPECT_EQ(100.0, legend->x);
    EXPECT_EQ(8, legend->anchor);
    EXPECT_EQ(nullptr, options.findFrameText("ZQ_NOSUCH"));

    // Count options of the texts (98 header, 99 footer, 100 plot) and the
    // paper defaults.
    EXPECT_EQ(1, options.getOption(98));
    EXPECT_EQ(2, options.getOption(99));
    EXPECT_EQ(8, options.getOption(100));
    EXPECT_EQ(1, options.getOption(OptionPlotFrameShowBorder));
    EXPECT_EQ(0, options.getOption(OptionHeaderFrameShowBorder));
    EXPECT_EQ(8, options.getOption(OptionPaperHeaderHeight));
    EXPECT_EQ(7, options.getOption(OptionPaperColor));
    EXPECT_EQ(1, options.getOption(OptionLongNamesInAxisTitles));
    EXPECT_EQ(0, options.getOption(115)); // title flag 3 stays off
}

TEST_F(FramesAndAnnotationsTest, SavedTextsAndGeometriesAreRecognised)
{
    struct Case {
        std::string text;
        int kind;
        bool saved;
    };
    const Case cases[] = {
        {"&(AUXFRAME:ZQ_ANYTHING)", 1, true}, // any title or legend marker
        {"&(AUXFRAME:ZQ_FRAMETITLE)", 7, true},
        {"&(DATE)", 2, true},                  // a footer text
        {"&(DATE)", 1, false},                 // not in the header set
        {"&(DATE)", 0, false},
        {"&(AUXFRAME:ZQ", 0, false},           // a marker cut short
        {"Well P1", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.saved, options.isSavedText(c.text, c.kind)) << c.text << " kind " << c.kind;

    // No geometry is saved by default: the engine's are the user's own.
    VexGeomID_t square = 0;
    {
        testsupport::EngineLock lock;
        square = VexUtilGeomSquareCreate(CoordSys_Frame, 10.0, 10.0, 5.0);
    }
    ASSERT_NE(0, square);
    for (int kind : {0, 1, 2, 3})
        EXPECT_FALSE(options.isSavedGeom(square, kind));
}

TEST_F(FramesAndAnnotationsTest, CapturingAGeometryReadsItsColoursAndFill)
{
    struct Case {
        bool filled;
        int color, fillColor;
        int capturedFill; // the record starts with fill colour 7
    };
    for (const Case& c : {Case{true, 3, 5, 5}, Case{false, 4, 6, 7}}) {
        SCOPED_TRACE(c.filled);
        OpGeom source;
        source.setRectangle(10.0, 20.0, 30.0, 40.0);
        source.coordSys = 1;
        source.color = c.color;
        source.isFilled = c.filled;
        source.fillColor = c.fillColor;
        const VexGeomID_t id = source.create();
        ASSERT_NE(id, 0);
        const OpGeom captured(id);
        EXPECT_EQ(captured.geomType, GeomType_Rectangle);
        EXPECT_EQ(captured.color, c.color);
        EXPECT_EQ(captured.isFilled, c.filled);
        EXPECT_EQ(captured.fillColor, c.capturedFill);
        EXPECT_EQ(captured.width, 30.0);
    }

    // An id the engine does not know leaves the record alone.
    OpGeom kept;
    kept.color = 9;
    kept.isFilled = true;
    kept.captureFrom(0);
    EXPECT_EQ(kept.color, 9);
    EXPECT_TRUE(kept.isFilled);
}

TEST_F(FramesAndAnnotationsTest, RestoreRecreatesTheFrameCoordinateRecords)
{
    ASSERT_EQ(1, options.addFrame());
    ASSERT_TRUE(options.activateFrame(1));
    options.restoreAnnotations(0, false);
    std::vector<std::string> all = frameTexts();
    // The eight default texts and the error message marker.
    ASSERT_EQ(9u, all.size());
    EXPECT_EQ("&(AUXFRAME:ZQ_FRAMETITLE)", all.front());
    EXPECT_EQ("&(AUXFRAME:ZQ_ERRORMESSAGE)", all.back());
    testsupport::EngineText error;
    ASSERT_TRUE(VexUtilAuxDataGetStrItemByName(VexUtilAuxDataFrameGetRef(), "ZQ_ERRORMESSAGE", error.out()));
    EXPECT_EQ("", error.str());

    // Without the generated legend markers: the frame title, the two
    // variable titles and the error marker.
    options.addFrame();
    ASSERT_TRUE(options.activateFrame(2));
    options.restoreAnnotations(0, true);
    EXPECT_EQ((std::vector<std::string>{"&(AUXFRAME:ZQ_FRAMETITLE)", "&(AUXFRAME:ZQ_NNCVAR)",
                                        "&(AUXFRAME:ZQ_STREAMVAR)", "&(AUXFRAME:ZQ_ERRORMESSAGE)"}),
              frameTexts());

    // The header set needs its frame; with frame mode 1 and skipGenerated
    // nothing is looked for at all.
    options.setOption(OptionFrameMode, 1);
    options.restoreAnnotations(1, true);
    options.restoreAnnotations(1, false);
    EXPECT_EQ(4u, frameTexts().size());
    EXPECT_EQ(0, frameGeometryCount());
}

TEST_F(FramesAndAnnotationsTest, ClearingASetEmptiesItsCounts)
{
    options.clearAnnotations(2);
    EXPECT_TRUE(options.savedTexts(2).empty());
    EXPECT_EQ(0, options.getOption(99));
    EXPECT_EQ(1u, options.savedTexts(1).size());
    EXPECT_FALSE(options.isSavedText("&(DATE)", 2));
}

TEST_F(FramesAndAnnotationsTest, RemovingAndPruningFrames)
{
    std::vector<VexUniqueID_t> ids;
    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(n, options.addFrame());
        ids.push_back(options.getFrameId(n));
    }
    EXPECT_EQ(2, options.findFrameIndex(ids[1]));
    EXPECT_EQ(-1, options.findFrameIndex(12345));

    // Removing frame 2 moves 3 and 4 down; removing the last answers the new
    // count.
    EXPECT_EQ(2, options.removeFrame(2));
    EXPECT_EQ(3, options.getFrameCount());
    EXPECT_EQ(ids[2], options.getFrameId(2));
    EXPECT_EQ(2, options.removeFrame(3));
    EXPECT_EQ(0, options.removeFrame(7));

    // A frame deleted behind the registry's back is dropped by the prune.
    {
        testsupport::EngineLock lock;
        VexUtilFrameDeleteByUniqueID(ids[0]);
    }
    options.pruneDeletedFrames();
    EXPECT_EQ(1, options.getFrameCount());
    EXPECT_EQ(ids[2], options.getFrameId(1));

    options.deleteFrame(1);
    EXPECT_EQ(0u, options.getFrameId(1));
    EXPECT_EQ(1, options.getFrameCount()); // the slot is emptied, not removed
}

TEST_F(FramesAndAnnotationsTest, CurrentFrameKindAndRecreation)
{
    zqcoretest::FakeGuiManager gui; // replacing a frame among several restores the mouse mode
    zqcoretest::Registered<GuiManagerInterface> registered(&gui);
    int slot = -1;
    EXPECT_EQ(-1, options.getCurrentFrameKind(&slot)); // the start-up frame is not registered
    options.addFrame();
    options.addFrame();
    EXPECT_EQ(0, options.getCurrentFrameKind(&slot));
    EXPECT_EQ(2, slot);

    setCurrentPlotKind(10);
    ASSERT_TRUE(options.ensureSpecialFrame(5));
    ASSERT_TRUE(options.activateFrameOfKind(5));
    EXPECT_EQ(5, options.getCurrentFrameKind());
    EXPECT_FALSE(options.activateLayoutFrame(5));
    EXPECT_FALSE(options.activateLayoutFrame(1)); // no header frame

    // Recreating plot frame 2 gives it a new id and its name.
    const VexUniqueID_t before = options.getFrameId(2);
    options.recreateFrame(2);
    EXPECT_NE(before, options.getFrameId(2));
    EXPECT_EQ(VexUtilFrameGetUniqueID(), options.getFrameId(2));
    EXPECT_EQ("Plot2", frameName());

    // The special frame of kind 5 through its negative index.
    const VexUniqueID_t special = options.getFrameId(103);
    options.recreateFrame(-3);
    EXPECT_NE(special, options.getFrameId(103));
    EXPECT_EQ(VexUtilFrameGetUniqueID(), options.getFrameId(103));
    EXPECT_EQ(5, options.getCurrentFrameKind());

    // Deleting special frames needs a multi-frame mode.
    options.setOption(OptionFrameMode, 1);
    options.deleteSpecialFrames();
    EXPECT_NE(0u, options.getFrameId(103));
    options.setOption(OptionFrameMode, 3);
    options.deleteSpecialFrames();
    EXPECT_EQ(0u, options.getFrameId(103));
}

TEST_F(FramesAndAnnotationsTest, FramesInLayoutAndSpecialFrameMode)
{
    struct Case {
        int special;
        int mode;
        int expected;
    };
    options.setOption(OptionFrameRows, 2);
    options.setOption(OptionFrameColumns, 3);
    for (const Case& c : {Case{1, 3, 2}, Case{2, 3, 1}, Case{0, 3, 6}, Case{0, 4, 2}, Case{0, 1, 1}, Case{0, 5, 1}}) {
        options.storeOption(OptionSpecialFrameMode, c.special);
        options.storeOption(OptionFrameMode, c.mode);
        EXPECT_EQ(c.expected, options.framesInLayout()) << c.special << "/" << c.mode;
    }

    std::vector<std::pair<int, int>> notices;
    auto connection = options.connectFrameModesChanged([&notices](int item, int value) { notices.emplace_back(item, value); });
    options.storeOption(OptionSpecialFrameMode, 0);
    options.setSpecialFrameMode(2);
    options.setSpecialFrameMode(2); // unchanged: no notice
    EXPECT_EQ((std::vector<std::pair<int, int>>{{8, 2}}), notices);
    EXPECT_EQ(2, options.specialFrameMode());
    connection.disconnect();
}
