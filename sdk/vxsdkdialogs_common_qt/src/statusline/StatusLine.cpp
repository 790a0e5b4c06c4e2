#include <vxsdkdialogs_common_qt/statusline/StatusLine.h>
#include <vxsdkdialogs_common_qt/statusline/StatusLinePropertiesManager.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager/ScopedExitAction.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkintegrationmanager_qt/StopButton.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>

#include <functional>
#include <memory>

namespace vantrex {
namespace dialogs {
namespace common {

namespace pm = vantrex::sdk::ui::propertymanager;


class StatusLine::Impl {
public:
    Impl(StatusLine& statusBar, QMainWindow& mainWindow) : mainWindow(&mainWindow), statusBar(&statusBar)
    {
        coordinates1 = new QLabel(QString(), &statusBar);
        coordinates2 = new QLabel(QString(), &statusBar);
        stop = new QPushButton(QStringLiteral("Stop"), &statusBar);
        statusBar.setSizeGripEnabled(false);
        statusBar.addPermanentWidget(coordinates1, 0);
        statusBar.addPermanentWidget(coordinates2, 0);
        progress = new QProgressBar(&statusBar);
        statusBar.addPermanentWidget(progress, 0);
        statusBar.addPermanentWidget(stop, 0);

        stopButton = boost::make_shared<vantrex::sdk::integration::StopButton>(stop);
        events().registerStopButton(stopButton);
        auto button = stopButton;
        exitAction = std::make_unique<ScopedExitAction>([button] {
            try {
                events().unRegisterStopButton(button);
            } catch (const std::exception&) {
                // The engine has stopped: nothing is registered any more.
            }
        });
        connections.add(vantrex::sdk::integration::Manager::getInstance().connectEngineShutdownInitiated(
            [this] { exitAction.reset(); }));

        coordinates1->setFixedWidth(150);
        coordinates2->setFixedWidth(150);
        progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

        properties = new pm::StatusLinePropertiesGenerated(vantrex::toolbox::StringList());
        manager = new StatusLinePropertiesManager(*properties);

        connections.add(manager->getStatusLineText()->connectSignalValueChanged([this](const std::string&) {
            this->statusBar->showMessage(QString(manager->getStatusLineText()->value().c_str()), 0);
        }));
        connections.add(manager->getCoordinatesText1()->connectSignalValueChanged(
            [this](const std::string&) { coordinates1->setText(QString(manager->getCoordinatesText1()->value().c_str())); }));
        connections.add(manager->getCoordinatesText2()->connectSignalValueChanged(
            [this](const std::string&) { coordinates2->setText(QString(manager->getCoordinatesText2()->value().c_str())); }));
        connections.add(manager->getProgressPercent()->connectSignalValueChanged(
            [this](const int&) { progress->setValue(manager->getProgressPercent()->value()); }));
        QObject::connect(stop, SIGNAL(clicked(bool)), &statusBar, SLOT(onStopButtonPress()));

        showWhile(manager->getStatusLineRelevance(), {this->statusBar});
        showWhile(manager->getCoordinatesRelevance(), {coordinates1, coordinates2});
        showWhile(manager->getProgressBarRelevance(), {progress});
        showWhile(manager->getStopButtonRelevance(), {stop});
    }

    ~Impl()
    {
        exitAction.reset();
        connections.clear();
        stopButton.reset();
        relevanceConnections.clear();
        delete manager;
        delete properties;
    }

    static vantrex::sdk::integration::EventManagerInterface& events()
    {
        return vantrex::sdk::integration::Manager::getInstance().getEventManager();
    }

    void showWhile(const StatusLinePropertiesManager::Relevance& relevance, std::vector<QWidget*> widgets)
    {
        auto apply = [relevance, widgets] {
            const bool on = relevance->isRelevant();
            for (QWidget* w : widgets)
                w->setVisible(on);
        };
        relevanceConnections.add(relevance->connectToRelevanceChanged(apply));
        apply();
    }

    QMainWindow* mainWindow;
    StatusLine* statusBar;
    QLabel* coordinates1 = nullptr;
    QLabel* coordinates2 = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* stop = nullptr;
    boost::shared_ptr<vantrex::sdk::integration::StopButton> stopButton;
    SignalConnectionCollection connections;
    SignalConnectionCollection relevanceConnections;
    std::unique_ptr<ScopedExitAction> exitAction;
    pm::StatusLinePropertiesGenerated* properties = nullptr;
    StatusLinePropertiesManager* manager = nullptr;
};

StatusLine* StatusLine::getInstance(QMainWindow& mainWindow)
{
    static StatusLine* instance = new StatusLine(mainWindow);
    return instance;
}

StatusLine::StatusLine(QMainWindow& mainWindow) : QStatusBar(nullptr), m_impl(nullptr)
{
    m_impl = new Impl(*this, mainWindow);
    mainWindow.installEventFilter(this);
}

StatusLine::~StatusLine()
{
    delete m_impl;
}

StatusLinePropertiesManager& StatusLine::propertiesManager() const
{
    return *m_impl->manager;
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event)
{
    // Events of the status bar's own children may come while it is built.
    if (!m_impl || watched != m_impl->mainWindow)
        return QStatusBar::eventFilter(watched, event);
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
        const std::string text = m_impl->manager->getStatusLineText()->value();
        if (!text.empty())
            QCoreApplication::postEvent(this, new QStatusTipEvent(QString(text.c_str())), Qt::NormalEventPriority);
    }
    return false;
}

void StatusLine::onStopButtonPress()
{
    VexUtilInterrupt();
}

} // namespace common
} // namespace dialogs
} // namespace vantrex
