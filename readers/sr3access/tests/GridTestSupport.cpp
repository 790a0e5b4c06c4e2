#include "GridTestSupport.h"

#include <sr3access/core/Dictionary.h>
#include <sr3access/core/GridMetaInformation.h>
#include <sr3access/core/UnitTable.h>

std::shared_ptr<SR3Core::GridDefinition> openGridWithUnits(const std::string& path,
                                                           const sr3fixtures::GridDefinitionSpec& spec,
                                                           const std::string& lengthUnit)
{
    using namespace SR3Core;
    {
        sr3fixtures::FixtureWriter w(path);
        w.gridDefinition(0, spec);
        w.unitsTable(sr3fixtures::FixtureWriter::standardUnits(lengthUnit));
    }
    auto dataFile = std::make_shared<SR3DataFile>(SR3DataFile::Mode::Synchronous);
    const uint32_t id = dataFile->openFile(path, 0);
    auto units = std::make_shared<UnitTable>();
    units->setDictionary(std::make_shared<Dictionary>());
    {
        H5::H5File file(path, H5F_ACC_RDONLY);
        units->read(std::make_shared<H5::Group>(file.openGroup("General")));
    }
    auto grid = std::make_shared<GridDefinition>("SpatialProperties/000000", dataFile, id);
    grid->setMetaInformation(std::make_shared<GridMetaInformation>("SpatialProperties/000000/GRID/", *dataFile, id, units));
    return grid;
}
