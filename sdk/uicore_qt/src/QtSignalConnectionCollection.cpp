#include <uicore_qt/QtSignalConnectionCollection.h>

#include <QObject>

QtSignalConnectionCollection::~QtSignalConnectionCollection()
{
    clear();
}

void QtSignalConnectionCollection::add(const QMetaObject::Connection& connection)
{
    if (connection)
        m_connections.push_back(connection);
}

QtSignalConnectionCollection& QtSignalConnectionCollection::operator<<(const QMetaObject::Connection& connection)
{
    add(connection);
    return *this;
}

void QtSignalConnectionCollection::clear()
{
    std::vector<QMetaObject::Connection> connections;
    connections.swap(m_connections);
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
}
