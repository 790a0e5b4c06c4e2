// The XY side next to the grid controller in the tests: the XY stand-ins
// (plot style options, layout, project) registered, the tests' XY reader,
// an XY data manager and its wells files; and survey wells defined by cells.
#pragma once

#include <zqgrid/GridDataRecord.h>

#include <zqxy/Field.h>
#include <zqxy/XYData.h>

#include <zqxy_testsupport/TestLoader.h>
#include <zqxy_testsupport/TestServices.h>
#include <zqxy_testsupport/XYTestFiles.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <memory>
#include <string>

namespace griddatatest {

// A survey well of two nodes, layers 1 and 2 of column (i, j).
inline vantrexzq::WellDefinition surveyWell(const std::string& name, int i, int j)
{
    vantrexzq::WellDefinition definition;
    definition.name = name;
    definition.nodes = {{i, j, 1, 0}, {i, j, 2, 0}};
    return definition;
}

// Made after the engine fixture's set-up, destroyed before its tear-down.
struct XYSide {
    XYSide() : manager(std::make_unique<vantrexzq::XYData>()) {}
    ~XYSide() { manager->releaseAll(); }

    // Writes xytest::wellsText() to the path and loads it: the new store.
    vantrexzq::Field* loadWells(const std::string& path)
    {
        testsupport::writeFile(path, xytest::wellsText());
        return xytest::loadTestFile(*manager, path);
    }

    xytest::TestLoaders loaders;
    xytest::ScopedUserFolder userFolder;
    xytest::TestPlotStyle style;
    xytest::TestLayout layout;
    xytest::TestProject project;
    xytest::Registered<vantrexzq::XYPlotStyleInterface> styleRegistration{&style};
    xytest::Registered<vantrexzq::XYLayoutInterface> layoutRegistration{&layout};
    xytest::Registered<vantrexzq::XYProjectInterface> projectRegistration{&project};
    std::unique_ptr<vantrexzq::XYData> manager;
};

} // namespace griddatatest
