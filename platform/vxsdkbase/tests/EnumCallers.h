/* Engine calls whose enumeration arguments are plain integers, as a C caller
 * may make them: in C an enumeration object holds any int. The tests pass
 * values no enumerator has through these. */
#pragma once

#include <vxsdkbase/VexTypes.h>

#ifdef __cplusplus
extern "C" {
#endif

VexBoolean_t enumCallStateChangeSetMode(VexStateChangeCallback_pf callback, int mode);
VexBoolean_t enumCallCreateRectangularZone(int fieldDataType);
/* A 2 x 1 x 1 zone of a data set of at most 16 variables, the first of the
 * given type, the others float. */
VexBoolean_t enumCallDataSetAddZone(int zoneType, int firstVarDataType);
SetValueReturnCode_e enumCallFieldMapSetActive(Set_s *fieldMaps, int assignModifier);
SetValueReturnCode_e enumCallLineMapSetActive(Set_s *lineMaps, int assignModifier);
SetValueReturnCode_e enumCallFrameSetPlotType(int plotType);
SetValueReturnCode_e enumCallStyleSetLowLevel(double value, int assignModifier, const char *p1, const char *p2);
double enumCallConvertXPosition(int oldCoordSys, int newCoordSys, double oldX);
VexBoolean_t enumCallViewRotate3D(int rotateAxis);
VexGeomID_t enumCallGeomRectangleCreate(int positionCoordSys);
VexGeomID_t enumCallGeomSquareCreate(int positionCoordSys);
VexGeomID_t enumCallGeomCircleCreate(int positionCoordSys);
VexGeomID_t enumCallGeomEllipseCreate(int positionCoordSys);
void enumCallGeomSetLinePattern(VexGeomID_t geom, int linePattern);
void enumCallGeomSetPositionCoordSys(VexGeomID_t geom, int coordSys);
VexTextID_t enumCallTextCreate(int positionCoordSys, double x, double y, int heightUnits, double height,
                               const char *text);
VexTextID_t enumCallText3DCreate(int heightUnits);
void enumCallTextBoxSetType(VexTextID_t text, int boxType);
void enumCallTextSetAnchor(VexTextID_t text, int anchor);
void enumCallTextSetFont(VexTextID_t text, int font);
VexBoolean_t enumCallTextSetCoordSysAndUnits(VexTextID_t text, int positionCoordSys, int heightUnits);
VexBoolean_t enumCallDispatchWorkAreaEvent(int event);
VexBoolean_t enumCallMouseIsValidMode(int mouseMode);
SetValueReturnCode_e enumCallMouseSetMode(int mouseMode);
VexBoolean_t enumCallAnimationIsSequencedExportFormat(int exportFormat);
int32_t enumCallGetDefaultExportImageWidth(int exportFormat, int exportRegion);
void enumCallGetExportImageWidthAndHeight(int exportRegion, int exportFormat, int32_t *width, int32_t *height);
VexBoolean_t enumCallGetExportFormatExtensions(int exportFormat, char **extensions);
VexBoolean_t enumCallDialogMessageBox(const char *message, int messageBoxType);
VexBoolean_t enumCallAuxDataSetItem(AuxData_s *auxData, const char *name, const char *value, int type);
VexBoolean_t enumCallGetFileName(int option, char **fileName);
VexBoolean_t enumCallRenderOffscreenImage(int exportRegion, VexImageHandle_t image);
VexEngInitReturnCode_e enumCallEngInit(int32_t argc, const char *const *argv, int level);

#ifdef __cplusplus
}
#endif
