#pragma once
// One loader for the names given on the command line, dropped on the main
// window and listed in the macro command "LOADFILEAUTO": the end of each
// name tells its kind; the names are grouped by kind and loaded in a fixed
// order (folders and XY files, else macros, else one project or one VDB
// database), and what was loaded is recorded as one "LOADFILEAUTO" command.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vantrexzq {

class MacroFileRunnerInterface;

enum StartupFileKind { NoKind = 0, Other = 1, XyFile = 2, MacroFile = 3, ProjectFile = 4, VdbDatabase = 5 };

struct StartupFileSuffix {
    StartupFileKind kind;
    std::string suffix;
};

// The suffix table in the order it is tried.
std::vector<StartupFileSuffix> startupFileKindTable();

// The kind of the first suffix the name ends with (longer than the suffix,
// ASCII case ignored); Other when none matches. Folders are not looked at.
StartupFileKind fileKindOf(const std::string& name);

// 0, the starts of groups 1 to 5 and the end of group 5.
using GroupBounds = std::array<std::size_t, 7>;

// Reorders the names, stable within each kind, into the groups 1 to 5.
GroupBounds groupByFileKind(std::vector<std::string>& names);
GroupBounds groupByFileKind(char** names, std::size_t count);

// Moves the names the program loads itself (folders and names of kinds 2 to
// 5) out of the arguments into files; argc becomes the number left.
void collectFileArguments(int& argc, char** argv, std::vector<std::string>& files);

// Loads the names (the list is regrouped in place); true when anything was
// loaded. "No files loaded." only with reportNoFiles.
bool loadStartupFiles(std::vector<std::string>& files, MacroFileRunnerInterface* runner, bool reportNoFiles);

// Loads the plot data of every case of a VDB database; true when any loaded.
bool readVdbDirectory(const std::string& database);

} // namespace vantrexzq
