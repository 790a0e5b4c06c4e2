#include <zqapp/MacroRunner.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>

#include <vxsdkbase/VexUtil.h>

#include <vector>

namespace vantrexzq {

MacroRunnerListenerInterface::~MacroRunnerListenerInterface() = default;
MacroFileRunnerInterface::~MacroFileRunnerInterface() = default;

EngineMacroRunner::EngineMacroRunner() = default;
EngineMacroRunner::~EngineMacroRunner() = default;

bool EngineMacroRunner::run(const std::string& macroFilePath)
{
    const std::vector<MacroRunnerListenerInterface*> before(m_listeners.begin(), m_listeners.end());
    for (MacroRunnerListenerInterface* listener : before) {
        if (m_listeners.count(listener))
            listener->beforeMacroRun(macroFilePath);
    }
    bool ok = false;
    ++m_running;
    {
        ZQAppLock lock;
        ok = VexUtilMacroRunFile(macroFilePath.c_str()) == TRUE;
    }
    --m_running;
    const std::vector<MacroRunnerListenerInterface*> after(m_listeners.begin(), m_listeners.end());
    for (MacroRunnerListenerInterface* listener : after) {
        if (m_listeners.count(listener))
            listener->afterMacroRun();
    }
    return ok;
}

void EngineMacroRunner::addListener(MacroRunnerListenerInterface* listener)
{
    if (listener)
        m_listeners.insert(listener);
}

void EngineMacroRunner::removeListener(MacroRunnerListenerInterface* listener)
{
    m_listeners.erase(listener);
}

} // namespace vantrexzq

namespace vantrexzq {

MacroFileRunnerInterface& macroFileRunner()
{
    static EngineMacroRunner runner;
    return runner;
}

} // namespace vantrexzq
