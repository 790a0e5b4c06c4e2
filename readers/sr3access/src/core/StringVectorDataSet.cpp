#include <sr3access/core/StringVectorDataSet.h>

#include <sr3access/core/Exceptions.h>

#include <algorithm>
#include <cstring>

namespace SR3Core {

StringVectorDataSet::StringVectorDataSet(std::string name, int32_t width)
    : name_(std::move(name))
    , width_(width)
{
}

void StringVectorDataSet::resize(size_t count)
{
    entries_.resize(count);
    unchanged_.assign(count, true);
}

void StringVectorDataSet::set(size_t index, const std::string& text)
{
    if (index >= entries_.size()) {
        entries_.resize(index + 1);
        unchanged_.resize(index + 1, false);
    }
    entries_[index] = text;
    unchanged_[index] = false;
}

void StringVectorDataSet::setAll(const std::vector<std::string>& texts)
{
    entries_ = texts;
    unchanged_.assign(texts.size(), false);
}

std::vector<std::string> StringVectorDataSet::read(const H5::Group& location)
{
    H5::DataSet dataSet;
    {
        ErrorPrintingOff quiet;
        dataSet = location.openDataSet(name_);
    }
    try {
        const H5::DataType type = dataSet.getDataType();
        const H5::DataSpace space = dataSet.getSpace();
        if (type.getClass() != H5T_STRING || space.getSimpleExtentNdims() != 1)
            throw SR3Exception("Origin names dataset has incorrect dimensions or type");
        const uint64_t n = checkedExtent(dataSet, name_);
        std::vector<std::string> texts;
        texts.reserve(n);
        if (n != 0) {
            if (H5Tis_variable_str(type.getId()) > 0) {
                std::vector<char*> pointers(n, nullptr);
                const H5::StrType memoryType(H5::PredType::C_S1, H5T_VARIABLE);
                dataSet.read(pointers.data(), memoryType);
                for (char* p : pointers)
                    texts.emplace_back(p ? p : "");
                H5Dvlen_reclaim(memoryType.getId(), space.getId(), H5P_DEFAULT, pointers.data());
            } else {
                const size_t slot = type.getSize() + 1;
                std::vector<char> buffer(n * slot, '\0');
                const H5::StrType memoryType(H5::PredType::C_S1, slot);
                dataSet.read(buffer.data(), memoryType);
                for (uint64_t i = 0; i < n; ++i) {
                    const char* text = buffer.data() + i * slot;
                    texts.emplace_back(text, strnlen(text, slot));
                }
            }
        }
        entries_.insert(entries_.end(), texts.begin(), texts.end());
        unchanged_.assign(entries_.size(), true);
        return entries_;
    } catch (const H5::DataSetIException& e) {
        throw SR3Exception(e.getDetailMsg());
    }
}

H5::DataSet StringVectorDataSet::createDataSet(const H5::Group& location, const H5::StrType& type) const
{
    const hsize_t count = entries_.size();
    const H5::DataSpace space(1, &count);
    H5::DSetCreatPropList props;
    const hsize_t chunk = std::max<hsize_t>(1, count < 100 ? count : count / 10);
    props.setChunk(1, &chunk);
    props.setDeflate(1);
    props.setShuffle();
    return location.createDataSet(name_, type, space, props);
}

void StringVectorDataSet::write(const H5::Group& location)
{
    std::vector<size_t> changed;
    for (size_t i = 0; i < unchanged_.size(); ++i)
        if (!unchanged_[i])
            changed.push_back(i);
    if (changed.empty())
        return;
    if (width_ == fittedWidth) {
        size_t longest = 0;
        for (const std::string& e : entries_)
            longest = std::max(longest, e.size());
        width_ = static_cast<int32_t>(longest + 1);
    }
    const size_t width = static_cast<size_t>(width_);
    try {
        H5::DataSet dataSet;
        H5::StrType memoryType(H5::PredType::C_S1, width);
        try {
            ErrorPrintingOff quiet;
            dataSet = location.openDataSet(name_);
            memoryType = dataSet.getStrType();
        } catch (const H5::GroupIException&) {
            dataSet = createDataSet(location, memoryType);
        } catch (const H5::FileIException&) {
            dataSet = createDataSet(location, memoryType);
        }
        const hsize_t changedCount = changed.size();
        const H5::DataSpace memorySpace(1, &changedCount);
        H5::DataSpace fileSpace = dataSet.getSpace();
        for (size_t k = 0; k < changed.size(); ++k) {
            const hsize_t start = changed[k];
            const hsize_t one = 1;
            fileSpace.selectHyperslab(k == 0 ? H5S_SELECT_SET : H5S_SELECT_OR, &one, &start);
        }
        std::vector<char> buffer(changed.size() * width, '\0');
        for (size_t k = 0; k < changed.size(); ++k) {
            const std::string& text = entries_[changed[k]];
            std::memcpy(buffer.data() + k * width, text.data(), std::min(width, text.size()));
        }
        dataSet.write(buffer.data(), memoryType, memorySpace, fileSpace);
        unchanged_.assign(entries_.size(), true);
    } catch (const H5::DataSetIException& e) {
        throw SR3Exception(e, "sr3core/src/stringvectordataset", 211);
    }
}

} // namespace SR3Core
