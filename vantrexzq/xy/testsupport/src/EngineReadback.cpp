#include <zqxy_testsupport/EngineReadback.h>

#include <vxsdkbase_testsupport/EngineFixture.h>
#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <vxsdkbase/VexUtil.h>

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace xytest {

// ---- read-back ------------------------------------------------------------------------------

std::vector<double> zoneValues(VexEntIndex_t zone, VexEntIndex_t variable)
{
    testsupport::EngineLock lock;
    std::vector<double> values;
    const FieldData_s* ref = VexUtilDataValueGetReadableNativeRef(zone, variable);
    const LgIndex_t count = ref ? VexUtilDataValueGetCountByRef(ref) : 0;
    for (LgIndex_t point = 1; point <= count; ++point)
        values.push_back(VexUtilDataValueGetByRef(ref, point));
    return values;
}

std::string zoneName(VexEntIndex_t zone)
{
    testsupport::EngineText name;
    VexUtilZoneGetName(zone, name.out());
    return name.str();
}

std::string variableNameOf(VexEntIndex_t variable)
{
    testsupport::EngineText name;
    VexUtilVarGetName(variable, name.out());
    return name.str();
}

std::string frameName()
{
    testsupport::EngineText name;
    VexUtilFrameGetName(name.out());
    return name.str();
}

std::string lineMapName(VexEntIndex_t map)
{
    testsupport::EngineText name;
    VexUtilLineMapGetNameForFrame(VexUtilFrameGetUniqueID(), map, name.out());
    return name.str();
}

std::vector<std::string> frameTexts()
{
    std::vector<std::string> texts;
    for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
        testsupport::EngineText value;
        VexUtilTextGetString(text, value.out());
        texts.push_back(value.str());
    }
    return texts;
}

MapAssignment assignmentOf(VexEntIndex_t map)
{
    MapAssignment result;
    int32_t xAxis = 0, yAxis = 0;
    FunctionDependency_e dependency{};
    VexUtilLineMapGetAssignment(map, &result.zone, &result.xVar, &result.yVar, &xAxis, &yAxis, &dependency);
    result.xAxis = xAxis;
    result.yAxis = yAxis;
    return result;
}

double axisMinimum(char letter, int axis)
{
    double minimum = 0.0, maximum = 0.0;
    VexUtilAxisGetRange(letter, axis, &minimum, &maximum);
    return minimum;
}

double axisMaximum(char letter, int axis)
{
    double minimum = 0.0, maximum = 0.0;
    VexUtilAxisGetRange(letter, axis, &minimum, &maximum);
    return maximum;
}

// ---- pictures ----------------------------------------------------------------------------------

bool canExportPictures(std::string& reason)
{
    if (!testsupport::engineFunctionIsReal("VexUtilExport")) {
        reason = "VexUtilExport is not available in this engine";
        return false;
    }
    if (const char* display = std::getenv("DISPLAY"); !display || !*display) {
        reason = "the engine draws its pictures with OpenGL: run under a display (xvfb-run)";
        return false;
    }
    return true;
}

QImage exportCurrentFrame(const std::string& path, int width)
{
    testsupport::EngineLock lock;
    VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG);
    VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_CurrentFrame);
    VexUtilExportSetup("ImageWidth", nullptr, 0, width);
    VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(path.c_str()));
    if (VexUtilExport(FALSE) != TRUE) {
        ADD_FAILURE() << vxsdkbase::testing::lastErrorMessage();
        return QImage();
    }
    return QImage(QString::fromStdString(path));
}

QColor basicColor(int index)
{
    unsigned char r = 0, g = 0, b = 0;
    VexUtilColorMapGetBasicColorRGB(index, &r, &g, &b);
    return QColor(r, g, b);
}

ColorPixels pixelsOf(const QImage& image, const QColor& color)
{
    std::vector<std::pair<int, int>> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                60)
                points.emplace_back(x, y);
        }
    ColorPixels result;
    result.count = static_cast<int>(points.size());
    if (points.empty())
        return result;
    result.left = image.width();
    result.top = image.height();
    double sum = 0.0;
    for (const auto& [x, y] : points) {
        result.left = std::min(result.left, x);
        result.right = std::max(result.right, x);
        result.top = std::min(result.top, y);
        result.bottom = std::max(result.bottom, y);
        sum += y;
    }
    result.meanRow = sum / points.size();
    const int third = (result.right - result.left) / 3;
    double leftSum = 0.0, rightSum = 0.0;
    int leftCount = 0, rightCount = 0;
    for (const auto& [x, y] : points) {
        if (x <= result.left + third) {
            leftSum += y;
            ++leftCount;
        } else if (x >= result.right - third) {
            rightSum += y;
            ++rightCount;
        }
    }
    result.leftMeanRow = leftCount ? leftSum / leftCount : 0.0;
    result.rightMeanRow = rightCount ? rightSum / rightCount : 0.0;
    return result;
}

} // namespace xytest
