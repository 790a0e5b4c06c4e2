#include <zqxyreaders/FileRFT.h>

#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <map>

namespace vantrexzq {

namespace {

constexpr int kMaxVariables = 32000;

enum UnitGroup { DepthUnits, PressureUnits, LiquidRateUnits, GasRateUnits, ReservoirRateUnits, VelocityUnits };

const std::map<std::string, int>& unitGroups()
{
    static const std::map<std::string, int> table = {
        {"DEPTH", DepthUnits},          {"CONDEPTH", DepthUnits},   {"CONLENST", DepthUnits},
        {"CONLENEN", DepthUnits},       {"SEGDEPTH", DepthUnits},   {"SEGLENST", DepthUnits},
        {"SEGLENEN", DepthUnits},       {"READEPTH", DepthUnits},   {"REALENST", DepthUnits},
        {"REALENEN", DepthUnits},       {"PRESSURE", PressureUnits}, {"CONPRES", PressureUnits},
        {"SEGPRES", PressureUnits},     {"CONORAT", LiquidRateUnits}, {"CONWRAT", LiquidRateUnits},
        {"CONOTUB", LiquidRateUnits},   {"CONWTUB", LiquidRateUnits}, {"CONGRAT", GasRateUnits},
        {"CONGTUB", GasRateUnits},      {"CONVTUB", ReservoirRateUnits}, {"SEGOVEL", VelocityUnits},
        {"SEGWVEL", VelocityUnits},     {"SEGGVEL", VelocityUnits},
    };
    return table;
}

// WELLETC items holding the unit texts, by unit group.
constexpr int kUnitItems[6] = {3, 4, 7, 8, 9, 10};

bool isArray(int type)
{
    return type == EclInte || type == EclReal;
}

// An MFTAG array marks rows as matrix (1) or fracture (2).
std::vector<float> rowMarkersOf(const std::vector<float>& tags)
{
    const auto ones = std::count(tags.begin(), tags.end(), 1.0f);
    const auto twos = std::count(tags.begin(), tags.end(), 2.0f);
    if (ones == 0 || ones != twos || static_cast<std::size_t>(ones + twos) != tags.size())
        return {};
    return tags;
}

} // namespace

FileRFT::FileRFT() = default;

FileRFT::~FileRFT()
{
    close();
}

std::string FileRFT::cleanKeyword(const std::string& keyword)
{
    std::string text = keyword;
    std::replace(text.begin(), text.end(), '\'', ' ');
    std::replace(text.begin(), text.end(), '"', ' ');
    trimRight(text, " \r\n");
    trimLeft(text, " ");
    return text;
}

std::string FileRFT::unitsOf(const std::string& keyword) const
{
    const auto found = unitGroups().find(keyword);
    return found == unitGroups().end() ? std::string() : m_units[found->second];
}

// ---- typed reads of either form -------------------------------------------------------------

int FileRFT::readHeader(int& code, std::int32_t& count, int& type, std::string& name)
{
    const int result =
        m_formatted ? readFormattedHeader(code, count, type, &name) : readRecordHeader(code, count, type, &name);
    name = cleanKeyword(name);
    return result;
}

int FileRFT::skipItems(std::int32_t count, int type)
{
    return m_formatted ? discardFormattedData(count, type) : skipData(count, type);
}

int FileRFT::readInts(std::int32_t count, std::vector<std::int32_t>& values)
{
    return m_formatted ? readFormattedInts(count, values) : readIntRecords(count, values);
}

int FileRFT::readFloats(std::int32_t count, std::vector<float>& values)
{
    return m_formatted ? readFormattedFloats(count, values) : readFloatRecords(count, values);
}

int FileRFT::readTexts(std::int32_t count, int type, std::vector<std::string>& texts)
{
    return m_formatted ? readFormattedStringsOfType(count, type, texts) : readStringsOfType(count, type, texts);
}

// ---- first pass -----------------------------------------------------------------------------

void FileRFT::takeUnits(const std::vector<std::string>& wellEtc)
{
    if (wellEtc.size() < 11)
        return;
    for (int group = 0; group < 6; ++group)
        if (m_units[group].empty())
            m_units[group] = xyreaders::trimmedText(wellEtc[kUnitItems[group]]);
}

int FileRFT::openAndScan(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    m_formatted = dot != std::string::npos && dot + 1 < path.size() && (path[dot + 1] == 'F' || path[dot + 1] == 'f');
    if (open(path, m_formatted ? "r" : "rb", true) != 0)
        return 1;
    if (!m_formatted) {
        detectByteOrder();
        if (!checkFileKind(EclKindRft)) {
            close();
            return 14;
        }
    }
    scan();
    rewind();
    return m_names.empty() || m_names.size() > static_cast<std::size_t>(kMaxVariables) ? 14 : 0;
}

void FileRFT::scan()
{
    m_names.clear();
    bool unitsTaken = false;
    for (;;) {
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        std::string name;
        if (readHeader(code, count, type, name) != Ok || code == EclNoHeader)
            return;
        int result = Ok;
        if (code == EclWELLETC && (type == EclChar || type == EclCharN)) {
            std::vector<std::string> texts;
            result = readTexts(count, type, texts);
            if (result == Ok && !unitsTaken && texts.size() >= 11) {
                takeUnits(texts);
                unitsTaken = true;
            }
        } else if (code != EclDATE && code != EclTIME && isArray(type) && name.compare(0, 7, "WELLPLT") != 0) {
            if (std::find(m_names.begin(), m_names.end(), name) == m_names.end())
                m_names.push_back(name);
            result = skipItems(count, type);
        } else {
            result = skipItems(count, type);
        }
        if (result != Ok)
            return;
    }
}

// ---- the surveys ----------------------------------------------------------------------------

void FileRFT::setVariables(Collection& collection) const
{
    for (std::size_t v = 0; v < m_names.size(); ++v) {
        collection.setVariableName(static_cast<int>(v), m_names[v]);
        const std::string units = unitsOf(m_names[v]);
        if (!units.empty())
            collection.setVariableUnits(static_cast<int>(v), units);
    }
}

void FileRFT::readSurveys(Collection& collection)
{
    rewind();
    double date = 0.0;
    double time = 0.0;
    XYEntity* survey = nullptr;
    std::vector<std::int32_t> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    for (;;) {
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        std::string name;
        if (readHeader(code, count, type, name) != Ok || code == EclNoHeader)
            return;
        int result = Ok;
        if (code == EclDATE && type == EclInte && count >= 3) {
            result = readInts(count, ints);
            if (result == Ok)
                date = julianDayFromDate(ints[0], ints[1], ints[2]);
        } else if (code == EclTIME && type == EclReal && count >= 1) {
            result = readFloats(count, floats);
            if (result == Ok)
                time = floats[0];
        } else if (code == EclWELLETC && (type == EclChar || type == EclCharN)) {
            result = readTexts(count, type, texts);
            survey = nullptr;
            const std::string well = texts.size() >= 2 ? xyreaders::trimmedText(texts[1]) : std::string();
            if (result == Ok && !well.empty()) {
                bool added = false;
                survey = collection.findOrAddEntity(well, added)->findOrAddByTime(date, time);
            }
        } else if (!survey || !isArray(type) || code == EclDATE || code == EclTIME) {
            // Arrays of no survey, and records that are no arrays, are passed over.
            result = skipItems(count, type);
        } else {
            const int variable = collection.findVariable(name);
            const bool integers = type == EclInte;
            result = integers ? readInts(count, ints) : readFloats(count, floats);
            const std::size_t items = integers ? ints.size() : floats.size();
            for (std::size_t l = 0; result == Ok && variable >= 0 && l < items; ++l)
                survey->getRowAt(static_cast<int>(l))
                    .setValue(variable, integers ? static_cast<double>(ints[l]) : static_cast<double>(floats[l]));
            if (result == Ok && !integers && code == EclMFTAG) {
                const std::vector<float> markers = rowMarkersOf(floats);
                if (!markers.empty())
                    survey->setRowMarkers(markers);
            }
        }
        if (result != Ok)
            return;
    }
}

int FileRFT::fill(Collection& collection)
{
    collection.clear();
    if (!collection.setVariableCount(static_cast<int>(m_names.size())) ||
        !collection.initializeEntities(OriginRft, 1, 2))
        return 4;
    setVariables(collection);
    readSurveys(collection);
    return 0;
}

void FileRFT::load(const XYLoadOptions& options, Field* store)
{
    int code = 0;
    if (options.appendToExisting && store->findCollection(OriginRft)) {
        code = 12;
    } else {
        code = openAndScan(options.path);
        if (code == 0) {
            Collection* collection = nullptr;
            if (options.appendToExisting)
                collection = store->getCollectionAt(store->getCollectionCount());
            else if (store->initialize(1))
                collection = store->getCollectionAt(0);
            code = collection ? fill(*collection) : 4;
            if (code == 0 && !options.appendToExisting)
                store->prepareWorkingLists();
            if (code == 0)
                store->buildRftLists();
        }
    }
    close();
    if (code != 0)
        throw FileIOError(code);
}

} // namespace vantrexzq
