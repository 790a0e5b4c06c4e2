#include <zqgrid/ArbSliceManager.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <regex>

namespace vantrexzq {

namespace {

std::atomic<std::int64_t> nextSliceSequence{1};

std::string threeDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.3f", value);
    return text;
}

} // namespace

SliceDef::SliceDef(const std::string& sliceName) : name(sliceName), sequence(nextSliceSequence++) {}

SliceDef::SliceDef(const SliceDef& other) : sequence(nextSliceSequence++)
{
    *this = other;
}

SliceDef& SliceDef::operator=(const SliceDef& other)
{
    name = other.name;
    x1 = other.x1;
    y1 = other.y1;
    z1 = other.z1;
    x2 = other.x2;
    y2 = other.y2;
    z2 = other.z2;
    hasFirstPoint = other.hasFirstPoint;
    hasSecondPoint = other.hasSecondPoint;
    shown = other.shown;
    selected = other.selected;
    return *this;
}

void SliceDef::setFirstPoint(double x, double y, double z)
{
    x1 = x;
    y1 = y;
    z1 = z;
    hasFirstPoint = true;
}

void SliceDef::setSecondPoint(double x, double y, double z)
{
    x2 = x;
    y2 = y;
    z2 = z;
    hasFirstPoint = false;
    hasSecondPoint = true;
}

std::vector<std::string> SliceDef::getTextList() const
{
    return {name, threeDecimals(x1), threeDecimals(y1), threeDecimals(x2), threeDecimals(y2)};
}

int SliceDef::pointNumberOf(const std::string& sliceName)
{
    static const std::regex pattern("[pP]([0-9]+)");
    int largest = 0;
    for (auto it = std::sregex_iterator(sliceName.begin(), sliceName.end(), pattern); it != std::sregex_iterator();
         ++it) {
        const std::string digits = (*it)[1].str();
        // Numbers too long for an int count as the largest int.
        const int number = digits.size() > 9 ? 999999999 : std::stoi(digits);
        largest = std::max(largest, number);
    }
    return largest;
}

int SliceDef::getPointNumber() const
{
    return pointNumberOf(name);
}

void SlicePointNaming::reset(int drawingMode, int start)
{
    mode = drawingMode;
    startNumber = start;
    pointNames.clear();
}

void SlicePointNaming::addPoint(const std::string& pointName)
{
    if (pointName.empty())
        pointNames.push_back("P" + std::to_string(startNumber + getPointCount()));
    else
        pointNames.push_back(pointName);
}

std::string SlicePointNaming::getSliceName() const
{
    const std::size_t count = pointNames.size();
    if ((mode == 0 || mode == 2) && count >= 2)
        return pointNames[count - 2] + " - " + pointNames[count - 1];
    if (mode == 1 && count >= 1)
        return pointNames.front() + " - " + pointNames.back();
    return std::string();
}

ArbSliceManager::~ArbSliceManager() = default;

void ArbSliceManager::addSlice(const std::string& name, double x1, double y1, double x2, double y2, bool shown,
                               bool selected)
{
    auto slice = std::make_shared<SliceDef>(name);
    slice->x1 = x1;
    slice->y1 = y1;
    slice->x2 = x2;
    slice->y2 = y2;
    slice->hasSecondPoint = true;
    slice->shown = shown ? 1 : 0;
    slice->selected = selected ? 1 : 0;
    slices.push_back(slice);
    sliceAdded(*slice);
}

void ArbSliceManager::addSliceCopy(const SliceDef& slice)
{
    auto copy = std::make_shared<SliceDef>(slice);
    slices.push_back(copy);
    sliceAdded(*copy);
}

void ArbSliceManager::removeSlicesByName(const std::set<std::string>& names)
{
    if (names.empty())
        return;
    slices.erase(std::remove_if(slices.begin(), slices.end(),
                                [&](const std::shared_ptr<SliceDef>& slice) { return names.count(slice->name) > 0; }),
                 slices.end());
}

std::set<std::string> ArbSliceManager::getSelectedNames() const
{
    std::set<std::string> names;
    for (const auto& slice : slices)
        if (slice->selected)
            names.insert(slice->name);
    return names;
}

std::set<std::string> ArbSliceManager::getNamesByShown(bool shown) const
{
    std::set<std::string> names;
    for (const auto& slice : slices)
        if ((slice->shown != 0) == shown)
            names.insert(slice->name);
    return names;
}

int ArbSliceManager::getMaxPointNumber() const
{
    int largest = 0;
    for (const auto& slice : slices)
        largest = std::max(largest, slice->getPointNumber());
    return largest;
}

} // namespace vantrexzq
