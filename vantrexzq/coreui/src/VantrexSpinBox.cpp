#include <zqcoreui/VantrexSpinBox.h>

#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager_qt/Manager.h>

#include <QDialog>
#include <QDockWidget>

#include <exception>

namespace vantrexzq {

namespace {

// The nearest dialog or dock among the parents, else the direct parent.
QWidget* decidingWindow(QWidget* spinBox)
{
    for (QWidget* w = spinBox->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QDialog*>(w) || qobject_cast<QDockWidget*>(w))
            return w;
    return spinBox->parentWidget();
}

} // namespace

VantrexSpinBox::VantrexSpinBox(QWidget* parent) : vantrex::ui::QScientificSpinBox(parent)
{
    setKeyboardTracking(false);
    const QWidget* window = decidingWindow(this);
    if (window && window->windowModality() != Qt::NonModal) {
        m_scheduler = std::make_unique<VexGUIVoidCallbackImmediate>();
        return;
    }
    try {
        m_scheduler = std::make_unique<VexGUIVoidCallbackOnIdle>(
            vantrex::sdk::integration::Manager::getInstance().getEventManager());
    } catch (const std::exception&) {
        // No engine to wait for: run the callbacks at once.
        m_scheduler = std::make_unique<VexGUIVoidCallbackImmediate>();
    }
}

VantrexSpinBox::~VantrexSpinBox() = default;

void VantrexSpinBox::setUpCallback(VexGUIVoidCallback_pf callback)
{
    m_upCallback = callback;
}

void VantrexSpinBox::setDownCallback(VexGUIVoidCallback_pf callback)
{
    m_downCallback = callback;
}

void VantrexSpinBox::stepBy(int steps)
{
    m_scheduler->schedule(steps >= 1 ? m_upCallback : m_downCallback);
}

bool VantrexSpinBox::runsCallbacksAtOnce() const
{
    return dynamic_cast<const VexGUIVoidCallbackImmediate*>(m_scheduler.get()) != nullptr;
}

} // namespace vantrexzq
