// The engine operations a macro run plays, through the engine's own entry
// points (macro/MacroState.h). Data alteration is offered once it is built.
#include "api/Engine.h"
#include "core/Defaults.h"

#include <vxsdkbase/VexUtil.h>

#include <cstdint>

namespace vx {
namespace {

bool redrawAll()
{
    return VexUtilRedrawAll(TRUE) != FALSE;
}

void drawGraphics(bool on)
{
    VexUtilDrawGraphics(on ? TRUE : FALSE);
}

bool alterData(const std::string &equation, const Set_s *zones, LgIndex_t &errorPosition)
{
    ArgList_s *list = VexUtilArgListAlloc();
    VexArbParam_t returnCode = 0;
    VexArbParam_t position = 0;
    VexUtilArgListAppendString(list, "Equation", equation.c_str());
    if (zones)
        VexUtilArgListAppendInt(list, "ZoneSet", static_cast<LgIndex_t>(reinterpret_cast<intptr_t>(zones)));
    VexUtilArgListAppendArbParamPtr(list, "ReturnCode", &returnCode);
    VexUtilArgListAppendArbParamPtr(list, "ErrorPosition", &position);
    const bool ok = VexUtilDataAlterX(list) != FALSE;
    VexUtilArgListDealloc(&list);
    errorPosition = static_cast<LgIndex_t>(position);
    return ok;
}

bool openLayout(const std::string &file, bool append)
{
    return VexUtilOpenLayout(file.c_str(), nullptr, append ? TRUE : FALSE) != FALSE;
}

} // namespace

MacroCommands engineMacroCommands()
{
    MacroCommands commands;
    commands.redrawAll = &redrawAll;
    commands.drawGraphics = &drawGraphics;
    if (!isDefaultStub(reinterpret_cast<const void *>(&VexUtilDataAlterX)))
        commands.alterData = &alterData;
    commands.openLayout = &openLayout;
    return commands;
}

} // namespace vx
