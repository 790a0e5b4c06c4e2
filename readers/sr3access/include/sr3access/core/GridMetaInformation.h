#pragma once
// Places the grid in the field's coordinate system: the axis directions, the
// rotation and the two offsets of the grid group, with the length conversion
// from internal to output units.

#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <memory>
#include <string>

namespace SR3Core {

class SR3DataFile;
class UnitTable;

class SR3ACCESS_EXPORT GridMetaInformation {
public:
    GridMetaInformation(const std::string& groupPath, SR3DataFile& dataFile, uint32_t fileId,
                        std::shared_ptr<UnitTable> unitTable);

    // Recomputes the length gain and the output offsets when the unit table
    // was modified and returns the output x offset; 0 and no change otherwise.
    double refreshLengthGain();
    // The gain of volumes from the internal to the output unit (1 without a
    // unit table).
    double volumeGain() const;
    // A node (x, y, z) in internal units to output coordinates.
    void transform(double& x, double& y, double& z) const;

    double axisX = 1.0, axisY = 1.0, axisZ = 1.0;
    bool axesGiven = false;
    double rotationDegrees = 0.0;
    double xOffset = 0.0, yOffset = 0.0;             // internal length unit
    double outputXOffset = 0.0, outputYOffset = 0.0; // output length unit
    double lengthGain = 1.0;
    std::shared_ptr<UnitTable> unitTable;
    double rotationRadians = 0.0;
    double cosRotation = 1.0, sinRotation = 0.0;

private:
    double internalToOutputLengthGain() const;
};

} // namespace SR3Core
