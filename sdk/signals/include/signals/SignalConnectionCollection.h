#pragma once
// Keeps the signal connections a component makes: disconnects them all when
// the collection ends, and blocks or unblocks them together.

#include <signals/signals_export.h>

#include <boost/ptr_container/ptr_vector.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/shared_connection_block.hpp>

class SIGNALS_EXPORT SignalConnectionCollection {
public:
    // Blocks the collection for its lifetime. Its end unblocks the collection
    // completely, whatever the state before it was made.
    class SIGNALS_EXPORT ConnectionBlocker {
    public:
        explicit ConnectionBlocker(SignalConnectionCollection& collection);
        ~ConnectionBlocker();

        ConnectionBlocker(const ConnectionBlocker&) = delete;
        ConnectionBlocker& operator=(const ConnectionBlocker&) = delete;

    private:
        SignalConnectionCollection& m_collection;
    };

    SignalConnectionCollection();
    // Releases every block first, then disconnects every held connection.
    ~SignalConnectionCollection();

    SignalConnectionCollection(const SignalConnectionCollection&) = delete;
    SignalConnectionCollection& operator=(const SignalConnectionCollection&) = delete;

    // Holds a copy of the handle (empty and disconnected handles included);
    // the connection is blocked at once while the collection is blocked.
    void add(boost::signals2::connection connection);
    // Releases every block and disconnects every held connection; a blocked
    // collection stays blocked.
    void clear();
    // Blocks every held connection. Repeated calls add further blocks, all
    // of which the next unblock releases.
    void block();
    void unblock();

private:
    boost::ptr_vector<boost::signals2::scoped_connection> m_connections;
    bool m_isBlocked;
    boost::ptr_vector<boost::signals2::shared_connection_block> m_connectionBlocks;
};
