#pragma once
// ZqItemList<T>: a vector of items with a separate count of the items in use,
// so that a list can be pre-sized with spare slots (holding the default
// item: 0, or the empty string) and then filled by appending without
// reallocating. Elements from the count on are spare slots.
//
// The list kinds fix T: ZqStringList (names), ZqVarList (variable names with
// leading axis variables), ZqIntList, ZqPointerList (object addresses as
// signed 64-bit values; the list owns nothing they point to) and
// ZqInt64List (unsigned 64-bit values). autoGrow lets set() grow the list to
// the index it writes.
//
// Indexes are 0-based ints. at() and removeAt() throw std::out_of_range
// outside the items in use, entryAt() for a negative index.

#include <zqcorebase/zqcorebase_export.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrexzq {

template <typename T>
class ZqItemList {
public:
    // `spare` spare default items, count 0.
    explicit ZqItemList(int spare = 0, int autoGrow = 0)
        : m_autoGrow(autoGrow)
    {
        m_items.assign(static_cast<std::size_t>(std::max(spare, 0)), m_defaultItem);
    }
    virtual ~ZqItemList() = default;

    ZqItemList(const ZqItemList&) = default;
    ZqItemList& operator=(const ZqItemList&) = default;

    // Drops every element, then holds `spare` spare default items; count 0.
    virtual void reset(int spare)
    {
        m_items.assign(static_cast<std::size_t>(std::max(spare, 0)), m_defaultItem);
        m_count = 0;
    }
    // reset(0).
    virtual void clear() { reset(0); }

    // Fills the next spare slot, or grows the vector; returns the new count.
    int append(const T& item)
    {
        if (static_cast<std::size_t>(m_count) < m_items.size())
            m_items[static_cast<std::size_t>(m_count)] = item;
        else
            m_items.push_back(item);
        return ++m_count;
    }

    // Before the element at index; an index at or beyond the count appends.
    void insertAt(const T& item, int index)
    {
        if (index >= m_count || index < 0) {
            append(item);
            return;
        }
        m_items.insert(m_items.begin() + index, item);
        ++m_count;
    }

    // Drops the spare slots, then inserts before the first element that
    // compares greater (equal items keep their insertion order; strings
    // compare byte-wise). Returns the position.
    int insertSorted(const T& item)
    {
        m_items.resize(static_cast<std::size_t>(m_count));
        const auto position = std::upper_bound(m_items.begin(), m_items.end(), item);
        const int index = static_cast<int>(position - m_items.begin());
        m_items.insert(position, item);
        ++m_count;
        return index;
    }

    // The first element equal to the item, spare slots included; -1 when
    // none.
    int find(const T& item) const
    {
        const auto found = std::find(m_items.begin(), m_items.end(), item);
        return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    }

    T& at(int index)
    {
        checkInUse(index);
        return m_items[static_cast<std::size_t>(index)];
    }
    const T& at(int index) const
    {
        checkInUse(index);
        return m_items[static_cast<std::size_t>(index)];
    }

    // The element at index; the storage first grows to index + 1 default
    // items when it is shorter (the count stays).
    T& entryAt(int index)
    {
        if (index < 0)
            throw std::out_of_range("ZqItemList::entryAt: negative index");
        if (static_cast<std::size_t>(index) >= m_items.size())
            m_items.resize(static_cast<std::size_t>(index) + 1, m_defaultItem);
        return m_items[static_cast<std::size_t>(index)];
    }

    // With autoGrow 1 and index at or beyond the count, the storage first
    // becomes exactly index + 1 items. Then, when index lies within the
    // storage, the item is stored and the count covers it. A negative index
    // stores nothing.
    void set(const T& value, int index)
    {
        if (index < 0)
            return;
        if (m_autoGrow == 1 && index >= m_count)
            m_items.resize(static_cast<std::size_t>(index) + 1, m_defaultItem);
        if (static_cast<std::size_t>(index) < m_items.size()) {
            m_items[static_cast<std::size_t>(index)] = value;
            m_count = std::max(m_count, index + 1);
        }
    }

    // Removes an item in use; later items move down.
    void removeAt(int index)
    {
        checkInUse(index);
        m_items.erase(m_items.begin() + index);
        --m_count;
    }

    // The list becomes the n items (no spare slots).
    void assign(const T* items, int n)
    {
        m_items.assign(items, items + std::max(n, 0));
        m_count = std::max(n, 0);
    }

    int size() const { return m_count; }
    // Elements held, spare slots included.
    int slotCount() const { return static_cast<int>(m_items.size()); }
    int getAutoGrow() const { return m_autoGrow; }
    T* data() { return m_items.data(); }
    const T* data() const { return m_items.data(); }
    const T& defaultItem() const { return m_defaultItem; }

protected:
    void checkInUse(int index) const
    {
        if (index < 0 || index >= m_count)
            throw std::out_of_range("ZqItemList: index outside the items in use");
    }

    std::vector<T> m_items;
    int m_count = 0;
    int m_autoGrow = 0;
    T m_defaultItem{};
};

extern template class ZqItemList<int>;
extern template class ZqItemList<std::string>;
extern template class ZqItemList<double>;
extern template class ZqItemList<float>;
extern template class ZqItemList<long long>;
extern template class ZqItemList<unsigned long long>;

class ZQCOREBASE_EXPORT ZqStringList : public ZqItemList<std::string> {
public:
    explicit ZqStringList(int slots = 0);
    ~ZqStringList() override;
};

// Variable names: axis variables added with addLeading stay at the front in
// the order they were added.
class ZQCOREBASE_EXPORT ZqVarList : public ZqStringList {
public:
    ZqVarList();
    ~ZqVarList() override;

    void reset(int slots) override;
    void clear() override;
    // Inserts at the end of the leading names; returns the new count.
    int addLeading(const std::string& name);
    int leadingCount() const;

private:
    int m_leadCount = 0;
};

// No spare slots; set() grows the list.
class ZQCOREBASE_EXPORT ZqIntList : public ZqItemList<int> {
public:
    ZqIntList();
    ~ZqIntList() override;
};

class ZQCOREBASE_EXPORT ZqPointerList : public ZqItemList<long long> {
public:
    explicit ZqPointerList(int slots = 0, int autoGrow = 1);
    ~ZqPointerList() override;
};

// set() grows the list.
class ZQCOREBASE_EXPORT ZqInt64List : public ZqItemList<unsigned long long> {
public:
    explicit ZqInt64List(int slots = 0);
    ~ZqInt64List() override;
};

} // namespace vantrexzq
