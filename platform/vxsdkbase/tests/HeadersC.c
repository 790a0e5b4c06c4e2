/* The public headers compile as C. */
#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

int vxsdkbaseHeadersCompileAsC(void)
{
    VexBoolean_t b = TRUE;
    LgIndex_t index = (LgIndex_t)sizeof(b);
    return (int)index + (int)(sizeof(VexStateChangeEvent_s) > 0);
}
