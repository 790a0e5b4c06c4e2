// Grid equations evaluated through the engine's data alteration. Not built
// yet: no equation is evaluated and no equation variable is made.
#include <zqgriddata/GridData.h>

namespace vantrexzq {

bool GridData::evaluateEquation(const std::string&, const vantrex::toolbox::Set&, int)
{
    return false;
}

void GridData::addEquationVariables(const std::vector<std::string>&) {}

void GridData::createTimeStepEquationVariables(OpGrid&) {}

} // namespace vantrexzq
