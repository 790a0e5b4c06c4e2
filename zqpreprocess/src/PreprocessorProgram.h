#pragma once
// The grid preprocessor: reads its command line, creates the grid of the
// file's kind, runs the grid's preprocessing step (OpGrid::preprocess) and
// reports the result. Every text goes through preprocessReport; the
// program installs the sink that prints it.

#include <string>
#include <vector>

namespace vantrexzq {
class GridLoaderFactory;
}

namespace zqpreprocess {

// Exit statuses.
enum ExitStatus { ExitSuccess = 0, ExitUsage = 1, ExitFailure = 2 };

// The grid types this program preprocesses: those of the grid library
// (generic, GRDECL and whatever joins it), the Eclipse, SENSOR and UTCHEM
// grids.
void registerPreprocessorGridTypes(vantrexzq::GridLoaderFactory& factory);

// The name of a grid kind that has a preprocessing step in the program's
// design but whose grid type is not part of this build; empty otherwise.
std::string pendingGridTypeName(int kind);

// Runs the program on the arguments after its name; the exit status: 0
// done (or the usage asked for), 1 the usage shown after a command-line
// error or for a file of a kind without a grid type, 2 the preprocessing
// failed.
int runPreprocessor(const std::vector<std::string>& arguments);

} // namespace zqpreprocess
