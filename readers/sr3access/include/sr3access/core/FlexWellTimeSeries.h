#pragma once
// The series of flexible wells. Its stored origins are the global well
// layers; five of its variables tell which flex well and segment a layer
// belongs to, the segment's kind, the layer's well length and its elevation.
// From them it builds segments of connections (a layer connected to a segment
// over a window of time steps) and presents the connections as its origins.

#include <sr3access/core/CompoundTimeSeries.h>

#include <limits>
#include <utility>

namespace SR3Core {

struct FlexWellConnection {
    uint64_t layerOrigin = 0;
    int32_t first = 0;
    int32_t last = 0;
    std::string originName;
    std::string wellName;
};

struct SR3ACCESS_EXPORT FlexWellSegment {
    int32_t segmentIndex = -1;
    int32_t nameIndex = -1;
    int32_t kind = -3;
    double wellLength = std::numeric_limits<double>::quiet_NaN();
    double elevation = std::numeric_limits<double>::quiet_NaN();
    std::vector<FlexWellConnection> connections;

    bool isSet() const;
};

class SR3ACCESS_EXPORT FlexWellTimeSeries : public TimeSeries {
public:
    FlexWellTimeSeries();

    // "Annulus", "ConcentricInner", "ConcentricOuter", "RegularTubing",
    // "Instrument"; "Undefined" for any other kind.
    static std::string kindName(int32_t kind);

    uint32_t getNumberOfOrigins() override;
    const std::vector<std::string>& getOrigins() override;
    void addTimeSlice(int32_t timestep, const TimeSlice& slice) override;
    void writeToGroup(const GroupPtr& group) override;
    void readFromGroup(const GroupPtr& group) override;
    void finalWriteToGroup(const GroupPtr&) override {}
    std::vector<TimeValues> readRawValues(const std::set<TimeSeriesRequest>& requests, uint32_t firstRow,
                                          uint32_t rowStep) override;
    std::set<TimeSeriesRequest> mapRequestsToParent(const std::set<TimeSeriesRequest>& requests) override;
    void setNumberOfFlexWells(uint32_t count);

    void setLayerSeries(std::shared_ptr<LayerTimeSeries> layers) { layerSeries_ = std::move(layers); }
    // Well length and elevation of flex-well origin `index`; NaN, NaN when unknown.
    std::pair<double, double> getLengthAndElevation(int64_t index);
    const std::vector<FlexWellSegment>& getSegments() const { return segments_; }
    const std::vector<std::string>& getFlexWellNames() const { return flexWellNames_; }
    // The connection that flex-well origin `index` names, or null.
    const FlexWellConnection* connectionOf(size_t index, size_t* segment = nullptr) const;

private:
    void updateKeywordPositions();
    bool allKeywordsKnown() const;
    void segmentsFromStoredValues();
    void mergeParentSegments();
    void rebuildFlexOrigins();
    FlexWellConnection makeConnection(uint64_t layer, int32_t first, int32_t last, int32_t kind,
                                      int32_t flexWell) const;
    FlexWellSegment& segmentFor(int64_t number);
    bool segmentNumberUsable(int64_t number) const;

    std::vector<std::string> flexWellNames_;
    std::vector<std::string> flexOrigins_;
    bool namesChanged_ = false;
    int32_t keywordPositions_[5] = {-1, -1, -1, -1, -1};
    std::vector<FlexWellSegment> segments_;
    uint64_t storedOriginCount_ = 0;
    std::shared_ptr<LayerTimeSeries> layerSeries_;
    std::vector<std::pair<int32_t, int32_t>> originKeys_;
    StatusHistory nameNumbers_;
    StatusHistory blockTypes_;
};

} // namespace SR3Core
