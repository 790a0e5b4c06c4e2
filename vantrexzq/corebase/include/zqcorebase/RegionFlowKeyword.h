#pragma once
// Tells a summary keyword of region-to-region flows (ROFT, RGFR, ...) from a
// plain region keyword (RPR, ...), so that the summary reader puts its
// vectors into the flow collection.

#include <zqcorebase/zqcorebase_export.h>

#include <string>

namespace vantrexzq {

// False for every keyword that starts with "RORFR"; otherwise true when the
// whole keyword matches "RNLF", "^R.F$" or "^R.{1,2}F[T|R|C].*$" (the bar
// is one of the characters admitted after F: R1F| is a flow keyword).
ZQCOREBASE_EXPORT bool isRegionFlowKeyword(const std::string& keyword);

} // namespace vantrexzq
