#pragma once
// What the three well-allocation readers share (3DSL "waf", FrontSim
// "alloc", the program's own "zqwaf"): one WELL ALLOCS collection (kind
// 0x8000) with TIME, DATE and the format's variables; a parent entity per
// injector ("INJ : <well>", tag 1) or producer ("PROD : <well>", tag 0), a
// child per connected well in the parent's chain ("<well> : <child>"), and
// one row per time step of each entity (row n for step n, appended when the
// entity has fewer). The date of a row is its time plus the start date; a
// value below 1721119 is a decimal year.
//
// The load: reopen the file, scan the header, choose the collection (with
// the append flag the store's allocation collection, cleared, else a store
// emptied to one collection), size and name it, read the data, rebuild the
// store's lists.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqxyreaders/FileXYAscii.h>

#include <zqxy/XYLoaderInterface.h>
#include <zqxy/XYValueRows.h>

#include <string>

namespace vantrexzq {

class Collection;
class XYEntity;

class ZQXYREADERS_EXPORT WellAllocationFile : public FileXYAscii, public XYLoaderInterface {
public:
    ~WellAllocationFile() override;

    void load(const XYLoadOptions& options, Field* store) override;

    // The parent of the well ("INJ : " or "PROD : " and the well name).
    static XYEntity* findOrAddParent(Collection& collection, const std::string& well, bool injector);
    // The child of the parent's chain (well: the parent's bare well name).
    static XYEntity* findOrAddChild(XYEntity& parent, const std::string& well, const std::string& child);
    // Row n (1-based step) of the entity, with its time and date set.
    static XYValueRow stepRow(XYEntity& entity, int step, double time, double date);
    // time + start, a value below 1721119 read as a decimal year.
    static double dateOf(double time, double start);

protected:
    // 0, or the load error code of a header that cannot be used.
    virtual int scanHeader() = 0;
    virtual void readData(Collection& collection) = 0;
    // The load fails when the file cannot be opened (else the header scan
    // finds it empty).
    virtual bool needsOpenFile() const { return false; }
    // Fewer than two variables fail the load.
    virtual bool needsVariables() const { return true; }
};

} // namespace vantrexzq
