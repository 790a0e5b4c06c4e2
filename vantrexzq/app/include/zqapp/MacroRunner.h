#pragma once
// The runner of macro files as the start-up, the drop of files and the main
// window use it: runs a file on the engine and tells its listeners before and
// after. The program's full runner (recent macros, its own commands) comes
// with the macro language; EngineMacroRunner runs the file on the engine
// alone.

#include <set>
#include <string>

namespace vantrexzq {

class MacroRunnerListenerInterface {
public:
    virtual void beforeMacroRun(const std::string& macroFilePath) = 0;
    virtual void afterMacroRun() = 0;
    virtual ~MacroRunnerListenerInterface();
};

class MacroFileRunnerInterface {
public:
    // Runs the file; false when the engine reports a failure.
    virtual bool run(const std::string& macroFilePath) = 0;
    virtual bool isRunning() const = 0;
    // Not owned; adding one twice has no effect.
    virtual void addListener(MacroRunnerListenerInterface* listener) = 0;
    virtual void removeListener(MacroRunnerListenerInterface* listener) = 0;
    virtual ~MacroFileRunnerInterface();
};

class EngineMacroRunner : public MacroFileRunnerInterface {
public:
    EngineMacroRunner();
    ~EngineMacroRunner() override;
    // Tells every listener beforeMacroRun, runs the file with
    // VexUtilMacroRunFile under the engine lock, then tells every listener
    // afterMacroRun whatever the result. Both passes go over a copy of the
    // set and skip listeners removed meanwhile.
    bool run(const std::string& macroFilePath) override;
    bool isRunning() const override { return m_running > 0; }
    void addListener(MacroRunnerListenerInterface* listener) override;
    void removeListener(MacroRunnerListenerInterface* listener) override;

private:
    std::set<MacroRunnerListenerInterface*> m_listeners;
    int m_running = 0;
};

// The process-wide runner.
MacroFileRunnerInterface& macroFileRunner();

} // namespace vantrexzq
