// Value blanking of the grid frames by the eight constraints: the user's six,
// the LGR parents (7) and the cell blanking of pick blanking and the
// blanking inside views (8), written into the engine's value-blanking style
// of each grid frame.
#include <zqgriddata/GridData.h>
#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridInterfaceServices.h>
#include <zqgrid/CompanionVariableRegistry.h>
#include <zqgrid/OpGrid.h>
#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>
#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <map>

namespace vantrexzq {

namespace {

constexpr int kLinkInsideView = 148;
constexpr int kUserConstraints = 6;

const char* const kOperatorKeywords[] = {"LESSTHANOREQUAL", "GREATERTHANOREQUAL", "LESSTHAN",
                                         "GREATERTHAN",     "EQUALTO",            "NOTEQUALTO"};

bool validIndex(int i)
{
    return i >= 0 && i < 8;
}

// The current frame's data set shows finite-element cells (no line zones).
bool frameShowsCells()
{
    if (VexUtilDataSetIsAvailable() != TRUE || VexUtilDataSetGetNumZones() < 1)
        return false;
    const ZoneType_e type = VexUtilZoneGetType(1);
    return type != ZoneType_Ordered && type != ZoneType_FELineSeg && type != ZoneType_Invalid;
}

// The grid's displayed variables mapped to the companions that hold their
// own values; empty without companions.
std::map<int, int> companionMap(const OpGrid& grid)
{
    std::map<int, int> map;
    if (const CompanionVariableRegistry* companions = grid.getCompanionVariables())
        for (const int variable : companions->getCompanionSources())
            map.emplace(variable, companions->getCompanion(variable));
    return map;
}

void writeConstraint(int index, bool active, const OpBlank& blank, const std::map<int, int>* map)
{
    setValueBlankingConstraint(index, active ? 1 : 0, blank.variable1Number, blank.variable2Number, blank.compare,
                               blank.relativeOperator, blank.mode, map && !map->empty() ? map : nullptr);
}

// The blanking acts on the variables' own values rather than the deltas.
bool blanksOwnValues(const GridData& data)
{
    if (data.isDeltaComparison())
        return data.compareDeltaBlankingModeValue() == 0;
    return data.showDelta && data.deltaBlankingModeValue() == 0;
}

} // namespace

void GridData::applyValueBlanking()
{
    ZQAppLock lock;
    BusyLock busy;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    const bool comparing = isCompareActive();
    const bool linked = comparing || (effectivePorosityChoice() == 3) || plotOption(kLinkInsideView) != 0;
    const int frameTotal = linked && !comparing ? 1 : frameCount;
    bool written = false;
    for (int frame = 1; frame <= frameTotal; ++frame) {
        if (!frames->activateFrame(frame))
            continue;
        written = applyValueBlankingToFrame(frame, frame == 1 || linked) || written;
    }
    if (written)
        refreshDisplayedValues();
}

bool GridData::applyValueBlankingToFrame(int frame, bool subjectFrame)
{
    ZQAppLock lock;
    if (!frameShowsCells())
        return false;
    const OpGrid* grid = getGridForFrame(frame);
    const std::map<int, int> map = grid && blanksOwnValues(*this) ? companionMap(*grid) : std::map<int, int>();
    const bool severalGeometries = grid && grid->getGeometryCount() >= 2;
    for (int c = 0; c < 8; ++c) {
        OpBlank& blank = blankingConditions[static_cast<std::size_t>(c)];
        const bool valid = blank.resolveVariables();
        bool active;
        if (c < kUserConstraints)
            active = valid && subjectFrame && valueBlankingActive && blank.isActive;
        else if (c == 6)
            active = blank.isActive && valid && severalGeometries;
        else
            active = subjectFrame && valid && blank.isActive;
        writeConstraint(c + 1, active, blank, &map);
    }
    resetValueBlanking();
    return true;
}

void GridData::applyValueBlankingToCurrentFrame()
{
    ZQAppLock lock;
    const OpGrid* grid = activeGrid;
    if (isCompareActive()) {
        const int index = getDataSetIndexForFrame(1);
        grid = index >= 0 && index < getDataSetCount() ? getGridForFrame(1) : nullptr;
    }
    const std::map<int, int> map = grid && blanksOwnValues(*this) ? companionMap(*grid) : std::map<int, int>();
    for (int c = 0; c < 8; ++c) {
        OpBlank& blank = blankingConditions[static_cast<std::size_t>(c)];
        bool active = blank.isActive;
        if (c < kUserConstraints)
            active = valueBlankingActive && blank.isActive && blank.resolveVariables();
        writeConstraint(c + 1, active, blank, &map);
    }
    resetValueBlanking();
}

void GridData::setSliceBlankingCondition(bool on)
{
    blankingConditions[7].isActive = on;
}

void GridData::emitBlankingState()
{
    valueBlankingChanged(pickBlanking || anyUserConstraintActive());
}

bool GridData::anyUserConstraintActive() const
{
    return valueBlankingActive
        && std::any_of(blankingConditions.begin(), blankingConditions.begin() + kUserConstraints,
                       [](const OpBlank& blank) { return blank.isActive; });
}

bool GridData::isConstraintActive(int i) const
{
    return validIndex(i) && blankingConditions[static_cast<std::size_t>(i)].isActive;
}

void GridData::setConstraintActive(int i, bool on)
{
    if (validIndex(i))
        blankingConditions[static_cast<std::size_t>(i)].isActive = on;
}

int GridData::constraintVariableNumber(char which, int i) const
{
    if (!validIndex(i))
        return which == 'A' ? OpBlank().variable1Number : OpBlank().variable2Number;
    const OpBlank& blank = blankingConditions[static_cast<std::size_t>(i)];
    return which == 'A' ? blank.variable1Number : blank.variable2Number;
}

void GridData::setConstraintVariable(char which, int i, int variable)
{
    if (!validIndex(i) || !activeGrid)
        return;
    const int fixed = activeGrid->getFixedVariableCount();
    const std::string name = variable > fixed ? activeGrid->getVariableName(variable - fixed)
                                              : activeGrid->getFixedVariableName(variable);
    setConstraintVariableByName(which, i, name, variable);
}

void GridData::setConstraintVariableByName(char which, int i, const std::string& name, int variable)
{
    if (!validIndex(i))
        return;
    OpBlank& blank = blankingConditions[static_cast<std::size_t>(i)];
    (which == 'A' ? blank.variable1 : blank.variable2) = name;
    (which == 'A' ? blank.variable1Number : blank.variable2Number) = variable;
    if (autoApplyBlanking)
        applyValueBlanking();
}

double GridData::constraintCompareValue(int i) const
{
    return validIndex(i) ? blankingConditions[static_cast<std::size_t>(i)].compare : OpBlank().compare;
}

void GridData::setConstraintCompareValue(int i, double value)
{
    if (!validIndex(i))
        return;
    blankingConditions[static_cast<std::size_t>(i)].compare = value;
    if (autoApplyBlanking)
        applyValueBlanking();
}

int GridData::constraintRelativeOperator(int i) const
{
    return validIndex(i) ? blankingConditions[static_cast<std::size_t>(i)].relativeOperator
                         : OpBlank().relativeOperator;
}

std::string GridData::setConstraintRelativeOperator(int i, int op)
{
    if (!validIndex(i) || op < 0 || op > 5)
        return std::string();
    blankingConditions[static_cast<std::size_t>(i)].relativeOperator = op;
    if (autoApplyBlanking)
        applyValueBlanking();
    return kOperatorKeywords[op];
}

int GridData::constraintMode(int i) const
{
    return validIndex(i) ? blankingConditions[static_cast<std::size_t>(i)].mode : OpBlank().mode;
}

std::string GridData::setConstraintMode(int i, int mode)
{
    if (!validIndex(i))
        return std::string();
    blankingConditions[static_cast<std::size_t>(i)].mode = mode;
    if (autoApplyBlanking)
        applyValueBlanking();
    return mode == 0 ? "USEVAR" : "USECONSTANT";
}

} // namespace vantrexzq
