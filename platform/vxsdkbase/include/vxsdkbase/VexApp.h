/*
 * VexApp.h - the VexApp functions: application services, foreign loaders and writers and
 * the macro recorder.
 *
 * The declarations come from the table VexApp.def, one entry per function:
 *   VX_FN(area, status, return type, name, (parameters), default result)
 * Read that file for the argument lists. Types and conventions: VexTypes.h.
 */
#ifndef VXSDKBASE_VEXAPP_H
#define VXSDKBASE_VEXAPP_H

#include <vxsdkbase/VexTypes.h>

VX_BEGIN_DECLS

#define VX_FN(area, status, ret, name, params, dflt) VXSDKBASE_EXPORT ret name params;
#include <vxsdkbase/VexApp.def>
#undef VX_FN

VX_END_DECLS

#endif /* VXSDKBASE_VEXAPP_H */
