// Grid state folders of the tests: ZQ_USER, the project folder, the working
// directory and the private folder each in a temporary folder of their own,
// restored when the fixture goes.
#pragma once

#include <zqcore_testsupport/FakeServices.h>
#include <zqcore_testsupport/ScopedEnvironment.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace gridtest {

using zqcoretest::ScopedEnvironment;

class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::string& folder) : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingDirectory() { std::filesystem::current_path(m_old); }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::filesystem::path m_old;
};

// The four folders; zqUser and project may be switched off.
struct StateFolders {
    testsupport::TempDir user{"zquser"};
    testsupport::TempDir project{"project"};
    testsupport::TempDir work{"work"};
    testsupport::TempDir data{"xdgdata"};
    ScopedEnvironment userVariable;
    ScopedEnvironment dataVariable{"XDG_DATA_HOME", data.path()};
    ScopedWorkingDirectory workingDirectory{work.path()};
    zqcoretest::FakeRecentLists projectData;
    zqcoretest::Registered<vantrexzq::ProjectDataInterface> registered{&projectData};

    explicit StateFolders(bool withUser = true, bool withProject = true)
        : userVariable("ZQ_USER", withUser ? user.path() : std::string())
    {
        if (withProject)
            projectData.folder = project.path() + "/";
    }
    std::string privateFolder() const { return data.path() + "/Vantrex/VantrexZQ"; }
    static void touch(const std::string& path) { std::ofstream(path) << "x"; }
};

} // namespace gridtest
