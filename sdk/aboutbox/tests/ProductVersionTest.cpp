#include "TestProduct.h"

#include <aboutbox/BuildPlatform.h>

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <regex>

using vantrex::copyrightQt;
using vantrex::copyrightSDKThirdPartyLibs;

namespace {

// The build date in parentheses at the end of the name-and-version line.
std::string buildDateOf(const ProductVersionInterface& product)
{
    std::smatch m;
    const std::string line = product.productNameAndVersion();
    if (!std::regex_search(line, m, std::regex(R"(\(([A-Z][a-z]{2} [ 123]\d \d{4})\)$)")))
        return std::string();
    return m[1];
}

struct OnlyTitle : TestProduct {
    std::string productTitle() const override { return "Custom Title"; }
};

} // namespace

TEST(ProductVersionAbstract, Title)
{
    struct Case {
        const char* name;
        const char* edition;
        const char* release;
        const char* title;
    };
    const Case cases[] = {
        {"Vantrex ZQ", "2022", "R1", "Vantrex ZQ 2022 R1"},
        {"Vantrex ZQ", "", "R1", "Vantrex ZQ R1"},
        {"Vantrex ZQ", "2022", "", "Vantrex ZQ 2022 "},
        {"Vantrex ZQ", "", "", "Vantrex ZQ "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.title, TestProduct(c.name, c.edition, c.release).productTitle());
}

TEST(ProductVersionAbstract, NameAndVersionLine)
{
    TestProduct product;
    const std::string date = buildDateOf(product);
    ASSERT_FALSE(date.empty()) << product.productNameAndVersion();
    EXPECT_EQ("Vantrex ZQ 2022 R1, Version 2022.1.0.18384 (" + date + ")", product.productNameAndVersion());
}

TEST(ProductVersionAbstract, OverriddenTitleReachesNameAndVersionLine)
{
    OnlyTitle product;
    EXPECT_EQ("Custom Title, Version 2022.1.0.18384 (" + buildDateOf(product) + ")",
              product.productNameAndVersion());
}

TEST(ProductVersionAbstract, BetaOnlyForExactRelease)
{
    struct Case {
        const char* release;
        bool beta;
    };
    for (const Case& c : {Case{"Beta", true}, Case{"beta", false}, Case{"BETA", false}, Case{"Beta2", false},
                          Case{"", false}, Case{"R1", false}})
        EXPECT_EQ(c.beta, TestProduct("Vantrex ZQ", "2022", c.release).isBeta()) << c.release;
}

TEST(ProductVersionAbstract, CopyrightYearIsTheBuildYear)
{
    TestProduct product;
    const std::string date = buildDateOf(product);
    const QString copyright = QString::fromStdWString(product.productCopyright());
    EXPECT_TRUE(copyright.contains(QString::fromStdString(date.substr(date.size() - 4)))) << copyright.toStdString();
    EXPECT_TRUE(copyright.startsWith("Copyright")) << copyright.toStdString();
    const std::wstring trademark = product.productTrademark();
    EXPECT_FALSE(trademark.empty());
    EXPECT_EQ(std::wstring::npos, trademark.find(L'\n'));
}

TEST(ProductVersionAbstract, ThirdPartyNotices)
{
    TestProduct product;
    EXPECT_EQ(copyrightQt() + "\n\n" + copyrightSDKThirdPartyLibs(), product.copyrightThirdPartyLibs());
    EXPECT_EQ(0u, copyrightQt().find(std::string("Using Qt ") + qVersion() + ", "));

    // One paragraph per component, in a fixed order.
    const std::string text = copyrightSDKThirdPartyLibs();
    const char* components[] = {"Independent JPEG Group", "libpng 1.6.37", "FFmpeg", "pub/ffmpeg", "GLM",
                                "pub/glm/copying.txt", "zlib 1.2.5", "ICU 1.8.1", "Mesa", "FTGL",
                                "2.1.3rc5", "FreeType 2.10.2", "Pthreads-win32", "COPYING", "3Dconnexion",
                                "cmocean", "colormaps/cmocean.map", "Viridis", "CC0"};
    size_t at = 0;
    for (const char* component : components) {
        const size_t found = text.find(component, at);
        ASSERT_NE(std::string::npos, found) << component;
        at = found;
    }
    int paragraphs = 1;
    for (size_t p = text.find("\n\n"); p != std::string::npos; p = text.find("\n\n", p + 2))
        ++paragraphs;
    EXPECT_EQ(13, paragraphs);
}

TEST(RuntimeEnvironmentAbstract, EmptyReportsAndBuildPlatform)
{
    struct Plain : vantrex::RuntimeEnvironmentAbstract {
    } environment;
    EXPECT_EQ("", environment.configInfo());
    EXPECT_EQ("", environment.deviceInfo());
    EXPECT_EQ("Linux 64-bit", environment.platform());
    EXPECT_EQ(std::string(vantrex::kBuildPlatform), environment.platform());
}

TEST(ProductVersionInterface, CopiesAreInterchangeable)
{
    TestProduct a("A", "", "R1");
    TestProduct b(a);
    TestProduct c("C", "", "R2");
    c = a;
    EXPECT_EQ(a.productTitle(), b.productTitle());
    EXPECT_EQ(a.productTitle(), c.productTitle());
}
