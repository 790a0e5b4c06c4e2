#include <zqgridreadersui/SimulatorFileUtilities.h>

#include <zqcoreui/FileErrorBox.h>

#include <zqcorebase/FileAbstract.h>

namespace vantrexzq {

namespace {

std::string joined(const std::vector<std::string>& cells)
{
    std::string line;
    for (std::size_t n = 0; n < cells.size(); ++n)
        line += (n == 0 ? "" : ",") + cells[n];
    return line;
}

// Writes the lines as a text file in place of path.
bool writeLines(const std::string& path, const std::vector<std::string>& lines)
{
    FileAbstract file;
    if (!file.openReplacing(path))
        return false;
    for (const std::string& line : lines)
        writeFileString(line, file);
    return file.commit();
}

std::string extraAfterFirst(std::size_t row, const std::string& extraText)
{
    return row == 0 && !extraText.empty() ? "," + extraText : std::string();
}

} // namespace

bool writeCsvRows(const std::string& path, const std::string& extraText,
                  const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < rows.size(); ++r)
        lines.push_back(joined(rows[r]) + extraAfterFirst(r, extraText) + "\n");
    return writeLines(path, lines);
}

bool writeCsvTable(const std::string& path, const std::string& extraText,
                   const std::vector<std::vector<std::string>>& rows, const std::vector<std::string>& headerCells,
                   const std::vector<std::string>& rowLabels)
{
    std::vector<std::string> lines = {joined(headerCells) + "\n"};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string> cells = {r < rowLabels.size() ? rowLabels[r] : std::string()};
        cells.insert(cells.end(), rows[r].begin(), rows[r].end());
        lines.push_back(joined(cells) + extraAfterFirst(r, extraText) + "\n");
    }
    return writeLines(path, lines);
}

std::string copyPathString(const std::string& path)
{
    return path;
}

bool writeTextLines(const std::string& path, const std::vector<std::string>& texts)
{
    if (writeLines(path, texts))
        return true;
    showFileWriteError(path, "Error opening or writing file.");
    return false;
}

} // namespace vantrexzq
