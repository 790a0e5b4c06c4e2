// Construction and reset of a grid, its controller, and the defaults of its
// virtual operations.
#include <zqgrid/OpGrid.h>

#include <zqgrid/CompanionVariableRegistry.h>
#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/DetachedGridController.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <zqcorebase/PathUtils.h>

#include <exception>

namespace vantrexzq {

OpGrid::OpGrid() : dataRecord(std::make_unique<GridDataRecord>(*this))
{
    resetState();
    fileNames.assign(kFileNameCount, std::string());
    registerLiveGrid(this);
}

OpGrid::~OpGrid()
{
    // A loaded grid keeps its view for the next time it is opened.
    if (!geometryDisplayPosition.empty()) {
        try {
            saveStateFile();
        } catch (const std::exception&) {
        }
    }
    unregisterLiveGrid(this);
}

void OpGrid::resetState()
{
    sourceInfo.sourceKind = SourceKindGrid;
    gridKind = -1;
    geometryCount = 0;
    isRadial = 0;
    dualPorosity = 0;
    porosityMask = 1;
    porosityMaskChanged = 0;
    saturationVariableIndex = -1;
    timeDecimals = -1;
    nodeToleranceXY = 0.1;
    nodeToleranceZ = 0.1;
    xMin = yMin = zMin = 9.99e99;
    xMax = yMax = zMax = -9.99e99;
    zScale = 1.0;
    translateX = translateY = translateZ = 0.0;
    rotationOriginX = rotationOriginY = 9.99e99;
    rotationAngle = 0.0;
    rotationSin = 0.0;
    rotationCos = 1.0;
    scaleX = scaleY = scaleZ = 1.0;
    wellShown.clear();
    wellSelected.clear();
    geometryNames.clear();
    geometryAliases.clear();
    for (auto& map : planeStates)
        map.reset();
    dataRecord->hasNncData = 0;
}

void OpGrid::setController(GridControllerInterface* owner)
{
    controller = owner;
}

GridControllerInterface& OpGrid::getController()
{
    if (controller)
        return *controller;
    if (!detachedController)
        detachedController = std::make_unique<DetachedGridController>();
    return *detachedController;
}

boost::signals2::connection OpGrid::connectWellNodesChanged(const std::function<void(const WellNodesList&)>& slot)
{
    return wellNodesChanged.connect(slot);
}

bool OpGrid::isVdbSource() const
{
    return gridKind == 4 || gridKind == 10 || gridKind == 11;
}

void OpGrid::resetHook() {}

int OpGrid::createPreprocessedGrid(const std::string&, int, bool)
{
    return 7;
}

std::string OpGrid::getText5() const
{
    return std::string();
}

std::string OpGrid::getFilterText() const
{
    return std::string();
}

std::string OpGrid::getText7() const
{
    return std::string();
}

void OpGrid::setFilterOperator(int) {}

int OpGrid::getFixedVariableCount() const
{
    return kFixedVariableCount;
}

int OpGrid::getGeometryVariableCount() const
{
    return isRadial ? 11 : 9;
}

std::string OpGrid::getFileName1() const
{
    return fileNames[1];
}

std::string OpGrid::getFileName2() const
{
    return fileNames[2];
}

std::string OpGrid::getFileName6() const
{
    return fileNames[6];
}

bool OpGrid::flag14() const
{
    return false;
}

bool OpGrid::flag15() const
{
    return true;
}

void OpGrid::setTimeStep(int step)
{
    setTimeStepIndex(step - 1);
}

void OpGrid::setTimeStepIndex(int index)
{
    currentStep = index;
    loadTimeStep(index);
}

std::string OpGrid::getFixedVariableName(int number) const
{
    static const char* const names[kFixedVariableCount] = {"X",     "Y", "Z (Depth)", "WELL/CELL", "I",
                                                           "J",     "K", "BLANK",     "CHILD",     "R",
                                                           "THETA", "PIEWEDGE", "PIESIZE"};
    return number >= 1 && number <= kFixedVariableCount ? names[number - 1] : "ERROR";
}

void OpGrid::setFilter(const std::string&, double, int) {}

std::string OpGrid::getPreprocessedWellFileName(const std::string& path) const
{
    return replaceExtension(path, "zqwell");
}

std::string OpGrid::getPreprocessedGridFileName(const std::string& path) const
{
    return derivedFileLocation(replaceExtension(path, "zqgrid"));
}

bool OpGrid::isPreprocessedGridValid(const GridLoadOptions&, int) const
{
    return true;
}

void OpGrid::setPorosityMask(int mask)
{
    if (!dualPorosity) {
        porosityMask = 1;
        return;
    }
    if (mask != porosityMask)
        porosityMaskChanged = 1;
    porosityMask = mask;
}

int OpGrid::getPorosityMask() const
{
    return dualPorosity ? porosityMask : 1;
}

void OpGrid::getNodeTolerances(double& xy, double& z) const
{
    xy = nodeToleranceXY;
    z = nodeToleranceZ;
}

void OpGrid::getGridExtents(double minimum[3], double maximum[3]) const
{
    minimum[0] = xMin;
    minimum[1] = yMin;
    minimum[2] = zMin;
    maximum[0] = xMax;
    maximum[1] = yMax;
    maximum[2] = zMax;
}

} // namespace vantrexzq
