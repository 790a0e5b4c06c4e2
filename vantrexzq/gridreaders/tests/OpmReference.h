#pragma once
// OPM's own readers as the reference of the real-data tests
// (zqgridreaders_testsupport/OpmReference.h), with this folder's opm_dump.py.

#include "KeywordFileSupport.h"

#include <zqgridreaders_testsupport/OpmReference.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zqgridreaderstest {

using opmreference::byLabel;
using opmreference::haveSharedData;
using opmreference::OpmBlock;
using opmreference::runProgram;
using opmreference::sharedEclipseFolder;
using opmreference::systemPython;

// The blocks opm_dump.py writes for the mode and file; empty when it failed.
inline std::vector<OpmBlock> opmDump(const std::string& mode, const std::string& path, const std::string& scratch)
{
    return opmreference::opmDump(std::string(ZQ_TEST_SOURCE_DIR) + "/tests/opm_dump.py", mode, path, scratch);
}

// Copies the named files of a case folder into the folder.
inline void copyCaseFiles(const std::string& caseFolder, const std::vector<std::string>& names, const TempFolder& into)
{
    for (const std::string& name : names)
        std::filesystem::copy_file(sharedEclipseFolder() + "/" + caseFolder + "/" + name, into.file(name));
}

} // namespace zqgridreaderstest
