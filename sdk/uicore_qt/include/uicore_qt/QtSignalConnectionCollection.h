#pragma once
// Keeps Qt signal connections that belong together and disconnects them all
// at once: on clear() and when the collection ends.

#include <uicore_qt/uicore_qt_export.h>

#include <QMetaObject>

#include <vector>

class UICORE_QT_EXPORT QtSignalConnectionCollection {
public:
    QtSignalConnectionCollection() = default;
    ~QtSignalConnectionCollection();

    QtSignalConnectionCollection(const QtSignalConnectionCollection&) = delete;
    QtSignalConnectionCollection& operator=(const QtSignalConnectionCollection&) = delete;

    // Keeps the connection; an invalid one (a failed connect) is ignored.
    void add(const QMetaObject::Connection& connection);
    QtSignalConnectionCollection& operator<<(const QMetaObject::Connection& connection);

    // Disconnects every kept connection and forgets it; connections whose
    // sender or receiver is gone already are simply dropped.
    void clear();

    std::size_t size() const { return m_connections.size(); }
    bool empty() const { return m_connections.empty(); }

private:
    std::vector<QMetaObject::Connection> m_connections;
};
