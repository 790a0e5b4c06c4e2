#include <zqgrid/LoaderException.h>
#include <zqgrid/OPGridAbstract.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

using namespace vantrexzq;

namespace {

class ThrowingGrid : public OPGridAbstract {
public:
    std::function<void()> load;
    void loadGridOrThrow(const GridLoadOptions&) override { load(); }
    int readStaticValues(int, int, int, std::vector<float>&) override { return 0; }
    int readDynamicValues(int, int, int, int, std::vector<float>&) override { return 0; }
    bool loadWellStates(int, const std::shared_ptr<WellStates>&) override { return false; }
    float getCellValue(int, int, int, int, int, int, int) override { return 0.0f; }
};

class GuardedLoadTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
    }
};

class GuardedLoadBatchTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine({"-b"});
    }
};

} // namespace

TEST_F(GuardedLoadTest, ResultCodesAndMessages)
{
    struct Case {
        const char* what;
        std::function<void()> load;
        int result;
        bool message;
    } cases[] = {
        {"returns", [] {}, 0, false},
        {"message", [] { throw LoaderException("grid.qdx", "Appending is not currently supported for QDX"); }, 32,
         true},
        {"code", [] { throw LoaderException(5); }, 5, false},
        {"memory", [] { throw std::bad_alloc(); }, 15, false},
        {"standard", [] { std::vector<int>().at(3); }, 33, false},
    };
    for (const Case& c : cases) {
        shown().clear();
        ThrowingGrid grid;
        grid.load = c.load;
        EXPECT_EQ(c.result, grid.loadGrid(GridLoadOptions("grid.qdx", {}))) << c.what;
        EXPECT_EQ(c.message ? 1u : 0u, shown().size()) << c.what;
    }
    ThrowingGrid grid;
    grid.load = [] { throw LoaderException("grid.qdx", "100% of %s"); };
    shown().clear();
    EXPECT_EQ(32, grid.loadGrid(GridLoadOptions("grid.qdx", {})));
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("100% of %s\nFile: grid.qdx", shown()[0].text); // shown as it is, never as a format
    EXPECT_EQ(MessageBoxType_Error, shown()[0].type);
    std::vector<float> values{1.0f};
    EXPECT_EQ(0, grid.readValues35(0, 0, values));
    EXPECT_EQ(0.0f, grid.getCellValue2(0, 1, 1, 1, 0));
    EXPECT_EQ(7, grid.createPreprocessedGrid("delta", 0, false));
}

TEST_F(GuardedLoadBatchTest, BatchModeShowsNothing)
{
    ThrowingGrid grid;
    grid.load = [] { throw LoaderException("grid.qdx", "Delta compare is not currently supported for QDX"); };
    EXPECT_EQ(32, grid.loadGrid(GridLoadOptions("grid.qdx", {})));
    EXPECT_TRUE(shown().empty());
}
