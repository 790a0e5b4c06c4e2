// A picture of the plotting engine: an XY frame of a data set built through
// engine calls (a sine curve with symbols, titles and legend), exported off
// screen to PNG.
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <QDir>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool buildXYFrame()
{
    if (VexUtilPageCreateNew() != TRUE || VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0) != TRUE)
        return false;
    StringList_s *names = VexUtilStringListAlloc();
    VexUtilStringListAppendString(names, "Time (days)");
    VexUtilStringListAppendString(names, "Oil rate");
    const bool made = VexUtilDataSetCreate("Sine curve", names, TRUE) == TRUE;
    VexUtilStringListDealloc(&names);
    const LgIndex_t n = 200;
    ArgList_s *zone = VexUtilArgListAlloc();
    VexUtilArgListAppendString(zone, "Name", "Producer P-1");
    VexUtilArgListAppendInt(zone, "ZoneType", ZoneType_Ordered);
    VexUtilArgListAppendInt(zone, "IMax", n);
    VexUtilArgListAppendInt(zone, "JMax", 1);
    VexUtilArgListAppendInt(zone, "KMax", 1);
    const bool added = made && VexUtilDataSetAddZoneX(zone) == TRUE;
    VexUtilArgListDealloc(&zone);
    if (!added)
        return false;
    FieldData_s *x = VexUtilDataValueGetWritableNativeRef(1, 1);
    FieldData_s *y = VexUtilDataValueGetWritableNativeRef(1, 2);
    for (LgIndex_t k = 1; k <= n; ++k) {
        const double t = (k - 1) * 0.05;
        VexUtilDataValueSetByRef(x, k, t);
        VexUtilDataValueSetByRef(y, k, std::sin(t));
    }
    VexUtilFrameSetPlotType(PlotType_XYLine);
    VexUtilLineMapCreate();
    Set_s *maps = VexUtilSetAlloc(TRUE);
    VexUtilSetAddMember(maps, 1, TRUE);
    VexUtilLineMapSetActive(maps, AssignOp_PlusEquals);
    VexUtilLineMapSetLine("LineThickness", maps, 0.3, 0);
    VexUtilLineMapSetSymbol("Skipping", maps, 10.0, 0);
    VexUtilSetDealloc(&maps);
    VexUtilLinePlotLayerSetIsActive("ShowSymbols", TRUE);
    VexUtilViewFit();
    const VexTextID_t title = VexUtilTextCreate(CoordSys_Frame, 50, 96, Units_Frame, 4, "Sine curve");
    VexUtilTextSetAnchor(title, TextAnchor_HeadCenter);
    return true;
}

} // namespace

bool exportEnginePictures(const QDir &folder)
{
    const std::string home = QDir::tempPath().toStdString();
    const char *argv[] = {"zqshowcase", "-b", "-h", home.c_str()};
    if (VexEngInit(4, argv, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok || !buildXYFrame()) {
        std::fprintf(stderr, "Could not build the engine's XY frame\n");
        return false;
    }
    const std::string file = folder.filePath("xyplot.png").toStdString();
    VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG);
    VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_CurrentFrame);
    VexUtilExportSetup("ImageWidth", nullptr, 0, 1200);
    VexUtilExportSetup("UseSuperSampleAntiAliasing", nullptr, 0, 1);
    VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(file.c_str()));
    if (VexUtilExport(FALSE) != TRUE) {
        std::fprintf(stderr, "Could not export %s\n", file.c_str());
        return false;
    }
    std::printf("Wrote %s\n", file.c_str());
    return true;
}
