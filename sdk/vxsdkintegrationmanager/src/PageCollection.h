#pragma once
// The ring of managed pages. It follows the page manager's signals: a
// created page goes in right after the start and becomes the start, the
// current page becomes the start, a destroyed page leaves the ring and the
// page after it becomes the start. Forward iteration therefore starts at the
// current page.

#include <vxsdkintegrationmanager/PageManagerInterface.h>

#include <signals/SignalConnectionCollection.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class PageCollection {
public:
    struct Node {
        PageInterface* page;
        Node* next;
        Node* previous;
    };

    // Connects to the manager's three signals at once.
    explicit PageCollection(PageManagerInterface& manager);
    PageCollection(const PageCollection&) = delete;
    PageCollection& operator=(const PageCollection&) = delete;
    virtual ~PageCollection();

    virtual bool contains(const PageInterface& page);
    virtual PageIterator getForwardIterator();
    virtual PageIterator getBackwardIterator();

    Node* start() const { return m_start; }

private:
    void insert(PageInterface& page);
    void remove(PageInterface& page);
    void moveStart();
    Node* find(const PageInterface& page) const;

    PageManagerInterface& m_manager;
    Node* m_start;
    SignalConnectionCollection m_connections;
};

} // namespace intern

class PageIteratorPrivateImpl {
public:
    PageIteratorPrivateImpl(intern::PageCollection& collection, bool forward);

    intern::PageCollection* collection;
    bool forward;
    intern::PageCollection::Node* current;
    intern::PageCollection::Node* last;
    bool hasMore;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
