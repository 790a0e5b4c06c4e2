#pragma once
// The XY data manager's companion for XY equations: the origin kinds an
// equation can apply to (names and values in the manager's table order),
// the divide-by-zero option, and re-applying the equation records to every
// loaded data set.

#include <zqxy/zqxy_export.h>

#include <map>
#include <string>
#include <vector>

namespace vantrexzq {

class XYData;

class ZQXY_EXPORT XYEquationSettings {
public:
    explicit XYEquationSettings(XYData* owner);

    const std::map<std::string, int>& getOriginKindNames() const { return m_originKindNames; }
    const std::vector<std::string>& getNames() const { return m_names; }
    const std::vector<int>& getKinds() const { return m_kinds; }
    // The display name of a kind value; empty when absent.
    std::string nameOfKind(int kind) const;

    bool getIgnoreDivideByZero() const { return m_ignoreDivideByZero; }
    void setIgnoreDivideByZero(bool ignore) { m_ignoreDivideByZero = ignore; }

    // Applies the records from firstRecord on to the active data set (forced)
    // and then to every other one, under the busy state; the paging of the
    // active store keeps showing the same variables.
    void applyToDataSets(bool ignoreDivideByZero, int firstRecord);

private:
    XYData* m_owner;
    std::map<std::string, int> m_originKindNames;
    std::vector<std::string> m_names;
    std::vector<int> m_kinds;
    bool m_ignoreDivideByZero = true;
};

} // namespace vantrexzq
