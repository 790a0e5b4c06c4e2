// The error object, the call guard and the managed-binding twins of the
// exported functions.

#include <sr3access/sr3access.h>

#include "api/CallGuard.h"

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <new>

namespace {

struct ErrorObject {
    sr3_error* error = sr3_error_create();
    ~ErrorObject() { sr3_error_destruct(error); }
    std::string message() const { return sr3_error_get_message(error); }
};

TEST(ApiGuardTest, AFreshErrorObjectHoldsNoFailure)
{
    ErrorObject e;
    EXPECT_FALSE(sr3_error_has_error(e.error));
    EXPECT_EQ(sr3_error_get_code(e.error), 0);
    EXPECT_EQ(e.message(), "");
    sr3_error_destruct(nullptr);
    for (const auto& [index, valid] : {std::pair{-1, false}, {0, true}, {-2, true}, {INT_MAX, true}})
        EXPECT_EQ(sr3_is_valid_index(index), valid) << index;
}

TEST(ApiGuardTest, EveryKindOfFailureEndsInTheErrorObject)
{
    struct Case {
        const char* name;
        std::function<void()> body;
        bool ran;
        const char* message;
    };
    const Case cases[] = {
        {"read exception", [] { throw SR3Core::SR3ReadException("Timeout expired while waiting on writer", 1); }, false,
         "SR3ReadException:Timeout expired while waiting on writer"},
        {"library exception", [] { throw SR3Core::SR3Exception("No grid definition at timestep 3"); }, false,
         "No grid definition at timestep 3"},
        {"standard exception", [] { throw std::bad_alloc(); }, false, "std::bad_alloc"},
        {"anything else", [] { throw 42; }, false, "Unknown internal error"},
        {"success", [] {}, true, ""},
    };
    ErrorObject e;
    for (const Case& c : cases) {
        SR3Api::recordFailure(e.error, "an earlier failure");
        EXPECT_EQ(SR3Api::guarded_call(e.error, c.body), c.ran) << c.name;
        EXPECT_EQ(sr3_error_get_code(e.error), c.ran ? 0 : 1) << c.name;
        EXPECT_EQ(e.message(), c.message) << c.name;
        // Without an error object the failure shows only in the result.
        EXPECT_EQ(SR3Api::guarded_call(nullptr, c.body), c.ran) << c.name;
    }
}

TEST(ApiGuardTest, NullArgumentsStopTheCallBeforeItsWork)
{
    ErrorObject e;
    SR3Api::recordFailure(e.error, "kept");
    EXPECT_TRUE(SR3Api::check_parameter(&e, "well", "f", e.error));
    EXPECT_EQ(e.message(), "kept"); // a passing check does not clear
    bool called = false;
    EXPECT_FALSE(sr3_get_well_path(nullptr, 0,
                                   [](void* called, int32_t, int32_t, const char*, int32_t, int32_t, int32_t, double,
                                      double, double, double, double, double, double) { *static_cast<bool*>(called) = true; },
                                   &called, e.error));
    EXPECT_FALSE(called);
    EXPECT_EQ(sr3_error_get_code(e.error), 1);
    EXPECT_EQ(e.message(), "API ERROR: Parameter [well] in method [sr3_get_well_path] was null");
    // Functions without an error object report nothing.
    EXPECT_EQ(sr3_get_subgrid_parent_block_complete_storage_index(nullptr), -1);
    EXPECT_EQ(sr3_get_subgrid_type(nullptr), 0);
    EXPECT_FALSE(sr3_get_subgrid_has_matrix(nullptr));
    sr3_close_file(nullptr);
    sr3_destruct_subgrid_information(nullptr);
    // A failed call followed by a successful one leaves no failure behind.
    EXPECT_EQ(sr3_get_synchronization_number("/nowhere/x.sr3", e.error), 0u);
    EXPECT_FALSE(sr3_error_has_error(e.error));
}

struct Reported {
    static inline int calls = 0;
    static inline std::string message;
    static void callback(const char* text, int32_t code)
    {
        ++calls;
        message = text;
        EXPECT_EQ(code, 1);
    }
    static char* managed(const char* text)
    {
        static std::string copy;
        copy = std::string("managed:") + text;
        return copy.data();
    }
};

class ManagedTwinTest : public testing::Test {
protected:
    void SetUp() override
    {
        Reported::calls = 0;
        Reported::message.clear();
        SR3ExceptionRegisterCallback(&Reported::callback);
        SWIGRegisterStringCallback_SR3Reader(&Reported::managed);
        sr3fixtures::writeStandardRun(folder_.file("std.sr3"));
    }
    void TearDown() override
    {
        SR3ExceptionRegisterCallback(nullptr);
        SWIGRegisterStringCallback_SR3Reader(nullptr);
    }
    sr3fixtures::TempFolder folder_;
    ErrorObject e_;
};

TEST_F(ManagedTwinTest, TwinsReportFailuresThroughTheCallback)
{
    sr3_file* file = CSharp_sr3_open_file(folder_.file("std.sr3").c_str(), 1, e_.error, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Reported::calls, 0);
    int calls = 0;
    auto count = [](void* calls, int32_t) { ++*static_cast<int*>(calls); };
    EXPECT_TRUE(CSharp_sr3_get_timesteps_for_grid_definitions(file, count, &calls, e_.error));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(CSharp_sr3_get_well_parent_name(nullptr, 0, nullptr, nullptr, e_.error));
    EXPECT_EQ(Reported::calls, 1);
    EXPECT_EQ(Reported::message, "API ERROR: Parameter [well] in method [sr3_get_well_parent_name] was null");
    // A failure value of -1 becomes 0 in the twin.
    EXPECT_EQ(sr3_get_spatial_index_from_uba(nullptr, "1 1 1", e_.error), -1);
    EXPECT_EQ(CSharp_sr3_get_spatial_index_from_uba(nullptr, "1 1 1", e_.error), 0);
    EXPECT_EQ(Reported::calls, 2);
    EXPECT_STREQ(CSharp_sr3_get_file_id(file, e_.error), "managed:");
    EXPECT_STREQ(CSharp_sr3_error_get_message(e_.error), "managed:");
    EXPECT_EQ(CSharp_NULL_get(), nullptr);
    EXPECT_TRUE(CSharp_sr3_is_valid_index(3));
    CSharp_sr3_close_file(file);
    // A failed open hands no handle to the binding.
    EXPECT_EQ(CSharp_sr3_open_file(folder_.file("missing.sr3").c_str(), 1, e_.error, nullptr), nullptr);
    EXPECT_EQ(Reported::calls, 3);
    EXPECT_EQ(Reported::message.rfind("Unable to open ", 0), 0u);
    // The plain open hands the handle out anyway.
    sr3_file* failed = sr3_open_file(folder_.file("missing.sr3").c_str(), 1, e_.error, nullptr);
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(sr3_error_has_error(e_.error));
    EXPECT_FALSE(sr3_file_is_open(failed, e_.error));
    sr3_close_file(failed);
}

} // namespace
