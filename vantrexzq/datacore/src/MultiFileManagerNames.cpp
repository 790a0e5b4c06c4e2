// Texts, name look-ups and list labels of the data sets of a controller.
#include <zqdatacore/MultiFileManager.h>

#include <zqcorebase/PathUtils.h>

#include <stdexcept>

namespace vantrexzq {

const PrimaryData& MultiFileManager::at(int index) const
{
    if (index < 0 || index >= getDataSetCount())
        throw std::out_of_range("data set index out of range");
    return *dataSets[index];
}

const std::string& MultiFileManager::getPath(int index) const
{
    return at(index).getSourcePath();
}

const std::string& MultiFileManager::getName(int index) const
{
    return at(index).getSourceName();
}

const std::string& MultiFileManager::getSecondSource(int index) const
{
    return at(index).getCompanionFile1();
}

const std::string& MultiFileManager::getThirdSource(int index) const
{
    return at(index).getCompanionFile2();
}

const std::string& MultiFileManager::getDisplayName(int index) const
{
    return at(index).getFileName();
}

const std::string& MultiFileManager::getModificationTime(int index) const
{
    return at(index).getModificationTime();
}

const std::string* MultiFileManager::getActivePath() const
{
    const PrimaryData* data = getActiveDataSet();
    return data ? &data->getSourcePath() : nullptr;
}

const std::string* MultiFileManager::getActiveName() const
{
    const PrimaryData* data = getActiveDataSet();
    return data ? &data->getSourceName() : nullptr;
}

const std::string* MultiFileManager::getActiveFileName() const
{
    const PrimaryData* data = getActiveDataSet();
    return data ? &data->getFileName() : nullptr;
}

std::string MultiFileManager::getCaseName(int index) const
{
    const PrimaryData& data = at(index);
    return data.isVdbSource() ? data.getSourceName() : std::string();
}

std::string MultiFileManager::getFolder(int index) const
{
    return directoryOf(at(index).getSourcePath());
}

void MultiFileManager::setDisplayName(int index, const std::string& name)
{
    at(index); // range check
    dataSets[index]->setFileName(name);
}

void MultiFileManager::setActiveDisplayName(const std::string& name)
{
    if (PrimaryData* data = getActiveDataSet())
        data->setFileName(name);
}

std::string MultiFileManager::getSourceKey(int index) const
{
    return at(index).getSourceKey();
}

std::string MultiFileManager::getActiveSourceKey() const
{
    const PrimaryData* data = getActiveDataSet();
    return data ? data->getSourceKey() : std::string();
}

int MultiFileManager::findBySourceKey(const std::string& key) const
{
    for (int i = 0; i < getDataSetCount(); ++i)
        if (dataSets[i]->matchesSourceKey(key))
            return i;
    return -1;
}

PrimaryData* MultiFileManager::findDataSetBySourceKey(const std::string& key) const
{
    return getDataSet(findBySourceKey(key));
}

bool MultiFileManager::isUnique(int index, TextAccessor text) const
{
    const std::string& value = (at(index).*text)();
    for (int i = 0; i < getDataSetCount(); ++i)
        if (i != index && ((*dataSets[i]).*text)() == value)
            return false;
    return true;
}

bool MultiFileManager::isNameUnique(int index) const
{
    return isUnique(index, &PrimaryData::getSourceName);
}

bool MultiFileManager::isPathUnique(int index) const
{
    return isUnique(index, &PrimaryData::getSourcePath);
}

bool MultiFileManager::isDisplayNameUnique(int index) const
{
    return isUnique(index, &PrimaryData::getFileName);
}

bool MultiFileManager::isSecondSourceUnique(int index) const
{
    return !getSecondSource(index).empty() && isUnique(index, &PrimaryData::getCompanionFile1);
}

bool MultiFileManager::isThirdSourceUnique(int index) const
{
    return !getThirdSource(index).empty() && isUnique(index, &PrimaryData::getCompanionFile2);
}

bool MultiFileManager::isTextUnused(const std::string& value, TextAccessor text) const
{
    return findIndex(value, text) < 0;
}

int MultiFileManager::findIndex(const std::string& value, TextAccessor text) const
{
    for (int i = 0; i < getDataSetCount(); ++i)
        if (((*dataSets[i]).*text)() == value)
            return i;
    return -1;
}

int MultiFileManager::findIndexByName(const std::string& name) const
{
    for (TextAccessor text : {&PrimaryData::getSourcePath, &PrimaryData::getSourceName, &PrimaryData::getFileName}) {
        const int index = findIndex(name, text);
        if (index >= 0)
            return index;
    }
    return -1;
}

std::string MultiFileManager::getUniqueName(int index) const
{
    if (isNameUnique(index))
        return getName(index);
    if (isDisplayNameUnique(index))
        return getDisplayName(index);
    return getPath(index);
}

std::string MultiFileManager::makeListLabel(const std::string& prefix, int index) const
{
    const std::string& path = getPath(index);
    std::string label = index == activeIndex ? "*Active* " : "";
    label += prefix;
    if (isDisplayNameUnique(index))
        label += getDisplayName(index) + " : " + elidePath(path, 50);
    else if (isPathUnique(index) || isNameUnique(index))
        label += getName(index) + " : " + elidePath(path, 50);
    else if (isSecondSourceUnique(index))
        label += getName(index) + ", " + elidePath(getSecondSource(index), 40) + ", " + getFolder(index);
    else
        label += elidePath(path, 40) + ", " + elidePath(getSecondSource(index), 40) + ", "
                 + elidePath(getThirdSource(index), 40);
    label += "  (" + getModificationTime(index) + ")";
    return label;
}

std::string MultiFileManager::makeShortLabel(const std::string& prefix, int index, bool markActive) const
{
    const PrimaryData& data = at(index);
    std::string label = markActive && index == activeIndex ? "*" : " ";
    label += prefix + " " + data.getFileName() + "   " + data.getSourcePath();
    if (data.isVdbSource() && !data.getSourceName().empty())
        label += "\\" + data.getSourceName();
    return label;
}

} // namespace vantrexzq
