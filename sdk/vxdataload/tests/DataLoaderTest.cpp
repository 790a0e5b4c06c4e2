// Running a loader: the callback forms, the brackets around the call and
// failures that stay inside the loader.
#include "AddOnFakes.h"

#include <vxdataload/DataLoader.h>

#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <stdexcept>

using vantrex::dataload::DataLoader;
using vantrex::dataload::DataLoaderInterface;

namespace {

std::string files(StringList_s* list)
{
    std::string text = "[";
    const LgIndex_t count = VexUtilStringListGetCount(list);
    for (LgIndex_t i = 1; i <= count; ++i) {
        char* name = VexUtilStringListGetString(list, i);
        text += (i > 1 ? "|" : "") + std::string(name ? name : "(null)");
        VexUtilStringDealloc(&name);
    }
    return text + "]";
}

std::string b(VexBoolean_t value)
{
    return std::to_string(static_cast<int>(value));
}

void callbackV0()
{
    spy::log("callback v0");
}

void callbackV1(StringList_s* list, VexBoolean_t first, VexBoolean_t second, VexArbParam_t clientData)
{
    spy::log("callback v1 " + files(list) + " " + b(first) + " " + b(second) + " " + std::to_string(clientData));
}

void callbackV2(StringList_s* list, VexBoolean_t first, VexArbParam_t clientData)
{
    spy::log("callback v2 " + files(list) + " " + b(first) + " " + std::to_string(clientData));
}

void throwingV1(StringList_s*, VexBoolean_t, VexBoolean_t, VexArbParam_t)
{
    spy::log("callback throws");
    throw std::runtime_error("loader failed");
}

void throwingIntV2(StringList_s*, VexBoolean_t, VexArbParam_t)
{
    spy::log("callback throws");
    throw 42;
}

template <typename F>
VexGenericFunction_pf untyped(F callback)
{
    return reinterpret_cast<VexGenericFunction_pf>(callback);
}

DataLoaderInterface::Properties properties(int32_t version, bool suspendMarking = false)
{
    return DataLoaderInterface::Properties("Fake Loader", "*.fak", true, 2, true, suspendMarking, false, version);
}

const std::string failureLine =
    "stderr: Uncaught exception thrown by data loader, Fake Loader. Please contact Vantrex support: "
    "support@vantrex.com";

} // namespace

TEST(DataLoader, CallsTheCallbackInTheFormOfItsVersionInsideTheBrackets)
{
    const struct {
        int32_t version;
        VexGenericFunction_pf callback;
        const char* call; // empty: the loader fails
    } cases[] = {
        {0, &callbackV0, "callback v0"},
        {1, untyped(&callbackV1), "callback v1 [a.plt|b b.plt] 1 0 42"},
        {2, untyped(&callbackV2), "callback v2 [a.plt|b b.plt] 1 42"},
        {3, untyped(&callbackV1), ""},
        {-1, untyped(&callbackV1), ""},
        {1, nullptr, ""},
        {0, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + (c.callback ? "" : " without callback"));
        spy::Recording recording;
        const size_t listsBefore = vxsdkbase::testing::liveHandleCounts().stringLists;
        DataLoader loader(properties(c.version), 42, c.callback);
        loader.processLoaderSelected({"a.plt", "b b.plt"}, true, false);
        const std::string middle = *c.call ? std::string(c.call) : failureLine;
        EXPECT_EQ(recording.calls(),
                  (std::vector<std::string>{"VexUtilAuxDataBeginAssign", "VexAppEngineEntryCountIncrement", middle,
                                            "VexAppEngineEntryCountDecrement", "VexUtilAuxDataEndAssign"}));
        EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().stringLists, listsBefore);
    }
}

TEST(DataLoader, AnEmptyFileListStillCallsTheCallback)
{
    spy::Recording recording;
    DataLoader loader(properties(1), 7, untyped(&callbackV1));
    loader.processLoaderSelected({}, false, true);
    EXPECT_EQ(recording.calls().at(2), "callback v1 [] 0 1 7");
}

TEST(DataLoader, MarkingIsSuspendedAroundTheCallAndResumedBeforeAFailureIsReported)
{
    const struct {
        int32_t version;
        VexGenericFunction_pf callback;
    } throwing[] = {{1, untyped(&throwingV1)}, {2, untyped(&throwingIntV2)}};
    for (const auto& c : throwing) {
        spy::Recording recording;
        DataLoader loader(properties(c.version, true), 0, c.callback);
        EXPECT_NO_THROW(loader.processLoaderSelected({"a.plt"}, false, false));
        EXPECT_EQ(
            recording.calls(),
            (std::vector<std::string>{"VexUtilAuxDataBeginAssign", "VexAppEngineEntryCountIncrement", "VexUtilLockOn",
                                      "VexUtilDataSetSuspendMarking 1", "VexUtilLockOff", "callback throws",
                                      "VexUtilLockOn", "VexUtilDataSetSuspendMarking 0", "VexUtilLockOff", failureLine,
                                      "VexAppEngineEntryCountDecrement", "VexUtilAuxDataEndAssign"}));
    }
}

TEST(DataLoader, WithoutMarkingSuspensionTheLockIsNotTaken)
{
    spy::Recording recording;
    DataLoader loader(properties(2), 3, untyped(&callbackV2));
    loader.processLoaderSelected({"x.dat"}, false, false);
    for (const std::string& call : recording.calls())
        EXPECT_NE(call.rfind("VexUtilLock", 0), 0u) << call;
}

TEST(DataLoader, PropertiesAndCopiesKeepEverything)
{
    const DataLoader loader(properties(1), 99, untyped(&callbackV1));
    const DataLoader copy(loader);
    for (const DataLoader* l : {&loader, &copy}) {
        const DataLoaderInterface::Properties p = l->properties();
        EXPECT_EQ(p.name, "Fake Loader");
        EXPECT_EQ(p.extensions, "*.fak");
        EXPECT_TRUE(p.canHandleMultipleFileSelection);
        EXPECT_EQ(p.allowAdvancedOptions, 2);
        EXPECT_TRUE(p.allowAppending);
        EXPECT_FALSE(p.autoSuspendDataSetMarking);
        EXPECT_FALSE(p.advancedOptionsRequireFilename);
        EXPECT_EQ(p.callbackVersion, 1);
    }
    spy::Recording recording;
    copy.processLoaderSelected({"c.fak"}, false, false);
    EXPECT_EQ(recording.calls().at(2), "callback v1 [c.fak] 0 0 99");
}
