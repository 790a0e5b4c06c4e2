#include <zqcore/RuntimeValues.h>
#include <zqcore/VexUtilSDK.h>

#include <vxsdkcommon/AppLock.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <map>

namespace vantrexzq {

RedrawSuspender::RedrawSuspender(bool withWaitState)
{
    m_enabled = VexEngIsInitialized() == TRUE && VexUtilMacroIsBatchModeActive() != TRUE;
    if (withWaitState)
        m_waitState = std::make_unique<vantrex::sdk::WaitState>();
    if (m_enabled) {
        m_suspended = true;
        switchDrawing();
    }
}

RedrawSuspender::~RedrawSuspender()
{
    if (m_enabled && m_suspended) {
        m_suspended = false;
        switchDrawing();
    }
    m_waitState.reset();
}

void RedrawSuspender::suspend()
{
    if (m_suspended)
        return;
    m_suspended = true;
    switchDrawing();
}

void RedrawSuspender::resume()
{
    if (!m_suspended)
        return;
    m_suspended = false;
    switchDrawing();
}

void RedrawSuspender::toggle()
{
    m_suspended = !m_suspended;
    switchDrawing();
}

void RedrawSuspender::switchDrawing()
{
    vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Allow);
    VexUtilDrawGraphics(m_suspended ? FALSE : TRUE);
}

namespace {

const std::map<LoadGridDialogSettings::Key, LoadGridDialogSettings::Entry>& settingsTable()
{
    static const std::map<LoadGridDialogSettings::Key, LoadGridDialogSettings::Entry> table = {
        {LoadGridDialogSettings::AutoAppendRft,
         {QStringLiteral("LoadGridDialog") + QStringLiteral("/AutoAppendRft"), QVariant(true)}},
    };
    return table;
}

int g_currentPlotKind = 0;
int g_activePanelKind = 0;

} // namespace

LoadGridDialogSettings::LoadGridDialogSettings() : m_settings(std::make_unique<QSettings>()) {}

LoadGridDialogSettings::~LoadGridDialogSettings() = default;

LoadGridDialogSettings::Entry LoadGridDialogSettings::entry(Key key)
{
    return settingsTable().at(key);
}

QVariant LoadGridDialogSettings::value(Key key) const
{
    const Entry e = entry(key);
    return m_settings->value(e.first, e.second);
}

void LoadGridDialogSettings::setValue(Key key, const QVariant& value)
{
    m_settings->setValue(entry(key).first, value);
}

void setCurrentPlotKind(int kind)
{
    g_currentPlotKind = kind;
}

int currentPlotKind()
{
    return g_currentPlotKind;
}

void setActivePanelKind(int kind)
{
    g_activePanelKind = kind;
}

int activePanelKind()
{
    return g_activePanelKind;
}

VexUtilSDK& vexUtilSDK()
{
    static VexUtilSDK instance;
    return instance;
}

int animationKindForPlotKind(int plotKind)
{
    switch (plotKind) {
    case 1:
    case 4: return 1;
    case 2: return 2;
    case 3: return 3;
    case 6: return 5;
    case 8: return 4;
    case 10:
    case 11: return 6;
    default: return 0;
    }
}

} // namespace vantrexzq
