// The fixture files are checked against the file layout with h5dump, an
// independent reader, so that the fixture writer and the reader cannot agree
// on a wrong layout.

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

namespace {

struct DataSetLayout {
    std::vector<std::string> members; // "<type> <name>" of a compound, in order
    std::string type;                 // the element type of a plain data set
    std::string space;                // the DATASPACE text
    std::vector<std::string> attributes;
};

std::string run(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buffer;
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()))
        out += buffer.data();
    return out;
}

// Reads the header dump of h5dump into data set paths and their layouts;
// groups are listed with an empty layout.
std::map<std::string, DataSetLayout> dumpLayout(const std::string& file)
{
    std::map<std::string, DataSetLayout> layout;
    std::istringstream in(run(std::string(SR3ACCESS_H5DUMP) + " -H '" + file + "'"));
    const std::regex opening(R"re(^( *)(GROUP|DATASET|ATTRIBUTE) "([^"]*)" \{$)re");
    const std::regex simpleMember(R"re(^ *H5T_(\w+) "([^"]*)";$)re");
    const std::regex namedClose(R"re(^ *\} "([^"]*)";$)re");
    const std::regex strSize(R"re(^ *STRSIZE (\w+);$)re");
    const std::regex plainType(R"re(^ *DATATYPE +H5T_(\w+)( \{)?$)re");
    const std::regex space(R"re(^ *DATASPACE +(.*)$)re");
    std::vector<std::pair<size_t, std::string>> stack; // indentation, path piece
    std::string dataSet;
    std::string attribute;
    std::string pendingType;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, opening)) {
            const size_t indent = m[1].length();
            while (!stack.empty() && stack.back().first >= indent)
                stack.pop_back();
            if (m[2] == "ATTRIBUTE") {
                attribute = m[3];
                if (!dataSet.empty())
                    layout[dataSet].attributes.push_back(attribute);
                continue;
            }
            attribute.clear();
            stack.emplace_back(indent, m[3]);
            std::string path;
            for (size_t i = 1; i < stack.size(); ++i)
                path += (path.empty() ? "" : "/") + stack[i].second;
            dataSet = m[2] == "DATASET" ? path : "";
            if (!path.empty())
                layout[path];
            continue;
        }
        if (dataSet.empty() || !attribute.empty())
            continue;
        DataSetLayout& d = layout[dataSet];
        if (std::regex_match(line, m, plainType)) {
            if (m[1] != "COMPOUND")
                d.type = m[1] == "STRING" ? "STRING" : m[1].str();
            pendingType = m[1];
        } else if (std::regex_match(line, m, strSize)) {
            pendingType = "STRING" + m[1].str();
            if (d.type == "STRING")
                d.type = pendingType;
        } else if (line.find("H5T_ENUM {") != std::string::npos) {
            pendingType = "ENUM";
        } else if (line.find("H5T_STRING {") != std::string::npos) {
            pendingType = "STRING";
        } else if (std::regex_match(line, m, simpleMember)) {
            d.members.push_back(m[1].str() + " " + m[2].str());
        } else if (std::regex_match(line, m, namedClose)) {
            d.members.push_back(pendingType + " " + m[1].str());
        } else if (std::regex_match(line, m, space)) {
            d.space = m[1];
        }
    }
    return layout;
}

using Members = std::vector<std::string>;

TEST(LayoutTest, StandardRunFollowsTheFileLayout)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("std.sr3");
    sr3fixtures::writeStandardRun(path);
    const std::map<std::string, DataSetLayout> layout = dumpLayout(path);
    struct Table {
        const char* path;
        Members members;
    };
    const Table tables[] = {
        {"General/MasterTimeTable", {"STD_U32LE Index", "IEEE_F64LE Offset in days", "IEEE_F64LE Date"}},
        {"General/UnitsTable",
         {"STD_U8LE Index", "STRING28 Dimensionality", "STRING10 Internal Unit", "STRING10 Output Unit"}},
        {"General/ComponentTable", {"STRING20 Name"}},
        {"General/NameRecordTable",
         {"STRING23 Keyword", "STRING79 Name", "STRING96 Long Name", "STRING18 Dimensionality", "STRING4 Propagates",
          "STD_U32LE Formula Number", "STRING152 Formula Parameters", "STD_U8LE Start Hue", "STD_U8LE End Hue",
          "STD_U8LE Zero Por", "STRING4 Type", "STRING4 Packing", "STRING9 Size"}},
        {"General/HistoryTable", {"STD_U32LE Timestep", "ENUM Category", "STRING50 Context", "ENUM Action"}},
        {"TimeSeries/WELLS/WellTable",
         {"STD_U32LE Timestep", "STD_U32LE Number", "STRING101 Name", "STRING101 Parent", "IEEE_F64LE Fraction"}},
        {"TimeSeries/LAYERS/LayerTable",
         {"STD_U32LE Timestep", "STD_U32LE Number", "STRING101 Name", "STRING101 Parent", "STD_U32LE Connect To",
          "ENUM Type", "IEEE_F64LE X Entry", "IEEE_F64LE Y Entry", "IEEE_F64LE Z Entry", "IEEE_F64LE X Exit",
          "IEEE_F64LE Y Exit", "IEEE_F64LE Z Exit", "IEEE_F64LE Perf Length", "STD_U32LE CSIndex"}},
        {"TimeSeries/GROUPS/GroupTable",
         {"STD_U32LE Timestep", "STD_U32LE Number", "STRING101 Name", "STRING101 Parent", "ENUM Type",
          "STD_U32LE Type Number"}},
        {"SpatialProperties/Statistics", {"STRING39 Keyword", "IEEE_F32LE Min", "IEEE_F32LE Max"}},
    };
    for (const Table& t : tables) {
        auto it = layout.find(t.path);
        ASSERT_NE(it, layout.end()) << t.path;
        EXPECT_EQ(it->second.members, t.members) << t.path;
        EXPECT_NE(it->second.space.find("H5S_UNLIMITED"), std::string::npos) << t.path;
        for (const char* attribute : {"CLASS", "TITLE", "VERSION", "FIELD_0_NAME"})
            EXPECT_NE(std::find(it->second.attributes.begin(), it->second.attributes.end(), attribute),
                      it->second.attributes.end())
                << t.path << " " << attribute;
    }
    EXPECT_NE(std::find(layout.at("General/ComponentTable").attributes.begin(),
                        layout.at("General/ComponentTable").attributes.end(), "DIMENSIONS"),
              layout.at("General/ComponentTable").attributes.end());

    struct Plain {
        const char* path;
        const char* type;
        const char* space;
    };
    const Plain plain[] = {
        {"TimeSeries/WELLS/Timesteps", "STD_U32LE", "SIMPLE { ( 5 ) / ( H5S_UNLIMITED ) }"},
        {"TimeSeries/WELLS/Origins", "STRING100", "SIMPLE { ( 3 ) / ( 3 ) }"},
        {"TimeSeries/WELLS/Variables", "STRING10", "SIMPLE { ( 5 ) / ( 5 ) }"},
        {"TimeSeries/WELLS/Data", "IEEE_F64LE", "SIMPLE { ( 5, 5, 3 ) / ( H5S_UNLIMITED, 5, 3 ) }"},
        {"SpatialProperties/000000/PRES", "IEEE_F32LE", "SIMPLE { ( 11 ) / ( 11 ) }"},
        {"SpatialProperties/000000/PVTSETN", "STD_I32LE", "SIMPLE { ( 11 ) / ( 11 ) }"},
        {"SpatialProperties/000000/NET%2FGROSS", "IEEE_F32LE", "SIMPLE { ( 11 ) / ( 11 ) }"},
        {"SpatialProperties/000000/GRID/ICSTPS", "STD_U32LE", "SIMPLE { ( 12 ) / ( 12 ) }"},
        {"SpatialProperties/000000/GRID/IGNTGT", "STD_I32LE", "SIMPLE { ( 1 ) / ( 1 ) }"},
        {"SpatialProperties/000000/GRID/ISECTGEOM", "STD_I32LE", "SIMPLE { ( 7 ) / ( 7 ) }"},
    };
    for (const Plain& p : plain) {
        auto it = layout.find(p.path);
        ASSERT_NE(it, layout.end()) << p.path;
        EXPECT_EQ(it->second.type, p.type) << p.path;
        EXPECT_EQ(it->second.space, p.space) << p.path;
    }
    for (const char* group : {"General", "TimeSeries/WELLS", "TimeSeries/LAYERS", "TimeSeries/GROUPS",
                              "TimeSeries/SECTORS", "SpatialProperties/000000/GRID", "SpatialProperties/000002",
                              "SpatialProperties/000004", "Restart/000002", "Restart/000004"})
        EXPECT_EQ(layout.count(group), 1u) << group;
}

TEST(LayoutTest, TableRecordsHoldTheWrittenValues)
{
    sr3fixtures::TempFolder folder;
    const std::string path = folder.file("std.sr3");
    sr3fixtures::writeStandardRun(path);
    const std::string time = run(std::string(SR3ACCESS_H5DUMP) + " -d General/MasterTimeTable -m %.1f '" + path + "'");
    EXPECT_NE(time.find("(3): {\n         3,\n         31.0,\n         20180201.0\n      }"), std::string::npos) << time;
    const std::string wells = run(std::string(SR3ACCESS_H5DUMP) + " -d TimeSeries/WELLS/WellTable '" + path + "'");
    EXPECT_NE(wells.find("\"P2\",\n         \"G2\""), std::string::npos) << wells;
}

} // namespace
