#include <zqapp/Adapters.h>

#include <zqapp/MainWindow.h>
#include <zqapp/StatusLine.h>

#include <zqcoreui/WidgetHelpers.h>

#include <uicore/ProgressBarInterface.h>
#include <uicore_qt/MainWindow.h>
#include <uicore_qt/OverrideCursor.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

MessageBoxDialog::MessageBoxDialog(QMessageBox::Icon icon, const std::string& text,
                                   QMessageBox::StandardButtons buttons)
    : QMessageBox(vantrex::ui::findMainWindow(false))
{
    setModal(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setIcon(icon);
    setWindowTitle(QStringLiteral("Vantrex ZQ"));
    setText(QString::fromStdString(text));
    setStandardButtons(buttons);
}

MessageBoxDialog::~MessageBoxDialog() = default;

int MessageBoxDialog::exec()
{
    vantrex::ui::OverrideCursor arrow(Qt::ArrowCursor);
    return QDialog::exec();
}

namespace {

class ZQProgressBar : public vantrex::ui::ProgressBarInterface {
public:
    ZQProgressBar()
    {
        m_batch = VexUtilMacroIsBatchModeActive() == TRUE;
        if (auto* window = qobject_cast<MainWindow*>(getQtMainWindow()))
            m_statusLine = window->statusLine();
        if (!m_statusLine)
            m_batch = true;
    }
    void start(const std::string& text) override
    {
        if (m_batch)
            return;
        m_statusLine->beginProgress(true, true, true);
        m_statusLine->setProgressText(text);
        m_text = text;
    }
    void end() override
    {
        if (m_batch)
            return;
        m_statusLine->progressMonitorUpdate(100);
        m_statusLine->progressMonitorFinish();
    }
    void setText(const std::string& text) override
    {
        if (m_batch || text == m_text)
            return;
        m_statusLine->setProgressText(text);
        m_text = text;
    }
    void setValue(int value, int) override
    {
        if (m_batch || value == m_lastValue)
            return;
        m_statusLine->progressMonitorUpdate(value);
        m_lastValue = value;
    }
    bool isCancelled() override { return !m_batch && m_statusLine->isCancelRequested(); }

private:
    bool m_batch = false;
    StatusLine* m_statusLine = nullptr;
    int m_lastValue = 0;
    std::string m_text;
};

} // namespace

std::unique_ptr<vantrex::ui::TaskProgress> makeTaskProgress(const std::string& text, long long numberOfSteps)
{
    std::shared_ptr<vantrex::ui::ProgressBarInterface> bar = std::make_shared<ZQProgressBar>();
    auto task = std::make_unique<vantrex::ui::TaskProgress>(bar, numberOfSteps);
    task->text(text);
    return task;
}

} // namespace vantrexzq
