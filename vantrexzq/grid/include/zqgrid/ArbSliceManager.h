#pragma once
// Arbitrary slices of a grid: vertical cross-sections along segments drawn
// on the map. A SliceDef is one slice (its two points, name and flags);
// the ArbSliceManager keeps a grid's slices in creation order and announces
// each new one; SlicePointNaming names the points picked while slices are
// drawn. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQGRID_EXPORT SliceDef {
public:
    // Every field 0, the name given; the next sequence number of the
    // process (the first slice made has 1).
    explicit SliceDef(const std::string& name = std::string());
    // Copies name, both points, both point flags, shown and selected; the
    // zone and the sequence number stay.
    SliceDef(const SliceDef& other);
    SliceDef& operator=(const SliceDef& other);

    std::int64_t getSequence() const { return sequence; }
    // The first point alone sets the first-point flag.
    void setFirstPoint(double x, double y, double z);
    // The second point clears the first-point flag and sets the second.
    void setSecondPoint(double x, double y, double z);
    // The name and x1, y1, x2, y2 formatted "%.3f".
    std::vector<std::string> getTextList() const;
    // The largest number of the name's parts "[pP][0-9]+"; 0 when none.
    int getPointNumber() const;
    static int pointNumberOf(const std::string& name);

    std::string name;
    double x1 = 0.0;
    double y1 = 0.0;
    double z1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double z2 = 0.0;
    bool hasFirstPoint = false;
    bool hasSecondPoint = false;
    std::uint8_t shown = 0;
    std::uint8_t selected = 0;
    // The engine zone of the slice; 0 when none.
    std::int32_t zone = 0;

private:
    std::int64_t sequence;
};

// Names of the points picked while slices are drawn, and the slice names
// they give.
class ZQGRID_EXPORT SlicePointNaming {
public:
    void reset(int drawingMode, int startNumber);
    // An empty name becomes "P<startNumber + points held>".
    void addPoint(const std::string& name);
    // Modes 0 (chain) and 2 (pairs): "<second-to-last> - <last>"; mode 1
    // (radial): "<first> - <last>"; an empty text for another mode or too
    // few points.
    std::string getSliceName() const;
    int getPointCount() const { return static_cast<int>(pointNames.size()); }
    int getMode() const { return mode; }

private:
    int mode = 255;
    int startNumber = 1;
    std::vector<std::string> pointNames;
};

class ZQGRID_EXPORT ArbSliceManager {
public:
    using SliceList = std::vector<std::shared_ptr<SliceDef>>;

    ArbSliceManager() = default;
    virtual ~ArbSliceManager();

    ArbSliceManager(const ArbSliceManager&) = delete;
    ArbSliceManager& operator=(const ArbSliceManager&) = delete;

    const SliceList& getSlices() const { return slices; }
    bool isEmpty() const { return slices.empty(); }
    // Empties the list (no signal).
    void clear() { slices.clear(); }
    // Appends a complete slice (points at z 0) and announces it.
    void addSlice(const std::string& name, double x1, double y1, double x2, double y2, bool shown, bool selected);
    // Appends a copy of the slice (no zone, a sequence number of its own)
    // and announces it.
    void addSliceCopy(const SliceDef& slice);
    // Keeps, in order, the slices whose names are not listed (exact
    // comparison); an empty list keeps all.
    void removeSlicesByName(const std::set<std::string>& names);
    // The names of the selected slices, each once, sorted.
    std::set<std::string> getSelectedNames() const;
    std::set<std::string> getNamesByShown(bool shown) const;
    // The largest point number of the slice names (0 for none).
    int getMaxPointNumber() const;

    // Emitted with every slice appended.
    boost::signals2::signal<void(const SliceDef&)> sliceAdded;

private:
    SliceList slices;
};

} // namespace vantrexzq
