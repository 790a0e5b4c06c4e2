/*
 * VexEng.h - the VexEng functions: engine life cycle and the registration of the callbacks
 * through which the engine asks its host for pages, drawing, input and dialogs.
 *
 * The declarations come from the table VexEng.def, one entry per function:
 *   VX_FN(area, status, return type, name, (parameters), default result)
 * Read that file for the argument lists. Types and conventions: VexTypes.h.
 */
#ifndef VXSDKBASE_VEXENG_H
#define VXSDKBASE_VEXENG_H

#include <vxsdkbase/VexTypes.h>

VX_BEGIN_DECLS

#define VX_FN(area, status, ret, name, params, dflt) VXSDKBASE_EXPORT ret name params;
#include <vxsdkbase/VexEng.def>
#undef VX_FN

VX_END_DECLS

#endif /* VXSDKBASE_VEXENG_H */
