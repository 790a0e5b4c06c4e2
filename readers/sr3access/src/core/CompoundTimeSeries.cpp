#include <sr3access/core/CompoundTimeSeries.h>

#include <sr3access/core/Exceptions.h>

#include <cmath>
#include <cstring>

namespace SR3Core {

WellTimeSeries::WellTimeSeries()
    : statusHistory_("Status")
    , operatingModeHistory_("OperatingMode")
{
}

void WellTimeSeries::resolveVariables()
{
    if (operatingModeVariableIndex_ == -1)
        operatingModeVariableIndex_ = getVariableIndexByKeyword("WELLOPMO");
    if (statusVariableIndex_ == -1)
        statusVariableIndex_ = getVariableIndexByKeyword("WELLSTATE");
}

void WellTimeSeries::readFromGroup(const GroupPtr& group)
{
    if (loaded_)
        return;
    CompoundTimeSeries<WellTable>::readFromGroup(group);
    resolveVariables();
    operatingModeHistory_.read(group);
    std::vector<WellStruct>& rows = table_.mutableRows();
    if (operatingModeHistory_.originCount() != 0) {
        for (WellStruct& row : rows) {
            const std::vector<uint32_t>* changes = operatingModeHistory_.changesOf(row.number - 1);
            if (row.number != 0 && changes && !changes->empty())
                row.operatingMode = static_cast<int8_t>(StatusHistory::valueOf(changes->back()));
        }
    } else if (operatingModeVariableIndex_ != -1 && !timesteps_.empty()) {
        const std::vector<double> values =
            readValuesAtTimestepRow(operatingModeVariableIndex_, static_cast<int32_t>(timesteps_.size() - 1));
        for (size_t i = 0; i < values.size(); ++i) {
            if (std::isnan(values[i]))
                continue;
            for (WellStruct& row : rows) {
                if (row.number == i + 1) {
                    row.operatingMode = static_cast<int32_t>(values[i]);
                    break;
                }
            }
        }
    }
    statusHistory_.read(group);
}

void WellTimeSeries::addTimeSlice(int32_t timestep, const TimeSlice& slice)
{
    resolveVariables();
    if (statusVariableIndex_ != -1)
        statusHistory_.addValues(static_cast<uint32_t>(timestep),
                                 slice.variableColumn(static_cast<size_t>(statusVariableIndex_)));
    if (operatingModeVariableIndex_ != -1)
        operatingModeHistory_.addValues(static_cast<uint32_t>(timestep),
                                        slice.variableColumn(static_cast<size_t>(operatingModeVariableIndex_)));
    TimeSeries::addTimeSlice(timestep, slice);
}

void WellTimeSeries::finalWriteToGroup(const GroupPtr& group)
{
    statusHistory_.write(group);
    operatingModeHistory_.write(group);
}

bool WellTimeSeries::ensureStatusHistory()
{
    load();
    if (statusHistory_.originCount() == 0 && statusVariableIndex_ != -1) {
        try {
            queueAllOrigins(statusVariableIndex_);
            const std::vector<TimeValues> results = fetchQueue(0);
            statusHistory_.resize(results.size());
            for (const TimeValues& result : results) {
                if (result.tag < 0 || static_cast<size_t>(result.tag) >= results.size())
                    continue;
                std::vector<uint32_t>& entries = statusHistory_.changes(static_cast<size_t>(result.tag));
                for (size_t i = 0; i < result.values.size() && i < result.timesteps.size(); ++i) {
                    const double v = result.values[i];
                    const uint32_t status =
                        std::isnan(v) ? 0u : static_cast<uint32_t>(static_cast<int64_t>(v) & 0xFF);
                    StatusHistory::recordChange(entries, result.timesteps[i], status);
                }
            }
        } catch (const SR3Exception&) {
        }
    }
    return statusHistory_.originCount() != 0;
}

LayerTimeSeries::LayerTimeSeries()
    : statusHistory_("Status")
{
}

void LayerTimeSeries::setMaxOrigins(uint32_t count)
{
    csIndices_.resize(count, -1);
    TimeSeries::setMaxOrigins(count);
}

void LayerTimeSeries::addTimeSlice(int32_t timestep, const TimeSlice& slice)
{
    if (statusVariableIndex_ == -1)
        statusVariableIndex_ = getVariableIndexByKeyword("STATUS");
    if (statusVariableIndex_ != -1)
        statusHistory_.addValues(static_cast<uint32_t>(timestep),
                                 slice.variableColumn(static_cast<size_t>(statusVariableIndex_)));
    TimeSeries::addTimeSlice(timestep, slice);
}

void LayerTimeSeries::writeToGroup(const GroupPtr& group)
{
    if (changeFlags_ & OriginsChanged) {
        for (LayerStruct& row : table_.mutableRows())
            if (row.number >= 1 && row.number <= csIndices_.size())
                row.csIndex = static_cast<uint32_t>(csIndices_[row.number - 1]);
    }
    CompoundTimeSeries<LayerTable>::writeToGroup(group);
}

void LayerTimeSeries::readFromGroup(const GroupPtr& group)
{
    if (loaded_)
        return;
    CompoundTimeSeries<LayerTable>::readFromGroup(group);
    if (statusVariableIndex_ == -1)
        statusVariableIndex_ = getVariableIndexByKeyword("STATUS");
    statusHistory_.read(group);
}

void LayerTimeSeries::finalWriteToGroup(const GroupPtr& group)
{
    statusHistory_.write(group);
}

std::string LayerTimeSeries::originNameOf(const LayerStruct& row) const
{
    return row.getParent() + "{" + row.getName() + "}";
}

std::vector<uint32_t> LayerTimeSeries::getLayerStatusAtTimestep(uint32_t timestep)
{
    auto cached = statusCache_.find(timestep);
    if (cached != statusCache_.end())
        return cached->second;
    std::vector<uint32_t> result(getOrigins().size(), 0);
    const uint32_t first = static_cast<uint32_t>(firstOwnTimestep());
    const std::vector<uint32_t>& steps = timesteps_;
    if (steps.empty())
        return result;
    if (timestep < steps.front() && timestep < first) {
        if (auto parent = std::dynamic_pointer_cast<LayerTimeSeries>(parent_)) {
            const std::vector<uint32_t> inherited = parent->getLayerStatusAtTimestep(timestep);
            if (inherited.size() > result.size())
                result.resize(inherited.size(), 0);
            std::copy(inherited.begin(), inherited.end(), result.begin());
            return result;
        }
    }
    size_t k = 0;
    while (k < steps.size() && steps[k] < timestep)
        ++k;
    if (k == steps.size())
        k = steps.size() - 1;
    if ((k == 0 && steps[0] != timestep) || statusVariableIndex_ == -1) {
        statusCache_[timestep] = result;
        return result;
    }
    const std::vector<double> values = readValuesAtTimestepRow(statusVariableIndex_, static_cast<int32_t>(k));
    for (size_t i = 0; i < values.size() && i < result.size(); ++i) {
        if (std::isnan(values[i]))
            continue;
        const int8_t status = static_cast<int8_t>(static_cast<int64_t>(values[i]) & 0xFF);
        result[i] = status == 0 ? 1u : status == 1 ? 2u : status == 2 ? 3u : 0u;
    }
    statusCache_[timestep] = result;
    return result;
}

bool SpecialHistoryTimeSeries::addVariable(const std::string& keyword)
{
    setMaxVariables(static_cast<int32_t>(maxVariables_ + 1));
    return TimeSeries::addVariable(keyword);
}

int32_t SpecialHistoryTimeSeries::getVariableIndexByKeyword(const std::string& text)
{
    const int32_t exact = TimeSeries::getVariableIndexByKeyword(text);
    if (exact != -1)
        return exact;
    const std::vector<TimeSeriesVariable>& list = writerMode_ ? storedVariables_ : getVariables();
    const TimeSeriesVariable* decorated = nullptr;
    for (const TimeSeriesVariable& v : list) {
        if (text.find(v.keyword) != std::string::npos) {
            decorated = &v;
            break;
        }
    }
    if (!decorated || decorated->keyword.empty())
        return -1;
    // The decoration ": <first word of the keyword>" is removed as plain text.
    const std::string word = decorated->keyword.substr(0, decorated->keyword.find(' '));
    const std::string decoration = ": " + word;
    std::string remainder;
    size_t start = 0;
    for (size_t found = text.find(decoration); found != std::string::npos; found = text.find(decoration, start)) {
        remainder.append(text, start, found - start);
        start = found + decoration.size();
    }
    remainder.append(text, start, std::string::npos);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].nameRecord && list[i].nameRecord->longName == remainder)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace SR3Core
