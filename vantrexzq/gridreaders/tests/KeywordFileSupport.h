#pragma once
// Keyword files for the reader tests: temporary folders, whole files as
// bytes, and the keywords of zqgridreaders_testsupport/KeywordFiles.h.

#include <zqgridreaders_testsupport/KeywordFiles.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace zqgridreaderstest {

// A fresh folder removed with everything in it at the end of the scope.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zqgridreaders-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using keywordfiles::Keyword;
using keywordfiles::charKeyword;
using keywordfiles::doubleKeyword;
using keywordfiles::intKeyword;
using keywordfiles::messKeyword;
using keywordfiles::readKeywordFile;
using keywordfiles::realKeyword;
using keywordfiles::recordBoundaries;
using keywordfiles::writeKeywordFile;
using keywordfiles::writeKeywords;

} // namespace zqgridreaderstest
