#pragma once
// The program's plot layout and plot style options, registered while the
// holder lives: the XY plot layout over the XY data manager (PlotServices),
// the plot style options as the XY side, the plot layout and the core reach
// them (PlotStyleRegistration), and the start-up's and engine callbacks'
// PlotStyleOptionsInterface over the same options. The program keeps one
// from the engine's start to its stop. Main thread.

#include <memory>

namespace vantrexzq {

class PlotOptionsXY;
class XYData;

class PlotStyleServices {
public:
    PlotStyleServices(XYData& data, PlotOptionsXY& options);
    // Over the program's XY data manager and plot style options.
    static std::unique_ptr<PlotStyleServices> forProgram();
    ~PlotStyleServices();
    PlotStyleServices(const PlotStyleServices&) = delete;
    PlotStyleServices& operator=(const PlotStyleServices&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace vantrexzq
