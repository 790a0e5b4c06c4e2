#include <zqxyreaders/FileSensor61.h>

#include "FortranRecords.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>

namespace vantrexzq {

namespace {

using xyreaders::itemAt;
using xyreaders::readRecord;
using xyreaders::RecordRead;

constexpr std::int32_t kHeaderLength = 48;
constexpr int kCommonVariables = 12;

struct Variable {
    const char* name;
    const char* units;
};

const Variable kCommon[kCommonVariables] = {
    {"QOIL", "Stb/d"}, {"QWAT", "Stb/d"}, {"QGAS", "Mcf/d"},  {"QWI", "Stb/d"},   {"QGI", "Mcf/d"},  {"WCUT", "%"},
    {"GOR", "Scf/Stb"}, {"CUMOIL", "Mstb"}, {"CUMWAT", "Mstb"}, {"CUMGAS", "MMcf"}, {"CUMWI", "Mstb"}, {"CUMGI", "MMcf"},
};

struct Section {
    int kind;
    // Bytes of an entity record; 0 for the one field entity.
    int entityBytes;
    const char* prefix;
    std::vector<Variable> variables;
};

const Section& sectionOf(int number)
{
    static const std::vector<Variable> recovery = {{"OILREC", "%"}, {"GASREC", "%"}, {"PAVGHC", "%"}};
    static const Section sections[5] = {
        {OriginWells, 12, "",
         {{"QGLIFT", "Mcf/d"}, {"CUMGLIFT", "MMcf"}, {"SG", "fraction"}, {"SW", "fraction"}, {"PTH", "psia"},
          {"PBH", "psia"}, {"PGRID", "psia"}}},
        {OriginGroups, 8, "PLATFORM_",
         {{"QGSALE", "Mcf/d"}, {"CUMGSALE", "MMcf"}, {"ONTIMEPR", "fraction"}, {"ONTIMEWI", "fraction"},
          {"ONTIMEGI", "fraction"}}},
        {OriginRegions, 8, "REGION_", recovery},
        {OriginRegions, 8, "SREGION_", recovery},
        {OriginFields, 0, "",
         {{"OILREC", "%"}, {"GASREC", "%"}, {"PAVGHC", "%"}, {"PAVG", "psia"}, {"QGLIFT", "Mcf/d"},
          {"CUMGLIFT", "MMcf"}}},
    };
    return sections[number - 1];
}

std::string cleanName(const std::string& text)
{
    std::string name = text;
    trimCString(name);
    return name;
}

} // namespace

FileSensor61::FileSensor61() = default;

FileSensor61::~FileSensor61() = default;

bool FileSensor61::readNameList(std::vector<std::string>& names, int count)
{
    names.clear();
    if (count < 0 || !m_file.fitsInRemaining(count, 8))
        return false;
    std::string payload;
    while (static_cast<int>(names.size()) < count) {
        if (readRecord(m_file, payload, 8, m_file.remainingBytes()) != RecordRead::Ok)
            break;
        for (std::size_t at = 0; at + 8 <= payload.size(); at += 8)
            names.push_back(cleanName(payload.substr(at, 8)));
    }
    return static_cast<int>(names.size()) >= count;
}

bool FileSensor61::openAndReadHeader(const std::string& path)
{
    if (!m_file.open(path, "rb"))
        return false;
    m_file.setByteOrder(ByteOrderLittleEndian);
    std::string payload;
    if (readRecord(m_file, payload, kHeaderLength, kHeaderLength) != RecordRead::Ok) {
        m_file.rewind();
        m_file.setByteOrder(ByteOrderBigEndian);
        if (readRecord(m_file, payload, kHeaderLength, kHeaderLength) != RecordRead::Ok)
            return false;
    }
    const int day = itemAt<std::int32_t>(payload, 16, m_file);
    const int month = itemAt<std::int32_t>(payload, 20, m_file);
    const int year = itemAt<std::int32_t>(payload, 24, m_file);
    for (int c = 0; c < 5; ++c)
        m_counts[c] = itemAt<std::int32_t>(payload, 28 + 4 * static_cast<std::size_t>(c), m_file);
    m_dated = day >= 1 && month >= 1 && year >= 1;
    m_startDay = m_dated ? julianDayFromDate(day, month, year) : 0.0;
    return readNameList(m_firstNames, m_counts[0]) && readNameList(m_secondNames, m_counts[1]);
}

bool FileSensor61::readSection(int number, Field& store)
{
    const Section& section = sectionOf(number);
    std::string payload;
    if (readRecord(m_file, payload, 16, 16) != RecordRead::Ok)
        return false;
    const int count = itemAt<std::int32_t>(payload, 12, m_file);
    if (count <= 0)
        return true;
    const int variables = 1 + (m_dated ? 1 : 0) + kCommonVariables + static_cast<int>(section.variables.size());
    const std::int64_t valueBytes = 8 * (1 + kCommonVariables + static_cast<std::int64_t>(section.variables.size()));
    const int entities = section.entityBytes > 0 ? count : 1;
    if (!m_file.fitsInRemaining(entities, section.entityBytes + 8))
        return false;
    Collection* collection = store.findCollection(section.kind);
    if (!collection) {
        collection = store.findCollection(0);
        // Room for the report times the file can hold.
        const std::int64_t rows = std::clamp<std::int64_t>(m_counts[4], 1, m_file.remainingBytes() / valueBytes + 1);
        if (!collection ||
            !collection->initialize(section.kind, std::min(entities, Collection::kMaxEntities), static_cast<int>(rows),
                                    variables))
            return false;
    }
    collection->setVariableName(0, "TIME");
    collection->setVariableUnits(0, "days");
    collection->setVariableFlag(0);
    int next = 1;
    if (m_dated) {
        collection->setVariableName(next, "DATE");
        collection->setVariableFlag(next++);
    }
    for (const Variable& v : kCommon) {
        collection->setVariableName(next, v.name);
        collection->setVariableUnits(next++, v.units);
    }
    for (const Variable& v : section.variables) {
        collection->setVariableName(next, v.name);
        collection->setVariableUnits(next++, v.units);
    }
    for (int e = 0; e < entities; ++e) {
        std::string name = "FIELD";
        int rows = count;
        if (section.entityBytes > 0) {
            if (readRecord(m_file, payload, section.entityBytes, section.entityBytes) != RecordRead::Ok)
                return false;
            rows = itemAt<std::int32_t>(payload, static_cast<std::size_t>(section.entityBytes) - 4, m_file);
            name = section.entityBytes == 12 ? cleanName(payload.substr(0, 8))
                                             : section.prefix + std::to_string(e + 1);
        }
        if (rows < 0 || !m_file.fitsInRemaining(rows, valueBytes + 8))
            return false;
        bool added = false;
        XYEntity* entity = collection->findOrAddEntity(name, added);
        if (!entity)
            return false;
        for (int r = 0; r < rows; ++r) {
            while (entity->rowCount() < r + 1)
                entity->appendRow();
            if (readRecord(m_file, payload, valueBytes, valueBytes) != RecordRead::Ok)
                return false;
            double* row = entity->getRowAt(r).data();
            const double time = itemAt<double>(payload, 0, m_file);
            int slot = 0;
            row[slot++] = time;
            if (m_dated)
                row[slot++] = m_startDay + time;
            for (std::size_t at = 8; at + 8 <= payload.size(); at += 8)
                row[slot++] = itemAt<double>(payload, at, m_file);
        }
    }
    return true;
}

void FileSensor61::load(const XYLoadOptions& options, Field* store)
{
    if (!openAndReadHeader(options.path))
        throw FileIOError(14);
    store->initialize(4);
    for (int section = 1; section <= 5; ++section)
        if (!readSection(section, *store))
            throw FileIOError(2);
    store->prepareWorkingLists();
}

} // namespace vantrexzq
