#include <zqcoreui/VantrexDockWidget.h>

#include <vxsdkpropertymanager/StateChangeEventObservable.h>
#include <vxtoolbox/StateChangeListenerInterface.h>

#include <QAction>
#include <QEvent>
#include <QGuiApplication>

namespace vantrexzq {

namespace {

vantrex::toolbox::StateChangeNotifier& propertyManagerObservable()
{
    return vantrex::sdk::integration::vxsdkpropertymanager::StateChangeEventObservable::getInstance();
}

} // namespace

// Ends the dock's docking connections when the engine quits, then leaves
// the notifier and deletes itself. The dock deletes it when it goes first.
class VantrexDockWidget::QuitStateChangeListener : public vantrex::toolbox::StateChangeListenerInterface {
public:
    explicit QuitStateChangeListener(VantrexDockWidget& dock) : m_dock(dock) {}

    void stateChanged(const vantrex::toolbox::StateChangeEventInterface& event,
                      vantrex::toolbox::StateChangeNotifierInterface& notifier) override
    {
        if (event.stateChange() != StateChange_QuitEngine)
            return;
        m_dock.disconnectDocking();
        m_dock.m_quitListener = nullptr;
        notifier.removeListener(this);
        delete this;
    }

private:
    VantrexDockWidget& m_dock;
};

VantrexDockWidget::VantrexDockWidget(QWidget* parent) : QDockWidget(parent)
{
    connectDocking();
    m_quitListener = new QuitStateChangeListener(*this);
    propertyManagerObservable().addListener(m_quitListener);
}

VantrexDockWidget::~VantrexDockWidget()
{
    if (m_quitListener) {
        propertyManagerObservable().removeListener(m_quitListener);
        delete m_quitListener;
    }
}

void VantrexDockWidget::setToggleAction(QAction* action)
{
    m_toggleAction = action;
}

void VantrexDockWidget::connectDocking()
{
    disconnectDocking();
    m_dockingConnection =
        connect(this, &QDockWidget::topLevelChanged, this, &VantrexDockWidget::handleSidebarDockingUndocking);
    m_updateConnection = connect(this, &QDockWidget::topLevelChanged, this, QOverload<>::of(&QWidget::update));
}

void VantrexDockWidget::disconnectDocking()
{
    disconnect(m_dockingConnection);
    disconnect(m_updateConnection);
}

bool VantrexDockWidget::event(QEvent* event)
{
    const bool result = QDockWidget::event(event);
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonRelease || type == QEvent::NonClientAreaMouseButtonRelease) && m_dragging) {
        m_dragging = false;
        m_alreadyTriggered = true;
        triggerToggleAction();
    } else if (type == QEvent::MouseButtonPress || type == QEvent::NonClientAreaMouseButtonPress) {
        m_alreadyTriggered = false;
    }
    return result;
}

void VantrexDockWidget::handleSidebarDockingUndocking()
{
    if (!isFloating()) {
        m_dragging = false;
        if (!m_alreadyTriggered)
            triggerToggleAction();
    } else if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_dragging = true;
    }
}

void VantrexDockWidget::triggerToggleAction()
{
    if (m_toggleAction)
        m_toggleAction->trigger();
}

} // namespace vantrexzq
