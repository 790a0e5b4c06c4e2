#include <zqcore/ExportPrint.h>

#include <vxsdkcommon/AppLock.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <cstdint>

namespace vantrexzq {

const char* const kExportRenderFailureText =
    "Unable to render offscreen image.\nTry a smaller image size and/or a lower super sample factor.\n"
    "If this problem persists, please contact Vantrex technical support.";
const char* const kExportFinalizeFailureText = "Unable to finalize animation. Check disk space or permissions.";

namespace {

bool accepted(SetValueReturnCode_e code)
{
    return vantrex::toolbox::StyleValue::returnCodeOk(code);
}

template <typename Action>
bool reportedExport(Action action, const char* failureText)
{
    const vantrex::sdk::VexUtilActionReporter reporter;
    return reporter.reportResult(action(), failureText, std::string());
}

int g_seriesColorState = 1;

} // namespace

bool setExportOptionBool(const std::string& attribute, bool value)
{
    return accepted(VexUtilExportSetup(attribute.c_str(), nullptr, 0.0, value ? 1 : 0));
}

bool setExportOptionText(const std::string& attribute, const std::string& text)
{
    return accepted(VexUtilExportSetup(attribute.c_str(), nullptr, 0.0,
                                       static_cast<VexArbParam_t>(reinterpret_cast<std::intptr_t>(text.c_str()))));
}

bool setExportOptionInt(const std::string& attribute, int value, const std::string& subAttribute)
{
    return accepted(VexUtilExportSetup(attribute.c_str(), subAttribute.empty() ? nullptr : subAttribute.c_str(), 0.0,
                                       value));
}

bool setExportOptionDouble(const std::string& attribute, double value)
{
    return accepted(VexUtilExportSetup(attribute.c_str(), nullptr, value, 0));
}

bool setPrintOptionInt(const std::string& attribute, int value)
{
    // The value goes as both the double and the integer: the engine takes
    // whichever its attribute's type reads.
    return accepted(VexUtilPrintSetup(attribute.c_str(), nullptr, static_cast<double>(value), value));
}

bool exportImage()
{
    return reportedExport([] { return VexUtilExport(FALSE); }, kExportRenderFailureText);
}

bool exportAnimationStart()
{
    return reportedExport([] { return VexUtilExportStart(); }, kExportRenderFailureText);
}

bool exportAnimationNextFrame()
{
    return reportedExport([] { return VexUtilExportNextFrame(); }, kExportRenderFailureText);
}

bool exportAnimationFinish()
{
    return reportedExport([] { return VexUtilExportFinish(); }, kExportFinalizeFailureText);
}

int seriesColorIndex(int n)
{
    int index = 1;
    if (n < 0) {
        g_seriesColorState = 1;
        index = 1;
    } else if (n == 0) {
        g_seriesColorState = (g_seriesColorState + 1) % 7;
        index = g_seriesColorState + 1;
    } else if (n <= 20) {
        index = (n - 1) % 4 + 1;
    } else if (n <= 32) {
        index = (n - 1) % 4 + 4;
    } else if (n <= 43) {
        index = (n - 33) % 3 + 1;
    } else if (n <= 46) {
        index = (n - 1) % 7 + 1;
    } else {
        index = (n - 47) % 5 + 1;
    }
    if (index == 2)
        return 3;
    if (index == 3)
        return 2;
    return index;
}

int seriesColor(int n)
{
    static const int table[8] = {0, 1, 2, 3, 6, 4, 5, 0};
    return table[seriesColorIndex(n)];
}

} // namespace vantrexzq
