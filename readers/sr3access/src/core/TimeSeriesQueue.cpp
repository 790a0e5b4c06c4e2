// Queued reads of a time series: requests are expanded into the stored
// columns they need, read in one task, merged with the restart parent's
// values, derived, converted to output units and handed back per request.

#include <sr3access/core/TimeSeries.h>

#include <sr3access/core/FormulaTables.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include <algorithm>
#include <cmath>

namespace SR3Core {

namespace {

// Derived variables refer only to earlier positions; the bound only guards
// against a damaged list.
constexpr int maxDerivationDepth = 64;

bool isRateFormula(int32_t code)
{
    switch (code) {
    case 1040:
    case 1045:
    case 1046:
    case 1047:
    case 1048:
    case 1110:
    case 1120:
    case 1121:
    case 1122:
        return true;
    default:
        return false;
    }
}

uint64_t keyOf(int32_t origin, int32_t variable)
{
    return (uint64_t(uint32_t(variable)) << 32) | uint32_t(origin);
}

// The position of the first entry of each (origin, variable) in a list.
std::unordered_map<uint64_t, size_t> indexOf(const std::vector<TimeValues>& list)
{
    std::unordered_map<uint64_t, size_t> index;
    index.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        index.emplace(keyOf(list[i].origin, list[i].variable), i);
    return index;
}

} // namespace

int32_t TimeSeries::queueTimeValues(int32_t origin, int32_t variable, int32_t tag, uint32_t queue)
{
    if (origin < 0 || variable < 0 || static_cast<size_t>(origin) >= getOrigins().size()
        || static_cast<size_t>(variable) >= getVariables().size() || queue >= queues_.size())
        throw SR3Exception("Invalid index requested");
    ReadQueue& q = queues_[queue];
    q.entries.push_back({origin, variable, tag});
    const TimeSeriesVariable& v = variables_[static_cast<size_t>(variable)];
    if (q.phaseCount > 1 && !v.stored && isRateFormula(v.formulaCode))
        q.phaseCount = 1;
    return static_cast<int32_t>(q.entries.size() - 1);
}

bool TimeSeries::queueAllOrigins(int32_t variable)
{
    if (variable < 0 || static_cast<size_t>(variable) >= getVariables().size())
        throw SR3Exception("Invalid index requested");
    const size_t n = originNames_.names().size();
    for (size_t i = 0; i < n; ++i)
        queues_[0].entries.push_back({static_cast<int32_t>(i), variable, static_cast<int32_t>(i)});
    return true;
}

void TimeSeries::collectRequests(int32_t origin, uint32_t variable, std::set<TimeSeriesRequest>& requests, int depth)
{
    if (depth > maxDerivationDepth || variable >= variables_.size())
        return;
    for (uint32_t c : variables_[variable].components) {
        if (c >= variables_.size())
            continue;
        if (variables_[c].stored)
            requests.insert({static_cast<uint32_t>(origin), c});
        else if (c != variable)
            collectRequests(origin, c, requests, depth + 1);
    }
}

std::vector<TimeValues> TimeSeries::fetchQueue(uint32_t queue)
{
    if (queue >= queues_.size())
        throw SR3Exception("Invalid index requested");
    ReadQueue& q = queues_[queue];
    std::vector<TimeValues> result;
    if (q.entries.empty())
        return result;
    if (unitTable_ && unitTable_->isModified())
        refreshUnits();
    std::set<TimeSeriesRequest> requests;
    for (const ReadQueue::Entry& entry : q.entries)
        collectRequests(entry.origin, static_cast<uint32_t>(entry.variable), requests, 0);
    std::vector<TimeValues> raw =
        readRawValues(requests, q.phase, static_cast<uint32_t>(std::max<int32_t>(1, q.phaseCount)));
    if (!raw.empty() && raw.size() == requests.size()) {
        const std::unordered_map<uint64_t, size_t> index = indexOf(raw);
        // A raw series that only one entry uses, a stored one, is handed over
        // rather than copied.
        std::unordered_map<uint64_t, size_t> directUses;
        for (const ReadQueue::Entry& entry : q.entries) {
            std::set<TimeSeriesRequest> leaves;
            collectRequests(entry.origin, static_cast<uint32_t>(entry.variable), leaves, 0);
            for (const TimeSeriesRequest& leaf : leaves)
                ++directUses[keyOf(static_cast<int32_t>(leaf.origin), static_cast<int32_t>(leaf.variable))];
        }
        for (const ReadQueue::Entry& entry : q.entries) {
            const TimeSeriesVariable& v = variables_[static_cast<size_t>(entry.variable)];
            TimeValues values;
            auto direct = v.stored && !v.components.empty()
                              ? directUses.find(keyOf(entry.origin, static_cast<int32_t>(v.components[0])))
                              : directUses.end();
            auto found = direct != directUses.end() ? index.find(direct->first) : index.end();
            if (found != index.end() && direct->second == 1)
                values = std::move(raw[found->second]);
            else
                values = valuesOf(v, entry.origin, raw, index, 0);
            values.tag = entry.tag;
            values.origin = entry.origin;
            values.variable = entry.variable;
            if (q.phase == 0 && v.cumulativeName && !values.values.empty() && !(values.values.front() == 0.0)
                && (values.timesteps.empty() || values.timesteps.front() != 0))
                values.prependZero();
            if (v.gain != 1.0 || v.offset != 0.0) {
                TimeValues converted(values.masterTimeTable, values.tag);
                converted.origin = values.origin;
                converted.variable = values.variable;
                converted.reserve(values.values.size());
                for (size_t i = 0; i < values.values.size() && i < values.timesteps.size(); ++i) {
                    if (std::isnan(values.values[i]))
                        continue;
                    converted.timesteps.push_back(values.timesteps[i]);
                    converted.values.push_back(values.values[i] * v.gain + v.offset);
                }
                values = std::move(converted);
            }
            result.push_back(std::move(values));
        }
    }
    ++q.phase;
    if (q.entries.empty() || static_cast<int32_t>(q.phase) >= q.phaseCount) {
        q.entries.clear();
        q.phase = 0;
    }
    return result;
}

TimeValues TimeSeries::valuesOf(const TimeSeriesVariable& v, int32_t origin, const std::vector<TimeValues>& raw,
                                const std::unordered_map<uint64_t, size_t>& index, int depth)
{
    if (v.stored) {
        auto found = v.components.empty() ? index.end()
                                          : index.find(keyOf(origin, static_cast<int32_t>(v.components[0])));
        return found != index.end() ? raw[found->second] : TimeValues(masterTimeTable_, 0);
    }
    if (depth > maxDerivationDepth || !formulaTable_)
        return TimeValues(masterTimeTable_, 0);
    // Every operand is computed before the calculator is taken from the table,
    // so an operand derived by the same formula cannot reset it mid-way.
    std::vector<TimeValues> operands;
    for (uint32_t c : v.components) {
        if (c >= variables_.size())
            return TimeValues(masterTimeTable_, 0);
        operands.push_back(valuesOf(variables_[c], origin, raw, index, depth + 1));
    }
    std::shared_ptr<TimeSeriesFormulaCalculator> calculator = formulaTable_->find(v.formulaCode, v.dimensionality);
    for (size_t k = 0; k < operands.size(); ++k) {
        if (k == 0 && operands[k].values.size() != timesteps_.size())
            calculator->timesteps = operands[k].timesteps;
        calculator->addInput(static_cast<uint32_t>(k), operands[k].values,
                             variables_[v.components[k]].dimensionality);
    }
    TimeValues result(masterTimeTable_, 0);
    calculator->calculateTimeSeries(result);
    return result;
}

TimeValues TimeSeries::getTimeValues(int32_t origin, int32_t variable)
{
    queueTimeValues(origin, variable, -1, 0);
    std::vector<TimeValues> values = fetchQueue(0);
    if (values.empty())
        return TimeValues(masterTimeTable_, -1);
    return values.front();
}

TimeValues TimeSeries::getTimeValuesByName(const std::string& origin, const std::string& variable)
{
    const std::vector<std::string>& origins = getOrigins();
    auto it = std::find(origins.begin(), origins.end(), origin);
    const int32_t o = it == origins.end() ? -1 : static_cast<int32_t>(it - origins.begin());
    return getTimeValues(o, getVariableIndexByName(variable));
}

std::vector<TimeValues> TimeSeries::readOwnRawValues(const std::set<TimeSeriesRequest>& requests, uint32_t firstRow,
                                                     uint32_t rowStep)
{
    std::vector<TimeValues> list;
    if (requests.empty() || !dataFile_)
        return list;
    auto task = std::make_shared<Tasks::ReadRawTimeSeriesData>(fileId_, groupPath_);
    task->requests = requests;
    task->originCount = getNumberOfOrigins();
    task->firstRow = firstRow;
    task->rowStep = rowStep;
    auto result = task->future();
    dataFile_->postTask(task);
    std::unique_ptr<TimeSeriesReadBuffer> buffer = result.get();
    if (!buffer)
        return list;
    int32_t n = 0;
    for (const TimeSeriesRequest& request : requests) {
        TimeValues values(masterTimeTable_, n++);
        values.origin = static_cast<int32_t>(request.origin);
        values.variable = static_cast<int32_t>(request.variable);
        const uint32_t column = request.variable < variables_.size() && !variables_[request.variable].components.empty()
                                    ? variables_[request.variable].components[0]
                                    : request.variable;
        // A request outside this file's "Data" (a variable or origin only the
        // restart parent holds) gets its values from the parent, if any.
        if (!buffer->hasColumn(request.origin, column))
            continue;
        {
            const double* columnValues = buffer->column(buffer->columnOf(request.origin, column));
            // Rows beyond the stored time steps are left out, and leading NaN values.
            uint64_t count = buffer->rowCount;
            if (firstRow >= timesteps_.size())
                count = 0;
            else
                count = std::min<uint64_t>(count, (timesteps_.size() - firstRow + rowStep - 1) / rowStep);
            uint64_t first = 0;
            while (first < count && std::isnan(columnValues[first]))
                ++first;
            values.values.assign(columnValues + first, columnValues + count);
            values.timesteps.resize(count - first);
            for (uint64_t i = first; i < count; ++i)
                values.timesteps[i - first] = timesteps_[firstRow + i * rowStep];
        }
        list.push_back(std::move(values));
    }
    return list;
}

std::vector<TimeValues> TimeSeries::readRawValues(const std::set<TimeSeriesRequest>& requests, uint32_t firstRow,
                                                  uint32_t rowStep)
{
    std::vector<TimeValues> list = readOwnRawValues(requests, firstRow, rowStep);
    if (parent_) {
        const std::set<TimeSeriesRequest> mapped = mapRequestsToParent(requests);
        std::vector<TimeValues> parentList = parent_->readRawValues(mapped, firstRow, rowStep);
        if (!parentList.empty())
            mergeParentValues(list, std::move(parentList), requests);
    }
    if (list.empty())
        return list;
    // Requests that neither this file nor the parent holds get no values, so
    // that every request has its entry.
    if (list.size() == requests.size())
        return list;
    const std::unordered_map<uint64_t, size_t> index = indexOf(list);
    int32_t n = 0;
    for (const TimeSeriesRequest& request : requests) {
        const int32_t origin = static_cast<int32_t>(request.origin);
        const int32_t variable = static_cast<int32_t>(request.variable);
        if (!index.count(keyOf(origin, variable))) {
            TimeValues empty(masterTimeTable_, n);
            empty.origin = origin;
            empty.variable = variable;
            list.push_back(std::move(empty));
        }
        ++n;
    }
    return list;
}

std::set<TimeSeriesRequest> TimeSeries::mapRequestsToParent(const std::set<TimeSeriesRequest>& requests)
{
    std::set<TimeSeriesRequest> mapped;
    if (!parent_)
        return mapped;
    const std::vector<std::string>& parentOrigins = parent_->getOrigins();
    for (const TimeSeriesRequest& request : requests) {
        if (request.origin >= originsCache_.size() || request.variable >= variables_.size())
            continue;
        auto it = std::find(parentOrigins.begin(), parentOrigins.end(), originsCache_[request.origin]);
        const int32_t c = parent_->getVariableIndexByName(variables_[request.variable].name);
        if (it != parentOrigins.end() && c != -1)
            mapped.insert({static_cast<uint32_t>(it - parentOrigins.begin()), static_cast<uint32_t>(c)});
    }
    return mapped;
}

void TimeSeries::mergeParentValues(std::vector<TimeValues>& own, std::vector<TimeValues> parentList,
                                   const std::set<TimeSeriesRequest>& requests)
{
    const std::vector<std::string>& origins = getOrigins();
    const std::vector<std::string>& parentOrigins = parent_->getOrigins();
    const std::vector<TimeSeriesVariable>& parentVariables = parent_->getVariables();
    for (TimeValues& p : parentList) {
        int32_t e = -1;
        int32_t c = -1;
        if (p.origin >= 0 && static_cast<size_t>(p.origin) < parentOrigins.size()) {
            auto it = std::find(origins.begin(), origins.end(), parentOrigins[static_cast<size_t>(p.origin)]);
            if (it != origins.end())
                e = static_cast<int32_t>(it - origins.begin());
        }
        if (p.variable >= 0 && static_cast<size_t>(p.variable) < parentVariables.size())
            c = getVariableIndexByName(parentVariables[static_cast<size_t>(p.variable)].name);
        if (e >= 0 && c >= 0 && requests.count({static_cast<uint32_t>(e), static_cast<uint32_t>(c)})) {
            p.origin = e;
            p.variable = c;
        } else {
            p.origin = -1;
            p.variable = -1;
        }
    }
    const int32_t f = firstOwnTimestep();
    const std::unordered_map<uint64_t, size_t> ownIndex = indexOf(own);
    const std::unordered_map<uint64_t, size_t> parentIndex = indexOf(parentList);
    for (const TimeSeriesRequest& request : requests) {
        const uint64_t key = keyOf(static_cast<int32_t>(request.origin), static_cast<int32_t>(request.variable));
        auto p = parentIndex.find(key);
        if (p == parentIndex.end())
            continue;
        auto q = ownIndex.find(key);
        if (q == ownIndex.end())
            own.push_back(parentList[p->second].truncatedBefore(static_cast<uint32_t>(f)));
        else
            own[q->second].mergeParent(static_cast<uint32_t>(f), parentList[p->second]);
    }
}

} // namespace SR3Core
