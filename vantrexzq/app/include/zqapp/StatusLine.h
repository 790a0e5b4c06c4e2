#pragma once
// The main window's status line: the engine's status texts, the progress of
// the engine's and the program's long operations (bar, text and a Stop
// button that cancels), and the running plot coordinates of the pointer,
// each shown or hidden by the engine's "Interface" settings ShowStatusLine,
// ShowContinuousStatus and ShowCoordinates. It is the engine's
// progress-status service and the progress monitor's status line. Main
// thread.

#include <zqcore/Progress.h>

#include <vxsdkintegrationmanager/services/ProgressStatusService.h>

#include <functional>
#include <memory>
#include <string>

class QStatusBar;
class QWidget;

namespace vantrexzq {

// Turns the pointer's moves over the drawing area into "X=..." and "Y=..."
// texts (with the date of a date axis); silent until enabled.
class StatusLineRunningCoordListener {
public:
    using Callback = std::function<void(const std::string& xText, const std::string& yText)>;
    explicit StatusLineRunningCoordListener(Callback callback);
    ~StatusLineRunningCoordListener();
    void setEnabled(bool on);
    bool isEnabled() const;
    // The texts of a plot position: "X=%g" (with " (<date>)" when dateAxis
    // and x > 0) and "Y=%g".
    static std::string coordinateText(const char* name, double value);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class StatusLine : public virtual vantrex::sdk::integration::services::ProgressStatusServiceAbstract,
                   public StatusLineInterface {
public:
    explicit StatusLine(QWidget* parent);
    ~StatusLine() override;

    QStatusBar* statusBar() const;

    void beginProgress(bool showStopButton);
    void beginProgress(bool showProgressBar, bool showStopButton, bool applicationProgress) override;
    void setProgressText(const std::string& text) override;
    void endProgress() override;
    void setProgressPercent(int percent) override { progressMonitorUpdate(percent); }
    bool isCancelRequested() const;
    void showStopButton(bool on);

    // The engine's side.
    void setStatusLine(const char* text) override;
    void progressMonitorStart(bool showProgressBar, bool interruptible) override;
    void progressMonitorFinish() override;
    void progressMonitorUpdate(int percent) override;

    // What the status line shows, for its owner and tests.
    bool coordinatesShown() const;
    std::string xText() const;
    std::string yText() const;
    std::string progressText() const;
    std::string statusMessage() const;
    bool progressActive() const;
    // The Stop button's click.
    void cancel();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace vantrexzq
