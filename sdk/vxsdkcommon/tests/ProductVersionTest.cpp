// The SDK's product version and the engine's reports.
#include "EngineFixture.h"
#include <vxsdkbase_testsupport/EngineSpy.h>

#include <vxsdkcommon/ProductVersionSDK.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/testing.h>

using vantrex::common::ProductVersionSDK;
using vantrex::common::RuntimeEnvironmentSDK;
using Calls = std::vector<std::string>;

namespace {
class ProductVersionTest : public sdkcommontest::EngineTest {};
} // namespace

TEST_F(ProductVersionTest, ProductTextsAndTitle)
{
    const boost::shared_ptr<ProductVersionInterface> version = ProductVersionSDK::create();
    EXPECT_EQ(version->productName(), "Vantrex ZQ");
    EXPECT_EQ(version->productEdition(), "2022");
    EXPECT_EQ(version->productRelease(), "R1");
    EXPECT_EQ(version->productVersionNumber(), "2022.1.0.18384");
    EXPECT_EQ(version->productTitle(), "Vantrex ZQ 2022 R1");
    EXPECT_EQ(version->productNameAndVersion().rfind("Vantrex ZQ 2022 R1, Version 2022.1.0.18384 (", 0), 0u);
    EXPECT_EQ(version->productNameAndVersion().back(), ')');
    EXPECT_FALSE(version->isBeta());

    ProductVersionSDK local;
    ProductVersionSDK copy(local);
    copy = local;
    EXPECT_EQ(copy.productTitle(), version->productTitle());
}

TEST_F(ProductVersionTest, EngineReportsAreCopiedAndFreedOnce)
{
    initEngine();
    const boost::shared_ptr<RuntimeEnvironmentInterface> environment = RuntimeEnvironmentSDK::create();
    const size_t liveStrings = vxsdkbase::testing::liveHandleCounts().strings;
    spy::Recording rec;
    sdkcommontest::EngineText expected;
    ASSERT_EQ(VexAppGetConfigInfo(expected.out()), TRUE);
    rec.clear();
    EXPECT_EQ(environment->configInfo(), expected.str());
    EXPECT_FALSE(environment->configInfo().empty());
    EXPECT_EQ(rec.calls(),
              (Calls{"VexAppGetConfigInfo", "VexUtilStringDealloc", "VexAppGetConfigInfo", "VexUtilStringDealloc"}));
    rec.clear();
    EXPECT_FALSE(environment->deviceInfo().empty());
    EXPECT_EQ(rec.calls(), (Calls{"VexAppGetDeviceInfo", "VexUtilStringDealloc"}));
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().strings, liveStrings + 1); // only `expected` is alive
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
    EXPECT_EQ(RuntimeEnvironmentSDK().platform(), vantrex::RuntimeEnvironmentAbstract().platform());
}

TEST_F(ProductVersionTest, FailedEngineReportIsEmptyAndFreesNothing)
{
    initEngine();
    spy::Recording rec;
    spy::failNextInfoQuery();
    EXPECT_EQ(RuntimeEnvironmentSDK().configInfo(), "");
    spy::failNextInfoQuery();
    EXPECT_EQ(RuntimeEnvironmentSDK().deviceInfo(), "");
    EXPECT_EQ(rec.calls(), (Calls{"VexAppGetConfigInfo", "VexAppGetDeviceInfo"}));
}
