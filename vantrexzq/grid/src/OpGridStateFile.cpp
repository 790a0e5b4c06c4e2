// The grid state: how the user last looked at a grid (transform, wells,
// slices, blanking windows, refinements, faults, connection options, the
// probed cell, the distribution plots, the porosity view and the delta
// step), written as one "State" element into the grid's state file or a
// project file, and read back.
#include <zqgrid/OpGrid.h>

#include <zqgrid/DistributionPlotInterface.h>
#include <zqgrid/FaultConstraints.h>
#include <zqgrid/FaultData.h>
#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridStateFolders.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/ApplicationOptions.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale.h>

namespace vantrexzq {

namespace {

constexpr const char* kBlanks = " \t\r\n";

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Numbers from the start of the text (0 without digits).
int intOf(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

double doubleOf(const std::string& text)
{
    return strtod_l(text.c_str(), nullptr, cLocale());
}

std::string upperTrimmed(const std::string& text)
{
    return toUpperCopy(trimmedCopy(text, kBlanks));
}

// The full, normal form of a source path for comparison.
std::string fullPath(const std::string& path)
{
    if (path.empty())
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

bool isExerciser()
{
    return ApplicationOptions::getInstance().exerciserMode();
}

// One element reader: reads tokens up to the closing tag of `element`,
// calling onText with the innermost element's id and the text of every
// value element (and onOpen for every opening tag). False after a nesting
// error (reported) or when a callback stops the reading.
struct ElementReader {
    XMLFile& file;
    std::function<bool(int element, const std::string& text)> onText;
    std::function<bool(int element)> onOpen = [](int) { return true; };

    bool readTo(int element)
    {
        std::string token;
        int kind = 0;
        while (file.readToken(token, kind)) {
            if (kind == XmlOpenTagToken) {
                if (!onOpen(file.openElement(token)))
                    return false;
            } else if (kind == XmlCloseTagToken) {
                if (!file.closeElement(token))
                    return false;
                if (xmlKeywordId(token) == element)
                    return true;
            } else if (kind == XmlTextToken && onText) {
                if (!onText(file.currentElement(), token))
                    return false;
            }
        }
        return true;
    }
};

} // namespace

// --- saving and loading ---------------------------------------------------------

std::string OpGrid::getStateFileBaseName() const
{
    return gridStateFileName(sourceInfo.sourceName.empty() ? sourceInfo.sourcePath : sourceInfo.sourceName);
}

void OpGrid::saveStateFile()
{
    // Without a source there is nothing to record the state of.
    if (isExerciser() || sourceInfo.sourcePath.empty())
        return;
    std::string path = stateFileName;
    if (path.empty()) {
        const std::string folder = findWritableGridStateFolder();
        if (folder.empty())
            return;
        path = (std::filesystem::path(folder) / getStateFileBaseName()).string();
    }
    XMLFile file;
    if (!file.openReplacing(path))
        return;
    writeXMLHeader(file);
    writeState(file);
    if (file.commit())
        stateFileName = path;
}

bool OpGrid::openStateFileAtState(XMLFile& file, std::string& path)
{
    path = findGridStateFile(getStateFileBaseName());
    if (path.empty() || !file.open(path.c_str(), "r"))
        return false;
    std::string token;
    int kind = 0;
    while (file.readToken(token, kind)) {
        if (kind != XmlOpenTagToken)
            continue;
        if (file.openElement(token) != XmlState)
            continue;
        // The recorded source must be this grid's.
        std::string source;
        if (!file.readToken(token, kind) || kind != XmlOpenTagToken || file.openElement(token) != XmlGridFile)
            return false;
        if (!file.readToken(source, kind) || kind != XmlTextToken)
            return false;
        if (!file.readToken(token, kind) || kind != XmlCloseTagToken || !file.closeElement(token))
            return false;
        return fullPath(trimmedCopy(source, kBlanks)) == fullPath(sourceInfo.sourcePath);
    }
    return false;
}

void OpGrid::loadStateFile()
{
    if (isExerciser())
        return;
    XMLFile file;
    std::string path;
    if (!openStateFileAtState(file, path))
        return;
    readState(file);
    file.close();
    stateFileName = path;
}

bool OpGrid::preloadStateTransform()
{
    if (isExerciser())
        return false;
    XMLFile file;
    std::string path;
    if (!openStateFileAtState(file, path))
        return false;
    PendingGridTransform& pending = getController().getPendingTransform();
    std::string token;
    int kind = 0;
    while (file.readToken(token, kind)) {
        if (kind == XmlCloseTagToken) {
            if (!file.closeElement(token))
                return false;
            if (xmlKeywordId(token) == XmlState)
                return true;
            continue;
        }
        if (kind != XmlOpenTagToken)
            continue;
        if (file.openElement(token) != XmlTransform)
            continue;
        ElementReader reader{file, [&](int element, const std::string& text) {
                                 const std::string value = upperTrimmed(text);
                                 const double number = doubleOf(value);
                                 // XPos, YPos and ZPos count only inside Offset or Scale.
                                 const std::vector<int>& stack = file.elementStack;
                                 const int group = stack.size() >= 2 ? stack[stack.size() - 2] : XmlNone;
                                 const bool offset = group == XmlOffset;
                                 switch (element) {
                                 case XmlXPos:
                                     if (group == XmlOffset || group == XmlScale)
                                         (offset ? pending.offsetX : pending.scaleX) = number;
                                     break;
                                 case XmlYPos:
                                     if (group == XmlOffset || group == XmlScale)
                                         (offset ? pending.offsetY : pending.scaleY) = number;
                                     break;
                                 case XmlZPos:
                                     if (group == XmlOffset || group == XmlScale)
                                         (offset ? pending.offsetZ : pending.scaleZ) = number;
                                     break;
                                 case XmlRotate:
                                     pending.rotation = number;
                                     break;
                                 case XmlThicken:
                                     pending.thickening = number;
                                     break;
                                 case XmlZScale:
                                     pending.userZScale = number;
                                     break;
                                 case XmlOrientation:
                                     pending.orientation = parseXMLBool(value) ? 1 : 2;
                                     break;
                                 default:
                                     break;
                                 }
                                 return true;
                             }};
        const bool read = reader.readTo(XmlTransform);
        if (read)
            pending.source = 2;
        return read;
    }
    pending.source = 2;
    return true;
}

// --- writing -------------------------------------------------------------------------

void OpGrid::writeState(FileAbstract& file)
{
    writeXMLOpenTag(file, XmlState);
    writeXMLString(file, XmlGridFile, fullPath(sourceInfo.sourcePath));

    writeXMLOpenTag(file, XmlTransform);
    writeXMLOpenTag(file, XmlOffset);
    writeXMLDouble(file, XmlXPos, translateX, -1);
    writeXMLDouble(file, XmlYPos, translateY, -1);
    writeXMLDouble(file, XmlZPos, translateZ, -1);
    writeXMLCloseTag(file, XmlOffset);
    writeXMLOpenTag(file, XmlScale);
    writeXMLDouble(file, XmlXPos, scaleX, -1);
    writeXMLDouble(file, XmlYPos, scaleY, -1);
    writeXMLDouble(file, XmlZPos, scaleZ, -1);
    writeXMLCloseTag(file, XmlScale);
    writeXMLDouble(file, XmlRotate, rotationAngle, -1);
    writeXMLBool(file, XmlOrientation, zIsDepth != 0);
    writeXMLDouble(file, XmlZScale, userZScale, -1);
    writeXMLDouble(file, XmlThicken, zScale, -1);
    writeXMLCloseTag(file, XmlTransform);

    const auto writeWellSet = [&](int element, const std::vector<bool>& bits) {
        if (wellCount <= 0)
            return;
        bool allSet = true;
        for (int n = 0; n < wellCount; ++n)
            allSet = allSet && static_cast<std::size_t>(n) < bits.size() && bits[static_cast<std::size_t>(n)];
        if (allSet)
            return;
        writeXMLOpenTag(file, element);
        for (int n = 1; n <= wellCount; ++n)
            if (static_cast<std::size_t>(n) <= bits.size() && bits[static_cast<std::size_t>(n - 1)])
                writeXMLString(file, XmlEntity, getWellName(n));
        writeXMLCloseTag(file, element);
    };
    writeWellSet(XmlShowWells, wellShown);
    writeWellSet(XmlWellBlanking, wellSelected);

    writeXMLOpenTag(file, XmlIJKSlices);
    for (int g = 0; g < geometryCount; ++g) {
        const GridGeometry* geometry = getGeometry(g);
        writeXMLInt(file, XmlGrid, g);
        for (int axis = 1; axis <= 3; ++axis) {
            writeXMLInt(file, XmlAxis, axis);
            std::vector<std::int32_t> planes;
            if (geometry)
                geometry->collectCellIndices(axis, planes);
            for (std::int32_t plane : planes)
                writeXMLInt(file, XmlViewPlane, plane);
        }
    }
    writeXMLCloseTag(file, XmlIJKSlices);

    writeXMLOpenTag(file, XmlIJKBlanking);
    writeXMLBool(file, XmlInvert, getController().getDisplaySettings().invertIjkBlanking);
    for (int g = 0; g < geometryCount; ++g) {
        std::int32_t box[6] = {1, 0, 1, 0, 1, 0};
        if (const GridGeometry* geometry = getGeometry(g))
            geometry->getDisplayBox(box);
        char text[160];
        std::snprintf(text, sizeof(text), "%d, %d, %d, %d, %d, %d, %d", g, box[0], box[1], box[2], box[3], box[4],
                      box[5]);
        writeXMLString(file, XmlData, text);
    }
    writeXMLCloseTag(file, XmlIJKBlanking);

    writeSlices(file, XmlArbSlicesX);
    writeSlices(file, XmlArbSlices);

    writeXMLOpenTag(file, XmlLGRs);
    for (std::size_t g = 0; g < geometryDisplayPosition.size(); ++g)
        if (geometryDisplayPosition[g] > 0)
            writeXMLInt(file, XmlGrid, static_cast<int>(g));
    writeXMLCloseTag(file, XmlLGRs);

    writeXMLOpenTag(file, XmlFaults);
    std::vector<std::string> activeFaults;
    getFaultData()->getActiveFaultNames(activeFaults);
    for (const std::string& name : activeFaults)
        writeXMLString(file, XmlName, name);
    FaultConstraints::getInstance().writeActive(file);
    writeXMLCloseTag(file, XmlFaults);

    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    const int colours = options.getColorCount();
    const auto colourName = [&](int option) {
        return colours < 1 ? std::string("ERROR")
                           : colorDisplayName(0, std::clamp(options.getOption(option), 1, colours));
    };
    writeXMLOpenTag(file, XmlNNCOptions);
    writeXMLInt(file, XmlFaces, std::clamp(options.getOption(OptionNncFaces), 1, 3));
    writeXMLInt(file, XmlColor1, std::clamp(options.getOption(OptionNncColor1), 1, colours + 1));
    writeXMLInt(file, XmlColor2, std::clamp(options.getOption(OptionNncColor2), 1, colours + 1));
    writeXMLInt(file, XmlFillMode, std::clamp(options.getOption(OptionNncFillMode), 1, 3));
    writeXMLString(file, XmlFillColor, colourName(OptionNncFillColor));
    writeXMLString(file, XmlColor, colourName(OptionFaultColor));
    writeXMLDouble(file, XmlLineThickness, options.getOption(OptionFaultLineThickness) * 0.01, -1);
    const NncPropertyRecord& nnc = dataRecord->nncProperties;
    if (!nnc.names.empty()) {
        const auto at = std::find(nnc.names.begin(), nnc.names.end(), nnc.currentName);
        writeXMLInt(file, XmlVariable,
                    nnc.currentName.empty() || at == nnc.names.end() ? 0 : static_cast<int>(at - nnc.names.begin()));
    }
    writeXMLCloseTag(file, XmlNNCOptions);

    writeXMLOpenTag(file, XmlQuickOptions);
    writeXMLInt(file, XmlGrid, quickGeometry);
    writeXMLDouble(file, XmlMin, quickRangeMin, -1);
    writeXMLDouble(file, XmlMax, quickRangeMax, -1);
    writeXMLInt(file, XmlXPos, quickI);
    writeXMLInt(file, XmlYPos, quickJ);
    writeXMLInt(file, XmlZPos, quickK);
    // Any part but the fracture selects the matrix cells.
    writeXMLInt(file, XmlDual, quickPorosity == 2 ? 2 : 1);
    writeXMLCloseTag(file, XmlQuickOptions);

    if (distributionPlot1) {
        const DistributionSettings& d = distribution;
        writeXMLOpenTag(file, XmlHistogramOptions);
        writeXMLInt(file, XmlType, d.histogramType);
        writeXMLInt(file, XmlNumColumns, d.histogramBinCount);
        writeXMLBool(file, XmlScale, d.histogramScale);
        writeXMLInt(file, XmlShape, d.crossPlotSymbolIndex);
        writeXMLDouble(file, XmlSize, d.crossPlotSymbolSize, -1);
        writeXMLBool(file, XmlIsFilled, d.crossPlotFilled);
        writeXMLInt(file, XmlFillColor, d.crossPlotColorIndex);
        writeXMLDouble(file, XmlMin, d.histogramUserMin, -1);
        writeXMLDouble(file, XmlMax, d.histogramUserMax, -1);
        writeXMLInt(file, XmlVariable1, d.crossPlotVariables[0]);
        writeXMLInt(file, XmlVariable2, d.crossPlotVariables[1]);
        writeXMLInt(file, XmlVariable3, d.crossPlotVariables[3]);
        writeXMLInt(file, XmlVariable4, d.crossPlotVariables[2]);
        writeXMLInt(file, XmlRangeType, d.histogramRangeMode);
        writeXMLBool(file, XmlColorMap, d.crossPlotColorByVariable);
        writeXMLBool(file, Xml3dPlot, d.crossPlot3D);
        writeXMLInt(file, XmlShow, d.plotCellMode);
        writeXMLBool(file, XmlNormalize, d.histogramNiceBins);
        writeXMLInt(file, XmlMode, d.histogramStatistics);
        writeXMLBool(file, XmlLegend, d.histogramOption);
        writeXMLCloseTag(file, XmlHistogramOptions);
    }

    if (!selectedVariables.empty()) {
        writeXMLOpenTag(file, XmlProbeOptions);
        for (std::int32_t variable : selectedVariables)
            writeXMLInt(file, XmlVariable, variable);
        writeXMLCloseTag(file, XmlProbeOptions);
    }

    writeXMLInt(file, XmlDual, dualPorosity && dataRecord->porosityCombined ? 4 : porosityMask);
    writeXMLInt(file, XmlDelta, deltaFromStep);
    writeXMLCloseTag(file, XmlState);
}

// --- reading -------------------------------------------------------------------------

bool OpGrid::readState(XMLFile& file)
{
    std::fill(wellShown.begin(), wellShown.end(), true);
    std::fill(wellSelected.begin(), wellSelected.end(), true);
    bool slicesXRead = false;
    std::string token;
    int kind = 0;
    while (file.readToken(token, kind)) {
        if (kind == XmlTextToken) {
            const std::string text = trimmedCopy(token, kBlanks);
            if (text.empty())
                continue;
            if (file.currentElement() == XmlDelta)
                deltaFromStep = std::clamp(intOf(text), 0, std::max(timeStepCount - 1, 0));
            else if (file.currentElement() == XmlDual)
                applyStatePorosity(intOf(text));
            continue;
        }
        if (kind == XmlCloseTagToken) {
            if (!file.closeElement(token))
                return false;
            if (xmlKeywordId(token) == XmlState)
                return true;
            continue;
        }
        if (kind != XmlOpenTagToken)
            continue;
        const int element = file.openElement(token);
        bool read = true;
        switch (element) {
        case XmlShowWells:
        case XmlWellBlanking:
            read = readStateWellSet(file, element);
            break;
        case XmlIJKSlices:
            read = readStateSlicePlanes(file);
            break;
        case XmlIJKBlanking:
            read = readStateBlanking(file);
            break;
        case XmlArbSlicesX:
            read = readStateSlices(file, element);
            slicesXRead = true;
            break;
        case XmlArbSlices:
            read = slicesXRead ? ElementReader{file, nullptr}.readTo(element) : readStateSlices(file, element);
            break;
        case XmlLGRs:
            read = readStateRefinements(file);
            break;
        case XmlFaults:
            read = readStateFaults(file);
            break;
        case XmlStreamlines:
            read = ElementReader{file, nullptr}.readTo(element);
            break;
        case XmlNNCOptions:
            read = readStateConnectionOptions(file);
            break;
        case XmlQuickOptions:
            read = readStateQuickOptions(file);
            break;
        case XmlHistogramOptions:
            read = readStateHistogram(file);
            break;
        case XmlProbeOptions:
            read = readStateProbe(file);
            break;
        default:
            break;
        }
        if (!read)
            return false;
    }
    return true;
}

void OpGrid::applyStatePorosity(int value)
{
    const int view = value >= 5 ? 4 : value <= 0 ? 1 : value;
    if (dualPorosity)
        setPorositySelection(view);
}

bool OpGrid::readStateWellSet(XMLFile& file, int element)
{
    std::vector<bool>& bits = element == XmlShowWells ? wellShown : wellSelected;
    std::fill(bits.begin(), bits.end(), false);
    return ElementReader{file, [&](int inner, const std::string& text) {
                             if (inner != XmlEntity)
                                 return true;
                             const int number = findWell(trimmedCopy(text, kBlanks).c_str());
                             if (number >= 1 && static_cast<std::size_t>(number) <= bits.size())
                                 bits[static_cast<std::size_t>(number - 1)] = true;
                             return true;
                         }}
        .readTo(element);
}

bool OpGrid::readStateSlicePlanes(XMLFile& file)
{
    const auto clearFlags = [](GridGeometry* geometry) {
        if (!geometry)
            return;
        for (std::uint32_t n = 0; n < geometry->cells().cellCount(); ++n)
            geometry->cells().cell(n).setSliceFlags(0);
    };
    for (int g = 0; g < geometryCount; ++g) {
        clearFlags(getGeometry(g));
        if (inactiveLoaded)
            clearFlags(getGeometry(g, true));
    }
    const auto markPlane = [](GridGeometry* geometry, int axis, int plane) {
        if (!geometry)
            return;
        const std::uint8_t bit = static_cast<std::uint8_t>(1 << (axis - 1));
        for (std::uint32_t n = 0; n < geometry->cells().cellCount(); ++n) {
            HexCell cell = geometry->cells().cell(n);
            if (cell.getIndex(axis) != plane)
                continue;
            cell.setSliceFlags(cell.isActive() ? static_cast<std::uint8_t>(cell.getSliceFlags() | bit) : bit);
        }
    };
    int geometry = -1;
    int axis = 0;
    return ElementReader{file, [&](int element, const std::string& text) {
                             const int value = intOf(trimmedCopy(text, kBlanks));
                             if (element == XmlGrid) {
                                 geometry = value >= 0 && value < geometryCount ? value : -1;
                             } else if (element == XmlAxis) {
                                 axis = value >= 1 && value <= 3 ? value : 0;
                             } else if (element == XmlViewPlane && geometry >= 0 && axis > 0) {
                                 markPlane(getGeometry(geometry), axis, value);
                                 if (inactiveLoaded)
                                     markPlane(getGeometry(geometry, true), axis, value);
                             }
                             return true;
                         }}
        .readTo(XmlIJKSlices);
}

bool OpGrid::readStateBlanking(XMLFile& file)
{
    return ElementReader{file, [&](int element, const std::string& text) {
                             if (element == XmlInvert) {
                                 getController().setInvertIjkBlanking(parseXMLBool(text));
                             } else if (element == XmlData) {
                                 std::vector<std::string> fields;
                                 if (splitString(text, fields, ",") != 7)
                                     return true;
                                 const int g = intOf(fields[0]);
                                 if (g < 0 || g >= geometryCount)
                                     return true;
                                 int box[6];
                                 for (int n = 0; n < 6; ++n)
                                     box[n] = intOf(fields[static_cast<std::size_t>(n + 1)]);
                                 if (GridGeometry* geometry = getGeometry(g))
                                     geometry->setDisplayBox(box[0], box[1], box[2], box[3], box[4], box[5]);
                                 if (inactiveLoaded)
                                     if (GridGeometry* twin = getGeometry(g, true))
                                         twin->setDisplayBox(box[0], box[1], box[2], box[3], box[4], box[5]);
                             }
                             return true;
                         }}
        .readTo(XmlIJKBlanking);
}

bool OpGrid::readStateSlices(XMLFile& file, int element)
{
    arbSlices.clear();
    sliceSegmentGeometries.clear();
    return ElementReader{file, [&](int inner, const std::string& text) {
                             if (inner != XmlData)
                                 return true;
                             std::vector<std::string> fields;
                             const std::size_t count = splitString(text, fields, ",");
                             if (count < 5)
                                 return true;
                             bool shown = true;
                             bool selected = true;
                             if (count == 6) {
                                 shown = selected = intOf(fields[5]) != 0;
                             } else if (count >= 7) {
                                 shown = intOf(fields[5]) != 0;
                                 selected = intOf(fields[6]) != 0;
                             }
                             if (count == 5)
                                 file.reportLineError();
                             arbSlices.addSlice(fields[0], doubleOf(fields[1]), doubleOf(fields[2]),
                                                doubleOf(fields[3]), doubleOf(fields[4]), shown, selected);
                             return count != 5;
                         }}
        .readTo(element);
}

bool OpGrid::readStateRefinements(XMLFile& file)
{
    std::fill(geometryDisplayPosition.begin(), geometryDisplayPosition.end(), 0);
    return ElementReader{file, [&](int element, const std::string& text) {
                             if (element != XmlGrid)
                                 return true;
                             const int g = intOf(trimmedCopy(text, kBlanks));
                             if (g < 0 || g >= geometryCount
                                 || static_cast<std::size_t>(g) >= geometryDisplayPosition.size())
                                 return true;
                             const auto at = std::find(geometryOrder.begin(), geometryOrder.end(), g);
                             geometryDisplayPosition[static_cast<std::size_t>(g)] =
                                 at == geometryOrder.end() ? 0 : static_cast<std::int32_t>(at - geometryOrder.begin()) + 1;
                             return true;
                         }}
        .readTo(XmlLGRs);
}

bool OpGrid::readStateFaults(XMLFile& file)
{
    std::vector<std::string> names;
    ElementReader reader{file, [&](int element, const std::string& text) {
                             if (element == XmlName) {
                                 const std::string name = trimmedCopy(text, kBlanks);
                                 if (!name.empty())
                                     names.push_back(name);
                             }
                             return true;
                         }};
    reader.onOpen = [&](int element) {
        if (element != XmlFaultConstraints)
            return true;
        return FaultConstraints::getInstance().readActive(file);
    };
    if (!reader.readTo(XmlFaults))
        return false;
    getFaultData()->activateFaults(names);
    return true;
}

bool OpGrid::readStateConnectionOptions(XMLFile& file)
{
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    const int colours = options.getColorCount();
    return ElementReader{file, [&](int element, const std::string& text) {
                             const std::string value = upperTrimmed(text);
                             switch (element) {
                             case XmlFaces:
                                 options.storeOption(OptionNncFaces, std::clamp(intOf(value), 1, 3));
                                 break;
                             case XmlColor1:
                                 options.storeOption(OptionNncColor1, std::clamp(intOf(value), 1, colours + 1));
                                 break;
                             case XmlColor2:
                                 options.storeOption(OptionNncColor2, std::clamp(intOf(value), 1, colours + 1));
                                 break;
                             case XmlFillMode:
                                 options.setOption(OptionNncFillMode, intOf(value));
                                 break;
                             case XmlFillColor:
                                 options.setOption(OptionNncFillColor, options.findColorIndex(0, value));
                                 break;
                             case XmlColor:
                                 options.setOption(OptionFaultColor, options.findColorIndex(0, value));
                                 break;
                             case XmlLineThickness:
                                 options.setOption(OptionFaultLineThickness, static_cast<int>(doubleOf(value) * 100.01));
                                 break;
                             case XmlVariable:
                                 selectNncProperty(intOf(value));
                                 break;
                             default:
                                 break;
                             }
                             return true;
                         }}
        .readTo(XmlNNCOptions);
}

bool OpGrid::readStateQuickOptions(XMLFile& file)
{
    int ni = 1, nj = 1, nk = 1;
    // An I of 0 or less means no probed cell and is kept as 0, and so is a J
    // or K of 0 or less without a cell; other indices are clamped to the
    // geometry's size.
    const auto index = [&](const std::string& text, int count) {
        const int value = intOf(text);
        return value <= 0 && quickI == 0 ? 0 : std::clamp(value, 1, std::max(count, 1));
    };
    return ElementReader{file, [&](int element, const std::string& text) {
                             switch (element) {
                             case XmlGrid: {
                                 const int g = intOf(text);
                                 if (g >= 0 && g < geometryCount && getGeometry(g)) {
                                     quickGeometry = g;
                                     getGeometry(g)->getDimensions(ni, nj, nk);
                                 }
                                 break;
                             }
                             case XmlXPos:
                                 quickI = intOf(text) <= 0 ? 0 : std::clamp(intOf(text), 1, std::max(ni, 1));
                                 break;
                             case XmlYPos:
                                 quickJ = index(text, nj);
                                 break;
                             case XmlZPos:
                                 quickK = index(text, nk);
                                 break;
                             case XmlMin:
                                 quickRangeMin = doubleOf(text);
                                 break;
                             case XmlMax:
                                 quickRangeMax = doubleOf(text);
                                 break;
                             case XmlDual:
                                 quickPorosity = intOf(text) == 2 ? 2 : 1;
                                 break;
                             default:
                                 break;
                             }
                             return true;
                         }}
        .readTo(XmlQuickOptions);
}

bool OpGrid::readStateHistogram(XMLFile& file)
{
    DistributionSettings& d = distribution;
    const int variables = std::max(gridVariableCount + derivedVariableCount, 1);
    return ElementReader{file, [&](int element, const std::string& text) {
                             const int number = intOf(text);
                             switch (element) {
                             case XmlType:
                                 setHistogramType(number);
                                 break;
                             case XmlNumColumns:
                                 setHistogramBinCount(number);
                                 break;
                             case XmlScale:
                                 d.histogramScale = parseXMLBool(text);
                                 break;
                             case XmlShape:
                                 setCrossPlotSymbolIndex(number);
                                 break;
                             case XmlSize:
                                 setCrossPlotSymbolSize(doubleOf(text));
                                 break;
                             case XmlIsFilled:
                                 d.crossPlotFilled = parseXMLBool(text);
                                 break;
                             case XmlFillColor:
                                 setCrossPlotColorIndex(number);
                                 break;
                             case XmlMin:
                                 setHistogramUserMin(doubleOf(text));
                                 break;
                             case XmlMax:
                                 setHistogramUserMax(doubleOf(text));
                                 break;
                             case XmlVariable1:
                                 d.crossPlotVariables[0] = std::clamp(number, 1, variables);
                                 break;
                             case XmlVariable2:
                                 d.crossPlotVariables[1] = std::clamp(number, 1, variables);
                                 break;
                             case XmlVariable3:
                                 d.crossPlotVariables[3] = std::clamp(number, 1, variables);
                                 break;
                             case XmlVariable4:
                                 d.crossPlotVariables[2] = std::clamp(number, 1, variables);
                                 break;
                             case XmlRangeType:
                                 d.histogramRangeMode = number >= 0 && number <= 3 ? number : 0;
                                 break;
                             case XmlColorMap:
                                 d.crossPlotColorByVariable = parseXMLBool(text);
                                 break;
                             case Xml3dPlot:
                                 d.crossPlot3D = parseXMLBool(text);
                                 break;
                             case XmlShow:
                                 d.plotCellMode = number >= 0 && number <= 2 ? number : 2;
                                 break;
                             case XmlNormalize:
                                 d.histogramNiceBins = parseXMLBool(text);
                                 break;
                             case XmlMode:
                                 d.histogramStatistics = number >= 0 && number <= 3 ? number : 2;
                                 break;
                             case XmlLegend:
                                 d.histogramOption = parseXMLBool(text);
                                 break;
                             default:
                                 break;
                             }
                             return true;
                         }}
        .readTo(XmlHistogramOptions);
}

bool OpGrid::readStateProbe(XMLFile& file)
{
    selectedVariables.clear();
    return ElementReader{file, [&](int element, const std::string& text) {
                             const int variable = intOf(trimmedCopy(text, kBlanks));
                             if (element == XmlVariable && variable >= 0 && variable < gridVariableCount)
                                 selectedVariables.push_back(variable);
                             return true;
                         }}
        .readTo(XmlProbeOptions);
}

// --- the 2D plot (project files) ------------------------------------------------------

namespace {

// Views 4 to 8 fold onto the directions 1 to 3.
int directionOfView(int view)
{
    return view > 3 ? (view - 4) % 3 + 1 : view;
}

} // namespace

void OpGrid::write2DPlotState(FileAbstract& file, int orientation)
{
    writeXMLOpenTag(file, Xml2dPlot);
    const std::shared_ptr<LgrMap> map = getPlaneState(directionOfView(orientation) - 1);
    for (int g = 0; g < geometryCount; ++g) {
        const bool have = map && static_cast<std::size_t>(g) < map->entries.size();
        const int shown = have && map->entries[static_cast<std::size_t>(g)].active ? 1 : 0;
        const int plane = have ? map->entries[static_cast<std::size_t>(g)].position : 1;
        writeXMLString(file, Xml2dPlane, std::to_string(g) + "," + std::to_string(shown) + "," + std::to_string(plane));
    }
    writeXMLCloseTag(file, Xml2dPlot);
}

bool OpGrid::read2DPlotState(XMLFile& file, int orientation)
{
    const int direction = directionOfView(orientation);
    const std::shared_ptr<LgrMap> map = getPlaneState(direction - 1);
    return ElementReader{file, [&](int element, const std::string& text) {
                             if (element != Xml2dPlane || !map)
                                 return true;
                             std::vector<std::string> fields;
                             if (splitString(text, fields, ",") != 3)
                                 return true;
                             const int g = intOf(fields[0]);
                             if (g < 0 || g >= geometryCount || static_cast<std::size_t>(g) >= map->entries.size())
                                 return true;
                             LgrMap::Entry& entry = map->entries[static_cast<std::size_t>(g)];
                             entry.active = intOf(fields[1]) != 0;
                             const GridGeometry* geometry = getGeometry(g);
                             const int size = geometry ? geometry->getDimension(direction) : 1;
                             entry.position = std::clamp(intOf(fields[2]), 1, std::max(size, 1));
                             return true;
                         }}
        .readTo(Xml2dPlot);
}

} // namespace vantrexzq
