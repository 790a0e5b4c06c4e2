#pragma once
// Opens the grid definition of a fixture file written from its description.

#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/SR3DataFile.h>

#include "SR3Fixtures.h"

#include <memory>
#include <string>

inline std::shared_ptr<SR3Core::GridDefinition> openGrid(const std::string& path,
                                                         const sr3fixtures::GridDefinitionSpec& spec,
                                                         const std::string& groupPath = "SpatialProperties/000000")
{
    {
        sr3fixtures::FixtureWriter w(path);
        w.gridDefinition(0, spec);
    }
    auto dataFile = std::make_shared<SR3Core::SR3DataFile>(SR3Core::SR3DataFile::Mode::Synchronous);
    const uint32_t id = dataFile->openFile(path, 0);
    return std::make_shared<SR3Core::GridDefinition>(groupPath, dataFile, id);
}

// The same with the file's unit table and the grid's meta information, as the
// results file sets them up.
std::shared_ptr<SR3Core::GridDefinition> openGridWithUnits(const std::string& path,
                                                           const sr3fixtures::GridDefinitionSpec& spec,
                                                           const std::string& lengthUnit = "m");
