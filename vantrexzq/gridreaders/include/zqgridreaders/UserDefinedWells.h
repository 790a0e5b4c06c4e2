#pragma once
// Wells the user defined cell by cell, kept in the project file as the block
//   <UserDefinedWells> <Version>1</Version>
//     <UserDefinedWell> <Name>...</Name>
//       <Nodes> <Node>I J K grid branch </Node> ... </Nodes>
//     </UserDefinedWell> ...
//   </UserDefinedWells>
// (one element a line, names from the project keyword table), written only
// when a well of the grid is user-defined, and read back into records from
// which the wells are rebuilt on the grid's cells. Main thread.

#include <zqgridreaders/zqgridreaders_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAbstract;
class OpGrid;
class WellNodes;
class WellStates;
class XMLFile;
struct WellDefinition;

struct UserDefinedWellNode {
    std::int32_t i = 0;
    std::int32_t j = 0;
    std::int32_t k = 0;
    std::int32_t grid = 0;
    // The fifth number of a node (its branch); kept, not used.
    std::int32_t fifth = 0;
};

struct UserDefinedWellRecord {
    std::string name;
    std::vector<UserDefinedWellNode> nodes;
};

// The block of the user-defined wells of the states (defined by cells), in
// the order of the list; nothing without one.
ZQGRIDREADERS_EXPORT void writeUserDefinedWells(FileAbstract& file, const WellStates& states);

// Each reader starts after the opening tag of its element (pushed on the
// reader's element stack) and ends after the element's closing tag. False
// for a closing tag that does not match (reported as an XML error), a
// "Node" that is not exactly five integers, or a well without a name; the
// records read before a failure stay. The end of the input ends a read as it
// stands.
ZQGRIDREADERS_EXPORT bool readUserDefinedWells(XMLFile& reader, std::vector<UserDefinedWellRecord>& records);
ZQGRIDREADERS_EXPORT bool readUserDefinedWell(XMLFile& reader, UserDefinedWellRecord& record);
ZQGRIDREADERS_EXPORT bool readUserDefinedWellNodes(XMLFile& reader, std::vector<UserDefinedWellNode>& nodes);

// The record as the cell-defined well the grid builds (named name).
ZQGRIDREADERS_EXPORT WellDefinition wellDefinitionOf(const std::string& name, const UserDefinedWellRecord& record);

// The well of a record on the grid's cells: a survey well defined by cells,
// one node at the centre of each node's cell. A node whose cell lies outside
// its grid, or has no cell, keeps neither a cell nor a position.
ZQGRIDREADERS_EXPORT void createUserDefinedWell(const std::string& name, WellNodes& well, OpGrid& grid,
                                                const UserDefinedWellRecord& record);

} // namespace vantrexzq
