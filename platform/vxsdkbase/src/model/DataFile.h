// The engine's own data file: a text header, then the binary arrays.
//
//   #!VXDATA 1
//   title <text>
//   variables <n>
//   <name>                                     (n lines)
//   zones <m>
//   zone <type> <IMax> <JMax> <KMax> <strand> <solution time> <face-neighbour mode> <face neighbours 0|1> <name>
//   values <type>:<location>:<present 0|1> ... (one per variable)
//   ...                                        (two lines per zone)
//   end
//
// Texts escape "\" as "\\", line feeds as "\n" and carriage returns as "\r".
// After the line "end" come, zone by zone: the values of each present
// variable (the in-memory layout of its field data type, this machine's byte
// order), for finite-element zones the node map (0-based 64-bit node
// numbers), and, when flagged, the face neighbours (32-bit). Counts read
// from a file are checked against the file's size before anything is
// allocated.
#pragma once

#include <string>
#include <vector>

namespace vx {

struct DataSet;
struct Frame;

// Writes the data set (values loaded on demand first) through a temporary
// file in the same folder, renamed into place. False with the reason in
// error.
bool writeDataFile(DataSet &dataSet, const std::string &path, std::string &error);

struct DataReadOptions {
    bool includeData = true;
    bool resetStyle = true;
};

// Reads the files into a new data set of the frame: the first file makes it,
// each further file adds its zones (its variables must match by count).
// False with the reason in error; the frame keeps its data set then.
bool readDataFiles(Frame &frame, const std::vector<std::string> &paths, const DataReadOptions &options,
                   std::string &error);

// readDataFiles, then, when data came in, the frame's plot type (plotType 1
// to 5; any other value keeps it) and the announcement of the complete reset
// of the frame.
bool loadDataFiles(Frame &frame, const std::vector<std::string> &paths, const DataReadOptions &options,
                   int plotType, std::string &error);

} // namespace vx
