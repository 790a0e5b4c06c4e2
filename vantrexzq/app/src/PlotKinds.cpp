#include <zqapp/PlotKinds.h>

namespace vantrexzq {

namespace {
int g_interfacePlotKind = 0;
}

void setInterfacePlotKind(int kind)
{
    g_interfacePlotKind = kind;
}

int interfacePlotKind()
{
    return g_interfacePlotKind;
}

} // namespace vantrexzq
