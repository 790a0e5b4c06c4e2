#include "PlotFixture.h"

#include <zqxy/Collection.h>
#include <zqxy/Field.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileIOError.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

using namespace vantrexzq;

namespace plottest {

// ---- reader -------------------------------------------------------------------------

void TextLoader::load(const XYLoadOptions& options, Field* store)
{
    FileAbstract file;
    if (!file.open(options.path, "r"))
        throw FileIOError(1);
    Collection* collection = nullptr;
    XYEntity* entity = nullptr;
    int axes = 0;
    std::string line;
    while (file.readLineText(line)) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#')
            continue;
        if (word == "KIND") {
            int kind = 0;
            std::string axesWord;
            if (!(words >> kind >> axesWord >> axes))
                throw FileIOError(14);
            bool added = false;
            collection = store->findOrAddCollection(kind, added);
            collection->setInitialRowCount(4);
            entity = nullptr;
        } else if (word == "VARS" && collection) {
            std::vector<std::string> names;
            std::vector<std::string> units;
            for (std::string item; words >> item;) {
                const std::size_t colon = item.find(':');
                names.push_back(item.substr(0, colon));
                units.push_back(colon == std::string::npos ? "" : item.substr(colon + 1));
            }
            if (names.empty() || !collection->setVariableCount(static_cast<int>(names.size())))
                throw FileIOError(14);
            collection->setVariableNames(names);
            collection->setAllVariableUnits(units);
            for (int v = 0; v < axes; ++v)
                collection->setVariableFlag(v);
        } else if (!collection) {
            throw FileIOError(14);
        } else if (word == "ENTITY") {
            std::string name;
            std::getline(words >> std::ws, name);
            bool added = false;
            entity = collection->findOrAddEntity(name, added);
        } else if (entity) {
            XYValueRow row = entity->appendRow();
            std::istringstream values(line);
            double value = 0.0;
            for (int v = 0; values >> value; ++v)
                row.setValue(v, value);
        } else {
            throw FileIOError(14);
        }
    }
    store->buildRftLists();
    if (!options.appendToExisting)
        store->prepareWorkingLists();
}

// ---- style stand-in ----------------------------------------------------------------------

int TestStyle::lineColor(const std::string& name)
{
    if (name.size() > 2 && name.compare(0, 2, "ST") == 0 &&
        name.find_first_not_of("0123456789", 2) == std::string::npos)
        return 1 + (std::stoi(name.substr(2)) - 1) % 6;
    const auto found = lineColors.find(name);
    if (found != lineColors.end())
        return found->second;
    const int color = 1 + static_cast<int>(lineColors.size()) % 6;
    lineColors.emplace(name, color);
    return color;
}

int TestStyle::option(int index) const
{
    const auto found = options.find(index);
    return found == options.end() ? 0 : found->second;
}

int TestStyle::findVariable(const std::string& name) const
{
    const auto found = variables.find(name);
    return found == variables.end() ? 0 : 1 + static_cast<int>(std::distance(variables.begin(), found));
}

double TestStyle::variableScale(const std::string& name) const
{
    if (name == "TIME" || name == "DATE")
        return 1.0;
    const auto found = variables.find(name);
    return found == variables.end() || found->second.divisor == 0.0 ? 1.0 : found->second.divisor;
}

std::string TestStyle::variableLongName(const std::string& name) const
{
    const auto found = variables.find(name);
    return found == variables.end() || found->second.longName.empty() ? name : found->second.longName;
}

XYVariableStyle TestStyle::variableInfo(const std::string& name)
{
    return variables[name];
}

void TestStyle::variableRange(const std::string& name, double& minimum, double& maximum, double& spacing, bool)
{
    const XYVariableStyle& entry = variables[name];
    minimum = entry.rangeMin;
    maximum = entry.rangeMax;
    spacing = entry.gridSpacing;
}

int TestStyle::addVariable(const std::string& name, int)
{
    variables[name];
    return findVariable(name);
}

bool TestStyle::activateFrame(int number)
{
    if (frames.empty())
        frames.push_back(VexUtilFrameGetUniqueID());
    const int index = number <= 0 ? 0 : number - 1;
    if (index >= static_cast<int>(frames.size()) || frames[index] == 0)
        return false;
    return VexUtilFramePopByUniqueID(frames[index]) == TRUE;
}

void TestStyle::deleteFrame(int number)
{
    if (number < 1 || number > static_cast<int>(frames.size()) || frames[number - 1] == 0)
        return;
    if (VexUtilFramePopByUniqueID(frames[number - 1]) == TRUE && VexUtilFrameGetCount() > 1)
        VexUtilFrameDeleteTop();
    frames[number - 1] = 0;
}

int TestStyle::rebuildFrames(bool multiFrame, int)
{
    if (frames.empty())
        frames.push_back(VexUtilFrameGetUniqueID());
    int wanted = 1;
    if (multiFrame && option(144) == 3)
        wanted = std::max(1, option(145) * option(146));
    while (static_cast<int>(frames.size()) < wanted) {
        VexUtilFrameCreateNew(FALSE, 0, 0, 1, 1);
        frames.push_back(VexUtilFrameGetUniqueID());
    }
    layoutGrid(wanted == 1 ? 1 : option(145), wanted == 1 ? 1 : option(146));
    return wanted;
}

void TestStyle::forgetXYFrame(int position)
{
    if (position >= 0 && position < static_cast<int>(frames.size()))
        frames.erase(frames.begin() + position);
}

void TestStyle::restoreAnnotations(int kind, bool skip)
{
    calls.push_back("restoreAnnotations " + std::to_string(kind) + (skip ? " skip" : ""));
}

void TestStyle::clearLinePlot()
{
    VexUtilFrameSetPlotType(PlotType_XYLine);
    const VexEntIndex_t count = VexUtilLineMapGetCount();
    if (count > 0) {
        vantrex::toolbox::Set maps;
        for (VexEntIndex_t map = 1; map <= count; ++map)
            maps.add(map);
        VexUtilLineMapDelete(maps.getRef());
    }
    calls.push_back("clearLinePlot");
}

bool TestStyle::applyLineMapStyle(const std::string& name, Set_s* lineMaps, int styleIndex)
{
    VexUtilLineMapSetLine("Color", lineMaps, 0, lineColor(name));
    VexUtilLineMapSetLine("LineThickness", lineMaps, 0.4, 0);
    VexUtilLineMapSetSymbol("Show", lineMaps, 0, 0);
    calls.push_back("style " + name + " " + std::to_string(styleIndex));
    return true;
}

void TestStyle::applyXYAxisStyle(char direction, const std::array<double, 6>&, const std::array<double, 6>&)
{
    calls.push_back(std::string("axisStyle ") + direction);
}

void TestStyle::setAxisRangeRounded(char direction, int axis, double minimum, double maximum, bool snap,
                                    bool date)
{
    double low = minimum;
    double high = maximum;
    date ? niceDateAxisRange(low, high) : niceAxisRange(low, high, 5);
    if (snap || !(minimum < maximum)) {
        minimum = low;
        maximum = high;
    }
    setXYAxisRange(direction, axis, minimum, maximum);
    calls.push_back(std::string("rounded ") + direction + std::to_string(axis) + (date ? " date" : ""));
}

void TestStyle::setAxisRangeWithSpacing(char direction, int axis, double minimum, double maximum, double, double)
{
    setXYAxisRange(direction, axis, minimum, maximum);
}

void TestStyle::setAxisLogRange(char direction, int axis, double minimum, double maximum)
{
    setXYAxisCoordScale(direction, axis, 1);
    setXYAxisRange(direction, axis, std::max(minimum, 1e-3), maximum);
    calls.push_back(std::string("log ") + direction + std::to_string(axis));
}

bool TestStyle::newPageLayout(int frameCount)
{
    if (!VexUtilNewLayout())
        return false;
    const VexUniqueID_t initial = VexUtilFrameGetUniqueID();
    frames.clear();
    for (int i = 1; i <= frameCount; ++i) {
        if (!VexUtilFrameCreateNew(FALSE, 0, 0, 1, 1))
            return false;
        VexUtilFrameSetName(("Plot" + std::to_string(i)).c_str());
        frames.push_back(VexUtilFrameGetUniqueID());
    }
    if (frameCount > 0)
        VexUtilFrameDeleteByUniqueID(initial);
    options[152] = 0;
    calls.push_back("newPageLayout " + std::to_string(frameCount));
    return true;
}

int TestStyle::addXYFrame()
{
    if (frames.size() >= 100)
        return 0;
    if (!VexUtilFrameCreateNew(FALSE, 0, 0, 1, 1))
        return 0;
    frames.push_back(VexUtilFrameGetUniqueID());
    return static_cast<int>(frames.size());
}

int TestStyle::currentFrameIndex() const
{
    const VexUniqueID_t current = VexUtilFrameGetUniqueID();
    for (std::size_t n = 0; n < frames.size(); ++n)
        if (frames[n] == current)
            return static_cast<int>(n) + 1;
    return 0;
}

void TestStyle::layoutBest(int count)
{
    int columns = 1;
    while (columns * columns < count)
        ++columns;
    layoutGrid((count + columns - 1) / columns, columns);
    calls.push_back("layoutBest " + std::to_string(count));
}

void TestStyle::layoutGrid(int rows, int columns)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    const double width = 10.0 / columns;
    const double height = 8.0 / rows;
    for (std::size_t n = 0; n < frames.size(); ++n) {
        if (frames[n] == 0 || VexUtilFramePopByUniqueID(frames[n]) != TRUE)
            continue;
        const int row = static_cast<int>(n) / columns;
        const int column = static_cast<int>(n) % columns;
        VexUtilFrameSetPosAndSize(0.25 + column * width, 0.25 + row * height, width, height);
    }
    calls.push_back("layoutGrid " + std::to_string(rows) + "x" + std::to_string(columns));
}

int TestStyle::createFrameLayout(int count, int mode, double fraction, bool, int)
{
    newPageLayout(count);
    layoutGrid(1, count);
    calls.push_back("frameLayout " + std::to_string(count) + " " + std::to_string(mode) + " " +
                    std::to_string(fraction));
    return count;
}

std::string TestStyle::variableLabel(const std::string& name)
{
    const auto found = labels.find(name);
    return found == labels.end() ? "" : found->second;
}

bool TestStyle::setContourGroupStyle(int group, const std::string& variable, bool reverse, int, bool)
{
    calls.push_back("contourStyle " + std::to_string(group) + " " + variable + (reverse ? " reversed" : ""));
    return true;
}

// ---- fixture ------------------------------------------------------------------------------

void PlotFixture::SetUp()
{
    EngineTest::SetUp();
    initEngine();
    addPageAndFrame();
    m_dir = std::make_unique<testsupport::TempDir>("plotdata");
    m_loader = std::make_unique<ScopedLoaderRegistration>(
        6, [](Field*) { return std::unique_ptr<XYLoaderInterface>(new TextLoader()); });
    styleRegistration = std::make_unique<Registered<XYPlotStyleInterface>>(&style);
    layoutRegistration = std::make_unique<Registered<PlotLayoutStyleInterface>>(&style);
    setCurrentPlotKind(0);
    data = std::make_unique<XYData>();
}

void PlotFixture::TearDown()
{
    data.reset();
    layoutRegistration.reset();
    styleRegistration.reset();
    m_loader.reset();
    setCurrentPlotKind(0);
    m_dir.reset();
    EngineTest::TearDown();
}

std::string PlotFixture::writeData(const std::string& name, const std::string& text) const
{
    const std::string path = m_dir->file(name);
    testsupport::writeFile(path, text);
    return path;
}

Field* PlotFixture::loadText(const std::string& name, const std::string& text)
{
    const std::string path = writeData(name, text);
    bool appended = false;
    bool noToAll = false;
    const int status =
        data->loadFile(6, path, "", 0, false, false, false, false, false, false, appended, noToAll, false);
    if (status != 0) {
        ADD_FAILURE() << path << " did not load: status " << status;
        return nullptr;
    }
    return data->getDataSetAt(data->getDataSetCount() - 1);
}

std::string PlotFixture::wellsText(double scale)
{
    const auto row = [scale](double time, double date, double opr, double wpr, double cop) {
        std::ostringstream text;
        text << time << " " << std::fixed << date << " " << opr * scale << " " << wpr * scale << " " << cop * scale
             << "\n";
        return text.str();
    };
    std::string text = "KIND 1 AXES 2\nVARS TIME:DAYS DATE OPR:STB/D WPR:STB/D COP:STB\n";
    text += "ENTITY P1\n" + row(0, 2451911, 100, 10, 0) + row(31, 2451942, 80, 20, 3100) +
            row(59, 2451970, 60, 30, 5340);
    text += "ENTITY P2\n" + row(0, 2451911, 50, 5, 0) + row(31, 2451942, 40, 10, 1550) +
            row(59, 2451970, 30, 15, 2670);
    text += "KIND 16 AXES 2\nVARS TIME:DAYS DATE OPR:STB/D WPR:STB/D COP:STB\n";
    text += "ENTITY FIELD\n" + row(0, 2451911, 150, 15, 0) + row(31, 2451942, 120, 30, 4650) +
            row(59, 2451970, 90, 45, 8010);
    return text;
}

VexEntIndex_t addCellZone(const std::string& name, int cells, int columns,
                          const std::map<int, std::vector<double>>& cellValues)
{
    const int variables = static_cast<int>(VexUtilDataSetGetNumVars());
    std::vector<std::int32_t> types(static_cast<std::size_t>(variables), FieldDataType_Float);
    std::vector<std::int32_t> locations(static_cast<std::size_t>(variables), ValueLocation_CellCentered);
    locations[0] = locations[1] = ValueLocation_Nodal;
    vantrex::toolbox::ArgList args;
    args.appendString("Name", name.c_str());
    args.appendInt("ZoneType", ZoneType_FEQuad);
    args.appendInt("IMax", 4 * cells);
    args.appendInt("JMax", cells);
    args.appendInt("KMax", 0);
    args.appendArgArray("VarDataType", types.data());
    args.appendArgArray("ValueLocation", locations.data());
    if (!VexUtilDataSetAddZoneX(args.getRef()))
        return 0;
    const VexEntIndex_t zone = VexUtilDataSetGetNumZones();
    NodeMap_s* nodes = VexUtilDataNodeGetWritableRef(zone);
    FieldData_s* xs = VexUtilDataValueGetWritableNativeRef(zone, 1);
    FieldData_s* ys = VexUtilDataValueGetWritableNativeRef(zone, 2);
    for (int c = 0; c < cells; ++c) {
        const double x = c % columns;
        const double y = c / columns;
        const double cornerX[4] = {x, x + 1, x + 1, x};
        const double cornerY[4] = {y, y, y + 1, y + 1};
        for (int corner = 0; corner < 4; ++corner) {
            const LgIndex_t node = 4 * c + corner + 1;
            VexUtilDataNodeSetByRef(nodes, c + 1, corner + 1, node);
            VexUtilDataValueSetByRef(xs, node, cornerX[corner]);
            VexUtilDataValueSetByRef(ys, node, cornerY[corner]);
        }
    }
    for (const auto& [variable, values] : cellValues) {
        FieldData_s* field = VexUtilDataValueGetWritableNativeRef(zone, variable);
        for (std::size_t c = 0; c < values.size(); ++c)
            VexUtilDataValueSetByRef(field, static_cast<LgIndex_t>(c + 1), values[c]);
    }
    return zone;
}

// ---- read-back ------------------------------------------------------------------------------

std::vector<double> zoneValues(VexEntIndex_t zone, VexEntIndex_t variable)
{
    testsupport::EngineLock lock;
    std::vector<double> values;
    const FieldData_s* ref = VexUtilDataValueGetReadableNativeRef(zone, variable);
    const LgIndex_t count = ref ? VexUtilDataValueGetCountByRef(ref) : 0;
    for (LgIndex_t point = 1; point <= count; ++point)
        values.push_back(VexUtilDataValueGetByRef(ref, point));
    return values;
}

std::string zoneName(VexEntIndex_t zone)
{
    testsupport::EngineText name;
    VexUtilZoneGetName(zone, name.out());
    return name.str();
}

std::string variableNameOf(VexEntIndex_t variable)
{
    testsupport::EngineText name;
    VexUtilVarGetName(variable, name.out());
    return name.str();
}

std::string frameName()
{
    testsupport::EngineText name;
    VexUtilFrameGetName(name.out());
    return name.str();
}

std::string lineMapName(VexEntIndex_t map)
{
    testsupport::EngineText name;
    VexUtilLineMapGetNameForFrame(VexUtilFrameGetUniqueID(), map, name.out());
    return name.str();
}

std::vector<std::string> frameTexts()
{
    std::vector<std::string> texts;
    for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
        testsupport::EngineText value;
        VexUtilTextGetString(text, value.out());
        texts.push_back(value.str());
    }
    return texts;
}

MapAssignment assignmentOf(VexEntIndex_t map)
{
    MapAssignment result;
    int32_t xAxis = 0, yAxis = 0;
    FunctionDependency_e dependency{};
    VexUtilLineMapGetAssignment(map, &result.zone, &result.xVar, &result.yVar, &xAxis, &yAxis, &dependency);
    result.xAxis = xAxis;
    result.yAxis = yAxis;
    return result;
}

double axisMinimum(char letter, int axis)
{
    double minimum = 0.0, maximum = 0.0;
    VexUtilAxisGetRange(letter, axis, &minimum, &maximum);
    return minimum;
}

double axisMaximum(char letter, int axis)
{
    double minimum = 0.0, maximum = 0.0;
    VexUtilAxisGetRange(letter, axis, &minimum, &maximum);
    return maximum;
}

// ---- pictures ----------------------------------------------------------------------------------

bool canExportPictures(std::string& reason)
{
    if (!testsupport::engineFunctionIsReal("VexUtilExport")) {
        reason = "VexUtilExport is not available in this engine";
        return false;
    }
    if (const char* display = std::getenv("DISPLAY"); !display || !*display) {
        reason = "the engine draws its pictures with OpenGL: run under a display (xvfb-run)";
        return false;
    }
    return true;
}

QImage exportCurrentFrame(const std::string& path, int width)
{
    testsupport::EngineLock lock;
    VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG);
    VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_CurrentFrame);
    VexUtilExportSetup("ImageWidth", nullptr, 0, width);
    VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(path.c_str()));
    if (VexUtilExport(FALSE) != TRUE) {
        ADD_FAILURE() << vxsdkbase::testing::lastErrorMessage();
        return QImage();
    }
    return QImage(QString::fromStdString(path));
}

QColor basicColor(int index)
{
    unsigned char r = 0, g = 0, b = 0;
    VexUtilColorMapGetBasicColorRGB(index, &r, &g, &b);
    return QColor(r, g, b);
}

ColorPixels pixelsOf(const QImage& image, const QColor& color)
{
    std::vector<std::pair<int, int>> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                60)
                points.emplace_back(x, y);
        }
    ColorPixels result;
    result.count = static_cast<int>(points.size());
    if (points.empty())
        return result;
    result.left = image.width();
    result.top = image.height();
    double sum = 0.0;
    for (const auto& [x, y] : points) {
        result.left = std::min(result.left, x);
        result.right = std::max(result.right, x);
        result.top = std::min(result.top, y);
        result.bottom = std::max(result.bottom, y);
        sum += y;
    }
    result.meanRow = sum / points.size();
    const int third = (result.right - result.left) / 3;
    double leftSum = 0.0, rightSum = 0.0;
    int leftCount = 0, rightCount = 0;
    for (const auto& [x, y] : points) {
        if (x <= result.left + third) {
            leftSum += y;
            ++leftCount;
        } else if (x >= result.right - third) {
            rightSum += y;
            ++rightCount;
        }
    }
    result.leftMeanRow = leftCount ? leftSum / leftCount : 0.0;
    result.rightMeanRow = rightCount ? rightSum / rightCount : 0.0;
    return result;
}

} // namespace plottest
