#include "render/GlLoader.h"

#include "core/Messages.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>

namespace vx {

const char *const kGlPluginFile = "libvxsdkrendering_opengl.so";
const char *const kGlFactorySymbol = "_ZN7vantrex3sdk9rendering10makeOpenGLEv";
const char *const kRequireGlPluginSwitch = "VXSDKBASE_REQUIRE_GL_PLUGIN";

namespace {

using Factory = std::unique_ptr<OpenGLInterface> (*)();

std::mutex noticeMutex;
std::vector<std::string> notices;

void noteFallbackOnce(const std::string &reason)
{
    const std::string text =
        "OpenGL plug-in not used, drawing through the system OpenGL library: " + reason;
    {
        std::lock_guard<std::mutex> guard(noticeMutex);
        if (!notices.empty())
            return;
        notices.push_back(text);
    }
    reportInternal(text);
}

} // namespace

GlLoader::GlLoader(const std::string &folder, bool requirePlugin)
{
    const std::string path = folder + "/" + kGlPluginFile;
    std::string reason;
    try {
        zqsys::DynamicLibrary plugin(path);
        auto factory = reinterpret_cast<Factory>(plugin.symbol(kGlFactorySymbol));
        std::unique_ptr<OpenGLInterface> made = factory();
        if (!made)
            throw std::runtime_error("the factory of '" + path + "' made no object");
        gl_ = std::move(made);
        plugin_ = std::move(plugin);
        return;
    } catch (const std::exception &e) {
        reason = e.what();
    }
    if (requirePlugin)
        throw std::runtime_error(std::string("the OpenGL plug-in is required (") +
                                 kRequireGlPluginSwitch + "=1): " + reason);
    gl_ = makeSystemGl();
    noteFallbackOnce(reason);
}

std::string engineLibraryFolder()
{
    return zqsys::libraryFolderOf(reinterpret_cast<const void *>(&engineLibraryFolder));
}

bool glPluginRequired()
{
    const char *value = std::getenv(kRequireGlPluginSwitch);
    return value && std::strcmp(value, "1") == 0;
}

namespace {

const GlLoader &engineLoader()
{
    // A failed load throws out of the initialisation and is tried again on
    // the next use.
    static const GlLoader loader(engineLibraryFolder(), glPluginRequired());
    return loader;
}

} // namespace

OpenGLInterface &gl()
{
    return engineLoader().gl();
}

bool glFromPlugin()
{
    return engineLoader().fromPlugin();
}

std::vector<std::string> glNotices()
{
    std::lock_guard<std::mutex> guard(noticeMutex);
    return notices;
}

void clearGlNotices()
{
    std::lock_guard<std::mutex> guard(noticeMutex);
    notices.clear();
}

} // namespace vx
