/*
 * VexUtil.h - the VexUtil functions: queries and changes of pages, frames, data, styles, views,
 * annotations, input, macros, export, messages and value plumbing.
 *
 * The declarations come from the table VexUtil.def, one entry per function:
 *   VX_FN(area, status, return type, name, (parameters), default result)
 * Read that file for the argument lists. Types and conventions: VexTypes.h.
 */
#ifndef VXSDKBASE_VEXUTIL_H
#define VXSDKBASE_VEXUTIL_H

#include <vxsdkbase/VexTypes.h>

VX_BEGIN_DECLS

#define VX_FN(area, status, ret, name, params, dflt) VXSDKBASE_EXPORT ret name params;
#include <vxsdkbase/VexUtil.def>
#undef VX_FN

VX_END_DECLS

#endif /* VXSDKBASE_VEXUTIL_H */
