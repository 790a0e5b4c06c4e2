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

} // namespace plotoptions
} // namespace vantrexzq
