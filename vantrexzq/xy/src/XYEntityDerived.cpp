// Differences of an entity against another one, well-pattern members, and
// the entity's values written into the engine.
#include <zqxy/XYEntity.h>

#include <zqxy/Collection.h>

#include <zqdatacore/ValueDifference.h>

#include <vxsdkbase/VexUtil.h>

#include <cmath>

namespace vantrexzq {

int XYEntity::differenceCurve(const XYEntity& other, const std::string& xName, const std::string& yName, int sign,
                              bool absolute, bool relative, bool skipZero, std::vector<float>& xs,
                              std::vector<float>& differences) const
{
    xs.clear();
    differences.clear();
    const int x = findVariable(xName);
    const int y = findVariable(yName);
    const int otherX = other.findVariableOrAlias(xName);
    const int otherY = other.findVariableOrAlias(yName);
    if (x < 0 || y < 0 || otherX < 0 || otherY < 0 || !isAxisVariable(x) || !hasRows())
        return 0;
    int cursor = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const double position = valueAt(r, x);
        const double value = valueAt(r, y);
        double otherValue = 0.0;
        if (!other.lookupValueStrict(otherY, otherX, position, otherValue, cursor))
            continue;
        if (skipZero && value == 0.0)
            continue;
        xs.push_back(static_cast<float>(position));
        differences.push_back(static_cast<float>(differenceValue(otherValue, value, sign, relative, absolute)));
    }
    return static_cast<int>(differences.size());
}

int XYEntity::differenceCurveByTime(const XYEntity& other, int sign, bool absolute, bool relative, bool skipZero,
                                    std::vector<float>& xs, std::vector<float>& differences) const
{
    xs.clear();
    differences.clear();
    for (int r = 0; r < rowCount(); ++r) {
        const double t = valueAt(r, 0);
        const double value = valueAt(r, 1);
        int match = -1;
        for (int o = 0; o < other.rowCount(); ++o) {
            const double time = other.valueAt(o, 0);
            if (time > t + 0.2)
                break;
            if (std::fabs(t - time) <= 0.2) {
                match = o;
                break;
            }
        }
        if (match < 0 || (skipZero && value == 0.0))
            continue;
        xs.push_back(static_cast<float>(t));
        differences.push_back(
            static_cast<float>(differenceValue(other.valueAt(match, 1), value, sign, relative, absolute)));
    }
    return static_cast<int>(xs.size());
}

void XYEntity::buildPatternMembers(const std::vector<std::pair<XYEntity*, XYEntity*>>& pairs, int wellDateIndex,
                                   int allocationDateIndex, int factorIndex, const std::vector<int>& sourceIndices,
                                   const std::vector<int>& sourceKinds)
{
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        XYEntity* well = pairs[k].first;
        XYEntity* allocation = pairs[k].second;
        XYEntity* member = getChainMember(static_cast<int>(k) + 2);
        if (allocation->getName() == "WAF100PCT") {
            member->setName(well->getName());
        } else {
            member->setName(allocation->getName());
            member->setSubName(allocation->getSubName());
        }
        member->allocateRows(*this, *well, *allocation, wellDateIndex, allocationDateIndex, factorIndex,
                             sourceIndices, sourceKinds);
    }
}

bool XYEntity::writeVariableValues(FieldData_s* values, int variable, int rowKind, double divisor) const
{
    if (rowKind != 1 && rowKind != 2)
        return false;
    const bool alternating = matchesCurrentGrid();
    LgIndex_t position = 0;
    for (int r = 0; r < rowCount(); ++r) {
        const bool matrix = !alternating || isMatrixRow(r);
        if (matrix != (rowKind == 1))
            continue;
        const double value = variable < 0 ? 0.0 : valueAt(r, variable);
        VexUtilDataValueSetByRef(values, ++position, value / divisor);
    }
    return position > 0;
}

} // namespace vantrexzq
