#pragma once
// FileEclipseUser: Eclipse user vector files ("user"): vectors of numbers
// grouped by entity. Keyword lines name the entity (WELL w, GROUP g, BLOCK i
// j k, REGION r, and TO r2 after a region for the flow between them), the
// vector (VECTOR name) and its units (UNITS text); the lines of numbers that
// follow are the vector's values. Every origin kind gets a collection whose
// variables are the vector names met for it (a well's WOPR becomes OPR); an
// entity's vectors fill its rows side by side. A well with a DEPTH vector is
// an RFT survey: its values go to the survey of each TIME / DATE value, one
// row per depth.
//
// Letter case does not matter (everything is read upper-cased). A value
// that is no number is stored as missing (-999999). Failures: FileIOError 1
// (no file) and 14 (numbers before a well, vector or kind is named, or an
// entity with fewer than two vectors); the store is then left unchanged.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxy/XYLoaderInterface.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class Collection;

class ZQXYREADERS_EXPORT FileEclipseUser : public XYLoaderInterface {
public:
    FileEclipseUser();
    ~FileEclipseUser() override;

    void load(const XYLoadOptions& options, Field* store) override;

    // 0 success, 1 the file cannot be opened, 14 not in this format (the
    // result list is then empty).
    static int readUserFile(const std::string& path, std::vector<std::shared_ptr<Collection>>& result);
    // The origin kind of a keyword line's first token (by prefix, in the
    // order WELL, GROUP, BLOCK, REGION, TO); 0 when none.
    static int kindOfKeyword(const std::string& token);
    // A well's leading W, a group's G, a region's R, then a leading "_"
    // removed; at most 64 characters.
    static void normaliseVectorName(std::string& name, int kind);
};

} // namespace vantrexzq
