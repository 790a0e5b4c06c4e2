#include <sr3access/core/StatusHistory.h>

#include <cmath>

namespace SR3Core {

StatusHistory::StatusHistory(std::string name)
    : name_(std::move(name))
{
}

void StatusHistory::read(const GroupPtr& group)
{
    try {
        ErrorPrintingOff quiet;
        const H5::DataSet dataSet = group->openDataSet(name_);
        int32_t version = 0;
        if (dataSet.attrExists("version")) {
            const H5::Attribute attribute = dataSet.openAttribute("version");
            attribute.read(H5::PredType::NATIVE_INT32, &version);
        }
        if (version != 2)
            return;
        const H5::DataSpace space = dataSet.getSpace();
        if (space.getSimpleExtentNdims() != 2) {
            histories_.clear();
            return;
        }
        hsize_t dims[2] = {0, 0};
        space.getSimpleExtentDims(dims);
        checkedExtent(dataSet, name_);
        std::vector<uint32_t> values(dims[0] * dims[1]);
        if (!values.empty())
            dataSet.read(values.data(), H5::PredType::NATIVE_UINT32);
        histories_.assign(dims[0], {});
        for (hsize_t i = 0; i < dims[0]; ++i) {
            std::vector<uint32_t>& history = histories_[i];
            for (hsize_t j = 0; j < dims[1]; ++j) {
                const uint32_t value = values[i * dims[1] + j];
                if (history.empty() || timestepOf(value) > timestepOf(history.back()))
                    history.push_back(value);
            }
        }
    } catch (const H5::Exception&) {
        histories_.clear();
    } catch (const std::exception&) {
        histories_.clear();
    }
}

void StatusHistory::write(const GroupPtr& group) const
{
    if (histories_.empty())
        return;
    hsize_t longest = 0;
    for (const auto& h : histories_)
        longest = std::max<hsize_t>(longest, h.size());
    const hsize_t dims[2] = {histories_.size(), longest};
    std::vector<uint32_t> buffer(dims[0] * dims[1], 0);
    for (size_t i = 0; i < histories_.size(); ++i)
        std::copy(histories_[i].begin(), histories_[i].end(), buffer.begin() + static_cast<ptrdiff_t>(i * longest));
    H5::DSetCreatPropList props;
    if (dims[0] != 0 && dims[1] != 0) {
        props.setChunk(2, dims);
        props.setShuffle();
        props.setDeflate(1);
    }
    H5::DataSet dataSet = group->createDataSet(name_, H5::PredType::NATIVE_UINT32, H5::DataSpace(2, dims), props);
    if (!buffer.empty())
        dataSet.write(buffer.data(), H5::PredType::NATIVE_UINT32);
    const int32_t version = 2;
    dataSet.createAttribute("version", H5::PredType::STD_I32LE, H5::DataSpace(H5S_SCALAR))
        .write(H5::PredType::NATIVE_INT32, &version);
}

void StatusHistory::recordChange(std::vector<uint32_t>& entries, uint32_t timestep, uint32_t value)
{
    const uint32_t e = entry(timestep, value);
    if (entries.empty()) {
        entries.push_back(e);
        return;
    }
    const uint32_t last = entries.back();
    if (timestep > timestepOf(last)) {
        if (valueOf(e) != valueOf(last))
            entries.push_back(e);
        return;
    }
    if (timestep < timestepOf(last)) {
        auto it = entries.begin();
        while (it != entries.end() && timestepOf(*it) <= timestep)
            ++it;
        entries.insert(it, e);
    }
}

void StatusHistory::addValues(uint32_t timestep, const std::vector<double>& values)
{
    if (histories_.empty())
        histories_.resize(values.size());
    for (size_t i = 0; i < values.size() && i < histories_.size(); ++i) {
        if (std::isnan(values[i]))
            continue;
        recordChange(histories_[i], timestep, static_cast<uint32_t>(static_cast<int64_t>(values[i])) & 0xFFu);
    }
}

void StatusHistory::dropRepeats(std::vector<uint32_t>& entries)
{
    size_t current = 0;
    while (current + 1 < entries.size()) {
        if (valueOf(entries[current + 1]) == valueOf(entries[current]))
            entries.erase(entries.begin() + static_cast<ptrdiff_t>(current + 1));
        else
            ++current;
    }
}

std::vector<uint32_t> StatusHistory::getChanges(size_t origin) const
{
    return origin < histories_.size() ? histories_[origin] : std::vector<uint32_t>();
}

} // namespace SR3Core
