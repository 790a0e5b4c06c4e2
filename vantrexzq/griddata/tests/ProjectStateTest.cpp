// The controller's sections of project and gallery files: written, read back
// into a fresh controller and written again; the clamps and word tables of
// the readers; unknown, damaged and misplaced elements passed over and named.
#include "GridDataFixture.h"

#include <zqgriddata/GridProjectXYInterface.h>

#include <zqgrid/FaultConstraints.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/WellStates.h>

#include <zqdatacore/KeyFrameAnimation.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/Frames.h>

#include <zqcorebase/FileMessages.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <functional>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

// A file of the root element holding what write writes, written through a
// temporary file renamed into place; its text.
std::string writeXml(const std::string& path, int root, const std::function<void(XMLFile&)>& write)
{
    XMLFile file;
    EXPECT_TRUE(file.openReplacing(path));
    writeXMLHeader(file);
    writeXMLOpenTag(file, root);
    write(file);
    writeXMLCloseTag(file, root);
    EXPECT_TRUE(file.commit());
    return testsupport::readFile(path);
}

// Reads the file as the project and gallery readers do: each element
// directly under the root goes to the reader read gives for its id (none:
// passed over). False when a reader failed.
bool readXml(const std::string& path, const std::function<bool(XMLFile&, int)>& read)
{
    XMLFile file;
    if (!file.open(path.c_str(), "r"))
        return false;
    std::string token;
    int kind = 0;
    while (file.readToken(token, kind)) {
        if (kind == XmlOpenTagToken) {
            const int id = file.openElement(token);
            if (file.elementStack.size() == 2 && !read(file, id))
                return false;
        } else if (kind == XmlCloseTagToken && !file.closeElement(token)) {
            return false;
        }
    }
    return true;
}

// A file of the text under a "ZQProjectFile" root.
std::string writeText(const std::string& path, const std::string& body)
{
    std::ofstream out(path);
    out << "<?xml version='1.0' ?>\n<ZQProjectFile>\n" << body << "</ZQProjectFile>\n";
    return path;
}

bool shownContaining(const std::string& text)
{
    for (const testsupport::ShownMessage& message : zqcoretest::EngineTest::shown())
        if (message.text.find(text) != std::string::npos)
            return true;
    return false;
}

// The XY data manager's gallery sections: one element each, counted.
struct FakeXYSections : GridProjectXYInterface {
    bool store = true;
    int bubblesRead = 0;
    int stampsRead = 0;
    int comparesRead = 0;
    bool hasActiveStore() const override { return store; }
    void writeBubbleData(XMLFile& file) override { writeXMLInt(file, XmlBubbleData, 1); }
    bool readBubbleData(XMLFile& file) override { return ++bubblesRead, skip(file); }
    void writeStampOptions(XMLFile& file) override { writeXMLInt(file, XmlStampOptions, 2); }
    bool readStampOptions(XMLFile& file) override { return ++stampsRead, skip(file); }
    void writeCompareSettings(XMLFile& file) override { writeXMLInt(file, XmlCompareXY, 3); }
    bool readCompareSettings(XMLFile& file) override { return ++comparesRead, skip(file); }

    static bool skip(XMLFile& file)
    {
        std::string token;
        int kind = 0;
        while (file.readToken(token, kind))
            if (kind == XmlCloseTagToken)
                return file.closeElement(token);
        return true;
    }
};

} // namespace

class ProjectState : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        FaultConstraints::getInstance().clear();
        // The grid's state holds options of the program's store, set up at
        // start as the program does.
        PlotOptionsXY::getInstance().initialise();
    }
    void TearDown() override
    {
        FaultConstraints::getInstance().clear();
        Service<GridProjectXYInterface>::setInstance(nullptr);
        PlotOptionsXY::getInstance().initialise();
        GridDataTest::TearDown();
    }

    // The controller's project sections, as the project writer places them.
    std::string writeProject(const std::string& path)
    {
        return writeXml(path, XmlZQProjectFile, [&](XMLFile& file) {
            data->writeProjectSection(file);
            data->writeCompareSection(file);
            data->writeValueBlanking(file);
        });
    }
    bool readProject(const std::string& path)
    {
        return readXml(path, [&](XMLFile& file, int id) {
            switch (id) {
            case XmlGridData:
                return data->readProjectSection(file);
            case XmlCompareGrids:
                return data->readCompareSection(file);
            case XmlValueBlanking:
                return data->readValueBlanking(file);
            default:
                return true;
            }
        });
    }
    std::string writeGallery(const std::string& path)
    {
        return writeXml(path, XmlGalleryPlot, [&](XMLFile& file) {
            data->writeActiveGridName(file);
            data->writeGallerySection(file);
            data->writeCompareSection(file);
            data->writeViews(file);
        });
    }
    bool readGallery(const std::string& path)
    {
        return readXml(path, [&](XMLFile& file, int id) {
            switch (id) {
            case XmlActiveGridIndex:
            case XmlActiveGrid:
            case XmlGridData:
                return data->readGallerySection(file);
            case XmlCompareGrids:
                return data->readCompareSection(file);
            case XmlViews:
                return data->readViews(file);
            default:
                return true;
            }
        });
    }
    // A controller in its start state in place of the test's one.
    void freshController()
    {
        data.reset();
        FaultConstraints::getInstance().clear();
        data = std::make_unique<GridData>();
        data->setFactory(&factory);
        data->initialize();
    }
};

TEST_F(ProjectState, ProjectSectionRoundTrip)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 3, 2, 2, 3);
    OpGrid* first = loadRun(run, "First run");
    ASSERT_TRUE(first);
    WellDefinition well;
    well.name = "UW1";
    well.nodes.resize(2);
    well.nodes[0].i = well.nodes[1].i = 2;
    well.nodes[0].j = well.nodes[1].j = 1;
    well.nodes[0].k = 1;
    well.nodes[1].k = 2;
    ASSERT_TRUE(first->addSurveyWells({well}, true));
    first->getKeyFrameAnimation()->name = "Sweep";
    // A deck with one inactive cell, loaded with it.
    const std::string deck = writeGrdecl(file("DECK.GRDECL"), 2, 2, 1);
    std::string deckText = testsupport::readFile(deck);
    deckText.replace(deckText.find("4*1"), 3, "3*1 0");
    std::ofstream(deck) << deckText;
    OpGrid* second = load(deck);
    ASSERT_TRUE(second);
    second->loadInactiveCells();
    ASSERT_TRUE(second->isInactiveLoaded());
    data->setActiveGrid(1);

    data->appendEquation(EquationRecord("{A} = {PORO} * 2"));
    FaultConstraints::getInstance().addConstraint("TRANX<0.001");
    FaultConstraints::getInstance().setConstraintActive(0, true);
    data->showWells = true;
    data->useLighting = true;
    data->linkParent = true;
    data->viewPlane = 5;
    data->planeAxis = 2;
    data->quickXYLink = 2;
    data->quickRftLink = 1;
    data->dualWellOption = 2;
    data->nncOption2 = true;
    data->hasCustomView = true;
    data->customView.drawInPerspective = true;
    data->customView.fieldOfView = 30;
    data->customView.psi = 1.5;
    data->customView.theta = -0.25;
    data->customView.viewerZ = 1200;
    data->customView.zScaleFactor = 4;
    data->compareDelta = true;
    data->setFrameVariable(0, "PRESSURE");
    data->setForceCompareLink(true);
    data->valueBlankingActive = true;
    for (int g = 0; g < 8; ++g) {
        data->blankingConditions[std::size_t(g)].variable1 = "V" + std::to_string(g);
        data->blankingConditions[std::size_t(g)].compare = 0.5 * g;
        data->blankingConditions[std::size_t(g)].isActive = true;
    }

    const std::string path = file("project.zqprj");
    const std::string text = writeProject(path);
    EXPECT_NE(text.find("<StreamFile></StreamFile>"), std::string::npos) << "written also when empty";
    EXPECT_NE(text.find("<DisplayName><![CDATA[First run]]></DisplayName>"), std::string::npos);
    EXPECT_NE(text.find("<KeyFrameAnimations>"), std::string::npos);
    EXPECT_NE(text.find("<UserDefinedWells>"), std::string::npos);
    EXPECT_EQ(text.find("<LoadInactiveCells>YES</LoadInactiveCells>"),
              text.rfind("<LoadInactiveCells>YES</LoadInactiveCells>"))
        << "once: only the deck's inactive cells are loaded";
    EXPECT_NE(text.find("<LoadInactiveCells>"), std::string::npos);
    EXPECT_EQ(text.find("<Group>6</Group>"), std::string::npos) << "constraints 7 and 8 are not saved";
    EXPECT_EQ(text.find("<Angle>"), text.rfind("<Angle>"));
    EXPECT_EQ(text.find("<Width>"), std::string::npos) << "a perspective view has an angle, no width";

    freshController();
    const OpBlank seventh = data->blankingConditions[6];
    const OpBlank eighth = data->blankingConditions[7];
    std::vector<std::string> keyFrameTitles;
    data->keyFramesChanged.connect([&](const std::shared_ptr<KeyFrameCollection>&) {
        keyFrameTitles.push_back(data->getDataSet(data->getDataSetCount() - 1)->getKeyFrameAnimation()->name);
    });
    shown().clear();
    ASSERT_TRUE(readProject(path));
    EXPECT_TRUE(shown().empty()) << shown().front().text;

    ASSERT_EQ(2, data->getDataSetCount());
    EXPECT_EQ(run.grid, data->getPath(0));
    EXPECT_EQ("First run", data->getDisplayName(0));
    EXPECT_EQ(1, data->getActiveIndex());
    EXPECT_EQ(data->getGrid(1), data->getActiveGrid());
    EXPECT_EQ(run.init, data->getGrid(0)->getFileNameText(1));
    EXPECT_EQ(run.steps[0], data->getGrid(0)->getFileNameText(2));
    EXPECT_EQ("Sweep", data->getGrid(0)->getKeyFrameAnimation()->name);
    EXPECT_FALSE(data->getGrid(0)->isInactiveLoaded());
    EXPECT_TRUE(data->getGrid(1)->isInactiveLoaded());
    EXPECT_NE(std::find(keyFrameTitles.begin(), keyFrameTitles.end(), "Sweep"), keyFrameTitles.end());
    bool wellFound = false;
    for (const auto& survey : data->getGrid(0)->getDataRecord().getSurveyWells().wells())
        wellFound = wellFound || (survey && survey->getName() == "UW1");
    EXPECT_TRUE(wellFound);
    EXPECT_EQ(1, data->getEquationCount());
    EXPECT_EQ("{A} = {PORO} * 2", data->getEquationText(0));
    ASSERT_EQ(1, FaultConstraints::getInstance().getConstraintCount());
    EXPECT_TRUE(FaultConstraints::getInstance().isConstraintActive(0));
    EXPECT_TRUE(data->showWells);
    EXPECT_TRUE(data->useLighting);
    EXPECT_TRUE(data->linkParent);
    EXPECT_EQ(5, data->viewPlane);
    EXPECT_EQ(2, data->planeAxis);
    EXPECT_EQ(2, data->quickXYLink);
    EXPECT_EQ(1, data->quickRftLink);
    EXPECT_EQ(2, data->dualWellOption);
    EXPECT_FALSE(data->nncOption1);
    EXPECT_TRUE(data->nncOption2);
    EXPECT_TRUE(data->hasCustomView);
    EXPECT_TRUE(data->customView.drawInPerspective);
    EXPECT_DOUBLE_EQ(30, data->customView.fieldOfView);
    EXPECT_DOUBLE_EQ(1.5, data->customView.psi);
    EXPECT_DOUBLE_EQ(-0.25, data->customView.theta);
    EXPECT_DOUBLE_EQ(1200, data->customView.viewerZ);
    EXPECT_DOUBLE_EQ(4, data->customView.zScaleFactor);
    EXPECT_TRUE(data->compareDelta);
    EXPECT_EQ("PRESSURE", data->getFrameVariable(0));
    EXPECT_TRUE(data->isForceCompareLink());
    EXPECT_TRUE(data->valueBlankingActive);
    for (int g = 0; g < 6; ++g) {
        const OpBlank& blank = data->blankingConditions[std::size_t(g)];
        EXPECT_EQ("V" + std::to_string(g), blank.variable1) << g;
        EXPECT_DOUBLE_EQ(0.5 * g, blank.compare) << g;
        EXPECT_TRUE(blank.isActive) << g;
    }
    EXPECT_EQ(seventh.variable1, data->blankingConditions[6].variable1) << "not saved";
    EXPECT_EQ(eighth.variable1, data->blankingConditions[7].variable1) << "not saved";

    EXPECT_EQ(text, writeProject(path)) << "the state read writes the same file again";
}

TEST_F(ProjectState, ProjectWithoutDataSetsKeepsComparisonAndBlanking)
{
    const std::string text = writeProject(file("empty.zqprj"));
    EXPECT_EQ(text.find("<GridData>"), std::string::npos);
    EXPECT_NE(text.find("<CompareGrids>"), std::string::npos);
    EXPECT_NE(text.find("<ValueBlanking>"), std::string::npos);
}

TEST_F(ProjectState, DataSetElements)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 2, 1, 2);
    struct Case {
        const char* name;
        std::string body;
        int dataSets;
        std::string firstSolution;
        std::string secondSolution;
        bool active;
        bool loaderError = false;
    };
    const Case cases[] = {
        {"a grid that cannot be loaded is left out",
         "<GridFile>" + dir.path() + "/MISSING.vexgrid</GridFile><IsActive>YES</IsActive>", 0, "", "", false, true},
        {"empty grid file loads nothing",
         "<GridFile></GridFile><SolutionFile>" + run.init + "</SolutionFile><IsActive>YES</IsActive>", 0, "", "",
         false},
        {"an empty solution file is left out",
         "<GridFile>" + run.grid + "</GridFile><SolutionFile></SolutionFile><SolutionFile>" + run.init
             + "</SolutionFile><StreamFile></StreamFile>",
         1, run.init, "", false},
        {"both solution files in order",
         "<GridFile>" + run.grid + "</GridFile><SolutionFile>" + run.init + "</SolutionFile><SolutionFile>"
             + run.steps[0] + "</SolutionFile><IsActive>YES</IsActive>",
         1, run.init, run.steps[0], true},
        {"boolean words are case-sensitive here",
         "<GridFile>" + run.grid + "</GridFile><IsActive>yes</IsActive>", 1, "", "", false},
    };
    for (const Case& c : cases) {
        freshController();
        // A first data set, active, so that the mark of the one read shows.
        ASSERT_TRUE(loadRun(run));
        const std::string path =
            writeText(file("dataset.zqprj"), "<GridData>\n<DataSet>\n" + c.body + "\n</DataSet>\n</GridData>\n");
        shown().clear();
        ASSERT_TRUE(readProject(path)) << c.name;
        EXPECT_EQ(c.loaderError, !shown().empty()) << c.name << " (the loader tells its own errors)";
        ASSERT_EQ(1 + c.dataSets, data->getDataSetCount()) << c.name;
        if (c.dataSets == 0)
            continue;
        EXPECT_EQ(c.firstSolution, data->getGrid(1)->getFileNameText(1)) << c.name;
        EXPECT_EQ(c.secondSolution, data->getGrid(1)->getFileNameText(2)) << c.name;
        EXPECT_EQ(c.active ? 1 : 0, data->getActiveIndex()) << c.name;
        EXPECT_EQ("", data->getGrid(1)->getFileNameText(3)) << c.name << ": no stream file";
    }
}

TEST_F(ProjectState, OptionValuesAreClampedAndReadWithoutCase)
{
    struct Case {
        const char* element;
        const char* text;
        std::function<bool(const GridData&)> check;
    };
    const Case cases[] = {
        {"ViewPlane", "7", [](const GridData& d) { return d.viewPlane == 7 && d.planeAxis == 1; }},
        {"ViewPlane", "0", [](const GridData& d) { return d.viewPlane == 1 && d.planeAxis == 1; }},
        {"ViewPlane", "12", [](const GridData& d) { return d.viewPlane == 8 && d.planeAxis == 2; }},
        {"ViewPlane", "2.9", [](const GridData& d) { return d.viewPlane == 2 && d.planeAxis == 2; }},
        {"NNCOptions", "2", [](const GridData& d) { return !d.nncOption1 && d.nncOption2; }},
        {"NNCOptions", "3", [](const GridData& d) { return d.nncOption1 && d.nncOption2; }},
        {"NNCOptions", "1", [](const GridData& d) { return d.nncOption1 && !d.nncOption2; }},
        {"DualWellOption", "5", [](const GridData& d) { return d.dualWellOption == 2; }},
        {"DualWellOption", "-3", [](const GridData& d) { return d.dualWellOption == 1; }},
        {"QuickOptions", "9", [](const GridData& d) { return d.quickXYLink == 2; }},
        {"QuickRftOptions", "-1", [](const GridData& d) { return d.quickRftLink == 0; }},
        {"ShowWells", "yes", [](const GridData& d) { return d.showWells; }},
        {"ShowGhost", "on", [](const GridData& d) { return d.showGhost; }},
        {"UseTranslucency", "maybe", [](const GridData& d) { return !d.useTranslucency; }},
    };
    for (const Case& c : cases) {
        freshController();
        data->useTranslucency = true;
        const std::string path = writeText(file("options.zqprj"), std::string("<GridData>\n<Options>\n<") + c.element
                                                                       + ">" + c.text + "</" + c.element
                                                                       + ">\n</Options>\n</GridData>\n");
        shown().clear();
        ASSERT_TRUE(readProject(path)) << c.element << " " << c.text;
        EXPECT_TRUE(c.check(*data)) << c.element << " " << c.text;
        EXPECT_TRUE(shown().empty()) << c.element << " " << c.text;
    }
}

TEST_F(ProjectState, UnknownAndDamagedElementsArePassedOverAndNamed)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 2, 1, 1);
    // The data set comes first, as written: loading the first one resets the options.
    const std::string path = writeText(file("damaged.zqprj"),
                                       "<GridData>\n<DataSet>\n<GridFile>" + run.grid
                                           + "</GridFile>\n<Colour>red</Colour>\n"
                                             "<UserDefinedWells>\n<UserDefinedWell>\n<Name>W</Name>\n<Nodes>\n"
                                             "<Node>1 2</Node>\n</Nodes>\n</UserDefinedWell>\n</UserDefinedWells>\n"
                                             "</DataSet>\n"
                                             "<Frobnicate>\n<ShowWells>YES</ShowWells>\n</Frobnicate>\n"
                                             "<Options>\n<ViewPlane>abc</ViewPlane>\n<ShowGhost>YES</ShowGhost>\n"
                                             "<Time>4</Time>\n<QuickOptions>1</QuickOptions>\n</Options>\n"
                                             "</GridData>\n<ValueBlanking>\n<IsActive>YES</IsActive>\n"
                                             "</ValueBlanking>\n");
    ASSERT_TRUE(loadRun(run));
    data->viewPlane = 4;
    data->planeAxis = 1;
    shown().clear();
    ASSERT_TRUE(readProject(path));
    EXPECT_FALSE(data->showWells) << "the content of an unknown element is not read";
    EXPECT_EQ(4, data->viewPlane) << "a value that is not a number changes nothing";
    EXPECT_TRUE(data->showGhost) << "reading goes on after it";
    EXPECT_EQ(1, data->quickXYLink);
    EXPECT_EQ(2, data->getDataSetCount()) << "the data set loads without its damaged wells";
    EXPECT_TRUE(data->valueBlankingActive) << "the sections after it are read";
    ASSERT_EQ(1u, shown().size()) << "one warning for the section";
    const std::string& warning = shown().front().text;
    for (const char* named : {"<Frobnicate>", "<ViewPlane> value \"abc\"", "<Time>", "<Colour>", "<UserDefinedWells>"})
        EXPECT_NE(warning.find(named), std::string::npos) << named << " in: " << warning;
}

TEST_F(ProjectState, NestingErrorStopsTheRead)
{
    const std::string path = writeText(file("broken.zqprj"),
                                       "<GridData>\n<Options>\n<ShowWells>YES</ShowWells>\n<ShowGhost>YES</ShowWells>\n"
                                       "</Options>\n</GridData>\n");
    std::vector<std::string> messages;
    const FileMessageHandler previous =
        setFileMessageHandler([&](int, const std::string& text) { messages.push_back(text); });
    data->showGhost = false;
    const bool read = readProject(path);
    setFileMessageHandler(previous);
    EXPECT_FALSE(read);
    EXPECT_EQ(std::vector<std::string>{"XML error on line 6"}, messages);
    EXPECT_TRUE(data->showWells) << "what was read before stays";
}

TEST_F(ProjectState, GallerySectionRoundTrip)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 3, 2, 2, 10);
    ASSERT_TRUE(loadRun(run));
    ASSERT_TRUE(load(writeGrdecl(file("DECK.GRDECL"), 2, 2, 1)));
    data->setActiveGrid(0);
    FakeXYSections xy;
    Service<GridProjectXYInterface>::setInstance(&xy);
    data->showBubbles = true;
    data->showQuickXY = true;
    data->xyzSliceDirection = 2;
    data->xyzSliceCount = 7;
    data->xyzSliceMin = 10;
    data->xyzSliceMax = 90;
    data->isosurfaceVariable = "PRESSURE";
    data->isosurfaceMin = 0.125;
    data->isosurfaceMax = 0.75;
    data->isosurfaceUseMax = true;
    data->nncOption1 = true;
    data->setCurrentTimeStepRaw(4);
    data->referenceTimeStep = 3;
    data->showGhost = true;
    FaultConstraints::getInstance().addConstraint("TRANX<1");
    FaultConstraints::getInstance().addConstraint("TRANY>2");
    FaultConstraints::getInstance().setConstraintActive(1, true);

    const std::string path = file("plot.zqgal");
    setCurrentPlotKind(GridData::kPlotKind3D);
    const std::string text = writeGallery(path);
    EXPECT_NE(text.find("<ActiveGridIndex>0</ActiveGridIndex>"), std::string::npos);
    EXPECT_NE(text.find("<BubbleData>1</BubbleData>"), std::string::npos);
    EXPECT_EQ(text.find("<StampOptions>"), std::string::npos) << "stamps are not shown";
    EXPECT_NE(text.find("<CompareXY>3</CompareXY>"), std::string::npos);

    data->setActiveGrid(1);
    data->xyzSliceDirection = 1;
    data->xyzSliceCount = 1;
    data->xyzSliceMin = data->xyzSliceMax = 0;
    data->isosurfaceVariable.clear();
    data->isosurfaceMin = data->isosurfaceMax = 0;
    data->isosurfaceUseMax = false;
    data->nncOption1 = false;
    data->referenceTimeStep = 0;
    FaultConstraints::getInstance().setConstraintActive(1, false);
    shown().clear();
    ASSERT_TRUE(readGallery(path));
    EXPECT_TRUE(shown().empty()) << shown().front().text;

    EXPECT_EQ(0, data->getActiveIndex());
    EXPECT_EQ(data->getGrid(0), data->getActiveGrid());
    EXPECT_EQ(2, data->xyzSliceDirection);
    EXPECT_EQ(7, data->xyzSliceCount);
    EXPECT_EQ(10, data->xyzSliceMin);
    EXPECT_EQ(90, data->xyzSliceMax);
    EXPECT_EQ("PRESSURE", data->isosurfaceVariable);
    EXPECT_DOUBLE_EQ(0.125, data->isosurfaceMin);
    EXPECT_DOUBLE_EQ(0.75, data->isosurfaceMax);
    EXPECT_TRUE(data->isosurfaceUseMax);
    EXPECT_TRUE(data->nncOption1);
    EXPECT_TRUE(data->showGhost);
    EXPECT_EQ(4, data->currentTimeStep);
    EXPECT_EQ(3, data->getActiveGrid()->getCurrentStep()) << "the grid follows the step";
    EXPECT_EQ(3, data->referenceTimeStep);
    EXPECT_TRUE(FaultConstraints::getInstance().isConstraintActive(1));
    EXPECT_FALSE(FaultConstraints::getInstance().isConstraintActive(0));
    EXPECT_EQ(1, xy.bubblesRead);
    EXPECT_EQ(1, xy.comparesRead);

    // The side-plot switches are not part of the section (the active grid's
    // change resets them).
    data->showBubbles = data->showQuickXY = true;
    EXPECT_NE(text.find("<State>"), std::string::npos);
    EXPECT_EQ(text, writeGallery(path)) << "the state read writes the same file again";

    // Without the XY data manager the XY sections are passed over.
    Service<GridProjectXYInterface>::setInstance(nullptr);
    shown().clear();
    ASSERT_TRUE(readGallery(path));
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(1, xy.bubblesRead);
}

TEST_F(ProjectState, GalleryValuesAndActiveGrid)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 2, 1, 10);
    ASSERT_TRUE(loadRun(run, "Alpha"));
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "OTHER", 2, 2, 1, 10), "Beta"));
    data->setActiveGrid(0);
    ASSERT_EQ(10, data->timeStepCount);
    struct Case {
        const char* name;
        int plotKind;
        std::string body;
        int activeIndex;
        int referenceStep;
        int currentStep;
    };
    const Case cases[] = {
        {"reference step clamped in the 3D plot", GridData::kPlotKind3D,
         "<GridData>\n<RMapTime>99</RMapTime>\n</GridData>\n", 0, 9, 1},
        {"reference step ignored in the 2D plot", GridData::kPlotKind2D,
         "<GridData>\n<RMapTime>99</RMapTime>\n</GridData>\n", 0, 2, 1},
        {"active grid by display name", GridData::kPlotKind3D, "<ActiveGrid>Beta</ActiveGrid>\n", 1, 2, 1},
        {"active grid after the index is ignored", GridData::kPlotKind3D,
         "<ActiveGridIndex>0</ActiveGridIndex>\n<ActiveGrid>Beta</ActiveGrid>\n<GridData>\n</GridData>\n", 0, 2, 1},
        {"unknown name keeps the active grid", GridData::kPlotKind3D, "<ActiveGrid>Gamma</ActiveGrid>\n", 0, 2, 1},
        {"a step beyond the grid's is its last", GridData::kPlotKind3D,
         "<GridData>\n<Time>250</Time>\n</GridData>\n", 0, 2, 10},
    };
    for (const Case& c : cases) {
        data->setActiveGrid(0);
        data->referenceTimeStep = 2;
        data->setCurrentTimeStepRaw(1);
        setCurrentPlotKind(c.plotKind);
        std::ofstream(file("values.zqgal")) << "<?xml version='1.0' ?>\n<GalleryPlot>\n" << c.body << "</GalleryPlot>\n";
        ASSERT_TRUE(readGallery(file("values.zqgal"))) << c.name;
        EXPECT_EQ(c.activeIndex, data->getActiveIndex()) << c.name;
        EXPECT_EQ(c.referenceStep, data->referenceTimeStep) << c.name;
        EXPECT_EQ(c.currentStep, data->currentTimeStep) << c.name;
    }
}

TEST_F(ProjectState, ValueBlankingGroupOutsideTheUsersConstraints)
{
    const std::string path = writeText(file("blanking.zqprj"),
                                       "<ValueBlanking>\n<IsActive>YES</IsActive>\n<Group>2</Group>\n"
                                       "<Data>\n<Variable1>SWAT</Variable1>\n</Data>\n<Group>7</Group>\n"
                                       "<Data>\n<Variable1>SGAS</Variable1>\n</Data>\n</ValueBlanking>\n");
    const std::string eighth = data->blankingConditions[7].variable1;
    shown().clear();
    ASSERT_TRUE(readProject(path));
    EXPECT_TRUE(data->valueBlankingActive);
    EXPECT_EQ("SGAS", data->blankingConditions[2].variable1) << "group 7 leaves the target at constraint 3";
    EXPECT_EQ(eighth, data->blankingConditions[7].variable1);
    EXPECT_TRUE(shownContaining("<Group> value 7"));
}

TEST_F(ProjectState, FrameViewsRoundTrip)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 4, 3, 2, 2)));
    data->create3DPlot();
    ASSERT_TRUE(data->set3DViewPreset(2));
    ThreeDViewState saved;
    {
        ZQAppLock lock;
        ASSERT_TRUE(capture3DView(saved));
    }
    const std::string path3D = file("views3d.zqgal");
    const std::string text = writeXml(path3D, XmlGalleryPlot, [&](XMLFile& file) { data->writeViews(file); });
    EXPECT_NE(text.find("<FrameNum>1</FrameNum>\n<FrameMode>1</FrameMode>\n<RatioZ>"), std::string::npos) << text;
    ASSERT_TRUE(data->set3DViewPreset(5));
    ASSERT_TRUE(readXml(path3D, [&](XMLFile& file, int id) { return id != XmlViews || data->readViews(file); }));
    ThreeDViewState restored;
    {
        ZQAppLock lock;
        ASSERT_TRUE(capture3DView(restored));
    }
    EXPECT_NEAR(saved.psi, restored.psi, 1e-5);
    EXPECT_NEAR(saved.theta, restored.theta, 1e-5);
    EXPECT_NEAR(saved.alpha, restored.alpha, 1e-5);
    EXPECT_NEAR(saved.viewerZ, restored.viewerZ, 1e-4 * std::abs(saved.viewerZ));

    data->create2DPlot();
    TwoDViewState plane;
    {
        ZQAppLock lock;
        ASSERT_TRUE(capture2DView(plane));
    }
    const std::string path2D = file("views2d.zqgal");
    writeXml(path2D, XmlGalleryPlot, [&](XMLFile& file) { data->writeViews(file); });
    {
        ZQAppLock lock;
        TwoDViewState moved = plane;
        moved.xMin += 100;
        moved.xMax += 100;
        ASSERT_TRUE(apply2DView(moved));
    }
    ASSERT_TRUE(readXml(path2D, [&](XMLFile& file, int id) { return id != XmlViews || data->readViews(file); }));
    TwoDViewState back;
    {
        ZQAppLock lock;
        ASSERT_TRUE(capture2DView(back));
    }
    EXPECT_NEAR(plane.xMin, back.xMin, 1e-4);
    EXPECT_NEAR(plane.xMax, back.xMax, 1e-4);
    EXPECT_NEAR(plane.yMin, back.yMin, 1e-4);
    EXPECT_NEAR(plane.yMax, back.yMax, 1e-4);
}
