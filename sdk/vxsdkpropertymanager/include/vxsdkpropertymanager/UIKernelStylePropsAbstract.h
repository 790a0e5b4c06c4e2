#pragma once
// The base of every engine style property set. It keeps the parent, the
// modal flag and the collection offset, carries out submit and init, makes a
// modal child follow its modal parent's submission, and works out the (at
// most two) collection offsets its properties use. A concrete set supplies
// submitProperties and setOffset.
//
// A child keeps a plain pointer to its parent, yet the parent may be
// destroyed first: the child notices (it watches the parent's life) and from
// then on behaves as a top-level set.

#include <vxsdkpropertymanager/UIKernelStylePropsInterface.h>

#include <signals/SignalConnectionCollection.h>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT UIKernelStylePropsAbstract : public virtual UIKernelStylePropsInterface {
public:
    UIKernelStylePropsAbstract(bool modal, UIKernelStylePropsAbstract* const parent);
    ~UIKernelStylePropsAbstract() override;

    UIKernelStylePropsInterface* parent() const override;
    // Emits initialized.
    void init() override;
    bool isModal() const override;
    // A modal set that is not linked to a modal parent writes its properties
    // and emits submitted; otherwise nothing happens.
    void submit() override;
    // Stores the own offset (-1: none) and hands the offsets of the nearest
    // two ancestors with an offset, then the own one, to setOffset. A third
    // offset throws ExceptionBase and changes nothing.
    void setCollectionOffset(const int& offset) override;
    int collectionOffset() const override;

    // The modal flag a child set of parent takes. Throws
    // InvalidArgumentException for a null parent.
    static bool modalOf(const UIKernelStylePropsAbstract* parent);

protected:
    virtual void submitProperties() = 0;
    virtual void setOffset(int firstOffset, int secondOffset) = 0;

    bool shouldListenToParent() const;
    // The two offsets setCollectionOffset would hand on for the given own
    // offset; nothing is stored.
    void makeOffsets(int offset, int* firstOffset, int* secondOffset);

private:
    virtual void parentSubmitted();
    void notifyOfSubmit();
    UIKernelStylePropsAbstract* liveParent() const;

    UIKernelStylePropsAbstract* const m_parent;
    boost::weak_ptr<void> m_parentLife;
    const bool m_modal;
    int m_collectionOffset;
    boost::shared_ptr<void> m_life; // children watch it to learn of this set's end
    SignalConnectionCollection m_connections;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
