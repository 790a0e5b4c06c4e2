// An engine with a page, a frame and a small data set built through the
// engine's own functions.
#pragma once

#include "EngineFixture.h"

#include <vxsdkbase/VexUtil.h>

namespace sdkcommontest {

using testsupport::ZoneSpec;

class DataSetTest : public EngineTest, protected testsupport::DataSetBuilder {
protected:
    void SetUp() override;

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
