#pragma once
// The grid frames of the plot style options as far as the options library
// has them: options, flood colouring, header style, the grid file title and
// the variable table are the PlotOptionsXY store's; the grid frames (laid
// out side by side in the paper area of frame 1) and their saved 2D and 3D
// views are kept here. The contour levels, group styles, legends and the
// saved annotations are the store's; style sets that the options library
// does not hold yet (text styles, RGB and bubble legends, 2D axis texts,
// cell labels) are left as the engine has them. The program registers one
// with Service<GridFrameOptionsInterface>.
//
// The frames of a layout without a comparison are one frame: the engine
// cannot let several frames show one data set, so the dual-porosity pair
// and multi-frame user layouts are shown in frame 1.

#include <zqgriddata/zqgriddata_export.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <array>
#include <vector>

namespace vantrexzq {

class PlotOptionsXY;

class ZQGRIDDATA_EXPORT PlotOptionsGridFrames : public GridFrameOptionsInterface {
public:
    explicit PlotOptionsGridFrames(PlotOptionsXY& options);
    // Frees the saved views.
    ~PlotOptionsGridFrames() override;

    PlotOptionsGridFrames(const PlotOptionsGridFrames&) = delete;
    PlotOptionsGridFrames& operator=(const PlotOptionsGridFrames&) = delete;

    bool activateFrame(int n) override;
    void activateMainFrame() override;
    int getCurrentFrameIndex() const override;
    int layoutGridFrames(int porosityChoice, int comparedCount, int sidePlotMask) override;
    int getFrameLayoutState() const override { return layoutState; }
    int getUserLayoutKind() const override { return 0; }
    void finishGridFrame3D() override {}
    void finishGridFrame2D() override {}
    bool setFramePlotType3D(bool threeD) override;
    void deleteFrame(int n) override;
    void clearGridFrames() override;
    bool createSpecialFrame(int kind) override;
    void deleteSpecialFrame(int kind) override;
    bool activateSpecialFrame(int kind) override;
    bool showSpecialFrameText(int kind, const std::string& text) override;

    int getOption(int number) const override;
    bool isFrameContourShown(int n) const override;
    std::string getVariableLongName(const std::string& name) const override;
    void setGridFileTitle(const std::string& name) override;
    void setDataSetTitle(const std::string& text) override;
    void setTitleSlot(int slot, const std::string& text) override;
    void writeTitleSlot(int slot) override;
    void writeGridFrameTitles() override;
    unsigned getPendingChanges() const override;
    void clearPendingChanges() override;

    bool restoreSavedView3D(int n, bool comparing) override;
    bool restoreSavedView2D(int n, bool comparing) override;
    void saveView3D(int n) override;
    void saveView2D(int n) override;
    void releaseFrameViews(int n) override;
    void releaseSavedViews(int from) override;

    void resetFrameContours() override {}
    void reapplyTextStyles() override {}
    void applyLegendStyles(int kind) override;
    void applyRgbLegendStyle() override {}
    void applyBubbleLegendStyle() override {}
    void applyFrameHeaderStyle() override;
    void apply3DAxes(double zFactor) override;
    void apply2DAxisOptions() override {}
    void apply2DAxesForView(int view) override;
    void applyDataLabelStyle() override {}
    void applyMeshAndCellLabelStyle(bool) override {}
    void applyCellLabelStyle(bool, int, int, int) override {}
    void applyFrameLayers(int n, bool threeD) override;
    void setSliceObeyBlanking() override;
    void resetIsoSurfaceGroups() override {}
    void applyIsoSurfaceAttributes() override;
    void restoreAnnotations(bool skipGenerated) override;
    void resetContourAssignments() override {}
    int setContourLevels(int group, const std::string& name, bool saturation, bool timeDelta, bool rMap3D,
                         double minimum, double maximum) override;
    void setContourGroupStyle(int group, const std::string& name, bool secondSaturation, int levels,
                              bool group5) override;
    void setFloodColoring(bool rgb, const vantrex::toolbox::Set& zones, int group) override;

    void applyInactiveCellStyle(bool showInactive, const vantrex::toolbox::Set& zones) override;
    bool apply3DZoneStyles(bool subjectFrame, const GridFrameZoneGroups& groups, bool showGhost) override;
    void apply2DZoneStyles(bool subjectFrame, const GridFrameZoneGroups& groups, bool showConnections) override;
    void applyInsideViewLayers(int n, bool ghost, bool streamlines, bool xyzSlices, bool isoSurfaces) override;
    void setXyzSliceStyle(bool shown, int direction, int count) override;
    void applyInsideViewEffects(bool lighting, bool translucency) override;

    void markPendingChanges(unsigned bits) override;
    void applyWellZoneStyles() override;

    int getFrameCount() const { return static_cast<int>(frameIds.size()) - 1; }

private:
    // Grid frame 1 is the current frame when none is kept (a new one when
    // the page has none).
    bool adoptFrameOne();
    void tileFrames();

    PlotOptionsXY& options;
    // Entry n: the unique id of grid frame n (entry 0 unused).
    std::vector<VexUniqueID_t> frameIds{0};
    int layoutState = 0;
    // The place of frame 1 before the frames were laid out side by side.
    bool areaKept = false;
    double area[4] = {0.0, 0.0, 0.0, 0.0};
    std::array<ViewState_s*, 101> views3D{};
    std::array<ViewState_s*, 101> views2D{};
};

} // namespace vantrexzq
