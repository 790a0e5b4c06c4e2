#include "PreprocessorProgram.h"

#include "PreprocessCommandLine.h"

#include <zqgridreaders/EclipseGrid.h>
#include <zqgridreaders/SensorGrid.h>
#include <zqgridreaders/UtchemGrid.h>

#include <zqgrid/GridFileKinds.h>
#include <zqgrid/GridLoaderFactory.h>
#include <zqgrid/LoaderException.h>
#include <zqgrid/OpGrid.h>
#include <zqgrid/PreprocessReport.h>

#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/StringUtils.h>

#include <exception>
#include <new>

namespace zqpreprocess {

using namespace vantrexzq;

namespace {

void showUsage()
{
    for (const std::string& text : usageTexts())
        preprocessReport("%s", text.c_str());
}

// Kinds whose grid type answers 7 (not offered) when preprocessed.
bool isUnofferedKind(int kind)
{
    return kind == GridFileUtChem || kind == GridFileGeneric || kind == GridFileGrdecl;
}

// Kinds the program makes a grid for.
bool hasGridClass(int kind)
{
    return kind == GridFileEclipse || kind == GridFileSensor || isUnofferedKind(kind)
           || !pendingGridTypeName(kind).empty();
}

int preprocessGrid(const GridLoaderFactory& factory, int kind, const PreprocessSettings& settings)
{
    std::unique_ptr<OpGrid> grid = factory.createGrid(kind);
    if (!grid) {
        if (!isUnofferedKind(kind))
            preprocessReport("%s grids cannot be preprocessed by this version yet.\n",
                             pendingGridTypeName(kind).c_str());
        return 7;
    }
    try {
        return grid->preprocess(loadOptionsOf(settings));
    } catch (const LoaderException& failure) {
        if (failure.getCode() == LoaderException::kMessageCode)
            preprocessReport("%s", failure.getFullMessage().c_str());
        return failure.getCode();
    } catch (const std::bad_alloc&) {
        return 15;
    } catch (const std::exception& failure) {
        setLoaderReaderMessage(failure.what());
        return 33;
    }
}

} // namespace

void registerPreprocessorGridTypes(GridLoaderFactory& factory)
{
    registerGridLibraryTypes(factory);
    registerEclipseGridTypes(factory);
    registerSensorGridType(factory);
    registerUtChemGridType(factory);
}

std::string pendingGridTypeName(int kind)
{
    switch (kind) {
    case GridFileVip: return "VIP map";
    case GridFileVdb:
    case GridFileVdbCase:
    case GridFileVdbCase2: return "VDB";
    case GridFileZrmSr2:
    case GridFileZrmSr3: return "ZRM";
    case GridFileMorvane: return "Morvane";
    default: return std::string();
    }
}

int runPreprocessor(const std::vector<std::string>& arguments)
{
    setMachineByteOrder(nativeByteOrderCode());
    preprocessReport("ZQPreprocessor version 02-20-2013\n\n");
    if (arguments.empty()) {
        showUsage();
        return ExitUsage;
    }
    std::string error;
    const PreprocessSettings settings = parseCommandLine(arguments, error);
    if (!error.empty()) {
        preprocessReport("%s", error.c_str());
        showUsage();
        return ExitUsage;
    }
    if (equalsIgnoreCase(settings.gridFileName, "help") || equalsIgnoreCase(settings.gridFileName, "-help")) {
        showUsage();
        return ExitSuccess;
    }
    GridLoaderFactory factory;
    registerPreprocessorGridTypes(factory);
    int role = EclipseRoleNone;
    const int kind = factory.getGridFileType(settings.gridFileName, role);
    if (!hasGridClass(kind)) {
        preprocessReport("\nUnable to load file %s\n", settings.gridFileName.c_str());
        showUsage();
        return ExitUsage;
    }
    const int result = preprocessGrid(factory, kind, settings);
    if (result == 0) {
        preprocessReport("\nResult: success!");
        return ExitSuccess;
    }
    if (result != LoaderException::kMessageCode)
        preprocessReport("%s", loaderErrorMessage(result).c_str());
    preprocessReport("\nResult: failure.");
    return ExitFailure;
}

} // namespace zqpreprocess
