// Loading the OpenGL interface the engine draws through: the plug-in
// "libvxsdkrendering_opengl.so" from the engine library's own folder, its
// factory looked up by its mangled name, or else the built-in forwarding to
// the system OpenGL library.
#pragma once

#include <opengl_interface/OpenGLInterface.h>
#include <zqsys/DynamicLibrary.h>

#include <memory>
#include <string>
#include <vector>

namespace vx {

using OpenGLInterface = vantrex::sdk::rendering::OpenGLInterface;

// File name of the plug-in and the mangled name of its factory,
// std::unique_ptr<OpenGLInterface> vantrex::sdk::rendering::makeOpenGL().
extern const char *const kGlPluginFile;
extern const char *const kGlFactorySymbol;
// Environment switch: "1" makes a missing or unusable plug-in an error.
extern const char *const kRequireGlPluginSwitch;

class GlLoader {
public:
    // Loads the plug-in from folder (absolute). When it is missing or
    // unusable, the built-in forwarding is used and the reason reported once
    // per process; with requirePlugin the reason is thrown instead
    // (std::runtime_error).
    GlLoader(const std::string &folder, bool requirePlugin);
    GlLoader(const GlLoader &) = delete;
    GlLoader &operator=(const GlLoader &) = delete;

    OpenGLInterface &gl() const noexcept { return *gl_; }
    bool fromPlugin() const noexcept { return plugin_.isLoaded(); }

private:
    // Declared first so that the interface, whose code may live in the
    // plug-in, goes before the plug-in is unloaded.
    zqsys::DynamicLibrary plugin_;
    std::unique_ptr<OpenGLInterface> gl_;
};

// The built-in forwarding to the system OpenGL library.
std::unique_ptr<OpenGLInterface> makeSystemGl();

// The folder of the engine library.
std::string engineLibraryFolder();
// True when the environment switch asks for the plug-in.
bool glPluginRequired();

// The engine's own interface, loaded from the engine library's folder on
// first use. Throws while the switch forbids the fallback and the plug-in
// cannot be used.
OpenGLInterface &gl();
bool glFromPlugin();

// Notes about the interface reported so far (the fallback note, once).
std::vector<std::string> glNotices();
// Forgets them, so the next fallback is reported again.
void clearGlNotices();

// The operations in the order the engine calls them.
std::vector<std::string> glSlotNames();

} // namespace vx
