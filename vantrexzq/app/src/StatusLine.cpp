#include <zqapp/StatusLine.h>

#include <zqapp/AppServices.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Progress.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkintegrationmanager_qt/GLDrawArea.h>
#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkpropertymanager/KernelPropertyInstances.h>
#include <vxsdkpropertymanager/StateChangeEventObservable.h>

#include <vxtoolbox/StateChangeEventInterface.h>
#include <vxtoolbox/StateChangeListenerInterface.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <cctype>

namespace vantrexzq {

namespace {

using vantrex::sdk::integration::GLContextSaveRestore;
using vantrex::sdk::integration::Manager;
using vantrex::sdk::integration::MouseEventInterface;
using vantrex::sdk::styleprops::KernelProperty;
using vantrex::toolbox::StateChangeEventInterface;
using vantrex::toolbox::StateChangeListenerInterface;
using vantrex::toolbox::StateChangeNotifierInterface;

QString qtext(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

std::string upperTrimmed(const std::string& text)
{
    std::string result;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

// 1 when the active XY line plot's X variable is a date, 0 a time, 2
// neither (or no XY line plot).
int xyAxisIsDate()
{
    if (VexUtilDataSetIsAvailable() != TRUE || VexUtilFrameGetPlotType() != 3)
        return 2;
    const VexEntIndex_t count = VexUtilLineMapGetCount();
    for (VexEntIndex_t map = 1; map <= count; ++map) {
        if (VexUtilLineMapIsActive(map) != TRUE)
            continue;
        VexEntIndex_t zone = 0, xVar = 0, yVar = 0;
        int32_t xAxis = 0, yAxis = 0;
        FunctionDependency_e dependency{};
        VexUtilLineMapGetAssignment(map, &zone, &xVar, &yVar, &xAxis, &yAxis, &dependency);
        char* name = nullptr;
        if (xVar <= 0 || VexUtilVarGetName(xVar, &name) != TRUE || !name)
            continue;
        const std::string upper = upperTrimmed(name);
        VexUtilStringDealloc(&name);
        if (upper == "DATE")
            return 1;
        if (upper == "TIME")
            return 0;
    }
    return 2;
}

} // namespace

// ---- running coordinates --------------------------------------------------

struct StatusLineRunningCoordListener::Impl {
    Callback callback;
    SignalConnectionCollection connections;
    bool enabled = false;
    int lastX = 0;
    int lastY = 0;

    void mouseMoved(MouseEventInterface& event)
    {
        const int x = event.x();
        const int y = event.y();
        if (x == lastX && y == lastY)
            return;
        lastX = x;
        lastY = y;
        ZQAppLock lock;
        const double px = VexUtilConvertXPosition(static_cast<CoordSys_e>(4), static_cast<CoordSys_e>(0), x);
        const double py = VexUtilConvertYPosition(static_cast<CoordSys_e>(4), static_cast<CoordSys_e>(0), y);
        std::string xText = coordinateText("X", px);
        const std::string yText = coordinateText("Y", py);
        if (px > 0.0 && xyAxisIsDate() == 1) {
            std::string date = "#ERROR";
            char* out = nullptr;
            const std::string format = plotStyleOptions().dateFormat();
            if (VexUtilFormatTimeDateString(px, format.c_str(), &out) == TRUE && out)
                date = out;
            VexUtilStringDealloc(&out);
            xText += " (" + date + ")";
        }
        if (callback)
            callback(xText, yText);
    }
};

StatusLineRunningCoordListener::StatusLineRunningCoordListener(Callback callback) : m_impl(std::make_unique<Impl>())
{
    m_impl->callback = std::move(callback);
    Impl* impl = m_impl.get();
    m_impl->connections.add(Manager::getInstance().getEventManager().connectMouseMoved(
        [impl](MouseEventInterface& event) { impl->mouseMoved(event); }));
    m_impl->connections.block();
}

StatusLineRunningCoordListener::~StatusLineRunningCoordListener() = default;

void StatusLineRunningCoordListener::setEnabled(bool on)
{
    if (on == m_impl->enabled)
        return;
    m_impl->enabled = on;
    if (on)
        m_impl->connections.unblock();
    else
        m_impl->connections.block();
}

bool StatusLineRunningCoordListener::isEnabled() const
{
    return m_impl->enabled;
}

std::string StatusLineRunningCoordListener::coordinateText(const char* name, double value)
{
    return (boost::format("%1%=%2%") % name % value).str();
}

// ---- status line ----------------------------------------------------------

struct StatusLine::Impl : StateChangeListenerInterface {
    explicit Impl(QWidget* parent)
        : statusBar(parent), coordinates([this](const std::string& x, const std::string& y) { setCoordinateTexts(x, y); }),
          xLabel(&statusBar), yLabel(&statusBar), progressBar(&statusBar), progressLabel(&statusBar),
          stopButton(&statusBar)
    {
        notifier = &vantrex::sdk::integration::StateChangeEventObservable::getInstance();
        notifier->addListener(this);
        const std::array<const char*, 3> names = {"ShowStatusLine", "ShowContinuousStatus", "ShowCoordinates"};
        const std::array<void (Impl::*)(const bool&), 3> handlers = {&Impl::onShowStatusLine,
                                                                    &Impl::onShowContinuousStatus,
                                                                    &Impl::onShowCoordinates};
        const std::array<bool*, 3> flags = {&showStatusLine, &showContinuousStatus, &showCoordinates};
        for (std::size_t i = 0; i < names.size(); ++i) {
            settings[i] = std::make_unique<KernelProperty<bool>>(vantrex::toolbox::StyleValue("Interface", names[i]));
            *flags[i] = settings[i]->value();
            const auto handler = handlers[i];
            settingConnections.add(
                settings[i]->connectSignalValueChanged([this, handler](const bool& value) { (this->*handler)(value); }));
        }
        layOut();
    }

    ~Impl() override
    {
        if (notifier)
            notifier->removeListener(this);
    }

    void layOut()
    {
        const int width = QFontMetrics(xLabel.font()).horizontalAdvance(QStringLiteral("0000000000000000000000"));
        const int height = QFontMetrics(statusBar.font()).height();
        statusBar.setVisible(showStatusLine);
        xLabel.hide();
        yLabel.hide();
        progressBar.hide();
        stopButton.hide();
        xLabel.setFixedWidth(width);
        yLabel.setFixedWidth(width);
        statusBar.addPermanentWidget(&xLabel, 0);
        statusBar.addPermanentWidget(&yLabel, 0);
        statusBar.addPermanentWidget(&progressBar, 1);
        statusBar.addPermanentWidget(&stopButton, 0);
        statusBar.addWidget(&progressLabel, 1);
        progressBar.setFixedHeight(height + 2);
        progressBar.setRange(0, 100);
        progressBar.setFormat(QStringLiteral("%p%"));
        progressLabel.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        progressLabel.hide();
        stopButton.setText(QStringLiteral("Stop"));
        stopButton.setToolTip(QStringLiteral("Click to cancel"));
        QObject::connect(&stopButton, &QPushButton::clicked, [this] { cancel(); });
    }

    bool wanted() const { return showCoordinates && plotTypeAllowsCoordinates && mouseModeAllowsCoordinates; }

    void onShowStatusLine(const bool& value)
    {
        showStatusLine = value;
        if (value) {
            statusBar.clearMessage();
            xLabel.clear();
            yLabel.clear();
            progressLabel.clear();
        }
        statusBar.setVisible(value);
    }

    void onShowContinuousStatus(const bool& value)
    {
        statusBar.clearMessage();
        showContinuousStatus = value;
    }

    void onShowCoordinates(const bool& value)
    {
        showCoordinates = value;
        setCoordinatesVisible(wanted());
    }

    void setCoordinatesVisible(bool on)
    {
        xLabel.clear();
        yLabel.clear();
        xLabel.setVisible(on);
        yLabel.setVisible(on);
        coordinates.setEnabled(on);
    }

    void setCoordinateTexts(const std::string& x, const std::string& y)
    {
        if (!wanted())
            return;
        xLabel.setText(qtext(x));
        yLabel.setText(qtext(y));
    }

    void stateChanged(const StateChangeEventInterface& event, StateChangeNotifierInterface& source) override
    {
        if (event.stateChange() == 15) {
            source.removeListener(this);
            notifier = nullptr;
        }
        if (!showStatusLine || !showCoordinates)
            return;
        if (event.stateChange() == 7 && event.hasStyleParameters() && event.styleParameter(1) == "PlotType") {
            plotTypeAllowsCoordinates = VexUtilFrameGetPlotType() != 1;
        } else if (event.stateChange() == 25) {
            const int mode = event.hasIntegerArgument() ? event.integerArgument() : VexUtilMouseGetCurrentMode();
            mouseModeAllowsCoordinates = mode == 3 || mode == 5 || mode == 6;
        } else {
            return;
        }
        setCoordinatesVisible(wanted());
    }

    void cancel()
    {
        if (!progressActive || cancelRequested)
            return;
        stopButton.setEnabled(false);
        progressLabel.setText(QStringLiteral("Canceling, please wait..."));
        cancelRequested = true;
        if (applicationProgress)
            requestCancel();
        else
            VexUtilInterrupt();
    }

    QStatusBar statusBar;
    StatusLineRunningCoordListener coordinates;
    StateChangeNotifierInterface* notifier = nullptr;
    QLabel xLabel;
    QLabel yLabel;
    QProgressBar progressBar;
    QLabel progressLabel;
    QPushButton stopButton;
    bool showStatusLine = false;
    bool showContinuousStatus = false;
    bool showCoordinates = false;
    bool plotTypeAllowsCoordinates = false;
    bool mouseModeAllowsCoordinates = false;
    bool progressActive = false;
    bool applicationProgress = false;
    bool cancelRequested = false;
    SignalConnectionCollection settingConnections;
    std::array<std::unique_ptr<KernelProperty<bool>>, 3> settings;
    std::string savedMessage;
    std::string savedX;
    std::string savedY;
};

StatusLine::StatusLine(QWidget* parent) : m_impl(std::make_unique<Impl>(parent)) {}

StatusLine::~StatusLine() = default;

QStatusBar* StatusLine::statusBar() const
{
    return &m_impl->statusBar;
}

void StatusLine::beginProgress(bool showStopButton)
{
    beginProgress(true, showStopButton, true);
}

void StatusLine::beginProgress(bool showProgressBar, bool showStop, bool applicationProgress)
{
    GLContextSaveRestore keepContext;
    Impl& d = *m_impl;
    d.savedMessage = utf8(d.statusBar.currentMessage());
    d.savedX = utf8(d.xLabel.text());
    d.savedY = utf8(d.yLabel.text());
    d.xLabel.clear();
    d.yLabel.clear();
    d.xLabel.hide();
    d.yLabel.hide();
    d.coordinates.setEnabled(false);
    d.progressBar.setValue(0);
    d.statusBar.clearMessage();
    d.progressLabel.clear();
    d.progressLabel.setVisible(showProgressBar);
    d.progressBar.setVisible(showProgressBar);
    showStopButton(showStop);
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    d.cancelRequested = false;
    d.progressActive = true;
    d.applicationProgress = applicationProgress;
}

void StatusLine::setProgressText(const std::string& text)
{
    if (!m_impl->cancelRequested)
        m_impl->progressLabel.setText(qtext(text) + QStringLiteral("... "));
}

void StatusLine::endProgress()
{
    GLContextSaveRestore keepContext;
    Impl& d = *m_impl;
    d.progressBar.hide();
    d.stopButton.hide();
    d.setCoordinatesVisible(d.wanted());
    d.statusBar.clearMessage();
    QApplication::restoreOverrideCursor();
    d.progressLabel.hide();
    d.progressActive = false;
    d.applicationProgress = false;
    d.cancelRequested = false;
    d.statusBar.showMessage(qtext(d.savedMessage));
    d.xLabel.setText(qtext(d.savedX));
    d.yLabel.setText(qtext(d.savedY));
}

bool StatusLine::isCancelRequested() const
{
    return m_impl->cancelRequested;
}

void StatusLine::showStopButton(bool on)
{
    m_impl->stopButton.setVisible(on);
    m_impl->stopButton.setEnabled(on);
}

void StatusLine::setStatusLine(const char* text)
{
    GLContextSaveRestore keepContext;
    if (!text) {
        m_impl->statusBar.clearMessage();
        return;
    }
    if (!m_impl->applicationProgress && m_impl->showContinuousStatus)
        m_impl->statusBar.showMessage(QString::fromUtf8(text));
}

void StatusLine::progressMonitorStart(bool showProgressBar, bool interruptible)
{
    beginProgress(showProgressBar, interruptible, false);
}

void StatusLine::progressMonitorFinish()
{
    endProgress();
}

void StatusLine::progressMonitorUpdate(int percent)
{
    GLContextSaveRestore keepContext;
    m_impl->progressBar.setValue(percent);
}

bool StatusLine::coordinatesShown() const
{
    return m_impl->coordinates.isEnabled();
}

std::string StatusLine::xText() const
{
    return utf8(m_impl->xLabel.text());
}

std::string StatusLine::yText() const
{
    return utf8(m_impl->yLabel.text());
}

std::string StatusLine::progressText() const
{
    return utf8(m_impl->progressLabel.text());
}

std::string StatusLine::statusMessage() const
{
    return utf8(m_impl->statusBar.currentMessage());
}

bool StatusLine::progressActive() const
{
    return m_impl->progressActive;
}

void StatusLine::cancel()
{
    m_impl->cancel();
}

} // namespace vantrexzq
