#pragma once
// Named setters of engine style values: each builds the style path, picks
// the value kind and the object offset and writes through a StyleValue.
// Setters ignore the engine's answer; getters answer the stated default when
// the read fails. Except setInterfaceStyleValue and isContourFloodOff, which
// take their own lock, the caller holds the engine lock. Main thread.
//
// Axis letters: 3D setters take 'X', 'Y' and anything else as Z; 2D and XY
// setters 'Y' and anything else as X, except the XY coordinate-scale,
// reversed and range setters, which take 'X' and anything else as Y. XY axes
// are numbered from 1 per direction; XY gridline settings go to axis 1.

#include <zqcore/zqcore_export.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexTypes.h>

#include <array>
#include <initializer_list>
#include <map>
#include <string>

namespace vantrexzq {

// ---- typed access ---------------------------------------------------------

// Writes a value to the style path of the words (at most seven) with the
// two object offsets (-1: none). Booleans, integers and enumerations go as
// integers, doubles and texts as such. Returns the engine's set code.
ZQCORE_EXPORT SetValueReturnCode_e setStyleValue(std::initializer_list<const char*> words, bool value,
                                                 LgIndex_t offset1 = -1, LgIndex_t offset2 = -1);
ZQCORE_EXPORT SetValueReturnCode_e setStyleValue(std::initializer_list<const char*> words, int value,
                                                 LgIndex_t offset1 = -1, LgIndex_t offset2 = -1);
ZQCORE_EXPORT SetValueReturnCode_e setStyleValue(std::initializer_list<const char*> words, double value,
                                                 LgIndex_t offset1 = -1, LgIndex_t offset2 = -1);
ZQCORE_EXPORT SetValueReturnCode_e setStyleValue(std::initializer_list<const char*> words, const char* value,
                                                 LgIndex_t offset1 = -1, LgIndex_t offset2 = -1);
// Reads into result; the result is written only when the read succeeds.
ZQCORE_EXPORT GetValueReturnCode_e getStyleValue(std::initializer_list<const char*> words, bool& result,
                                                 LgIndex_t offset1 = -1, LgIndex_t offset2 = -1);
ZQCORE_EXPORT GetValueReturnCode_e getStyleValue(std::initializer_list<const char*> words, int& result,
                                                 LgIndex_t offset1 = -1, LgIndex_t offset2 = -1);
ZQCORE_EXPORT GetValueReturnCode_e getStyleValue(std::initializer_list<const char*> words, double& result,
                                                 LgIndex_t offset1 = -1, LgIndex_t offset2 = -1);

// Low level: VexUtilStyleSetLowLevel with the words (at most six), the
// object number (0: none) and the record flag.
ZQCORE_EXPORT SetValueReturnCode_e setStyleLowLevel(std::initializer_list<const char*> words, double dValue,
                                                    LgIndex_t iValue, VexArbParam_t object, bool record);
// Low-level reads through VexUtilStyleGetLowLevelX ("P1".."P6", "Offset1"
// when offset1 is not -1); true when the read succeeded.
ZQCORE_EXPORT bool getStyleLowLevel(std::initializer_list<const char*> words, LgIndex_t& result,
                                    LgIndex_t offset1 = -1);
ZQCORE_EXPORT bool getStyleLowLevel(std::initializer_list<const char*> words, double& result,
                                    LgIndex_t offset1 = -1);

// ---- frame ----------------------------------------------------------------

ZQCORE_EXPORT void setFrameShowBorder(bool show);
ZQCORE_EXPORT bool getFrameShowBorder();           // false when the read fails
ZQCORE_EXPORT void setFrameBorderThickness(double thickness);
ZQCORE_EXPORT double getFrameBorderThickness();    // 0.1 when the read fails
ZQCORE_EXPORT void hideFrameHeader();
ZQCORE_EXPORT void setFrameSize(double height, double width);
ZQCORE_EXPORT void setFramePosition(double x, double y);

// ---- 3D axes --------------------------------------------------------------

ZQCORE_EXPORT void set3DAxisRange(char axis, double minimum, double maximum);
ZQCORE_EXPORT void set3DAxisMode(int mode);
ZQCORE_EXPORT void set3DPreserveAxisScale(bool preserve);
ZQCORE_EXPORT void set3DAxisScaleFactor(char axis, double factor);
ZQCORE_EXPORT void set3DAxisShow(char axis, bool show);
ZQCORE_EXPORT void set3DAxisLineStyle(char axis, int color, double thickness);
ZQCORE_EXPORT void set3DTickLabelStyle(char axis, int font, double height, int color);
ZQCORE_EXPORT void set3DAxisTitleStyle(char axis, int font, double height, int color);
ZQCORE_EXPORT void show3DTicksOnAxisLine(char axis);
ZQCORE_EXPORT void set3DGridlinesShow(char axis, bool show);
ZQCORE_EXPORT void set3DMinorGridlinesShow(char axis, bool show);
ZQCORE_EXPORT void set3DGridlinesStyle(char axis, int color, int pattern, double patternLength, double thickness);
ZQCORE_EXPORT void set3DMinorGridlinesStyle(char axis, int color, int pattern, double patternLength,
                                            double thickness);
ZQCORE_EXPORT void set3DMinorTickCount(char axis, int count);
ZQCORE_EXPORT void set3DAxisAutoGrid(char axis);
ZQCORE_EXPORT void set3DAxisGridAnchor(char axis, double anchor);
ZQCORE_EXPORT void set3DViewportPosition(double x1, double x2, double y1, double y2);
ZQCORE_EXPORT void set3DAspectRatioLimits(double limit);
// In a 3D Cartesian frame: axis mode 0, aspect limits 1000, and the Y scale
// factor that gives the data's X and Y ranges the weights' proportion.
ZQCORE_EXPORT void fit3DAxisScaleToData(double xWeight, double yWeight, double unused = 0.0);

// ---- 2D axes --------------------------------------------------------------

// Fits the 2D axis ranges to the frame's shape; returns the letter of the
// axis written last ('X' or 'Y').
ZQCORE_EXPORT char fit2DAxisRangesToFrame(double xMin, double xMax, double yMin, double yMax, double ratio,
                                         int axisMode);
// Writes the range so that the engine never sees a minimum above the maximum.
ZQCORE_EXPORT void set2DAxisRange(char axis, double minimum, double maximum);
ZQCORE_EXPORT void set2DAxisMode(int mode, double ratio);
ZQCORE_EXPORT void clear2DPreserveAxisScale();
ZQCORE_EXPORT void clear2DAutoAdjustRanges();
ZQCORE_EXPORT void set2DAxisReversed(char axis, bool reversed);
ZQCORE_EXPORT void set2DAxisScaleFactor(char axis, double factor);
ZQCORE_EXPORT void show2DAxis(char axis);
ZQCORE_EXPORT void set2DAxisLineStyle(char axis, int color, double thickness);
ZQCORE_EXPORT void set2DTickLabelStyle(char axis, int font, double height, int color);
ZQCORE_EXPORT void set2DAxisTitleStyle(char axis, int font, double height, int color);
ZQCORE_EXPORT void show2DTicksOnAxisLine(char axis);
ZQCORE_EXPORT void set2DGridlinesShow(char axis, bool show);
ZQCORE_EXPORT void set2DMinorGridlinesShow(char axis, bool show);
ZQCORE_EXPORT void set2DMinorTickCount(char axis, int count);
// Colour 9 and a solid line, with the pattern length and thickness given.
ZQCORE_EXPORT void set2DGridlinesStyle(char axis, double patternLength, double thickness);
ZQCORE_EXPORT void set2DMinorGridlinesStyle(char axis, double patternLength, double thickness);
ZQCORE_EXPORT void set2DAxisAutoGrid(char axis);
ZQCORE_EXPORT void set2DAxisGridAnchor(char axis, double anchor);
ZQCORE_EXPORT void set2DViewportPosition(double x1, double x2, double y1, double y2);
ZQCORE_EXPORT void set2DYTitleOffset(double offset);
ZQCORE_EXPORT void set2DAxisTitle(char axis, const char* title);

// ---- XY axes --------------------------------------------------------------

ZQCORE_EXPORT void setXYAxisCoordScale(char axis, int number, int coordScale);
ZQCORE_EXPORT int getXYAxisCoordScale(char axis, int number); // 0 when the read fails
ZQCORE_EXPORT void setXYAxisReversed(char axis, int number, bool reversed);
ZQCORE_EXPORT void setXYYAxisReversed(int unused, int number, int reversed);
ZQCORE_EXPORT bool isXYAxisReversed(char axis, int number);
// Writes the range of axis number so that the engine never sees a minimum
// above the maximum.
ZQCORE_EXPORT void setXYAxisRange(char axis, int number, double minimum, double maximum);
ZQCORE_EXPORT void setXYTickLabelStyle(char axis, int number, int font, double height, int unused, int color);
ZQCORE_EXPORT void setXYAxisTitleStyle(char axis, int number, int font, double height, int unused, int color);
ZQCORE_EXPORT void setXYTicksOnAxisLine(char axis, int number, bool onLine);
ZQCORE_EXPORT void setXYTickDirection(char axis, int number, int direction);
ZQCORE_EXPORT void setXYGridlinesShow(char axis, bool show);
ZQCORE_EXPORT void setXYMinorGridlinesShow(char axis, bool show);
ZQCORE_EXPORT void setXYGridlinesStyle(char axis, int color, int pattern, double patternLength, double thickness);
ZQCORE_EXPORT void setXYMinorGridlinesStyle(char axis, int color, int pattern, double patternLength,
                                            double thickness);
ZQCORE_EXPORT void setXYMinorTickCount(char axis, int number, int count);
ZQCORE_EXPORT void setXYGridSpacing(char axis, int number, double spacing);
ZQCORE_EXPORT void setXYTickLabelSkip(char axis, int number, int skip);
ZQCORE_EXPORT void setXYTickLabelAngle(char axis, int number, double angle);
ZQCORE_EXPORT void setXYTickLabelOffset(char axis, int number, double offset);
ZQCORE_EXPORT void setXYAxisAutoGrid(char axis, int number, bool autoGrid);
ZQCORE_EXPORT void setXYAxisGridAnchor(char axis, int number, double anchor);
ZQCORE_EXPORT void setXYPreciseGrid(bool include, int color);
ZQCORE_EXPORT void setXYAxisLineStyle(char axis, int number, int unused, double thickness, int color);
ZQCORE_EXPORT void setXYGridAreaBorder(int unused, double thickness, int color);
ZQCORE_EXPORT void setXYViewportPosition(double x1, double x2, double y1, double y2);
ZQCORE_EXPORT void setXYAxisLinePosition(char axis, int number, double offset, int alignment);
ZQCORE_EXPORT void setXYTitleOffset(char axis, int number, double offset);
ZQCORE_EXPORT void setXYAxisTitle(char axis, int number, const char* title);
// Titles of axes 1 to 5 of the direction from texts 1 to 5 and of axis 1 of
// the other direction from text 0; a null text sets title mode 1 only.
ZQCORE_EXPORT void setXYAxisTitles(char direction, const std::array<const char*, 6>& titles);
// The same for the Y direction with texts; an empty text counts as none.
ZQCORE_EXPORT void setXYYAxisTitles(const std::array<std::string, 6>& titles);

// ---- interface, paper -----------------------------------------------------

// "Interface" <name> = value, low level and recorded, under its own lock.
ZQCORE_EXPORT void setInterfaceStyleValue(int value, const char* name);
ZQCORE_EXPORT void setShowFrameBordersWhenOff(bool show);
ZQCORE_EXPORT void hidePaperGrid();
ZQCORE_EXPORT void hidePaperRuler();
ZQCORE_EXPORT int getUseDisplayLists();            // 1 when the read fails
ZQCORE_EXPORT int getCacheLightDisplayListsOnly();  // 1 when the read fails
ZQCORE_EXPORT int getPlotApproximationMode();       // 1 when the read fails
ZQCORE_EXPORT bool getUseApproximatePlots();        // false when the read fails

// ---- contours, colours, blanking, data labels ---------------------------

// True in a 2D or 3D Cartesian frame whose first active field map has its
// contour flooding at 0; takes its own lock.
ZQCORE_EXPORT bool isContourFloodOff();
// The engine's code; 9 without a call outside 2D and 3D Cartesian frames.
ZQCORE_EXPORT SetValueReturnCode_e setContourVariable(int group, VexEntIndex_t variable);
ZQCORE_EXPORT void setReverseColorMap(int group, bool reverse);
// The colour-map filter group of contour group 1 becomes the contour group
// the plot style options keep for the variable (nothing is written for a
// variable they do not know).
ZQCORE_EXPORT void setContourFilterGroupForVariable(const std::string& variableName);
ZQCORE_EXPORT void setBasicColorRGB(const char* colorName, int red, int green, int blue);
ZQCORE_EXPORT void setValueBlankingInclude(int constraint, int include);
// Variable numbers found in the map with a non-zero mapping are replaced.
ZQCORE_EXPORT void setValueBlankingConstraint(int constraint, int include, int varA, int varB, double cutoff,
                                              int relOp, int constraintOp2Mode,
                                              const std::map<int, int>* variableMap);
ZQCORE_EXPORT void resetValueBlanking();
ZQCORE_EXPORT void getValueBlankingConstraint(int constraint, int* include, int* varA, int* varB, double* cutoff,
                                              int* relOp, int* constraintOp2Mode);
ZQCORE_EXPORT void getValueBlanking(int* include, int* blankEntireCell, int* cellMode);
ZQCORE_EXPORT void clearUseValueBlanking(const vantrex::toolbox::Set& zones);
ZQCORE_EXPORT void setDataLabelTextStyle(int font, double height, int color, bool includeBox);
ZQCORE_EXPORT void setDataLabelNumberFormat(int formatting, int precision);
ZQCORE_EXPORT void setNodeLabels(bool show, VexEntIndex_t variable);
ZQCORE_EXPORT void setCellLabels(bool show, VexEntIndex_t variable);
ZQCORE_EXPORT void setDataLabelIndexSkip(int skip);

} // namespace vantrexzq
