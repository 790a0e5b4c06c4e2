#include <zqgridreaders/UtchemEchoFile.h>

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/RunFiles.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/Tokens.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <locale>

namespace vantrexzq {

namespace {

constexpr std::string_view kLineEnds = "\n\r";
constexpr std::string_view kDelimiters = ", \n\r\t";

std::int32_t toInt(const std::string& text)
{
    return static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

bool contains(const std::string& line, std::size_t minimumLength, const char* text)
{
    return line.size() >= minimumLength && line.find(text) != std::string::npos;
}

// The well type written for a UTCHEM well-type code.
std::int32_t wellTypeOf(std::int32_t code)
{
    switch (code) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 3;
    case 4: return 4;
    default: return 1;
    }
}

} // namespace

FileUtChemEcho::FileUtChemEcho(const std::string& outputBase) : FileAscii(outputBase) {}

FileUtChemEcho::~FileUtChemEcho() = default;

int FileUtChemEcho::readWellCount()
{
    rewind();
    std::string line;
    while (readLine(line, kLineEnds)) {
        if (line.find("NO. OF WELLS =") == std::string::npos)
            continue;
        // The count's columns, 21 to 23, whatever the position of the words.
        return line.size() > 20 ? toInt(line.substr(20, 3)) : 0;
    }
    return 0;
}

bool FileUtChemEcho::readWell(std::string& name, std::vector<std::int32_t>& values)
{
    values.clear();
    std::string line;
    do {
        if (!readLine(line, kLineEnds))
            return false;
    } while (!contains(line, 7, "WELL ID"));
    std::vector<std::string> tokens;
    if (readTokens(tokens) != 10)
        return false;
    for (const int t : {0, 1, 2, 3, 6, 7, 8, 9})
        values.push_back(toInt(tokens[static_cast<std::size_t>(t)]));
    const std::int64_t blocks = std::int64_t(values[6]) - values[5] + 1;
    while (true) {
        skipLines(1);
        if (!readLine(line, kLineEnds))
            return false;
        if (contains(line, 12, "WELL NAME IS")) {
            name = makeWellName(values[0], line.size() > 19 ? line.substr(19) : std::string());
            skipLines(3);
            return true;
        }
        if (contains(line, 26, "BLOCKS THAT ARE PERFORATED")) {
            std::vector<int> flags;
            if (blocks < 0 || !readInts(flags, blocks))
                return false;
            values.insert(values.end(), flags.begin(), flags.end());
        } else if (values[4] == 4) {
            if (splitString(line, tokens, kDelimiters) < 5)
                return false;
            for (const int t : {2, 3, 4})
                values.push_back(toInt(tokens[static_cast<std::size_t>(t)]));
        }
    }
}

bool FileUtChemEcho::writeWell(FileAbstract& file, const std::string& name, const std::vector<std::int32_t>& values)
{
    if (values.size() < 8)
        return false;
    const std::int32_t type = wellTypeOf(values[3]);
    const std::int32_t direction = values[4];
    if (direction >= 4) {
        // Deviated: the cells of the lines, in threes.
        const std::size_t cells = (values.size() - 8) / 3;
        if (cells == 0)
            return false;
        const std::int32_t first[4] = {0, values[8], values[9], values[10]};
        bool written = writeWellRecord(file, name, type, first, static_cast<std::int32_t>(cells));
        for (std::size_t c = 0; c < cells && written; ++c) {
            const std::int32_t cell[4] = {0, values[8 + 3 * c], values[9 + 3 * c], values[10 + 3 * c]};
            written = writeCompletionRecord(file, cell, static_cast<std::int32_t>(c));
        }
        return written;
    }
    if (direction < 1)
        return false;
    const std::int64_t blocks = std::int64_t(values[6]) - values[5] + 1;
    if (blocks < 0)
        return false;
    const bool flagged = values[7] > 0 && static_cast<std::int64_t>(values.size()) == 8 + blocks;
    // Flags above 1 perforate as 1 does, so the count matches the records.
    const auto perforated = [&](std::int64_t n) { return !flagged || values[static_cast<std::size_t>(8 + n)] > 0; };
    std::int32_t count = 0;
    for (std::int64_t n = 0; n < blocks; ++n)
        count += perforated(n) ? 1 : 0;
    // i, j, k of the first block: the index along the direction is "first".
    std::int32_t cell[4] = {0, values[1], values[2], values[5]};
    if (direction == 1) {
        cell[1] = values[5];
        cell[2] = values[1];
        cell[3] = values[2];
    } else if (direction == 2) {
        cell[1] = values[1];
        cell[2] = values[5];
        cell[3] = values[2];
    }
    bool written = writeWellRecord(file, name, type, cell, count);
    std::int32_t index = 0;
    for (std::int64_t n = 0; n < blocks && written; ++n) {
        if (perforated(n))
            written = writeCompletionRecord(file, cell, index++);
        ++cell[direction];
    }
    return written;
}

bool FileUtChemEcho::convert()
{
    m_errorText.clear();
    m_wellFile.clear();
    std::string path = getFileName();
    if (!findCompanionFile(path, "ECHO"))
        return false;
    if (!open(path)) {
        m_errorText = "The echo file " + path + " could not be read.";
        return false;
    }
    const int declared = readWellCount();
    if (declared <= 0) {
        m_errorText = "The echo file " + path + " gives no well count.";
        return false;
    }
    setLoadCancelled(false);
    std::string wellPath = path;
    const std::size_t cut = wellPath.find_last_of("/.");
    if (cut != std::string::npos && wellPath[cut] == '.')
        wellPath.resize(cut);
    wellPath = derivedFileLocation(replaceExtension(wellPath + "_000001", "vexwell"));
    FileAbstract file;
    file.useNativeByteOrder();
    if (!file.openReplacing(wellPath) || !writeWellFileHeader(file, declared)) {
        setUnwritableFileName(wellPath);
        m_errorText = "The well file " + wellPath + " could not be written.";
        return false;
    }
    int written = 0;
    for (int n = 0; n < declared; ++n) {
        std::string name;
        std::vector<std::int32_t> values;
        if (readWell(name, values) && writeWell(file, name, values))
            ++written;
    }
    // The count of the wells the file holds.
    if (file.seek(0, FileAbstract::FromStart) != 0 || !writeWellFileHeader(file, written) || !file.commit()) {
        setUnwritableFileName(wellPath);
        m_errorText = "The well file " + wellPath + " could not be written.";
        return false;
    }
    m_wellFile = wellPath;
    if (written != declared) {
        m_errorText = "Only " + std::to_string(written) + " of the " + std::to_string(declared)
            + " wells of the echo file " + path + " could be read; the others are left out.";
        return false;
    }
    return true;
}

std::string normalizePath(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    const std::locale locale;
    for (char& c : extension)
        c = std::toupper(c, locale);
    const std::size_t first = extension.find_first_not_of('.');
    return first == std::string::npos ? std::string() : extension.substr(first);
}

std::string beforeFirstDot(const std::string& text)
{
    return text.substr(0, text.find('.'));
}

} // namespace vantrexzq
