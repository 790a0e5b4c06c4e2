// Date and time texts of date axis values (core/DateFormat.h).
#include "core/Api.h"
#include "core/DateFormat.h"
#include "core/Messages.h"
#include "core/Values.h"

#include <cmath>

using namespace vx;

VexBoolean_t VexUtilFormatTimeDateString(double dateValue, const char *format, char **result)
{
    VX_GUARD_BEGIN
    if (!format || !result) {
        setLastError("VexUtilFormatTimeDateString: the format and the address of the result must not be null.");
        return FALSE;
    }
    // About 8000 years either side of 1900.
    if (!std::isfinite(dateValue) || std::abs(dateValue) > 3.0e6) {
        setLastError("VexUtilFormatTimeDateString: the value is no date.");
        return FALSE;
    }
    *result = allocString(formatTimeDate(dateValue, format));
    return TRUE;
    VX_GUARD_END(FALSE)
}
