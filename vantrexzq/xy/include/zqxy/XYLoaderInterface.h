#pragma once
// What the XY data manager, the loader factory and every XY reader agree on:
// the numbering of XY file kinds, the load request, and the loader
// interface. A reader derives from XYLoaderInterface, fills the store it is
// given in load() and reports every failure by throwing FileIOError (a code
// of LoaderErrors.h, or a message of its own). It never adds the store to
// the manager, makes it active or draws.

#include <zqxy/zqxy_export.h>

#include <string>
#include <vector>

namespace vantrexzq {

class Field;

enum XYFileKind : int {
    XYKindUnknown = 0,
    XYKindUnifiedSummary = 1,
    XYKindChearsHistory = 2,
    XYKindChearsCSV = 3,
    XYKindRFT = 4,
    XYKindEclipseUser = 5,
    XYKindGenericASCII = 6,
    XYKindVIP = 7,
    XYKindVIPObserved = 8,
    XYKindLAS = 9,
    XYKindMultiFile = 10,
    XYKindExtract = 11,
    XYKindVDB = 12,
    XYKindVIP_RFT = 13,
    XYKindSensor = 14,
    XYKindWafDsl = 15,
    XYKindWafFrontSim = 16,
    XYKindWafVipDat = 17,
    XYKindWafZq = 18,
    XYKindZrmSr2 = 19,
    XYKindIntersectHist = 21,
    XYKindVdbPlot = 22,
    XYKindUTChem = 23,
    XYKindEpc = 24,
    XYKindZrmSr3 = 25,
    XYKindNotRecognised = 255,
};

// "UnifiedSummary", "ChearsHistory", ... "ZRM" for 19 and 25; "Unknown" for
// 0, 20, 24, 255 and every value without a name.
ZQXY_EXPORT std::string xyFileKindName(int kind);
// RFT files (4, 13) and well-allocation files (15..18).
constexpr bool isRftFileKind(int kind)
{
    return kind == XYKindRFT || kind == XYKindVIP_RFT;
}
constexpr bool isWellAllocationFileKind(int kind)
{
    return kind >= XYKindWafDsl && kind <= XYKindWafZq;
}

// The request handed to a reader; a loaded store keeps a copy.
struct XYLoadOptions {
    // The file (or ".vdb" folder) to read.
    std::string path;
    // Database case name and type (kind 12): type 1 gives the display-name
    // suffix "_obs", 2 "_cr".
    std::string caseName;
    int caseType = 0;
    // Names for readers that can restrict what they read (empty: all).
    std::vector<std::string> variableNames;
    // The store keeps its loader so that it can be reloaded.
    bool keepLoader = false;
    // The file is read into a store that holds another file's data.
    bool appendToExisting = false;
    bool loadDerivedVariables = false;
    // The manager looks for RFT and well-allocation companions afterwards.
    bool loadCompanions = true;
    // The unit choice of ZRM results (the application option "zrmUnits").
    int zrmUnits = 0;
    bool quickLoad = false;
};

class ZQXY_EXPORT XYLoaderInterface {
public:
    virtual ~XYLoaderInterface();
    // Reads options.path into the store; throws FileIOError on failure.
    virtual void load(const XYLoadOptions& options, Field* store) = 0;
    // Reads the store's file again. By default throws FileIOError (code 255)
    // "Reloading is not supported for the active file type.".
    virtual void reload();
};

} // namespace vantrexzq
