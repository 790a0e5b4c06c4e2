// An engine with a page, a frame and a small data set built through the
// engine's own functions.
#pragma once

#include "EngineFixture.h"

#include <vxsdkbase/VexUtil.h>

#include <string>
#include <vector>

namespace sdkcommontest {

struct ZoneSpec {
    const char* name;
    LgIndex_t i, j, k;
    ZoneType_e type;
};

class DataSetTest : public EngineTest {
protected:
    void SetUp() override;

    // A data set with these variables and zones in the current frame; the
    // frame then shows the given plot type.
    void buildDataSet(const std::vector<std::string>& variables, const std::vector<ZoneSpec>& zones,
                      PlotType_e plotType = PlotType_Cartesian3D);
    // Sets the values of a variable in a zone, point by point from 1.
    void setValues(VexEntIndex_t zone, VexEntIndex_t var, const std::vector<double>& values);
    void setPlotType(PlotType_e plotType);
    int readInt(const char* name1, const char* name2, const char* name3 = nullptr, LgIndex_t offset = -1);
    // True when the engine's contour groups take variables of the frame's
    // data set (the map side of the engine must see the data set).
    bool contourGroupsSeeTheDataSet();
    void writeInt(int value, const char* name1, const char* name2, const char* name3 = nullptr,
                  LgIndex_t offset = -1);
};

} // namespace sdkcommontest

#define SDKC_SKIP_UNLESS_CONTOURS_SEE_DATA()                                                             \
    do {                                                                                                 \
        if (!contourGroupsSeeTheDataSet())                                                               \
            GTEST_SKIP() << "the engine's contour groups do not see the frame's data set yet "           \
                            "(VexUtilContourSetVariableX answers \"The frame has no data set.\")";     \
    } while (0)
