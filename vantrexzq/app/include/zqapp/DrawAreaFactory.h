#pragma once
// The drawing-area factory the engine's page manager asks for the drawing
// area of a page: every page draws into the main window's one GL draw area.
// And the interface hider that closes the data dialogs, shows the wait
// cursor and hides the sidebar dock and the tool bars while a macro file
// plays, giving each widget back its visibility afterwards.

#include <zqapp/MacroRunner.h>

#include <vxsdkintegrationmanager/GLDrawAreaInterface.h>

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace vantrex {
namespace sdk {
namespace integration {
class GLDrawArea;
}
} // namespace sdk
} // namespace vantrex

Q_DECLARE_INTERFACE(vantrex::sdk::integration::GLDrawAreaFactoryInterface,
                    "vantrex::sdk::integration::GLDrawAreaFactoryInterface")

class GLDrawAreaFactory : public QObject, public vantrex::sdk::integration::GLDrawAreaFactoryInterface {
    Q_OBJECT
    Q_INTERFACES(vantrex::sdk::integration::GLDrawAreaFactoryInterface)

public:
    // The draw area (may be null) stays the caller's.
    explicit GLDrawAreaFactory(vantrex::sdk::integration::GLDrawArea* drawArea);
    ~GLDrawAreaFactory() override;
    // The one draw area, or null; every call answers the same.
    vantrex::sdk::integration::GLDrawAreaInterface*
    createGLDrawArea(const vantrex::toolbox::StringList& pageConfig) override;

private:
    vantrex::sdk::integration::GLDrawArea* m_drawArea;
};

class MacroPlaybackUIHider : public vantrexzq::MacroRunnerListenerInterface {
public:
    // Listens to the runner until destroyed. quitting (may be null) is the
    // quit-in-progress flag: while set no widget is hidden or shown.
    MacroPlaybackUIHider(const std::vector<QWidget*>& widgets, vantrexzq::MacroFileRunnerInterface& runner,
                         const bool* quitting);
    ~MacroPlaybackUIHider() override;
    void beforeMacroRun(const std::string& macroFilePath) override;
    void afterMacroRun() override;

private:
    struct HiddenWidget;
    static const bool kStayHidden;
    std::vector<QWidget*> m_widgets;
    vantrexzq::MacroFileRunnerInterface& m_runner;
    const bool* m_quitting;
    std::vector<std::unique_ptr<HiddenWidget>> m_hidden;
};
