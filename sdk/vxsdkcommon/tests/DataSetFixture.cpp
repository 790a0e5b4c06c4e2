#include "DataSetFixture.h"

#include <vxsdkcommon/AppLock.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/StyleValue.h>

using vantrex::sdk::AppLock;

namespace sdkcommontest {

void DataSetTest::SetUp()
{
    EngineTest::SetUp();
    initEngine();
    addPageAndFrame();
}

bool DataSetTest::contourGroupsSeeTheDataSet()
{
    // Group 8 takes variable 1 and gives it back, leaving the style as it was.
    const int before = readInt("GlobalContour", "Var", nullptr, 8);
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    vantrex::toolbox::ArgList args;
    args.appendInt("ContourGroup", 8);
    args.appendInt("Var", 1);
    args.appendInt("LevelInitMode", ContourLevelsInitializationMode_DontResetLevels);
    const bool taken = VexUtilContourSetVariableX(args.getRef()) <= SetValueReturnCode_DuplicateValue;
    if (taken)
        writeInt(before, "GlobalContour", "Var", nullptr, 8);
    return taken;
}

int DataSetTest::readInt(const char* name1, const char* name2, const char* name3, LgIndex_t offset)
{
    int value = -1;
    vantrex::toolbox::StyleValue(name1).getValue(value, offset, -1, name2, name3);
    return value;
}

void DataSetTest::writeInt(int value, const char* name1, const char* name2, const char* name3, LgIndex_t offset)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    ASSERT_LE(vantrex::toolbox::StyleValue(name1).setValue(value, offset, -1, name2, name3),
              SetValueReturnCode_DuplicateValue);
}

} // namespace sdkcommontest
