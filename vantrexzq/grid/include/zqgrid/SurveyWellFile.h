#pragma once
// Survey-well text files: one point of a well path a line, "name x y z".
// Lines are trimmed; empty lines, lines starting with "#" and lines whose
// first field is "TYPE", "VARS" or "UNITS" (any case) are skipped, as are
// lines with fewer than four fields. A line holding a comma is split at
// commas, any other at blanks and tabs; runs of separators count as one. A
// byte-order mark at the start of a line is dropped. Lines of the same name
// (exact comparison) form one well, its points in file order; wells keep the
// order in which their names first appear. Numbers are read from the start
// of their field as far as they go (0 when the field does not start with
// one).

#include <zqgrid/zqgrid_export.h>

#include <array>
#include <string>
#include <vector>

namespace vantrexzq {

struct SurveyWellPath {
    std::string name;
    std::vector<std::array<double, 3>> points;
};

// The wells of the file in order; false when the file cannot be opened.
ZQGRID_EXPORT bool readSurveyWellFile(const std::string& path, std::vector<SurveyWellPath>& wells);
// The same for text already in memory (lines separated by line feeds).
ZQGRID_EXPORT void parseSurveyWellText(const std::string& text, std::vector<SurveyWellPath>& wells);

} // namespace vantrexzq
