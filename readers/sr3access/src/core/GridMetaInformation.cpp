#include <sr3access/core/GridMetaInformation.h>

#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/UnitTable.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace SR3Core {

GridMetaInformation::GridMetaInformation(const std::string& groupPath, SR3DataFile& dataFile, uint32_t fileId,
                                         std::shared_ptr<UnitTable> table)
    : unitTable(std::move(table))
{
    const std::string axes = dataFile.readGroupProperty(fileId, groupPath, "GRID-AXES-DIRECTIONS");
    if (!axes.empty()) {
        std::istringstream in(axes);
        in >> axisX >> axisY >> axisZ;
        axesGiven = true;
    }
    rotationDegrees = std::strtod(dataFile.readGroupProperty(fileId, groupPath, "GRID-ROTATION").c_str(), nullptr);
    outputXOffset = std::strtod(dataFile.readGroupProperty(fileId, groupPath, "GRID-XOFFSET").c_str(), nullptr);
    outputYOffset = std::strtod(dataFile.readGroupProperty(fileId, groupPath, "GRID-YOFFSET").c_str(), nullptr);
    if (unitTable) {
        const double g = unitTable->getLengthConversion(unitTable->getFileLengthUnit()).gain;
        xOffset = outputXOffset / g;
        yOffset = outputYOffset / g;
    } else {
        xOffset = outputXOffset;
        yOffset = outputYOffset;
    }
    lengthGain = internalToOutputLengthGain();
    rotationRadians = rotationDegrees * 0.017453292519943295;
    cosRotation = std::cos(rotationRadians);
    sinRotation = std::sin(rotationRadians);
}

double GridMetaInformation::internalToOutputLengthGain() const
{
    return unitTable ? unitTable->getConversion({4}).gain : 1.0;
}

double GridMetaInformation::volumeGain() const
{
    return unitTable ? unitTable->getConversion({5}).gain : 1.0;
}

double GridMetaInformation::refreshLengthGain()
{
    if (!unitTable || !unitTable->isModified())
        return 0.0;
    lengthGain = internalToOutputLengthGain();
    outputXOffset = lengthGain * xOffset;
    outputYOffset = lengthGain * yOffset;
    return outputXOffset;
}

void GridMetaInformation::transform(double& x, double& y, double& z) const
{
    const double x1 = lengthGain * x;
    const double y1 = lengthGain * y;
    const double z1 = lengthGain * z;
    x = axisX * (cosRotation * x1 + sinRotation * y1) + outputXOffset;
    y = axisY * (cosRotation * y1 - sinRotation * x1) + outputYOffset;
    z = axisZ * z1;
}

} // namespace SR3Core
