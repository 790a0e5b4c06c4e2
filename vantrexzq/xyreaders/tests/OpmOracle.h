// OPM's own readers as the reference of the real-data tests
// (zqgridreaders_testsupport/OpmReference.h), with this folder's
// opm_xy_dump.py.
#pragma once

#include <zqgridreaders_testsupport/OpmReference.h>

#include <string>
#include <vector>

namespace xyreaderstest {

using opmreference::OpmBlock;

// What opm_xy_dump.py wrote for the mode and file, in file order; empty when
// it failed.
inline std::vector<OpmBlock> opmDump(const std::string& mode, const std::string& path, const std::string& scratch)
{
    return opmreference::opmDump(std::string(ZQ_TEST_SOURCE_DIR) + "/tests/opm_xy_dump.py", mode, path, scratch);
}

} // namespace xyreaderstest
