#include "Page.h"

#include "ReportException.h"

#include <vxsdkintegrationmanager/StateChangeEventObservable.h>

#include <exception/ExceptionBase.h>
#include <vxsdkcommon/AppLock.h>
#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/StateChangeEventInterface.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace {

const toolbox::StyleValue& pageNameStyle()
{
    static const toolbox::StyleValue value("Page", "Name");
    return value;
}

// The engine's name of the page with the unique id; false when it cannot be
// read.
bool readPageName(long long uniqueID, std::string& name)
{
    const toolbox::StyleValue& style = pageNameStyle();
    toolbox::ArgList list;
    if (!style.setupGetValueArgList(RawArray<long long>(), -1, -1, list) || !list.appendInt("UniqueID", uniqueID))
        return false;
    return toolbox::StyleValue::returnCodeOk(style.getValueFromArgList(name, list));
}

SetValueReturnCode_e writePageName(long long uniqueID, const std::string& name)
{
    const toolbox::StyleValue& style = pageNameStyle();
    toolbox::ArgList list;
    if (!style.setupSetValueArgList(RawArray<long long>(), nullptr, -1, -1, AssignOp_SetAll, list) ||
        !list.appendInt("UniqueID", uniqueID))
        return SetValueReturnCode_Invalid;
    return style.setValueFromArgList(name, list);
}

} // namespace

Page::Page(PageManagerInterface& pageManager)
    : m_pageManager(&pageManager), m_drawArea(nullptr), m_uniqueID(0), m_printPreviewActive(false),
      m_deleteOnDrawAreaDestroyed(false), m_listener(this)
{
    StateChangeEventObservable::getInstance().addListener(&m_listener);
}

Page::~Page()
{
    StateChangeEventObservable::getInstance().removeListener(&m_listener);
    m_drawAreaConnections.clear();
}

void Page::makeCurrentThroughManager()
{
    try {
        m_pageManager->setCurrentPage(*this);
    } catch (const ExceptionBase&) {
        // A page the manager does not hold is drawn where it is.
    }
}

bool Page::redraw()
{
    makeCurrentThroughManager();
    AppLock lock(AppLock::ImplicitMacroRecording::Allow);
    return VexUtilRedraw(TRUE) == 1;
}

long long Page::getUniqueID()
{
    return m_uniqueID;
}

std::string Page::getName()
{
    return m_name;
}

void Page::takeName(const std::string& name)
{
    if (name == m_name)
        return;
    const std::string previous = m_name;
    m_name = name;
    m_signalNameChanged(previous);
}

bool Page::setName(std::string name)
{
    if (name == m_name)
        return true;
    SetValueReturnCode_e code;
    {
        AppLock lock(AppLock::ImplicitMacroRecording::Allow);
        code = writePageName(m_uniqueID, name);
    }
    if (code != SetValueReturnCode_Ok)
        return false;
    // The engine's state change may have brought the new name already.
    takeName(name);
    return true;
}

void Page::getSize(int& width, int& height)
{
    if (m_drawArea) {
        m_drawArea->getSize(width, height);
        return;
    }
    width = 800;
    height = 600;
}

double Page::getDevicePixelRatio()
{
    return m_drawArea ? m_drawArea->getDevicePixelRatio() : 1.0;
}

void Page::setPrintPreviewActive(bool active)
{
    makeCurrentThroughManager();
    {
        AppLock lock(AppLock::ImplicitMacroRecording::Allow);
        VexEngPagePrintPreviewSetActive(active ? TRUE : FALSE);
    }
    m_printPreviewActive = active;
}

bool Page::isPrintPreviewActive()
{
    return m_printPreviewActive;
}

GLDrawAreaInterface* Page::getGLDrawArea()
{
    return m_drawArea;
}

void Page::setGLDrawArea(GLDrawAreaInterface* drawArea)
{
    if (drawArea == m_drawArea)
        return;
    GLDrawAreaInterface* const previous = m_drawArea;
    if (previous)
        m_drawAreaConnections.clear();
    m_drawArea = drawArea;
    if (drawArea) {
        for (PageIterator it = m_pageManager->getPageIterator(); it.hasNext();) {
            PageInterface& other = it.next();
            if (&other != this && other.getGLDrawArea() == drawArea) {
                other.setGLDrawArea(nullptr);
                break;
            }
        }
        m_drawAreaConnections.add(drawArea->connectDrawAreaDestroyed(boost::bind(&Page::drawAreaDestroyed, this)));
        m_drawAreaConnections.add(
            drawArea->connectDrawAreaExposed(boost::bind(&Page::drawAreaExposed, this, boost::placeholders::_1)));
        if (m_uniqueID != 0)
            VexEngPageDamaged(TRUE, m_uniqueID);
    }
    m_signalDrawAreaChanged(previous);
}

void Page::setDeleteOnDrawAreaDestroyed(bool deleteOnDestroyed)
{
    m_deleteOnDrawAreaDestroyed = deleteOnDestroyed;
}

bool Page::isDeleteOnDrawAreaDestroyed()
{
    return m_deleteOnDrawAreaDestroyed;
}

void Page::drawAreaExposed(bool fullRedraw)
{
    if (!m_drawArea || m_uniqueID == 0)
        return;
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    VexEngPageDamaged(fullRedraw ? TRUE : FALSE, m_uniqueID);
}

void Page::drawAreaDestroyed()
{
    if (m_deleteOnDrawAreaDestroyed) {
        try {
            m_pageManager->deletePage(*this);
        } catch (const ExceptionBase&) {
            // A page the manager does not hold cannot be deleted through it.
        }
        return;
    }
    setGLDrawArea(nullptr);
}

bool Page::concernsName(const toolbox::StateChangeEventInterface& event) const
{
    const int kind = event.stateChange();
    if (kind == StateChange_PageName)
        return true;
    if (kind != StateChange_Style)
        return false;
    const std::string first = event.styleParameter(1);
    if (event.uniqueID() == m_uniqueID && (first == "PageName" || (first == "Page" && event.styleParameter(2) == "Name")))
        return true;
    return first == "PlotType" && VexUtilStateIsProcessingLayout() == TRUE;
}

void Page::onStateChanged(const toolbox::StateChangeEventInterface& event)
{
    if (VexUtilPageGetCount() < 1)
        return;
    if (concernsName(event)) {
        std::string name;
        if (readPageName(m_uniqueID, name))
            takeName(name);
        return;
    }
    if (m_uniqueID == 0 && event.stateChange() == StateChange_PageCreated)
        m_uniqueID = VexUtilPageGetUniqueID();
}

void Page::StateChangeListener::stateChanged(const toolbox::StateChangeEventInterface& event,
                                             toolbox::StateChangeNotifierInterface&)
{
    m_page->onStateChanged(event);
}

} // namespace integration
} // namespace sdk
} // namespace vantrex
