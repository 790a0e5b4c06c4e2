#include <strtools/FilenameSequencer.h>

#include <boost/filesystem/path.hpp>
#include <boost/format.hpp>

#include <locale>

namespace vantrex {
namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    const auto& ctype = std::use_facet<std::ctype<char>>(std::locale());
    for (size_t i = 0; i < a.size(); ++i) {
        if (ctype.toupper(a[i]) != ctype.toupper(b[i]))
            return false;
    }
    return true;
}

} // namespace

std::string filenameSequencer(int number, const std::string& fileName, const std::string& numberFormat,
                              const std::vector<std::string>& extensions)
{
    const std::string formatted = (boost::format(numberFormat) % number).str();

    const boost::filesystem::path path(fileName);
    const std::string extension = path.extension().string();
    const std::string base = (path.parent_path() / path.stem()).string();

    for (const std::string& known : extensions) {
        if (equalIgnoringCase(known, extension))
            return base + "_" + formatted + extension;
    }
    const std::string fallback = extensions.empty() ? std::string() : extensions.front();
    return base + extension + "_" + formatted + fallback;
}

} // namespace vantrex
