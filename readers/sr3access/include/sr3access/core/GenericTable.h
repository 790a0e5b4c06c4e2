#pragma once
// Every fixed-layout table of an SR3 results file: a one-dimensional compound
// data set read and written whole through HDF5's high-level table interface.
// The in-memory layout of `Row` (column offsets and total size) is the layout
// of one record in the file.

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/Hdf5Access.h>

#include <H5TBpublic.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace SR3Core {

class SR3ACCESS_EXPORT GenericTableBase {
public:
    virtual ~GenericTableBase();
};

// "Error writing data to [%s] (%d, %d)".
SR3ACCESS_EXPORT std::string tableWriteError(const std::string& name, uint64_t rowsOnFile, size_t rows);
// Source name of the table code in messages built from HDF5 group exceptions.
SR3ACCESS_EXPORT extern const char* const genericTableSource;

template <class Row, size_t N>
class GenericTable : public GenericTableBase {
public:
    explicit GenericTable(std::string name)
        : name_(std::move(name))
    {
    }
    GenericTable(const GenericTable&) = default;
    GenericTable& operator=(const GenericTable&) = default;

    // Replaces the rows with the data set's content. A missing data set leaves
    // the rows as they are, unless the table must exist.
    virtual void read(const GroupPtr& group)
    {
        loaded_ = true;
        try {
            ensureColumns();
            hsize_t fields = 0;
            hsize_t records = 0;
            herr_t status;
            {
                ErrorPrintingOff quiet;
                status = H5TBget_table_info(group->getId(), name_.c_str(), &fields, &records);
            }
            if (mustExist_ && status != 0)
                throw SR3Exception("Table does not exist", status);
            if (status < 0)
                return;
            checkSizeAgainstFile(group->getId(), records * sizeof(Row), name_);
            std::vector<Row> fresh(records);
            if (records != 0) {
                ErrorPrintingOff quiet;
                status = H5TBread_table(group->getId(), name_.c_str(), rowSize_, columnOffsets_.data(),
                                        columnSizes_.data(), fresh.data());
                if (status != 0)
                    throw SR3Exception("Error reading table data", status);
            }
            rows_.swap(fresh);
            rowsOnFile_ = rows_.size();
        } catch (const H5::GroupIException& e) {
            throw SR3Exception(e, genericTableSource, 111);
        }
    }

    // Stores changed rows: creates the data set, overwrites it or appends the
    // rows beyond those on file.
    virtual void write(const GroupPtr& group)
    {
        if (!modified_ || rows_.empty())
            return;
        try {
            ensureColumns();
            const size_t n = rows_.size();
            herr_t status = 0;
            ErrorPrintingOff quiet;
            if (rowsOnFile_ == 0) {
                status = H5TBmake_table(name_.c_str(), group->getId(), name_.c_str(), N, n, rowSize_,
                                        columnNames_.data(), columnOffsets_.data(), columnTypes_.data(), 500,
                                        nullptr, compress_ ? 1 : 0, rows_.data());
            } else if (rowsOnFile_ == n) {
                status = H5TBwrite_records(group->getId(), name_.c_str(), 0, n, rowSize_, columnOffsets_.data(),
                                           columnSizes_.data(), rows_.data());
            } else if (rowsOnFile_ < n) {
                status = H5TBappend_records(group->getId(), name_.c_str(), n - rowsOnFile_, rowSize_,
                                            columnOffsets_.data(), columnSizes_.data(),
                                            rows_.data() + rowsOnFile_);
            }
            if (status != 0)
                throw SR3Exception(tableWriteError(name_, rowsOnFile_, n), status);
            rowsOnFile_ = n;
            modified_ = false;
        } catch (const H5::GroupIException& e) {
            throw SR3Exception(e, genericTableSource, 165);
        }
    }

    ~GenericTable() override = default;
    virtual bool isModified() const { return modified_; }
    virtual bool wasRead() const { return loaded_; }
    // Fills the four column arrays and sets the four flags.
    virtual void describeColumns() = 0;

    // Row i, counted from 1.
    Row getRow(size_t i) const
    {
        if (i < 1 || i > rows_.size())
            throw SR3Exception("Row number out of range");
        return rows_[i - 1];
    }
    // Stores row i (from 1), growing the table with default rows when needed.
    void setRow(size_t i, const Row& row)
    {
        if (i < 1)
            throw SR3Exception("Row number out of range");
        if (i > rows_.size())
            rows_.resize(i);
        rows_[i - 1] = row;
        modified_ = true;
    }
    size_t rowCount() const { return rows_.size(); }
    const std::vector<Row>& rows() const { return rows_; }
    uint64_t rowsOnFile() const { return rowsOnFile_; }
    const std::string& name() const { return name_; }
    bool mustExist() const { return mustExist_; }
    void setMustExist(bool value) { mustExist_ = value; }
    bool compress() const { return compress_; }
    void setCompress(bool value) { compress_ = value; }

protected:
    void ensureColumns()
    {
        for (bool described : columnsDescribed_)
            if (!described) {
                describeColumns();
                return;
            }
    }
    void describe(size_t column, size_t offset, size_t size, hid_t type, const char* name)
    {
        columnOffsets_[column] = offset;
        columnSizes_[column] = size;
        columnTypes_[column] = type;
        columnNames_[column] = name;
    }
    void markDescribed() { columnsDescribed_.fill(true); }
    // A fixed-length, NUL-terminated string type of `size` bytes owned by the table.
    hid_t stringType(size_t size)
    {
        ownedTypes_.push_back(std::make_shared<H5::StrType>(H5::PredType::C_S1, size));
        return ownedTypes_.back()->getId();
    }
    // An enumeration over the native int owned by the table.
    hid_t enumType(const std::vector<std::pair<const char*, int32_t>>& members)
    {
        auto type = std::make_shared<H5::EnumType>(H5::IntType(H5::PredType::NATIVE_INT));
        for (const auto& [name, value] : members) {
            int32_t v = value;
            type->insert(name, &v);
        }
        ownedTypes_.push_back(type);
        return type->getId();
    }
    void dropOwnedTypes() { ownedTypes_.clear(); }

    std::vector<Row> rows_;
    bool modified_ = false;
    bool mustExist_ = false;
    std::array<bool, 4> columnsDescribed_{};
    uint64_t rowsOnFile_ = 0;
    bool compress_ = true;
    bool loaded_ = false;
    std::string name_;
    size_t rowSize_ = sizeof(Row);
    std::array<size_t, N> columnOffsets_{};
    std::array<size_t, N> columnSizes_{};
    std::array<hid_t, N> columnTypes_{};
    std::array<const char*, N> columnNames_{};
    std::vector<std::shared_ptr<H5::DataType>> ownedTypes_;
};

} // namespace SR3Core
