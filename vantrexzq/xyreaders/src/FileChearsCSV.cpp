#include <zqxyreaders/FileChearsCSV.h>

#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <algorithm>

namespace vantrexzq {

namespace {

using xyreaders::trimmedText;

enum Column {
    DateColumn = 2,
    TimeColumn = 4,
    CategoryColumn = 5,
    NameColumn = 6,
    WellNameColumn = 7,
    SequenceColumn = 13,
    IColumn = 15,
    JColumn = 16,
    KColumn = 17,
    LayerColumn = 18,
    UnknownColumn = 20,
};

const char* const kColumnNames[] = {
    "CASE NAME", "TS #",  "DATE",     "YEAR", "TIME",       "CATEGORY", "NAME",
    "WELL NAME", "GRID NAME", "WELL STATUS", "CNSTR TYPE", "CNSTR VALUE", "FT #", "SEQUENCE #",
    "ZONE #",    "I",     "J",        "K",    "LAYER",      "CMPLN STATUS", "UNKNOWN",
};

struct Category {
    const char* name;
    int kind;
};

const Category kCategories[] = {
    {"WELL", OriginWells},        {"FIELD", OriginFields},  {"GROUP", OriginGroups},
    {"MTBREG", OriginRegions},    {"REGION", OriginRegions}, {"CMPLN", OriginCompletions},
    {"COMPLETION", OriginCompletions}, {"LAYER", OriginBranches}, {"AREA", OriginGroups},
    {"FLOSTA", OriginFlow},       {"GATHER", OriginGathering}, {"AQUIFER", OriginAquifers},
};

// The kind of a category text (upper-cased, not trimmed); 0 when unknown.
int categoryKind(const std::string& text)
{
    const std::string upper = toUpperCopy(text);
    for (const Category& category : kCategories)
        if (upper == category.name)
            return category.kind;
    return 0;
}

std::string strippedLine(std::string line)
{
    trim(line, "\r\n");
    return line;
}

const char* const kUnrecognizedCategory = "Unrecognized Category";

} // namespace

FileChearsCSV::FileChearsCSV() = default;

FileChearsCSV::~FileChearsCSV() = default;

std::vector<std::string> FileChearsCSV::findDataFiles(const std::string& path)
{
    std::vector<std::string> files;
    std::string folder;
    std::string name;
    splitPath(path, folder, name);
    const std::string lower = toLowerCopy(name);
    std::size_t cut = std::string::npos;
    for (const char* marker : {"prd.", "cmp.", "lyr.", ".csv"}) {
        cut = lower.find(marker);
        if (cut != std::string::npos)
            break;
    }
    if (cut == std::string::npos)
        return files;
    const std::string stem = folder + name.substr(0, cut);
    for (const char* suffix : {".csv", "prd.csv", "lyr.csv", "cmp.csv"}) {
        const std::string found = findFileIgnoringCase(stem + suffix);
        if (!found.empty() && !isDirectory(found) && std::find(files.begin(), files.end(), found) == files.end())
            files.push_back(found);
    }
    return files;
}

int FileChearsCSV::scanFile()
{
    setTimeVariable(-1);
    setDateVariable(-1);
    m_kindsPresent = 0;
    m_kindCount = 0;
    clearVariables();
    m_columnCodes.clear();
    m_variableKinds.clear();
    rewind();
    std::string line;
    std::vector<std::string> fields;
    if (!readLine(line, ""))
        return 0;
    splitAtCommas(strippedLine(line), fields);
    for (const std::string& field : fields) {
        const std::string text = trimmedText(field);
        const std::string upper = toUpperCopy(text);
        const auto known = std::find(std::begin(kColumnNames), std::end(kColumnNames), upper);
        if (known != std::end(kColumnNames)) {
            const int code = static_cast<int>(known - std::begin(kColumnNames));
            m_columnCodes.push_back(code);
            if (code == DateColumn)
                setDateVariable(DateColumn);
            if (code == TimeColumn)
                setTimeVariable(TimeColumn);
        } else if (!text.empty()) {
            addVariableName(text);
            m_columnCodes.push_back(-nameCount());
        } else {
            m_columnCodes.push_back(UnknownColumn);
        }
    }
    if (nameCount() == 0 || (timeVariable() < 0 && dateVariable() < 0)) {
        m_message = "Header line contained no variables\n OR is missing time or date";
        return FileIOError::customMessageCode;
    }
    m_variableKinds.assign(static_cast<std::size_t>(nameCount()), 0);

    if (readLine(line, "")) {
        splitAtCommas(strippedLine(line), fields);
        for (std::size_t c = 0; c < fields.size() && c < m_columnCodes.size(); ++c)
            if (m_columnCodes[c] < 0)
                addVariableUnits(fields[c]);
    }
    while (unitCount() < nameCount())
        addVariableUnits(" ");

    while (readLine(line, "")) {
        splitAtCommas(strippedLine(line), fields);
        if (fields.empty() || fields.size() > m_columnCodes.size())
            continue;
        int kind = 0;
        for (std::size_t c = 0; c < fields.size(); ++c) {
            const int code = m_columnCodes[c];
            if (code < 0) {
                const std::string number = strippedUpperCopy(fields[c]);
                if (!number.empty() && isNumber(number))
                    m_variableKinds[-code - 1] |= kind;
            } else if (code == CategoryColumn) {
                kind = categoryKind(fields[c]);
                if (kind == 0) {
                    m_kindsPresent = 0;
                    m_message = kUnrecognizedCategory;
                    return FileIOError::customMessageCode;
                }
                if ((m_kindsPresent & kind) == 0) {
                    m_kindsPresent |= kind;
                    ++m_kindCount;
                }
            }
        }
    }
    return 0;
}

int FileChearsCSV::setupCollection(Collection& collection, int kind)
{
    const bool hasTime = timeVariable() >= 0;
    const bool hasDate = dateVariable() >= 0;
    int slots = (hasTime ? 1 : 0) + (hasDate ? 1 : 0);
    for (int mask : m_variableKinds)
        slots += (mask & kind) ? 1 : 0;
    collection.clear();
    if (!collection.setVariableCount(slots) || kind <= 0 || collection.getVariableCount() < 1 ||
        !collection.initializeEntities(kind, 1, 2))
        return 0;
    int slot = 0;
    if (hasTime) {
        collection.setVariableName(slot, "TIME");
        collection.setVariableFlag(slot);
        setTimeVariable(slot++);
    }
    if (hasDate) {
        collection.setVariableName(slot, "DATE");
        collection.setVariableFlag(slot);
        setDateVariable(slot++);
    }
    m_variableSlots.assign(m_variableKinds.size(), -1);
    for (std::size_t v = 0; v < m_variableKinds.size(); ++v) {
        if ((m_variableKinds[v] & kind) == 0)
            continue;
        collection.setVariableName(slot, variableNames().at(static_cast<int>(v)));
        collection.setVariableUnits(slot, variableUnits().at(static_cast<int>(v)));
        m_variableSlots[v] = slot++;
    }
    return slots;
}

int FileChearsCSV::readRows(Collection& collection, int kind, int slots)
{
    std::vector<double> buffer(static_cast<std::size_t>(slots), 0.0);
    rewind();
    skipLines(2);
    std::string line;
    std::vector<std::string> fields;
    while (readLine(line, "")) {
        splitAtCommas(strippedLine(line), fields);
        if (fields.empty() || fields.size() > m_columnCodes.size())
            continue;
        // Columns a row does not reach stay empty.
        std::fill(buffer.begin(), buffer.end(), 0.0);
        bool belongs = true;
        int i = 0, j = 0, k = 0, chain = 0;
        std::string name;
        for (std::size_t c = 0; c < fields.size() && belongs; ++c) {
            const std::string field = trimmedText(fields[c]);
            const int code = m_columnCodes[c];
            if (code < 0) {
                const int slot = m_variableSlots[-code - 1];
                if (slot >= 0)
                    buffer[slot] = xyreaders::leadingDouble(field);
                continue;
            }
            switch (code) {
            case DateColumn: {
                int day = 0, month = 0, year = 0;
                if (parseDate(field, true, day, month, year))
                    buffer[dateVariable()] = julianDayFromDate(day, month, year);
                break;
            }
            case TimeColumn:
                buffer[timeVariable()] = xyreaders::leadingDouble(field);
                break;
            case CategoryColumn: {
                const int rowKind = categoryKind(field);
                if (rowKind == 0)
                    throw FileIOError(FileIOError::customMessageCode, kUnrecognizedCategory);
                belongs = rowKind == kind;
                break;
            }
            case NameColumn:
            case WellNameColumn: name = field; break;
            case IColumn: i = xyreaders::leadingInt(field); break;
            case JColumn: j = xyreaders::leadingInt(field); break;
            case KColumn:
            case LayerColumn:
                (kind == OriginBranches ? chain : k) = xyreaders::leadingInt(field);
                break;
            case SequenceColumn: chain = xyreaders::leadingInt(field); break;
            default: break;
            }
        }
        if (!belongs || name.empty())
            continue;
        bool added = false;
        XYEntity* entity = collection.findOrAddEntity(name, added);
        if ((kind == OriginCompletions || kind == OriginBranches) && chain > 0)
            entity = entity->getChainMember(chain);
        entity->setNameAndKeys(name, 0, i, j, k, 0);
        XYValueRow row = entity->appendRow();
        std::copy(buffer.begin(), buffer.end(), row.data());
    }
    rewind();
    return 0;
}

int FileChearsCSV::loadFiles(const std::string& path, Field& store)
{
    const std::vector<std::string> files = findDataFiles(path);
    if (files.empty())
        throw FileIOError(FileIOError::customMessageCode,
                          "File not found\n -OR-\nname is not in expected format (*.csv)");
    int result = 1;
    int index = 0;
    int lastKindCount = 0;
    for (const std::string& file : files) {
        if (!open(file))
            continue;
        result = scanFile();
        lastKindCount = m_kindCount;
        for (const Category& category : kCategories) {
            if (result != 0)
                break;
            if ((m_kindsPresent & category.kind) == 0 || store.findCollection(category.kind))
                continue;
            Collection* collection = store.getCollectionAt(index++);
            const int slots = setupCollection(*collection, category.kind);
            if (slots > 0)
                readRows(*collection, category.kind, slots);
        }
        close();
    }
    if (result == FileIOError::customMessageCode)
        throw FileIOError(result, m_message);
    if (lastKindCount == 0 && result == 0)
        throw FileIOError(FileIOError::customMessageCode,
                          "Unable to read data from this file.\n\nData may not be in the expected format for the "
                          "CHEARS CSV loader.\n");
    return result;
}

void FileChearsCSV::load(const XYLoadOptions& options, Field* store)
{
    if (const int code = loadFiles(options.path, *store))
        throw FileIOError(code);
    store->prepareWorkingLists();
}

} // namespace vantrexzq
