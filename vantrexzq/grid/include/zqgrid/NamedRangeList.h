#pragma once
// Variable names with a current selection, a number base and a value range
// per name (the names of a grid's non-neighbour-connection variables). The
// ranges are kept apart from the list: a name may have a range without
// being listed and the reverse.

#include <zqgrid/zqgrid_export.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantrexzq {

class ZQGRID_EXPORT NamedRangeList {
public:
    NamedRangeList();
    ~NamedRangeList();

    // The first entry of exactly that name, -1 when absent.
    int indexOf(const std::string& name) const;
    // False for an empty name.
    bool contains(const std::string& name) const;
    // indexOf + the number base (-1 until set).
    int numberOf(const std::string& name) const;
    void setBase(int base) { m_base = base; }
    // Appended without a duplicate check.
    void add(const std::string& name) { m_names.push_back(name); }
    bool isEmpty() const { return m_names.empty(); }
    int count() const { return static_cast<int>(m_names.size()); }
    // The names and ranges; the current name and the base stay.
    void clear();
    // Empty beyond the names.
    std::string nameAt(int index) const;
    // The current name, else the first name; std::out_of_range ("invalid
    // vector subscript") for an empty list without a current name.
    std::string currentName() const;
    // indexOf the current name; 0 when none is selected.
    int currentIndex() const;
    // std::out_of_range outside the list.
    void select(int index);
    void setCurrentName(const std::string& name) { m_current = name; }
    // Stores the range, or widens the stored one.
    void widenRange(const std::string& name, double minimum, double maximum);
    // std::out_of_range ("invalid map<K, T> key") without a range.
    void getRange(const std::string& name, double& minimum, double& maximum) const;

private:
    std::string m_current;
    int m_base = -1;
    std::vector<std::string> m_names;
    std::map<std::string, std::pair<double, double>> m_ranges;
};

} // namespace vantrexzq
