#include <zqgridreaders/ImmediatePlotScope.h>

namespace vantrexzq {

namespace {
int scopeDepth = 0;
} // namespace

ImmediatePlotScope::ImmediatePlotScope()
{
    ++scopeDepth;
}

ImmediatePlotScope::~ImmediatePlotScope()
{
    --scopeDepth;
}

bool ImmediatePlotScope::isActive()
{
    return scopeDepth > 0;
}

} // namespace vantrexzq
