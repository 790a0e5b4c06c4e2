#include "SampleCase.h"

#include <zqgridreaders/EclipseFileBase.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace samplecase {

namespace {

using vantrexzq::EclipseFileBase;

constexpr double cellSize = 100.0;
constexpr double pillarTop = 1200.0;
constexpr double pillarBottom = 2000.0;
constexpr double layerThickness = 8.0;
constexpr double faultThrow = 25.0;
// Cells of 0-based column 16 and beyond lie on the downthrown side.
constexpr std::int32_t faultColumn = 16;
constexpr double spillDepth = 1640.0;
constexpr double gasOilContact = 1480.0;
constexpr double oilWaterContact = 1600.0;
constexpr int startDay = 1, startMonth = 1, startYear = 2025;

std::int64_t cellIndex(std::int32_t i, std::int32_t j, std::int32_t k)
{
    return i + std::int64_t(nx) * (j + std::int64_t(ny) * k);
}

// Depth of the top of the reservoir at (x, y): a dome, tilted towards +x.
double domeTop(double x, double y)
{
    const double dx = x - 1400.0;
    const double dy = y - 1000.0;
    return 1420.0 + 0.00006 * (dx * dx + 1.6 * dy * dy) + 0.03 * x;
}

// The pillar at corner (i, j): top and bottom points, fanning out slightly.
std::array<float, 6> pillar(std::int32_t i, std::int32_t j)
{
    const double x = cellSize * i;
    const double y = cellSize * j;
    const double spread = 0.01 * (x - 1500.0);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(pillarTop),
            static_cast<float>(x + spread), static_cast<float>(y - 0.005 * (y - 1000.0)), static_cast<float>(pillarBottom)};
}

// Depth of corner (ci, cj) of layer boundary kb for a cell on one side of the
// fault.
double cornerDepth(std::int32_t ci, std::int32_t cj, std::int32_t kb, bool downthrown)
{
    const double thickness = layerThickness * (1.0 + 0.15 * std::sin(0.4 * ci + 0.3 * cj));
    return domeTop(cellSize * ci, cellSize * cj) + thickness * kb + (downthrown ? faultThrow : 0.0);
}

double cellTop(std::int32_t i, std::int32_t j, std::int32_t k)
{
    const bool down = i >= faultColumn;
    double sum = 0.0;
    for (int c = 0; c < 4; ++c)
        sum += cornerDepth(i + (c & 1), j + (c >> 1), k, down);
    return sum / 4.0;
}

double cellCentreDepth(std::int32_t i, std::int32_t j, std::int32_t k)
{
    return 0.5 * (cellTop(i, j, k) + cellTop(i, j, k + 1));
}

bool isActive(std::int32_t i, std::int32_t j, std::int32_t k)
{
    return cellTop(i, j, k) < spillDepth;
}

struct Grid {
    std::vector<std::int32_t> actnum;
    // Global index of each active cell, in order.
    std::vector<std::int64_t> active;
};

Grid makeGrid()
{
    Grid grid;
    grid.actnum.resize(static_cast<std::size_t>(nx) * ny * nz);
    for (std::int32_t k = 0; k < nz; ++k) {
        for (std::int32_t j = 0; j < ny; ++j) {
            for (std::int32_t i = 0; i < nx; ++i) {
                const bool on = isActive(i, j, k);
                grid.actnum[static_cast<std::size_t>(cellIndex(i, j, k))] = on ? 1 : 0;
                if (on)
                    grid.active.push_back(cellIndex(i, j, k));
            }
        }
    }
    return grid;
}

// One value per active cell.
std::vector<float> perActiveCell(const Grid& grid, const std::function<double(std::int32_t, std::int32_t, std::int32_t)>& value)
{
    std::vector<float> values;
    values.reserve(grid.active.size());
    for (const std::int64_t n : grid.active) {
        const auto i = static_cast<std::int32_t>(n % nx);
        const auto j = static_cast<std::int32_t>((n / nx) % ny);
        const auto k = static_cast<std::int32_t>(n / (std::int64_t(nx) * ny));
        values.push_back(static_cast<float>(value(i, j, k)));
    }
    return values;
}

// Writes a file through the keyword writer; the writes run in `body`.
int writeFile(const std::string& path, const std::function<int(EclipseFileBase&)>& body)
{
    EclipseFileBase out;
    if (const int code = out.openForWriting(path))
        return code;
    if (const int code = body(out))
        return code;
    return out.finishWriting();
}

// Runs the writes in order and stops at the first failing one.
int all(std::initializer_list<std::function<int()>> writes)
{
    for (const auto& write : writes) {
        if (const int code = write())
            return code;
    }
    return 0;
}

std::vector<std::int32_t> intehead(const Grid& grid, int day, int month, int year)
{
    std::vector<std::int32_t> items(411, 0);
    auto set = [&](int item, std::int32_t value) { items[static_cast<std::size_t>(item - 1)] = value; };
    set(3, 1); // metric units
    set(9, nx);
    set(10, ny);
    set(11, nz);
    set(12, static_cast<std::int32_t>(grid.active.size()));
    set(15, 7); // oil, water and gas
    const std::int32_t wells = static_cast<std::int32_t>(sampleWells().size());
    set(17, wells);
    set(18, nz);
    set(20, wells);
    set(21, 2);
    set(25, 155);
    set(28, 3);
    set(33, 25);
    set(37, 100);
    set(40, 5);
    set(65, day);
    set(66, month);
    set(67, year);
    set(95, 100);
    return items;
}

// Day, month, year of the start plus whole days.
std::array<int, 3> dateAfter(int days)
{
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int day = startDay + days;
    int month = startMonth;
    int year = startYear;
    while (day > monthDays[month - 1]) {
        day -= monthDays[month - 1];
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return {day, month, year};
}

// Days since the start at the end of month m (1-based).
int daysAtMonth(int m)
{
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int days = 0;
    for (int n = 0; n < m; ++n)
        days += monthDays[n % 12];
    return days;
}

// ---- the reservoir's behaviour -------------------------------------------------------

double initialPressure(double depth)
{
    return 180.0 + 0.09 * (depth - 1400.0);
}

// Pressure at a cell after t days: a decline towards the producers, support
// around the injector.
double pressureAt(std::int32_t i, std::int32_t j, std::int32_t k, double t)
{
    double drop = 0.0;
    for (const SampleWell& well : sampleWells()) {
        const double distance = std::hypot(double(i - (well.i - 1)), double(j - (well.j - 1))) + 1.0;
        const double strength = well.type == 1 ? -18.0 : 12.0;
        drop += strength * (1.0 - std::exp(-t / 120.0)) / std::sqrt(distance);
    }
    return initialPressure(cellCentreDepth(i, j, k)) + drop - 0.02 * t;
}

double waterFront(double t)
{
    return 2.0 + t / 40.0;
}

double waterSaturationAt(std::int32_t i, std::int32_t j, std::int32_t k, double t)
{
    const double depth = cellCentreDepth(i, j, k);
    double sw = depth > oilWaterContact ? 0.95 : 0.2 + 0.1 * std::max(0.0, (depth - (oilWaterContact - 40.0)) / 40.0);
    const SampleWell& injector = sampleWells().back();
    const double distance = std::hypot(double(i - (injector.i - 1)), double(j - (injector.j - 1)));
    if (distance < waterFront(t))
        sw = std::max(sw, 0.75 - 0.3 * distance / waterFront(t));
    return std::min(sw, 0.95);
}

double gasSaturationAt(std::int32_t i, std::int32_t j, std::int32_t k, double t)
{
    const double depth = cellCentreDepth(i, j, k);
    const double cap = gasOilContact + 0.03 * t;
    return depth < cap ? std::min(0.7, (cap - depth) / 40.0) : 0.0;
}

// ---- the files ---------------------------------------------------------------------------

int writeEGrid(const std::string& path, const Grid& grid)
{
    std::vector<std::int32_t> fileHead(100, 0);
    fileHead[0] = 3;
    fileHead[1] = 2007;
    std::vector<std::int32_t> gridHead(100, 0);
    gridHead[0] = 1;
    gridHead[1] = nx;
    gridHead[2] = ny;
    gridHead[3] = nz;
    gridHead[24] = 1;
    std::vector<float> coord;
    for (std::int32_t j = 0; j <= ny; ++j) {
        for (std::int32_t i = 0; i <= nx; ++i) {
            const std::array<float, 6> p = pillar(i, j);
            coord.insert(coord.end(), p.begin(), p.end());
        }
    }
    std::vector<float> zcorn(static_cast<std::size_t>(8) * nx * ny * nz);
    for (std::int32_t k = 0; k < nz; ++k) {
        for (std::int32_t j = 0; j < ny; ++j) {
            for (std::int32_t i = 0; i < nx; ++i) {
                for (int p = 0; p < 8; ++p) {
                    const std::int32_t di = p & 1, dj = (p >> 1) & 1, dk = (p >> 2) & 1;
                    const std::size_t at = static_cast<std::size_t>((2 * i + di) + 2 * nx * ((2 * j + dj) + 2 * ny * (2 * k + dk)));
                    zcorn[at] = static_cast<float>(cornerDepth(i + di, j + dj, k + dk, i >= faultColumn));
                }
            }
        }
    }
    return writeFile(path, [&](EclipseFileBase& out) {
        return all({
            [&] { return out.writeIntKeyword("FILEHEAD", fileHead); },
            [&] { return out.writeStrings("MAPUNITS", 1, vantrexzq::EclChar, {"METRES"}); },
            [&] { return out.writeStrings("GRIDUNIT", 2, vantrexzq::EclChar, {"METRES", ""}); },
            [&] { return out.writeIntKeyword("GRIDHEAD", gridHead); },
            [&] { return out.writeFloatKeyword("COORD", coord); },
            [&] { return out.writeFloatKeyword("ZCORN", zcorn); },
            [&] { return out.writeIntKeyword("ACTNUM", grid.actnum); },
            [&] { return out.writeIntKeyword("ENDGRID", {}); },
        });
    });
}

int writeInit(const std::string& path, const Grid& grid)
{
    const auto poro = [](std::int32_t i, std::int32_t j, std::int32_t k) {
        return 0.16 + 0.06 * std::sin(0.3 * i) * std::cos(0.25 * j) + 0.01 * k;
    };
    const auto permx = [&](std::int32_t i, std::int32_t j, std::int32_t k) {
        return 20.0 * std::exp(12.0 * poro(i, j, k) - 1.0);
    };
    std::vector<float> porv(static_cast<std::size_t>(nx) * ny * nz, 0.0f);
    for (const std::int64_t n : grid.active) {
        const auto i = static_cast<std::int32_t>(n % nx);
        const auto j = static_cast<std::int32_t>((n / nx) % ny);
        const auto k = static_cast<std::int32_t>(n / (std::int64_t(nx) * ny));
        const double dz = cellTop(i, j, k + 1) - cellTop(i, j, k);
        porv[static_cast<std::size_t>(n)] = static_cast<float>(cellSize * cellSize * dz * poro(i, j, k));
    }
    std::vector<double> doubhead(229, 0.0);
    return writeFile(path, [&](EclipseFileBase& out) {
        return all({
            [&] { return out.writeIntKeyword("INTEHEAD", intehead(grid, startDay, startMonth, startYear)); },
            [&] { return out.writeIntKeyword("LOGIHEAD", std::vector<std::int32_t>(121, 0), vantrexzq::EclLogi); },
            [&] { return out.writeDoubleKeyword("DOUBHEAD", doubhead); },
            [&] { return out.writeFloatKeyword("PORV", porv); },
            [&] { return out.writeFloatKeyword("DEPTH", perActiveCell(grid, cellCentreDepth)); },
            [&] { return out.writeFloatKeyword("DX", perActiveCell(grid, [](auto, auto, auto) { return cellSize; })); },
            [&] { return out.writeFloatKeyword("DY", perActiveCell(grid, [](auto, auto, auto) { return cellSize; })); },
            [&] {
                return out.writeFloatKeyword("DZ", perActiveCell(grid, [](std::int32_t i, std::int32_t j, std::int32_t k) {
                                                 return cellTop(i, j, k + 1) - cellTop(i, j, k);
                                             }));
            },
            [&] { return out.writeFloatKeyword("PERMX", perActiveCell(grid, permx)); },
            [&] { return out.writeFloatKeyword("PERMY", perActiveCell(grid, permx)); },
            [&] {
                return out.writeFloatKeyword("PERMZ", perActiveCell(grid, [&](std::int32_t i, std::int32_t j, std::int32_t k) {
                                                 return 0.1 * permx(i, j, k);
                                             }));
            },
            [&] { return out.writeFloatKeyword("PORO", perActiveCell(grid, poro)); },
            [&] { return out.writeFloatKeyword("NTG", perActiveCell(grid, [](auto, auto, auto) { return 1.0; })); },
        });
    });
}

int writeRestart(const std::string& path, const Grid& grid)
{
    const std::vector<SampleWell>& wells = sampleWells();
    return writeFile(path, [&](EclipseFileBase& out) {
        for (int step = 1; step <= reportSteps; ++step) {
            const int days = daysAtMonth(3 * step);
            const std::array<int, 3> date = dateAfter(days);
            std::vector<double> doubhead(229, 0.0);
            doubhead[0] = days;
            std::vector<std::int32_t> iwel(wells.size() * 155, 0);
            std::vector<std::string> zwel;
            std::vector<std::int32_t> icon(wells.size() * nz * 25, 0);
            for (std::size_t w = 0; w < wells.size(); ++w) {
                const SampleWell& well = wells[w];
                std::int32_t* items = iwel.data() + w * 155;
                items[0] = well.i;
                items[1] = well.j;
                items[2] = well.firstLayer;
                items[4] = well.lastLayer - well.firstLayer + 1;
                items[5] = 1;
                items[6] = well.type;
                items[10] = 1;
                zwel.insert(zwel.end(), {well.name, "", ""});
                for (std::int32_t k = well.firstLayer; k <= well.lastLayer; ++k) {
                    std::int32_t* con = icon.data() + (w * nz + static_cast<std::size_t>(k - well.firstLayer)) * 25;
                    con[0] = k - well.firstLayer + 1;
                    con[1] = well.i;
                    con[2] = well.j;
                    con[3] = k;
                    con[5] = 1;
                    con[13] = 3;
                }
            }
            const double t = days;
            const int code = all({
                [&] { return out.writeIntKeyword("SEQNUM", {step}); },
                [&] { return out.writeIntKeyword("INTEHEAD", intehead(grid, date[0], date[1], date[2])); },
                [&] { return out.writeIntKeyword("LOGIHEAD", std::vector<std::int32_t>(121, 0), vantrexzq::EclLogi); },
                [&] { return out.writeDoubleKeyword("DOUBHEAD", doubhead); },
                [&] { return out.writeIntKeyword("IWEL", iwel); },
                [&] { return out.writeStrings("ZWEL", static_cast<std::int32_t>(zwel.size()), vantrexzq::EclChar, zwel); },
                [&] { return out.writeIntKeyword("ICON", icon); },
                [&] { return out.writeMessKeyword("STARTSOL"); },
                [&] {
                    return out.writeFloatKeyword("PRESSURE", perActiveCell(grid, [&](std::int32_t i, std::int32_t j, std::int32_t k) {
                                                     return pressureAt(i, j, k, t);
                                                 }));
                },
                [&] {
                    return out.writeFloatKeyword("SWAT", perActiveCell(grid, [&](std::int32_t i, std::int32_t j, std::int32_t k) {
                                                     return waterSaturationAt(i, j, k, t);
                                                 }));
                },
                [&] {
                    return out.writeFloatKeyword("SGAS", perActiveCell(grid, [&](std::int32_t i, std::int32_t j, std::int32_t k) {
                                                     return gasSaturationAt(i, j, k, t);
                                                 }));
                },
                [&] { return out.writeMessKeyword("ENDSOL"); },
            });
            if (code != 0)
                return code;
        }
        return 0;
    });
}

// One summary vector: its keyword, name, number, units and value at t days.
struct Vector {
    std::string keyword;
    std::string name;
    std::int32_t number;
    std::string units;
    std::function<double(double)> value;
};

std::vector<Vector> summaryVectors()
{
    const std::string field = ":+:+:+:+";
    const auto rate = [](double scale, double t) { return scale * std::exp(-t / 500.0); };
    const auto waterCut = [](double t) { return std::min(0.9, t / 600.0); };
    const auto producer = [=](double scale) {
        return [=](double t) { return rate(scale, t) * (1.0 - waterCut(t)); };
    };
    std::vector<Vector> vectors = {
        {"TIME", field, 0, "DAYS", [](double t) { return t; }},
        {"YEARS", field, 0, "YEARS", [](double t) { return t / 365.25; }},
        {"FOPR", field, 0, "SM3/DAY", [=](double t) { return rate(2600.0, t) * (1.0 - waterCut(t)); }},
        {"FOPT", field, 0, "SM3", [=](double t) { return 2600.0 * 500.0 * (1.0 - std::exp(-t / 500.0)) * (1.0 - 0.5 * waterCut(t)); }},
        {"FWCT", field, 0, "", waterCut},
        {"FPR", field, 0, "BARSA", [](double t) { return 215.0 - 0.02 * t; }},
        {"WOPR", "PROD-1", 0, "SM3/DAY", producer(1600.0)},
        {"WOPR", "PROD-2", 0, "SM3/DAY", producer(1000.0)},
        {"WWPR", "PROD-1", 0, "SM3/DAY", [=](double t) { return rate(1600.0, t) * waterCut(t); }},
        {"WWPR", "PROD-2", 0, "SM3/DAY", [=](double t) { return rate(1000.0, t) * waterCut(t); }},
        {"WBHP", "PROD-1", 0, "BARSA", [](double t) { return 150.0 - 0.01 * t; }},
        {"WBHP", "PROD-2", 0, "BARSA", [](double t) { return 160.0 - 0.01 * t; }},
        {"WBHP", "INJ-1", 0, "BARSA", [](double t) { return 260.0 + 0.01 * t; }},
        {"WWIR", "INJ-1", 0, "SM3/DAY", [](double t) { return t < 30.0 ? 0.0 : 2200.0; }},
    };
    const SampleWell& crest = sampleWells().front();
    const std::int32_t cell = static_cast<std::int32_t>(cellIndex(crest.i - 1, crest.j - 1, 0)) + 1;
    vectors.push_back({"BPR", field, cell, "BARSA", [=](double t) { return pressureAt(crest.i - 1, crest.j - 1, 0, t); }});
    return vectors;
}

int writeSummary(const std::string& specPath, const std::string& dataPath)
{
    const std::vector<Vector> vectors = summaryVectors();
    const auto count = static_cast<std::int32_t>(vectors.size());
    std::vector<std::string> keywords, names, units;
    std::vector<std::int32_t> nums;
    for (const Vector& v : vectors) {
        keywords.push_back(v.keyword);
        names.push_back(v.name);
        units.push_back(v.units);
        nums.push_back(v.number);
    }
    using vantrexzq::EclChar;
    const int spec = writeFile(specPath, [&](EclipseFileBase& out) {
        return all({
            [&] { return out.writeIntKeyword("INTEHEAD", {1, 100}); },
            [&] { return out.writeStrings("RESTART", 9, EclChar, std::vector<std::string>(9)); },
            [&] { return out.writeIntKeyword("DIMENS", {count, nx, ny, nz, 0, -1}); },
            [&] { return out.writeStrings("KEYWORDS", count, EclChar, keywords); },
            [&] { return out.writeStrings("WGNAMES", count, EclChar, names); },
            [&] { return out.writeIntKeyword("NUMS", nums); },
            [&] { return out.writeStrings("UNITS", count, EclChar, units); },
            [&] { return out.writeIntKeyword("STARTDAT", {startDay, startMonth, startYear, 0, 0, 0}); },
        });
    });
    if (spec != 0)
        return spec;
    return writeFile(dataPath, [&](EclipseFileBase& out) {
        for (int month = 1; month <= summarySteps; ++month) {
            // A report step every three months opens its own section.
            if ((month - 1) % 3 == 0) {
                if (const int code = out.writeIntKeyword("SEQHDR", {(month - 1) / 3 + 1}))
                    return code;
            }
            const double t = daysAtMonth(month);
            std::vector<float> params;
            for (const Vector& v : vectors)
                params.push_back(static_cast<float>(v.value(t)));
            if (const int code = out.writeIntKeyword("MINISTEP", {month - 1}))
                return code;
            if (const int code = out.writeFloatKeyword("PARAMS", params))
                return code;
        }
        return 0;
    });
}

} // namespace

const std::vector<SampleWell>& sampleWells()
{
    static const std::vector<SampleWell> wells = {
        {"PROD-1", 1, 14, 11, 1, 3},
        {"PROD-2", 1, 22, 8, 1, 4},
        {"INJ-1", 3, 6, 14, 2, 5},
    };
    return wells;
}

int writeSampleCase(const std::string& folder, const std::string& base, std::string& failedFile)
{
    const Grid grid = makeGrid();
    const std::string stem = folder + "/" + base;
    const std::pair<std::string, std::function<int()>> files[] = {
        {stem + ".EGRID", [&] { return writeEGrid(stem + ".EGRID", grid); }},
        {stem + ".INIT", [&] { return writeInit(stem + ".INIT", grid); }},
        {stem + ".UNRST", [&] { return writeRestart(stem + ".UNRST", grid); }},
        {stem + ".SMSPEC", [&] { return writeSummary(stem + ".SMSPEC", stem + ".UNSMRY"); }},
    };
    for (const auto& file : files) {
        if (const int code = file.second()) {
            failedFile = file.first;
            return code;
        }
    }
    return 0;
}

} // namespace samplecase
