/*
 * VexTypes.h - basic types, handles, enumerations and callback types of the
 * plotting engine's flat C interface (VexUtil.h, VexEng.h, VexApp.h).
 *
 * Conventions of the interface:
 * - The engine Boolean is one byte, TRUE 1 and FALSE 0. Most functions answer
 *   a Boolean, TRUE on success.
 * - Zones, variables, line maps and field maps are numbered from 1; 0 means
 *   none. Positions in string lists, pick lists and value arrays count from 1.
 *   Pages, frames and data sets are named by 64-bit unique identifiers, which
 *   come from one counter and are never 0.
 * - Texts are zero-terminated UTF-8. Texts handed out by the engine are
 *   allocated by the engine and freed by the caller with VexUtilStringDealloc
 *   (address of the pointer; the pointer is cleared).
 * - Handles (sets, string lists, argument lists, ...) are opaque pointers to
 *   engine objects; whatever the engine hands out is freed by the caller with
 *   the matching Dealloc function, which also clears the caller's handle.
 * - Callbacks are plain functions plus one 64-bit client value handed back on
 *   every call. They run on the thread that drives the engine.
 *
 * Enumeration values marked "ours" are this engine's choice; all other values
 * are the ones callers rely on and must not change.
 */
#ifndef VXSDKBASE_VEXTYPES_H
#define VXSDKBASE_VEXTYPES_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <vxsdkbase/vxsdkbase_export.h>

#ifdef __cplusplus
#define VX_EXTERN_C extern "C"
#define VX_BEGIN_DECLS extern "C" {
#define VX_END_DECLS }
#else
#define VX_EXTERN_C
#define VX_BEGIN_DECLS
#define VX_END_DECLS
#endif

/* ---------------------------------------------------------------- scalars */

typedef char VexBoolean_t;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef int64_t LgIndex_t;       /* 64-bit counts and indices */
typedef int32_t VexEntIndex_t;   /* zone, variable, line-map and field-map numbers */
typedef int64_t VexUniqueID_t;   /* unique ids of pages, frames and data sets */
typedef int64_t VexArbParam_t;   /* pointer-sized client values and arbitrary parameters */
typedef int32_t VexColorIndex_t; /* basic colours 0..63 and the colour-map indices */
typedef int64_t VexTextID_t;     /* text annotation id; 0 is none */
typedef int64_t VexGeomID_t;     /* geometry annotation id; 0 is none */
typedef int64_t VexPageHandle_t; /* the host's value for a page, handed back unchanged */
typedef int64_t VexImageHandle_t;/* an off-screen image of the host or of the engine */
typedef int32_t StateChange_e;   /* a state-change kind, see the StateChange_ values */

/* ---------------------------------------------------------------- handles */

typedef struct Set_s Set_s;                   /* ordered set of positive members */
typedef struct StringList_s StringList_s;     /* list of texts, positions from 1 */
typedef struct ArgList_s ArgList_s;           /* named typed arguments of the X functions */
typedef struct FieldData_s FieldData_s;       /* reference to the values of one zone variable */
typedef struct NodeMap_s NodeMap_s;           /* reference to the node map of a zone */
typedef struct FaceNeighbor_s FaceNeighbor_s; /* reference to the face neighbours of a zone */
typedef struct AuxData_s AuxData_s;           /* reference to the auxiliary data of one object */
typedef struct ViewState_s ViewState_s;       /* a saved view of a frame */
typedef struct ThreadMutex_s ThreadMutex_s;   /* a recursive mutex made by the engine */
typedef struct ScatterSymbolManager_s ScatterSymbolManager_s; /* extended scatter symbols */
typedef void *VexPrinterContext_t;            /* the host's printer context */

/* ----------------------------------------------------------- enumerations */

typedef enum {
    PlotType_Automatic = 0, /* ours: never stored in a frame */
    PlotType_Cartesian3D = 1,
    PlotType_Cartesian2D = 2,
    PlotType_XYLine = 3,
    PlotType_Sketch = 4,
    PlotType_PolarLine = 5,
    PlotType_Invalid = 255
} PlotType_e;

/* State-change kinds. Kinds without a name are carried as plain numbers. */
enum {
    StateChange_VarsAltered = 0,
    StateChange_VarsAdded = 1,
    StateChange_ZonesDeleted = 2,
    StateChange_ZonesAdded = 3,
    StateChange_NodeMapsAltered = 4,
    StateChange_FrameDeleted = 5,
    StateChange_NewTopFrame = 6,
    StateChange_Style = 7,
    StateChange_NewActiveFrame = 8,
    StateChange_FrameOrPage = 9,   /* ours within the frame and page group */
    StateChange_CompleteReset = 10,
    StateChange_QuitEngine = 15,
    StateChange_LineMapAssignment = 19,
    StateChange_View = 20,
    StateChange_MouseMode = 25,
    StateChange_PickListCleared = 26,
    StateChange_PickListGrew = 27,
    StateChange_PickListShrank = 28,
    StateChange_PickListStyle = 29,
    StateChange_PageName = 31,
    StateChange_AuxDataFrame = 35,
    StateChange_Geometry = 36,
    StateChange_VarsChanged = 44,
    StateChange_PageOrFrameMoved = 49, /* ours within the frame and page group */
    StateChange_PageCreated = 50,
    StateChange_NewCurrentFrame = 51,
    StateChange_PageStructure = 52,
    StateChange_AnimationStart = 55,
    StateChange_AnimationEnd = 56,
    StateChange_MacroRecordStart = 57,
    StateChange_MacroRecordEnd = 58,
    StateChange_MacroRecordCancel = 59,
    StateChange_SolutionTime = 60
};

typedef enum {
    StateChangeMode_v75 = 1,   /* ours: code only */
    StateChangeMode_v80 = 2,   /* style changes carry the top-level group in upper case */
    StateChangeMode_v100 = 3,  /* full events (toolbox notifiers) */
    StateChangeMode_Invalid = 255
} StateChangeMode_e;

typedef enum {
    StateChangeCallbackAPI_Classic = 1, /* ours */
    StateChangeCallbackAPI_ClientData = 2
} StateChangeCallbackAPI_e;

typedef enum {
    MouseMode_Select = 1,
    MouseMode_Adjust = 2,
    MouseMode_Zoom = 3,
    MouseMode_Translate = 4,
    MouseMode_Probe = 5,
    MouseMode_Text = 6,
    MouseMode_GeomPolyline = 7,
    MouseMode_GeomSquare = 8,
    MouseMode_GeomCircle = 9,
    MouseMode_GeomRectangle = 10,
    MouseMode_GeomEllipse = 11,
    MouseMode_CreateFrame = 13,
    MouseMode_RotateRollerBall = 15,
    MouseMode_RotateAboutZ = 19,
    MouseMode_AddStreamtrace = 23,
    MouseMode_LightSource = 30,
    MouseMode_Invalid = 255
} MouseMode_e;

typedef enum {
    WorkAreaEvent_ButtonPress = 0,
    WorkAreaEvent_ButtonRelease = 1,
    WorkAreaEvent_ButtonDoublePress = 2,
    WorkAreaEvent_Motion = 3,
    WorkAreaEvent_Drag = 4,
    WorkAreaEvent_KeyPress = 5,
    WorkAreaEvent_KeyRelease = 6
} WorkAreaEvent_e;

typedef enum {
    PickObject_None = 0,
    PickObject_Frame = 1, /* ours */
    PickObject_Axis = 2,
    PickObject_Geom = 4,
    PickObject_Text = 5,
    PickObject_ContourLegend = 6,
    PickObject_ScatterSymbol = 8,
    PickObject_Zone = 15,
    PickObject_LineMap = 21
} PickObject_e;

typedef enum {
    ZoneType_Ordered = 0,
    ZoneType_FETriangle = 1,
    ZoneType_FEQuad = 2,
    ZoneType_FETetra = 3,
    ZoneType_FEBrick = 4,
    ZoneType_FELineSeg = 5,
    ZoneType_FEPolygon = 6,
    ZoneType_FEPolyhedron = 7,
    ZoneType_Invalid = -1
} ZoneType_e;

typedef enum {
    ValueLocation_CellCentered = 0,
    ValueLocation_Nodal = 1,
    ValueLocation_Invalid = -1
} ValueLocation_e;

typedef enum {
    FieldDataType_Reserved = 0,
    FieldDataType_Float = 1,
    FieldDataType_Double = 2,
    FieldDataType_Int32 = 3,
    FieldDataType_Int16 = 4,
    FieldDataType_Byte = 5,
    FieldDataType_Bit = 6,
    FieldDataType_Invalid = -1
} FieldDataType_e;

typedef enum {
    GeomType_LineSegs = 0,
    GeomType_Rectangle = 1,
    GeomType_Square = 2,
    GeomType_Circle = 3,
    GeomType_Ellipse = 4,
    GeomType_LineSegs3D = 5,
    GeomType_Image = 6,
    GeomType_Invalid = -1
} GeomType_e;

typedef enum {
    MessageBoxType_Error = 0,
    MessageBoxType_Warning = 1,
    MessageBoxType_Information = 2,
    MessageBoxType_Question = 3,
    MessageBoxType_YesNo = 4,
    MessageBoxType_YesNoCancel = 5, /* ours */
    MessageBoxType_WarningOkCancel = 6 /* ours */
} MessageBoxType_e;

typedef enum {
    MessageBoxReply_Yes = 0,
    MessageBoxReply_No = 1,
    MessageBoxReply_Cancel = 2,
    MessageBoxReply_Ok = 3,
    MessageBoxReply_Invalid = 255
} MessageBoxReply_e;

typedef enum {
    UndoStateCategory_Frame = 0,     /* ours */
    UndoStateCategory_LineMapDelete = 6,
    UndoStateCategory_MultiValueWrite = 11
} UndoStateCategory_e;

typedef enum {
    AssignOp_Equals = 0,    /* ours */
    AssignOp_PlusEquals = 1, /* add to an active set */
    AssignOp_MinusEquals = 2, /* remove from an active set */
    AssignOp_SetAll = 255     /* set on every object of the set */
} AssignOp_e;

typedef enum {
    SetValueReturnCode_Ok = 0,
    SetValueReturnCode_DuplicateValue = 1,
    SetValueReturnCode_InvalidCommandOption = 2,  /* ours from here to 14 */
    SetValueReturnCode_NoAttachedDatasetError = 3,
    SetValueReturnCode_NoAttachedFrameError = 4,
    SetValueReturnCode_NotAllowedInContextError = 5,
    SetValueReturnCode_ValueRangeError = 6,
    SetValueReturnCode_InvalidVarOrZone = 7,
    SetValueReturnCode_AssignOpError = 8,
    SetValueReturnCode_InvalidValue = 9,
    SetValueReturnCode_InvalidOffset = 10,
    SetValueReturnCode_UnknownPath = 11,
    SetValueReturnCode_TypeMismatch = 12,
    SetValueReturnCode_ContextError = 13,
    SetValueReturnCode_NotTaken = 14,
    SetValueReturnCode_ValueSetButNotSettled = 15,
    SetValueReturnCode_Invalid = 255
} SetValueReturnCode_e;

typedef enum {
    GetValueReturnCode_Ok = 0,
    GetValueReturnCode_ResultTypeError = 1, /* ours from here on */
    GetValueReturnCode_SyntaxError = 2,
    GetValueReturnCode_ContextError = 3,
    GetValueReturnCode_DeprecatedError = 4,
    GetValueReturnCode_UnknownPath = 5,
    GetValueReturnCode_Invalid = 255
} GetValueReturnCode_e;

/* Render destinations passed to the render-destination callback. */
typedef enum {
    RenderDest_Release = 0,
    RenderDest_Page = 1,
    RenderDest_PageAlternate = 2,
    RenderDest_OffscreenImage = 3,
    RenderDest_NoGLContext = 4,
    RenderDest_None = 255
} RenderDest_e;

typedef enum {
    VexEngInitReturnCode_Ok = 0,
    VexEngInitReturnCode_BadArguments = 1,  /* ours */
    VexEngInitReturnCode_AlreadyInitialized = 2, /* ours */
    VexEngInitReturnCode_InternalError = 3
} VexEngInitReturnCode_e;

typedef enum {
    StateModernizationLevel_Latest = 0
} StateModernizationLevel_e;

typedef enum {
    ExportFormat_RasterMetafile = 0,
    ExportFormat_TIFF = 1,
    ExportFormat_SGI = 2,
    ExportFormat_SunRaster = 3,
    ExportFormat_XWindows = 4,
    ExportFormat_HPGL = 6,
    ExportFormat_HPGL2 = 7,
    ExportFormat_PostScript = 8,
    ExportFormat_EPS = 9,
    ExportFormat_WMF = 11,
    ExportFormat_BMP = 12,
    ExportFormat_PNG = 13,
    ExportFormat_AVI = 14,
    ExportFormat_JPEG = 16,
    ExportFormat_Flash = 17,
    ExportFormat_X3D = 18,
    ExportFormat_ViewerPackage = 19,
    ExportFormat_FlashVideo = 20,
    ExportFormat_MPEG4 = 21,
    ExportFormat_WMV = 22,
    ExportFormat_Invalid = 255
} ExportFormat_e;

typedef enum {
    ExportRegion_CurrentFrame = 0,
    ExportRegion_AllFrames = 1,
    ExportRegion_WorkArea = 2
} ExportRegion_e;

/* Versions of the engine's binary data files (the writer names them). */
typedef enum {
    BinaryFileVersion_2006 = 0,
    BinaryFileVersion_2008 = 1,
    BinaryFileVersion_2009 = 2,
    BinaryFileVersion_2019 = 3,
    BinaryFileVersion_Current = 3,
    BinaryFileVersion_Invalid = 255 /* not a binary file */
} BinaryFileVersion_e;

typedef enum {
    EPSPreviewImage_None = 0,
    EPSPreviewImage_TIFF = 1,
    EPSPreviewImage_EPSIV2 = 2,
    EPSPreviewImage_FrameMaker = 3
} EPSPreviewImage_e;

typedef enum {
    FlashImageType_TrueColor = 0,
    FlashImageType_JPEG = 1,
    FlashImageType_256Colors = 2
} FlashImageType_e;

typedef enum {
    JPEGEncoding_Standard = 0,
    JPEGEncoding_Progressive = 1
} JPEGEncoding_e;

typedef enum {
    PrintRenderType_Vector = 0,
    PrintRenderType_Image = 1
} PrintRenderType_e;

typedef enum {
    FlashCompressionType_Speed = 0,
    FlashCompressionType_FileSize = 1
} FlashCompressionType_e;

typedef enum {
    Palette_Monochrome = 0,
    Palette_PenPlotter = 1, /* ours */
    Palette_Color = 2
} Palette_e;

typedef enum {
    SunRaster_OldFormat = 0, /* ours */
    SunRaster_Standard = 1,
    SunRaster_ByteEncoded = 2
} SunRaster_e;

typedef enum {
    ImageRenderingStrategy_Auto = 0, /* ours */
    ImageRenderingStrategy_OpenGL = 1,
    ImageRenderingStrategy_Mesa = 2,
    ImageRenderingStrategy_Invalid = 255
} ImageRenderingStrategy_e;

typedef enum {
    LinePattern_Solid = 0,
    LinePattern_Dashed = 1,
    LinePattern_DashDot = 2,
    LinePattern_Dotted = 3,
    LinePattern_LongDash = 4,
    LinePattern_DashDotDot = 5
} LinePattern_e;

typedef enum {
    ContourType_Lines = 0,
    ContourType_Flood = 1,
    ContourType_Overlay = 2,
    ContourType_AverageCell = 3,
    ContourType_PrimaryValue = 4
} ContourType_e;

typedef enum {
    VectorType_TailAtPoint = 0,
    VectorType_HeadAtPoint = 1,
    VectorType_MidAtPoint = 2,
    VectorType_HeadOnly = 3
} VectorType_e;

typedef enum {
    ArrowheadStyle_Plain = 0,
    ArrowheadStyle_Filled = 1,
    ArrowheadStyle_Hollow = 2
} ArrowheadStyle_e;

typedef enum {
    GeomShape_Square = 0,
    GeomShape_Del = 1,
    GeomShape_Grad = 2,
    GeomShape_RTri = 3,
    GeomShape_LTri = 4,
    GeomShape_Diamond = 5,
    GeomShape_Circle = 6,
    GeomShape_Cube = 7,
    GeomShape_Sphere = 8,
    GeomShape_Octahedron = 9,
    GeomShape_Point = 10,
    GeomShape_PieChart = 11,
    GeomShape_LineArt = 12,
    GeomShape_Character = 255
} GeomShape_e;

typedef enum {
    EdgeType_Borders = 0,
    EdgeType_Creases = 1,
    EdgeType_BordersAndCreases = 2
} EdgeType_e;

typedef enum {
    BorderLocation_None = 0,
    BorderLocation_Min = 1,
    BorderLocation_Max = 2,
    BorderLocation_Both = 3
} BorderLocation_e;

typedef enum {
    MeshType_Wireframe = 0,
    MeshType_Overlay = 1,
    MeshType_HiddenLine = 2
} MeshType_e;

typedef enum {
    PointsToPlot_SurfaceNodes = 0,
    PointsToPlot_AllNodes = 1,
    PointsToPlot_SurfaceCellCenters = 2,
    PointsToPlot_AllCellCenters = 3,
    PointsToPlot_AllConnected = 4
} PointsToPlot_e;

typedef enum {
    SurfacesToPlot_BoundaryFaces = 0,
    SurfacesToPlot_ExposedCellFaces = 1,
    SurfacesToPlot_IPlanes = 2,
    SurfacesToPlot_JPlanes = 3,
    SurfacesToPlot_KPlanes = 4,
    SurfacesToPlot_IJPlanes = 5,
    SurfacesToPlot_JKPlanes = 6,
    SurfacesToPlot_IKPlanes = 7,
    SurfacesToPlot_IJKPlanes = 8,
    SurfacesToPlot_All = 9,
    SurfacesToPlot_None = 10
} SurfacesToPlot_e;

typedef enum {
    FunctionDependency_XIndependent = 0,
    FunctionDependency_YIndependent = 1
} FunctionDependency_e;

typedef enum {
    LegendShow_Yes = 0,
    LegendShow_No = 1,
    LegendShow_Auto = 2
} LegendShow_e;

typedef enum {
    ErrorBar_Up = 0,
    ErrorBar_Down = 1,
    ErrorBar_Left = 2,
    ErrorBar_Right = 3,
    ErrorBar_Horz = 4,
    ErrorBar_Vert = 5,
    ErrorBar_Cross = 6
} ErrorBar_e;

typedef enum {
    FillMode_None = 0,
    FillMode_UseSpecificColor = 1,
    FillMode_UseLineColor = 2,
    FillMode_UseBackgroundColor = 3
} FillMode_e;

typedef enum {
    LightingEffect_Paneled = 0,
    LightingEffect_Gouraud = 1,
    LightingEffect_None = 2
} LightingEffect_e;

typedef enum {
    CoordSys_Grid = 0,
    CoordSys_Frame = 1,
    CoordSys_FrameOffset = 2, /* ours: treated as CoordSys_Frame */
    CoordSys_Paper = 3,
    CoordSys_Screen = 4
} CoordSys_e;

typedef enum {
    Units_Grid = 0,
    Units_Frame = 1,
    Units_Point = 2
} Units_e;

typedef enum {
    Font_Helvetica = 0,
    Font_HelveticaBold = 1,
    Font_Greek = 2,
    Font_Math = 3,
    Font_UserDefined = 4,
    Font_Times = 5,
    Font_TimesItalic = 6,
    Font_TimesBold = 7,
    Font_TimesItalicBold = 8,
    Font_Courier = 9,
    Font_CourierBold = 10
} Font_e;

typedef enum {
    AnimationOperation_Forward = 0,
    AnimationOperation_Backward = 1,
    AnimationOperation_Loop = 2,
    AnimationOperation_Bounce = 3
} AnimationOperation_e;

typedef enum {
    TextAnchor_Left = 0,
    TextAnchor_Center = 1,
    TextAnchor_Right = 2,
    TextAnchor_MidLeft = 3,
    TextAnchor_MidCenter = 4,
    TextAnchor_MidRight = 5,
    TextAnchor_HeadLeft = 6,
    TextAnchor_HeadCenter = 7,
    TextAnchor_HeadRight = 8
} TextAnchor_e;

/* ours: the nine anchors, row by row from the top left */
typedef enum {
    AnchorAlignment_TopLeft = 0,
    AnchorAlignment_TopCenter = 1,
    AnchorAlignment_TopRight = 2,
    AnchorAlignment_MiddleLeft = 3,
    AnchorAlignment_MiddleCenter = 4,
    AnchorAlignment_MiddleRight = 5,
    AnchorAlignment_BottomLeft = 6,
    AnchorAlignment_BottomCenter = 7,
    AnchorAlignment_BottomRight = 8
} AnchorAlignment_e;

typedef enum {
    TextBox_None = 0,
    TextBox_Filled = 1,
    TextBox_Hollow = 2
} TextBox_e;

typedef enum { /* ours */
    ContourColoring_RGB = 0,
    ContourColoring_Group1 = 1,
    ContourColoring_Group2 = 2,
    ContourColoring_Group3 = 3,
    ContourColoring_Group4 = 4,
    ContourColoring_Group5 = 5,
    ContourColoring_Group6 = 6,
    ContourColoring_Group7 = 7,
    ContourColoring_Group8 = 8
} ContourColoring_e;

typedef enum {
    CurveType_LineSeg = 0,
    CurveType_PolynomialFit = 1,
    CurveType_EToRFit = 2,    /* ours */
    CurveType_PowerFit = 3,   /* ours */
    CurveType_Spline = 4,
    CurveType_ParaSpline = 5,
    CurveType_Extended = 6    /* ours */
} CurveType_e;

typedef enum {
    SkipMode_ByIndex = 0,
    SkipMode_ByFrameUnits = 1
} SkipMode_e;

typedef enum {
    IJKLines_I = 0,
    IJKLines_J = 1,
    IJKLines_K = 2
} IJKLines_e;

typedef enum {
    LineMapSort_None = 0,
    LineMapSort_IndependentVar = 1,
    LineMapSort_DependentVar = 2,
    LineMapSort_SpecificVar = 3
} LineMapSort_e;

typedef enum { /* ours apart from 1 */
    SliceSource_SurfaceZones = 0,
    SliceSource_VolumeZones = 1,
    SliceSource_SurfacesOfVolumeZones = 2,
    SliceSource_LinearZones = 3
} SliceSource_e;

typedef enum { /* 0 and the volume types 2 to 4 are fixed; 1 is ours */
    Streamtrace_SurfaceLine = 0,
    Streamtrace_TwoDLine = 1,
    Streamtrace_VolumeLine = 2,
    Streamtrace_VolumeRibbon = 3,
    Streamtrace_VolumeRod = 4
} Streamtrace_e;

typedef enum { /* ours */
    ThetaMode_Degrees = 0,
    ThetaMode_Radians = 1,
    ThetaMode_Arbitrary = 2
} ThetaMode_e;

typedef enum { /* ours */
    IJKPlanes_I = 0,
    IJKPlanes_J = 1,
    IJKPlanes_K = 2,
    IJKPlanes_Volume = 3
} IJKPlanes_e;

typedef enum { /* ours apart from the values the number formatter names */
    NumberFormat_Integer = 0,
    NumberFormat_FixedFloat = 1,
    NumberFormat_Exponential = 2,
    NumberFormat_BestFloat = 3,
    NumberFormat_SuperScript = 4,
    NumberFormat_CustomLabel = 5,
    NumberFormat_LogSuperScript = 6,
    NumberFormat_RangeBestFloat = 7,
    NumberFormat_DynamicLabel = 8,
    NumberFormat_TimeDate = 9
} NumberFormat_e;

typedef enum {
    ContourLevelsInitializationMode_DontResetLevels = 0, /* ours */
    ContourLevelsInitializationMode_ResetToNice = 1,     /* ours */
    ContourLevelsInitializationMode_ResetLevelsForNewVar = 2
} ContourLevelsInitializationMode_e;

typedef enum { /* ours */
    ContourLevelAction_Add = 0,
    ContourLevelAction_New = 1,
    ContourLevelAction_DeleteRange = 2,
    ContourLevelAction_Reset = 3
} ContourLevelAction_e;

typedef enum { /* ours */
    CursorStyle_Undefined = 0,
    CursorStyle_StandardArrow = 1,
    CursorStyle_AdjusterArrow = 2,
    CursorStyle_AllDirections = 3,
    CursorStyle_Rotate = 4,
    CursorStyle_Zoom = 5,
    CursorStyle_Locate = 6,
    CursorStyle_UpperLeftBracket = 7,
    CursorStyle_UpperRightBracket = 8,
    CursorStyle_LowerLeftBracket = 9,
    CursorStyle_LowerRightBracket = 10,
    CursorStyle_Plus = 11,
    CursorStyle_Text = 12,
    CursorStyle_Wait = 13
} CursorStyle_e;

typedef enum { /* ours */
    SelectFileOption_ReadSingleFile = 0,
    SelectFileOption_ReadMultiFile = 1,
    SelectFileOption_AllowMultiFileRead = 2,
    SelectFileOption_WriteFile = 3,
    SelectFileOption_SelectDirectory = 4
} SelectFileOption_e;

typedef enum { /* ours */
    AuxDataLocation_Zone = 0,
    AuxDataLocation_DataSet = 1,
    AuxDataLocation_Frame = 2,
    AuxDataLocation_Var = 3,
    AuxDataLocation_LineMap = 4,
    AuxDataLocation_Page = 5
} AuxDataLocation_e;

typedef enum { /* ours */
    AuxDataType_String = 0
} AuxDataType_e;

/* Work-area view operations of VexUtilViewX ("ViewOP"); 17 fits the data. */
typedef enum {
    ViewOp_Fit = 17
} ViewOp_e;

/* Axes of VexUtilViewRotate3D: 3 psi, 4 theta and 5 alpha add to that view
 * angle; 7 and 8 turn about the screen's horizontal and vertical axes (the
 * 3D mouse); the others are ours: 0 to 2 the data axes, 6 the vector given. */
typedef enum {
    RotateAxis_X = 0,
    RotateAxis_Y = 1,
    RotateAxis_Z = 2,
    RotateAxis_Psi = 3,
    RotateAxis_Theta = 4,
    RotateAxis_Alpha = 5,
    RotateAxis_Vector = 6,
    RotateAxis_ScreenHorizontal = 7,
    RotateAxis_ScreenVertical = 8
} RotateAxis_e;

/* --------------------------------------------------------- callback types */

/* State changes and idle work. */
typedef void (*VexIdleCallback_pf)(VexArbParam_t clientData);
typedef void (*VexStateChangeCallback_pf)(StateChange_e stateChange, const char *styleGroup);
typedef void (*VexStateChangeCallbackV2_pf)(StateChange_e stateChange, VexArbParam_t clientData);
typedef VexBoolean_t (*VexQuitQueryCallback_pf)(void);

/* One engine state change with everything a toolbox notifier shows. The
 * pointers are valid only during the call that delivers the event. */
typedef struct VexStateChangeEvent_s {
    StateChange_e stateChange;
    VexBoolean_t hasIntegerArgument;
    LgIndex_t integerArgument;
    int32_t numStyleParameters;           /* 0 to 7; 0 when none */
    const char *const *styleParameters;   /* outermost name first */
    VexUniqueID_t uniqueID;               /* frame or page concerned; 0 when none */
    const Set_s *zoneList;                /* may be null */
    const Set_s *varList;                 /* may be null */
} VexStateChangeEvent_s;
typedef void (*VexStateChangeListener_pf)(const VexStateChangeEvent_s *event, VexArbParam_t clientData);

/* Macros, probes and data loading. */
typedef VexBoolean_t (*VexMacroCommandCallback_pf)(const char *commandText, char **errorText);
/* The tick label of value on an axis: TRUE with *labelString an engine text
 * (VexUtilStringAlloc) that the engine frees, or FALSE for no label. */
typedef VexBoolean_t (*VexDynamicLabelCallback_pf)(double value, VexArbParam_t clientData, char **labelString);
typedef void (*VexProbeCallback_pf)(VexBoolean_t nearestPoint);
typedef void (*VexProbeCallbackX_pf)(VexBoolean_t wasSuccessful, VexBoolean_t isNearestPoint, VexArbParam_t clientData);
typedef VexBoolean_t (*VexLoadOnDemandLoad_pf)(FieldData_s *fieldData);
typedef VexBoolean_t (*VexLoadOnDemandUnload_pf)(FieldData_s *fieldData);
typedef void (*VexLoadOnDemandCleanup_pf)(FieldData_s *fieldData);
typedef double (*VexFieldValueGetFunction_pf)(const FieldData_s *fieldData, LgIndex_t pointIndex);
typedef void (*VexFieldValueSetFunction_pf)(FieldData_s *fieldData, LgIndex_t pointIndex, double value);
typedef void (*VexGenericFunction_pf)(void); /* cast to the form its version names */
typedef VexBoolean_t (*VexDataWriterSelected_pf)(const char *fileName, VexArbParam_t clientData);

/* Pages and drawing (host side). */
typedef VexBoolean_t (*VexPageCreateCallback_pf)(StringList_s *pageConfig, VexArbParam_t clientData);
typedef void (*VexPageDestroyCallback_pf)(VexPageHandle_t pageHandle, VexArbParam_t clientData);
typedef void (*VexPageNewCurrentCallback_pf)(VexPageHandle_t pageHandle, VexArbParam_t clientData);
typedef VexBoolean_t (*VexRenderQueryCallback_pf)(VexPageHandle_t pageHandle, VexArbParam_t clientData);
typedef VexBoolean_t (*VexRenderDestCallback_pf)(int32_t renderDest, VexArbParam_t handle, VexArbParam_t clientData);
typedef void (*VexSwapBuffersCallback_pf)(VexPageHandle_t pageHandle, VexArbParam_t clientData);
typedef void (*VexRenderDestSizeCallback_pf)(VexPageHandle_t pageHandle, VexArbParam_t clientData, int32_t *width, int32_t *height);
typedef VexBoolean_t (*VexOffscreenImageCreateCallback_pf)(int32_t width, int32_t height, ExportRegion_e region, ImageRenderingStrategy_e strategy, VexArbParam_t clientData, VexImageHandle_t *imageHandle);
typedef void (*VexOffscreenImageDestroyCallback_pf)(VexImageHandle_t imageHandle, VexArbParam_t clientData);
typedef VexBoolean_t (*VexOffscreenImageGetRGBRowCallback_pf)(VexImageHandle_t imageHandle, int32_t row, VexArbParam_t clientData, unsigned char *red, unsigned char *green, unsigned char *blue);
typedef char *(*VexOpenGLGetStringCallback_pf)(uint32_t name, VexArbParam_t clientData);

/* Services (host side). */
typedef MessageBoxReply_e (*VexDialogMessageBoxCallback_pf)(const char *message, MessageBoxType_e type, VexArbParam_t clientData);
typedef VexBoolean_t (*VexDialogGetSimpleTextCallback_pf)(const char *prompt, char **text, VexBoolean_t useDefault, VexArbParam_t clientData);
typedef VexBoolean_t (*VexDialogSelectFileCallback_pf)(SelectFileOption_e option, const char *title, const char *defaultName, const char *filter, char **fileName, VexArbParam_t clientData);
typedef VexBoolean_t (*VexDialogLaunchCallback_pf)(VexArbParam_t clientData);
typedef void (*VexDialogDropCallback_pf)(VexArbParam_t clientData);
typedef void (*VexMRULayoutFilenameCallback_pf)(const char *fileName, VexBoolean_t isLoad);
typedef VexBoolean_t (*VexMatchVariablesCallback_pf)(StringList_s *existingVariables, StringList_s *const *incomingVariableLists, LgIndex_t numIncomingLists, VexArbParam_t clientData);
typedef void (*VexBaseCursorStyleCallback_pf)(CursorStyle_e style, VexArbParam_t renderHandle, VexArbParam_t clientData);
typedef void (*VexWaitCursorStateCallback_pf)(VexBoolean_t activate, VexArbParam_t clientData);
typedef void (*VexDotPitchCallback_pf)(VexArbParam_t clientData, double *dotsPerCmX, double *dotsPerCmY);
typedef void (*VexKeyStateCallback_pf)(VexArbParam_t clientData, char *isShiftDown, char *isAltDown, char *isCtrlDown);
typedef VexBoolean_t (*VexMouseButtonStateCallback_pf)(int32_t button, VexArbParam_t clientData);
typedef void (*VexStatusLineCallback_pf)(const char *text, VexArbParam_t clientData);
typedef void (*VexProgressMonitorCallback_pf)(int32_t percentDone, VexArbParam_t clientData);
typedef void (*VexProgressMonitorStartCallback_pf)(VexBoolean_t showProgressBar, VexBoolean_t showStopButton, VexArbParam_t clientData);
typedef void (*VexProgressMonitorFinishCallback_pf)(VexArbParam_t clientData);
typedef void (*VexShowRunningCoordinatesCallback_pf)(const char *firstText, const char *secondText, VexArbParam_t clientData);
typedef void (*VexSelectRegionCallback_pf)(double x1, double y1, double x2, double y2, VexBoolean_t addToSelection, VexArbParam_t clientData);
typedef void (*VexProcessBusyEventsCallback_pf)(VexArbParam_t clientData);
typedef void (*VexEngineNotBusyCallback_pf)(VexArbParam_t clientData);
typedef VexPrinterContext_t (*VexWinPrinterGetContextCallback_pf)(VexArbParam_t clientData);
typedef VexBoolean_t (*VexWinPrintImageCallback_pf)(VexPrinterContext_t printerContext, VexImageHandle_t image, VexBoolean_t useColor, VexArbParam_t clientData);

#endif /* VXSDKBASE_VEXTYPES_H */
