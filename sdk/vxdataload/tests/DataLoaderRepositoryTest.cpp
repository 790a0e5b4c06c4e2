// The loader list: resolvers, the two built-in loaders and the engine's
// add-on loaders; lookups by extension and by resolver name; the built-in
// callbacks.
#include "AddOnFakes.h"

#include <vxdataload/DataLoader.h>
#include <vxdataload/DataLoaderRepository.h>

#include <boost/function/function_base.hpp>
#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <algorithm>

using vantrex::dataload::DataLoader;
using vantrex::dataload::DataLoaderInterface;
using vantrex::dataload::DataLoaderRepository;
using vantrex::dataload::FileLoaderResolverInterface;
using Properties = DataLoaderInterface::Properties;

namespace {

class FakeResolver : public FileLoaderResolverInterface {
public:
    explicit FakeResolver(std::string name) : m_name(std::move(name)) {}
    void loadFiles(const std::list<std::string>&) const override {}
    Properties properties() const override { return Properties(m_name, "*.res", true, 1, false, false, true, 1); }

private:
    std::string m_name;
};

void addOnCallback(StringList_s*, VexBoolean_t, VexBoolean_t, VexArbParam_t clientData)
{
    spy::log("add-on " + std::to_string(clientData));
}

void classicAddOn()
{
    spy::log("classic add-on");
}

VexGenericFunction_pf addOn()
{
    return reinterpret_cast<VexGenericFunction_pf>(&addOnCallback);
}

std::vector<std::string> names(const DataLoaderRepository::LoaderList& loaders)
{
    std::vector<std::string> result;
    for (const auto& loader : loaders)
        result.push_back(loader ? loader->properties().name : "(null)");
    return result;
}

std::string describe(const Properties& p)
{
    return p.name + " | " + p.extensions + " | " + std::to_string(p.canHandleMultipleFileSelection) + " " +
           std::to_string(p.allowAdvancedOptions) + " " + std::to_string(p.allowAppending) + " " +
           std::to_string(p.autoSuspendDataSetMarking) + " " + std::to_string(p.advancedOptionsRequireFilename) +
           " " + std::to_string(p.callbackVersion);
}

// A fresh repository for each test; the singleton is deleted afterwards.
class RepositoryTest : public ::testing::Test {
protected:
    void TearDown() override { delete &DataLoaderRepository::getInstance(); }
    DataLoaderRepository& repository() { return DataLoaderRepository::getInstance(); }
    spy::Recording recording;
};

// Add-on loaders: a modern one, one without launch callback, a classic one,
// one without a name, and one with a double blank in its patterns.
std::vector<spy::ForeignLoader> addOnLoaders()
{
    std::vector<spy::ForeignLoader> loaders(5);
    loaders[0] = {"Modern Add-on", "*.abc *.lpk", true, 2, true, true, true, 1, addOn(), 4711, true};
    loaders[1] = {"Headless Add-on", "*.hdl", false, 0, false, false, false, 1, nullptr, 0, true};
    loaders[2] = {"Classic Add-on", "*.xyz", false, 0, false, false, false, 0,
                  reinterpret_cast<VexGenericFunction_pf>(&classicAddOn), 0, true};
    loaders[3] = {"", "*.nam", false, 0, false, false, false, 1, addOn(), 0, false};
    loaders[4] = {"Spaced Add-on", "*.q  *.r", false, 0, false, false, false, 2, addOn(), 5, true};
    return loaders;
}

} // namespace

TEST_F(RepositoryTest, WithoutResolversAndAddOnsThereAreTheTwoBuiltInLoaders)
{
    const auto loaders = repository().dataLoaderInterfaces(true);
    ASSERT_EQ(loaders.size(), 2u);
    EXPECT_EQ(describe(loaders[0]->properties()), "Vantrex Layout Loader | *.lay *.lpk | 0 0 1 0 0 1");
    EXPECT_EQ(describe(loaders[1]->properties()), "Vantrex Data Loader | *.plt *.dat *.vex *.bin | 1 0 1 1 0 2");
    EXPECT_EQ(DataLoaderRepository::VANTREX_LAYOUT_LOADER_NAME, "Vantrex Layout Loader");
    EXPECT_EQ(DataLoaderRepository::VANTREX_DATA_LOADER_NAME, "Vantrex Data Loader");
}

TEST_F(RepositoryTest, ResolversComeFirstAndOnlyWhenAskedFor)
{
    repository().setFileLoaderResolvers(
        {boost::make_shared<FakeResolver>("First Resolver"), boost::make_shared<FakeResolver>("Second Resolver")});
    const auto with = repository().dataLoaderInterfaces(true);
    EXPECT_EQ(names(with), (std::vector<std::string>{"First Resolver", "Second Resolver", "Vantrex Layout Loader",
                                                     "Vantrex Data Loader"}));
    EXPECT_EQ(describe(with[0]->properties()), "First Resolver | *.res | 1 1 0 0 1 1");
    EXPECT_EQ(names(repository().dataLoaderInterfaces(false)),
              (std::vector<std::string>{"Vantrex Layout Loader", "Vantrex Data Loader"}));

    // A resolver's entry runs nothing.
    recording.clear();
    with[0]->processLoaderSelected({"a.res"}, true, true);
    EXPECT_TRUE(recording.calls().empty());
}

TEST_F(RepositoryTest, ResolversAreFoundByTheirExactName)
{
    const auto first = boost::make_shared<FakeResolver>("Twin");
    const auto second = boost::make_shared<FakeResolver>("Twin");
    repository().setFileLoaderResolvers({first, second, boost::make_shared<FakeResolver>("Other")});
    EXPECT_EQ(repository().fileLoaderResolver("Twin"), first);
    EXPECT_TRUE(repository().isFileLoaderResolver("Other"));
    EXPECT_FALSE(repository().isFileLoaderResolver("other"));
    EXPECT_FALSE(repository().isFileLoaderResolver(""));
    EXPECT_FALSE(repository().fileLoaderResolver("Twin "));

    repository().setFileLoaderResolvers({boost::make_shared<FakeResolver>("Replacement")});
    EXPECT_FALSE(repository().isFileLoaderResolver("Twin"));
    EXPECT_TRUE(repository().isFileLoaderResolver("Replacement"));
}

TEST_F(RepositoryTest, AddOnLoadersFollowTheBuiltInOnesWhenTheyHaveACallbackAndAName)
{
    spy::setForeignLoaders(addOnLoaders());
    const auto loaders = repository().dataLoaderInterfaces(true);
    EXPECT_EQ(names(loaders), (std::vector<std::string>{"Vantrex Layout Loader", "Vantrex Data Loader",
                                                        "Modern Add-on", "Classic Add-on", "Spaced Add-on"}));
    EXPECT_EQ(describe(loaders[2]->properties()), "Modern Add-on | *.abc *.lpk | 1 2 1 1 1 1");
    // The engine numbers its add-on loaders from 1.
    const auto asked = spy::askedLoaderIndices();
    EXPECT_EQ(*std::min_element(asked.begin(), asked.end()), 1);
    EXPECT_EQ(*std::max_element(asked.begin(), asked.end()), 5);

    // The client data stored with the add-on goes to its callback.
    recording.clear();
    loaders[2]->processLoaderSelected({"m.abc"}, false, false);
    EXPECT_EQ(std::count(recording.calls().begin(), recording.calls().end(), "add-on 4711"), 1);
}

TEST_F(RepositoryTest, LoadersAreFoundByExtension)
{
    spy::setForeignLoaders(addOnLoaders());
    const struct {
        const char* extension;
        const char* loader; // empty: none
    } cases[] = {
        {".lay", "Vantrex Layout Loader"},
        {".lpk", "Vantrex Layout Loader"},
        {".plt", "Vantrex Data Loader"},
        {".dat", "Vantrex Data Loader"},
        {".vex", "Vantrex Data Loader"},
        {".bin", "Vantrex Data Loader"},
        {".abc", "Modern Add-on"},
        {".q", "Spaced Add-on"},
        {".r", "Spaced Add-on"},
        {".xyz", ""}, // a classic loader is never chosen by extension
        {".hdl", ""}, // not in the list at all
        {"", ""},
        {"*.plt", ""},
        {"plt", ""},
        {".PLT", ""},
        {".pl", ""},
        {" ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("extension '") + c.extension + "'");
        const auto loader = repository().loaderForFileExtension(c.extension);
        EXPECT_EQ(loader ? loader->properties().name : std::string(), c.loader);
    }
}

TEST_F(RepositoryTest, EveryListIsFresh)
{
    const auto first = repository().dataLoaderInterfaces(false);
    const auto second = repository().dataLoaderInterfaces(false);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(first[i], second[i]);
        EXPECT_EQ(describe(first[i]->properties()), describe(second[i]->properties()));
    }
}

TEST_F(RepositoryTest, TheCreatorMakesEveryLoader)
{
    spy::setForeignLoaders(addOnLoaders());
    std::vector<std::string> made;
    repository().registerDataLoaderCreator(
        [&made](const Properties& p, int64_t clientData, VexGenericFunction_pf callback) {
            made.push_back(p.name + " " + std::to_string(clientData) + (callback ? " callback" : " none"));
            return DataLoaderRepository::defaultDataLoaderCreator(p, clientData, callback);
        });
    repository().dataLoaderInterfaces(true);
    EXPECT_EQ(made, (std::vector<std::string>{"Vantrex Layout Loader 0 callback", "Vantrex Data Loader 0 callback",
                                              "Modern Add-on 4711 callback", "Classic Add-on 0 callback",
                                              "Spaced Add-on 5 callback"}));

    repository().registerDataLoaderCreator(DataLoaderRepository::Creator());
    EXPECT_THROW(repository().dataLoaderInterfaces(false), boost::bad_function_call);
}

TEST_F(RepositoryTest, ModernLoadersHaveACallbackVersionOtherThanZero)
{
    for (const int32_t version : {0, 1, 2, 7}) {
        const auto loader =
            boost::make_shared<DataLoader>(Properties("L", "*.l", false, 0, false, false, false, version), 0, nullptr);
        EXPECT_EQ(repository().isModernLoader(loader), version != 0) << version;
    }
}

TEST_F(RepositoryTest, DeletingTheSingletonGivesAFreshOne)
{
    repository().setFileLoaderResolvers({boost::make_shared<FakeResolver>("Kept")});
    {
        // Another repository object leaves the singleton alone.
        DataLoaderRepository other;
    }
    EXPECT_TRUE(repository().isFileLoaderResolver("Kept"));
    delete &repository();
    EXPECT_FALSE(repository().isFileLoaderResolver("Kept"));
}

TEST_F(RepositoryTest, TheLayoutLoaderOpensTheFirstFileAndPassesTheSecondFlag)
{
    const auto layout = repository().loaderForFileExtension(".lay");
    ASSERT_TRUE(layout);
    for (const bool append : {false, true}) {
        recording.clear();
        layout->processLoaderSelected({"first.lay", "second.lay"}, !append, append);
        std::vector<std::string> opened;
        for (const std::string& call : recording.calls())
            if (call.rfind("VexUtilOpenLayout", 0) == 0 || call.rfind("VexUtilDialogErrMsg", 0) == 0)
                opened.push_back(call);
        EXPECT_EQ(opened, (std::vector<std::string>{spy::call("VexUtilOpenLayout", "first.lay", false, append)}));
        // Opened under the parent lock, without implicit recording.
        const auto& calls = recording.calls();
        const auto open = std::find_if(calls.begin(), calls.end(),
                                       [](const std::string& c) { return c.rfind("VexUtilOpenLayout", 0) == 0; });
        const auto start = std::find(calls.begin(), calls.end(), "VexUtilParentLockStart 1");
        EXPECT_LT(start - calls.begin(), open - calls.begin());
    }
}

TEST_F(RepositoryTest, AFailedLayoutOpeningIsReported)
{
    const auto layout = repository().loaderForFileExtension(".lpk");
    ASSERT_TRUE(layout);
    const struct {
        std::list<std::string> files;
        VexBoolean_t result;
        std::vector<std::string> expected;
    } cases[] = {
        {{"bad.lpk"}, FALSE, {R"(VexUtilOpenLayout "bad.lpk" 0 0)", R"(VexUtilDialogErrMsg "Error loading layout")"}},
        {{"good.lpk"}, TRUE, {R"(VexUtilOpenLayout "good.lpk" 0 0)"}},
        {{}, TRUE, {R"(VexUtilDialogErrMsg "Error loading layout")"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.front());
        spy::setOpenLayoutResult(c.result);
        recording.clear();
        layout->processLoaderSelected(c.files, false, false);
        std::vector<std::string> seen;
        for (const std::string& call : recording.calls())
            if (call.rfind("VexUtilOpenLayout", 0) == 0 || call.rfind("VexUtilDialogErrMsg", 0) == 0)
                seen.push_back(call);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(RepositoryTest, TheDataLoaderHandsEveryFileToTheEngineWithMarkingSuspended)
{
    const auto data = repository().loaderForFileExtension(".plt");
    ASSERT_TRUE(data);
    recording.clear();
    data->processLoaderSelected({"a.plt", "b.dat"}, true, true);
    const std::vector<std::string> expected{"VexUtilAuxDataBeginAssign",
                                            "VexAppEngineEntryCountIncrement",
                                            "VexUtilLockOn",
                                            "VexUtilDataSetSuspendMarking 1",
                                            "VexUtilLockOff",
                                            "VexUtilParentLockStart 1",
                                            R"(VexAppLoadClassicPlt "a.plt" "b.dat")",
                                            "VexUtilParentLockFinish",
                                            "VexUtilLockOn",
                                            "VexUtilDataSetSuspendMarking 0",
                                            "VexUtilLockOff",
                                            "VexAppEngineEntryCountDecrement",
                                            "VexUtilAuxDataEndAssign"};
    EXPECT_EQ(recording.calls(), expected);
}
