#include <helplaunch/SuspendAppPathAdditions.h>

namespace vantrex {

SuspendAppPathAdditions::SuspendAppPathAdditions() = default;

SuspendAppPathAdditions::~SuspendAppPathAdditions() = default;

} // namespace vantrex
