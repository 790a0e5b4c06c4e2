// The built-in variable definitions every dictionary starts from. Only the
// definitions whose columns are known in full are compiled in; every other
// definition comes from the file's own "NameRecordTable".

#include <sr3access/core/Dictionary.h>

#include <cstring>

namespace SR3Core {

namespace {

struct Definition {
    const char* keyword;
    const char* name;
    const char* longName;
    const char* dimensionality;
    const char* propagates;
    uint32_t formulaNumber;
    const char* formulaParameters;
    uint8_t startHue;
    uint8_t endHue;
    uint8_t zeroPor;
    const char* type;
    const char* packing;
    const char* size;
};

const Definition definitions[] = {
    {"GRIDTOP", "Grid Top", "Depth to top of grid blocks", "4", "", 1130, "Reservoir Grid", 0, 0, 1, "F", "S", "1"},
    {"", "Net Pay", "Net pay thickness within a grid block", "4", "", 1130, "Net to Gross Ratio", 0, 0, 1, "", "", ""},
    {"", "Net Pay", "Net pay thickness within a grid block", "4", "", 1130, "Porosity - Current", 0, 0, 1, "", "", ""},
    {"", "Net Pay", "Net pay thickness within a grid block", "4", "", 1130, "Porosity", 0, 0, 1, "", "", ""},
    {"", "Net Pay", "Net pay thickness within a grid block", "4", "", 1131, "Net to Gross Ratio|Grid Thickness", 0, 0,
     1, "", "", ""},
    {"", "Net Pay", "Net pay thickness within a grid block", "4", "", 1132, "Grid Thickness", 0, 0, 1, "", "", ""},
    {"", "Oil Per Unit Area - Layer", "Quantity of oil in grid blocks per unit area", "4", "", 1140,
     "Oil Saturation|Porosity - Current|Net Pay", 0, 0, 0, "", "", ""},
    {"", "Oil Per Unit Area - Layer", "Quantity of oil in grid blocks per unit area", "4", "", 1140,
     "Oil Saturation|Porosity|Net Pay", 0, 0, 0, "", "", ""},
    {"WATCRATSC$C", "Water Rate$C SC", "Water phase component volume rate$C - surface conditions", "11|-13", "R", 1040,
     "Cumulative Water$C SC", 0, 0, 0, "F", "", "numx"},
    {"OILVOLSC", "Cumulative Oil SC", "Oil phase volume accumulation - surface conditions", "11", "C", 1000,
     "Cumulative Oil[Sum] SC", 0, 0, 0, "F", "", "1"},
    {"OILVOLSC", "Cumulative Oil SC", "Oil phase volume accumulation - surface conditions", "11", "C", 1110,
     "Oil Rate SC", 0, 0, 0, "F", "", "1"},
    {"OILVOLSC", "Cumulative Oil SC", "Oil phase volume accumulation - surface conditions", "11", "C", 1120,
     "Period Oil Production SC", 0, 0, 0, "F", "", "1"},
    {"NWELL", "Number of wells", "", "", "", 0, "", 0, 0, 0, "S", "", "1"},
    {"SW", "Water Saturation", "", "", "", 0, "", 40, 66, 0, "F", "P", "1"},
};

void put(char* field, size_t size, const char* text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text, std::min(size, std::strlen(text)));
}

} // namespace

const std::vector<NameRecordRow>& builtinDefinitions()
{
    static const std::vector<NameRecordRow> rows = [] {
        std::vector<NameRecordRow> result;
        for (const Definition& d : definitions) {
            NameRecordRow row;
            std::memset(&row, 0, sizeof row);
            put(row.keyword, sizeof row.keyword, d.keyword);
            put(row.name, sizeof row.name, d.name);
            put(row.longName, sizeof row.longName, d.longName);
            put(row.dimensionality, sizeof row.dimensionality, d.dimensionality);
            put(row.propagates, sizeof row.propagates, d.propagates);
            row.formulaNumber = d.formulaNumber;
            put(row.formulaParameters, sizeof row.formulaParameters, d.formulaParameters);
            row.startHue = d.startHue;
            row.endHue = d.endHue;
            row.zeroPor = d.zeroPor;
            put(row.type, sizeof row.type, d.type);
            put(row.packing, sizeof row.packing, d.packing);
            put(row.size, sizeof row.size, d.size);
            result.push_back(row);
        }
        return result;
    }();
    return rows;
}

} // namespace SR3Core
