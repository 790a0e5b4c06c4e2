// The well bookkeeping of a grid: names, head cells, and the shown and
// selected bits of each well (simulator wells first, then survey wells).
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>

#include <algorithm>
#include <cstring>

namespace vantrexzq {

namespace {

bool bitOf(const std::vector<bool>& bits, int number, int count)
{
    if (number < 1 || number > count)
        return true;
    return static_cast<std::size_t>(number) <= bits.size() && bits[static_cast<std::size_t>(number - 1)];
}

void setBitOf(std::vector<bool>& bits, int number, bool on)
{
    if (number >= 1 && static_cast<std::size_t>(number) <= bits.size())
        bits[static_cast<std::size_t>(number - 1)] = on;
}

int countBits(const std::vector<bool>& bits, int count)
{
    const std::size_t n = std::min(bits.size(), static_cast<std::size_t>(std::max(count, 0)));
    return static_cast<int>(std::count(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(n), true));
}

int listBits(const std::vector<bool>& bits, int count, std::vector<int>& numbers)
{
    numbers.clear();
    const std::size_t n = std::min(bits.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t w = 0; w < n; ++w)
        if (bits[w])
            numbers.push_back(static_cast<int>(w + 1));
    return static_cast<int>(numbers.size());
}

} // namespace

int OpGrid::findWell(const char* name) const
{
    if (!name)
        return 0;
    for (int w = 0; w < simWellCount && static_cast<std::size_t>(w) < simWellNames.size(); ++w)
        if (simWellNames[w] == name)
            return w + 1;
    for (int w = 0; w < surveyWellCount && static_cast<std::size_t>(w) < surveyWellNames.size(); ++w)
        if (surveyWellNames[w] == name)
            return simWellCount + w + 1;
    return 0;
}

std::string OpGrid::getWellName(int number) const
{
    if (number < 1 || number > wellCount)
        return std::string();
    if (number <= simWellCount)
        return static_cast<std::size_t>(number) <= simWellNames.size() ? simWellNames[number - 1] : std::string();
    const std::size_t survey = static_cast<std::size_t>(number - simWellCount - 1);
    return survey < surveyWellNames.size() ? surveyWellNames[survey] : std::string();
}

void OpGrid::setWellFlag(const std::string& name, bool shown)
{
    setBitOf(wellShown, findWell(name.c_str()), shown);
}

void OpGrid::selectWell(const std::string& name)
{
    setBitOf(wellSelected, findWell(name.c_str()), true);
}

void OpGrid::showWell(int number)
{
    setBitOf(wellShown, number, true);
}

void OpGrid::selectWellNumber(int number)
{
    setBitOf(wellSelected, number, true);
}

bool OpGrid::isWellShown(int number) const
{
    return bitOf(wellShown, number, wellCount);
}

bool OpGrid::isWellSelected(int number) const
{
    return bitOf(wellSelected, number, wellCount);
}

int OpGrid::countShownWells() const
{
    return countBits(wellShown, wellCount);
}

int OpGrid::countSelectedWells() const
{
    return countBits(wellSelected, wellCount);
}

void OpGrid::showAllWells()
{
    std::fill(wellShown.begin(), wellShown.end(), true);
}

void OpGrid::selectAllWells()
{
    std::fill(wellSelected.begin(), wellSelected.end(), true);
}

void OpGrid::clearWellFlags()
{
    std::fill(wellShown.begin(), wellShown.end(), false);
}

void OpGrid::clearWellSelection()
{
    std::fill(wellSelected.begin(), wellSelected.end(), false);
}

void OpGrid::setAllWellBits(bool selectedSet)
{
    std::vector<bool>& bits = selectedSet ? wellSelected : wellShown;
    std::fill(bits.begin(), bits.end(), true);
}

bool OpGrid::allWellsFlagged(bool selectedSet) const
{
    const std::vector<bool>& bits = selectedSet ? wellSelected : wellShown;
    for (int w = 1; w <= wellCount; ++w)
        if (static_cast<std::size_t>(w) > bits.size() || !bits[static_cast<std::size_t>(w - 1)])
            return false;
    return true;
}

void OpGrid::copyWellShown(const OpGrid& other)
{
    for (int w = 1; w <= wellCount; ++w)
        setBitOf(wellShown, w, w > other.wellCount || other.isWellShown(w));
}

void OpGrid::setWellBitsByNumber(const std::vector<int>& numbers, bool selectedSet)
{
    std::vector<bool>& bits = selectedSet ? wellSelected : wellShown;
    std::fill(bits.begin(), bits.end(), false);
    for (const int number : numbers)
        if (number >= 1 && number <= wellCount)
            setBitOf(bits, number, true);
}

void OpGrid::setWellBitsByName(const std::vector<std::string>& names, bool selectedSet)
{
    std::vector<int> numbers;
    for (const std::string& name : names)
        numbers.push_back(findWell(name.c_str()));
    setWellBitsByNumber(numbers, selectedSet);
}

int OpGrid::getShownWellNumbers(std::vector<int>& numbers) const
{
    return listBits(wellShown, wellCount, numbers);
}

int OpGrid::getSelectedWellNumbers(std::vector<int>& numbers) const
{
    return listBits(wellSelected, wellCount, numbers);
}

int OpGrid::getFlaggedWellNames(std::vector<std::string>& names, int which) const
{
    std::vector<int> numbers;
    listBits(which == 1 ? wellSelected : wellShown, wellCount, numbers);
    names.clear();
    for (const int number : numbers)
        names.push_back(getWellName(number));
    return static_cast<int>(names.size());
}

void OpGrid::getWellHead(int number, int& i, int& j, int& k, int& geometry) const
{
    i = j = k = geometry = 0;
    const std::vector<std::int32_t>* heads = nullptr;
    int well = 0;
    if (number >= 1 && number <= simWellCount) {
        heads = &simWellHeads;
        well = number - 1;
    } else if (number > simWellCount && number <= simWellCount + surveyWellCount) {
        heads = &surveyWellHeads;
        well = number - simWellCount - 1;
    }
    const std::size_t at = static_cast<std::size_t>(well) * 4;
    if (!heads || at + 4 > heads->size())
        return;
    i = (*heads)[at];
    j = (*heads)[at + 1];
    k = (*heads)[at + 2];
    geometry = (*heads)[at + 3];
}

bool OpGrid::getWellHeadPosition(int number, double& x, double& y, double& z)
{
    int i = 0, j = 0, k = 0, g = 0;
    getWellHead(number, i, j, k, g);
    GridGeometry* geometry = getGeometry(g);
    if (!geometry || i < 1 || j < 1 || k < 1 || i > geometry->getDimension(1) || j > geometry->getDimension(2))
        return false;
    const int layers = geometry->getDimension(3);
    if (k > layers)
        k -= layers;
    if (k > layers)
        return false;
    const HexCell cell = geometry->getCellByNumber(geometry->getLayerCellNumber(i, j, k));
    if (cell.isNull())
        return false;
    cell.getCentroid(x, y, z);
    z = computeLabelDepth(z);
    return true;
}

} // namespace vantrexzq
