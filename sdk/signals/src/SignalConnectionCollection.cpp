#include <signals/SignalConnectionCollection.h>

SignalConnectionCollection::SignalConnectionCollection() : m_isBlocked(false) {}

SignalConnectionCollection::~SignalConnectionCollection()
{
    m_connectionBlocks.clear();
    m_connections.clear();
}

void SignalConnectionCollection::add(boost::signals2::connection connection)
{
    // ptr_vector deletes the new element itself when it cannot be stored.
    m_connections.push_back(new boost::signals2::scoped_connection(connection));
    if (m_isBlocked)
        m_connectionBlocks.push_back(new boost::signals2::shared_connection_block(m_connections.back(), true));
}

void SignalConnectionCollection::clear()
{
    m_connectionBlocks.clear();
    m_connections.clear();
}

void SignalConnectionCollection::block()
{
    m_isBlocked = true;
    for (const boost::signals2::scoped_connection& connection : m_connections)
        m_connectionBlocks.push_back(new boost::signals2::shared_connection_block(connection, true));
}

void SignalConnectionCollection::unblock()
{
    m_isBlocked = false;
    m_connectionBlocks.clear();
}

SignalConnectionCollection::ConnectionBlocker::ConnectionBlocker(SignalConnectionCollection& collection)
    : m_collection(collection)
{
    m_collection.block();
}

SignalConnectionCollection::ConnectionBlocker::~ConnectionBlocker() { m_collection.unblock(); }
