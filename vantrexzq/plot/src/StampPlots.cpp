// The stamp zone of a grid's wells and the line art of one stamp.
#include <zqplot/StampPlots.h>

#include <zqxy/Collection.h>

#include <zqgrid/OpGrid.h>
#include <zqgrid/WellStates.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr int kSurveyWellType = 8;
constexpr int kStampVariables = 4;

} // namespace

int fillStampZone(OpGrid& grid, const WellStates& wells, const Collection& wellsCollection, VexEntIndex_t zone)
{
    ZQAppLock lock;
    FieldData_s* values[kStampVariables];
    for (int v = 0; v < kStampVariables; ++v) {
        values[v] = VexUtilDataValueGetWritableNativeRef(zone, v + 1);
        if (!values[v])
            return 0;
    }
    int count = 0;
    for (const std::shared_ptr<WellNodes>& well : wells.wells()) {
        if (!well || !well->isVisible() || well->getNodeCount() < 2)
            continue;
        const int entity = wellsCollection.findEntityIndex(well->getName());
        if (entity < 0)
            continue;
        double x = 0.0, y = 0.0, z = 0.0;
        const std::shared_ptr<WellNode>& first = well->nodeAt(0);
        if (!first || !first->getLocation(false, 0, x, y, z))
            continue;
        // Survey well positions carry the grid's Z sign already.
        if (well->getType() == kSurveyWellType && grid.getTransformSurveyWells())
            grid.transformPoint(x, y, z);
        z = grid.computeLabelDepth(z);
        ++count;
        VexUtilDataValueSetByRef(values[0], count, x);
        VexUtilDataValueSetByRef(values[1], count, y);
        VexUtilDataValueSetByRef(values[2], count, z);
        VexUtilDataValueSetByRef(values[3], count, entity);
    }
    return count;
}

int createStampZone(OpGrid& grid, const WellStates& wells, const Collection* wellsCollection, int porosity)
{
    ZQAppLock lock;
    const int n = static_cast<int>(wells.getNumberOfWells());
    if (n == 0 || !wellsCollection || wellsCollection->countUsedEntities() == 0)
        return 0;
    VexEntIndex_t zones = 0, variables = 0;
    char* title = nullptr;
    const bool info = VexUtilDataSetGetInfo(&title, &zones, &variables) == TRUE;
    VexUtilStringDealloc(&title);
    if (!info || variables < kStampVariables)
        return 0;
    const std::vector<std::int32_t> ones(static_cast<std::size_t>(variables), 1);
    vantrex::toolbox::ArgList args;
    args.appendString("Name", "StampPlots");
    args.appendInt("ZoneType", ZoneType_Ordered);
    args.appendInt("IMax", n);
    args.appendInt("JMax", 1);
    args.appendInt("KMax", 1);
    args.appendInt("DeferVarCreation", 1);
    args.appendArgArray("ValueLocation", ones.data());
    args.appendArgArray("VarDataType", ones.data());
    if (!VexUtilDataSetAddZoneX(args.getRef()))
        return 0;
    const VexEntIndex_t zone = zones + 1;
    for (VexEntIndex_t v = 1; v <= kStampVariables; ++v)
        VexUtilDataValueAlloc(zone, v);
    const int count = fillStampZone(grid, wells, *wellsCollection, zone);
    Set added(zone);
    if (count == 0) {
        VexUtilDataSetDeleteZone(added.getRef());
        return 0;
    }
    if (count < n)
        VexUtilZoneRealloc(zone, count, 1, 1);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(added.getRef()));
    writeZoneTags(zone, ZoneTag{ZoneKindStamp, 0, false, porosity, 0});
    grid.rebuildZoneKinds();
    return count;
}

// ---- line art ---------------------------------------------------------------------

StampSymbol::StampSymbol(int box, int outline, double symbolMargin)
    : boxColour(box), outlineColour(outline), margin(symbolMargin), scale(1.0 - 2.0 * symbolMargin)
{
}

void StampSymbol::addElement(bool filled, int colour, double thickness, double size,
                             const std::vector<std::pair<double, double>>& points)
{
    StampLineArtElement element;
    element.filled = filled;
    element.colour = colour;
    element.thickness = thickness;
    element.size = size;
    element.points = points;
    m_elements.push_back(std::move(element));
}

void StampSymbol::buildFrame()
{
    addElement(true, boxColour, 0.0, 0.0, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    addElement(false, outlineColour, 0.002, 0.01, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
}

void StampSymbol::buildSampleStamp(bool filled)
{
    const std::vector<std::pair<double, double>> box{
        {-0.25, 0.25}, {0.25, 0.25}, {0.25, 0.75}, {-0.25, 0.75}, {-0.25, 0.25}};
    addElement(true, boxColour, 0.0, 0.0, box);
    addElement(false, outlineColour, 0.002, 0.01, box);
    std::vector<std::pair<double, double>> curve{{-0.15, 0.35}, {-0.05, 0.5}, {0.05, 0.65}, {0.1, 0.5}, {0.15, 0.5}};
    if (filled) {
        curve.emplace_back(0.15, 0.35);
        curve.emplace_back(-0.15, 0.35);
    }
    addElement(filled, 4, 0.002, 0.02, curve);
}

double StampSymbol::mapToBox(double value, double minimum, double range) const
{
    return (value - minimum) * scale / range + margin;
}

void StampSymbol::addCurve(bool filled, int colour, double overlap, double xMinimum, double xMaximum,
                           double yMinimum, double yMaximum, const std::vector<std::pair<double, double>>& points)
{
    double xRange = xMaximum - xMinimum;
    double yRange = yMaximum - yMinimum;
    if (xRange <= 5e-6)
        xRange = 1.0;
    if (yRange <= 5e-6)
        yRange = 1.0;
    const StampPointMapper mapper(*this, xRange, yRange, xMinimum, yMinimum);
    std::vector<std::pair<double, double>> mapped;
    mapper.mapAll(points, mapped);
    addElement(false, colour, curveThickness, elementSize, mapped);
    if (!filled || mapped.size() < 2)
        return;
    for (std::size_t i = 0; i + 1 < mapped.size(); ++i) {
        const auto [x0, y0] = mapped[i];
        const auto [x1, y1] = mapped[i + 1];
        if (x1 - x0 < 0.0)
            continue;
        addElement(false, colour, curveThickness, elementSize, {{x0, margin}, {x0, std::min(y0, y1)}});
        addElement(true, colour, 0.0, elementSize,
                   {{x0 - overlap, margin}, {x0 - overlap, y0}, {x1 + overlap, y1}, {x1 + overlap, margin}});
    }
}

StampPointMapper::StampPointMapper(const StampSymbol& symbol, double xRange, double yRange, double xMinimum,
                                   double yMinimum)
    : m_scale(symbol.scale), m_margin(symbol.margin), m_xRange(xRange), m_yRange(yRange), m_xMinimum(xMinimum),
      m_yMinimum(yMinimum)
{
}

std::pair<double, double> StampPointMapper::operator()(double x, double y) const
{
    return {(x - m_xMinimum) * m_scale / m_xRange + m_margin, (y - m_yMinimum) * m_scale / m_yRange + m_margin};
}

void StampPointMapper::mapAll(const std::vector<std::pair<double, double>>& points,
                              std::vector<std::pair<double, double>>& out) const
{
    for (const auto& [x, y] : points)
        out.push_back((*this)(x, y));
}

} // namespace vantrexzq
