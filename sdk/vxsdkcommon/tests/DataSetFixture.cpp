#include "DataSetFixture.h"

#include <vxsdkcommon/AppLock.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/StringList.h>
#include <vxtoolbox/StyleValue.h>

using vantrex::sdk::AppLock;

namespace sdkcommontest {

void DataSetTest::SetUp()
{
    EngineTest::SetUp();
    initEngine();
    addPageAndFrame();
}

void DataSetTest::buildDataSet(const std::vector<std::string>& variables, const std::vector<ZoneSpec>& zones,
                               PlotType_e plotType)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    const vantrex::toolbox::StringList names = vantrex::toolbox::StringList::fromStdList(variables);
    ASSERT_EQ(VexUtilDataSetCreate("test data", names.getRef(), TRUE), TRUE);
    for (const ZoneSpec& z : zones)
        ASSERT_EQ(VexUtilDataSetAddZone(z.name, z.i, z.j, z.k, z.type, nullptr), TRUE) << z.name;
    setPlotType(plotType);
}

void DataSetTest::setValues(VexEntIndex_t zone, VexEntIndex_t var, const std::vector<double>& values)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    FieldData_s* data = VexUtilDataValueGetWritableNativeRef(zone, var);
    ASSERT_NE(data, nullptr);
    for (size_t p = 0; p < values.size(); ++p)
        VexUtilDataValueSetByRef(data, static_cast<LgIndex_t>(p + 1), values[p]);
}

void DataSetTest::setPlotType(PlotType_e plotType)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    ASSERT_LE(VexUtilFrameSetPlotType(plotType), SetValueReturnCode_DuplicateValue);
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
