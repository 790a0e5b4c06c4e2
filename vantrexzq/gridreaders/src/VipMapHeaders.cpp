// FileVIPGrid: the keyword tables, the four header readers and writers and
// the recovery from unknown keywords inside a header.
#include <zqgridreaders/VipMapFile.h>

#include <zqcorebase/StringUtils.h>

#include <cstring>

namespace vantrexzq {

namespace {

constexpr int kBroken = 2;
constexpr int kUnrecovered = 14;
constexpr int kWriteFailed = 38;
constexpr std::int64_t kWindowOverlap = 16;

const std::vector<std::vector<const char*>>& keywordTables()
{
    static const std::vector<std::vector<const char*>> tables = {
        {"MAP", "CASE", "TITLE", "COMPS", "UNITTYPE", "ORIGIN", "HANDED", "CASPAR"},
        {"CLASS", "DATE"},
        {"GRID", "NAME", "GRTYPE", "GRDIMENS", "STATUS", "PARENT", "PAREA", "CHILDREN", "ARRAY", "DESCR", "UNITS",
         "TYPE", "SIZE"},
        {"GRID", "NAME", "GRTYPE", "GRDIMENS", "STATUS", "PARENT", "PAREA", "CHILDREN", "ARRAY", "DESCR", "UNITS",
         "TYPE", "SIZE"},
        {"WELL", "BLOCK", "PERFORD", "WLNAME", "WLSTATUS"},
        {"ENGLISH", "METRIC", "RIGHT", "LEFT", "INIT", "RECURR", "RADIAL", "CARTSIAN", "OFF", "ON", "INTEGER", "FLOAT",
         "STOP"},
    };
    return tables;
}

enum FileKeyword { kMap, kCase, kTitle, kComps, kUnitType, kOrigin, kHanded, kCaspar };
enum SectionKeyword { kClass, kDate };
enum ArrayKeyword { kGrid, kName, kGrType, kGrDimens, kStatus, kParent, kParea, kChildren, kArray, kDescr, kUnits, kType, kSize };
enum WellKeyword { kWell, kBlock, kPerford, kWlName, kWlStatus };
enum ValueKeyword { kEnglish, kMetric, kRight, kLeft, kInit, kRecurr, kRadial, kCartsian, kOff, kOn, kInteger, kFloat, kStop };

std::string keyword(int table, int value)
{
    return vipKeyword(table, value);
}

// The program's well state of a status in the file, and back.
std::int32_t wellStateOfFileStatus(std::int32_t status)
{
    switch (status) {
    case 0: return 7;
    case 1: return 4;
    case 2: return 3;
    case 3: return 2;
    case 4: return 1;
    default: return status;
    }
}

std::int32_t fileStatusOfWellState(std::int32_t state)
{
    switch (state) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 2;
    case 4: return 1;
    default: return 0;
    }
}

} // namespace

std::string vipKeyword(int table, int value)
{
    const auto& tables = keywordTables();
    if (table < 0 || table >= static_cast<int>(tables.size()) || value < 0
        || value >= static_cast<int>(tables[static_cast<std::size_t>(table)].size()))
        return std::string();
    return tables[static_cast<std::size_t>(table)][static_cast<std::size_t>(value)];
}

int vipKeywordValue(int table, const std::string& text)
{
    const auto& tables = keywordTables();
    if (table < 0 || table >= static_cast<int>(tables.size()))
        return -1;
    const auto& entries = tables[static_cast<std::size_t>(table)];
    for (std::size_t n = 0; n < entries.size(); ++n)
        if (text == entries[n])
            return static_cast<int>(n);
    return -1;
}

void FileVIPGrid::fillKeywordList(int table, std::vector<std::string>& keywords)
{
    const auto& tables = keywordTables();
    if (table < 0 || table >= static_cast<int>(tables.size()))
        return;
    const auto& entries = tables[static_cast<std::size_t>(table)];
    if (keywords.size() < entries.size())
        keywords.resize(entries.size());
    for (std::size_t n = 0; n < entries.size(); ++n)
        keywords[n] = entries[n];
}

// ---- recovery --------------------------------------------------------------------

int FileVIPGrid::recoverHeader(int level)
{
    if (!m_file)
        return 255;
    // The groups in the order they are searched, with their header kinds.
    const int groups[4] = {VipFileTable, VipSectionTable, VipArrayTable, VipWellTable};
    std::vector<std::string> lists[4];
    for (int g = 0; g < 4; ++g)
        fillKeywordList(groups[g], lists[g]);
    std::vector<char> window(static_cast<std::size_t>(m_recoveryWindow));
    std::int64_t start = position();
    for (bool first = true;; first = false) {
        if (seek(start, FileAbstract::FromStart) != 0)
            return 255;
        if (m_file->read(window.data(), 1, window.size()) < window.size())
            return 255;
        for (int g = 0; g < 4; ++g) {
            const std::size_t tried = first && groups[g] == level ? lists[g].size() : 1;
            for (std::size_t k = 0; k < tried; ++k) {
                const std::string& text = lists[g][k];
                for (std::size_t offset = 0; offset + text.size() <= window.size() - 1; ++offset) {
                    if (std::memcmp(window.data() + offset, text.data(), text.size()) == 0) {
                        seek(start + static_cast<std::int64_t>(offset) - 4, FileAbstract::FromStart);
                        return groups[g];
                    }
                }
            }
        }
        start += m_recoveryWindow - kWindowOverlap;
    }
}

FileVIPGrid::Recovery FileVIPGrid::recoverFrom(int level, const std::string& text)
{
    static const char* const traces[] = {"Unknown entry in file header: %s. Attempting to recover.\n",
                                         "Unknown entry in section header: %s. Attempting to recover.\n", "",
                                         "Unknown entry in data array header: %s. Attempting to recover.\n",
                                         "Unknown entry in well header: %s. Attempting to recover.\n"};
    debugTrace(traces[level], text);
    const int found = recoverHeader(level);
    if (found == 255) {
        debugTrace("Unable to recover from unknown header entry. Aborting.\n");
        return Recovery::Fail;
    }
    debugTrace("Successfully recovered from unknown header entry.\n");
    Recovery outcome = Recovery::Fail;
    switch (level) {
    case VipFileTable:
        outcome = found == VipFileTable ? Recovery::GoOn : found == VipSectionTable ? Recovery::End : Recovery::Fail;
        break;
    case VipSectionTable:
        outcome = found == VipSectionTable ? Recovery::GoOn : found == VipArrayTable ? Recovery::End : Recovery::Fail;
        break;
    case VipArrayTable:
        outcome = found == VipArrayTable ? Recovery::GoOn : found == VipWellTable ? Recovery::EndAsWell : Recovery::Fail;
        break;
    case VipWellTable:
        if (found == VipArrayTable) {
            outcome = Recovery::End;
        } else if (found == VipWellTable) {
            const std::int64_t at = position();
            std::string next;
            readStringRecord(next);
            seek(at, FileAbstract::FromStart);
            outcome = next == "WELL" ? Recovery::End : Recovery::GoOn;
        }
        break;
    default:
        break;
    }
    if (outcome == Recovery::Fail)
        debugTrace("Unable to recover from unknown header entry. Aborting.\n");
    return outcome;
}

// ---- readers ---------------------------------------------------------------------

int FileVIPGrid::readTitleLines(std::vector<std::string>* lines)
{
    std::int32_t length = 0;
    std::int32_t count = 0;
    if (!readLength(length) || length != 4 || !m_file->readInt32Array(&count, 1))
        return kBroken;
    const bool framed = trailingMatches(4);
    if (count <= 0)
        return framed ? 0 : kBroken;
    for (std::int32_t n = 0; n < count; ++n) {
        std::string line;
        if (const int status = readStringRecord(line))
            return status;
        if (lines)
            lines->push_back(line);
    }
    return 0;
}

int FileVIPGrid::readFileHeader(VipFileHeader& header)
{
    int status = 0;
    while (status == 0) {
        const std::int64_t start = position();
        std::string text;
        status = readStringRecord(text);
        const std::string word = text.substr(0, text.find(' '));
        if (status == 0 && word == "CLASS") {
            seek(start, FileAbstract::FromStart);
            return 0;
        }
        std::string value;
        switch (vipKeywordValue(VipFileTable, word)) {
        case kMap:
            break;
        case kCase:
        case kCaspar:
            status = readStringRecord(value);
            break;
        case kTitle:
            status = readTitleLines(&header.titleLines);
            break;
        case kComps:
            status = readTitleLines(nullptr);
            break;
        case kUnitType:
            status = readStringRecord(value);
            header.unitSystem = value == keyword(VipValueTable, kEnglish) ? 0 : 1;
            break;
        case kOrigin:
            for (int n = 0; n < 3 && (n == 0 || status == 0); ++n)
                status = readStringRecord(value);
            break;
        case kHanded:
            status = readStringRecord(value);
            header.handedness = value == keyword(VipValueTable, kLeft) ? 2 : 1;
            break;
        default:
            switch (recoverFrom(VipFileTable, text)) {
            case Recovery::GoOn:
                break;
            case Recovery::End:
                return status;
            default:
                return kUnrecovered;
            }
            break;
        }
    }
    return status;
}

int FileVIPGrid::readSectionHeader(VipSectionHeader& header)
{
    int status = 0;
    while (status == 0) {
        const std::int64_t start = position();
        std::string text;
        if (const int read = readStringRecord(text))
            return read;
        if (text == "GRID") {
            seek(start, FileAbstract::FromStart);
            return 0;
        }
        switch (vipKeywordValue(VipSectionTable, text)) {
        case kClass: {
            std::string value;
            status = readStringRecord(value);
            if (value == keyword(VipValueTable, kInit))
                header.initial = 1;
            else if (value == keyword(VipValueTable, kRecurr))
                header.initial = 0;
            break;
        }
        case kDate: {
            std::int32_t length = 0;
            if (!readLength(length) || length <= 0)
                return kBroken;
            std::vector<std::int32_t> words(static_cast<std::size_t>(length / 4));
            if (!m_file->readInt32Array(words.data(), words.size())
                || m_file->seek(length % 4, FileAbstract::FromPosition) != 0 || !trailingMatches(length)
                || words.size() < 5)
                return kBroken;
            header.month = words[0];
            header.day = words[1];
            header.year = words[2];
            std::memcpy(&header.firstReal, &words[3], 4);
            std::memcpy(&header.time, &words[4], 4);
            break;
        }
        default:
            switch (recoverFrom(VipSectionTable, text)) {
            case Recovery::GoOn:
                break;
            case Recovery::End:
                return status;
            default:
                return kUnrecovered;
            }
            break;
        }
    }
    return status;
}

int FileVIPGrid::readArrayHeader(VipArrayHeader& header)
{
    int status = 0;
    while (status == 0) {
        const std::int64_t start = position();
        std::string text;
        if (const int read = readStringRecord(text))
            return read;
        if (text == "WELL") {
            seek(start, FileAbstract::FromStart);
            header.arrayName = "WELL";
            return 0;
        }
        std::string value;
        switch (vipKeywordValue(VipArrayTable, text)) {
        case kGrid:
            status = readIntRecord(header.gridNumber);
            if (status == 0 && header.gridNumber == 0)
                std::fill(header.parentArea, header.parentArea + 6, 0);
            break;
        case kName:
            status = readStringRecord(value);
            if (status == 0)
                header.gridName = value == "ROOT" || value == "TOOR" ? "GLOBAL" : value;
            break;
        case kGrType:
            status = readStringRecord(value);
            header.radial = value == keyword(VipValueTable, kRadial) ? 1 : 0;
            break;
        case kGrDimens:
            status = readIntRecord(header.nx);
            if (status == 0)
                status = readIntRecord(header.ny);
            if (status == 0)
                status = readIntRecord(header.nz);
            break;
        case kStatus:
            status = readStringRecord(value);
            header.active = value != keyword(VipValueTable, kOff);
            break;
        case kParent:
            status = readIntRecord(header.parentGrid);
            break;
        case kParea:
            for (int n = 0; n < 6 && status == 0; ++n)
                status = readIntRecord(header.parentArea[n]);
            break;
        case kChildren: {
            std::int32_t count = 0;
            status = readIntRecord(count);
            for (std::int32_t n = 0; n < count && status == 0; ++n) {
                std::int32_t child = 0;
                status = readIntRecord(child);
            }
            break;
        }
        case kArray:
            status = readStringRecord(value);
            if (status == 0)
                header.arrayName = value;
            break;
        case kDescr:
            status = readStringRecord(value);
            break;
        case kUnits:
            status = readStringRecord(value);
            if (status == 0)
                header.units = value;
            break;
        case kType:
            status = readStringRecord(value);
            header.realValued = value == keyword(VipValueTable, kInteger) ? 0 : 1;
            break;
        case kSize:
            return readIntRecord(header.size);
        default:
            switch (recoverFrom(VipArrayTable, text)) {
            case Recovery::GoOn:
                break;
            case Recovery::EndAsWell:
                header.arrayName = "WELL";
                return status;
            default:
                return kUnrecovered;
            }
            break;
        }
    }
    return status;
}

int FileVIPGrid::readWellHeader(VipWellHeader& header)
{
    int status = 0;
    bool named = false;
    bool done = false;
    while (status == 0 && !done) {
        std::string text;
        status = readStringRecord(text);
        if (status != 0)
            break;
        switch (vipKeywordValue(VipWellTable, text)) {
        case kWell:
            status = readIntRecord(header.wellNumber);
            break;
        case kBlock:
            status = readIntRecord(header.block);
            break;
        case kPerford:
            status = readIntRecord(header.perforationOrder);
            break;
        case kWlName:
            status = readStringRecord(header.name);
            named = status == 0;
            break;
        case kWlStatus: {
            std::int32_t code = 0;
            status = readIntRecord(code);
            if (status == 0)
                header.status = wellStateOfFileStatus(code);
            done = true;
            break;
        }
        default:
            switch (recoverFrom(VipWellTable, text)) {
            case Recovery::GoOn:
                break;
            case Recovery::End:
                done = true;
                break;
            default:
                status = kUnrecovered;
                break;
            }
            break;
        }
    }
    if (!named)
        header.name = "WELL" + std::to_string(header.wellNumber);
    return status;
}

// ---- writers ---------------------------------------------------------------------

int FileVIPGrid::writeFileHeader(const VipFileHeader& header)
{
    if (const int status = writeStringRecord("MAP BIN"))
        return status;
    if (writeStringRecord(keyword(VipFileTable, kUnitType)) != 0)
        return kWriteFailed;
    if (const int status =
            writeStringRecord(keyword(VipValueTable, header.unitSystem != 0 ? kMetric : kEnglish)))
        return status;
    if (writeStringRecord(keyword(VipFileTable, kHanded)) != 0)
        return kWriteFailed;
    return writeStringRecord(keyword(VipValueTable, header.handedness == 2 ? kLeft : kRight));
}

int FileVIPGrid::writeSectionHeader(const VipSectionHeader& header)
{
    if (writeStringRecord(keyword(VipSectionTable, kClass)) != 0)
        return kWriteFailed;
    if (const int status = writeStringRecord(keyword(VipValueTable, header.initial == 1 ? kInit : kRecurr)))
        return status;
    if (writeStringRecord(keyword(VipSectionTable, kDate)) != 0 || !m_file)
        return kWriteFailed;
    const std::int32_t dates[3] = {header.month, header.day, header.year};
    const float reals[2] = {header.firstReal, header.time};
    const bool written = m_file->writeInt32(20) && m_file->writeInt32Array(dates, 3)
        && m_file->writeFloatArray(reals, 2) && m_file->writeInt32(20);
    return written ? 0 : kWriteFailed;
}

int FileVIPGrid::writeArrayHeader(const VipArrayHeader& header)
{
    const auto text = [&](int word, const std::string& value) {
        return writeStringRecord(keyword(VipArrayTable, word)) == 0 && writeStringRecord(value) == 0;
    };
    const auto ints = [&](int word, std::initializer_list<std::int32_t> values) {
        bool ok = writeStringRecord(keyword(VipArrayTable, word)) == 0;
        for (std::int32_t value : values)
            ok = ok && writeIntRecord(value) == 0;
        return ok;
    };
    const std::int32_t* area = header.parentArea;
    const bool written = ints(kGrid, {header.gridNumber}) && text(kName, header.gridName)
        && ints(kGrDimens, {header.nx, header.ny, header.nz})
        && text(kStatus, keyword(VipValueTable, header.active ? kOn : kOff)) && ints(kParent, {header.parentGrid})
        && ints(kParea, {area[0], area[1], area[2], area[3], area[4], area[5]}) && text(kArray, header.arrayName)
        && text(kUnits, header.units)
        && text(kType, keyword(VipValueTable, header.realValued != 0 ? kFloat : kInteger))
        && ints(kSize, {header.size});
    return written ? 0 : kWriteFailed;
}

int FileVIPGrid::writeWellHeader(const VipWellHeader& header)
{
    const auto number = [&](int word, std::int32_t value) {
        return writeStringRecord(keyword(VipWellTable, word)) == 0 && writeIntRecord(value) == 0;
    };
    const bool written = number(kWell, header.wellNumber) && number(kBlock, header.block)
        && number(kPerford, header.perforationOrder) && writeStringRecord(keyword(VipWellTable, kWlName)) == 0
        && writeStringRecord(header.name) == 0 && number(kWlStatus, fileStatusOfWellState(header.status));
    return written ? 0 : kWriteFailed;
}

int FileVIPGrid::writeStop()
{
    return writeStringRecord(keyword(VipValueTable, kStop));
}

} // namespace vantrexzq
