#include <zqdatacore/MultiFileManager.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <boost/format.hpp>
#include <boost/signals2/signal.hpp>

#include <algorithm>
#include <set>
#include <utility>

namespace vantrexzq {

struct MultiFileManager::Impl {
    boost::signals2::signal<void(bool)> compareModeChanged;
    std::shared_ptr<DataSetCompareManager> compareManager = std::make_shared<DataSetCompareManager>();
};

namespace {

std::string invalidName(const std::string& name)
{
    return (boost::format("Grid name \"%1%\" is not valid.") % name).str();
}

} // namespace

MultiFileManager::MultiFileManager() : impl(std::make_unique<Impl>()) {}

MultiFileManager::~MultiFileManager()
{
    unloadAll();
}

void MultiFileManager::emptyHook() {}

int MultiFileManager::addDataSet(std::unique_ptr<PrimaryData> data, int mode)
{
    const bool wasEmpty = dataSets.empty();
    if (mode == ReplaceActive && !wasEmpty && activeIndex >= 0) {
        dataSets[activeIndex] = std::move(data);
        activeDataSetChanged();
        return activeIndex;
    }
    dataSets.push_back(std::move(data));
    impl->compareManager->addRow();
    compareOrder.push_back(0);
    compareCacheValid = false;
    const int index = getDataSetCount() - 1;
    if (mode == AppendActive || wasEmpty)
        setActiveIndex(index);
    return index;
}

bool MultiFileManager::replaceDataSet(int index, std::unique_ptr<PrimaryData> data)
{
    if (index < 0 || index >= getDataSetCount())
        throw std::out_of_range("data set index out of range");
    dataSets[index] = std::move(data);
    if (index != activeIndex)
        return false;
    activeDataSetChanged();
    return true;
}

void MultiFileManager::removeDataSet(int index)
{
    if (index < 0 || index >= getDataSetCount())
        return;
    dataSets.erase(dataSets.begin() + index);
    const int count = getDataSetCount();
    DataSetCompareManager& manager = *impl->compareManager;
    manager.removeRow(index);
    if (index <= activeIndex) {
        --activeIndex;
        if (activeIndex < 0 && count > 0)
            activeIndex = 0;
        manager.setBase(activeIndex);
    }
    if (index < static_cast<int>(compareOrder.size())) {
        int rank = compareOrder[index];
        compareOrder.erase(compareOrder.begin() + index);
        if (count > 0) {
            if (rank == 0 && activeIndex >= 0 && activeIndex < static_cast<int>(compareOrder.size())) {
                rank = compareOrder[activeIndex];
                compareOrder[activeIndex] = 0;
            }
            if (rank > 0)
                for (int& r : compareOrder)
                    if (r > rank)
                        --r;
        }
    }
    compareCacheValid = false;
    if (getComparedDataSetCount() == 0 && compareMode)
        setCompareModeSignalling(false);
    activeDataSetChanged();
}

void MultiFileManager::unloadAll()
{
    clearEquations();
    dataSets.clear();
    compareOrder.clear();
    impl->compareManager->clear();
    activeIndex = -1;
    compareCacheValid = false;
    compareMode = false;
}

void MultiFileManager::setActiveIndex(int index)
{
    if (index < 0 || index >= getDataSetCount())
        return;
    impl->compareManager->setBase(index);
    const int old = activeIndex;
    activeIndex = index;
    if (old >= 0) {
        std::swap(compareOrder[old], compareOrder[index]);
        compareCacheValid = false;
    }
    activeDataSetChanged();
}

PrimaryData* MultiFileManager::getDataSet(int index) const
{
    if (index < 0 || index >= getDataSetCount())
        return nullptr;
    return dataSets[index].get();
}

int MultiFileManager::indexOf(const PrimaryData* data) const
{
    for (int i = 0; i < getDataSetCount(); ++i)
        if (dataSets[i].get() == data)
            return i;
    return -1;
}

void MultiFileManager::setCompareMode(bool on)
{
    if (on != compareMode)
        setCompareModeSignalling(on);
}

void MultiFileManager::setCompareModeSignalling(bool on)
{
    compareMode = on;
    impl->compareModeChanged(on);
}

boost::signals2::connection MultiFileManager::connectCompareModeChanged(const std::function<void(bool)>& slot)
{
    return impl->compareModeChanged.connect(slot);
}

bool MultiFileManager::isCompareActive() const
{
    return compareMode && getComparedDataSetCount() > 0;
}

std::shared_ptr<DataSetCompareManager> MultiFileManager::getCompareManager() const
{
    return impl->compareManager;
}

int MultiFileManager::findOtherLoaded(int& oneBasedIndex)
{
    oneBasedIndex = 0;
    const int count = getDataSetCount();
    if (count < 2)
        return 0;
    const int other = activeIndex == 0 ? 1 : 0;
    compareOrder[other] = 1;
    compareCacheValid = false;
    oneBasedIndex = other + 1;
    impl->compareManager->setIncluded(other, true);
    return count == 2 ? 1 : count;
}

bool MultiFileManager::namesToIndices(const std::vector<std::string>& names, std::vector<int>& indices,
                                      std::string& errorText) const
{
    for (const std::string& name : names) {
        const int index = findIndexByName(name);
        if (index < 0) {
            errorText = invalidName(name);
            return false;
        }
        indices.push_back(index);
    }
    return true;
}

bool MultiFileManager::setComparedByNames(const std::vector<std::string>& names, std::string& errorText,
                                          std::string& warningText)
{
    std::set<int> chosen;
    for (const std::string& name : names) {
        const int index = findIndexByName(name);
        if (index < 0) {
            errorText = invalidName(name);
            return false;
        }
        if (!chosen.insert(index).second)
            warningText = (boost::format("Duplicate grid name \"%1%\" will be ignored.") % name).str();
    }
    DataSetCompareManager& manager = *impl->compareManager;
    for (int row = 0; row < manager.getRowCount(); ++row)
        manager.setIncluded(row, row != manager.getBase() && chosen.count(row) > 0);
    return true;
}

bool MultiFileManager::setCompareOrderByNames(const std::vector<std::string>& names, std::string& errorText)
{
    std::vector<int> indices;
    if (!namesToIndices(names, indices, errorText))
        return false;
    if (!impl->compareManager->setDisplayOrder(indices)) {
        errorText = "Invalid data file ordering.";
        return false;
    }
    return true;
}

void MultiFileManager::applyCompareOrder(std::vector<int> ranks, const std::vector<int>& ordering)
{
    if (ranks.size() > dataSets.size())
        ranks.resize(dataSets.size());
    for (int& rank : ranks)
        rank = std::max(rank, 0);
    DataSetCompareManager& manager = *impl->compareManager;
    manager.setCompareRanks(ranks);
    if (!ordering.empty()) {
        std::vector<int> order;
        for (int id : ordering)
            order.push_back(std::max(id, 0));
        manager.setDisplayOrder(order);
    }
    ranks.resize(dataSets.size(), 0);
    compareOrder = std::move(ranks);
    compareCacheValid = false;
}

} // namespace vantrexzq
