// Pictures of the engine's field plots: a 10 x 10 x 3 block with a ramp
// flooded through the colour map, in 2D (seen from above) and in 3D, built
// through engine calls and exported off screen to PNG. Runs after the
// engine pictures, in the same engine.
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <QDir>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

bool buildBlock()
{
    if (VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0) != TRUE)
        return false;
    StringList_s *names = VexUtilStringListAlloc();
    for (const char *n : {"X", "Y", "Z", "Pressure"})
        VexUtilStringListAppendString(names, n);
    const bool made = VexUtilDataSetCreate("Block", names, TRUE) == TRUE;
    VexUtilStringListDealloc(&names);
    const LgIndex_t ni = 10, nj = 10, nk = 3;
    const int32_t types[4] = {1, 1, 1, 1};
    const int32_t locations[4] = {1, 1, 1, 1};
    ArgList_s *zone = VexUtilArgListAlloc();
    VexUtilArgListAppendString(zone, "Name", "Reservoir");
    VexUtilArgListAppendInt(zone, "ZoneType", ZoneType_Ordered);
    VexUtilArgListAppendInt(zone, "IMax", ni);
    VexUtilArgListAppendInt(zone, "JMax", nj);
    VexUtilArgListAppendInt(zone, "KMax", nk);
    VexUtilArgListAppendArray(zone, "VarDataType", types);
    VexUtilArgListAppendArray(zone, "ValueLocation", locations);
    const bool added = made && VexUtilDataSetAddZoneX(zone) == TRUE;
    VexUtilArgListDealloc(&zone);
    if (!added)
        return false;
    FieldData_s *refs[4];
    for (VexEntIndex_t v = 1; v <= 4; ++v)
        refs[v - 1] = VexUtilDataValueGetWritableNativeRef(1, v);
    LgIndex_t n = 1;
    for (LgIndex_t k = 0; k < nk; ++k)
        for (LgIndex_t j = 0; j < nj; ++j)
            for (LgIndex_t i = 0; i < ni; ++i, ++n) {
                // A gently folded layer, 100 m cells, 20 m thick.
                const double x = 100.0 * i, y = 100.0 * j;
                const double top = 50.0 * std::sin(i / 3.0) + 30.0 * std::cos(j / 4.0);
                VexUtilDataValueSetByRef(refs[0], n, x);
                VexUtilDataValueSetByRef(refs[1], n, y);
                VexUtilDataValueSetByRef(refs[2], n, top - 20.0 * (nk - 1 - k));
                VexUtilDataValueSetByRef(refs[3], n, 200.0 + 0.05 * x + 0.02 * y + 5.0 * k);
            }
    ArgList_s *contour = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(contour, "ContourGroup", 1);
    VexUtilArgListAppendInt(contour, "Var", 4);
    VexUtilArgListAppendInt(contour, "LevelInitMode", ContourLevelsInitializationMode_ResetToNice);
    VexUtilFrameSetPlotType(PlotType_Cartesian2D);
    VexUtilContourSetVariableX(contour);
    VexUtilArgListDealloc(&contour);
    VexUtilFieldLayerSetIsActive("ShowMesh", TRUE);
    return VexUtilViewFit() == TRUE;
}

bool exportTo(const QDir &folder, const char *name)
{
    const std::string file = folder.filePath(name).toStdString();
    VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(file.c_str()));
    if (VexUtilExport(FALSE) != TRUE) {
        std::fprintf(stderr, "Could not export %s\n", file.c_str());
        return false;
    }
    std::printf("Wrote %s\n", file.c_str());
    return true;
}

} // namespace

bool exportFieldPictures(const QDir &folder)
{
    if (!buildBlock()) {
        std::fprintf(stderr, "Could not build the engine's field frame\n");
        return false;
    }
    bool ok = exportTo(folder, "field2d.png");
    VexUtilFrameSetPlotType(PlotType_Cartesian3D);
    VexUtilReset3DAxes();
    VexUtilViewFit();
    ok = exportTo(folder, "field3d.png") && ok;
    return ok;
}
