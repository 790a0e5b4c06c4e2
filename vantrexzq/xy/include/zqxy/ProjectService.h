#pragma once
// What the XY side asks of the project data: its folder, its modified mark,
// whether a project is being read, and its selection sets. The project data
// implement it and register it with Service<XYProjectInterface>; without it
// there is no project folder and no selection set.

#include <zqxy/zqxy_export.h>

#include <optional>
#include <string>
#include <vector>

namespace vantrexzq {

class Collection;

// A member of a selection set: an entity name and a level (0 or less a plain
// entity, n > 0 the n-th member of the named entity's chain).
struct SelectionMember {
    std::string name;
    int level = 0;
};

struct SelectionSetEntry {
    std::string name;
    std::vector<SelectionMember> members;
};

class ZQXY_EXPORT XYProjectInterface {
public:
    static constexpr const char* serviceName = "The project data";
    virtual ~XYProjectInterface();

    // The project file's folder with its trailing separator; empty when none.
    virtual std::string projectFolder() const = 0;
    virtual void markModified() = 0;
    // True while a project is read (macro recording is suppressed then).
    virtual bool isReadingProject() const = 0;
    // The members of the first set of exactly that name.
    virtual std::optional<std::vector<SelectionMember>> selectionSet(const std::string& name) const = 0;
    // One set per well pattern of a WELL ALLOCS collection, named "WELLPAT_".
    virtual void createSelectionSetsFromWellPatterns(const Collection& wellAllocations) = 0;
};

ZQXY_EXPORT XYProjectInterface* xyProject();
// Marks the project modified when there is one.
ZQXY_EXPORT void markProjectModified();

} // namespace vantrexzq
