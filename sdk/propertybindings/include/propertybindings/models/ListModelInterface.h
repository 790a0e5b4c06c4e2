#pragma once
// The typed list of choices a list widget offers for a property of type T:
// how many items there are, each item's value and texts, which items are
// section headers, and five change signals that concrete models send when
// their content changes. ListModelAbstract<T> supplies the usual answers;
// a concrete model implements size, get and getStr.

#include <property/SignalConnect.h>

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace dialogs {
namespace propertybindings {
namespace models {

template <typename T>
class ListModelInterface {
public:
    using ChangeSignal = boost::signals2::signal<void()>;
    using ItemSignal = boost::signals2::signal<void(int)>;
    using RangeSignal = boost::signals2::signal<void(int, int)>;

    ListModelInterface() = default;
    ListModelInterface(const ListModelInterface&) = delete;
    ListModelInterface& operator=(const ListModelInterface&) = delete;

    // Items, section headers included.
    virtual int size() const = 0;
    virtual T get(int index) const = 0;
    // Display text (UTF-8).
    virtual std::string getStr(int index) const = 0;
    // The text put into an editor for the item.
    virtual std::string getStrForEdit(int index) const = 0;
    // Replaces the value of an item.
    virtual void set(T value, int index) = 0;
    // True when the edited text was taken.
    virtual bool setEditedItem(const std::string& text, int index) const = 0;
    // Whether items may be edited in place (the whole model).
    virtual bool isEditable() const = 0;
    virtual bool isHeader(int index) const = 0;
    // The first item whose value equals the argument, or -1.
    virtual int indexOf(const T& value) const = 0;

    // Each drops any connection of an equal slot, connects the slot behind
    // the others, calls the signal's hook and returns the connection; the
    // caller keeps it.
    template <typename Slot>
    boost::signals2::connection connectDataChanged(const Slot& slot)
    {
        boost::signals2::connection c = vantrex::detail::connectUniqueInGroupOne(m_dataChanged, slot);
        signalDataChangedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectItemChanged(const Slot& slot)
    {
        boost::signals2::connection c = vantrex::detail::connectUniqueInGroupOne(m_itemChanged, slot);
        signalItemChangedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectItemsInserted(const Slot& slot)
    {
        boost::signals2::connection c = vantrex::detail::connectUniqueInGroupOne(m_itemsInserted, slot);
        signalItemsInsertedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectItemsAboutToBeRemoved(const Slot& slot)
    {
        boost::signals2::connection c = vantrex::detail::connectUniqueInGroupOne(m_itemsAboutToBeRemoved, slot);
        signalItemsAboutToBeRemovedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectItemsRemoved(const Slot& slot)
    {
        boost::signals2::connection c = vantrex::detail::connectUniqueInGroupOne(m_itemsRemoved, slot);
        signalItemsRemovedConnected();
        return c;
    }

    virtual ~ListModelInterface() = default;

protected:
    // The whole content may have changed.
    ChangeSignal m_dataChanged;
    // One item's value or text changed.
    ItemSignal m_itemChanged;
    // A range of items was inserted (first, last).
    RangeSignal m_itemsInserted;
    // A range of items will be removed (first, last).
    RangeSignal m_itemsAboutToBeRemoved;
    // The announced removal is done.
    ChangeSignal m_itemsRemoved;

private:
    virtual void signalDataChangedConnected() const {}
    virtual void signalItemChangedConnected() const {}
    virtual void signalItemsInsertedConnected() const {}
    virtual void signalItemsAboutToBeRemovedConnected() const {}
    virtual void signalItemsRemovedConnected() const {}
};

template <typename T>
class ListModelAbstract : public virtual ListModelInterface<T> {
public:
    ListModelAbstract() = default;
    ~ListModelAbstract() override = default;

    std::string getStrForEdit(int index) const override { return this->getStr(index); }
    void set(T, int) override {}
    bool setEditedItem(const std::string&, int) const override { return false; }
    bool isEditable() const override { return false; }
    bool isHeader(int) const override { return false; }

    // A linear scan; the size is asked again before each comparison.
    int indexOf(const T& value) const override
    {
        if (this->size() <= 0)
            return -1;
        for (int i = 0; i < this->size(); ++i)
            if (this->get(i) == value)
                return i;
        return -1;
    }
};

} // namespace models
} // namespace propertybindings
} // namespace dialogs
} // namespace ui
} // namespace sdk
} // namespace vantrex
