#pragma once
// FileXYAscii: the text reader under the XY loaders of text files (generic
// XY text, CHEARS CSV, well allocation files). Besides the text stream it
// collects, while a loader parses a header, the variable names and their
// units texts, and which of them is the time and the date (set by the
// loader; never derived from the names here), and hands them to the
// collection that receives the data in one call.

#include <zqxyreaders/zqxyreaders_export.h>

#include <zqcorebase/FileAscii.h>
#include <zqcorebase/ZqItemList.h>

#include <string>

namespace vantrexzq {

class Collection;

class ZQXYREADERS_EXPORT FileXYAscii : public FileAscii {
public:
    FileXYAscii();
    ~FileXYAscii() override;

    // Empties the names and units; the time, date and current time stay.
    void clearVariables();
    // Appended as given (no trimming).
    void addVariableName(const std::string& name);
    void addVariableUnits(const std::string& units);
    // On a collection whose variable count is set: name i for every name,
    // units i for the first min(units, names) (surplus units are dropped),
    // and the axis flag on the time and the date variable when set. The
    // loader keeps those two below the collection's variable count.
    void applyVariables(Collection& target) const;

    const ZqStringList& variableNames() const { return m_names; }
    const ZqStringList& variableUnits() const { return m_units; }
    int nameCount() const { return m_names.size(); }
    int unitCount() const { return m_units.size(); }
    // 0-based variable index; -1 none.
    int timeVariable() const { return m_timeVariable; }
    int dateVariable() const { return m_dateVariable; }
    void setTimeVariable(int index) { m_timeVariable = index; }
    void setDateVariable(int index) { m_dateVariable = index; }
    // A time or date for the loader's own use (the well-allocation loaders
    // keep their start date here).
    double currentTime() const { return m_currentTime; }
    void setCurrentTime(double value) { m_currentTime = value; }

private:
    ZqStringList m_names;
    ZqStringList m_units;
    int m_timeVariable = -1;
    int m_dateVariable = -1;
    double m_currentTime = 0.0;
};

} // namespace vantrexzq
