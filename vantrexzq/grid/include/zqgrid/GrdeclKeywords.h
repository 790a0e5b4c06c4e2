#pragma once
// Lines of GRDECL keyword text: the keyword classifier of the grid reader,
// the line classifier of the property reader, the significant-line reader
// and the GRDECL files a DATA deck includes.
//
// Both classifiers trim the line in place (blanks, tabs, carriage returns,
// line feeds at both ends; empty: 0). A line of two or more characters that
// holds "--" is cut there: with "--" first it is a comment (0); otherwise
// the rest is trimmed again, and classifyGrdeclKeyword upper-cases it (only
// then). A keyword must be the whole line.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class FileAscii;

enum GrdeclKeyword {
    GrdeclNone = 0,
    GrdeclOther = 1,
    GrdeclSpecgrid = 2,
    GrdeclCoordsys = 3,
    GrdeclCoord = 4,
    GrdeclZcorn = 5,
    GrdeclActnum = 6,
    GrdeclPorv = 7,
    GrdeclDualPorosity = 8,
    GrdeclInclude = 9,
    GrdeclGridSection = 10,
    GrdeclProps = 11,
    GrdeclRefine = 12,
    GrdeclCarfin = 13,
    GrdeclNxfin = 14,
    GrdeclNyfin = 15,
    GrdeclNzfin = 16,
    GrdeclEndfin = 17,
    GrdeclDimens = 18,
    // Property lines only.
    GrdeclDataLine = 19,
    GrdeclSingleToken = 20,
};

ZQGRID_EXPORT int classifyGrdeclKeyword(std::string& line);
// 0 empty or comment; 12 "REFINE", 13 "CARFIN", 17 "ENDFIN"; 19 a line
// starting with a decimal digit; 20 a line of one token (the line becomes
// it); 1 anything else.
ZQGRID_EXPORT int classifyPropertyLine(std::string& line);
// The next line that is neither empty nor a comment, a trailing "--"
// comment cut and the rest trimmed; lineStart the position it starts at.
// False at the end of the file.
ZQGRID_EXPORT bool readSignificantLine(FileAscii& reader, std::int64_t& lineStart, std::string& line);
// The GRDECL files that the INCLUDE keywords of a DATA deck name (quoted
// names up to "/"), in order; a name written on Windows has its
// backslashes read as separators, and a name not found as written is
// looked up in its folder ignoring letter case. Files found are given with
// their full path; the others as the deck's folder joined with the name.
// The number listed; the list is left as it was when the path is not a
// DATA deck or cannot be opened.
ZQGRID_EXPORT int listDeckGrdeclFiles(const std::string& deckPath, std::vector<std::string>& files);

} // namespace vantrexzq
