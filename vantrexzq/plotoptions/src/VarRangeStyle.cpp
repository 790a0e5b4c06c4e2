#include <zqplotoptions/VarRangeStyle.h>

#include <zqcorebase/StringUtils.h>

namespace vantrexzq {

namespace {

template <typename T>
int storeIfChanged(T& field, T value)
{
    if (field == value)
        return 1;
    field = value;
    return 0;
}

} // namespace

VarRangeStyleItem::VarRangeStyleItem(const std::string& variableName)
    : name(variableName), reverseAxis(std::make_unique<std::int32_t>(0))
{
    reset();
}

VarRangeStyleItem::~VarRangeStyleItem() = default;

void VarRangeStyleItem::reset()
{
    text.clear();
    hasText = 0;
    cutoffBelowSet = 0;
    cutoffAboveSet = 0;
    legendLabels = 5;
    colorMap = 1;
    invert = 1;
    legendOrient = 1;
    numTicks = 1;
    cutoffBelow = 0.0;
    cutoffAbove = 1000.0;
    spacing = 0.0;
    scale = 1.0;
    min = 0.0;
    max = 1000.0;
    legendLevels = isTimeOfFlight() ? 25 : 20;
    rangeType = 1;
    *reverseAxis = 0;
}

bool isTofVariableName(const std::string& name)
{
    return equalsIgnoreCase(name, "TOF");
}

bool VarRangeStyleItem::isTimeOfFlight() const
{
    return isTofVariableName(name);
}

int VarRangeStyleItem::setRangeType(std::int32_t value)
{
    return storeIfChanged(rangeType, value);
}

int VarRangeStyleItem::setScale(double value)
{
    return storeIfChanged(scale, value);
}

int VarRangeStyleItem::setMin(double value)
{
    return storeIfChanged(min, value);
}

int VarRangeStyleItem::setMax(double value)
{
    return storeIfChanged(max, value);
}

int VarRangeStyleItem::setReverseAxis(std::int32_t value)
{
    return storeIfChanged(*reverseAxis, value);
}

int VarRangeStyleItem::setScaleFromFlag(bool logarithmic)
{
    return setScale(logarithmic ? 0.0 : 1.0);
}

void VarRangeStyle::rebuild(const std::vector<std::string>& names)
{
    items.clear();
    items.reserve(names.size());
    for (const std::string& name : names)
        items.push_back(std::make_unique<VarRangeStyleItem>(name));
}

int VarRangeStyle::append(const std::string& name)
{
    items.push_back(std::make_unique<VarRangeStyleItem>(name));
    return size() - 1;
}

VarRangeStyleItem* VarRangeStyle::at(int number)
{
    return number >= 0 && number < size() ? items[static_cast<std::size_t>(number)].get() : nullptr;
}

const VarRangeStyleItem* VarRangeStyle::at(int number) const
{
    return number >= 0 && number < size() ? items[static_cast<std::size_t>(number)].get() : nullptr;
}

} // namespace vantrexzq
