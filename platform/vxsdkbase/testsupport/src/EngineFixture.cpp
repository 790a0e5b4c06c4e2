#include <vxsdkbase_testsupport/EngineFixture.h>

#include <cstdlib>
#include <filesystem>

namespace testsupport {

namespace {

MessageBoxReply_e recordMessage(const char* message, MessageBoxType_e type, VexArbParam_t)
{
    EngineTest::shown().push_back({message ? message : "", type});
    return EngineTest::reply();
}

} // namespace

TempDir::TempDir(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()))
        m_path = buffer.data();
}

TempDir::~TempDir()
{
    std::error_code ec;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ec);
}

const std::string& programHome()
{
    static const TempDir home("vxtest-home");
    return home.path();
}

bool engineFunctionIsReal(const std::string& name)
{
    for (const auto& f : vxsdkbase::testing::functionTable()) {
        if (f.name == name)
            return f.real;
    }
    return false;
}

std::string lastStyleError()
{
    EngineText text;
    *text.out() = VexUtilStyleGetLastErrorString();
    return text.str();
}

void initEngine(const std::string& program, const std::vector<std::string>& options, const std::string& home)
{
    ASSERT_FALSE(home.empty()) << "no home folder for the engine";
    std::vector<std::string> args = {program};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("-h");
    args.push_back(home);
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    ASSERT_EQ(VexEngInit(static_cast<int32_t>(argv.size()), argv.data(), StateModernizationLevel_Latest),
              VexEngInitReturnCode_Ok);
}

void addPageAndFrame()
{
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
}

EngineTest::EngineTest() : EngineTest(Setup()) {}

EngineTest::EngineTest(Setup setup) : m_setup(std::move(setup)) {}

EngineTest::~EngineTest() = default;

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
    vxsdkbase::testing::clearDefaultsReported();
    VexUtilLastErrorMessageClear();
    shown().clear();
    reply() = MessageBoxReply_Yes;
    m_home.reset(new TempDir(m_setup.program + "-home"));
    home_ = m_home->path();
    ASSERT_FALSE(home_.empty());
}

void EngineTest::TearDown()
{
    vxsdkbase::testing::resetEngine();
    m_home.reset();
}

void EngineTest::initEngine(const std::vector<std::string>& options)
{
    testsupport::initEngine(m_setup.program, options, home_);
    if (m_setup.recordMessageBoxes)
        VexEngDialogMessageBoxRegisterCallback(&recordMessage, 0);
}

void EngineTest::initWithFrame()
{
    initEngine();
    addPageAndFrame();
}

void DataSetBuilder::buildDataSet(const std::vector<std::string>& variables, const std::vector<ZoneSpec>& zones,
                              PlotType_e plotType)
{
    EngineLock lock;
    StringList_s* names = VexUtilStringListAlloc();
    ASSERT_NE(names, nullptr);
    for (const std::string& variable : variables)
        VexUtilStringListAppendString(names, variable.c_str());
    const VexBoolean_t created = VexUtilDataSetCreate("test data", names, TRUE);
    VexUtilStringListDealloc(&names);
    ASSERT_EQ(created, TRUE);
    for (const ZoneSpec& z : zones)
        ASSERT_EQ(VexUtilDataSetAddZone(z.name, z.i, z.j, z.k, z.type, nullptr), TRUE) << z.name;
    setPlotType(plotType);
}

void DataSetBuilder::setValues(VexEntIndex_t zone, VexEntIndex_t var, const std::vector<double>& values)
{
    EngineLock lock;
    FieldData_s* data = VexUtilDataValueGetWritableNativeRef(zone, var);
    ASSERT_NE(data, nullptr);
    for (size_t p = 0; p < values.size(); ++p)
        VexUtilDataValueSetByRef(data, static_cast<LgIndex_t>(p + 1), values[p]);
}

void DataSetBuilder::setPlotType(PlotType_e plotType)
{
    EngineLock lock;
    ASSERT_LE(VexUtilFrameSetPlotType(plotType), SetValueReturnCode_DuplicateValue);
}

} // namespace testsupport
