#include "EngineFixture.h"

#include <cstdlib>
#include <filesystem>

namespace sdkcommontest {

namespace {

class TempHome {
public:
    TempHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxsdkcommon-home-XXXXXX").string();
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
    std::vector<const char*> argv{"vxsdkcommon_tests"};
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
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
}

} // namespace sdkcommontest
