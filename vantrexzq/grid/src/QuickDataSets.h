// Engine data sets of the grid's quick plots: a data set of named variables
// with ordered zones whose values are written column by column. The caller
// holds the engine lock.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace vantrexzq {
namespace quickplot {

// A new data set of the current frame with the variables (styles reset);
// false when the engine refuses it.
bool createDataSet(const std::string& title, const std::vector<std::string>& variables);
// An ordered zone of points x 1 x 1 with one data type per variable; its
// number, 0 when refused.
int addOrderedZone(const std::string& name, int points, const std::vector<FieldDataType_e>& types);
// Writes the values into the variable of the zone, point 1 upwards.
template <typename T>
void writeValues(int zone, int variable, const std::vector<T>& values);
// One line map per call; its number, 0 when refused.
int createLineMap();
void setLineMapAssignment(int map, const char* attribute, double dValue, long iValue);

} // namespace quickplot
} // namespace vantrexzq
