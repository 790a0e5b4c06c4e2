#pragma once
// Small file writers used beside the simulator dialogs: comma-separated
// tables and plain text lines. Files are written beside their destination
// and take its place only when complete; cells are written as they are.

#include <zqgridreadersui/zqgridreadersui_export.h>

#include <string>
#include <vector>

namespace vantrexzq {

// Each row's cells joined by ","; after the first row only, "," and the
// extra text when it is not empty; a line feed after each row. True when
// the file was written.
ZQGRIDREADERSUI_EXPORT bool writeCsvRows(const std::string& path, const std::string& extraText,
                                         const std::vector<std::vector<std::string>>& rows);
// The header cells, then per row its label (empty when the labels run out)
// and its cells, all joined by ","; the extra text after the first row as
// above.
ZQGRIDREADERSUI_EXPORT bool writeCsvTable(const std::string& path, const std::string& extraText,
                                          const std::vector<std::vector<std::string>>& rows,
                                          const std::vector<std::string>& headerCells,
                                          const std::vector<std::string>& rowLabels);
// A copy of the path.
ZQGRIDREADERSUI_EXPORT std::string copyPathString(const std::string& path);
// Every text in order, nothing added between them (the caller gives the
// line ends). A file that cannot be written is reported in the file error
// box ("Error opening or writing file."); false then.
ZQGRIDREADERSUI_EXPORT bool writeTextLines(const std::string& path, const std::vector<std::string>& texts);

} // namespace vantrexzq
