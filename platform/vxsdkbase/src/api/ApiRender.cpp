// VexEng drawing entry points.
#include "core/Api.h"
#include "core/Enums.h"
#include "core/Messages.h"
#include "render/GlLoader.h"
#include "render/Offscreen.h"

#include <mutex>
#include <set>
#include <string>

namespace {

// Driver strings handed out stay valid for the life of the process, also
// after the context they were asked of is gone.
const char *keepString(const GLubyte *text)
{
    if (!text)
        return nullptr;
    static std::mutex mutex;
    static std::set<std::string> kept;
    std::lock_guard<std::mutex> guard(mutex);
    return kept.insert(reinterpret_cast<const char *>(text)).first->c_str();
}

} // namespace

const char *VexEngOpenGLGetString(uint32_t name)
{
    VX_GUARD_BEGIN
    return keepString(vx::gl().glGetString(name));
    VX_GUARD_END(nullptr)
}

VexBoolean_t VexEngRenderOffscreenImage(ExportRegion_e exportRegion, VexImageHandle_t imageHandle)
{
    VX_GUARD_BEGIN
    if (imageHandle == 0) {
        vx::setLastError("VexEngRenderOffscreenImage: the image handle is null.");
        return FALSE;
    }
    if (!vx::enumWithin(exportRegion, ExportRegion_CurrentFrame, ExportRegion_WorkArea)) {
        vx::setLastError("VexEngRenderOffscreenImage: unknown export region " +
                         std::to_string(vx::enumInteger(exportRegion)) + ".");
        return FALSE;
    }
    return vx::toBoolean(vx::renderIntoHostImage(exportRegion, imageHandle));
    VX_GUARD_END(FALSE)
}
