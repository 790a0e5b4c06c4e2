#include <zqapp/DrawAreaFactory.h>

#include <zqapp/AppServices.h>

#include <vxsdkintegrationmanager_qt/GLDrawArea.h>

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

GLDrawAreaFactory::GLDrawAreaFactory(vantrex::sdk::integration::GLDrawArea* drawArea) : m_drawArea(drawArea) {}

GLDrawAreaFactory::~GLDrawAreaFactory() = default;

vantrex::sdk::integration::GLDrawAreaInterface* GLDrawAreaFactory::createGLDrawArea(const vantrex::toolbox::StringList&)
{
    return m_drawArea;
}

// Records a widget's visibility and hides it; gives it back when destroyed.
struct MacroPlaybackUIHider::HiddenWidget {
    HiddenWidget(QWidget* w, const bool* quit) : widget(w), wasVisible(w->isVisible()), quitting(quit)
    {
        if (!isQuitting())
            widget->setVisible(false);
    }
    ~HiddenWidget()
    {
        if (!isQuitting())
            widget->setVisible(wasVisible);
    }
    bool isQuitting() const { return quitting && *quitting; }

    QWidget* widget;
    bool wasVisible;
    const bool* quitting;
};

MacroPlaybackUIHider::MacroPlaybackUIHider(const std::vector<QWidget*>& widgets,
                                           vantrexzq::MacroFileRunnerInterface& runner, const bool* quitting)
    : m_widgets(widgets), m_runner(runner), m_quitting(quitting)
{
    m_runner.addListener(this);
}

MacroPlaybackUIHider::~MacroPlaybackUIHider()
{
    m_runner.removeListener(this);
    // Widgets hidden by a run in progress stay hidden.
    for (std::unique_ptr<HiddenWidget>& record : m_hidden)
        record->quitting = &kStayHidden;
}

const bool MacroPlaybackUIHider::kStayHidden = true;

void MacroPlaybackUIHider::beforeMacroRun(const std::string&)
{
    vantrexzq::classicInterface().closeDialogsForNewData();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    for (QWidget* widget : m_widgets)
        m_hidden.push_back(std::make_unique<HiddenWidget>(widget, m_quitting));
}

void MacroPlaybackUIHider::afterMacroRun()
{
    QGuiApplication::restoreOverrideCursor();
    for (std::unique_ptr<HiddenWidget>& record : m_hidden)
        record.reset();
    m_hidden.clear();
}
