// Files of the tests' own XY reader (TestLoader.h) loaded into an XY data
// manager, and the folder the XY store writes its state files into while a
// test runs.
#pragma once

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <memory>
#include <string>

namespace vantrexzq {
class Field;
class XYData;
} // namespace vantrexzq

namespace xytest {

// Two wells P1, P2 (kind 1) and a field (kind 16) over three monthly steps
// from 1 Jan 2001: TIME DATE OPR WPR COP, rates scaled.
std::string wellsText(double scale = 1.0);

// Loads a file of the tests' reader (kind 6, no companions) into the
// manager: the new data set, or null (a test failure added) when it did not
// load.
vantrexzq::Field* loadTestFile(vantrexzq::XYData& manager, const std::string& path);

// Points ZQ_USER, the first folder of the XY store's state files, at a
// temporary folder while it lives; then restores the variable.
class ScopedUserFolder {
public:
    ScopedUserFolder();
    ~ScopedUserFolder();
    ScopedUserFolder(const ScopedUserFolder&) = delete;
    ScopedUserFolder& operator=(const ScopedUserFolder&) = delete;

    std::string path() const { return m_folder->path(); }
    std::string file(const std::string& name) const { return m_folder->file(name); }

private:
    std::unique_ptr<testsupport::TempDir> m_folder;
    std::string m_previous;
    bool m_hadPrevious = false;
};

} // namespace xytest
