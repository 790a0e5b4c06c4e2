// The grid frames of the plot style options: the frames of the grid plot,
// their saved views, and the styles the options library already holds.
#include <zqgriddata/PlotOptionsGridFrames.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>
#include <zqcore/Frames.h>
#include <zqcore/StyleSetters.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr int kLinkInsideView = 148;
constexpr int kNncFaces = 139;

bool frameExists(VexUniqueID_t id)
{
    return id != 0 && VexUtilFramePopByUniqueID(id) == TRUE;
}

void setActivation(const Set* zones, bool on)
{
    if (zones && !zones->isEmpty())
        VexUtilFieldMapSetActive(zones->getRef(), on ? AssignOp_PlusEquals : AssignOp_MinusEquals);
}

} // namespace

GridFrameOptionsInterface::~GridFrameOptionsInterface() = default;

PlotOptionsGridFrames::PlotOptionsGridFrames(PlotOptionsXY& options) : options(options) {}

PlotOptionsGridFrames::~PlotOptionsGridFrames()
{
    releaseSavedViews(0);
}

// --- frames ------------------------------------------------------------------------

bool PlotOptionsGridFrames::adoptFrameOne()
{
    if (frameIds.size() >= 2 && frameExists(frameIds[1]))
        return true;
    frameIds.assign(2, 0);
    if (VexUtilFrameGetUniqueID() == 0 && !createFrame(false, 0.0, 0.0, 0.0, 0.0))
        return false;
    frameIds[1] = VexUtilFrameGetUniqueID();
    areaKept = false;
    return frameIds[1] != 0;
}

bool PlotOptionsGridFrames::activateFrame(int n)
{
    if (n == 1)
        return adoptFrameOne();
    if (n < 1 || n >= static_cast<int>(frameIds.size()))
        return false;
    return frameExists(frameIds[static_cast<std::size_t>(n)]);
}

void PlotOptionsGridFrames::activateMainFrame()
{
    if (getCurrentFrameIndex() < 0)
        activateFrame(1);
}

int PlotOptionsGridFrames::getCurrentFrameIndex() const
{
    const VexUniqueID_t current = VexUtilFrameGetUniqueID();
    if (current == 0)
        return 0;
    for (std::size_t n = 1; n < frameIds.size(); ++n)
        if (frameIds[n] == current)
            return static_cast<int>(n);
    const int special = options.getCurrentFrameIndex();
    return special < 0 ? special : 0;
}

int PlotOptionsGridFrames::layoutGridFrames(int porosityChoice, int comparedCount, int)
{
    layoutState = comparedCount > 0 ? 2 : porosityChoice == 3 ? 1 : 0;
    if (!adoptFrameOne())
        return 0;
    const int wanted = std::min(comparedCount > 0 ? comparedCount + 1 : 1, 100);
    while (getFrameCount() > wanted)
        deleteFrame(getFrameCount());
    while (getFrameCount() < wanted) {
        if (!createFrame(false, 0.0, 0.0, 0.0, 0.0))
            break;
        frameIds.push_back(VexUtilFrameGetUniqueID());
    }
    tileFrames();
    activateFrame(1);
    return getFrameCount();
}

void PlotOptionsGridFrames::tileFrames()
{
    const int count = getFrameCount();
    if (count <= 1) {
        if (areaKept && activateFrame(1))
            VexUtilFrameSetPosAndSize(area[0], area[1], area[2], area[3]);
        areaKept = false;
        return;
    }
    if (!areaKept && activateFrame(1)) {
        VexUtilFrameGetPosAndSize(&area[0], &area[1], &area[2], &area[3]);
        areaKept = true;
    }
    const double width = area[2] / count;
    for (int n = 1; n <= count; ++n)
        if (activateFrame(n))
            VexUtilFrameSetPosAndSize(area[0] + (n - 1) * width, area[1], width, area[3]);
}

bool PlotOptionsGridFrames::setFramePlotType3D(bool threeD)
{
    const PlotType_e type = threeD ? PlotType_Cartesian3D : PlotType_Cartesian2D;
    if (VexUtilFrameGetPlotType() == type)
        return true;
    return VexUtilFrameSetPlotType(type) <= SetValueReturnCode_DuplicateValue;
}

void PlotOptionsGridFrames::deleteFrame(int n)
{
    if (n < 2 || n >= static_cast<int>(frameIds.size()))
        return;
    if (frameExists(frameIds[static_cast<std::size_t>(n)]))
        VexUtilFrameDeleteActive();
    frameIds.erase(frameIds.begin() + n);
    // The deleted frame's views move to the end and are freed there.
    for (std::size_t k = static_cast<std::size_t>(n); k < 100; ++k) {
        std::swap(views3D[k], views3D[k + 1]);
        std::swap(views2D[k], views2D[k + 1]);
    }
    releaseFrameViews(100);
}

void PlotOptionsGridFrames::clearGridFrames()
{
    while (getFrameCount() > 1)
        deleteFrame(getFrameCount());
    tileFrames();
    releaseSavedViews(0);
    layoutState = 0;
}

// --- special frames --------------------------------------------------------------------

bool PlotOptionsGridFrames::createSpecialFrame(int kind)
{
    if (kind < 3 || kind > 7)
        return false;
    const bool made = options.ensureSpecialFrame(kind);
    activateFrame(1);
    return made;
}

void PlotOptionsGridFrames::deleteSpecialFrame(int kind)
{
    options.deleteSpecialFrame(kind);
}

bool PlotOptionsGridFrames::activateSpecialFrame(int kind)
{
    return kind >= 3 && kind <= 7 && options.activateFrameOfKind(kind);
}

bool PlotOptionsGridFrames::showSpecialFrameText(int kind, const std::string& text)
{
    if (!activateSpecialFrame(kind))
        return false;
    // Special frame j = kind - 3 is plot frame index -1 - j.
    options.recreateFrame(2 - kind);
    VexUtilTextCreate(CoordSys_Frame, 5.0, 50.0, Units_Frame, 5.0, text.c_str());
    return true;
}

// --- options ---------------------------------------------------------------------------

int PlotOptionsGridFrames::getOption(int number) const
{
    return options.getOption(number);
}

bool PlotOptionsGridFrames::isFrameContourShown(int) const
{
    // The options keep no field-layer settings yet: every frame contours.
    return true;
}

std::string PlotOptionsGridFrames::getVariableLongName(const std::string& name) const
{
    const int entry = options.findVariable(name, false);
    return entry > 0 ? options.getVariableLongName(entry) : std::string();
}

void PlotOptionsGridFrames::setGridFileTitle(const std::string& name)
{
    options.setSourceFileName(name, 0);
}

void PlotOptionsGridFrames::setDataSetTitle(const std::string& text)
{
    options.setDataSetTitle(text);
}

void PlotOptionsGridFrames::setTitleSlot(int slot, const std::string& text)
{
    options.setTitleText(slot, text);
}

void PlotOptionsGridFrames::writeTitleSlot(int slot)
{
    options.setTitleAuxData(slot);
}

void PlotOptionsGridFrames::writeGridFrameTitles()
{
    options.setTitleAuxData(0);
    VexUtilStateChanged(StateChange_AuxDataFrame, 0);
}

unsigned PlotOptionsGridFrames::getPendingChanges() const
{
    return options.getChangeFlags();
}

void PlotOptionsGridFrames::clearPendingChanges()
{
    options.clearChangeFlags();
}

// --- saved views -------------------------------------------------------------------------

namespace {

bool restoreView(const std::array<ViewState_s*, 101>& views, int n, bool comparing, PlotType_e type)
{
    if (n < 1 || n > 100 || VexUtilFrameGetPlotType() != type)
        return false;
    const ViewState_s* view = views[static_cast<std::size_t>(n)];
    if (!view && n >= 2 && !comparing)
        view = views[1];
    return view && VexUtilViewSet(view) == TRUE;
}

void storeView(std::array<ViewState_s*, 101>& views, int n)
{
    if (n < 1 || n > 100)
        return;
    ViewState_s*& slot = views[static_cast<std::size_t>(n)];
    if (slot)
        VexUtilViewDealloc(&slot);
    slot = VexUtilViewGet();
}

} // namespace

bool PlotOptionsGridFrames::restoreSavedView3D(int n, bool comparing)
{
    return restoreView(views3D, n, comparing, PlotType_Cartesian3D);
}

bool PlotOptionsGridFrames::restoreSavedView2D(int n, bool comparing)
{
    return restoreView(views2D, n, comparing, PlotType_Cartesian2D);
}

void PlotOptionsGridFrames::saveView3D(int n)
{
    storeView(views3D, n);
}

void PlotOptionsGridFrames::saveView2D(int n)
{
    storeView(views2D, n);
}

void PlotOptionsGridFrames::releaseFrameViews(int n)
{
    if (n < 0 || n > 100)
        return;
    for (auto* views : {&views3D, &views2D}) {
        ViewState_s*& slot = (*views)[static_cast<std::size_t>(n)];
        if (slot)
            VexUtilViewDealloc(&slot);
        slot = nullptr;
    }
}

void PlotOptionsGridFrames::releaseSavedViews(int from)
{
    for (int n = std::max(from, 0); n <= 100; ++n)
        releaseFrameViews(n);
}

// --- styles --------------------------------------------------------------------------------

void PlotOptionsGridFrames::applyFrameHeaderStyle()
{
    options.applyFrameHeaderStyle(0);
}

void PlotOptionsGridFrames::applyLegendStyles(int kind)
{
    options.applyLegendStyles(kind);
}

void PlotOptionsGridFrames::restoreAnnotations(bool skipGenerated)
{
    // A grid frame is built again in place: the copies of the plot set it
    // holds go first, so that no text or geometry is doubled.
    std::vector<VexTextID_t> texts;
    for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
        EngineString string;
        if (VexUtilTextGetString(text, string.out()) == TRUE && options.isSavedText(string.str(), 0))
            texts.push_back(text);
    }
    for (VexTextID_t text : texts)
        VexUtilTextDelete(text);
    std::vector<VexGeomID_t> geometries;
    for (VexGeomID_t geometry = VexUtilGeomGetBase(); geometry != 0; geometry = VexUtilGeomGetNext(geometry))
        if (options.isSavedGeom(geometry, 0))
            geometries.push_back(geometry);
    for (VexGeomID_t geometry : geometries)
        VexUtilGeomDelete(geometry);
    options.restoreAnnotations(0, skipGenerated);
}

int PlotOptionsGridFrames::setContourLevels(int group, const std::string& name, bool saturation, bool timeDelta,
                                            bool rMap3D, double minimum, double maximum)
{
    // Saturations keep to 0..1 unless the range is a time delta.
    return options.setContourLevels(group, name, saturation, timeDelta, rMap3D, minimum, maximum);
}

void PlotOptionsGridFrames::setContourGroupStyle(int group, const std::string& name, bool secondSaturation,
                                                 int levels, bool group5)
{
    options.setContourGroupStyle(group, name, secondSaturation, levels, group5);
}

void PlotOptionsGridFrames::apply3DAxes(double zFactor)
{
    set3DAspectRatioLimits(1000.0);
    set3DAxisMode(0);
    set3DAxisScaleFactor('X', 1.0);
    set3DAxisScaleFactor('Y', 1.0);
    set3DAxisScaleFactor('Z', zFactor);
}

void PlotOptionsGridFrames::apply2DAxesForView(int view)
{
    // The variables on the X and Y axes of each view: 1 "X", 2 "Y",
    // 3 "Z (Depth)" (the I, J, K index of the corners in views 4 to 6),
    // 10 "R", 11 "THETA".
    static const int axes[8][2] = {{2, 3}, {1, 3}, {1, 2}, {2, 3}, {1, 3}, {1, 2}, {11, 3}, {10, 3}};
    if (view < 1 || view > 8 || VexUtilFrameGetPlotType() != PlotType_Cartesian2D)
        return;
    setStyleValue({"TwoDAxis", "XDetail", "VarNum"}, axes[view - 1][0]);
    setStyleValue({"TwoDAxis", "YDetail", "VarNum"}, axes[view - 1][1]);
}

void PlotOptionsGridFrames::applyFrameLayers(int, bool)
{
    // The options keep no per-frame layer settings yet: a grid frame shows
    // its contours and no vectors.
    VexUtilFieldLayerSetIsActive("ShowContour", TRUE);
    VexUtilFieldLayerSetIsActive("ShowVector", FALSE);
}

void PlotOptionsGridFrames::setSliceObeyBlanking()
{
    setStyleValue({"SliceAttributes", "ObeySourceZoneBlanking"}, true, 1);
}

void PlotOptionsGridFrames::applyIsoSurfaceAttributes()
{
    // Iso-surface group 1 drawn from contour group 4 (the variable and
    // values the controller sets), flooded and lit; the other groups hidden.
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return;
    BusyLock busy;
    for (int group = 1; group <= 4; ++group)
        setStyleValue({"IsoSurfaceAttributes", "ShowGroup"}, group == 1, group);
    setStyleValue({"IsoSurfaceAttributes", "DefinitionContourGroup"}, 4, 1);
    setStyleValue({"IsoSurfaceAttributes", "Mesh", "Show"}, false, 1);
    setStyleValue({"IsoSurfaceAttributes", "Contour", "Show"}, true, 1);
    setStyleValue({"IsoSurfaceAttributes", "Effects", "LightingEffect"}, 1, 1);
}

void PlotOptionsGridFrames::setFloodColoring(bool rgb, const Set& zones, int group)
{
    options.setFloodColoringGroup(rgb, zones, group);
}

void PlotOptionsGridFrames::applyInactiveCellStyle(bool showInactive, const Set& zones)
{
    setActivation(&zones, showInactive);
}

bool PlotOptionsGridFrames::apply3DZoneStyles(bool, const GridFrameZoneGroups&, bool showGhost)
{
    return showGhost;
}

void PlotOptionsGridFrames::apply2DZoneStyles(bool subjectFrame, const GridFrameZoneGroups& groups,
                                              bool showConnections)
{
    const bool applies = subjectFrame || getOption(kLinkInsideView) != 0;
    const int face = std::clamp(getOption(kNncFaces), 1, 3);
    const bool shown = showConnections && applies;
    setActivation(groups.connectionsUp, shown && face != 2);
    setActivation(groups.connectionsDown, shown && face != 1);
}

void PlotOptionsGridFrames::applyInsideViewLayers(int n, bool ghost, bool streamlines, bool xyzSlices,
                                                  bool isoSurfaces)
{
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return;
    const bool linked = n == 1 || getOption(kLinkInsideView) != 0;
    if (linked && ghost) {
        VexUtilFieldLayerSetIsActive("UseTranslucency", TRUE);
        VexUtilFieldLayerSetIsActive("UseLightingEffect", TRUE);
    }
    if (linked && streamlines)
        VexUtilFieldLayerSetIsActive("ShowMesh", TRUE);
    setStyleValue({"SliceLayers", "Show"}, linked && xyzSlices);
    setStyleValue({"IsoSurfaceLayers", "Show"}, linked && isoSurfaces);
}

// --- well overlays ------------------------------------------------------------------------

void PlotOptionsGridFrames::markPendingChanges(unsigned bits)
{
    options.markChanged(bits);
}

void PlotOptionsGridFrames::applyWellZoneStyles()
{
    options.applyWellZoneStyles();
}

void PlotOptionsGridFrames::setXyzSliceStyle(bool shown, int direction, int count)
{
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return;
    if (!shown) {
        setStyleValue({"GlobalSlice", "ShowPrimarySlice"}, false);
        setStyleValue({"GlobalSlice", "ShowStartEndSlice"}, false);
        return;
    }
    setStyleValue({"GlobalSlice", "SliceSurface"}, std::clamp(direction, 1, 3) - 1);
    setStyleValue({"GlobalSlice", "ShowPrimarySlice"}, count <= 1);
    setStyleValue({"GlobalSlice", "ShowStartEndSlice"}, count >= 2);
    setStyleValue({"GlobalSlice", "ShowIntermediateSlices"}, count >= 3);
    if (count >= 3)
        setStyleValue({"GlobalSlice", "NumIntermediateSlices"}, count - 2);
}

void PlotOptionsGridFrames::applyInsideViewEffects(bool lighting, bool translucency)
{
    for (const char* group : {"SliceAttributes", "IsoSurfaceAttributes"}) {
        setStyleValue({group, "Contour", "ContourType"}, static_cast<int>(ContourType_Flood), 1);
        setStyleValue({group, "Contour", "UseLightingEffect"}, lighting, 1);
        setStyleValue({group, "Effects", "UseTranslucency"}, translucency, 1);
    }
}

} // namespace vantrexzq
