#include <aboutbox/BuildPlatform.h>
#include <aboutbox/ProductVersionAbstract.h>
#include <aboutbox/RuntimeEnvironmentAbstract.h>

#include <QtGlobal>

namespace {

// The compiler's date of this translation unit: "Nov 23 2022".
const char kBuildDate[] = __DATE__;

std::wstring buildYear()
{
    const std::string date(kBuildDate);
    const std::string year = date.substr(date.size() - 4);
    return std::wstring(year.begin(), year.end());
}

} // namespace

ProductVersionInterface::ProductVersionInterface() = default;
ProductVersionInterface::ProductVersionInterface(const ProductVersionInterface&) = default;
ProductVersionInterface& ProductVersionInterface::operator=(const ProductVersionInterface&) = default;
ProductVersionInterface::~ProductVersionInterface() = default;

RuntimeEnvironmentInterface::RuntimeEnvironmentInterface() = default;
RuntimeEnvironmentInterface::RuntimeEnvironmentInterface(const RuntimeEnvironmentInterface&) = default;
RuntimeEnvironmentInterface& RuntimeEnvironmentInterface::operator=(const RuntimeEnvironmentInterface&) = default;
RuntimeEnvironmentInterface::~RuntimeEnvironmentInterface() = default;

namespace vantrex {

ProductVersionAbstract::ProductVersionAbstract() = default;
ProductVersionAbstract::ProductVersionAbstract(const ProductVersionAbstract&) = default;
ProductVersionAbstract& ProductVersionAbstract::operator=(const ProductVersionAbstract&) = default;
ProductVersionAbstract::~ProductVersionAbstract() = default;

std::string ProductVersionAbstract::productTitle() const
{
    std::string title = productName();
    const std::string edition = productEdition();
    if (!edition.empty())
        title += " " + edition;
    title += " " + productRelease();
    return title;
}

std::string ProductVersionAbstract::productNameAndVersion() const
{
    return productTitle() + ", Version " + productVersionNumber() + " (" + kBuildDate + ")";
}

std::wstring ProductVersionAbstract::productCopyright() const
{
    return L"Copyright \u00A9 " + buildYear() + L" Vantrex, Inc. All rights reserved.";
}

std::wstring ProductVersionAbstract::productTrademark() const
{
    return L"Vantrex, Vantrex ZQ and the Vantrex logo are trademarks or registered trademarks of "
           L"Vantrex, Inc.; the Vantrex mark is registered in the United States, Canada, the "
           L"United Kingdom, the European Union, Norway, Brazil and Australia.";
}

std::string ProductVersionAbstract::copyrightThirdPartyLibs() const
{
    return copyrightQt() + "\n\n" + copyrightSDKThirdPartyLibs();
}

bool ProductVersionAbstract::isBeta() const
{
    return productRelease() == "Beta";
}

std::string copyrightQt()
{
    return std::string("Using Qt ") + qVersion() + ", Copyright (C) The Qt Company Ltd. and other contributors.";
}

std::string copyrightSDKThirdPartyLibs()
{
    return "This software is based in part on the work of the Independent JPEG Group.\n"
           "\n"
           "libpng 1.6.37 (April 14, 2019): Copyright (c) 1995-2019 The PNG Reference Library "
           "Authors, Glenn Randers-Pehrson, Andreas Dilger, Guy Eric Schalnat and Group 42, Inc. "
           "Licensed under the PNG Reference Library License version 2.\n"
           "\n"
           "This software uses libraries of the FFmpeg project under the GNU Lesser General "
           "Public License 2.1; their source can be found in pub/ffmpeg.\n"
           "\n"
           "OpenGL Mathematics (GLM): Copyright (c) 2005 G-Truc Creation. Licence in "
           "pub/glm/copying.txt.\n"
           "\n"
           "zlib 1.2.5 (April 19, 2010): Copyright (C) 1995-2010 Jean-loup Gailly and Mark Adler.\n"
           "\n"
           "ICU 1.8.1 and later: Copyright (c) 1995 International Business Machines Corporation "
           "and others. Licensed under the ICU License.\n"
           "\n"
           "Mesa 3-D graphics library: Copyright (C) 1999-2007 Brian Paul and the Mesa "
           "contributors. Licensed under the MIT License.\n"
           "\n"
           "FTGL FreeType OpenGL library 2.1.3rc5: Copyright (c) 2001-2004 Henry Maddocks and "
           "2008 Sam Hocevar. Licensed under the MIT License.\n"
           "\n"
           "Portions of this software are copyright (c) 2020 The FreeType Project "
           "(FreeType 2.10.2). All rights reserved.\n"
           "\n"
           "Pthreads-win32: Copyright (C) 1998 John E. Bossom and 1999-2005 the Pthreads-win32 "
           "contributors. Licence in the file COPYING of its source folder.\n"
           "\n"
           "3D input device development tools and related technology are licensed from "
           "3Dconnexion. Copyright (c) 3Dconnexion. All rights reserved.\n"
           "\n"
           "cmocean colour maps: Copyright (c) 2015 Kristen M. Thyng. Licence in "
           "colormaps/cmocean.map.\n"
           "\n"
           "Viridis colour map: by Stefan van der Walt and Nathaniel Smith, released under CC0.";
}

RuntimeEnvironmentAbstract::RuntimeEnvironmentAbstract() = default;
RuntimeEnvironmentAbstract::RuntimeEnvironmentAbstract(const RuntimeEnvironmentAbstract&) = default;
RuntimeEnvironmentAbstract& RuntimeEnvironmentAbstract::operator=(const RuntimeEnvironmentAbstract&) = default;
RuntimeEnvironmentAbstract::~RuntimeEnvironmentAbstract() = default;

std::string RuntimeEnvironmentAbstract::configInfo() const
{
    return std::string();
}

std::string RuntimeEnvironmentAbstract::deviceInfo() const
{
    return std::string();
}

std::string RuntimeEnvironmentAbstract::platform() const
{
    return kBuildPlatform;
}

} // namespace vantrex
