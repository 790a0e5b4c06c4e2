// The store itself: the instance, the option array with its bounds and
// defaults, the well and bubble block, the typed accessors and the change
// flags.
#include <zqplotoptions/PlotOptionsXY.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

int keepWithin(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

// "Kept within 1 to m": the smaller of value and m, 1 when that is below 1.
int keepOneTo(int value, int m)
{
    const int v = std::min(value, m);
    return v < 1 ? 1 : v;
}

// Defaults of options 0 to 91 and 128 to 154 (92 to 127 are paper layout
// options, 155 is reserved).
constexpr int kDefaults0[92] = {
    2,  200, 1,  10, 22, 1,   1,  8,   2,  1,  1,  0,  1,  0,  1,  16, 1,  1,  5,  27, 27, 2,  16,
    1,  2,   16, 200, 2, 200, 2,  16,  200, 1, 0,  2,  7,  150, 20, 27, 10, 2,  200, 16, 16, 7,  10,
    20, 2,   1,  100, 1, 1,   1,  16,  8,  0, 0,  0,  0,  0,   0,  0,  0,  27, 27, 27, 27, 27, 27,
    27, 27,  1,  0,  10, 2,   10, 0,   1,  0, 2,  0,  0,  0,   0,  0,  0,  0,  0,  0,  8,  0,  0,
};
constexpr int kDefaults128[27] = {1, 0, 1, 70, 1, 1, 1, 1, 1, 1, 1, 1, 7, 7, 7, 40, 2, 2, 2, 1, 1, 1, 1, 1, 0, 225, 30};

bool isFontOption(int n)
{
    return n == 0 || n == 21 || n == 24 || n == 29 || n == 34 || n == 40;
}

// Extras kind of a colour option, -1 for a non-colour option.
int colorExtrasKind(int n)
{
    switch (n) {
    case 4:
    case 7:
    case 22:
    case 25:
    case 30:
    case 35:
    case 42:
    case 43:
    case 44:
    case 53:
        return 0;
    case 15:
    case 38:
        return 4;
    case 19:
    case 20:
        return 2;
    default:
        return -1;
    }
}

} // namespace

PlotOptionsXY& PlotOptionsXY::getInstance()
{
    static PlotOptionsXY instance;
    return instance;
}

PlotOptionsXY::PlotOptionsXY() : variables(1), variableUsage(1, 0)
{
    recoveryMapScaling.setRangeType(3);
    recoveryMapScaling.setMin(0.0);
    recoveryMapScaling.setMax(1.0);
    recoveryMapScaling.setLegendLabels(5);
    recoveryMapScaling.setSpacing(0.1);
    for (int kind = 1; kind <= 9; ++kind)
        wellDefs.emplace_back(kind);
}

PlotOptionsXY::~PlotOptionsXY() = default;

void PlotOptionsXY::initialise()
{
    for (int n = 92; n < kOptionCount; ++n)
        if (n < 128 || n > 154)
            options[static_cast<std::size_t>(n)] = 0;
    loadVariablesFileAtStartup();
    rebuildStyleTables();
    wellDefs.clear();
    for (int kind = 1; kind <= 9; ++kind)
        wellDefs.emplace_back(kind);
    resetOptionDefaults();
    resetAnnotationDefaults();
    changeFlags = 0;
    changed = 0;
    holdVariableListRefresh = false;
    fixedContourMin = 0.0;
    fixedContourMax = 1.0;
    clearFrameIds();
    pageNumber = 0;
    for (int slot = 0; slot < kTitleSlotCount; ++slot)
        titleTexts[static_cast<std::size_t>(slot)] =
            slot >= 8 && slot <= 13 ? std::make_unique<std::string>(" ") : nullptr;
    gridFileName.clear();
    xyFileName.clear();
    flowTableFileName.clear();
}

void PlotOptionsXY::release()
{
    writeVariablesFile();
}

void PlotOptionsXY::resetOptionDefaults()
{
    changed = 0;
    lastResolvedLineColour = 0;
    currentXYStyleVariable = 1;
    currentScalingVariable = 1;
    currentWellKind = 1;
    currentStyleSetIndex = 0;
    for (int n = 0; n < 92; ++n)
        options[static_cast<std::size_t>(n)] = kDefaults0[n];
    for (int n = 128; n <= 154; ++n)
        options[static_cast<std::size_t>(n)] = kDefaults128[n - 128];
    for (auto& layers : lineSymbolLayers)
        layers = {true, true};
}

int PlotOptionsXY::getOption(int number) const
{
    return number >= 0 && number < kOptionCount ? options[static_cast<std::size_t>(number)] : 0;
}

void PlotOptionsXY::setOption(int number, int value)
{
    if (number < 0 || number >= kOptionCount)
        return;
    if (number == OptionStreamlineTofLogScale) {
        if (VarRangeStyleItem* tof = rangeStyle.at(findVariable("TOF", true)))
            tof->setScale(value != 0 ? 0.0 : 1.0);
        if (value != options[OptionStreamlineTofLogScale])
            timeOfFlightScaleChanged(value != 0);
    }
    options[static_cast<std::size_t>(number)] = normaliseOption(number, value);
    notifyOptionChanged(number);
}

void PlotOptionsXY::storeOption(int number, int value)
{
    if (number < 0 || number >= kOptionCount)
        return;
    options[static_cast<std::size_t>(number)] = value;
    changed = 1;
}

int PlotOptionsXY::normaliseOption(int n, int value)
{
    if (n < 0 || n > 53)
        return value;
    if (isFontOption(n))
        return keepOneTo(value, kFontCount);
    const int extras = colorExtrasKind(n);
    if (extras == 0)
        return keepOneTo(value, kColorCount);
    if (extras > 0)
        return keepOneTo(value, kColorCount + 1);
    switch (n) {
    case 1:
    case 26:
    case 28:
    case 31:
    case 36:
    case 41:
        return keepWithin(value, 10, 800);
    case 3:
    case 39:
    case 45:
    case 46:
        return keepWithin(value, 1, 200);
    case 8:
    case 9:
        return keepOneTo(value, kGridMarkCount);
    case 27:
        return keepOneTo(value, kWellDisplayKindCount);
    case 10:
    case 18:
    case 49:
        return keepWithin(value, 0, 100);
    case 11:
    case 13:
    case 32:
    case 33:
    case 48:
        return value != 0 ? 1 : 0;
    case 12:
    case 17:
        return keepWithin(value, 1, 4);
    case 16:
    case 23:
    case 52:
        return keepWithin(value, 1, 3);
    case 37:
        return keepWithin(value, 5, 50);
    case 47:
        return keepWithin(value, 1, 100);
    case 50:
        return keepWithin(value, 1, 5);
    default:
        return value;
    }
}

void PlotOptionsXY::notifyOptionChanged(int n)
{
    unsigned bits = 0;
    if (n == 0 || n == 1 || n == 8 || n == 9 || n == 10 || n == 19 || n == 20)
        bits = ChangeAxes;
    else if (n == 3 || n == 4 || n == 7 || n == 15 || n == 44 || n == 45 || n == 52 || n == 53)
        bits = ChangeGridLines;
    else if (n == 11)
        bits = ChangeTimeUnit;
    else if (n == 12 || n == 17 || (n >= 33 && n <= 39))
        bits = ChangeContours;
    else if (n == 13 || n == 16 || (n >= 21 && n <= 28))
        bits = ChangeWellsAndBubbles;
    else if (n >= 29 && n <= 32)
        bits = ChangeCellLabels;
    if (bits)
        markChanged(bits);
}

void PlotOptionsXY::setScaledOption(int number, double value)
{
    if (number != 1 && number != 26 && number != 28 && number != 31 && number != 36 && number != 41)
        return;
    value = std::clamp(value, 0.1, 8.0);
    options[static_cast<std::size_t>(number)] = static_cast<int>(value * 100.0 + 0.000005);
    notifyOptionChanged(number);
}

bool PlotOptionsXY::setScaledOptionChecked(int number, double& value)
{
    const bool points = (number == 26 && options[23] == 3) || (number == 28 && options[16] == 3);
    const double low = points ? 5.0 : 0.1;
    const double high = points ? 40.0 : 8.0;
    const double clamped = std::clamp(value, low, high);
    if (number == 1 || number == 26 || number == 28 || number == 31 || number == 36 || number == 41) {
        options[static_cast<std::size_t>(number)] = static_cast<int>(clamped * 100.0 + 0.000005);
        notifyOptionChanged(number);
    }
    const bool clampedChanged = clamped != value;
    value = clamped;
    return clampedChanged;
}

double PlotOptionsXY::setSizeUnits(int unitsOption, int sizeOption, int units)
{
    const int old = options[static_cast<std::size_t>(unitsOption)];
    options[static_cast<std::size_t>(unitsOption)] = units;
    int& size = options[static_cast<std::size_t>(sizeOption)];
    if (units != old) {
        if (units == 3)
            size = keepWithin(5 * size, 500, 4000);
        else if (old == 3)
            size = keepWithin(size / 5, 10, 800);
    }
    return size / 100.0;
}

double PlotOptionsXY::getHundredthsOption(int number) const
{
    switch (number) {
    case 1:
    case 3:
    case 26:
    case 31:
    case 36:
    case 39:
    case 41:
    case 45:
    case 46:
        return options[static_cast<std::size_t>(number)] / 100.0;
    default:
        return 0.0;
    }
}

int PlotOptionsXY::blockItem(int item) const
{
    const int value = getOption(OptionBubbleBlockFirst + item);
    if ((item >= 0 && item <= 7) || (item >= 26 && item <= 33))
        return value != 0 ? 1 : 0;
    if (item >= 8 && item <= 15)
        return keepOneTo(value, kColorCount + 1);
    switch (item) {
    case 16:
    case 17:
    case 21:
    case 22:
    case 35:
        return value != 0 ? 1 : 0;
    case 18:
        return keepWithin(value, 1, 20);
    case 19:
        return keepOneTo(value, kOffsetKindCount);
    case 20:
        return keepWithin(value, -1000, 1000);
    case 24:
        return value <= 0 ? 1 : std::min(value, 2);
    case 25:
        return keepWithin(value, 0, 1);
    case 36:
        return keepWithin(value, 0, 5);
    default:
        return 1;
    }
}

void PlotOptionsXY::setBlockItem(int item, int value)
{
    if (item < 0 || item > 36 || item == 23 || item == 34)
        return;
    int stored = value;
    bool mark = true;
    if ((item >= 0 && item <= 7) || (item >= 26 && item <= 33)) {
        stored = value != 0 ? 1 : 0;
        mark = false;
    } else if (item >= 8 && item <= 15) {
        stored = keepOneTo(value, kColorCount + 1);
        mark = false;
    } else {
        switch (item) {
        case 18:
            stored = keepWithin(value, 1, 20);
            break;
        case 19:
            stored = keepOneTo(value, kOffsetKindCount);
            break;
        case 20:
            stored = keepWithin(value, -1000, 1000);
            break;
        case 24:
            stored = value <= 0 ? 1 : std::min(value, 2);
            break;
        case 25:
            stored = keepWithin(value, 0, 1);
            break;
        case 36:
            stored = keepWithin(value, 0, 5);
            break;
        default:
            stored = value != 0 ? 1 : 0;
            break;
        }
    }
    options[static_cast<std::size_t>(OptionBubbleBlockFirst + item)] = stored;
    if (mark)
        markChanged(ChangeWellsAndBubbles);
}

bool PlotOptionsXY::isBubbleKindShown(int kind) const
{
    return getOption(kind == 9 ? OptionBubbleRange : 54 + kind) != 0;
}

int PlotOptionsXY::bubbleKindColor(int kind) const
{
    return getOption(kind == 9 ? OptionBubbleKindColor9 : 62 + kind);
}

int PlotOptionsXY::bubbleKindColorCode(int kind, const std::string& variableName) const
{
    const int code = colorEngineCode(1, bubbleKindColor(kind));
    if (code != kColorDefaultCode)
        return code;
    if (variableName.empty())
        return 0;
    return getVariableLineColour(findVariable(variableName, false));
}

int PlotOptionsXY::getColorCode(int option) const
{
    const int extras = colorExtrasKind(option);
    if (extras < 0)
        return 8;
    return colorEngineCode(extras, getOption(option));
}

int PlotOptionsXY::getFontCode(int option) const
{
    return isFontOption(option) ? fontEngineCode(getOption(option)) : 0;
}

void PlotOptionsXY::getFontFamily(bool& bold, bool& italic, std::string& family) const
{
    fontFamilyOfCode(getFontCode(OptionBubbleLabelFont), family, bold, italic);
}

void PlotOptionsXY::markChanged(unsigned bits)
{
    changeFlags |= bits;
    changed = 1;
}

} // namespace vantrexzq
