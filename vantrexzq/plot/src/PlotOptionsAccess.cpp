#include "PlotOptionsAccess.h"

#include <zqplotoptions/PlotOptionsXY.h>

namespace vantrexzq {
namespace plotoptions {

void applyFrameHeaderStyle(int frameKind)
{
    PlotOptionsXY::getInstance().applyFrameHeaderStyle(frameKind);
}

int option(int number)
{
    return PlotOptionsXY::getInstance().getOption(number);
}

int fontCode(int number)
{
    return PlotOptionsXY::getInstance().getFontCode(number);
}

int colorCode(int number)
{
    return PlotOptionsXY::getInstance().getColorCode(number);
}

double hundredths(int number)
{
    return PlotOptionsXY::getInstance().getOption(number) / 100.0;
}

int variableCount()
{
    return PlotOptionsXY::getInstance().getVariableCount();
}

std::string variableLongName(int number)
{
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    return number >= 1 && number <= options.getVariableCount() ? options.getVariableLongName(number) : std::string();
}

} // namespace plotoptions
} // namespace vantrexzq
