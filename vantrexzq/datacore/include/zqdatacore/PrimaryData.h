#pragma once
// The root of every loaded data object (grids and XY stores): where the data
// came from, the name it is shown under, and its key-frame animation. The
// data-set controllers find a loaded source again by its source key. No
// engine calls; main thread.

#include <zqdatacore/zqdatacore_export.h>

#include <zqdatacore/DataSourceInfo.h>
#include <zqdatacore/KeyFrameAnimation.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQDATACORE_EXPORT PrimaryData {
public:
    PrimaryData();
    virtual ~PrimaryData();

    PrimaryData(const PrimaryData&) = delete;
    PrimaryData& operator=(const PrimaryData&) = delete;

    // True when the data come from a VIP/Nexus simulation database.
    virtual bool isVdbSource() const = 0;

    // A VDB source: "VDB," path "," name, and for an XY source "," and the
    // case type's name. Otherwise the path, followed for a grid source by
    // "," companion 1 and then "," companion 2 where each is set (the
    // second only after the first). Nothing is quoted.
    std::string getSourceKey() const;
    // The source key equals the text exactly.
    bool matchesSourceKey(const std::string& key) const;

    // Takes every field; an empty file name becomes the source name, the
    // escaped name is derived, and an empty modification time is read from
    // the source path.
    void setSourceInfo(const DataSourceInfo& info);
    const DataSourceInfo& getSourceInfo() const { return sourceInfo; }
    // A new display name (and its escaped form); an empty name changes
    // nothing.
    void setFileName(const std::string& name);

    std::int32_t getSourceKind() const { return sourceInfo.sourceKind; }
    std::int32_t getCaseType() const { return sourceInfo.caseType; }
    const std::string& getSourcePath() const { return sourceInfo.sourcePath; }
    const std::string& getSourceName() const { return sourceInfo.sourceName; }
    const std::string& getCompanionFile1() const { return sourceInfo.companionFile1; }
    const std::string& getCompanionFile2() const { return sourceInfo.companionFile2; }
    const std::string& getFileName() const { return sourceInfo.fileName; }
    const std::string& getEscapedFileName() const { return sourceInfo.escapedFileName; }
    const std::string& getModificationTime() const { return sourceInfo.modificationTime; }

    // The held animation (never null).
    std::shared_ptr<KeyFrameAnimation> getKeyFrameAnimation() const { return keyFrameAnimation; }
    // Exactly one element: the held animation.
    std::vector<std::shared_ptr<KeyFrameAnimation>> getKeyFrameAnimations() const;
    // Replaces the held animation; a null pointer changes nothing.
    void setKeyFrameAnimation(std::shared_ptr<KeyFrameAnimation> animation);

protected:
    DataSourceInfo sourceInfo;

private:
    std::shared_ptr<KeyFrameAnimation> keyFrameAnimation;
};

} // namespace vantrexzq
