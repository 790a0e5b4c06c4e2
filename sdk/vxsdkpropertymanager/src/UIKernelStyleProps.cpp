#include <vxsdkpropertymanager/UIKernelStylePropsAbstract.h>

#include <exception/ExceptionBase.h>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

UIKernelStylePropsInterface::UIKernelStylePropsInterface() = default;

UIKernelStylePropsInterface::~UIKernelStylePropsInterface() = default;

void UIKernelStylePropsInterface::signalInitializedConnected() const {}

void UIKernelStylePropsInterface::signalSubmittedConnected() const {}

UIKernelStylePropsAbstract::UIKernelStylePropsAbstract(bool modal, UIKernelStylePropsAbstract* const parent)
    : m_parent(parent)
    , m_parentLife(parent ? boost::weak_ptr<void>(parent->m_life) : boost::weak_ptr<void>())
    , m_modal(modal)
    , m_collectionOffset(-1)
    , m_life(boost::make_shared<char>())
{
    if (shouldListenToParent())
        m_connections.add(m_parent->connectToSubmitted(boost::bind(&UIKernelStylePropsAbstract::parentSubmitted, this)));
}

UIKernelStylePropsAbstract::~UIKernelStylePropsAbstract() = default;

bool UIKernelStylePropsAbstract::modalOf(const UIKernelStylePropsAbstract* parent)
{
    if (!parent)
        throw vantrex::InvalidArgumentException("A child property set needs a parent set.");
    return parent->isModal();
}

UIKernelStylePropsAbstract* UIKernelStylePropsAbstract::liveParent() const
{
    return m_parentLife.expired() ? nullptr : m_parent;
}

UIKernelStylePropsInterface* UIKernelStylePropsAbstract::parent() const
{
    return liveParent();
}

void UIKernelStylePropsAbstract::init()
{
    initialized();
}

bool UIKernelStylePropsAbstract::isModal() const
{
    return m_modal;
}

int UIKernelStylePropsAbstract::collectionOffset() const
{
    return m_collectionOffset;
}

bool UIKernelStylePropsAbstract::shouldListenToParent() const
{
    const UIKernelStylePropsAbstract* parent = liveParent();
    return m_modal && parent && parent->isModal();
}

void UIKernelStylePropsAbstract::submit()
{
    if (!m_modal)
        return;
    const UIKernelStylePropsAbstract* parent = liveParent();
    if (parent && parent->isModal())
        return; // written when the parent is submitted
    submitProperties();
    notifyOfSubmit();
}

void UIKernelStylePropsAbstract::parentSubmitted()
{
    submitProperties();
    notifyOfSubmit();
}

void UIKernelStylePropsAbstract::notifyOfSubmit()
{
    submitted();
}

void UIKernelStylePropsAbstract::makeOffsets(int offset, int* firstOffset, int* secondOffset)
{
    *firstOffset = -1;
    *secondOffset = -1;
    for (const UIKernelStylePropsInterface* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        const int ancestorOffset = ancestor->collectionOffset();
        if (ancestorOffset == -1)
            continue;
        if (*firstOffset == -1) {
            *firstOffset = ancestorOffset;
        } else {
            *secondOffset = ancestorOffset;
            break;
        }
    }
    if (offset == -1)
        return;
    if (*firstOffset == -1)
        *firstOffset = offset;
    else if (*secondOffset == -1)
        *secondOffset = offset;
    else
        throw vantrex::ExceptionBase("Attempting to set third offset in the hierarchy of property managers. "
                                     "Maximum of two offsets is supported.",
                                     false);
}

void UIKernelStylePropsAbstract::setCollectionOffset(const int& offset)
{
    int firstOffset = -1;
    int secondOffset = -1;
    makeOffsets(offset, &firstOffset, &secondOffset);
    m_collectionOffset = offset;
    setOffset(firstOffset, secondOffset);
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
