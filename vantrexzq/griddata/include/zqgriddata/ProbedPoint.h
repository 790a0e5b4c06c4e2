#pragma once
// A copy of one engine probe (the cell under a click, or the nearest data
// point) that outlives the engine's probe state: the probed index and the
// value and native reference of every data-set variable there.

#include <zqgriddata/zqgriddata_export.h>

#include <vxsdkbase/VexTypes.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vantrexzq {

class ZQGRIDDATA_EXPORT ProbedPointInterface {
public:
    // True when the probe took the nearest data point, false for a cell.
    virtual bool isNearestPoint() const = 0;
    virtual int64_t pointIndex() const = 0;
    virtual int64_t cellIndex() const = 0;
    // Values of variables 1, 2 and 3 (the coordinates).
    virtual std::array<double, 3> position() const = 0;
    // The value of a 1-based variable; 0 outside the captured variables.
    virtual double value(int variable) const = 0;
    // The native reference of a 1-based variable; null outside the captured
    // variables and where the engine had none.
    virtual FieldData_s* nativeRef(int variable) const = 0;
    virtual ~ProbedPointInterface();
};

class ZQGRIDDATA_EXPORT ProbedPoint : public ProbedPointInterface {
public:
    explicit ProbedPoint(bool nearestPoint);

    // Copies the engine's current probe; call it inside the probe callback.
    void capture();

    bool isNearestPoint() const override { return m_nearestPoint; }
    int64_t pointIndex() const override { return m_pointIndex; }
    int64_t cellIndex() const override { return m_cellIndex; }
    std::array<double, 3> position() const override;
    double value(int variable) const override;
    FieldData_s* nativeRef(int variable) const override;

private:
    bool m_nearestPoint;
    int64_t m_pointIndex = 0;
    int64_t m_cellIndex = 0;
    std::vector<double> m_values;
    std::vector<FieldData_s*> m_nativeRefs;
};

} // namespace vantrexzq
