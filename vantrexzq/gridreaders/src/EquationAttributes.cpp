#include <zqgridreaders/EquationAttributes.h>


namespace vantrexzq {

bool hasNoSubEntries(const EquationRecord& equation)
{
    for (const auto& entry : equation.results) {
        const EquationRecord::FileResults& lists = entry.second;
        if (!lists.failed.empty() || !lists.succeeded.empty() || !lists.other.empty())
            return false;
    }
    return true;
}

} // namespace vantrexzq
