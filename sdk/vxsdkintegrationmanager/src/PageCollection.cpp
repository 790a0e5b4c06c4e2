#include "PageCollection.h"

#include <boost/bind/bind.hpp>

#include <stdexcept>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

PageCollection::PageCollection(PageManagerInterface& manager) : m_manager(manager), m_start(nullptr)
{
    using boost::placeholders::_1;
    m_connections.add(manager.connectPageCreated(boost::bind(&PageCollection::insert, this, _1)));
    m_connections.add(manager.connectPageDestroyed(boost::bind(&PageCollection::remove, this, _1)));
    m_connections.add(manager.connectPageCurrentChanged(boost::bind(&PageCollection::moveStart, this)));
}

PageCollection::~PageCollection()
{
    if (m_start) {
        Node* node = m_start->next;
        while (node != m_start) {
            Node* next = node->next;
            delete node;
            node = next;
        }
        delete m_start;
        m_start = nullptr;
    }
}

PageCollection::Node* PageCollection::find(const PageInterface& page) const
{
    if (!m_start)
        return nullptr;
    Node* node = m_start;
    do {
        if (node->page == &page)
            return node;
        node = node->next;
    } while (node != m_start);
    return nullptr;
}

bool PageCollection::contains(const PageInterface& page)
{
    return find(page) != nullptr;
}

void PageCollection::insert(PageInterface& page)
{
    Node* node = new Node{&page, nullptr, nullptr};
    if (!m_start) {
        node->next = node;
        node->previous = node;
    } else {
        node->previous = m_start;
        node->next = m_start->next;
        m_start->next->previous = node;
        m_start->next = node;
    }
    m_start = node;
}

void PageCollection::remove(PageInterface& page)
{
    Node* node = find(page);
    if (!node)
        return; // not held: the ring stays as it is
    if (node->next == node) {
        m_start = nullptr;
    } else {
        m_start = node->next;
        node->previous->next = node->next;
        node->next->previous = node->previous;
    }
    delete node;
}

void PageCollection::moveStart()
{
    PageInterface* current = m_manager.getCurrentPage();
    if (!current)
        return;
    if (Node* node = find(*current))
        m_start = node;
}

PageIterator PageCollection::getForwardIterator()
{
    return PageIterator(*this, true);
}

PageIterator PageCollection::getBackwardIterator()
{
    return PageIterator(*this, false);
}

} // namespace intern

PageIteratorPrivateImpl::PageIteratorPrivateImpl(intern::PageCollection& c, bool f)
    : collection(&c), forward(f), current(c.start()), last(nullptr), hasMore(false)
{
    if (current) {
        hasMore = true;
        last = forward ? current->previous : current->next;
    }
}

PageIterator::PageIterator(intern::PageCollection& collection, bool forward)
    : m_impl(new PageIteratorPrivateImpl(collection, forward))
{
}

PageIterator::PageIterator(const PageIterator& other)
    : IteratorInterface<PageInterface&>(other), m_impl(new PageIteratorPrivateImpl(*other.m_impl))
{
}

PageIterator& PageIterator::operator=(const PageIterator& other)
{
    if (this != &other)
        m_impl.reset(new PageIteratorPrivateImpl(*other.m_impl));
    return *this;
}

PageIterator::~PageIterator() = default;

bool PageIterator::hasNext() const
{
    return m_impl->hasMore;
}

PageInterface& PageIterator::next()
{
    PageIteratorPrivateImpl& it = *m_impl;
    if (!it.hasMore || !it.current)
        throw std::out_of_range("PageIterator::next: no page left");
    PageInterface& page = *it.current->page;
    if (it.current == it.last)
        it.hasMore = false;
    it.current = it.forward ? it.current->next : it.current->previous;
    return page;
}

} // namespace integration
} // namespace sdk
} // namespace vantrex
