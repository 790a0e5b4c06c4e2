/* See EnumCallers.h. */
#include "EnumCallers.h"

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <stdint.h>

VexBoolean_t enumCallStateChangeSetMode(VexStateChangeCallback_pf callback, int mode)
{
    return VexUtilStateChangeSetMode(callback, (StateChangeMode_e)mode);
}

VexBoolean_t enumCallCreateRectangularZone(int fieldDataType)
{
    return VexUtilCreateRectangularZone(2, 2, 2, 0, 0, 0, 1, 1, 1, (FieldDataType_e)fieldDataType);
}

VexBoolean_t enumCallDataSetAddZone(int zoneType, int firstVarDataType)
{
    FieldDataType_e types[16];
    int k;
    for (k = 0; k < 16; ++k)
        types[k] = FieldDataType_Float;
    types[0] = (FieldDataType_e)firstVarDataType;
    return VexUtilDataSetAddZone("from C", 2, 1, 1, (ZoneType_e)zoneType, types);
}

SetValueReturnCode_e enumCallFieldMapSetActive(Set_s *fieldMaps, int assignModifier)
{
    return VexUtilFieldMapSetActive(fieldMaps, (AssignOp_e)assignModifier);
}

SetValueReturnCode_e enumCallLineMapSetActive(Set_s *lineMaps, int assignModifier)
{
    return VexUtilLineMapSetActive(lineMaps, (AssignOp_e)assignModifier);
}

SetValueReturnCode_e enumCallFrameSetPlotType(int plotType)
{
    return VexUtilFrameSetPlotType((PlotType_e)plotType);
}

SetValueReturnCode_e enumCallStyleSetLowLevel(double value, int assignModifier, const char *p1, const char *p2)
{
    return VexUtilStyleSetLowLevel(NULL, value, 0, 0, (AssignOp_e)assignModifier, p1, p2, NULL, NULL, NULL, NULL,
                                   FALSE);
}

double enumCallConvertXPosition(int oldCoordSys, int newCoordSys, double oldX)
{
    return VexUtilConvertXPosition((CoordSys_e)oldCoordSys, (CoordSys_e)newCoordSys, oldX);
}

VexBoolean_t enumCallViewRotate3D(int rotateAxis)
{
    return VexUtilViewRotate3D((RotateAxis_e)rotateAxis, 10, 0, 0, 1, 0);
}

VexGeomID_t enumCallGeomRectangleCreate(int positionCoordSys)
{
    return VexUtilGeomRectangleCreate((CoordSys_e)positionCoordSys, 1, 1, 2, 2);
}

VexGeomID_t enumCallGeomSquareCreate(int positionCoordSys)
{
    return VexUtilGeomSquareCreate((CoordSys_e)positionCoordSys, 1, 1, 2);
}

VexGeomID_t enumCallGeomCircleCreate(int positionCoordSys)
{
    return VexUtilGeomCircleCreate((CoordSys_e)positionCoordSys, 1, 1, 2);
}

VexGeomID_t enumCallGeomEllipseCreate(int positionCoordSys)
{
    return VexUtilGeomEllipseCreate((CoordSys_e)positionCoordSys, 1, 1, 2, 1);
}

void enumCallGeomSetLinePattern(VexGeomID_t geom, int linePattern)
{
    VexUtilGeomSetLinePattern(geom, (LinePattern_e)linePattern);
}

void enumCallGeomSetPositionCoordSys(VexGeomID_t geom, int coordSys)
{
    VexUtilGeomSetPositionCoordSys(geom, (CoordSys_e)coordSys);
}

VexTextID_t enumCallTextCreate(int positionCoordSys, double x, double y, int heightUnits, double height,
                               const char *text)
{
    return VexUtilTextCreate((CoordSys_e)positionCoordSys, x, y, (Units_e)heightUnits, height, text);
}

VexTextID_t enumCallText3DCreate(int heightUnits)
{
    return VexUtilText3DCreate(1, 1, 1, (Units_e)heightUnits, 12, "from C");
}

void enumCallTextBoxSetType(VexTextID_t text, int boxType)
{
    VexUtilTextBoxSetType(text, (TextBox_e)boxType);
}

void enumCallTextSetAnchor(VexTextID_t text, int anchor)
{
    VexUtilTextSetAnchor(text, (TextAnchor_e)anchor);
}

void enumCallTextSetFont(VexTextID_t text, int font)
{
    VexUtilTextSetFont(text, (Font_e)font);
}

VexBoolean_t enumCallTextSetCoordSysAndUnits(VexTextID_t text, int positionCoordSys, int heightUnits)
{
    return VexUtilTextSetCoordSysAndUnits(text, (CoordSys_e)positionCoordSys, (Units_e)heightUnits);
}

VexBoolean_t enumCallDispatchWorkAreaEvent(int event)
{
    return VexUtilDispatchWorkAreaEvent(10, 10, 1, (WorkAreaEvent_e)event, FALSE, FALSE, FALSE);
}

VexBoolean_t enumCallMouseIsValidMode(int mouseMode)
{
    return VexUtilMouseIsValidMode((MouseMode_e)mouseMode);
}

SetValueReturnCode_e enumCallMouseSetMode(int mouseMode)
{
    return VexUtilMouseSetMode((MouseMode_e)mouseMode);
}

VexBoolean_t enumCallAnimationIsSequencedExportFormat(int exportFormat)
{
    return VexUtilAnimationIsSequencedExportFormat((ExportFormat_e)exportFormat);
}

int32_t enumCallGetDefaultExportImageWidth(int exportFormat, int exportRegion)
{
    return VexUtilGetDefaultExportImageWidth((ExportFormat_e)exportFormat, (ExportRegion_e)exportRegion);
}

void enumCallGetExportImageWidthAndHeight(int exportRegion, int exportFormat, int32_t *width, int32_t *height)
{
    VexUtilGetExportImageWidthAndHeight((ExportRegion_e)exportRegion, (ExportFormat_e)exportFormat, width, height);
}

VexBoolean_t enumCallGetExportFormatExtensions(int exportFormat, char **extensions)
{
    return VexUtilGetExportFormatExtensions((ExportFormat_e)exportFormat, extensions);
}

VexBoolean_t enumCallDialogMessageBox(const char *message, int messageBoxType)
{
    return VexUtilDialogMessageBox(message, (MessageBoxType_e)messageBoxType);
}

VexBoolean_t enumCallAuxDataSetItem(AuxData_s *auxData, const char *name, const char *value, int type)
{
    return VexUtilAuxDataSetItem(auxData, name, (VexArbParam_t)(intptr_t)value, (AuxDataType_e)type, TRUE);
}

VexBoolean_t enumCallGetFileName(int option, char **fileName)
{
    return VexUtilGetFileName((SelectFileOption_e)option, fileName, "title", "", "*");
}

VexBoolean_t enumCallRenderOffscreenImage(int exportRegion, VexImageHandle_t image)
{
    return VexEngRenderOffscreenImage((ExportRegion_e)exportRegion, image);
}

VexEngInitReturnCode_e enumCallEngInit(int32_t argc, const char *const *argv, int level)
{
    return VexEngInit(argc, argv, (StateModernizationLevel_e)level);
}
