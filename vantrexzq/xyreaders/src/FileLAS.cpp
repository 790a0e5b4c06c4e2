#include <zqxyreaders/FileLAS.h>

#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr int kMaxCurves = 32000;
constexpr const char* kBlanks = " \t\r\n";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string rightTrimmed(std::string text)
{
    trimRight(text, kBlanks);
    return text;
}

} // namespace

FileLAS::FileLAS() = default;

FileLAS::~FileLAS() = default;

FileLAS::Section FileLAS::sectionKind(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string::npos || line[first] != '~')
        return NoSection;
    std::string text = line;
    trimCString(text);
    const auto has = [&text](const char* marker) { return text.find(marker) != std::string::npos; };
    if (has("~VERSION"))
        return VersionSection;
    if (has("~WELL"))
        return WellSection;
    if (has("~PARAMETER"))
        return ParameterSection;
    if (has("~CURVE") || has("~LOG_DEFINITION"))
        return CurveSection;
    if (has("~ASCII") || has("~LOG_DATA") || has("~A"))
        return DataSection;
    return OtherSection;
}

FileLAS::HeaderLine FileLAS::parseHeaderLine(const std::string& line)
{
    HeaderLine header;
    const std::size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string::npos)
        return header;
    const std::size_t dot = line.find('.', start + 1);
    const std::size_t lastColon = line.rfind(':');
    if (dot == std::string::npos) {
        header.mnemonic = rightTrimmed(line.substr(start, lastColon == std::string::npos ? std::string::npos
                                                                                          : lastColon - start));
        return header;
    }
    header.mnemonic = rightTrimmed(line.substr(start, dot - start));
    if (dot + 1 < line.size() && !isBlank(line[dot + 1])) {
        const std::size_t end = line.find_first_of(": \t", dot + 1);
        header.units = line.substr(dot + 1, end == std::string::npos ? std::string::npos : end - dot - 1);
    }
    std::size_t at = line.find_first_of(" \t", dot);
    if (at != std::string::npos)
        at = line.find_first_not_of(" \t", at);
    if (at != std::string::npos && line[at] != ':') {
        const std::size_t end = lastColon != std::string::npos && lastColon > at ? lastColon : line.size();
        header.value = rightTrimmed(line.substr(at, end - at));
    }
    if (lastColon != std::string::npos) {
        const std::size_t from = line.find_first_not_of(" \t", lastColon + 1);
        if (from != std::string::npos) {
            const std::size_t end = line.find_first_of("{|", from);
            header.description = rightTrimmed(line.substr(from, end == std::string::npos ? std::string::npos
                                                                                          : end - from));
        }
    }
    const std::size_t close = line.rfind('}');
    const std::size_t open = line.rfind('{');
    if (close != std::string::npos && open != std::string::npos && open < close)
        header.format = line.substr(open, close - open + 1);
    return header;
}

bool FileLAS::nextLine(std::string& line)
{
    char buffer[4096];
    while (m_file.readLine(buffer, 4095)) {
        line = buffer;
        const std::size_t first = line.find_first_not_of(kBlanks);
        if (first != std::string::npos && line[first] != '#')
            return true;
    }
    line.clear();
    return false;
}

FileLAS::Section FileLAS::skipToSection(std::string& line)
{
    while (nextLine(line)) {
        const Section kind = sectionKind(line);
        if (kind != NoSection)
            return kind;
    }
    return NoSection;
}

int FileLAS::numericCurveCount() const
{
    return m_names.size();
}

void FileLAS::scanCurves()
{
    m_file.rewind();
    m_names.clear();
    m_units.clear();
    m_numeric.clear();
    std::string line;
    Section kind = skipToSection(line);
    while (kind != NoSection) {
        if (kind != CurveSection) {
            kind = skipToSection(line);
            continue;
        }
        kind = NoSection;
        while (nextLine(line)) {
            kind = sectionKind(line);
            if (kind != NoSection)
                break;
            const HeaderLine header = parseHeaderLine(line);
            if (header.format.compare(0, 2, "{A") == 0 || header.format.compare(0, 2, "{S") == 0) {
                m_numeric.append(0);
                continue;
            }
            m_numeric.append(1);
            m_names.append(header.mnemonic == "DEPT" ? "DEPTH" : header.mnemonic);
            m_units.append(header.units.empty() ? " " : header.units);
        }
    }
}

FileLAS::Section FileLAS::readVersionSection(std::string& line)
{
    while (nextLine(line)) {
        const Section kind = sectionKind(line);
        if (kind != NoSection)
            return kind;
        const HeaderLine header = parseHeaderLine(line);
        const std::string& text = header.value.empty() ? header.units : header.value;
        if (startsWith(header.mnemonic, "VERS")) {
            m_version = static_cast<float>(xyreaders::leadingDouble(text));
        } else if (startsWith(header.mnemonic, "WRAP")) {
            m_wrap = text.find("YES") != std::string::npos;
        } else if (startsWith(header.mnemonic, "DLM")) {
            if (text.find("COMMA") != std::string::npos)
                m_delimiter = ',';
            else if (text.find("TAB") != std::string::npos)
                m_delimiter = '\t';
            else if (text.find("SPACE") != std::string::npos)
                m_delimiter = ' ';
        }
    }
    return NoSection;
}

FileLAS::Section FileLAS::readWellSection(std::string& line)
{
    static const char* const texts[5] = {"COMP", "FLD", "LOC", "SRVC", "CTRY"};
    while (nextLine(line)) {
        const Section kind = sectionKind(line);
        if (kind != NoSection)
            return kind;
        const HeaderLine header = parseHeaderLine(line);
        if (header.value.empty())
            continue;
        const std::string& mnemonic = header.mnemonic;
        if (startsWith(mnemonic, "NULL")) {
            m_null = static_cast<float>(xyreaders::leadingDouble(header.value));
            m_hasNull = true;
        } else if (startsWith(mnemonic, "WELL")) {
            m_wellName = header.value;
        } else if (startsWith(mnemonic, "DATE")) {
            const bool dateLike = header.value.find_first_of("/-") != std::string::npos;
            const std::string* text = nullptr;
            if (m_version >= 2.0f && dateLike)
                text = &header.value;
            else if (m_version > 0.0f && m_version < 2.0f && dateLike && !header.description.empty())
                text = &header.description;
            int day = 0, month = 0, year = 0;
            if (text && parseDate(*text, true, day, month, year))
                m_date = julianDayFromDate(day, month, year);
        } else {
            for (int t = 0; t < 5; ++t)
                if (startsWith(mnemonic, texts[t]))
                    m_wellTexts[t] = header.value;
        }
    }
    return NoSection;
}

int FileLAS::readRow(std::vector<double>& slots, std::string& line)
{
    const std::size_t count = slots.size();
    std::fill(slots.begin(), slots.end(), 0.0);
    std::size_t slot = 0;
    int curve = 0;
    const int curves = m_numeric.size();
    bool readAny = false;
    // A blank delimiter ends a token at any blank, tabs included.
    const auto isDelimiter = [this](char c) { return c == '"' || c == m_delimiter || (m_delimiter == ' ' && isBlank(c)); };
    const auto store = [&](const std::string& token) {
        if (curve < curves && m_numeric.at(curve) == 1 && slot < count) {
            const float value = token.empty() ? 0.0f : static_cast<float>(xyreaders::leadingDouble(token));
            slots[slot++] = m_hasNull && value == m_null && !token.empty() ? kXYMissingValue : value;
            readAny = true;
        }
        ++curve;
    };
    do {
        if (!nextLine(line))
            return readAny ? 0 : 2;
        std::size_t at = line.find_first_not_of(kBlanks);
        if (line[at] == '~')
            return readAny ? 0 : 1;
        while (at < line.size() && slot < count && curve < curves) {
            std::size_t end = at;
            if (line[at] == '"') {
                end = line.find('"', at + 1);
                end = end == std::string::npos ? line.size() : end + 1;
            }
            while (end < line.size() && !isDelimiter(line[end]))
                ++end;
            store(line.substr(at, end - at));
            at = end;
            // The delimiter and blanks after it; each further comma is an
            // empty field.
            if (at < line.size() && line[at] == m_delimiter)
                ++at;
            while (at < line.size() && isBlank(line[at]))
                ++at;
            while (m_delimiter == ',' && at < line.size() && line[at] == ',' && slot < count && curve < curves) {
                store("");
                ++at;
                while (at < line.size() && isBlank(line[at]))
                    ++at;
            }
        }
    } while (m_wrap && slot < count);
    return 0;
}

void FileLAS::readLog(Collection& collection)
{
    m_wellName = "Unnamed Well";
    m_date = 2415021.0;
    m_file.rewind();
    std::string line;
    Section kind = skipToSection(line);
    while (kind != NoSection && kind != DataSection) {
        if (kind == VersionSection)
            kind = readVersionSection(line);
        else if (kind == WellSection)
            kind = readWellSection(line);
        else
            kind = skipToSection(line);
    }
    if (kind != DataSection)
        return;
    bool added = false;
    XYEntity* log = collection.findOrAddEntity(m_wellName, added)->findOrAddByTime(m_date, 0.0);
    std::vector<double> slots(static_cast<std::size_t>(numericCurveCount()));
    for (int row = 0;; ++row) {
        if (readRow(slots, line) != 0)
            return;
        XYValueRow target = log->getRowAt(row);
        for (std::size_t s = 0; s < slots.size(); ++s)
            target.setValue(static_cast<int>(s), slots[s]);
    }
}

void FileLAS::load(const XYLoadOptions& options, Field* store)
{
    if (!m_file.open(options.path, "r"))
        throw FileIOError(1);
    scanCurves();
    const int curves = numericCurveCount();
    if (curves < 1 || curves > kMaxCurves)
        throw FileIOError(14);
    if (curves == 1)
        throw FileIOError(FileIOError::customMessageCode,
                          "The log \"" + options.path + "\" holds a single numeric curve (" + m_names.at(0) +
                              "): there is nothing to plot against it.");
    Collection* collection = store->initialize(1) ? store->getCollectionAt(0) : nullptr;
    if (!collection || (collection->clear(), !collection->setVariableCount(curves)) ||
        !collection->initializeEntities(OriginRft, 1, 1))
        throw FileIOError(4);
    for (int c = 0; c < curves; ++c) {
        collection->setVariableName(c, m_names.at(c));
        collection->setVariableUnits(c, m_units.at(c));
    }
    readLog(*collection);
    store->prepareWorkingLists();
    store->buildRftLists();
    m_file.close();
}

} // namespace vantrexzq
