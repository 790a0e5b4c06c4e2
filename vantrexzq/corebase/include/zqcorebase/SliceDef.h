#pragma once
// One arbitrary slice of a 3D grid: a cut between two points clicked in the
// plot, with its name, its shown and selected flags, and the engine zone
// that shows it (0 while it has none). Every slice gets a new id, unique in
// the process (the first slice made has 1). Main thread.

#include <zqcorebase/zqcorebase_export.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQCOREBASE_EXPORT SliceDef {
public:
    explicit SliceDef(const std::string& name, double x1 = 0.0, double y1 = 0.0, double x2 = 0.0, double y2 = 0.0);
    SliceDef(const std::string& name, double x1, double y1, double x2, double y2, bool shown, bool selected);
    virtual ~SliceDef();

    SliceDef(const SliceDef&) = delete;
    // As assignFrom.
    SliceDef& operator=(const SliceDef& other);

    std::int64_t getId() const;
    std::string getName() const;
    void setName(const std::string& name);

    void getEndpoints(double& x1, double& y1, double& x2, double& y2) const;
    void getStartXY(double& x, double& y) const;
    void getEndXY(double& x, double& y) const;
    double getStartZ() const;
    double getEndZ() const;

    // The start point is set and the end point still missing.
    void setStart(double x, double y, double z);
    // The end point is set; the start flag is cleared.
    void setEnd(double x, double y, double z);
    bool isStartSet() const;
    bool isEndSet() const;

    bool isShown() const;
    void setShown(bool shown);
    bool isSelected() const;
    void setSelected(bool selected);
    int getZone() const;
    void setZone(int zone);
    bool hasZone() const;

    // The name, then x1, y1, x2 and y2 as "%.3f".
    std::vector<std::string> getRowTexts() const;

    // Copies name, points, point flags, shown and selected; id and zone stay.
    void assignFrom(const SliceDef& other);

    // The largest number among the name's runs of "p" or "P" followed by
    // digits ("P2 - P7" gives 7); 0 when there is none. A run too large for
    // a 32-bit integer is no point number and counts as none.
    int getNumber() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

// The largest getNumber of the slices (0 for none): the point numbering of
// a new slice definition starts after it.
ZQCOREBASE_EXPORT int highestSlicePointNumber(const std::vector<std::shared_ptr<SliceDef>>& slices);

} // namespace vantrexzq
