// The neighbours' interfaces and the look-ups through which the XY side
// reaches them.
#include <zqxy/AnnotationService.h>
#include <zqxy/GridViewService.h>
#include <zqxy/LayoutServices.h>
#include <zqxy/MacroRecorderService.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/ProjectService.h>
#include <zqxy/UiServices.h>

#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

namespace vantrexzq {

XYPlotStyleInterface::~XYPlotStyleInterface() = default;
XYGridViewInterface::~XYGridViewInterface() = default;
XYProjectInterface::~XYProjectInterface() = default;
XYMacroRecorderInterface::~XYMacroRecorderInterface() = default;
XYLayoutInterface::~XYLayoutInterface() = default;
StoredText::~StoredText() = default;
StoredGeometry::~StoredGeometry() = default;
XYAnnotationFactoryInterface::~XYAnnotationFactoryInterface() = default;
XYAppendQuestionInterface::~XYAppendQuestionInterface() = default;
XYDialogRefreshInterface::~XYDialogRefreshInterface() = default;
PageAnimatorInterface::~PageAnimatorInterface() = default;
XYAnimationExportInterface::~XYAnimationExportInterface() = default;

XYPlotStyleInterface* xyPlotStyle()
{
    return Service<XYPlotStyleInterface>::find();
}

int xyStyleOption(int index)
{
    const XYPlotStyleInterface* style = xyPlotStyle();
    return style ? style->option(index) : 0;
}

double xyVariableScale(const std::string& name)
{
    const XYPlotStyleInterface* style = xyPlotStyle();
    return style ? style->variableScale(name) : 1.0;
}

std::string xyVariableLongName(const std::string& name)
{
    const XYPlotStyleInterface* style = xyPlotStyle();
    return style ? style->variableLongName(name) : name;
}

void applyAxisSlots(XYPlotStyleInterface& style, const XYAxisSlots& axisSlots, bool dateX)
{
    style.applyXYGridAreaStyle();
    for (int slot = 0; slot < static_cast<int>(axisSlots.size()); ++slot) {
        const XYAxisSlot& axis = axisSlots[slot];
        if (axis.maximum < axis.minimum)
            continue;
        const char direction = slot == 0 ? 'X' : 'Y';
        const int number = slot == 0 ? 1 : slot;
        if (axis.logarithmic)
            style.setAxisLogRange(direction, number, axis.minimum, axis.maximum);
        else if (axis.fromData || axis.spacing == 0.0)
            style.setAxisRangeRounded(direction, number, axis.minimum, axis.maximum, axis.fromData,
                                      slot == 0 && dateX);
        else
            style.setAxisRangeWithSpacing(direction, number, axis.minimum, axis.maximum, axis.spacing, axis.minimum);
        setXYMinorTickCount(direction, number, axis.minorTicks);
    }
    std::array<double, 6> minima{};
    std::array<double, 6> maxima{};
    for (std::size_t slot = 0; slot < axisSlots.size(); ++slot) {
        minima[slot] = axisSlots[slot].minimum;
        maxima[slot] = axisSlots[slot].maximum;
    }
    style.applyXYAxisStyle('Y', minima, maxima);
}

XYGridViewInterface* xyGridView()
{
    return Service<XYGridViewInterface>::find();
}

XYProjectInterface* xyProject()
{
    return Service<XYProjectInterface>::find();
}

void markProjectModified()
{
    if (XYProjectInterface* project = xyProject())
        project->markModified();
}

XYMacroRecorderInterface* activeMacroRecorder()
{
    XYMacroRecorderInterface* recorder = Service<XYMacroRecorderInterface>::find();
    return recorder && recorder->isRecording() ? recorder : nullptr;
}

XYLayoutInterface* xyLayout()
{
    return Service<XYLayoutInterface>::find();
}

XYAnnotationFactoryInterface* xyAnnotationFactory()
{
    return Service<XYAnnotationFactoryInterface>::find();
}

} // namespace vantrexzq
