#pragma once
// Small process-wide services of the main program: redraw suspension, the
// grid loading dialog's settings, and values with plain accessors (current
// plot kind, active control-panel kind, the engine-API adapter). Main
// thread.

#include <zqcore/zqcore_export.h>

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

namespace vantrex {
namespace sdk {
class WaitState;
}
} // namespace vantrex

namespace vantrexzq {

class VexUtilSDK;

// Stops the engine from drawing while a batch of changes is made (only when
// the engine is initialised and not in batch mode), optionally showing its
// busy state; drawing resumes when the object goes, also on an exception.
class ZQCORE_EXPORT RedrawSuspender {
public:
    explicit RedrawSuspender(bool withWaitState);
    ~RedrawSuspender();
    RedrawSuspender(const RedrawSuspender&) = delete;
    RedrawSuspender& operator=(const RedrawSuspender&) = delete;

    // These act on the suspended mark whether or not the suspender is
    // enabled.
    void suspend();
    void resume();
    void toggle();

    bool isEnabled() const { return m_enabled; }
    bool isSuspended() const { return m_suspended; }

private:
    void switchDrawing();

    bool m_enabled = false;
    bool m_suspended = false;
    std::unique_ptr<vantrex::sdk::WaitState> m_waitState;
};

// The settings of the grid loading dialog, with fixed keys and defaults.
class ZQCORE_EXPORT LoadGridDialogSettings {
public:
    enum Key { AutoAppendRft };
    using Entry = std::pair<QString, QVariant>;

    LoadGridDialogSettings();
    ~LoadGridDialogSettings();

    static Entry entry(Key key);
    QVariant value(Key key) const;
    void setValue(Key key, const QVariant& value);

private:
    std::unique_ptr<QSettings> m_settings;
};

// ---- process-wide values --------------------------------------------------

ZQCORE_EXPORT void setCurrentPlotKind(int kind);
ZQCORE_EXPORT int currentPlotKind();
ZQCORE_EXPORT void setActivePanelKind(int kind);
ZQCORE_EXPORT int activePanelKind();

// The engine-API adapter, made on first use (the same one every time).
ZQCORE_EXPORT VexUtilSDK& vexUtilSDK();

// The animation kind of a plot kind: 1 and 4 give 1, 2 gives 2, 3 gives 3,
// 6 gives 5, 8 gives 4, 10 and 11 give 6, every other kind 0.
ZQCORE_EXPORT int animationKindForPlotKind(int plotKind);

} // namespace vantrexzq
