#include <zqxy_testsupport/XYTestFiles.h>

#include <zqxy/XYData.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace xytest {

std::string wellsText(double scale)
{
    const auto row = [scale](double time, double date, double opr, double wpr, double cop) {
        return std::to_string(time) + " " + std::to_string(date) + " " + std::to_string(opr * scale) + " " +
               std::to_string(wpr * scale) + " " + std::to_string(cop * scale) + "\n";
    };
    std::string text = "KIND 1 AXES 2\nVARS TIME:DAYS DATE OPR:STB/D WPR:STB/D COP:STB\n";
    text += "ENTITY P1\n" + row(0, 2451911, 100, 10, 0) + row(31, 2451942, 80, 20, 3100) +
            row(59, 2451970, 60, 30, 5340);
    text += "ENTITY P2\n" + row(0, 2451911, 50, 5, 0) + row(31, 2451942, 40, 10, 1550) +
            row(59, 2451970, 30, 15, 2670);
    text += "KIND 16 AXES 2\nVARS TIME:DAYS DATE OPR:STB/D WPR:STB/D COP:STB\n";
    text += "ENTITY FIELD\n" + row(0, 2451911, 150, 15, 0) + row(31, 2451942, 120, 30, 4650) +
            row(59, 2451970, 90, 45, 8010);
    return text;
}

vantrexzq::Field* loadTestFile(vantrexzq::XYData& manager, const std::string& path)
{
    bool appended = false;
    bool noToAll = false;
    const int status =
        manager.loadFile(6, path, "", 0, false, false, false, false, false, false, appended, noToAll, false);
    if (status != 0) {
        ADD_FAILURE() << path << " did not load: status " << status;
        return nullptr;
    }
    return manager.getDataSetAt(manager.getDataSetCount() - 1);
}

ScopedUserFolder::ScopedUserFolder() : m_folder(std::make_unique<testsupport::TempDir>("xyuser"))
{
    if (const char* user = std::getenv("ZQ_USER")) {
        m_hadPrevious = true;
        m_previous = user;
    }
    setenv("ZQ_USER", m_folder->path().c_str(), 1);
}

ScopedUserFolder::~ScopedUserFolder()
{
    if (m_hadPrevious)
        setenv("ZQ_USER", m_previous.c_str(), 1);
    else
        unsetenv("ZQ_USER");
}

} // namespace xytest
