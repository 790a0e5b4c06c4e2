#include <zqplot/ColumnExport.h>

#include <zqcorebase/FileAbstract.h>

#include <vxsdkcommon/AppLock.h>

#include <charconv>
#include <streambuf>

namespace vantrexzq {

namespace {

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A stream buffer that writes through a file of the file layer.
class FileStreamBuffer : public std::streambuf {
public:
    explicit FileStreamBuffer(FileAbstract& file) : m_file(file) { setp(m_buffer, m_buffer + sizeof m_buffer); }
    ~FileStreamBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override
    {
        if (sync() != 0)
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override
    {
        const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
        setp(m_buffer, m_buffer + sizeof m_buffer);
        return n == 0 || m_file.writeBytes(m_buffer, n) ? 0 : -1;
    }

private:
    FileAbstract& m_file;
    char m_buffer[1 << 16];
};

} // namespace

bool writeColumnsCsv(const std::vector<std::string>& names, const std::vector<std::vector<float>>& columns,
                     std::ostream& out, std::string* error)
{
    for (std::size_t n = 0; n < names.size(); ++n)
        out << (n ? "," : "") << csvField(names[n]);
    out << '\n';
    if (!columns.empty()) {
        const std::size_t rows = columns.front().size();
        char text[32];
        for (std::size_t i = 0; i < rows; ++i) {
            std::string line;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (i >= columns[c].size()) {
                    if (error)
                        *error = "Column " + std::to_string(c + 1) + " is shorter than the first.";
                    return false;
                }
                const auto result = std::to_chars(text, text + sizeof text, columns[c][i]);
                if (c)
                    line += ',';
                line.append(text, result.ptr);
            }
            line += '\n';
            out << line;
        }
    }
    if (!out && error)
        *error = "The file could not be written.";
    return static_cast<bool>(out);
}

bool exportColumnsCsv(const std::string& path, int, const std::vector<std::string>& names,
                      const std::vector<std::vector<float>>& columns, std::string& error)
{
    error.clear();
    vantrex::sdk::WaitState wait;
    FileAbstract file;
    if (!file.openReplacing(path)) {
        error = "Cannot open \"" + path + "\" for writing.";
        return false;
    }
    bool written = false;
    {
        FileStreamBuffer buffer(file);
        std::ostream out(&buffer);
        written = writeColumnsCsv(names, columns, out, &error);
        out.flush();
        written = written && static_cast<bool>(out);
    }
    if (!written) {
        if (error.empty())
            error = "The file could not be written.";
        file.close();
        return false;
    }
    if (!file.commit()) {
        error = "\"" + path + "\" could not be written.";
        return false;
    }
    return true;
}

} // namespace vantrexzq
