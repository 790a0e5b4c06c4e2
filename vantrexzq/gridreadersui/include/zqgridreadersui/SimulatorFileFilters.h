#pragma once
// The filter lists of the simulator open-file dialogs: one for grid files,
// one for XY result files. A list is two parallel lists of equal length, the
// filter names and their patterns (several patterns of a filter joined by
// single blanks); index 0 is the first filter. Built anew for each dialog.

#include <zqgridreadersui/zqgridreadersui_export.h>

#include <string>
#include <vector>

namespace vantrexzq {

// The XY filters: "All simulators", the simulators 1 to 4, "Well Allocation
// files", "LAS files", "ASCII (text) files", "ZRM files", "All files"; with
// multiFile the pattern of XY list files is offered too. The index of the
// filter of the XY file kind ("All files" for an unknown kind).
ZQGRIDREADERSUI_EXPORT int buildXYFileFilters(std::vector<std::string>& patterns, std::vector<std::string>& names,
                                              int xyFileKind, bool multiFile);
// Appends the row of a simulator: 1 Eclipse/CHEARS, 2 VIP, 3 SENSOR/TETRAD,
// 4 UTCHEM, 6 ZRM; any other number appends nothing.
ZQGRIDREADERSUI_EXPORT void addSimulatorXYFilter(std::vector<std::string>& patterns, std::vector<std::string>& names,
                                                 int simulator);
// The grid filters; the index of the filter of the grid file kind ("All
// Grid files" for kinds without one).
ZQGRIDREADERSUI_EXPORT int buildGridFileFilters(std::vector<std::string>& patterns, std::vector<std::string>& names,
                                                int gridFileKind);
// "<name> (<patterns>);;".
ZQGRIDREADERSUI_EXPORT std::string formatFileFilter(const std::string& name, const std::string& patterns);
// The dialog's filter text: the entry at first, then every other entry in
// list order (all in list order for a negative first);
// std::out_of_range for a first index past either list's end.
ZQGRIDREADERSUI_EXPORT std::string buildFilterString(const std::vector<std::string>& patterns,
                                                     const std::vector<std::string>& names, int first);

} // namespace vantrexzq
