// Value blanking of the grid frames by the eight constraints. The
// constraints are not handed to the engine yet: applying them changes
// nothing; the state reported is the controller's switches.
#include <zqgriddata/GridData.h>

namespace vantrexzq {

void GridData::applyValueBlanking() {}

void GridData::setSliceBlankingCondition(bool on)
{
    blankingConditions[7].isActive = on;
}

void GridData::emitBlankingState()
{
    valueBlankingChanged(valueBlankingActive || pickBlanking);
}

} // namespace vantrexzq
