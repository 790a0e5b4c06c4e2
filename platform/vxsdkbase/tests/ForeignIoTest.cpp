// Add-on loaders and writers registered with the engine, and the engine's
// own data files loaded through the classic loader entry point.
#include "DataFixtures.h"

#include <filesystem>
#include <functional>

using namespace vxtest;
namespace fs = std::filesystem;

namespace {

void launch() {}
VexBoolean_t writeNothing(const char *, VexArbParam_t)
{
    return TRUE;
}

VexGenericFunction_pf launcher()
{
    return &launch;
}

int32_t addLoader(const char *name, int32_t version = 1, VexGenericFunction_pf callback = launcher(),
                  VexArbParam_t client = 0)
{
    return VexAppImportRegisterForeignLoader(name, "*.abc *.def", TRUE, 2, FALSE, TRUE, FALSE, version, callback,
                                             client);
}

int32_t addWriter(const char *name, VexDataWriterSelected_pf callback = &writeNothing, VexArbParam_t client = 0)
{
    return VexAppDataSetWriterRegisterForeignWriter(name, "*.csv", callback, client);
}

std::string text(VexBoolean_t (*getter)(int32_t, char **), int32_t index)
{
    EngineText out;
    if (getter(index, out.out()) != TRUE)
        return "(none)";
    return out.str();
}

struct MessageHost {
    std::vector<std::string> errors;
};

MessageBoxReply_e hostMessageBox(const char *message, MessageBoxType_e type, VexArbParam_t client)
{
    if (type == MessageBoxType_Error)
        reinterpret_cast<MessageHost *>(client)->errors.emplace_back(message);
    return MessageBoxReply_Ok;
}

} // namespace

TEST_F(EngineTest, AddOnsRegisterInOrderFromOne)
{
    initEngine();
    EXPECT_EQ(addLoader("Alpha"), 1);
    EXPECT_EQ(addLoader("Headless", 2, nullptr), 2) << "a loader without launch callback registers, unoffered";
    EXPECT_EQ(addLoader("Classic", 0), 3);
    EXPECT_EQ(addWriter("CSV"), 1);
    EXPECT_EQ(addWriter("Alpha"), 2) << "loaders and writers have names of their own";
    EXPECT_EQ(VexAppImportGetNumRegisteredForeignLoaders(), 3);
    EXPECT_EQ(VexAppDataSetWriterGetNumRegisteredForeignWriters(), 2);
}

TEST_F(EngineTest, RefusedRegistrationsSayWhy)
{
    initEngine();
    ASSERT_EQ(addLoader("Alpha"), 1);
    ASSERT_EQ(addWriter("CSV"), 1);
    const struct {
        const char *what;
        std::function<int32_t()> registration;
        const char *reason;
    } cases[] = {
        {"loader without a name", [] { return addLoader(""); }, "needs a name"},
        {"loader named twice", [] { return addLoader("Alpha"); }, "registered already"},
        {"loader without a name (null)", [] { return addLoader(nullptr); }, "needs a name"},
        {"loader of callback version 3", [] { return addLoader("Beta", 3); }, "must be 0, 1 or 2"},
        {"loader of callback version -1", [] { return addLoader("Gamma", -1); }, "must be 0, 1 or 2"},
        {"writer without a name", [] { return addWriter(nullptr); }, "needs a name"},
        {"writer named twice", [] { return addWriter("CSV"); }, "registered already"},
        {"writer without its callback", [] { return addWriter("Silent", nullptr); }, "has no callback"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.registration(), 0) << c.what;
        EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find(c.reason), std::string::npos)
            << c.what << ": " << vxsdkbase::testing::lastErrorMessage();
    }
    EXPECT_EQ(VexAppImportGetNumRegisteredForeignLoaders(), 1);
    EXPECT_EQ(VexAppDataSetWriterGetNumRegisteredForeignWriters(), 1);
}

TEST_F(EngineTest, AddOnsAnswerWhatTheyRegisteredByIndex)
{
    initEngine();
    ASSERT_EQ(VexAppImportRegisterForeignLoader("Alpha", "*.abc *.def", TRUE, 2, FALSE, TRUE, FALSE, 1, launcher(),
                                                4711),
              1);
    ASSERT_EQ(VexAppImportRegisterForeignLoader("Beta", "*.b", FALSE, 0, TRUE, FALSE, TRUE, 2, nullptr, 5), 2);
    ASSERT_EQ(addWriter("CSV", &writeNothing, 99), 1);
    VexArbParam_t *alphaClient = VexAppImportGetForeignLoaderClientData(1);
    VexArbParam_t *writerClient = VexAppDataSetWriterGetForeignWriterClientData(1);
    // Later registrations leave the stored values where they are.
    for (int k = 0; k < 40; ++k) {
        const std::string name = "More " + std::to_string(k);
        ASSERT_GT(addLoader(name.c_str()), 0);
        ASSERT_GT(addWriter(name.c_str()), 0);
    }
    ASSERT_EQ(VexAppImportGetForeignLoaderClientData(1), alphaClient);
    ASSERT_NE(alphaClient, nullptr);
    EXPECT_EQ(*alphaClient, 4711);
    EXPECT_EQ(VexAppDataSetWriterGetForeignWriterClientData(1), writerClient);
    EXPECT_EQ(*writerClient, 99);

    EXPECT_EQ(text(&VexAppImportGetForeignLoaderName, 1), "Alpha");
    EXPECT_EQ(text(&VexAppImportGetForeignLoaderExtensions, 1), "*.abc *.def");
    EXPECT_EQ(VexAppImportGetForeignLoaderCanHandleMultipleFileSelection(1), TRUE);
    EXPECT_EQ(VexAppImportGetForeignLoaderAllowAdvancedOptions(1), 2);
    EXPECT_EQ(VexAppImportGetForeignLoaderAllowAppending(1), FALSE);
    EXPECT_EQ(VexAppImportGetForeignLoaderAutoSuspendDataSetMarking(1), TRUE);
    EXPECT_EQ(VexAppImportGetForeignLoaderAdvancedOptionsRequireFilename(1), FALSE);
    EXPECT_EQ(VexAppImportGetForeignLoaderCallbackVersion(1), 1);
    EXPECT_EQ(VexAppImportGetForeignLoaderGUILaunchCallback(1), launcher());
    EXPECT_EQ(text(&VexAppImportGetForeignLoaderName, 2), "Beta");
    EXPECT_EQ(VexAppImportGetForeignLoaderAllowAppending(2), TRUE);
    EXPECT_EQ(VexAppImportGetForeignLoaderAdvancedOptionsRequireFilename(2), TRUE);
    EXPECT_EQ(VexAppImportGetForeignLoaderCallbackVersion(2), 2);
    EXPECT_EQ(VexAppImportGetForeignLoaderGUILaunchCallback(2), nullptr);
    EXPECT_EQ(text(&VexAppDataSetWriterGetForeignWriterName, 1), "CSV");
    EXPECT_EQ(text(&VexAppDataSetWriterGetForeignWriterExtensions, 1), "*.csv");
    EXPECT_EQ(VexAppDataSetWriterGetForeignWriterSelectedCallback(1), &writeNothing);

    // Indices that hold nothing: 0 (asked by the loader list), negative and
    // past the end.
    for (int32_t index : {0, -1, 43}) {
        EXPECT_EQ(VexAppImportGetForeignLoaderGUILaunchCallback(index), nullptr) << index;
        EXPECT_EQ(VexAppImportGetForeignLoaderClientData(index), nullptr) << index;
        EXPECT_EQ(VexAppImportGetForeignLoaderCallbackVersion(index), 0) << index;
        EXPECT_EQ(text(&VexAppImportGetForeignLoaderName, index), "(none)") << index;
        EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("no add-on loader with index " + std::to_string(index)),
                  std::string::npos);
        EXPECT_EQ(VexAppDataSetWriterGetForeignWriterSelectedCallback(index), nullptr) << index;
        EXPECT_EQ(text(&VexAppDataSetWriterGetForeignWriterExtensions, index), "(none)") << index;
    }
    EXPECT_EQ(VexAppImportGetForeignLoaderName(1, nullptr), FALSE);
}

TEST_F(EngineTest, AddOnsAreForgottenWhenTheEngineShutsDown)
{
    initEngine();
    ASSERT_EQ(addLoader("Alpha"), 1);
    ASSERT_EQ(addWriter("CSV"), 1);
    VexEngFinalizeShutdown();
    initEngine();
    EXPECT_EQ(VexAppImportGetNumRegisteredForeignLoaders(), 0);
    EXPECT_EQ(VexAppDataSetWriterGetNumRegisteredForeignWriters(), 0);
    EXPECT_EQ(addLoader("Alpha"), 1);
}

class ClassicLoader : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
    }
    std::string path(const std::string &name) const { return (fs::path(home_) / name).string(); }
    bool load(const std::vector<std::string> &files)
    {
        StringList_s *list = names(files);
        const bool ok = VexAppLoadClassicPlt(list) == TRUE;
        VexUtilStringListDealloc(&list);
        return ok;
    }
};

TEST_F(ClassicLoader, LoadsTheEnginesOwnDataFilesIntoTheCurrentFrame)
{
    makeOrderedFixture();
    const std::vector<double> values = getValues(1, 4);
    const std::string file = path("case.plt");
    ASSERT_TRUE(writeDataSet(file));
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    ASSERT_EQ(VexUtilDataSetIsAvailable(), FALSE);

    EventLog events;
    ASSERT_TRUE(load({file, file})) << vxsdkbase::testing::lastErrorMessage();
    EXPECT_EQ(VexUtilDataSetIsAvailable(), TRUE);
    VexEntIndex_t zones = 0, vars = 0;
    ASSERT_EQ(VexUtilDataSetGetInfo(nullptr, &zones, &vars), TRUE);
    EXPECT_EQ(zones, 2) << "the second file adds its zones";
    EXPECT_EQ(getValues(2, 4), values);
    EXPECT_EQ(events.kinds(), std::vector<int>{StateChange_CompleteReset});
}

TEST_F(ClassicLoader, AFileThatCannotBeReadIsShownAsAnError)
{
    MessageHost host;
    VexEngDialogMessageBoxRegisterCallback(&hostMessageBox, reinterpret_cast<VexArbParam_t>(&host));
    EXPECT_FALSE(load({path("missing.plt")}));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors.front().find("missing.plt"), std::string::npos) << host.errors.front();
    EXPECT_EQ(VexUtilDataSetIsAvailable(), FALSE);
    EXPECT_FALSE(load({}));
    EXPECT_EQ(host.errors.size(), 2u);
}
