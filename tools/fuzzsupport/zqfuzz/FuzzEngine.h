// What the fuzz targets over the engine share: a fresh engine for every
// input (message boxes answered without showing, the run's fuzz folder as
// its home), with a page, one frame and a small data set. Targets that use
// it link vxsdkbase.
#pragma once

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <zqfuzz/FuzzFiles.h>

#include <string>

namespace fuzzengine {

using zqfuzz::pathOf;
using zqfuzz::require;
using zqfuzz::writeInput;

inline MessageBoxReply_e answer(const char *, MessageBoxType_e, VexArbParam_t)
{
    return MessageBoxReply_Ok;
}

// A 3 x 2 x 1 ordered zone of X, Y and P.
inline void addDataSet()
{
    StringList_s *names = VexUtilStringListAlloc();
    for (const char *name : {"X", "Y", "P"})
        VexUtilStringListAppendString(names, name);
    require(VexUtilDataSetCreate("Fuzz", names, TRUE) == TRUE);
    VexUtilStringListDealloc(&names);
    require(VexUtilDataSetAddZone("Block", 3, 2, 1, ZoneType_Ordered, nullptr) == TRUE);
    for (VexEntIndex_t var = 1; var <= 3; ++var) {
        FieldData_s *values = VexUtilDataValueGetWritableNativeRef(1, var);
        require(values != nullptr);
        for (LgIndex_t point = 1; point <= 6; ++point)
            VexUtilDataValueSetByRef(values, point, static_cast<double>(var * point));
    }
}

// Drops whatever the last input left and starts the engine again.
inline void freshEngine()
{
    vxsdkbase::testing::resetEngine();
    const std::string home = zqfuzz::folder();
    const char *argv[] = {"vantrexzq", "-h", home.c_str()};
    require(VexEngInit(3, argv, StateModernizationLevel_Latest) == VexEngInitReturnCode_Ok);
    VexEngDialogMessageBoxRegisterCallback(&answer, 0);
    require(VexUtilPageCreateNew() == TRUE);
    require(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0) == TRUE);
    addDataSet();
}

} // namespace fuzzengine
