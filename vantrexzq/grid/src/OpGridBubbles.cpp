// Bubble plots: a pie-chart bubble at the head of every shown well, sized
// and divided by the well's XY values at the grid's current step.
#include <zqgrid/OpGrid.h>

#include <zqgrid/BubbleDataInterface.h>
#include <zqgrid/WellStates.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr int kBubbleVariables = 13;

const BubbleDataInterface* bubbleData()
{
    return Service<BubbleDataInterface>::find();
}

// A well takes part when it is shown and has a node after its wellhead.
bool takesPart(const WellNodes& well)
{
    return well.isVisible() && well.getNodeCount() >= 2;
}

// An ordered zone of one point per well with deferred variables of the
// bubble layout (variable 4 integers); its number, 0 when refused.
int createBubbleZone(const char* name, int wells, const std::vector<int>& allocated)
{
    const VexEntIndex_t variables = VexUtilDataSetGetNumVars();
    std::vector<std::int32_t> locations(static_cast<std::size_t>(variables), ValueLocation_Nodal);
    std::vector<std::int32_t> types(static_cast<std::size_t>(variables), FieldDataType_Float);
    types[3] = FieldDataType_Int32;
    vantrex::toolbox::ArgList args;
    args.appendString("Name", name);
    args.appendInt("ZoneType", ZoneType_Ordered);
    args.appendInt("IMax", wells);
    args.appendInt("JMax", 1);
    args.appendInt("KMax", 1);
    args.appendInt("DeferVarCreation", 1);
    args.appendArgArray("ValueLocation", locations.data());
    args.appendArgArray("VarDataType", types.data());
    if (!VexUtilDataSetAddZoneX(args.getRef()))
        return 0;
    const int zone = static_cast<int>(VexUtilDataSetGetNumZones());
    for (int variable : allocated)
        VexUtilDataValueAlloc(zone, variable);
    return zone;
}

// The variables 1 .. 13 of a bubble zone as writable references.
struct BubbleValues {
    explicit BubbleValues(int zone)
    {
        for (int v = 1; v <= kBubbleVariables; ++v)
            fields[static_cast<std::size_t>(v)] = VexUtilDataValueGetWritableNativeRef(zone, v);
    }
    void set(int variable, int point, double value) const
    {
        if (FieldData_s* field = fields[static_cast<std::size_t>(variable)])
            VexUtilDataValueSetByRef(field, point, value);
    }
    std::array<FieldData_s*, kBubbleVariables + 1> fields{};
};

// Points 1, 2, ... of a bubble zone, one per shown well with a path that
// accept takes: X, Y, Z (less zShift) at the well's bubble position and the
// well number, then fill (point, well) for the rest; the point count.
template <typename Accept, typename Fill>
int fillBubblePoints(const OpGrid& grid, const WellStates& wells, int view, bool is2D, double zShift,
                     const BubbleValues& values, Accept accept, Fill fill)
{
    int count = 0;
    const int wellTotal = static_cast<int>(wells.getNumberOfWells());
    for (int k = 1; k <= wellTotal; ++k) {
        const WellNodes& well = *wells.getWellByNumber(k);
        if (!takesPart(well) || !accept(well))
            continue;
        ++count;
        double x = 0, y = 0, z = 0;
        grid.bubblePosition(well, view, is2D, x, y, z);
        values.set(1, count, x);
        values.set(2, count, y);
        values.set(3, count, z - zShift);
        values.set(4, count, k);
        fill(count, well);
    }
    return count;
}

// The time variable and time of the step: "DATE" and the date when the
// series have dates, else "TIME" and the time.
void timeOfStep(const BubbleWellsInterface& wells, const std::vector<double>& times,
                const std::vector<double>& dates, int step, int& timeVariable, double& time)
{
    timeVariable = wells.findVariable("DATE");
    if (timeVariable >= 0) {
        time = static_cast<std::size_t>(step) < dates.size() ? dates[static_cast<std::size_t>(step)] : 0.0;
        return;
    }
    timeVariable = wells.findVariable("TIME");
    time = static_cast<std::size_t>(step) < times.size() ? times[static_cast<std::size_t>(step)] : 0.0;
}

} // namespace

double relativeBubbleSize(double value, double maximum, int scaleMode)
{
    if (maximum <= 5e-6)
        return 0.0;
    const double a = std::min(std::fabs(value), maximum);
    if (a <= 5e-6)
        return 0.0;
    const double r = a / maximum;
    return scaleMode == 1 ? std::sqrt(r) : r;
}

void OpGrid::bubblePosition(const WellNodes& well, int view, bool is2D, double& x, double& y, double& z) const
{
    const std::shared_ptr<WellNode> head = well.getWellhead();
    if (is2D && view >= 4 && view <= 6) {
        x = head ? head->getI() : 0;
        y = head ? head->getJ() : 0;
        z = -2.0;
        return;
    }
    x = y = z = 0.0;
    if (head) {
        if (head->isPositionSet()) {
            head->getPosition(x, y, z);
        } else if (const HexCell cell = head->getCellHandle()) {
            if (is2D)
                cell.getFaceCentre(view == 7 ? 1 : view == 8 ? 2 : view, x, y, z);
            else
                cell.getCentroid(x, y, z);
        }
    }
    z = computeLabelDepth(z);
}

void OpGrid::createBubbleZones(const std::shared_ptr<WellStates>& wells, int dualPorosityPart, int view, bool is2D)
{
    ZQAppLock lock;
    const BubbleDataInterface* data = bubbleData();
    const BubbleFieldInterface* field = data ? data->getBubbleField() : nullptr;
    if (!wells || !field || !field->getWells() || !VexUtilDataSetIsAvailable()
        || VexUtilDataSetGetNumVars() < kBubbleVariables)
        return;
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    bool production = false;
    bool injection = false;
    for (int wedge = 1; wedge <= 8; ++wedge)
        if (options.getBubbleOption(wedge - 1))
            (wedge <= 4 ? production : injection) = true;
    if (!production && !injection)
        return;
    BusyLock busy;
    long long made = 0;
    if (production)
        made += createWellBubbleZone(wells, *field->getWells(), true, dualPorosityPart, view, is2D);
    if (injection)
        made += createWellBubbleZone(wells, *field->getWells(), false, dualPorosityPart, view, is2D);
    if (made > 0 && !options.getOption(OptionBubbleMode) && options.getOption(OptionBubbleRange))
        createRangeBubbleZone(wells, *field->getWells(), dualPorosityPart, view, is2D);
}

long long OpGrid::createWellBubbleZone(const std::shared_ptr<WellStates>& wells, const BubbleWellsInterface& bubbleWells,
                                       bool production, int dualPorosityPart, int view, bool is2D)
{
    ZQAppLock lock;
    const BubbleDataInterface* data = bubbleData();
    const BubbleFieldInterface* field = data ? data->getBubbleField() : nullptr;
    if (!field || !wells)
        return 0;
    applyBubbleStyle(view, is2D, false);
    if (productionBubbleMax == 0.0 && injectionBubbleMax == 0.0)
        field->computeBubbleMaxima(productionBubbleMax, injectionBubbleMax);
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    const int first = production ? 1 : 5;
    const double maximum = production ? productionBubbleMax : injectionBubbleMax;
    int timeVariable = -1;
    double time = 0.0;
    timeOfStep(bubbleWells, times, dates, currentStep, timeVariable, time);

    const int wellTotal = static_cast<int>(wells->getNumberOfWells());
    std::vector<int> allocated{1, 2, 3, 4, first + 4, first + 5, first + 6, first + 7, 13};
    const int zone = createBubbleZone(production ? "Prod Bubbles" : "Inj Bubbles", wellTotal, allocated);
    if (zone == 0)
        return 0;
    const BubbleValues values(zone);
    const auto listed = [&](const WellNodes& well) { return bubbleWells.hasEntity(well.getName()); };
    const int count = fillBubblePoints(*this, *wells, view, is2D, 0.0, values, listed, [&](int point, const WellNodes& well) {
        double total = 0.0;
        int counted = 0;
        for (int wedge = first; wedge <= first + 3; ++wedge) {
            const bool shown = options.getOption(54 + wedge) != 0;
            const bool sized = options.getOption(80 + wedge) != 0;
            double e = 0.0;
            if (shown || sized)
                e = bubbleWells.getValueAt(well.getName(), field->getWedgeVariable(wedge), timeVariable, time)
                    * field->getWedgeMultiplier(wedge);
            values.set(wedge + 4, point, shown ? e : 0.0);
            if (sized) {
                total += e;
                ++counted;
            }
        }
        const bool full = options.getOption(OptionBubbleMode) != 0 || counted == 0;
        values.set(13, point, full ? 1.0 : relativeBubbleSize(total, maximum, options.getOption(OptionBubbleSizeMeasure)));
    });
    finishBubbleZone(zone, count, wellTotal, dualPorosityPart, 0);
    return count;
}

void OpGrid::createRangeBubbleZone(const std::shared_ptr<WellStates>& wells, const BubbleWellsInterface& bubbleWells,
                                   int dualPorosityPart, int view, bool is2D)
{
    ZQAppLock lock;
    const BubbleDataInterface* data = bubbleData();
    if (!data || !data->getBubbleField() || !wells)
        return;
    const double offset = is2D ? 0.0 : zOffsetStep();
    const int wellTotal = static_cast<int>(wells->getNumberOfWells());
    const int zone = createBubbleZone("Range Bubbles", wellTotal, {1, 2, 3, 4, 13});
    if (zone == 0)
        return;
    const BubbleValues values(zone);
    const int count = fillBubblePoints(
        *this, *wells, view, is2D, offset, values,
        [&](const WellNodes& well) { return bubbleWells.hasEntity(well.getName()); },
        [&](int point, const WellNodes&) { values.set(13, point, 1.0); });
    finishBubbleZone(zone, count, wellTotal, dualPorosityPart, 3);
}

long long OpGrid::createDeltaBubbleZone(const std::shared_ptr<WellStates>& wells, int dualPorosityPart, int view,
                                        bool is2D)
{
    ZQAppLock lock;
    const BubbleDataInterface* data = bubbleData();
    const BubbleFieldInterface* field = data ? data->getBubbleField() : nullptr;
    const BubbleFieldInterface* reference = data ? data->getDeltaReference() : nullptr;
    if (!wells || wells->isEmpty() || !VexUtilDataSetIsAvailable() || VexUtilDataSetGetNumVars() < kBubbleVariables
        || !field || !reference || reference == field || !field->getWells() || !reference->getWells())
        return 0;
    const BubbleWellsInterface& current = *field->getWells();
    const BubbleWellsInterface& other = *reference->getWells();
    const int variable = field->getWedgeVariable(1);
    const int referenceVariable = other.findVariableOrAlias(field->getWedgeVariableName(1));
    if (referenceVariable < 0)
        return 0;
    BusyLock busy;
    applyBubbleStyle(view, is2D, true);
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    const bool normalised = data->isNormalisedDelta();
    const double maximum = normalised ? 1.0 : field->getDeltaMaximum();
    int currentTime = current.findVariable("DATE");
    int referenceTime = other.findVariable("DATE");
    double time = 0.0;
    if (currentTime >= 0 && referenceTime >= 0) {
        time = static_cast<std::size_t>(currentStep) < dates.size() ? dates[static_cast<std::size_t>(currentStep)] : 0.0;
    } else {
        currentTime = current.findVariable("TIME");
        referenceTime = other.findVariable("TIME");
        time = static_cast<std::size_t>(currentStep) < times.size() ? times[static_cast<std::size_t>(currentStep)] : 0.0;
    }
    const int wellTotal = static_cast<int>(wells->getNumberOfWells());
    const int zone = createBubbleZone("Delta Bubbles", wellTotal, {1, 2, 3, 4, 5, 6, 13});
    if (zone == 0)
        return 0;
    const BubbleValues values(zone);
    const auto inBoth = [&](const WellNodes& well) {
        return current.hasEntity(well.getName()) && other.hasEntity(well.getName());
    };
    const int count = fillBubblePoints(*this, *wells, view, is2D, 0.0, values, inBoth, [&](int point, const WellNodes& well) {
        const double now = current.getValueAt(well.getName(), variable, currentTime, time);
        const double then = other.getValueAt(well.getName(), referenceVariable, referenceTime, time);
        double d = now - then;
        if (normalised) {
            if (std::fabs(d) < 5e-6)
                d = 0.0;
            else if (std::fabs(now) < 5e-6)
                d = 1.0;
            else
                d /= now;
        }
        values.set(5, point, d > 0.0 ? d : 0.0);
        values.set(6, point, d > 0.0 ? 0.0 : d);
        values.set(13, point,
                   relativeBubbleSize(std::min(std::fabs(d), maximum), maximum,
                                      options.getOption(OptionBubbleSizeMeasure)));
    });
    finishBubbleZone(zone, count, wellTotal, dualPorosityPart, 2);
    if (count > 0 && options.getOption(OptionBubbleRange))
        createRangeBubbleZone(wells, current, dualPorosityPart, view, is2D);
    return count;
}

void OpGrid::finishBubbleZone(int zone, int count, int wellTotal, int dualPorosityPart, int dataId)
{
    vantrex::toolbox::Set zones(zone);
    if (count == 0) {
        VexUtilDataSetDeleteZone(zones.getRef());
        return;
    }
    if (count < wellTotal)
        VexUtilZoneRealloc(zone, count, 1, 1);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
    const ZoneTag tag{ZoneKindBubble, 0, false, dualPorosityPart, dataId};
    writeZoneTags(zone, tag);
    zoneKinds.push_back(tag);
}

void OpGrid::applyBubbleStyle(int view, bool is2D, bool delta)
{
    ZQAppLock lock;
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    setStyleValue({"GlobalScatter", "NumCirclePoints"}, 30);
    const int labelColor = options.getOption(OptionBubbleLabelColor);
    setStyleValue({"GlobalScatter", "PieCharts", "LabelTextColor"},
                  labelColor > kColorCount ? kBadColorCode : colorEngineCode(0, labelColor));
    std::string family;
    bool bold = false;
    bool italic = false;
    fontFamilyOfCode(options.getFontCode(OptionBubbleLabelFont), family, bold, italic);
    setStyleValue({"GlobalScatter", "PieCharts", "LabelTextShape", "FontFamily"}, family.c_str());
    setStyleValue({"GlobalScatter", "PieCharts", "LabelTextShape", "IsBold"}, bold);
    setStyleValue({"GlobalScatter", "PieCharts", "LabelTextShape", "IsItalic"}, italic);

    double height = options.getOption(OptionBubbleLabelSize) / 100.0;
    int units = 1;
    if (options.getOption(OptionBubbleLabelUnits) == 2) {
        units = 0;
        height *= getViewExtent(is2D ? view : 3) * 0.01;
    } else if (options.getOption(OptionBubbleLabelUnits) == 3) {
        units = 2;
    }
    setStyleValue({"GlobalScatter", "PieCharts", "LabelTextShape", "SizeUnits"}, units);
    setStyleValue({"GlobalScatter", "PieCharts", "LabelTextShape", "Height"}, height);

    const int size = options.getBubbleOption(18);
    const int sizeUnits = options.blockItem(24);
    setStyleValue({"GlobalScatter", "Var"}, kBubbleVariables);
    setStyleValue({"GlobalScatter", "RelativeSizeInGridUnits"}, sizeUnits == 2);
    setStyleValue({"GlobalScatter", "RelativeSize"}, sizeUnits == 1 ? size * 0.1 : getViewExtent(view) * size * 0.01);

    const auto labelText = [&](const std::string& variable) {
        std::string text;
        const bool withName = options.getOption(OptionBubbleLabelVariable) != 0;
        const bool withValue = options.getOption(OptionBubbleLabelShow) != 0;
        if (withName)
            text = variable;
        if (withName && withValue)
            text += delta ? "\n\r" : "\n";
        if (withValue) {
            text += "&VV";
            const int decimals = std::min(options.getOption(OptionPieLabelDecimals), 5);
            if (decimals >= 1)
                text += ":" + std::to_string(decimals - 1);
            text += "&";
        }
        return text;
    };
    const BubbleDataInterface* data = bubbleData();
    const BubbleFieldInterface* field = data ? data->getBubbleField() : nullptr;
    const auto wedgeName = [&](int wedge) { return field ? field->getWedgeVariableName(wedge) : std::string(); };
    for (int wedge = 1; wedge <= 8; ++wedge) {
        const bool include = delta ? wedge <= 2 : options.getOption(54 + wedge) != 0;
        setStyleValue({"GlobalScatter", "PieCharts", "Wedge", "Include"}, include, wedge);
        setStyleValue({"GlobalScatter", "PieCharts", "Wedge", "Var"}, wedge + 4, wedge);
        if (!include)
            continue;
        const std::string name = delta ? wedgeName(1) : wedgeName(wedge);
        const int color = delta && wedge == 2 ? 7 : options.getWedgeColor(delta ? 1 : wedge, name);
        setStyleValue({"GlobalScatter", "PieCharts", "Wedge", "Color"}, color, wedge);
        const std::string text = labelText(name);
        setStyleValue({"GlobalScatter", "PieCharts", "Wedge", "ShowLabel"}, !text.empty(), wedge);
        if (!text.empty())
            setStyleValue({"GlobalScatter", "PieCharts", "Wedge", "LabelText"}, text.c_str(), wedge);
    }
}

} // namespace vantrexzq
