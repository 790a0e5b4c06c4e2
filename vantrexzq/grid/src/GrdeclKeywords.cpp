#include <zqgrid/GrdeclKeywords.h>

#include <zqcorebase/FileAscii.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <cctype>

namespace vantrexzq {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Trims the line and cuts a "--" comment; false for an empty line or a
// comment line. cut tells whether a comment was cut off.
bool significantPart(std::string& line, bool& cut)
{
    cut = false;
    trim(line, kBlanks);
    if (line.empty())
        return false;
    if (line.size() >= 2) {
        const std::size_t dash = line.find("--");
        if (dash == 0)
            return false;
        if (dash != std::string::npos) {
            line.resize(dash);
            trim(line, kBlanks);
            cut = true;
            if (line.empty())
                return false;
        }
    }
    return true;
}

struct KeywordCode {
    const char* text;
    int code;
};

const KeywordCode kKeywords[] = {
    {"SPECGRID", GrdeclSpecgrid}, {"DIMENS", GrdeclDimens}, {"COORDSYS", GrdeclCoordsys}, {"COORD", GrdeclCoord},
    {"ZCORN", GrdeclZcorn},       {"ACTNUM", GrdeclActnum}, {"PORV", GrdeclPorv},          {"DUALPORO", GrdeclDualPorosity},
    {"DUALPERM", GrdeclDualPorosity}, {"INCLUDE", GrdeclInclude}, {"GRID", GrdeclGridSection},     {"PROPS", GrdeclProps},
    {"REFINE", GrdeclRefine},     {"CARFIN", GrdeclCarfin}, {"NXFIN", GrdeclNxfin},        {"NYFIN", GrdeclNyfin},
    {"NZFIN", GrdeclNzfin},       {"ENDFIN", GrdeclEndfin},
};

} // namespace

int classifyGrdeclKeyword(std::string& line)
{
    bool cut = false;
    if (!significantPart(line, cut))
        return GrdeclNone;
    if (cut)
        toUpperInPlace(line);
    for (const KeywordCode& keyword : kKeywords)
        if (line == keyword.text)
            return keyword.code;
    return GrdeclOther;
}

int classifyPropertyLine(std::string& line)
{
    bool cut = false;
    if (!significantPart(line, cut))
        return GrdeclNone;
    if (line == "REFINE")
        return GrdeclRefine;
    if (line == "CARFIN")
        return GrdeclCarfin;
    if (line == "ENDFIN")
        return GrdeclEndfin;
    if (std::isdigit(static_cast<unsigned char>(line.front())))
        return GrdeclDataLine;
    std::vector<std::string> tokens;
    if (splitString(line, tokens, " \n\r") == 1) {
        line = tokens.front();
        return GrdeclSingleToken;
    }
    return GrdeclOther;
}

bool readSignificantLine(FileAscii& reader, std::int64_t& lineStart, std::string& line)
{
    for (;;) {
        lineStart = reader.isOpen() ? reader.tell() : 0;
        if (!reader.readLine(line, "\n\r"))
            return false;
        if (line.empty())
            continue;
        if (line.size() == 1)
            return true;
        const std::size_t dash = line.find("--");
        if (dash == std::string::npos)
            return true;
        if (dash == 0)
            continue;
        line.resize(dash);
        trim(line, kBlanks);
        return true;
    }
}

int listDeckGrdeclFiles(const std::string& deckPath, std::vector<std::string>& files)
{
    FileAscii reader;
    if (upperCaseExtension(deckPath) != "DATA" || !reader.open(deckPath))
        return 0;
    files.clear();
    const std::string folder = directoryOf(deckPath).empty() ? std::string(".") : directoryOf(deckPath);
    std::string line;
    std::vector<std::string> names;
    while (reader.readLine(line, "\n\r")) {
        if (classifyGrdeclKeyword(line) != GrdeclInclude)
            continue;
        reader.readKeywordQuotedStrings(names);
        for (const std::string& name : names) {
            if (name.empty() || upperCaseExtension(nativePathFromStored(name)) != "GRDECL")
                continue;
            const std::string found = locateNamedFile(folder, name);
            files.push_back(found.empty() ? folder + "/" + nativePathFromStored(name) : found);
        }
    }
    return static_cast<int>(files.size());
}

} // namespace vantrexzq
