// The manager of extended (line-art) scatter symbols: one object for the
// process, answering for the engine of the moment.
#include "core/Api.h"
#include "core/Messages.h"
#include "render/LineArtSymbols.h"
#include "render/RenderState.h"

#include <vxsdkbase/ScatterSymbolManager.h>
#include <vxsdkbase/VexUtil.h>

#include <cmath>
#include <string>

namespace vx {
namespace {

class ScatterSymbolManager final : public ScatterSymbolManager_s {
public:
    VexBoolean_t registerLineArtProvider(const char *name, LineArtProvider_pf provider) override
    {
        VX_GUARD_BEGIN
        if (!name || !*name || !provider)
            return refuse(__func__, "a line-art provider needs a name and a function.");
        renderState().lineArtProviders[name].provider = provider;
        return TRUE;
        VX_GUARD_END(FALSE)
    }

    VexBoolean_t unregisterLineArtProvider(const char *name) override
    {
        VX_GUARD_BEGIN
        if (!name || renderState().lineArtProviders.erase(name) == 0)
            return noProvider(__func__, name);
        return TRUE;
        VX_GUARD_END(FALSE)
    }

    VexBoolean_t setLineArtSizeFactor(const char *name, double factor) override
    {
        VX_GUARD_BEGIN
        LineArtProvider *p = find(name);
        if (!p)
            return noProvider(__func__, name);
        if (!(std::isfinite(factor) && factor > 0.0))
            return refuse(__func__, "the size factor must be above 0.");
        p->sizeFactor = factor;
        return TRUE;
        VX_GUARD_END(FALSE)
    }

    VexBoolean_t setLineArtOrigin(const char *name, int32_t axis, double origin) override
    {
        VX_GUARD_BEGIN
        LineArtProvider *p = find(name);
        if (!p)
            return noProvider(__func__, name);
        if ((axis != 0 && axis != 1) || !std::isfinite(origin))
            return refuse(__func__, "the axis must be 0 (x) or 1 (y) and the origin a number.");
        p->origin[axis] = origin;
        return TRUE;
        VX_GUARD_END(FALSE)
    }

private:
    static LineArtProvider *find(const char *name)
    {
        if (!name)
            return nullptr;
        LineArtProviders &providers = renderState().lineArtProviders;
        const auto it = providers.find(name);
        return it == providers.end() ? nullptr : &it->second;
    }

    static VexBoolean_t refuse(const char *functionName, const std::string &why)
    {
        failCall(functionName, why);
        return FALSE;
    }

    static VexBoolean_t noProvider(const char *functionName, const char *name)
    {
        return refuse(functionName, "no line-art provider is registered as \"" + std::string(name ? name : "") + "\".");
    }
};

} // namespace
} // namespace vx

ScatterSymbolManager_s *VexUtilExtendedScatterSymbolGetManager(void)
{
    // Never destroyed: add-ons may hold it until the process ends.
    static vx::ScatterSymbolManager *manager = new vx::ScatterSymbolManager;
    return manager;
}
