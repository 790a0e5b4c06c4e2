#include <zqxyreaders/FileVIP.h>

#include "FortranRecords.h"
#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/StringUtils.h>

#include <cmath>
#include <cstdio>

namespace vantrexzq {

namespace {

using xyreaders::itemAt;
using xyreaders::readRecord;
using xyreaders::RecordRead;

constexpr int kStop = -2;
constexpr std::int64_t kMaxKeywordLength = 1024;
constexpr std::int64_t kMaxNameRecordLength = 131068;

struct KindEntry {
    int kind;
    const char* defaultName;
};

const std::map<std::string, KindEntry>& kindTable()
{
    static const std::map<std::string, KindEntry> table = {
        {"WELL", {OriginWells, "WELL%d"}},          {"WLLYR", {OriginCompletions, "LAYER%d"}},
        {"GATHER", {OriginGathering, "GATHER%d"}},  {"FLOSTA", {OriginFlow, "FLOW%d"}},
        {"AREA", {OriginGroups, "AREA%d"}},         {"REGION", {OriginRegions, "REGION%d"}},
        {"FIELD", {OriginFields, "FIELD%d"}},       {"TARGET", {OriginQuality, "QUAL%d"}},
        {"NODE", {OriginNodes, "UNNAMED"}},         {"CONN", {OriginConnections, "UNNAMED"}},
        {"CONNLIST", {OriginConnectionList, "UNNAMED"}}, {"PATBAL", {OriginWellAllocs, "UNNAMED"}},
        {"STOP", {kStop, ""}},
    };
    return table;
}

std::string cleanName(std::string text)
{
    trimCString(text);
    return text;
}

std::string defaultNameOf(const std::string& keyword, int number)
{
    const auto found = kindTable().find(keyword);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, found == kindTable().end() ? "UNNAMED" : found->second.defaultName, number);
    return buffer;
}

// The reals of one record of exactly count values.
bool readReals(FileAbstract& file, std::size_t count, std::vector<float>& values)
{
    std::string payload;
    const std::int64_t bytes = 4 * static_cast<std::int64_t>(count);
    if (readRecord(file, payload, bytes, bytes) != RecordRead::Ok)
        return false;
    values.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = itemAt<float>(payload, 4 * i, file);
    return true;
}

} // namespace

FileVIP::FileVIP(double baseDay) : m_baseDay(baseDay) {}

FileVIP::~FileVIP() = default;

int FileVIP::kindOf(const std::string& keyword)
{
    const auto found = kindTable().find(xyreaders::trimmedText(keyword));
    return found == kindTable().end() ? 0 : found->second.kind;
}

bool FileVIP::readNameRecord(int count, std::vector<std::string>& names)
{
    names.clear();
    std::string payload;
    if (count < 1 || readRecord(*file(), payload, 1, kMaxNameRecordLength) != RecordRead::Ok ||
        payload.size() % static_cast<std::size_t>(count) != 0)
        return false;
    const std::size_t width = payload.size() / static_cast<std::size_t>(count);
    for (int n = 0; n < count; ++n)
        names.push_back(cleanName(payload.substr(static_cast<std::size_t>(n) * width, width)));
    return true;
}

bool FileVIP::readHeader(Field& store)
{
    rewind();
    FileAbstract& in = *file();
    std::string payload;
    for (int title = 0; title < 5; ++title)
        if (readRecord(in, payload, 1, kMaxKeywordLength) != RecordRead::Ok)
            return false;
    if (readRecord(in, payload, 32, 32) != RecordRead::Ok)
        return false;
    std::int32_t head[8];
    for (int i = 0; i < 8; ++i)
        head[i] = itemAt<std::int32_t>(payload, 4 * static_cast<std::size_t>(i), in);
    const int kinds = head[0];
    if (kinds < 1 || kinds > 20 || !store.initialize(kinds))
        return true;
    m_baseDay = julianDayFromDate(head[1], head[2], head[3]);

    std::vector<std::string> keywords;
    if (!readNameRecord(kinds, keywords))
        return false;
    if (readRecord(in, payload, 4 * kinds, 4 * kinds) != RecordRead::Ok)
        return false;
    std::vector<int> counts;
    for (int k = 0; k < kinds; ++k)
        counts.push_back(itemAt<std::int32_t>(payload, 4 * static_cast<std::size_t>(k), in));
    std::vector<std::string> names;
    for (int k = 0; k < kinds; ++k) {
        const int n = counts[k];
        // A name takes at least one byte of its record.
        if (n < 0 || n + 1 > kMaxNameRecordLength || !in.fitsInRemaining(n + 1, 1))
            return false;
        Collection* collection = store.getCollectionAt(k);
        collection->clear();
        const int kind = kindOf(keywords[k]);
        if (collection->setVariableCount(n + 2) && kind > 0 && collection->initializeEntities(kind, 1, 10)) {
            collection->setVariableName(0, "TIME");
            collection->setVariableName(1, "DATE");
            collection->setVariableFlag(0);
            collection->setVariableFlag(1);
        }
        if (!readNameRecord(n + 1, names))
            return false;
        for (int v = 1; v <= n; ++v)
            collection->setVariableName(v + 1, names[v]);
    }
    return true;
}

int FileVIP::readBlocks(Field& store)
{
    FileAbstract& in = *file();
    const Collection* layers = store.findCollection(OriginCompletions);
    const bool ixLayout = layers && layers->getVariableNameAt(2) == "IX";
    int stepIndex = -1;
    int largestStep = -1;
    std::string payload;
    std::vector<float> values;
    for (;;) {
        if (isLoadCancelled())
            return 13;
        // A keyword record that cannot be read ends the data like STOP.
        if (readRecord(in, payload, 1, kMaxKeywordLength) != RecordRead::Ok)
            break;
        const std::string keyword = trimmedCopy(xyreaders::trimmedText(payload), " \t\n");
        const int kind = kindOf(keyword);
        if (kind == kStop)
            break;
        if (kind == 0)
            return 2;
        if (!readReals(in, 5, values))
            return 2;
        const int step = static_cast<int>(values[0]);
        if (step > largestStep) {
            ++stepIndex;
            largestStep = step;
        }
        const double time = std::trunc(static_cast<double>(values[1]));
        const double date = m_baseDay + time;
        const double entities = values[2];
        Collection* collection = store.findCollection(kind);
        if (!collection)
            return 4;
        const int n = collection->getNamedVariableCount() - 2;
        // Each entity takes at least its header and one value record.
        if (!(entities >= 0.0 && entities < 2147483647.0) ||
            !in.fitsInRemaining(static_cast<std::int64_t>(entities), 16))
            return 2;
        const auto rowFor = [stepIndex](XYEntity& entity) {
            return entity.rowCount() > stepIndex ? entity.getRowAt(stepIndex) : entity.appendRow();
        };
        const auto readInto = [&](XYEntity* entity) {
            if (!readReals(in, static_cast<std::size_t>(std::max(n, 0)), values))
                return false;
            if (!entity)
                return true;
            XYValueRow row = rowFor(*entity);
            row.setValue(0, time);
            row.setValue(1, date);
            for (int v = 0; v < n; ++v)
                row.setValue(v + 2, values[v]);
            return true;
        };
        for (int e = 0; e < static_cast<int>(entities); ++e) {
            if (readRecord(in, payload, 8, kMaxNameRecordLength) != RecordRead::Ok || payload.size() % 8 != 0)
                return 2;
            const std::size_t width = payload.size() / 8;
            int fields[8] = {};
            for (int f = 1; f < 8; ++f)
                fields[f] = xyreaders::leadingInt(payload.substr(f * width, width));
            // Entities are numbered from 1, up to the collection's limit; an
            // entity outside them is read past.
            XYEntity* entity = fields[1] >= 1 && fields[1] <= Collection::kMaxEntities
                                   ? collection->getEntity(fields[1])
                                   : nullptr;
            if (entity) {
                std::string name = cleanName(payload.substr(0, width));
                if (name.empty())
                    name = defaultNameOf(keyword, fields[1]);
                entity->setNameAndKeys(name, 0, fields[3], fields[4], 0, fields[7]);
            }
            if (kind != OriginCompletions) {
                if (!readInto(entity))
                    return 2;
                continue;
            }
            const int layerCount = fields[2];
            if (layerCount < 0 || !in.fitsInRemaining(layerCount, 32))
                return 2;
            for (int layer = 1; layer <= layerCount; ++layer) {
                if (readRecord(in, payload, 16, 80) != RecordRead::Ok)
                    return 2;
                XYEntity* link = entity ? entity->getChainMember(layer) : nullptr;
                if (link)
                    link->setSubName(cleanName(payload.substr(8, 7)));
                if (!readInto(link))
                    return 2;
                if (link && ixLayout) {
                    XYValueRow row = link->getRowAt(std::min(stepIndex, link->rowCount() - 1));
                    link->setNameAndKeys(entity->getName(), 0, static_cast<int>(row.value(2)),
                                         static_cast<int>(row.value(3)), static_cast<int>(row.value(4)),
                                         entity->getKey4());
                }
            }
        }
    }
    store.prepareWorkingLists();
    return 0;
}

void FileVIP::load(const XYLoadOptions& options, Field* store)
{
    if (open(options.path, "rb", true) != 0)
        throw FileIOError(1);
    setLoadCancelled(false);
    if (!readHeader(*store)) {
        close();
        throw FileIOError(FileIOError::customMessageCode, kUnreadableHeader);
    }
    const int code = readBlocks(*store);
    close();
    if (code != 0)
        throw FileIOError(code);
}

} // namespace vantrexzq
