// The loader and writer lists over the engine itself, without fakes: add-ons
// registered with the engine are listed, found and run, and the engine's own
// data files load through the built-in data loader.
#include <vxdataload/DataLoaderRepository.h>
#include <vxdataload/DataWriterRepository.h>

#include <vxsdkbase_testsupport/EngineFixture.h>
#include <vxsdkbase_testsupport/FreshProcess.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantrex::dataload::DataLoaderInterface;
using vantrex::dataload::DataLoaderRepository;
using vantrex::dataload::DataWriterRepository;

namespace {

std::vector<std::string> g_calls;

void loaderCallback(StringList_s* files, VexBoolean_t first, VexBoolean_t second, VexArbParam_t clientData)
{
    char* name = VexUtilStringListGetString(files, 1);
    g_calls.push_back(std::string("load ") + (name ? name : "") + " " + std::to_string(first) +
                      std::to_string(second) + " " + std::to_string(clientData));
    VexUtilStringDealloc(&name);
}

VexBoolean_t writerCallback(const char* fileName, VexArbParam_t clientData)
{
    g_calls.push_back(std::string("write ") + fileName + " " + std::to_string(clientData));
    return TRUE;
}

VexGenericFunction_pf untyped(void (*callback)(StringList_s*, VexBoolean_t, VexBoolean_t, VexArbParam_t))
{
    return reinterpret_cast<VexGenericFunction_pf>(callback);
}

std::vector<std::string> names(const DataLoaderRepository::LoaderList& loaders)
{
    std::vector<std::string> result;
    for (const auto& loader : loaders)
        result.push_back(loader->properties().name);
    return result;
}

// Add-ons stay registered for the engine's life and data stay loaded: each
// test runs in a process of its own, over the engine the test program
// started through the integration manager.
class OverEngine : public ::testing::Test {
protected:
    void TearDown() override
    {
        delete &DataLoaderRepository::getInstance();
        delete &DataWriterRepository::getInstance();
    }
    std::string path(const std::string& name) const { return home_.file(name); }
    DataLoaderRepository& loaders() { return DataLoaderRepository::getInstance(); }

    testsupport::TempDir home_{"vxdataload-engine"};
};

} // namespace

TEST_F(OverEngine, RegisteredAddOnsAreListedFoundAndRun)
{
    if (!testsupport::inFreshProcess())
        return;
    ASSERT_EQ(VexAppImportRegisterForeignLoader("Alpha Loader", "*.alp *.plt", TRUE, 1, TRUE, FALSE, FALSE, 1,
                                                untyped(&loaderCallback), 4711),
              1);
    ASSERT_EQ(VexAppImportRegisterForeignLoader("Headless Loader", "*.hdl", FALSE, 0, FALSE, FALSE, FALSE, 1,
                                                nullptr, 0),
              2);
    ASSERT_EQ(VexAppDataSetWriterRegisterForeignWriter("Alpha Writer", "*.alp", &writerCallback, 99), 1);

    const auto list = loaders().dataLoaderInterfaces(true);
    EXPECT_EQ(names(list), (std::vector<std::string>{"Vantrex Layout Loader", "Vantrex Data Loader", "Alpha Loader"}));
    const auto alpha = loaders().loaderForFileExtension(".alp");
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->properties().name, "Alpha Loader");
    EXPECT_EQ(alpha->properties().allowAdvancedOptions, 1);
    EXPECT_EQ(loaders().loaderForFileExtension(".plt")->properties().name, "Vantrex Data Loader");
    EXPECT_FALSE(loaders().loaderForFileExtension(".hdl"));
    alpha->processLoaderSelected({"one.alp", "two.alp"}, true, false);

    const auto writers = DataWriterRepository::getInstance().dataWriterInterfaces();
    ASSERT_EQ(writers.size(), 7u);
    EXPECT_EQ(writers.back()->writerName(), "Alpha Writer");
    EXPECT_EQ(writers.back()->writerExtensions(), "*.alp");
    EXPECT_TRUE(writers.back()->processWriterSelected("out.alp"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"load one.alp 10 4711", "write out.alp 99"}));
}

TEST_F(OverEngine, TheEnginesOwnDataFilesLoadThroughTheDataLoader)
{
    if (!testsupport::inFreshProcess())
        return;
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    StringList_s* vars = VexUtilStringListAlloc();
    VexUtilStringListAppendString(vars, "X");
    VexUtilStringListAppendString(vars, "Y");
    ASSERT_EQ(VexUtilDataSetCreate("Case", vars, TRUE), TRUE);
    VexUtilStringListDealloc(&vars);
    ASSERT_EQ(VexUtilDataSetAddZone("Line", 3, 1, 1, ZoneType_Ordered, nullptr), TRUE);
    FieldData_s* y = VexUtilDataValueGetWritableNativeRef(1, 2);
    ASSERT_NE(y, nullptr);
    VexUtilDataValueSetByRef(y, 3, 42.0);
    ArgList_s* args = VexUtilArgListAlloc();
    const std::string file = path("case.plt");
    VexUtilArgListAppendString(args, "FName", file.c_str());
    ASSERT_EQ(VexUtilDataSetWriteX(args), TRUE);
    VexUtilArgListDealloc(&args);

    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    ASSERT_EQ(VexUtilDataSetIsAvailable(), FALSE);
    const auto data = loaders().loaderForFileExtension(".plt");
    ASSERT_TRUE(data);
    data->processLoaderSelected({file}, false, false);
    ASSERT_EQ(VexUtilDataSetIsAvailable(), TRUE) << vxsdkbase::testing::lastErrorMessage();
    FieldData_s* loaded = VexUtilDataValueGetReadableNativeRef(1, 2);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(VexUtilDataValueGetByRef(loaded, 3), 42.0);
}
