#include <zqgridreadersui/SimulatorFileFilters.h>

#include <zqgrid/GridFileKinds.h>

#include <stdexcept>

namespace vantrexzq {

namespace {

std::string zrmPattern()
{
    return "*." + zrmResultsExtension(GridFileZrmSr2) + " *." + zrmResultsExtension(GridFileZrmSr3);
}

void add(std::vector<std::string>& patterns, std::vector<std::string>& names, const std::string& name,
         const std::string& pattern)
{
    names.push_back(name);
    patterns.push_back(pattern);
}

} // namespace

void addSimulatorXYFilter(std::vector<std::string>& patterns, std::vector<std::string>& names, int simulator)
{
    switch (simulator) {
    case 1: add(patterns, names, "Eclipse(SLB)/Chears files", "*.u*s*y *.hist *.obsh *.user *.*rft"); break;
    case 2: add(patterns, names, "VIP files", "*.plt *.obs *.*rft"); break;
    case 3: add(patterns, names, "Sensor/TETRAD files", "*.*61"); break;
    case 4: add(patterns, names, "UTCHEM files", "*.overal"); break;
    case 6: add(patterns, names, "ZRM files", zrmPattern()); break;
    default: break;
    }
}

int buildXYFileFilters(std::vector<std::string>& patterns, std::vector<std::string>& names, int xyFileKind,
                       bool multiFile)
{
    patterns.clear();
    names.clear();
    const std::string multi = multiFile ? " *.xymulti" : "";
    add(patterns, names, "All simulators",
        "*.u*s*y *.hist *.obsh *.*rft *.user *.plt *.obs *.las *.*61 *.overal *.waf *.dat *.alloc *.zqwaf "
            + zrmPattern() + multi);
    for (int simulator : {1, 2, 3, 4})
        addSimulatorXYFilter(patterns, names, simulator);
    add(patterns, names, "Well Allocation files", "*.waf *.dat *.alloc *.zqwaf");
    add(patterns, names, "LAS files", "*.las");
    add(patterns, names, "ASCII (text) files", "*.txt *.prn *.csv" + multi);
    addSimulatorXYFilter(patterns, names, 6);
    add(patterns, names, "All files", "*");
    switch (xyFileKind) {
    case 1: case 2: case 4: case 5: case 21: return 1;
    case 3: case 6: case 10: return 7;
    case 7: case 8: case 13: return 2;
    case 9: return 6;
    case 14: return 3;
    case 15: case 16: case 17: case 18: return 5;
    case 19: return 8;
    case 23: return 4;
    default: return 9;
    }
}

int buildGridFileFilters(std::vector<std::string>& patterns, std::vector<std::string>& names, int gridFileKind)
{
    patterns.clear();
    names.clear();
    add(patterns, names, "All Grid files",
        "*.*gr* *.map *.*71 INPUT *.vexgrid " + zrmPattern() + " *.data *.grdecl *.afi *.epc *.cn1 *.gc1");
    add(patterns, names, "QDX (DSRV1/DSRV2)", "*.cn1 *.gc1");
    add(patterns, names, "Eclipse(SLB) Grid", "*.*gr*");
    add(patterns, names, "VIP Map", "*.map");
    add(patterns, names, "Sensor/TETRAD", "*.*71");
    add(patterns, names, "UTCHEM", "INPUT");
    add(patterns, names, "ZQ Generic", "*.vexgrid");
    add(patterns, names, "ZRM grid", zrmPattern());
    add(patterns, names, "GRDECL grid", "*.data *.grdecl");
    add(patterns, names, "RESQML grid", "*.afi *.epc");
    add(patterns, names, "All files", "*");
    switch (gridFileKind) {
    case GridFileEclipse: return 2;
    case GridFileVip: return 3;
    case GridFileSensor: return 4;
    case GridFileUtChem: return 5;
    case GridFileGeneric: return 6;
    case GridFileZrmSr2: return 7;
    case GridFileGrdecl: return 8;
    case GridFileResqml: return 9;
    case GridFileMorvane: return 1;
    default: return 0;
    }
}

std::string formatFileFilter(const std::string& name, const std::string& patterns)
{
    return name + " (" + patterns + ");;";
}

std::string buildFilterString(const std::vector<std::string>& patterns, const std::vector<std::string>& names,
                              int first)
{
    const std::size_t count = std::min(patterns.size(), names.size());
    if (first >= 0 && static_cast<std::size_t>(first) >= count)
        throw std::out_of_range("invalid vector subscript");
    std::string text;
    if (first >= 0)
        text = formatFileFilter(names[static_cast<std::size_t>(first)], patterns[static_cast<std::size_t>(first)]);
    for (std::size_t n = 0; n < count; ++n)
        if (static_cast<int>(n) != first)
            text += formatFileFilter(names[n], patterns[n]);
    return text;
}

} // namespace vantrexzq
