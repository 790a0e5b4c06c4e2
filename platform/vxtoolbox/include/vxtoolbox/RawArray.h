#pragma once
// A growable array of plain values, used for the style-name identifiers of a
// style path (RawArray<long long>).

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace vantrex {

template <typename T>
class RawArray {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    RawArray() = default;
    RawArray(std::initializer_list<T> values) : m_items(values) {}

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    void append(const T& value) { m_items.push_back(value); }
    void append(const RawArray& other) { m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end()); }
    void clear() { m_items.clear(); }

    T& operator[](std::size_t i) { return m_items[i]; }
    const T& operator[](std::size_t i) const { return m_items[i]; }
    T* data() { return m_items.data(); }
    const T* data() const { return m_items.data(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    bool operator==(const RawArray& other) const { return m_items == other.m_items; }
    bool operator!=(const RawArray& other) const { return m_items != other.m_items; }

private:
    std::vector<T> m_items;
};

namespace toolbox {
using vantrex::RawArray;
} // namespace toolbox

} // namespace vantrex
