#include <zqgridreaders/EclipseKeywords.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <string>
#include <utility>

namespace vantrexzq {

namespace {

struct KeywordEntry {
    std::string_view name;
    int code;
};

// Sorted by name for the binary search.
constexpr std::array<KeywordEntry, 77> sortedKeywords()
{
    std::array<KeywordEntry, 77> table = {{
        {"NNCHEADA", EclNNCHEADA}, {"NNCHEAD ", EclNNCHEAD},  {"NNC1    ", EclNNC1},     {"NNC2    ", EclNNC2},
        {"NNCL    ", EclNNCL},     {"NNCG    ", EclNNCG},     {"NNA1    ", EclNNA1},     {"NNA2    ", EclNNA2},
        {"TRANNNC ", EclTRANNNC},  {"DIFFNNC ", EclDIFFNNC},  {"HEATNNC ", EclHEATNNC},  {"ACTNUM  ", EclACTNUM},
        {"COORDSYS", EclCOORDSYS}, {"COORD   ", EclCOORD},    {"COORDS  ", EclCOORD},    {"CORNERS ", EclCORNERS},
        {"CORSNUM ", EclCORSNUM},  {"DATE    ", EclDATE},     {"DIMENS  ", EclDIMENS},   {"DOUBHEAD", EclDOUBHEAD},
        {"ENDGRID ", EclENDGRID},  {"ENDLGR  ", EclENDLGR},   {"EXTENT  ", EclEXTENT},   {"FILEHEAD", EclFILEHEAD},
        {"GEOMETRY", EclGEOMETRY}, {"GEOMINDX", EclGEOMINDX}, {"GRIDHEAD", EclGRIDHEAD}, {"GRIDUNIT", EclGRIDUNIT},
        {"HIDDEN  ", EclHIDDEN},   {"INTEHEAD", EclINTEHEAD}, {"ID_BEG  ", EclID_BEG},   {"ID_CELL ", EclID_CELL},
        {"ID_END  ", EclID_END},   {"TIME_BEG", EclTIME_BEG}, {"IGRP    ", EclIGRP},     {"ISEG    ", EclISEG},
        {"IWEL    ", EclIWEL},     {"ICON    ", EclICON},     {"KEYWORDS", EclKEYWORDS}, {"LENGTHS ", EclLENGTHS},
        {"LGRILG  ", EclLGRILG},   {"LGRNAMES", EclLGRNAMES}, {"LGRVEC  ", EclLGRVEC},   {"LGRTIMES", EclLGRTIMES},
        {"LGRHEADI", EclLGRHEADI}, {"LGRHEADQ", EclLGRHEADQ}, {"LGRHEADD", EclLGRHEADD}, {"LGRJOIN ", EclLGRJOIN},
        {"LGRPARNT", EclLGRPARNT}, {"LGRSGRID", EclLGRSGRID}, {"LGRSGONE", EclLGRSGONE}, {"LGRS    ", EclLGRS},
        {"LGR     ", EclLGR},      {"LGRNAME ", EclLGRNAME},  {"LOGIHEAD", EclLOGIHEAD}, {"MAPAXES ", EclMAPAXES},
        {"MINISTEP", EclMINISTEP}, {"NUMS    ", EclNUMS},     {"NUMLX   ", EclNUMLX},    {"NUMLY   ", EclNUMLY},
        {"NUMLZ   ", EclNUMLZ},    {"NAMES   ", EclNAMES},    {"PARAMS  ", EclPARAMS},   {"RADIAL  ", EclRADIAL},
        {"RESTART ", EclRESTART},  {"SEQHDR  ", EclSEQHDR},   {"STARTDAT", EclSTARTDAT}, {"SEQNUM  ", EclSEQNUM},
        {"TIME    ", EclTIME},     {"UNITS   ", EclUNITS},    {"WELLETC ", EclWELLETC},  {"WGNAMES ", EclWGNAMES},
        {"ZCORN   ", EclZCORN},    {"ZGRP    ", EclZGRP},     {"ZTRACER ", EclZTRACER},  {"ZWEL    ", EclZWEL},
        {"MFTAG   ", EclMFTAG},
    }};
    // Insertion sort: the table is small and this runs at compile time.
    for (std::size_t i = 1; i < table.size(); ++i) {
        for (std::size_t j = i; j > 0 && table[j].name < table[j - 1].name; --j) {
            const KeywordEntry swapped = table[j];
            table[j] = table[j - 1];
            table[j - 1] = swapped;
        }
    }
    return table;
}

constexpr std::array<KeywordEntry, 77> keywords = sortedKeywords();

struct TypeEntry {
    std::string_view text;
    int code;
};

constexpr std::array<TypeEntry, 6> types = {{
    {"INTE", EclInte},
    {"REAL", EclReal},
    {"LOGI", EclLogi},
    {"DOUB", EclDoub},
    {"CHAR", EclChar},
    {"MESS", EclMess},
}};

// First keyword per kind with its inclusive count range.
struct KindEntry {
    int kind;
    int code;
    std::int64_t low;
    std::int64_t high;
};

constexpr std::array<KindEntry, 16> kindTable = {{
    {EclKindSummarySpec, EclDIMENS, 4, 6},
    {EclKindSummarySpec, EclINTEHEAD, 2, 500},
    {EclKindSummarySpec, EclRESTART, 1, 9},
    {EclKindSummaryData, EclLGRNAME, 1, 1},
    {EclKindSummaryData, EclMINISTEP, 1, 1},
    {EclKindSummaryData, EclSEQHDR, 1, 100},
    {EclKindGrid, EclDIMENS, 3, 100},
    {EclKindRestart, EclINTEHEAD, 67, 500},
    {EclKindRestart, EclSEQNUM, 1, 100},
    {EclKindInit, EclINTEHEAD, 12, 500},
    {EclKindInit, EclSEQNUM, 1, 100},
    {EclKindRft, EclDATE, 3, 3},
    {EclKindRft, EclTIME, 1, 1},
    {EclKindEGrid, EclFILEHEAD, 6, 100},
    {EclKindStreamlineData, EclEXTENT, 6, 6},
    {EclKindStreamlineData, EclRESTART, 1, 9},
}};

constexpr KindEntry streamlineSpec = {EclKindStreamlineSpec, EclINTEHEAD, 10, 10};

std::string_view spaceTrimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

const std::set<std::string_view>& performanceNames()
{
    static const std::set<std::string_view> names = {
        "DTMWAIT",  "ELAPSED",  "HLINEARS", "HSUMLINS", "MAXCFL",   "MEMORYTS", "MLINEARP", "MLINEARS", "MSUMLINP",
        "MSUMBUG",  "MSUMCOMM", "MSUMERR",  "MSUMLINS", "MSUMMESS", "MSUMNEWT", "MSUMPROB", "MSUMWARN", "NAIMFRAC",
        "NBAKFL",   "NBYTOT",   "NCPRLINS", "NEWTFL",   "NEWTON",   "NMESSAGE", "NNUMFL",   "NNUMST",   "NLRESSUM",
        "NLRESMAX", "NTS",      "NTSPCL",   "NTSMCL",   "NTSECL",   "PERFORMA", "STEPTYPE", "TELAPDAY", "TELAPLIN",
        "TELAPTS",  "TNAVHEAD", "TUNE",     "WNEWTON",  "ZIPEFF",   "ZIPEFFC",
    };
    return names;
}

} // namespace

int eclipseKeywordCode(std::string_view name)
{
    const auto found = std::lower_bound(keywords.begin(), keywords.end(), name,
                                        [](const KeywordEntry& entry, std::string_view key) { return entry.name < key; });
    return found != keywords.end() && found->name == name ? found->code : EclUnknown;
}

std::string_view eclipseKeywordName(int code)
{
    if (code == EclCOORD)
        return "COORD   ";
    for (const KeywordEntry& entry : keywords) {
        if (entry.code == code)
            return entry.name;
    }
    return {};
}

bool eclipseTypeCode(std::string_view text, int& code, std::int64_t& width)
{
    for (const TypeEntry& entry : types) {
        if (entry.text == text) {
            code = entry.code;
            return true;
        }
    }
    if (text.size() > 2 && text[0] == 'C' && (text[1] == '0' || text[1] == 'O')) {
        std::int64_t value = 0;
        const char* first = text.data() + 2;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc() && end == last && value > 0) {
            code = EclCharN;
            width = value;
            return true;
        }
    }
    return false;
}

bool eclipseTypeText(int code, std::int64_t width, char (&text)[4])
{
    for (const TypeEntry& entry : types) {
        if (entry.code == code) {
            std::copy(entry.text.begin(), entry.text.end(), text);
            return true;
        }
    }
    if (code != EclCharN || width < 1 || width > 99)
        return false;
    text[0] = 'C';
    text[1] = '0';
    text[2] = static_cast<char>('0' + width / 10);
    text[3] = static_cast<char>('0' + width % 10);
    return true;
}

std::int64_t eclipseElementSize(int type, std::int64_t width)
{
    switch (type) {
    case EclInte:
    case EclReal:
    case EclLogi:
        return 4;
    case EclDoub:
    case EclChar:
        return 8;
    case EclCharN:
        return width;
    case EclMess:
        return 0;
    default:
        return -1;
    }
}

int eclipseKindAccepts(int kind, int code, std::int64_t count)
{
    auto judge = [&](const KindEntry& entry) { return count >= entry.low && count <= entry.high ? 0 : 1; };
    if (kind == EclKindStreamlineSpec)
        return code == streamlineSpec.code ? judge(streamlineSpec) : -1;
    for (const KindEntry& entry : kindTable) {
        if (entry.kind == kind && entry.code == code)
            return judge(entry);
    }
    return -1;
}

bool isPerformanceKeyword(std::string_view name)
{
    const std::string_view trimmed = spaceTrimmed(name);
    if (trimmed.empty())
        return false;
    for (const std::string_view prefix : {"TCP", "TEL", "MAXD", "STEP", "NLIN", "TIMES"}) {
        if (trimmed.substr(0, prefix.size()) == prefix)
            return true;
    }
    return performanceNames().count(trimmed) > 0;
}

bool isDateOrTimeName(std::string_view name)
{
    const std::string upper = toUpperCopy(spaceTrimmed(name));
    return upper == "TIME" || upper == "YEARS" || upper == "DAY" || upper == "MONTH" || upper == "YEAR";
}

bool isSummaryDataName(std::string_view name)
{
    return spaceTrimmed(name).size() > 1 && !isDateOrTimeName(name) && !isDateName(name);
}

} // namespace vantrexzq
