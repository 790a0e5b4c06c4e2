#include <zqdatacore/PrimaryData.h>

#include <zqdatacore/VdbCaseTypes.h>

#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <utility>

namespace vantrexzq {

PrimaryData::PrimaryData() : keyFrameAnimation(std::make_shared<KeyFrameAnimation>()) {}

PrimaryData::~PrimaryData() = default;

std::string PrimaryData::getSourceKey() const
{
    std::string key;
    if (isVdbSource()) {
        key = "VDB," + sourceInfo.sourcePath + "," + sourceInfo.sourceName;
        if (sourceInfo.sourceKind == SourceKindXY)
            key += "," + vdbCaseTypeName(sourceInfo.caseType);
        return key;
    }
    key = sourceInfo.sourcePath;
    if (sourceInfo.sourceKind == SourceKindGrid && !sourceInfo.companionFile1.empty()) {
        key += "," + sourceInfo.companionFile1;
        if (!sourceInfo.companionFile2.empty())
            key += "," + sourceInfo.companionFile2;
    }
    return key;
}

bool PrimaryData::matchesSourceKey(const std::string& key) const
{
    return getSourceKey() == key;
}

void PrimaryData::setSourceInfo(const DataSourceInfo& info)
{
    sourceInfo = info;
    if (sourceInfo.fileName.empty())
        sourceInfo.fileName = sourceInfo.sourceName;
    sourceInfo.escapedFileName = escapeTextSpecialChars(sourceInfo.fileName);
    if (sourceInfo.modificationTime.empty())
        sourceInfo.modificationTime = fileModificationTime(sourceInfo.sourcePath);
}

void PrimaryData::setFileName(const std::string& name)
{
    if (name.empty())
        return;
    sourceInfo.fileName = name;
    sourceInfo.escapedFileName = escapeTextSpecialChars(name);
}

std::vector<std::shared_ptr<KeyFrameAnimation>> PrimaryData::getKeyFrameAnimations() const
{
    return {keyFrameAnimation};
}

void PrimaryData::setKeyFrameAnimation(std::shared_ptr<KeyFrameAnimation> animation)
{
    if (animation)
        keyFrameAnimation = std::move(animation);
}

} // namespace vantrexzq
