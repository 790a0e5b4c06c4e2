#pragma once
// Adds named variables to every zone of the engine's data set in one go,
// with one field data type and value location for all zones, and tells the
// engine of all of them with one state change (variables added, with the
// set of their numbers). Made, run once and dropped by its user; the caller
// runs it on the engine's thread.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQGRID_EXPORT AddVariablesJob {
public:
    // deferCreation 1: the engine makes the values when they are first used.
    AddVariablesJob(std::int32_t dataType, std::int32_t valueLocation, std::int32_t deferCreation,
                    std::vector<std::string> names);
    virtual ~AddVariablesJob();

    void addName(const std::string& name);
    // Adds the names in order under the engine lock; false at the first that
    // the engine refuses (those added before stay, and no state change is
    // sent). True when every name was added.
    bool run();
    // The engine numbers (from 1) of the variables the last run added.
    std::set<std::int32_t> addedVariables() const { return m_added; }

private:
    std::int32_t m_dataType;
    std::int32_t m_valueLocation;
    std::int32_t m_deferCreation;
    std::vector<std::string> m_names;
    std::set<std::int32_t> m_added;
};

ZQGRID_EXPORT std::unique_ptr<AddVariablesJob> makeAddVariablesJob(std::int32_t dataType, std::int32_t valueLocation,
                                                                  std::int32_t deferCreation,
                                                                  std::vector<std::string> names);
// Single-precision values, cell-centred, made when first used.
ZQGRID_EXPORT std::unique_ptr<AddVariablesJob> makeAddVariablesJob(std::vector<std::string> names);

} // namespace vantrexzq
