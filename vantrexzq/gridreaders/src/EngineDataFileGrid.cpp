#include <zqgridreaders/EngineDataFileGrid.h>

#include <zqgrid/GridLoaderFactory.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/Zones.h>

#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vantrexzq {

namespace {

constexpr double kYear2000 = 2451545.0;
constexpr int kYearsFrom2000 = 3;
constexpr double kSameTime = 5e-6;
constexpr double kUnsetCentre = 9.99e15;

using vantrex::toolbox::ArgList;
using vantrex::toolbox::StringList;

} // namespace

VantrexGrid::VantrexGrid() = default;

VantrexGrid::~VantrexGrid() = default;

int VantrexGrid::loadGrid(const GridLoadOptions& options)
{
    if (!fileExists(options.path))
        return 1;
    m_timeMode = kYearsFrom2000;
    m_referenceDay = kYear2000;
    return loadFile(options.path);
}

int VantrexGrid::loadFile(const std::string& path)
{
    BusyLock busy;
    releaseGeometry();
    // A frame of its own for the look at the file, removed whatever comes.
    createFrame(false, 0.0, 0.0, 0.0, 0.0);
    int result = readDataFile(path, true);
    if (result == 0) {
        m_finiteElementZones.clear();
        const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
        for (VexEntIndex_t zone = 1; zone <= zones; ++zone)
            if (VexUtilZoneIsFiniteElement(zone) == TRUE)
                m_finiteElementZones.push_back(zone);
        if (m_finiteElementZones.empty()) {
            result = 25;
        } else {
            setupVariables(collectTimeSteps());
            computeExtents();
            fileNames[1] = path;
            setDepthMode(1);
        }
    }
    VexUtilFrameDeleteTop();
    return result;
}

int VantrexGrid::readDataFile(const std::string& path, bool collapse)
{
    const std::string extension = upperCaseExtension(path);
    bool read = false;
    if (extension == "PLT") {
        const StringList files(path.c_str());
        const ArgList args;
        VexUtilArgListAppendStringList(args.getRef(), "FileNamesOrInstructions", files.getRef());
        args.appendInt("ResetStyle", 1);
        args.appendInt("InitialPlotType", 1);
        if (collapse) {
            args.appendInt("InitialPlotFirstZoneOnly", 1);
            args.appendInt("IncludeText", 0);
            args.appendInt("IncludeGeom", 0);
            args.appendInt("IncludeCustomLabels", 0);
            args.appendInt("CollapseZonesAndVars", 1);
        }
        read = VexUtilDataSetReadX(args.getRef()) == TRUE;
    } else if (extension == "LPK" || extension == "LAY") {
        read = VexUtilOpenLayout(path.c_str(), nullptr, FALSE) == TRUE;
    } else {
        return 5;
    }
    if (!read)
        return 1;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return 25;
    m_dataSetId = VexUtilDataSetGetUniqueID();
    return 0;
}

bool VantrexGrid::collectTimeSteps()
{
    std::vector<double> solutionTimes;
    const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
    for (VexEntIndex_t zone = 1; zone <= zones; ++zone)
        if (VexUtilZoneGetStrandID(zone) > 0)
            solutionTimes.push_back(VexUtilZoneGetSolutionTime(zone));
    if (solutionTimes.empty())
        return false;
    std::sort(solutionTimes.begin(), solutionTimes.end());
    m_times.clear();
    double kept = VexUtilSolutionTimeGetMin() - 1000.0;
    for (const double time : solutionTimes) {
        if (time - kept <= kSameTime)
            continue;
        addTimeStep(time, timeToDate(time));
        m_times.push_back(time);
        kept = time;
    }
    return true;
}

double VantrexGrid::timeToDate(double time) const
{
    return m_timeMode == kYearsFrom2000 ? m_referenceDay + 365.25 * time : m_referenceDay + time;
}

int VantrexGrid::setupVariables(bool hasTimeSteps)
{
    if (VexUtilVarGetNumByAssignment('X') != 1 || VexUtilVarGetNumByAssignment('Y') != 2
        || VexUtilVarGetNumByAssignment('Z') != 3)
        return 25;
    for (int axis = 0; axis < 3; ++axis)
        m_axisNames[axis] = variableName(static_cast<VexEntIndex_t>(axis + 1));
    const VexEntIndex_t variables = VexUtilDataSetGetNumVars();
    for (VexEntIndex_t v = 4; v <= variables; ++v) {
        double minimum = 0.0;
        double maximum = 0.0;
        VexUtilVarGetMinMax(v, &minimum, &maximum);
        const std::string name = variableName(v);
        if (hasTimeSteps)
            addDynamicVariable(name, minimum, maximum, -0.25 * (maximum - minimum), 0.25 * (maximum - minimum));
        else
            addStaticVariable(name, minimum, maximum);
    }
    setSaturationNames("OILNOTUSED", "H2ONOTUSED", "GASNOTUSED", "");
    return 0;
}

void VantrexGrid::computeExtents()
{
    {
        ZQAppLock lock;
        if (VexUtilDataSetIsAvailable() == TRUE) {
            VexUtilVarGetMinMax(1, &xMin, &xMax);
            VexUtilVarGetMinMax(2, &yMin, &yMax);
            VexUtilVarGetMinMax(3, &zMin, &zMax);
        }
    }
    computeDisplayBox();
    if (rotationOriginX > kUnsetCentre) {
        rotationOriginX = (xMin + xMax) * 0.5;
        rotationOriginY = (yMin + yMax) * 0.5;
    }
}

bool VantrexGrid::setZScale(double)
{
    return false;
}

bool VantrexGrid::scale(double, double, double)
{
    return false;
}

bool VantrexGrid::rotate(double)
{
    return false;
}

bool VantrexGrid::translate(double, double, double)
{
    return false;
}

bool VantrexGrid::addVolumeZones()
{
    ZQAppLock lock;
    return readDataFile(fileNames[1], false) == 0;
}

bool VantrexGrid::addPlaneZones()
{
    return false;
}

void VantrexGrid::addBoundaryZones() {}

void VantrexGrid::setTimeStep(int step)
{
    setTimeStepIndex(step - 1);
}

void VantrexGrid::setTimeStepIndex(int index)
{
    ZQAppLock lock;
    currentStep = index;
    if (index < 0 || static_cast<std::size_t>(index) >= m_times.size())
        throw std::out_of_range("invalid vector subscript");
    VexUtilSolutionTimeSetCurrent(m_times[static_cast<std::size_t>(index)]);
}

bool VantrexGrid::zoneMatchesGeometry(int)
{
    return static_cast<std::int64_t>(VexUtilDataSetGetUniqueID()) == m_dataSetId;
}

std::string VantrexGrid::getFixedVariableName(int number) const
{
    return number >= 1 && number <= 3 ? m_axisNames[number - 1] : "ERROR";
}

void VantrexGrid::addZoneToSets(int zone, ZoneSets& sets)
{
    const std::string name = zoneName(static_cast<VexEntIndex_t>(zone));
    if (startsWith(name, "ARBSLICE_"))
        sets.arbSlices.add(zone);
    else if (startsWith(name, "BND_"))
        sets.boundary.add(zone);
    else if (isVolumeZone(static_cast<VexEntIndex_t>(zone)))
        sets.activeGrid.add(zone);
}

int VantrexGrid::readStaticValues(int, int, int, std::vector<float>& values)
{
    values.clear();
    return 0;
}

int VantrexGrid::readDynamicValues(int, int, int, int, std::vector<float>& values)
{
    values.clear();
    return 0;
}

int VantrexGrid::readValues35(int, int, std::vector<float>& values)
{
    values.clear();
    return 0;
}

bool VantrexGrid::loadWellStates(int, const std::shared_ptr<WellStates>&)
{
    return false;
}

float VantrexGrid::getCellValue(int, int, int, int, int, int, int)
{
    return std::numeric_limits<float>::quiet_NaN();
}

float VantrexGrid::getCellValue2(int, int, int, int, int)
{
    return std::numeric_limits<float>::quiet_NaN();
}

void VantrexGrid::loadTimeStep(int) {}

void registerEngineDataFileGridType(GridLoaderFactory& factory)
{
    factory.registerGridType(7, [] { return std::make_unique<VantrexGrid>(); });
}

} // namespace vantrexzq
