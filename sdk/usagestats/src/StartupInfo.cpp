#include "StartupInfo.h"

#include <sstream>

namespace usagestats {

namespace {
std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\n\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
} // namespace

bool openGLDriverSummary(const std::string& deviceInfo, std::string& summary)
{
    const size_t at = deviceInfo.find("OpenGL driver:");
    if (at == std::string::npos)
        return false;
    std::istringstream lines(deviceInfo.substr(at));
    // One line buffer throughout: past the end of a report without a final
    // line break, a read leaves the last line in it.
    std::string line;
    std::getline(lines, line);
    summary.clear();
    for (int i = 0; i < 3; ++i) {
        std::getline(lines, line);
        if (i > 0)
            summary += "; ";
        summary += trimmed(line);
    }
    return true;
}

} // namespace usagestats
