// Files and miscellaneous services.
#include "api/Engine.h"
#include "core/Api.h"
#include "core/Enums.h"
#include "core/CoreState.h"
#include "core/LifeCycle.h"
#include "core/Messages.h"
#include "core/Values.h"

#include <cerrno>
#include <cmath>
#include <vector>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace vx;

VexBoolean_t VexUtilFileGetTempName(char **tempFileName)
{
    VX_GUARD_BEGIN
    if (!tempFileName) {
        setLastError("VexUtilFileGetTempName: the address of the result is null.");
        return FALSE;
    }
    // The file is created (empty) so that the name stays unique.
    std::string pattern = temporaryFolder() + "/vxtmpXXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        setLastError("Cannot create a temporary file in " + temporaryFolder() + ": " + std::strerror(errno) + ".");
        return FALSE;
    }
    close(fd);
    *tempFileName = allocString(buffer.data());
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilGetFileName(SelectFileOption_e option, char **fileName, const char *title,
                                const char *defaultFileName, const char *filter)
{
    VX_GUARD_BEGIN
    if (!fileName) {
        setLastError("VexUtilGetFileName: the address of the result is null.");
        return FALSE;
    }
    if (!enumWithin(option, SelectFileOption_ReadSingleFile, SelectFileOption_SelectDirectory)) {
        setLastError("VexUtilGetFileName: unknown option " + std::to_string(enumInteger(option)) + ".");
        return FALSE;
    }
    const auto reg = coreState().host.selectFile;
    // Without a host file chooser (and in batch mode) the request counts as
    // cancelled.
    if (coreState().batchMode || !reg)
        return FALSE;
    try {
        return toBoolean(reg.fn(option, title ? title : "", defaultFileName ? defaultFileName : "",
                                filter ? filter : "", fileName, reg.client) == TRUE);
    } catch (...) {
        reportCurrentException("select-file callback");
        return FALSE;
    }
    VX_GUARD_END(FALSE)
}

double VexUtilGetNextNiceIncDecValue(double currentValue, double rangeBound1, double rangeBound2,
                                     LgIndex_t numDivisions, VexBoolean_t increase)
{
    VX_GUARD_BEGIN
    // The step is the range over the divisions rounded to 1, 2 or 5 times a
    // power of ten; the result is the next multiple of the step beyond the
    // current value.
    double range = std::fabs(rangeBound2 - rangeBound1);
    if (!(range > 0.0) || !std::isfinite(range))
        range = std::fabs(currentValue);
    if (!(range > 0.0) || !std::isfinite(range))
        range = 1.0;
    const double raw = range / static_cast<double>(numDivisions < 1 ? 1 : numDivisions);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    const double step = nice * magnitude;
    const double q = currentValue / step;
    const double eps = 1e-9;
    const double n = increase ? std::floor(q + eps) + 1.0 : std::ceil(q - eps) - 1.0;
    return n * step;
    VX_GUARD_END(currentValue)
}

VexBoolean_t VexUtilInternalIsPrintDebugOn(void)
{
    VX_GUARD_BEGIN
    const char *value = std::getenv("VXSDKBASE_PRINT_DEBUG");
    return toBoolean(value && std::strcmp(value, "1") == 0);
    VX_GUARD_END(FALSE)
}

void VexUtilToolbarActivate(VexBoolean_t activate)
{
    VX_GUARD_BEGIN
    // This engine has no toolbar of its own; the switch is only kept.
    engine().toolbarActive = activate != FALSE;
    VX_GUARD_END_VOID
}

char *VexUtilVantrexGetExePath(void)
{
    VX_GUARD_BEGIN
    const std::string path = executablePath();
    return path.empty() ? nullptr : allocString(path);
    VX_GUARD_END(nullptr)
}

char *VexUtilVantrexGetHomeDirectory(void)
{
    VX_GUARD_BEGIN
    const std::string &home = coreState().homeDir;
    if (home.empty()) {
        setLastError("VexUtilVantrexGetHomeDirectory: the engine is not initialised.");
        return nullptr;
    }
    return allocString(home);
    VX_GUARD_END(nullptr)
}
