#include <zqgrid/GridFileKinds.h>

#include <zqgrid/GridCacheHeader.h>

#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <cctype>
#include <map>

namespace vantrexzq {

namespace {

const std::map<std::string, int>& kindTable()
{
    static const std::map<std::string, int> table = [] {
        std::map<std::string, int> t;
        for (const char* e : {".grd", ".grid", ".egrid", ".egr", ".urs", ".unrst", ".zqrst", ".ini", ".init",
                              ".zqinit", ".faults"})
            t.emplace(e, GridFileEclipse);
        t.emplace(".map", GridFileVip);
        t.emplace(".cntlf", GridFileExtract);
        t.emplace(".vdb", GridFileVdb);
        t.emplace(".71", GridFileSensor);
        t.emplace(".f71", GridFileSensor);
        t.emplace("." + zrmResultsExtension(GridFileZrmSr2), GridFileZrmSr2);
        t.emplace("." + zrmResultsExtension(GridFileZrmSr3), GridFileZrmSr3);
        for (const char* e : {".plt", ".lpk", ".lay"})
            t.emplace(e, GridFileVantrexData);
        t.emplace(".vexgrid", GridFileGeneric);
        t.emplace(".data", GridFileGrdecl);
        t.emplace(".grdecl", GridFileGrdecl);
        t.emplace(".afi", GridFileResqml);
        t.emplace(".epc", GridFileResqml);
        for (const char* e : {".cn1", ".gc1", ".cgcp", ".cpg"})
            t.emplace(e, GridFileMorvane);
        return t;
    }();
    return table;
}

const std::map<std::string, int>& roleTable()
{
    static const std::map<std::string, int> table = {
        {".grd", EclipseRoleGrid},      {".grid", EclipseRoleGrid},      {".egrid", EclipseRoleEGrid},
        {".egr", EclipseRoleEGrid},     {".urs", EclipseRoleRestart},    {".unrst", EclipseRoleRestart},
        {".zqrst", EclipseRoleRestart}, {".ini", EclipseRoleInit},       {".init", EclipseRoleInit},
        {".zqinit", EclipseRoleInit},   {".faults", EclipseRoleFaults},
    };
    return table;
}

// The text from the last "." of the text, or empty.
std::string fromLastDot(const std::string& text)
{
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? std::string() : text.substr(dot);
}

} // namespace

std::string zrmResultsExtension(int kind)
{
    return kind == GridFileZrmSr2 ? "irf" : kind == GridFileZrmSr3 ? "sr3" : "";
}

int getGridFileType(const std::string& path, int& eclipseRole)
{
    std::string folder;
    std::string name;
    splitPath(path, folder, name);
    std::string extension = toLowerCopy(fromLastDot(name));
    if (extension.empty()) {
        const std::string folderExtension = toLowerCopy(fromLastDot(folder));
        if (folderExtension.size() >= 4 && folderExtension.compare(0, 4, ".vdb") == 0)
            extension = ".vdb";
    }
    if (extension.empty())
        return equalsIgnoreCase(name, "INPUT") ? GridFileUtChem : GridFileUnknown;
    if (extension == ".zqgrid") {
        const int kind = readGridTypeFromCache(path);
        if (kind == GridFileEclipse)
            eclipseRole = EclipseRoleGrid;
        return kind;
    }
    for (const char* morvane : {".zqgrid_cn1", ".zqgrid_gc1", ".zqgrid_cpg", ".zqgrid_cgcp"})
        if (extension == morvane)
            return GridFileMorvane;
    if (extension.size() >= 2 && extension[1] == 'x') {
        for (std::size_t at = 2; at < extension.size(); ++at)
            if (!std::isdigit(static_cast<unsigned char>(extension[at])))
                return GridFileUnknown;
        eclipseRole = EclipseRoleRestart;
        return GridFileEclipse;
    }
    const auto role = roleTable().find(extension);
    if (role != roleTable().end())
        eclipseRole = role->second;
    const auto kind = kindTable().find(extension);
    return kind == kindTable().end() ? GridFileUnknown : kind->second;
}

} // namespace vantrexzq
