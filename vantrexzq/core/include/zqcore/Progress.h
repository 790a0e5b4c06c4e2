#pragma once
// Progress of long loops on the main thread, the process-wide cancel flag
// and the event pump.
//
// The event pump thread only raises a tick every 250 ms. A ProgressMonitor
// shows the loop's percentage in the registered status line and, when the
// tick is up, lets Qt process pending events under the engine lock (at most
// once per tick however often it is updated); that is how a click on the
// stop button reaches the program during the loop. Without a registered
// status line (batch mode) monitors still count and report the cancel flag,
// which then never rises. Monitors are not nested: making or destroying one
// clears the cancel flag.
//
// Event processing is never entered again from inside itself: a long loop
// started by an event that a pump pass delivers counts on without pumping
// until it ends (isPumpingEvents tells actions that they were started that
// way).

#include <zqcore/zqcore_export.h>

#include <uicore/ProgressBarInterface.h>

#include <cstdint>
#include <memory>
#include <string>

namespace vantrexzq {

// The progress part of the main window's status line.
class ZQCORE_EXPORT StatusLineInterface {
public:
    virtual ~StatusLineInterface();
    // Saves and clears the status texts, resets the bar, shows the bar and
    // the stop button as asked and the wait cursor; cancelRaisesFlag makes
    // the stop button raise this program's cancel flag (requestCancel)
    // instead of interrupting the engine.
    virtual void beginProgress(bool showProgress, bool showCancel, bool cancelRaisesFlag) = 0;
    virtual void endProgress() = 0;
    virtual void setProgressPercent(int percent) = 0;
    // Shows the text followed by "... ".
    virtual void setProgressText(const std::string& text) = 0;
};

// ---- event pump -----------------------------------------------------------

ZQCORE_EXPORT void startEventPumpThread();
// Stops the thread (waits for it) and clears the tick.
ZQCORE_EXPORT void stopEventPumpThread();
ZQCORE_EXPORT bool eventPumpTickRaised();
ZQCORE_EXPORT void clearEventPumpTick();
// Processes all pending Qt events under the engine lock; does nothing when
// called from inside such a pass, or without a Qt application.
ZQCORE_EXPORT void processEventsUnderLock();
// True while processEventsUnderLock delivers events.
ZQCORE_EXPORT bool isPumpingEvents();

// ---- progress -------------------------------------------------------------

// Registers the status line every monitor uses (null: none).
ZQCORE_EXPORT void setStatusLineForProgress(StatusLineInterface* statusLine);
ZQCORE_EXPORT void requestCancel();
ZQCORE_EXPORT bool isCancelRequested();

class ZQCORE_EXPORT ProgressMonitor {
public:
    ~ProgressMonitor();
    ProgressMonitor(const ProgressMonitor&) = delete;
    ProgressMonitor& operator=(const ProgressMonitor&) = delete;

    // Stores the position and shows position * 100 / total (truncated,
    // clamped to 0..100; a total of 0 or below counts as 0 %); pumps events
    // when the tick is up. Returns the cancel flag. A percentage of 0 is
    // neither shown nor followed by event processing.
    bool update(std::int64_t position);
    // Do nothing once cancelled.
    void setProgress(std::int64_t position);
    void advance(std::int64_t step);
    // True at once when cancelled, else the result of update.
    bool setProgressChecked(std::int64_t position);
    bool isCancelled();
    void setText(const std::string& text);

    std::int64_t total() const;
    std::int64_t current() const;

private:
    friend std::unique_ptr<ProgressMonitor> makeProgressMonitor(const std::string&, std::int64_t, bool);
    explicit ProgressMonitor(std::int64_t total);

    struct State;
    std::unique_ptr<State> m_state;
};

// Clears the cancel flag, begins progress in the status line (with the stop
// button raising the cancel flag when showCancel) and processes pending
// events once so that the bar is painted before the loop.
ZQCORE_EXPORT std::unique_ptr<ProgressMonitor> makeProgressMonitor(const std::string& text, std::int64_t total,
                                                                   bool showCancel);

// The key-frame animation's progress.
class ZQCORE_EXPORT KeyFrameProgressBarInterface {
public:
    virtual void start(int total, bool showCancel) = 0;
    virtual void finish() = 0;
    virtual void setValue(int value) = 0;
    virtual int value() const = 0;
    virtual bool isCancelled() = 0;
    virtual ~KeyFrameProgressBarInterface();
};

class ZQCORE_EXPORT ZQKeyFrameProgressBar : public KeyFrameProgressBarInterface {
public:
    ZQKeyFrameProgressBar();
    ~ZQKeyFrameProgressBar() override;

    // A monitor "Key Frame Progress" in place of the one held.
    void start(int total, bool showCancel) override;
    void finish() override;
    // Stored in every case; shown unless cancelled (and while running).
    void setValue(int value) override;
    int value() const override;
    bool isCancelled() override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A progress bar that shows nothing and is never cancelled.
class ZQCORE_EXPORT ZqModalProgressDialog : public vantrex::ui::ProgressBarInterface {
public:
    ZqModalProgressDialog();
    ~ZqModalProgressDialog() override;

    void start(const std::string& label) override;
    void end() override;
    void setText(const std::string& label) override;
    void setValue(int value, int maximum) override;
    bool isCancelled() override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace vantrexzq
