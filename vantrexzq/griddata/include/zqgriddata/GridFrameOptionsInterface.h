#pragma once
// What the grid data controller asks of the plot style options for its grid
// frames: the frames of the grid plot (numbered from 1) and their layout,
// the saved 2D and 3D view of each frame, the options it reads and the
// styles it has applied to a frame. The program registers an implementation
// with Service<GridFrameOptionsInterface> (PlotOptionsGridFrames.h); without
// one the controller has no frames and builds no grid plot.
//
// Main thread; the caller holds the engine lock.

#include <zqgriddata/zqgriddata_export.h>

#include <zqcore/Services.h>

#include <string>

namespace vantrex {
namespace toolbox {
class Set;
}
} // namespace vantrex

namespace vantrexzq {

// The zones of one grid frame sorted by what they show (OpGrid::ZoneSets
// without the inactive cells, which the inactive-cell style takes).
struct GridFrameZoneGroups {
    const vantrex::toolbox::Set* cells = nullptr;
    const vantrex::toolbox::Set* inactive = nullptr;
    const vantrex::toolbox::Set* slices = nullptr;
    const vantrex::toolbox::Set* ghost = nullptr;
    const vantrex::toolbox::Set* faults = nullptr;
    const vantrex::toolbox::Set* connectionsUp = nullptr;
    const vantrex::toolbox::Set* connectionsDown = nullptr;
    const vantrex::toolbox::Set* streamlines = nullptr;
};

class ZQGRIDDATA_EXPORT GridFrameOptionsInterface {
public:
    static constexpr const char* serviceName = "The plot style options of the grid frames";
    virtual ~GridFrameOptionsInterface();

    // --- frames ---------------------------------------------------------------

    // Makes grid frame n current; false when it has no frame.
    virtual bool activateFrame(int n) = 0;
    // From a special frame back to grid frame 1.
    virtual void activateMainFrame() = 0;
    // n for grid frame n, negative for the special frames (-3 the
    // distribution plot), 0 for any other frame.
    virtual int getCurrentFrameIndex() const = 0;
    // Lays the grid frames out for the porosity choice (3: matrix and
    // fracture side by side), the number of compared data sets (0 when no
    // comparison is shown) and the side plots; the number of grid frames.
    virtual int layoutGridFrames(int porosityChoice, int comparedCount, int sidePlotMask) = 0;
    // 0 the user's layout, 1 the dual-porosity pair, 2 a comparison.
    virtual int getFrameLayoutState() const = 0;
    // The kind of the user's layout.
    virtual int getUserLayoutKind() const = 0;
    // Frame linking of the current grid frame.
    virtual void finishGridFrame3D() = 0;
    virtual void finishGridFrame2D() = 0;
    // Engine plot type 1 (3D Cartesian) or 2 (2D Cartesian) for the current
    // frame; false when the engine refused it.
    virtual bool setFramePlotType3D(bool threeD) = 0;
    // Deletes grid frame n (n >= 2); the frames after it move down.
    virtual void deleteFrame(int n) = 0;
    // Back to one empty grid frame.
    virtual void clearGridFrames() = 0;

    // --- special frames ----------------------------------------------------------
    // The side plots beside the grid frames: kinds 3 quick XY, 4 quick RFT,
    // 5 histogram, 6 cross plot, 7 quick well path (other kinds: none).

    // The frame of the kind, made (named "Quick") when it is missing; grid
    // frame 1 is current afterwards. False when it cannot be made.
    virtual bool createSpecialFrame(int kind) = 0;
    virtual void deleteSpecialFrame(int kind) = 0;
    // Makes the frame of the kind current, only while a grid plot is the
    // current plot kind; false when it does not exist.
    virtual bool activateSpecialFrame(int kind) = 0;
    // Replaces the frame of the kind by an empty one holding the text;
    // false, with nothing written, when the frame cannot be made current.
    virtual bool showSpecialFrameText(int kind, const std::string& text) = 0;

    // --- options ----------------------------------------------------------------

    virtual int getOption(int number) const = 0;
    // The contour switch among the field-layer settings of frame n (of the
    // first frame while one set of settings serves every frame).
    virtual bool isFrameContourShown(int n) const = 0;
    // The long name of a variable from the variable table; empty when none.
    virtual std::string getVariableLongName(const std::string& name) const = 0;
    // The data file named in the titles of the grid plots.
    virtual void setGridFileTitle(const std::string& name) = 0;
    // The data-set name text (a display name in its escaped form).
    virtual void setDataSetTitle(const std::string& text) = 0;
    // Title slot n (0 the file name, 1 the frame title, 2 the value title, 3
    // the plane label, 4 the variable, 5 the NNC line, 6 the streamline
    // line); an empty text empties it.
    virtual void setTitleSlot(int slot, const std::string& text) = 0;
    // Writes title slot n into the current frame's aux data.
    virtual void writeTitleSlot(int slot) = 0;
    // The file-name title of the current grid frame again, and the notice
    // that the frame's titles changed.
    virtual void writeGridFrameTitles() = 0;
    // The bits of the option changes the dialogs made since the last plot
    // update (0x1 time labels ... 0x4000 comparison links), and their end.
    virtual unsigned getPendingChanges() const = 0;
    virtual void clearPendingChanges() = 0;

    // --- saved views -----------------------------------------------------------------

    // Sets the saved view of frame n on the current frame (a frame from 2 on
    // without one takes frame 1's when not comparing); true when a view was
    // set.
    virtual bool restoreSavedView3D(int n, bool comparing) = 0;
    virtual bool restoreSavedView2D(int n, bool comparing) = 0;
    // The current frame's view becomes the saved view of frame n.
    virtual void saveView3D(int n) = 0;
    virtual void saveView2D(int n) = 0;
    // Frees both saved views of frame n.
    virtual void releaseFrameViews(int n) = 0;
    // Frees the saved views of frames from, from + 1, ...
    virtual void releaseSavedViews(int from) = 0;

    // --- styles of the current frame ------------------------------------------------

    virtual void resetFrameContours() = 0;
    // The stored text styles on the current frame again.
    virtual void reapplyTextStyles() = 0;
    // Legend kinds 1 (contour), 2, 3 and 5.
    virtual void applyLegendStyles(int kind) = 0;
    virtual void applyRgbLegendStyle() = 0;
    virtual void applyBubbleLegendStyle() = 0;
    virtual void applyFrameHeaderStyle() = 0;
    // Aspect-ratio limits 1000, axis mode 0, X and Y scale 1, Z the factor.
    virtual void apply3DAxes(double zFactor) = 0;
    virtual void apply2DAxisOptions() = 0;
    virtual void apply2DAxesForView(int view) = 0;
    virtual void applyDataLabelStyle() = 0;
    virtual void applyMeshAndCellLabelStyle(bool showCellLabels) = 0;
    virtual void applyCellLabelStyle(bool show, int variable, int skip, int decimals) = 0;
    // The field layers of grid frame n (contour, mesh, boundary, shade,
    // scatter; in 3D lighting and translucency).
    virtual void applyFrameLayers(int n, bool threeD) = 0;
    virtual void setSliceObeyBlanking() = 0;
    virtual void resetIsoSurfaceGroups() = 0;
    virtual void applyIsoSurfaceAttributes() = 0;
    // The options' own texts and geometries of grid frames again.
    virtual void restoreAnnotations(bool skipGenerated) = 0;
    virtual void resetContourAssignments() = 0;
    // Replaces the contour levels of the group for the range (saturation,
    // time-delta and 3D recovery-map ranges are treated as such); the label
    // skip of the new levels (every n-th level labelled), 0 or less when
    // none were set.
    virtual int setContourLevels(int group, const std::string& name, bool saturation, bool timeDelta, bool rMap3D,
                                 double minimum, double maximum) = 0;
    // The legend and level style of the group for the label skip that
    // setContourLevels answered (the second saturation reverses the colour
    // map where the variable's range entry leaves it to the caller; group 5
    // shows the legend header).
    virtual void setContourGroupStyle(int group, const std::string& name, bool secondSaturation, int levels,
                                      bool group5) = 0;
    // "Contour" "FloodColoring" of the zones (and of the slices and
    // iso-surfaces): 0 when rgb is set, else the group.
    virtual void setFloodColoring(bool rgb, const vantrex::toolbox::Set& zones, int group) = 0;

    // --- zone styles of a grid frame ---------------------------------------------------

    virtual void applyInactiveCellStyle(bool showInactive, const vantrex::toolbox::Set& zones) = 0;
    // Styles the zone groups of a 3D frame; whether the ghost zones are
    // shown.
    virtual bool apply3DZoneStyles(bool subjectFrame, const GridFrameZoneGroups& groups, bool showGhost) = 0;
    // Shows the connection zones of the chosen face (option 139) when
    // showConnections and the frame is subject to the inside view (or the
    // inside view is linked), hides them otherwise.
    virtual void apply2DZoneStyles(bool subjectFrame, const GridFrameZoneGroups& groups, bool showConnections) = 0;
    // The inside-view layers of grid frame n.
    virtual void applyInsideViewLayers(int n, bool ghost, bool streamlines, bool xyzSlices, bool isoSurfaces) = 0;

    // --- well overlays -------------------------------------------------------------------

    // Adds option-change bits (0x800: the well zones and bubble style) for
    // the next plot update and marks the options modified.
    virtual void markPendingChanges(unsigned bits) = 0;
    // The line styles of the well zones of the current frame's data set.
    virtual void applyWellZoneStyles() = 0;
    // The XYZ slices of the current 3D frame: shown along direction 1 X,
    // 2 Y, 3 Z, one primary slice, or start and end slices with count - 2
    // between them; hidden: no primary, start or end slice.
    virtual void setXyzSliceStyle(bool shown, int direction, int count) = 0;
    // Slices and iso-surfaces of the current frame flooded, with the
    // lighting and translucency switches of the inside views.
    virtual void applyInsideViewEffects(bool lighting, bool translucency) = 0;
};

// The registered options, or null.
inline GridFrameOptionsInterface* gridFrameOptions()
{
    return Service<GridFrameOptionsInterface>::find();
}

} // namespace vantrexzq
