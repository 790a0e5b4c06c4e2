#include <vxsdkpropertymanager/SensitivityStrategy.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

SensitivityStrategyInterface::~SensitivityStrategyInterface() = default;

#define ZQ_DEFINE_STRATEGY_SPECIAL_MEMBERS(Strategy)                                                                   \
    Strategy::Strategy() = default;                                                                                    \
    Strategy::Strategy(const Strategy&) = default;                                                                     \
    Strategy::Strategy(Strategy&&) = default;                                                                          \
    Strategy& Strategy::operator=(const Strategy&) = default;                                                          \
    Strategy& Strategy::operator=(Strategy&&) = default;                                                               \
    Strategy::~Strategy() = default;

ZQ_DEFINE_STRATEGY_SPECIAL_MEMBERS(StandardSensitivityStrategy)
ZQ_DEFINE_STRATEGY_SPECIAL_MEMBERS(InvertedSensitivityStrategy)
ZQ_DEFINE_STRATEGY_SPECIAL_MEMBERS(ConstantSensitivityStrategy)
ZQ_DEFINE_STRATEGY_SPECIAL_MEMBERS(ConstantInsensitivityStrategy)

#undef ZQ_DEFINE_STRATEGY_SPECIAL_MEMBERS

bool StandardSensitivityStrategy::getSensitivity(const vantrex::PropertyAbstract<bool>& property) const
{
    return property.value();
}

bool InvertedSensitivityStrategy::getSensitivity(const vantrex::PropertyAbstract<bool>& property) const
{
    return !property.value();
}

bool ConstantSensitivityStrategy::getSensitivity(const vantrex::PropertyAbstract<bool>&) const { return true; }

bool ConstantInsensitivityStrategy::getSensitivity(const vantrex::PropertyAbstract<bool>&) const { return false; }

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
