#pragma once
// Records the values a property announces.

#include <property/PropertyAbstract.h>

#include <boost/signals2/connection.hpp>

#include <vector>

template <typename T>
struct ValueLog {
    explicit ValueLog(const vantrex::PropertyAbstract<T>& property)
    {
        connection = property.connectSignalValueChanged([this](const T& value) { values.push_back(value); });
    }

    int count() const { return static_cast<int>(values.size()); }

    std::vector<T> values;
    boost::signals2::scoped_connection connection;
};
