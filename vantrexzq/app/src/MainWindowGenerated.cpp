#include <zqapp/MainWindowGenerated.h>

#include "SidebarActions.h"
#include "SidebarPages.h"

#include <zqapp/AppServices.h>

#include <zqcoreui/KeyFrameDockWidget.h>
#include <zqcoreui/VantrexDockWidget.h>
#include <zqcoreui/VantrexSpinBox.h>

#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxsdkbase/VexUtil.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <string>

using vantrex::sdk::integration::Manager;
using vantrex::sdk::integration::OnIdleListenerInterface;
using vantrex::sdk::integration::OnIdleObservableInterface;

QWidget* MainWindowForm::widget(const char* objectName) const
{
    const QString name = QString::fromLatin1(objectName);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]->objectName() == name)
            return pages[i];
        for (QWidget* control : controls[i]) {
            if (control->objectName() == name)
                return control;
        }
    }
    return nullptr;
}

namespace {

std::string nameOf(const QObject* object)
{
    return object->objectName().toStdString();
}

bool updateInProgress()
{
    return vantrexzq::classicInterface().isWidgetUpdateInProgress();
}

// The control kind: the part between the role and the sidebar suffix.
QString kindOf(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char('_'));
    return parts.size() >= 3 ? parts[parts.size() - 2] : QString();
}

} // namespace

// The deferred callbacks of the option menus and lists (one pending request
// of each), and the dispatch of a button with the focus rule.
struct MainWindowGenerated::Dispatch {
    struct PendingOption : OnIdleListenerInterface {
        std::string control;
        int value = 0;
        void onIdle(OnIdleObservableInterface& source) override
        {
            source.removeOnIdleListener(this);
            const std::string name = control;
            control.clear();
            if (!name.empty())
                vantrexzq::classicInterface().optionCallback(name, value);
        }
    };
    struct PendingList : OnIdleListenerInterface {
        QListWidget* list = nullptr;
        std::string control;
        void onIdle(OnIdleObservableInterface& source) override
        {
            if (QApplication::mouseButtons() != Qt::NoButton)
                return;
            source.removeOnIdleListener(this);
            QListWidget* widget = list;
            const std::string name = control;
            list = nullptr;
            control.clear();
            if (!widget)
                return;
            std::vector<int> rows;
            for (int row = 0; row < widget->count(); ++row) {
                if (widget->item(row)->isSelected())
                    rows.push_back(row + 1);
            }
            rows.push_back(0);
            vantrexzq::classicInterface().listCallback(name, rows);
        }
    };

    PendingOption option;
    PendingList list;

    static OnIdleObservableInterface* idle()
    {
        try {
            return &Manager::getInstance().getEventManager();
        } catch (const std::exception&) {
            return nullptr; // no engine: nothing is deferred
        }
    }

    ~Dispatch()
    {
        if (OnIdleObservableInterface* observable = idle()) {
            observable->removeOnIdleListener(&option);
            observable->removeOnIdleListener(&list);
        }
    }

    void optionChanged(const std::string& control, int index)
    {
        if (index < 0 || updateInProgress())
            return;
        VexUtilInterrupt();
        option.control = control;
        option.value = index + 1;
        if (OnIdleObservableInterface* observable = idle())
            observable->addOnIdleListener(&option);
    }

    void listChanged(QListWidget* widget)
    {
        if (updateInProgress())
            return;
        list.list = widget;
        list.control = nameOf(widget);
        if (OnIdleObservableInterface* observable = idle())
            observable->addOnIdleListener(&list);
    }

    static void buttonReleased(QWidget* button)
    {
        if (updateInProgress())
            return;
        QWidget* focus = QApplication::focusWidget();
        const bool textHasFocus = focus
                                  && (qobject_cast<QLineEdit*>(focus) || qobject_cast<vantrexzq::VantrexSpinBox*>(focus)
                                      || qobject_cast<QPlainTextEdit*>(focus));
        if (textHasFocus)
            button->setFocus();
        vantrexzq::classicInterface().buttonCallback(nameOf(button));
        if (textHasFocus)
            focus->setFocus();
    }

    static void direct(QWidget* control, int value)
    {
        if (!updateInProgress())
            vantrexzq::form::runSidebarAction(control, value);
    }
};

namespace {

void enterPage(int index)
{
    vantrexzq::classicInterface().enterSidebarPage(index);
}

void leavePage(int index)
{
    vantrexzq::classicInterface().leaveSidebarPage(index);
}

} // namespace

MainWindowGenerated::MainWindowGenerated()
    : QMainWindow(nullptr), ui(std::make_unique<MainWindowForm>()), m_dispatch(std::make_unique<Dispatch>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    resize(350, 782);
    setWindowTitle(QStringLiteral("MainWindow"));
    MainWindowForm& form = *ui;
    form.centralwidget = new QWidget(this);
    form.centralwidget->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(form.centralwidget);

    form.VantrexSidebar = new vantrexzq::VantrexDockWidget(this);
    form.VantrexSidebar->setObjectName(QStringLiteral("VantrexSidebar"));
    form.VantrexSidebar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    form.VantrexSidebar->setMinimumSize(330, 662);
    form.VantrexSidebar->setFloating(false);
    form.VantrexSidebar->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                                     | QDockWidget::DockWidgetFloatable);
    form.VantrexSidebar->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    form.VantrexSidebar->setWindowTitle(QStringLiteral("Plot Controls"));
    form.dockWidgetContents = new QWidget;
    form.dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    form.dockWidgetContents->setMaximumSize(16777215, 16777215);
    auto* grid = new QGridLayout(form.dockWidgetContents);
    grid->setObjectName(QStringLiteral("gridLayout_12"));
    grid->setContentsMargins(0, 0, 0, 0);
    form.sidebarStackedWidget = new QStackedWidget(form.dockWidgetContents);
    form.sidebarStackedWidget->setObjectName(QStringLiteral("sidebarStackedWidget"));
    form.sidebarStackedWidget->setMaximumSize(8777215, 16777215);
    grid->addWidget(form.sidebarStackedWidget, 0, 0);

    using Builder = vantrexzq::form::BuiltPage (*)();
    const Builder builders[kSidebarPageCount] = {
        &vantrexzq::form::buildCustomEntitiesPage, &vantrexzq::form::buildXYCustomPage,
        &vantrexzq::form::buildPaperLayoutPage,    &vantrexzq::form::buildRftPage,
        &vantrexzq::form::buildXYFreestylePage,    &vantrexzq::form::buildXYEntitiesPage,
        &vantrexzq::form::buildHistoryMatchPage,   &vantrexzq::form::buildFlowTablesPage,
        &vantrexzq::form::buildCompletionsPage,    &vantrexzq::form::buildXYSubsetsPage,
        &vantrexzq::form::buildBlankPage};
    for (Builder build : builders) {
        vantrexzq::form::BuiltPage page = build();
        form.sidebarStackedWidget->addWidget(page.page);
        form.pages.push_back(page.page);
        form.controls.push_back(std::move(page.controls));
    }
    form.VantrexSidebar->setWidget(form.dockWidgetContents);
    addDockWidget(Qt::LeftDockWidgetArea, form.VantrexSidebar);

    form.key_frame_dock_widget = new vantrexzq::KeyFrameDockWidget(this);
    form.key_frame_dock_widget->setObjectName(QStringLiteral("key_frame_dock_widget"));
    form.key_frame_dock_widget->setMinimumSize(80, 22);
    form.key_frame_dock_widget->setFloating(false);
    form.key_frame_dock_widget->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    form.key_frame_dock_widget->setWindowTitle(QStringLiteral("Key Frame Animation"));
    addDockWidget(Qt::TopDockWidgetArea, form.key_frame_dock_widget);

    form.sidebarStackedWidget->setCurrentIndex(2);
    connectControls();
    for (int index = 0; index < kSidebarPageCount; ++index) {
        m_pageEnterCallbacks[index] = &enterPage;
        m_pageLeaveCallbacks[index] = &leavePage;
    }
}

MainWindowGenerated::~MainWindowGenerated() = default;

void MainWindowGenerated::connectControls()
{
    connect(ui->sidebarStackedWidget, &QStackedWidget::currentChanged, this,
            &MainWindowGenerated::on_sidebarStackedWidget_currentChanged);
    Dispatch* dispatch = m_dispatch.get();
    for (const std::vector<QWidget*>& page : ui->controls) {
        for (QWidget* control : page) {
            const QString kind = kindOf(control->objectName());
            const std::string name = nameOf(control);
            if (kind == QLatin1String("BTN") || kind == QLatin1String("BB")) {
                auto* button = qobject_cast<QAbstractButton*>(control);
                if (button->isCheckable())
                    connect(button, &QAbstractButton::toggled, this,
                            [button](bool on) { Dispatch::direct(button, on ? 1 : 0); });
                else
                    connect(button, &QAbstractButton::released, this, [button] { Dispatch::buttonReleased(button); });
            } else if (kind == QLatin1String("TOG")) {
                auto* toggle = qobject_cast<QAbstractButton*>(control);
                if (name == "ShowSource_TOG_S8") {
                    connect(toggle, &QAbstractButton::toggled, this, [name](bool on) {
                        if (!updateInProgress())
                            vantrexzq::classicInterface().optionCallback(name, on ? 1 : 0);
                    });
                } else {
                    connect(toggle, &QAbstractButton::toggled, this,
                            [toggle](bool on) { Dispatch::direct(toggle, on ? 1 : 0); });
                }
            } else if (kind == QLatin1String("OPT")) {
                connect(qobject_cast<QComboBox*>(control), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                        [dispatch, name](int index) { dispatch->optionChanged(name, index); });
            } else if (kind == QLatin1String("SLST") || kind == QLatin1String("MLST")) {
                auto* list = qobject_cast<QListWidget*>(control);
                connect(list, &QListWidget::itemSelectionChanged, this, [dispatch, list] { dispatch->listChanged(list); });
            } else if (kind == QLatin1String("TF")) {
                auto* edit = qobject_cast<QLineEdit*>(control);
                connect(edit, &QLineEdit::editingFinished, this, [edit] { Dispatch::direct(edit, 0); });
            } else if (kind == QLatin1String("TFS")) {
                auto* spin = qobject_cast<QAbstractSpinBox*>(control);
                connect(spin, &QAbstractSpinBox::editingFinished, this, [spin] { Dispatch::direct(spin, 0); });
            } else if (kind == QLatin1String("TAB")) {
                auto* tabs = qobject_cast<QTabWidget*>(control);
                connect(tabs, &QTabWidget::currentChanged, this, [tabs](int index) { Dispatch::direct(tabs, index); });
            }
        }
    }
}

void MainWindowGenerated::on_sidebarStackedWidget_currentChanged(int index)
{
    const auto leave = m_pageLeaveCallbacks.find(m_currentSidebarPage);
    if (leave != m_pageLeaveCallbacks.end())
        leave->second(m_currentSidebarPage);
    m_currentSidebarPage = index;
    const auto enter = m_pageEnterCallbacks.find(index);
    if (enter != m_pageEnterCallbacks.end())
        enter->second(index);
}
