#pragma once
// The case types of a VDB database as the program names them.

#include <zqdatacore/zqdatacore_export.h>

#include <string>

namespace vantrexzq {

// 0 "VIP", 1 "Observed", 2 "Compositional"; "#ERROR#" for any other code.
ZQDATACORE_EXPORT std::string vdbCaseTypeName(int code);

} // namespace vantrexzq
