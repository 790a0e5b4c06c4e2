// A list model over a vector of values, with optional header rows and
// texts; it sends the list signals when the test changes it.
#pragma once

#include <propertybindings/models/ListModelInterface.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sdkqttest {

template <typename T>
class VectorListModel : public vantrex::sdk::ui::dialogs::propertybindings::models::ListModelAbstract<T> {
public:
    explicit VectorListModel(std::vector<T> values = {}, std::set<int> headers = {})
        : m_values(std::move(values)), m_headers(std::move(headers))
    {
    }

    int size() const override
    {
        ++sizeCalls;
        return static_cast<int>(m_values.size());
    }
    T get(int index) const override
    {
        ++getCalls;
        return m_values.at(static_cast<size_t>(index));
    }
    std::string getStr(int index) const override
    {
        std::ostringstream text;
        if constexpr (std::is_enum_v<T>)
            text << "item " << static_cast<int>(get(index));
        else
            text << "item " << get(index);
        return text.str();
    }
    bool isHeader(int index) const override { return m_headers.count(index) != 0; }

    // Replaces the whole content and says so.
    void reset(std::vector<T> values, std::set<int> headers = {})
    {
        m_values = std::move(values);
        m_headers = std::move(headers);
        this->m_dataChanged();
    }
    void append(const T& value)
    {
        m_values.push_back(value);
        const int row = static_cast<int>(m_values.size()) - 1;
        this->m_itemsInserted(row, row);
    }
    void removeAt(int row)
    {
        this->m_itemsAboutToBeRemoved(row, row);
        m_values.erase(m_values.begin() + row);
        this->m_itemsRemoved();
    }
    void change(int row, const T& value)
    {
        m_values.at(static_cast<size_t>(row)) = value;
        this->m_itemChanged(row);
    }

    mutable int sizeCalls = 0;
    mutable int getCalls = 0;

private:
    std::vector<T> m_values;
    std::set<int> m_headers;
};

} // namespace sdkqttest
