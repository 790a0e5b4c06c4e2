#include "EngineFixture.h"

#include <vxsdkcommon/AppLock.h>
#include <vxtoolbox/StringList.h>

#include <cstdint>
#include <filesystem>

using vantrex::sdk::AppLock;

namespace zqcoretest {

namespace {

class TempHome {
public:
    TempHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zqcore-home-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()))
            path = buffer.data();
    }
    ~TempHome()
    {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

MessageBoxReply_e recordMessage(const char* message, MessageBoxType_e type, VexArbParam_t)
{
    EngineTest::shown().push_back({message ? message : "", type});
    return EngineTest::reply();
}

} // namespace

bool engineFunctionIsReal(const std::string& name)
{
    for (const auto& f : vxsdkbase::testing::functionTable()) {
        if (f.name == name)
            return f.real;
    }
    return false;
}

const std::string& tempHome()
{
    static TempHome home;
    return home.path;
}

std::vector<ShownMessage>& EngineTest::shown()
{
    static std::vector<ShownMessage> messages;
    return messages;
}

MessageBoxReply_e& EngineTest::reply()
{
    static MessageBoxReply_e answer = MessageBoxReply_Yes;
    return answer;
}

void EngineTest::SetUp()
{
    vxsdkbase::testing::resetEngine();
    shown().clear();
    reply() = MessageBoxReply_Yes;
}

void EngineTest::TearDown()
{
    vxsdkbase::testing::resetEngine();
}

void EngineTest::initEngine(bool batch)
{
    ASSERT_FALSE(tempHome().empty());
    std::vector<const char*> argv{"zqcore_tests"};
    if (batch)
        argv.push_back("-b");
    argv.push_back("-h");
    argv.push_back(tempHome().c_str());
    ASSERT_EQ(VexEngInit(static_cast<int32_t>(argv.size()), argv.data(), StateModernizationLevel_Latest),
              VexEngInitReturnCode_Ok);
    VexEngDialogMessageBoxRegisterCallback(&recordMessage, 0);
}

void EngineTest::addPageAndFrame()
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
}

void EngineTest::buildDataSet(const std::vector<std::string>& variables, const std::vector<ZoneSpec>& zones,
                              PlotType_e plotType)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    const vantrex::toolbox::StringList names = vantrex::toolbox::StringList::fromStdList(variables);
    ASSERT_EQ(VexUtilDataSetCreate("test data", names.getRef(), TRUE), TRUE);
    for (const ZoneSpec& z : zones)
        ASSERT_EQ(VexUtilDataSetAddZone(z.name, z.i, z.j, z.k, z.type, nullptr), TRUE) << z.name;
    setPlotType(plotType);
}

void EngineTest::setValues(VexEntIndex_t zone, VexEntIndex_t var, const std::vector<double>& values)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    FieldData_s* data = VexUtilDataValueGetWritableNativeRef(zone, var);
    ASSERT_NE(data, nullptr);
    for (size_t p = 0; p < values.size(); ++p)
        VexUtilDataValueSetByRef(data, static_cast<LgIndex_t>(p + 1), values[p]);
}

void EngineTest::setPlotType(PlotType_e plotType)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    ASSERT_LE(VexUtilFrameSetPlotType(plotType), SetValueReturnCode_DuplicateValue);
}

std::vector<std::string> EngineTest::styleEntries(const std::string& start)
{
    std::vector<std::string> found;
    for (const std::string& entry : vxsdkbase::testing::styleStoreEntries()) {
        // "<owner> <key> = <value>"
        const std::size_t space = entry.find(' ');
        if (space == std::string::npos)
            continue;
        const std::string rest = entry.substr(space + 1);
        if (rest.compare(0, start.size(), start) == 0)
            found.push_back(rest);
    }
    return found;
}

StyleWriteLog::StyleWriteLog()
{
    vxsdkbase::testing::startStyleWriteLog();
}

StyleWriteLog::~StyleWriteLog()
{
    vxsdkbase::testing::stopStyleWriteLog();
}

std::vector<std::string> StyleWriteLog::writes() const
{
    return vxsdkbase::testing::styleWriteLog();
}

} // namespace zqcoretest
