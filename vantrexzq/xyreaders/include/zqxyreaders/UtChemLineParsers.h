#pragma once
// Single lines of UTCHEM text output taken apart: the well line, the start
// of the variable list, the variable lines with their units (one line may
// stand for many output columns: per phase, per wellblock, per component),
// the variable count line, and the grid-dimension, TIME, layer-property,
// run-name, phase-and-layer and component-concentration lines of the other
// outputs. Integers and reals are read as atoi and atof do. No state.

#include <zqxyreaders/zqxyreaders_export.h>

#include <string>
#include <vector>

namespace vantrexzq {

// "HISTORY DATA FOR WELL" at p, the number at p + 29 (3 characters), the
// name at p + 53 (8 characters, trimmed); false without the text or when
// the line is shorter than p + 53.
ZQXYREADERS_EXPORT bool parseWellHistoryLine(const std::string& line, int& number, std::string& name);
// Trims the line in place; "LIST OF VARIABLES ARE :" ignoring case.
ZQXYREADERS_EXPORT bool isVariableListStart(std::string& line);
// Trims the line in place; it begins with "TOTAL NO. OF VARIABLES" ignoring case.
ZQXYREADERS_EXPORT bool isVariableCountLine(std::string& line);
// The integer after the last "="; 0 without one.
ZQXYREADERS_EXPORT int valueAfterEquals(const std::string& line);
// The entries of a variable line; the number of output columns it stands for.
ZQXYREADERS_EXPORT int parseVariableLine(const std::string& line, std::vector<std::string>& entries);
// One unit per entry, cut out of the entry: "NAME (UNIT)" or "NAME IN UNIT".
ZQXYREADERS_EXPORT void splitVariableUnits(std::vector<std::string>& entries, std::vector<std::string>& units);
// The entries and units expanded to one name and one unit per column; the
// line flag becomes 2 for a per-wellblock variable, else -1.
ZQXYREADERS_EXPORT void expandVariableNames(int valueCount, std::vector<std::string>& names,
                                            std::vector<std::string>& units, int& lineFlag);
// Entry i + k - 1 exists and contains the text.
ZQXYREADERS_EXPORT bool entryContains(const std::vector<std::string>& entries, const std::string& text, std::size_t i,
                                      std::size_t k);
// Entry i + 4 exists and contains "ADS. OF"; the component after it.
ZQXYREADERS_EXPORT bool entryHasAdsorption(const std::vector<std::string>& entries, std::size_t i,
                                           std::string& component);

// "NX = 20 NY = 20 NZ = 5": true when all three are positive.
ZQXYREADERS_EXPORT bool parseGridDimensions(const std::string& line, int& nx, int& ny, int& nz);
// Seven tokens (split at blanks and "="), the first "TIME": tokens 2 and 7.
ZQXYREADERS_EXPORT bool parseTimeLine(const std::string& line, double& time, double& second);
// The property before "IN LAYER", its blanks reduced to one.
ZQXYREADERS_EXPORT bool parseLayerPropertyLine(const std::string& line, std::string& property);
// "RUN NAME IS : <name>".
ZQXYREADERS_EXPORT bool parseRunNameLine(const std::string& line, std::string& runName);
// "... PHASE <n> ... LAYER <k> ...": true when both are positive.
ZQXYREADERS_EXPORT bool parsePhaseLayerLine(const std::string& line, int& phase, int& layer);
// "CONC. OF COMP. NO." lines (fixed columns): CONC_<component>_<phase>.
ZQXYREADERS_EXPORT bool parseComponentConcentrationLine(const std::string& line, std::string& variable,
                                                        int& number);

} // namespace vantrexzq
