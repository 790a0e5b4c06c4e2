#include <sr3access/core/FlexWellTimeSeries.h>

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/HistoryTable.h>
#include <sr3access/core/TimeTable.h>

#include <cmath>
#include <regex>

namespace SR3Core {

namespace {

enum Keyword { NameNumber = 0, SegmentNumber = 1, BlockType = 2, Length = 3, Elevation = 4 };
const char* const keywords[5] = {"IGLTFWN", "IGLTFWSS", "IGLTFWBT", "WLENLY", "FLXLYRELEV"};

// Segment numbers index a list; larger numbers than this many segments per
// stored layer cannot belong to the file and are ignored.
constexpr uint64_t segmentsPerLayerBound = 64;

// The value of the last entry not later than `timestep`.
bool valueAt(const std::vector<uint32_t>& entries, uint32_t timestep, uint32_t& value)
{
    bool found = false;
    for (uint32_t e : entries) {
        if (StatusHistory::timestepOf(e) > timestep)
            break;
        value = StatusHistory::valueOf(e);
        found = true;
    }
    return found;
}

// The change rule of the status histories for (step, value) pairs.
void recordSegmentChange(std::vector<std::pair<uint32_t, int32_t>>& changes, uint32_t step, int32_t value)
{
    if (changes.empty()) {
        changes.emplace_back(step, value);
        return;
    }
    const auto& last = changes.back();
    if (step > last.first) {
        if (value != last.second)
            changes.emplace_back(step, value);
    } else if (step < last.first) {
        auto it = changes.begin();
        while (it != changes.end() && it->first <= step)
            ++it;
        changes.insert(it, {step, value});
    }
}

} // namespace

bool FlexWellSegment::isSet() const
{
    return segmentIndex != -1 && nameIndex != -1 && kind != -3 && !std::isnan(wellLength) && !std::isnan(elevation)
           && !connections.empty();
}

FlexWellTimeSeries::FlexWellTimeSeries()
    : nameNumbers_("FWNameNum")
    , blockTypes_("FWBlockType")
{
}

std::string FlexWellTimeSeries::kindName(int32_t kind)
{
    switch (kind) {
    case 0:
        return "Annulus";
    case 1:
        return "ConcentricInner";
    case 2:
        return "ConcentricOuter";
    case -1:
        return "RegularTubing";
    case -2:
        return "Instrument";
    default:
        return "Undefined";
    }
}

uint32_t FlexWellTimeSeries::getNumberOfOrigins()
{
    if (!loaded_)
        load();
    return static_cast<uint32_t>(storedOriginCount_);
}

const std::vector<std::string>& FlexWellTimeSeries::getOrigins()
{
    if (!loaded_)
        load();
    if (flexOrigins_.empty() || (changeFlags_ & OriginsChanged))
        rebuildFlexOrigins();
    return flexOrigins_;
}

void FlexWellTimeSeries::setNumberOfFlexWells(uint32_t count)
{
    flexWellNames_.resize(count);
    namesChanged_ = true;
}

void FlexWellTimeSeries::updateKeywordPositions()
{
    for (int k = 0; k < 5; ++k)
        if (keywordPositions_[k] == -1)
            keywordPositions_[k] = getVariableIndexByKeyword(keywords[k]);
}

bool FlexWellTimeSeries::allKeywordsKnown() const
{
    for (int32_t position : keywordPositions_)
        if (position == -1)
            return false;
    return true;
}

bool FlexWellTimeSeries::segmentNumberUsable(int64_t number) const
{
    return number >= 1
           && static_cast<uint64_t>(number) <= (std::max<uint64_t>(storedOriginCount_, 1) + 1) * segmentsPerLayerBound;
}

FlexWellSegment& FlexWellTimeSeries::segmentFor(int64_t number)
{
    if (segments_.size() < static_cast<size_t>(number))
        segments_.resize(static_cast<size_t>(number));
    return segments_[static_cast<size_t>(number - 1)];
}

FlexWellConnection FlexWellTimeSeries::makeConnection(uint64_t layer, int32_t first, int32_t last, int32_t kind,
                                                      int32_t flexWell) const
{
    FlexWellConnection c;
    c.layerOrigin = layer;
    c.first = first;
    c.last = last;
    std::string layerName;
    if (layerSeries_) {
        const std::vector<std::string>& layers = layerSeries_->getOrigins();
        if (layer < layers.size())
            layerName = layers[layer];
    }
    static const std::regex wellOfLayer(R"(^(.*)\{.*\}$)");
    std::smatch match;
    if (std::regex_match(layerName, match, wellOfLayer))
        c.wellName = match[1].str();
    const std::string flexName =
        flexWell >= 0 && static_cast<size_t>(flexWell) < flexWellNames_.size() ? flexWellNames_[flexWell] : "";
    c.originName = flexName + "(" + kindName(kind) + ")" + layerName;
    return c;
}

void FlexWellTimeSeries::addTimeSlice(int32_t timestep, const TimeSlice& slice)
{
    TimeSeries::addTimeSlice(timestep, slice);
    updateKeywordPositions();
    if (!allKeywordsKnown())
        return;
    const std::vector<double> names = slice.variableColumn(static_cast<size_t>(keywordPositions_[NameNumber]));
    const std::vector<double> numbers = slice.variableColumn(static_cast<size_t>(keywordPositions_[SegmentNumber]));
    const std::vector<double> types = slice.variableColumn(static_cast<size_t>(keywordPositions_[BlockType]));
    const std::vector<double> lengths = slice.variableColumn(static_cast<size_t>(keywordPositions_[Length]));
    const std::vector<double> elevations = slice.variableColumn(static_cast<size_t>(keywordPositions_[Elevation]));
    if (storedOriginCount_ == 0)
        storedOriginCount_ = slice.originCount;
    bool appended = false;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (std::isnan(names[i]) || std::isnan(numbers[i]))
            continue;
        const int32_t n = static_cast<int32_t>(names[i]);
        const int64_t s = static_cast<int32_t>(numbers[i]);
        if (n == 0 || s == 0 || !segmentNumberUsable(s))
            continue;
        const int32_t k = std::isnan(types[i]) ? 0 : static_cast<int32_t>(types[i]);
        FlexWellSegment& segment = segmentFor(s);
        if (!segment.isSet()) {
            segment.segmentIndex = static_cast<int32_t>(s - 1);
            segment.nameIndex = n - 1;
            segment.kind = k;
            segment.wellLength = lengths[i];
            segment.elevation = elevations[i];
        }
        bool found = false;
        for (FlexWellConnection& c : segment.connections) {
            if (c.layerOrigin == i) {
                c.last = timestep;
                found = true;
                break;
            }
        }
        if (!found) {
            segment.connections.push_back(makeConnection(i, timestep, timestep, k, n - 1));
            appended = true;
        }
    }
    if (appended)
        noteOriginsChanged();
}

void FlexWellTimeSeries::writeToGroup(const GroupPtr& group)
{
    TimeSeries::writeToGroup(group);
    if (namesChanged_) {
        StringVectorDataSet names("FlexWellNames", 100);
        names.setAll(flexWellNames_);
        names.write(*group);
        namesChanged_ = false;
    }
}

void FlexWellTimeSeries::readFromGroup(const GroupPtr& group)
{
    if (loaded_)
        return;
    TimeSeries::readFromGroup(group);
    if (!group)
        return;
    updateKeywordPositions();
    if (storedOriginCount_ == 0) {
        ErrorPrintingOff quiet;
        try {
            const H5::DataSet data = group->openDataSet("Data");
            const H5::DataSpace space = data.getSpace();
            if (space.getSimpleExtentNdims() == 3) {
                hsize_t dims[3] = {0, 0, 0};
                space.getSimpleExtentDims(dims);
                storedOriginCount_ = dims[2];
            }
        } catch (const H5::GroupIException&) {
        }
    }
    try {
        ErrorPrintingOff quiet;
        StringVectorDataSet names("FlexWellNames", StringVectorDataSet::fittedWidth);
        flexWellNames_ = names.read(*group);
    } catch (const H5::GroupIException&) {
    }
    namesChanged_ = false;
    segmentsFromStoredValues();
}

void FlexWellTimeSeries::segmentsFromStoredValues()
{
    if (!allKeywordsKnown())
        return;
    std::set<TimeSeriesRequest> requests;
    for (uint64_t o = 0; o < storedOriginCount_; ++o)
        for (int32_t position : keywordPositions_)
            requests.insert({static_cast<uint32_t>(o), static_cast<uint32_t>(position)});
    const std::vector<TimeValues> raw = readOwnRawValues(requests, 0, 1);

    const size_t n = storedOriginCount_;
    nameNumbers_.resize(n);
    blockTypes_.resize(n);
    std::vector<std::map<uint32_t, double>> lengths(n);
    std::vector<std::map<uint32_t, double>> elevations(n);
    std::vector<std::vector<std::pair<uint32_t, int32_t>>> segmentChanges(n);
    for (const TimeValues& values : raw) {
        if (values.origin < 0 || static_cast<size_t>(values.origin) >= n)
            continue;
        const size_t o = static_cast<size_t>(values.origin);
        const TimeSeriesVariable& variable = variables_[static_cast<size_t>(values.variable)];
        for (size_t i = 0; i < values.values.size() && i < values.timesteps.size(); ++i) {
            const double v = values.values[i];
            const uint32_t step = values.timesteps[i];
            if (values.variable == keywordPositions_[Length])
                lengths[o][step] = v * variable.gain + variable.offset;
            else if (values.variable == keywordPositions_[Elevation])
                elevations[o][step] = v * variable.gain + variable.offset;
            else if (values.variable == keywordPositions_[NameNumber])
                StatusHistory::recordChange(nameNumbers_.changes(o), step,
                                            std::isnan(v) ? 0u : static_cast<uint32_t>(static_cast<int64_t>(v) & 0xFF));
            else if (values.variable == keywordPositions_[BlockType])
                StatusHistory::recordChange(blockTypes_.changes(o), step,
                                            std::isnan(v) ? 0u : static_cast<uint32_t>(static_cast<int64_t>(v) & 0xFF));
            else if (values.variable == keywordPositions_[SegmentNumber])
                recordSegmentChange(segmentChanges[o], step, std::isnan(v) ? 0 : static_cast<int32_t>(v));
        }
    }
    for (size_t o = 0; o < n; ++o) {
        StatusHistory::dropRepeats(nameNumbers_.changes(o));
        StatusHistory::dropRepeats(blockTypes_.changes(o));
        auto& changes = segmentChanges[o];
        for (size_t i = 1; i < changes.size();) {
            if (changes[i].second == changes[i - 1].second)
                changes.erase(changes.begin() + static_cast<ptrdiff_t>(i));
            else
                ++i;
        }
    }
    if (!segments_.empty() || !masterTimeTable_ || n == 0)
        return;
    const int32_t z = masterTimeTable_->getLastTimestep().index;
    for (size_t o = 0; o < n; ++o) {
        const auto& changes = segmentChanges[o];
        for (size_t c = 0; c < changes.size(); ++c) {
            const uint32_t t = changes[c].first;
            const int64_t s = changes[c].second;
            uint32_t nameNumber = 0;
            uint32_t blockType = 0;
            if (!valueAt(nameNumbers_.changes(o), t, nameNumber) || !valueAt(blockTypes_.changes(o), t, blockType))
                continue;
            if (nameNumber == 0 || !segmentNumberUsable(s))
                continue;
            const int32_t k = static_cast<int8_t>(blockType);
            auto noted = [t](const std::map<uint32_t, double>& list) {
                auto it = list.find(t);
                return it == list.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
            };
            const int32_t last = c + 1 == changes.size() ? z : static_cast<int32_t>(changes[c + 1].first) - 1;
            FlexWellSegment& segment = segmentFor(s);
            FlexWellConnection connection =
                makeConnection(o, static_cast<int32_t>(t), last, k, static_cast<int32_t>(nameNumber) - 1);
            if (segment.isSet()) {
                segment.connections.push_back(std::move(connection));
            } else {
                segment.segmentIndex = static_cast<int32_t>(s - 1);
                segment.nameIndex = static_cast<int32_t>(nameNumber) - 1;
                segment.kind = k;
                segment.wellLength = noted(lengths[o]);
                segment.elevation = noted(elevations[o]);
                segment.connections = {std::move(connection)};
            }
        }
    }
    mergeParentSegments();
    rebuildFlexOrigins();
}

void FlexWellTimeSeries::mergeParentSegments()
{
    auto parent = std::dynamic_pointer_cast<FlexWellTimeSeries>(parent_);
    const int32_t a = firstOwnTimestep();
    if (!parent || a == 0 || a == -1)
        return;
    parent->load();
    const int32_t g = a - 1;
    for (const FlexWellSegment& p : parent->segments_) {
        if (!p.isSet() || p.connections.front().first >= a || p.segmentIndex < 0)
            continue;
        if (segments_.size() < static_cast<size_t>(p.segmentIndex) + 1)
            segments_.resize(static_cast<size_t>(p.segmentIndex) + 1);
        FlexWellSegment& own = segments_[static_cast<size_t>(p.segmentIndex)];
        if (own.isSet()) {
            if (own.segmentIndex != p.segmentIndex)
                continue;
            for (const FlexWellConnection& c : p.connections) {
                FlexWellConnection* match = nullptr;
                for (FlexWellConnection& candidate : own.connections)
                    if (candidate.layerOrigin == c.layerOrigin) {
                        match = &candidate;
                        break;
                    }
                if (match) {
                    if (match->first == a && c.first < a)
                        match->first = c.first;
                } else {
                    FlexWellConnection copy = c;
                    copy.last = std::min(c.last, g);
                    own.connections.push_back(copy);
                }
            }
        } else {
            own = p;
            for (FlexWellConnection& c : own.connections)
                c.last = std::min(c.last, g);
        }
    }
}

void FlexWellTimeSeries::rebuildFlexOrigins()
{
    flexOrigins_.clear();
    originKeys_.clear();
    for (const FlexWellSegment& segment : segments_) {
        for (const FlexWellConnection& c : segment.connections) {
            flexOrigins_.push_back(c.originName);
            originKeys_.emplace_back(segment.segmentIndex, c.first);
        }
    }
}

const FlexWellConnection* FlexWellTimeSeries::connectionOf(size_t index, size_t* segmentPosition) const
{
    if (index >= originKeys_.size())
        return nullptr;
    const auto [position, first] = originKeys_[index];
    if (position < 0 || static_cast<size_t>(position) >= segments_.size())
        return nullptr;
    if (segmentPosition)
        *segmentPosition = static_cast<size_t>(position);
    for (const FlexWellConnection& c : segments_[static_cast<size_t>(position)].connections)
        if (c.first == first)
            return &c;
    return nullptr;
}

std::pair<double, double> FlexWellTimeSeries::getLengthAndElevation(int64_t index)
{
    if (!loaded_)
        load();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (index < 0 || static_cast<size_t>(index) >= originKeys_.size())
        return {nan, nan};
    const int32_t position = originKeys_[static_cast<size_t>(index)].first;
    if (position < 0 || static_cast<size_t>(position) >= segments_.size())
        return {nan, nan};
    const FlexWellSegment& segment = segments_[static_cast<size_t>(position)];
    return {segment.wellLength, segment.elevation};
}

std::vector<TimeValues> FlexWellTimeSeries::readRawValues(const std::set<TimeSeriesRequest>& requests,
                                                          uint32_t firstRow, uint32_t rowStep)
{
    std::set<TimeSeriesRequest> translated;
    for (const TimeSeriesRequest& r : requests)
        if (const FlexWellConnection* c = connectionOf(r.origin))
            translated.insert({static_cast<uint32_t>(c->layerOrigin), r.variable});
    const std::vector<TimeValues> layerValues = readOwnRawValues(translated, firstRow, rowStep);
    std::vector<TimeValues> result;
    int32_t number = 0;
    for (const TimeSeriesRequest& r : requests) {
        size_t position = 0;
        const FlexWellConnection* c = connectionOf(r.origin, &position);
        const TimeValues* found = nullptr;
        int32_t last = 0;
        if (c) {
            const std::vector<FlexWellConnection>& connections = segments_[position].connections;
            for (auto it = connections.rbegin(); it != connections.rend(); ++it)
                if (it->layerOrigin == c->layerOrigin) {
                    last = it->last;
                    break;
                }
            for (const TimeValues& values : layerValues)
                if (values.origin == static_cast<int32_t>(c->layerOrigin)
                    && values.variable == static_cast<int32_t>(r.variable)) {
                    found = &values;
                    break;
                }
        }
        TimeValues entry = found ? found->window(static_cast<uint32_t>(c->first), static_cast<uint32_t>(last))
                                 : TimeValues(masterTimeTable_, 0);
        entry.tag = number++;
        entry.origin = static_cast<int32_t>(r.origin);
        entry.variable = static_cast<int32_t>(r.variable);
        result.push_back(std::move(entry));
    }
    if (std::dynamic_pointer_cast<FlexWellTimeSeries>(parent_)) {
        std::vector<TimeValues> parentList =
            parent_->readRawValues(mapRequestsToParent(requests), firstRow, rowStep);
        if (!parentList.empty())
            mergeParentValues(result, std::move(parentList), requests);
    }
    return result;
}

std::set<TimeSeriesRequest> FlexWellTimeSeries::mapRequestsToParent(const std::set<TimeSeriesRequest>& requests)
{
    std::set<TimeSeriesRequest> mapped;
    auto parent = std::dynamic_pointer_cast<FlexWellTimeSeries>(parent_);
    if (!parent || !layerSeries_ || !parent->layerSeries_ || requests.empty())
        return mapped;
    const std::vector<std::string>& parentOrigins = parent->getOrigins();
    for (const TimeSeriesRequest& r : requests) {
        if (r.origin >= flexOrigins_.size() || r.variable >= variables_.size())
            continue;
        auto it = std::find(parentOrigins.begin(), parentOrigins.end(), flexOrigins_[r.origin]);
        const int32_t c = parent->getVariableIndexByName(variables_[r.variable].name);
        if (it != parentOrigins.end() && c != -1)
            mapped.insert({static_cast<uint32_t>(it - parentOrigins.begin()), static_cast<uint32_t>(c)});
    }
    return mapped;
}

} // namespace SR3Core
