#pragma once
// The component names of a results file in the simulator's order, with the
// counts numo and nsold that shift a component number of a partial numbering
// into the full list.

#include <sr3access/core/GenericTable.h>

namespace SR3Core {

struct ComponentStruct {
    uint32_t lead = 0; // not a column
    char name[20] = {};
};
static_assert(sizeof(ComponentStruct) == 24);

class SR3ACCESS_EXPORT ComponentTable : public GenericTable<ComponentStruct, 1> {
public:
    ComponentTable();
    void read(const GroupPtr& group) override;
    void write(const GroupPtr& group) override;
    bool isModified() const override;
    void describeColumns() override;

    // The name of component n in the numbering `kind` ("numo" and "nsold" are
    // shifted by their counts); "Invalid component number requested (%d)".
    std::string getComponentName(int64_t n, const std::string& kind) const;
    std::vector<std::string> getComponentNames() const;
    // Sets the text of the "DIMENSIONS" attribute a writer stores.
    void setDimensions(const std::string& text);
    const std::string& dimensions() const { return dimensions_; }
    int64_t numo() const { return numo_; }
    int64_t nsold() const { return nsold_; }

private:
    std::string dimensions_;
    bool dimensionsChanged_ = false;
    int64_t numo_ = 0;
    int64_t nsold_ = 0;
};

} // namespace SR3Core
