#pragma once
// Temporary folders, files of given bytes and captured user messages for the
// file-layer tests.

#include <zqcorebase/FileMessages.h>
#include <zqcorebase/XMLFile.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vantrexzq::testing {

// A fresh folder removed with everything in it at the end of the scope.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zqcorebase-XXXXXX").string();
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

// Big- or little-endian bytes of a 32-bit value.
inline std::string int32Bytes(std::int32_t value, bool bigEndian)
{
    std::string bytes(4, '\0');
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 8 * (3 - i) : 8 * i;
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((bits >> shift) & 0xFF);
    }
    return bytes;
}

// The offsets at which the lines of the text start.
inline std::vector<std::int64_t> lineStarts(const std::string& text)
{
    std::vector<std::int64_t> starts = {0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            starts.push_back(static_cast<std::int64_t>(i + 1));
    }
    return starts;
}

// Reads an open file after the section convention (tags pushed, closing
// tags checked) and closes it; false at the first error.
inline bool readAllElements(XMLFile& file)
{
    std::string text;
    int kind = 0;
    bool ok = true;
    while (ok && file.readToken(text, kind)) {
        if (kind == XmlOpenTagToken)
            file.openElement(text);
        else if (kind == XmlCloseTagToken)
            ok = file.closeElement(text);
    }
    if (ok)
        return file.finishReading();
    file.close();
    return false;
}

// Collects what the file layer shows while it lives.
class CapturedMessages {
public:
    CapturedMessages()
    {
        m_previous = setFileMessageHandler(
            [this](int type, const std::string& text) { messages.emplace_back(type, text); });
    }
    ~CapturedMessages() { setFileMessageHandler(std::move(m_previous)); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    std::vector<std::pair<int, std::string>> messages;

private:
    FileMessageHandler m_previous;
};

} // namespace vantrexzq::testing
