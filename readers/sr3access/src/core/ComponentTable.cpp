#include <sr3access/core/ComponentTable.h>

#include <sr3access/core/QueryTasks.h>

#include "Format.h"

#include <cstdlib>
#include <cstring>

namespace SR3Core {

namespace {

// Pieces of a text cut at every single blank; two blanks give an empty piece.
std::vector<std::string> splitAtBlanks(const std::string& text)
{
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == ' ')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

} // namespace

ComponentTable::ComponentTable()
    : GenericTable("ComponentTable")
{
}

void ComponentTable::describeColumns()
{
    dropOwnedTypes();
    describe(0, offsetof(ComponentStruct, name), sizeof(ComponentStruct::name), stringType(20), "Name");
    markDescribed();
}

void ComponentTable::read(const GroupPtr& group)
{
    try {
        ErrorPrintingOff quiet;
        const H5::DataSet dataSet = group->openDataSet(name());
        dimensions_ = readAttributeText(dataSet, "DIMENSIONS");
        const std::vector<std::string> tokens = splitAtBlanks(dimensions_);
        // Missing tokens count as 0.
        numo_ = tokens.size() > 3 ? std::atoll(tokens[3].c_str()) : 0;
        nsold_ = tokens.size() > 1 ? std::atoll(tokens[1].c_str()) : 0;
    } catch (const H5::Exception&) {
    }
    dimensionsChanged_ = false;
    GenericTable::read(group);
}

void ComponentTable::write(const GroupPtr& group)
{
    GenericTable::write(group);
    if (isModified() && !dimensions_.empty()) {
        H5::DataSet dataSet = group->openDataSet(name());
        if (!dataSet.attrExists("DIMENSIONS")) {
            const H5::StrType type(H5::PredType::C_S1, dimensions_.size() + 1);
            H5::Attribute attribute = dataSet.createAttribute("DIMENSIONS", type, H5::DataSpace(H5S_SCALAR));
            attribute.write(type, dimensions_.c_str());
        }
    }
    dimensionsChanged_ = false;
}

bool ComponentTable::isModified() const
{
    return dimensionsChanged_ || GenericTable::isModified();
}

void ComponentTable::setDimensions(const std::string& text)
{
    dimensions_ = text;
    dimensionsChanged_ = true;
}

std::string ComponentTable::getComponentName(int64_t n, const std::string& kind) const
{
    const int64_t offset = kind == "numo" ? numo_ : kind == "nsold" ? nsold_ : 0;
    auto nameOf = [this](int64_t row) {
        const ComponentStruct& r = rows_[static_cast<size_t>(row - 1)];
        return std::string(r.name, strnlen(r.name, sizeof r.name));
    };
    const int64_t count = static_cast<int64_t>(rowCount());
    if (n + offset >= 1 && n + offset <= count)
        return nameOf(n + offset);
    if (n >= 1 && n <= count)
        return nameOf(n);
    throw SR3Exception(format("Invalid component number requested (%lld)", static_cast<long long>(n)));
}

std::vector<std::string> ComponentTable::getComponentNames() const
{
    std::vector<std::string> names;
    for (const ComponentStruct& r : rows_)
        names.emplace_back(r.name, strnlen(r.name, sizeof r.name));
    return names;
}

} // namespace SR3Core
