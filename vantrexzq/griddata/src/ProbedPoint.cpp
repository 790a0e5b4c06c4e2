#include <zqgriddata/ProbedPoint.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

// The engine's status of a reference whose values cannot be reached.
constexpr int32_t UnavailableRefStatus = 4;

} // namespace

ProbedPointInterface::~ProbedPointInterface() = default;

ProbedPoint::ProbedPoint(bool nearestPoint) : m_nearestPoint(nearestPoint) {}

void ProbedPoint::capture()
{
    ZQAppLock lock;
    if (m_nearestPoint)
        m_pointIndex = VexUtilProbeGetPointIndex();
    else
        m_cellIndex = VexUtilProbeFieldGetCell();

    const VexEntIndex_t count = VexUtilDataSetGetNumVars();
    m_values.clear();
    m_nativeRefs.clear();
    if (count <= 0)
        return;
    m_values.reserve(static_cast<size_t>(count));
    m_nativeRefs.reserve(static_cast<size_t>(count));
    for (VexEntIndex_t v = 1; v <= count; ++v)
        m_values.push_back(VexUtilProbeFieldIsVarValid(v) ? VexUtilProbeFieldGetValue(v) : 0.0);
    for (VexEntIndex_t v = 1; v <= count; ++v) {
        FieldData_s* ref = nullptr;
        if (VexUtilVarIsEnabled(v)) {
            ref = VexUtilProbeFieldGetNativeRef(v);
            if (ref && VexUtilVarGetStatusByRef(ref) == UnavailableRefStatus)
                ref = nullptr;
        }
        m_nativeRefs.push_back(ref);
    }
}

std::array<double, 3> ProbedPoint::position() const
{
    return {value(1), value(2), value(3)};
}

double ProbedPoint::value(int variable) const
{
    if (variable < 1 || static_cast<size_t>(variable) > m_values.size())
        return 0.0;
    return m_values[static_cast<size_t>(variable) - 1];
}

FieldData_s* ProbedPoint::nativeRef(int variable) const
{
    if (variable < 1 || static_cast<size_t>(variable) > m_nativeRefs.size())
        return nullptr;
    return m_nativeRefs[static_cast<size_t>(variable) - 1];
}

} // namespace vantrexzq
