// The grid controller's sections of project and gallery files: the loaded
// data sets with their files, the display options, the custom 3D view, the
// comparison set-up, the value-blanking constraints, the gallery state of the
// active grid and the views of the grid frames; written into the caller's
// file and read back into the controller.
#include <zqgriddata/GridData.h>

#include "CurrentFrameKeeper.h"

#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridProjectXYInterface.h>

#include <zqgridreaders/UserDefinedWells.h>

#include <zqgrid/FaultConstraints.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/Frames.h>
#include <zqcore/Messages.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlSectionReader.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

namespace vantrexzq {

GridProjectXYInterface::~GridProjectXYInterface() = default;

namespace {

// The most passed-over elements named in the warning.
constexpr std::size_t kMaxSkipsShown = 12;

// The leading decimal integer of the text (clamped to the int range); false
// when the text does not start with one.
bool leadingInteger(const std::string& text, int& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const long long read = std::strtoll(begin, &end, 10);
    if (end == begin)
        return false;
    value = static_cast<int>(std::clamp<long long>(read, INT_MIN, INT_MAX));
    return true;
}

// The leading decimal number of the text (optional sign, fraction and
// exponent), in any locale; false when there is none or it is not finite.
bool leadingReal(const std::string& text, double& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+' && (last - first < 2 || first[1] != '-'))
        ++first;
    double read = 0.0;
    const auto result = std::from_chars(first, last, read);
    if (result.ec != std::errc() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

// The boolean words of the Options section, read without regard to case.
bool optionBool(const std::string& text)
{
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return parseXMLBool(upper);
}

// The NNC options read back from their written value.
void applyNncOptions(int value, bool& first, bool& second)
{
    first = value == 1 || value == 3;
    second = value > 1;
}

// The last "KeyFrameAnimation" of the element's text, its title read; null
// when there is none. damaged is raised when the text does not parse.
std::shared_ptr<KeyFrameAnimation> parseKeyFrameAnimations(const std::string& xml, bool& damaged)
{
    QXmlStreamReader reader(QString::fromStdString(xml));
    std::shared_ptr<KeyFrameAnimation> last;
    if (reader.readNextStartElement()) {
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("KeyFrameAnimation")) {
                reader.skipCurrentElement();
                continue;
            }
            auto animation = std::make_shared<KeyFrameAnimation>();
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("Title"))
                    animation->name = reader.readElementText().toStdString();
                else
                    reader.skipCurrentElement();
            }
            if (!reader.hasError())
                last = std::move(animation);
        }
    }
    damaged = reader.hasError();
    return last;
}

// What a section reader does with the events of its section.
struct SectionHandlers {
    // An opening tag (its id pushed) with the element's name; false ends
    // the read with false.
    std::function<bool(int id, const std::string& name)> open;
    // A closing tag inside the section (popped).
    std::function<void(int id)> close;
    // A trimmed, non-empty text of the innermost open element.
    std::function<void(const std::string& text, int element)> text;
};

// The common reading loop of a section whose opening tag was just pushed:
// true after its closing tag and at the end of the input, false after a
// nesting error (reported by the file) or a refused opening tag.
bool readSection(XMLFile& file, const SectionHandlers& handlers)
{
    const std::size_t depth = file.elementStack.size();
    XmlSectionReader reader(file);
    while (true) {
        switch (reader.next()) {
        case XmlSectionReader::EndOfFile:
            return true;
        case XmlSectionReader::Error:
            return false;
        case XmlSectionReader::Open:
            if (handlers.open && !handlers.open(reader.id(), reader.text()))
                return false;
            break;
        case XmlSectionReader::Close:
            if (file.elementStack.size() < depth)
                return true;
            if (handlers.close)
                handlers.close(reader.id());
            break;
        case XmlSectionReader::Text:
            if (handlers.text)
                handlers.text(reader.text(), reader.current());
            break;
        }
    }
}

bool isViewRecordElement(int id)
{
    switch (id) {
    case XmlRatioZ:
    case XmlPerspective:
    case XmlPsi:
    case XmlTheta:
    case XmlAlpha:
    case XmlXPos:
    case XmlYPos:
    case XmlZPos:
    case XmlAngle:
    case XmlWidth:
        return true;
    default:
        return false;
    }
}

// A real of the view record into the record; false for another element.
bool setViewRecordValue(ThreeDViewState& view, int element, double value)
{
    switch (element) {
    case XmlRatioZ:
        view.zScaleFactor = value;
        return true;
    case XmlPsi:
        view.psi = value;
        return true;
    case XmlTheta:
        view.theta = value;
        return true;
    case XmlAlpha:
        view.alpha = value;
        return true;
    case XmlXPos:
        view.viewerX = value;
        return true;
    case XmlYPos:
        view.viewerY = value;
        return true;
    case XmlZPos:
        view.viewerZ = value;
        return true;
    case XmlAngle:
        view.fieldOfView = value;
        return true;
    case XmlWidth:
        view.viewWidth = value;
        return true;
    default:
        return false;
    }
}

} // namespace

// What one read (with the readers it calls) passed over: named in one
// warning when the outermost reader ends.
class GridData::ProjectReadScope {
public:
    ProjectReadScope(GridData& data, XMLFile& file)
        : data(data), file(file), base(file.elementStack.size())
    {
        ++data.projectReadDepth;
    }

    ~ProjectReadScope()
    {
        if (--data.projectReadDepth > 0 || data.projectReadSkips.empty())
            return;
        std::string text = "Some grid data settings in the file were not understood and were skipped "
                           "(their settings are unchanged):";
        const std::vector<std::string>& skips = data.projectReadSkips;
        for (std::size_t n = 0; n < skips.size() && n < kMaxSkipsShown; ++n)
            text += "\n" + skips[n];
        if (skips.size() > kMaxSkipsShown)
            text += "\n... and " + std::to_string(skips.size() - kMaxSkipsShown) + " more";
        data.projectReadSkips.clear();
        try {
            showMessageBox(text, MessageWarning);
        } catch (...) {
            // The reading already ended; nothing more can be told.
        }
    }

    ProjectReadScope(const ProjectReadScope&) = delete;
    ProjectReadScope& operator=(const ProjectReadScope&) = delete;

    // Depth of the element just opened below the section (1: a child).
    std::size_t depth() const { return file.elementStack.size() - base; }
    // The element around the innermost open one (0 when none).
    int parent() const
    {
        const std::vector<int>& stack = file.elementStack;
        return stack.size() >= 2 ? stack[stack.size() - 2] : 0;
    }

    // Passes over the element just opened and names it; false on a nesting
    // error or at the end of the input.
    bool skip(const std::string& name)
    {
        note("<" + name + "> (not expected here)");
        return XmlSectionReader(file).skipElement();
    }

    bool integer(const std::string& text, int element, int& value)
    {
        if (leadingInteger(text, value))
            return true;
        noteValue(text, element);
        return false;
    }

    bool real(const std::string& text, int element, double& value)
    {
        if (leadingReal(text, value))
            return true;
        noteValue(text, element);
        return false;
    }

    void note(const std::string& what)
    {
        data.projectReadSkips.push_back(what + " on line " + std::to_string(file.getLineCount()));
    }

private:
    void noteValue(const std::string& text, int element)
    {
        note("<" + xmlKeywordName(element) + "> value \"" + text.substr(0, 40) + "\" (not a number)");
    }

    GridData& data;
    XMLFile& file;
    std::size_t base;
};

// ---- writing ------------------------------------------------------------------------------------

void GridData::writeProjectSection(XMLFile& file)
{
    if (getDataSetCount() == 0)
        return;
    writeXMLOpenTag(file, XmlGridData);
    writeEquationList(file, false);
    FaultConstraints::getInstance().writeAll(file);
    for (int index = 0; index < getDataSetCount(); ++index)
        writeDataSet(file, index);
    writeOptions(file);
    writeCustomView(file);
    writeXMLCloseTag(file, XmlGridData);
}

void GridData::writeDataSet(XMLFile& file, int index)
{
    OpGrid* grid = getGrid(index);
    if (!grid)
        return;
    gridStateSaving(*grid);
    const std::string& source = grid->getSourcePath();
    writeXMLOpenTag(file, XmlDataSet);
    writeXMLString(file, XmlGridFile, source.empty() ? grid->getFileNameText(0) : source);
    writeXMLCData(file, XmlDisplayName, getDisplayName(index).c_str());
    writeXMLBool(file, XmlIsActive, index == activeIndex);
    writeXMLString(file, XmlSolutionFile, grid->getFileNameText(1));
    writeXMLString(file, XmlSolutionFile, grid->getFileNameText(2));
    writeXMLString(file, XmlStreamFile, grid->getFileNameText(3));
    writeXMLString(file, XmlSurveyWellFile, grid->getFileNameText(4));
    writeXMLString(file, XmlSolutionFile, grid->getFileNameText(6));
    writeUserDefinedWells(file, grid->getDataRecord().getSurveyWells());
    if (grid->isInactiveLoaded())
        writeXMLBool(file, XmlLoadInactiveCells, true);
    if (grid->getDataRecord().hasNncData)
        writeXMLBool(file, XmlLoadNNCs, true);
    const std::shared_ptr<KeyFrameAnimation> animation = grid->getKeyFrameAnimation();
    if (animation && (animation->collection || !animation->name.empty()))
        writeFileString(writeKeyFrameAnimations(index), file);
    writeXMLCloseTag(file, XmlDataSet);
}

void GridData::writeOptions(XMLFile& file) const
{
    writeXMLOpenTag(file, XmlOptions);
    writeXMLBool(file, XmlShowWells, showWells);
    writeXMLBool(file, XmlShowGhost, showGhost);
    writeXMLInt(file, XmlViewPlane, viewPlane);
    writeXMLBool(file, XmlLinkParent, linkParent);
    writeXMLBool(file, XmlUseTranslucency, useTranslucency);
    writeXMLBool(file, XmlUseLighting, useLighting);
    writeXMLInt(file, XmlQuickOptions, quickXYLink);
    writeXMLInt(file, XmlQuickRftOptions, quickRftLink);
    writeXMLInt(file, XmlDualWellOption, dualWellOption);
    writeXMLInt(file, XmlNNCOptions, 2 * (nncOption2 ? 1 : 0) + (nncOption1 ? 1 : 0));
    writeXMLCloseTag(file, XmlOptions);
}

void GridData::writeGallerySection(XMLFile& file)
{
    if (!activeGrid)
        return;
    writeXMLOpenTag(file, XmlGridData);
    writeOptions(file);
    writeEquationList(file, false);
    writeValueBlanking(file);
    activeGrid->writeState(file);
    activeGrid->write2DPlotState(file, viewPlane);

    writeXMLOpenTag(file, XmlXYZSlices);
    writeXMLInt(file, XmlSortDir, xyzSliceDirection);
    writeXMLInt(file, XmlNumRows, xyzSliceCount);
    writeXMLInt(file, XmlMin, xyzSliceMin);
    writeXMLInt(file, XmlMax, xyzSliceMax);
    writeXMLCloseTag(file, XmlXYZSlices);

    writeXMLOpenTag(file, XmlIsosurfaces);
    writeXMLString(file, XmlVariable, isosurfaceVariable);
    writeXMLDouble(file, XmlMin, isosurfaceMin, -1);
    if (isosurfaceUseMax)
        writeXMLDouble(file, XmlMax, isosurfaceMax, -1);
    writeXMLCloseTag(file, XmlIsosurfaces);

    writeXMLOpenTag(file, XmlFaults);
    FaultConstraints::getInstance().writeActive(file);
    writeXMLInt(file, XmlNNCOptions, 2 * (nncOption2 ? 1 : 0) + (nncOption1 ? 1 : 0));
    writeXMLCloseTag(file, XmlFaults);

    if (GridProjectXYInterface* xy = Service<GridProjectXYInterface>::find()) {
        if (showBubbles && xy->hasActiveStore())
            xy->writeBubbleData(file);
        if (showStamps && xy->hasActiveStore())
            xy->writeStampOptions(file);
        if (showQuickXY)
            xy->writeCompareSettings(file);
    }
    writeXMLInt(file, XmlTime, currentTimeStep);
    writeXMLInt(file, XmlRMapTime, referenceTimeStep);
    writeXMLCloseTag(file, XmlGridData);
}

void GridData::writeActiveGridName(XMLFile& file) const
{
    if (!activeGrid || activeIndex < 0)
        return;
    writeXMLInt(file, XmlActiveGridIndex, activeIndex);
    writeXMLString(file, XmlActiveGrid, getUniqueName(activeIndex));
}

void GridData::writeViews(XMLFile& file)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    ZQAppLock lock;
    std::optional<CurrentFrameKeeper> keeper;
    if (frames)
        keeper.emplace(*frames);
    writeXMLOpenTag(file, XmlViews);
    for (int n = 1; n <= frameCount; ++n) {
        writeXMLOpenTag(file, XmlFrame);
        if (frames && activateFrame(n)) {
            const int type = static_cast<int>(VexUtilFrameGetPlotType());
            writeXMLInt(file, XmlFrameNum, n);
            writeXMLInt(file, XmlFrameMode, type);
            ThreeDViewState view;
            TwoDViewState plane;
            if (type == PlotType_Cartesian3D && capture3DView(view)) {
                writeViewRecord(file, view);
            } else if (type == PlotType_Cartesian2D && capture2DView(plane)) {
                writeXMLDouble(file, XmlXMin, plane.xMin, -1);
                writeXMLDouble(file, XmlXMax, plane.xMax, -1);
                writeXMLDouble(file, XmlYMin, plane.yMin, -1);
                writeXMLDouble(file, XmlYMax, plane.yMax, -1);
                writeXMLInt(file, XmlAxisMode, plane.axisMode);
                writeXMLDouble(file, XmlRatio, plane.xToYRatio, -1);
            }
        }
        writeXMLCloseTag(file, XmlFrame);
    }
    writeXMLCloseTag(file, XmlViews);
}

void GridData::writeCustomView(XMLFile& file) const
{
    if (!hasCustomView)
        return;
    writeXMLOpenTag(file, XmlCustomView);
    writeViewRecord(file, customView);
    writeXMLCloseTag(file, XmlCustomView);
}

void GridData::writeViewRecord(XMLFile& file, const ThreeDViewState& view)
{
    writeXMLDouble(file, XmlRatioZ, view.zScaleFactor, -1);
    writeXMLBool(file, XmlPerspective, view.drawInPerspective);
    writeXMLDouble(file, XmlPsi, view.psi, -1);
    writeXMLDouble(file, XmlTheta, view.theta, -1);
    writeXMLDouble(file, XmlAlpha, view.alpha, -1);
    writeXMLDouble(file, XmlXPos, view.viewerX, -1);
    writeXMLDouble(file, XmlYPos, view.viewerY, -1);
    writeXMLDouble(file, XmlZPos, view.viewerZ, -1);
    if (view.drawInPerspective)
        writeXMLDouble(file, XmlAngle, view.fieldOfView, -1);
    else
        writeXMLDouble(file, XmlWidth, view.viewWidth, -1);
}

void GridData::writeCompareSection(XMLFile& file) const
{
    writeXMLOpenTag(file, XmlCompareGrids);
    writeCompareFiles(file);
    writeXMLBool(file, XmlDelta, compareDelta);
    writeXMLString(file, XmlVariable, frameVariables[0]);
    writeXMLBool(file, XmlForceCompareLink, forceCompareLink);
    writeXMLCloseTag(file, XmlCompareGrids);
}

void GridData::writeValueBlanking(XMLFile& file) const
{
    writeXMLOpenTag(file, XmlValueBlanking);
    writeXMLBool(file, XmlIsActive, valueBlankingActive);
    for (int g = 0; g < 6; ++g) {
        writeXMLInt(file, XmlGroup, g);
        blankingConditions[static_cast<std::size_t>(g)].writeXml(file);
    }
    writeXMLCloseTag(file, XmlValueBlanking);
}

// ---- reading ------------------------------------------------------------------------------------

bool GridData::readProjectSection(XMLFile& file)
{
    ProjectReadScope scope(*this, file);
    SectionHandlers handlers;
    handlers.open = [&](int id, const std::string& name) {
        if (scope.depth() != 1)
            return scope.skip(file.elementStack.empty() ? "" : xmlKeywordName(id));
        switch (id) {
        case XmlDataSet:
            return readDataSet(file);
        case XmlOptions:
            return readOptions(file);
        case XmlFaultConstraints:
            return FaultConstraints::getInstance().readAll(file);
        case XmlEquationList:
            return readEquationList(file);
        case XmlCustomView:
            return readCustomView(file);
        default:
            return scope.skip(name);
        }
    };
    return readSection(file, handlers);
}

bool GridData::readDataSet(XMLFile& file)
{
    ProjectReadScope scope(*this, file);
    std::string gridPath;
    std::vector<std::string> solutions;
    std::string streamFile;
    std::string surveyFile;
    std::string displayName;
    bool loadInactive = false;
    bool isActive = false;
    bool wellsRead = false;
    std::vector<UserDefinedWellRecord> wells;
    std::shared_ptr<KeyFrameAnimation> animation;

    SectionHandlers handlers;
    handlers.open = [&](int id, const std::string& name) {
        if (scope.depth() != 1)
            return scope.skip(name);
        switch (id) {
        case XmlGridFile:
        case XmlDisplayName:
        case XmlIsActive:
        case XmlSolutionFile:
        case XmlStreamFile:
        case XmlSurveyWellFile:
        case XmlLoadInactiveCells:
        case XmlLoadNNCs:
            return true;
        case XmlUserDefinedWells: {
            if (wellsRead)
                return XmlSectionReader(file).skipElement();
            wellsRead = true;
            const std::size_t open = file.elementStack.size();
            if (readUserDefinedWells(file, wells))
                return true;
            // A damaged well: what is left of the element is passed over.
            scope.note("<UserDefinedWells> (damaged; the wells after the damage are not read)");
            while (file.elementStack.size() >= open)
                if (!XmlSectionReader(file).skipElement())
                    return false;
            return true;
        }
        case XmlKeyFrameAnimations: {
            std::string xml;
            if (file.readKeyFrameAnimations(xml))
                return true;
            bool damaged = false;
            if (std::shared_ptr<KeyFrameAnimation> read = parseKeyFrameAnimations(xml, damaged))
                animation = std::move(read);
            if (damaged)
                scope.note("<KeyFrameAnimations> (damaged)");
            return true;
        }
        default:
            return scope.skip(name);
        }
    };
    const auto expanded = [](const std::string& text) {
        if (text.find('|') == std::string::npos)
            return text;
        ZQAppLock lock;
        return expandMacroVariables(text);
    };
    handlers.text = [&](const std::string& text, int element) {
        switch (element) {
        case XmlGridFile:
            gridPath = expanded(text);
            break;
        case XmlSolutionFile:
            solutions.push_back(expanded(text));
            break;
        case XmlStreamFile:
            streamFile = expanded(text);
            break;
        case XmlSurveyWellFile:
            surveyFile = expanded(text);
            break;
        case XmlDisplayName:
            displayName = expanded(text);
            break;
        case XmlLoadInactiveCells:
            loadInactive = parseXMLBool(text);
            break;
        case XmlIsActive:
            isActive = parseXMLBool(text);
            break;
        default:
            break;
        }
    };
    if (!readSection(file, handlers))
        return false;
    if (gridPath.empty())
        return true;

    resetLoadTransform();
    setSolveGridRule(1);
    OpGrid* grid = loadGridData(gridPath, solutions, true, displayName);
    if (!grid)
        return true;
    if (animation) {
        grid->setKeyFrameAnimation(animation);
        keyFramesChanged(animation->collection);
    }
    if (!streamFile.empty())
        loadStreamlines(grid, streamFile, solutions.empty() ? std::string() : solutions.front());
    if (!surveyFile.empty())
        loadSurveyWells(grid, surveyFile);
    if (!wells.empty()) {
        std::vector<WellDefinition> definitions;
        for (const UserDefinedWellRecord& record : wells)
            definitions.push_back(wellDefinitionOf(record.name, record));
        grid->addSurveyWells(definitions, true);
    }
    if (loadInactive)
        grid->loadInactiveCells();
    if (isActive)
        setActiveIndex(indexOf(grid));
    return true;
}

bool GridData::readOptions(XMLFile& file)
{
    ProjectReadScope scope(*this, file);
    SectionHandlers handlers;
    handlers.open = [&](int id, const std::string& name) {
        switch (id) {
        case XmlShowWells:
        case XmlShowGhost:
        case XmlViewPlane:
        case XmlLinkParent:
        case XmlUseTranslucency:
        case XmlUseLighting:
        case XmlQuickOptions:
        case XmlQuickRftOptions:
        case XmlDualWellOption:
        case XmlNNCOptions:
            if (scope.depth() == 1)
                return true;
            break;
        default:
            break;
        }
        return scope.skip(name);
    };
    handlers.text = [&](const std::string& text, int element) {
        int value = 0;
        switch (element) {
        case XmlShowWells:
            showWells = optionBool(text);
            break;
        case XmlShowGhost:
            showGhost = optionBool(text);
            break;
        case XmlLinkParent:
            linkParent = optionBool(text);
            break;
        case XmlUseTranslucency:
            useTranslucency = optionBool(text);
            break;
        case XmlUseLighting:
            useLighting = optionBool(text);
            break;
        case XmlViewPlane:
            if (scope.integer(text, element, value)) {
                if (value <= 0) {
                    viewPlane = 1;
                    planeAxis = 1;
                } else {
                    viewPlane = std::min(value, 8);
                    planeAxis = (viewPlane - 1) % 3 + 1;
                }
            }
            break;
        case XmlQuickOptions:
            if (scope.integer(text, element, value))
                quickXYLink = std::clamp(value, 0, 2);
            break;
        case XmlQuickRftOptions:
            if (scope.integer(text, element, value))
                quickRftLink = std::clamp(value, 0, 2);
            break;
        case XmlDualWellOption:
            if (scope.integer(text, element, value))
                dualWellOption = std::clamp(value, 1, 2);
            break;
        case XmlNNCOptions:
            if (scope.integer(text, element, value))
                applyNncOptions(value, nncOption1, nncOption2);
            break;
        default:
            break;
        }
    };
    return readSection(file, handlers);
}

bool GridData::readGallerySection(XMLFile& file)
{
    ProjectReadScope scope(*this, file);
    const int section = file.currentElement();
    // The group element a value belongs to (XYZSlices, Isosurfaces, Faults).
    int group = 0;
    SectionHandlers handlers;
    handlers.open = [&](int id, const std::string& name) {
        const std::size_t depth = scope.depth();
        if (depth == 2) {
            const int parent = scope.parent();
            const bool inSlices = parent == XmlXYZSlices
                               && (id == XmlSortDir || id == XmlNumRows || id == XmlMin || id == XmlMax);
            const bool inIso = parent == XmlIsosurfaces && (id == XmlVariable || id == XmlMin || id == XmlMax);
            if (inSlices || inIso || (parent == XmlFaults && id == XmlNNCOptions))
                return true;
            if (parent == XmlFaults && id == XmlFaultConstraints)
                return FaultConstraints::getInstance().readActive(file);
        }
        if (depth != 1)
            return scope.skip(name);
        switch (id) {
        case XmlXYZSlices:
        case XmlFaults:
            group = id;
            return true;
        case XmlIsosurfaces:
            group = id;
            isosurfaceUseMax = false;
            return true;
        case XmlTime:
        case XmlRMapTime:
        case XmlActiveGridIndex:
        case XmlActiveGrid:
            return true;
        case XmlState:
            return activeGrid ? activeGrid->readState(file) : XmlSectionReader(file).skipElement();
        case Xml2dPlot:
            return activeGrid ? activeGrid->read2DPlotState(file, viewPlane) : XmlSectionReader(file).skipElement();
        case XmlOptions:
            return readOptions(file);
        case XmlEquationList:
            return readEquationList(file);
        case XmlValueBlanking:
            return readValueBlanking(file);
        case XmlViews:
            return readViews(file);
        case XmlCompareGrids:
            return readCompareSection(file);
        case XmlCompareXY:
        case XmlBubbleData:
        case XmlStampOptions: {
            GridProjectXYInterface* xy = Service<GridProjectXYInterface>::find();
            if (id == XmlCompareXY && xy)
                return xy->readCompareSettings(file);
            if (xy && xy->hasActiveStore())
                return id == XmlBubbleData ? xy->readBubbleData(file) : xy->readStampOptions(file);
            return XmlSectionReader(file).skipElement();
        }
        default:
            return scope.skip(name);
        }
    };
    handlers.close = [&](int id) {
        if (id == group)
            group = 0;
    };
    handlers.text = [&](const std::string& text, int element) {
        int value = 0;
        double real = 0.0;
        if (group == XmlXYZSlices) {
            if (element == XmlSortDir && scope.integer(text, element, value))
                xyzSliceDirection = std::clamp(value, 1, 3);
            else if (element == XmlNumRows && scope.integer(text, element, value))
                xyzSliceCount = std::clamp(value, 1, 100);
            else if (element == XmlMin && scope.integer(text, element, value))
                xyzSliceMin = value;
            else if (element == XmlMax && scope.integer(text, element, value))
                xyzSliceMax = value;
            return;
        }
        if (group == XmlIsosurfaces) {
            if (element == XmlVariable) {
                isosurfaceVariable = text;
            } else if (element == XmlMin && scope.real(text, element, real)) {
                isosurfaceMin = real;
            } else if (element == XmlMax && scope.real(text, element, real)) {
                isosurfaceMax = real;
                isosurfaceUseMax = true;
            }
            return;
        }
        if (group == XmlFaults) {
            if (element == XmlNNCOptions && scope.integer(text, element, value))
                applyNncOptions(value, nncOption1, nncOption2);
            return;
        }
        switch (element) {
        case XmlTime:
            if (scope.integer(text, element, value)) {
                // A step the grid does not have is taken to its nearest one.
                if (activeGrid)
                    value = std::clamp(value, 1, std::max(1, activeGrid->getTimeStepCount()));
                setCurrentTimeStepRaw(value);
            }
            break;
        case XmlRMapTime:
            if (appPlotKind() == kPlotKind3D && activeGrid && scope.integer(text, element, value))
                referenceTimeStep = std::clamp(value, 0, std::max(0, timeStepCount - 1));
            break;
        case XmlActiveGridIndex:
            if (scope.integer(text, element, value)) {
                galleryActiveIndexRead = true;
                setActiveGrid(value);
            }
            break;
        case XmlActiveGrid:
            if (!galleryActiveIndexRead) {
                const int index = findIndexByName(text);
                if (index >= 0)
                    setActiveGrid(index);
            }
            break;
        default:
            break;
        }
    };
    const bool ok = readSection(file, handlers);
    if (section == XmlGridData)
        galleryActiveIndexRead = false;
    return ok;
}

bool GridData::readViews(XMLFile& file)
{
    ProjectReadScope scope(*this, file);
    GridFrameOptionsInterface* frames = gridFrameOptions();
    ZQAppLock lock;
    std::optional<CurrentFrameKeeper> keeper;
    if (frames)
        keeper.emplace(*frames);
    ThreeDViewState view;
    TwoDViewState plane;
    bool frameCurrent = false;
    int plotType = 0;

    SectionHandlers handlers;
    handlers.open = [&](int id, const std::string& name) {
        if (scope.depth() == 1 && id == XmlFrame) {
            frameCurrent = false;
            plotType = 0;
            return true;
        }
        const bool frameValue = id == XmlFrameNum || id == XmlFrameMode || isViewRecordElement(id) || id == XmlXMin
                             || id == XmlXMax || id == XmlYMin || id == XmlYMax || id == XmlAxisMode
                             || id == XmlRatio;
        if (scope.depth() == 2 && scope.parent() == XmlFrame && frameValue)
            return true;
        return scope.skip(name);
    };
    handlers.text = [&](const std::string& text, int element) {
        int value = 0;
        double real = 0.0;
        switch (element) {
        case XmlFrameNum:
            if (scope.integer(text, element, value))
                frameCurrent = frames && value >= 1 && activateFrame(value);
            break;
        case XmlFrameMode:
            if (scope.integer(text, element, value)) {
                if (value >= PlotType_Cartesian3D && value <= PlotType_PolarLine)
                    plotType = value;
                else
                    scope.note("<FrameMode> value " + std::to_string(value) + " (no such plot type)");
            }
            break;
        case XmlPerspective:
            view.drawInPerspective = parseXMLBool(text);
            break;
        case XmlAxisMode:
            if (scope.integer(text, element, value))
                plane.axisMode = value;
            break;
        default:
            if (!scope.real(text, element, real))
                break;
            if (setViewRecordValue(view, element, real))
                break;
            switch (element) {
            case XmlXMin:
                plane.xMin = real;
                break;
            case XmlXMax:
                plane.xMax = real;
                break;
            case XmlYMin:
                plane.yMin = real;
                break;
            case XmlYMax:
                plane.yMax = real;
                break;
            case XmlRatio:
                plane.xToYRatio = real;
                break;
            default:
                break;
            }
            break;
        }
    };
    handlers.close = [&](int id) {
        if (id != XmlFrame || !frameCurrent || plotType == 0)
            return;
        VexUtilFrameSetPlotType(static_cast<PlotType_e>(plotType));
        if (plotType == PlotType_Cartesian3D)
            apply3DView(view);
        else if (plotType == PlotType_Cartesian2D && VexUtilFrameGetPlotType() == PlotType_Cartesian2D)
            apply2DView(plane);
    };
    return readSection(file, handlers);
}

bool GridData::readCustomView(XMLFile& file)
{
    ProjectReadScope scope(*this, file);
    ThreeDViewState view;
    SectionHandlers handlers;
    handlers.open = [&](int id, const std::string& name) {
        return scope.depth() == 1 && isViewRecordElement(id) ? true : scope.skip(name);
    };
    handlers.text = [&](const std::string& text, int element) {
        if (element == XmlPerspective) {
            view.drawInPerspective = parseXMLBool(text);
            return;
        }
        double real = 0.0;
        if (isViewRecordElement(element) && scope.real(text, element, real))
            setViewRecordValue(view, element, real);
    };
    // The record becomes the custom view at the closing tag only.
    const std::size_t open = file.elementStack.size();
    const bool ok = readSection(file, handlers);
    if (ok && file.elementStack.size() < open) {
        customView = view;
        hasCustomView = true;
    }
    return ok;
}

bool GridData::readCompareSection(XMLFile& file)
{
    ProjectReadScope scope(*this, file);
    SectionHandlers handlers;
    handlers.open = [&](int id, const std::string& name) {
        if (scope.depth() != 1)
            return scope.skip(name);
        switch (id) {
        case XmlCompareFiles:
            if (!readCompareFiles(file))
                return false;
            updateComparisonCompatibility();
            return true;
        case XmlDelta:
        case XmlVariable:
        case XmlForceCompareLink:
            return true;
        default:
            return scope.skip(name);
        }
    };
    handlers.text = [&](const std::string& text, int element) {
        if (element == XmlDelta)
            compareDelta = parseXMLBool(text);
        else if (element == XmlVariable)
            frameVariables[0] = text;
        else if (element == XmlForceCompareLink)
            forceCompareLink = parseXMLBool(text);
    };
    return readSection(file, handlers);
}

bool GridData::readValueBlanking(XMLFile& file)
{
    ProjectReadScope scope(*this, file);
    std::size_t target = 0;
    SectionHandlers handlers;
    handlers.open = [&](int id, const std::string& name) {
        if (scope.depth() != 1)
            return scope.skip(name);
        switch (id) {
        case XmlData:
            return blankingConditions[target].readXml(file);
        case XmlIsActive:
        case XmlGroup:
            return true;
        default:
            return scope.skip(name);
        }
    };
    handlers.text = [&](const std::string& text, int element) {
        int value = 0;
        if (element == XmlIsActive) {
            valueBlankingActive = parseXMLBool(text);
        } else if (element == XmlGroup && scope.integer(text, element, value)) {
            if (value >= 0 && value <= 5)
                target = static_cast<std::size_t>(value);
            else
                scope.note("<Group> value " + std::to_string(value) + " (no such constraint)");
        }
    };
    return readSection(file, handlers);
}

} // namespace vantrexzq
