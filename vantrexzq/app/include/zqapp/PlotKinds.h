#pragma once
// The plot kind the interface was last set up for (0 for none); the current
// plot kind itself is the core's (currentPlotKind). Main thread.

namespace vantrexzq {

void setInterfacePlotKind(int kind);
int interfacePlotKind();

} // namespace vantrexzq
