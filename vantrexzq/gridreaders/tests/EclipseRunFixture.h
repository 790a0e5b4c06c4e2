#pragma once
// Small Eclipse runs written for the grid tests: an EGRID file (the
// corner-point fixture, optionally with a local grid and connections), its
// INIT file (PORV over every cell, PORO and PERMX over the active cells,
// further arrays on request) and restart files of a few report steps with
// one well and PRESSURE, SWAT over the active cells.

#include "EGridFixture.h"
#include "RestartFixture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zqgridreaderstest {

struct RunSpec {
    EGridSpec grid;
    // Activity of each cell (empty: the fixture's pattern).
    std::vector<std::int32_t> actnum;
    // Pore volume of each cell (empty: 1000 for active cells, else 0).
    std::vector<float> porv;
    int steps = 3;
    // Header arrays after INTEHEAD carry the cell counts of these.
    std::int32_t phases = 7;
    // A local grid LGR1 of 2 x 2 x 1 cells over cell (1, 1, 1) of the main
    // grid, in EGRID, INIT and restart files.
    bool localGrid = false;
    // Step (1-based) at which the local grid is absent from the restart.
    int localGridMissingAt = 0;
};

inline std::vector<std::int32_t> runActnum(const RunSpec& run)
{
    return run.actnum.empty() ? fixtureActnum(run.grid) : run.actnum;
}

inline std::int32_t activeCount(const std::vector<std::int32_t>& actnum)
{
    return static_cast<std::int32_t>(std::count_if(actnum.begin(), actnum.end(), [](std::int32_t a) { return a != 0; }));
}

inline std::vector<float> runPorv(const RunSpec& run)
{
    if (!run.porv.empty())
        return run.porv;
    const std::vector<std::int32_t> actnum = runActnum(run);
    std::vector<float> porv(actnum.size());
    for (std::size_t n = 0; n < porv.size(); ++n)
        porv[n] = actnum[n] != 0 ? 1000.0f : 0.0f;
    return porv;
}

// PORO of active cell n (0-based) and PRESSURE of active cell n at a step.
inline float fixturePoro(std::size_t n)
{
    return 0.1f + 0.01f * static_cast<float>(n);
}
inline float fixturePressure(int step, std::size_t n)
{
    return 100.0f * static_cast<float>(step) + static_cast<float>(n);
}

inline EGridSpec localGridSpec()
{
    EGridSpec spec;
    spec.nx = 2;
    spec.ny = 2;
    spec.nz = 1;
    return spec;
}

inline std::vector<Keyword> runEGrid(const RunSpec& run)
{
    std::vector<Keyword> keywords = fixtureEGrid(run.grid);
    for (Keyword& k : keywords) {
        if (k.name == "ACTNUM")
            k.ints = runActnum(run);
        // Item 27 counts radial grids: these are Cartesian.
        if (k.name == "GRIDHEAD")
            k.ints[26] = 0;
    }
    if (run.localGrid) {
        const EGridSpec local = localGridSpec();
        std::vector<std::int32_t> head = fixtureGridHead(local);
        head[4] = 1;
        head[26] = 0;
        head[27] = 1;
        head[28] = 1;
        head[29] = 1;
        head[30] = 1;
        head[31] = 1;
        head[32] = 1;
        keywords.push_back(charKeyword("LGR", {"LGR1"}));
        keywords.push_back(charKeyword("LGRPARNT", {"GLOBAL"}));
        keywords.push_back(intKeyword("GRIDHEAD", head));
        keywords.push_back(realKeyword("COORD", fixtureCoord(local)));
        keywords.push_back(realKeyword("ZCORN", fixtureZcorn(local)));
        keywords.push_back(intKeyword("ACTNUM", std::vector<std::int32_t>(4, 1)));
        keywords.push_back(intKeyword("ENDGRID", {}));
        keywords.push_back(intKeyword("ENDLGR", {}));
    }
    return keywords;
}

inline std::vector<std::int32_t> runIntehead(std::int32_t nx, std::int32_t ny, std::int32_t nz, std::int32_t active,
                                             std::int32_t phases, int day)
{
    return inteHead({{9, nx}, {10, ny}, {11, nz}, {12, active}, {15, phases}, {65, day}, {66, 1}, {67, 2015}, {95, 100}});
}

inline std::vector<Keyword> runInit(const RunSpec& run, const std::vector<Keyword>& extra = {})
{
    const std::vector<std::int32_t> actnum = runActnum(run);
    const std::int32_t active = activeCount(actnum);
    std::vector<float> poro;
    std::vector<float> permx;
    for (std::int32_t n = 0; n < active; ++n) {
        poro.push_back(fixturePoro(static_cast<std::size_t>(n)));
        permx.push_back(50.0f + static_cast<float>(n));
    }
    std::vector<Keyword> keywords = {
        intKeyword("INTEHEAD", runIntehead(run.grid.nx, run.grid.ny, run.grid.nz, active, run.phases, 1)),
        intKeyword("LOGIHEAD", std::vector<std::int32_t>(121, 0), vantrexzq::EclLogi),
        doubleKeyword("DOUBHEAD", std::vector<double>(229, 0.0)),
        realKeyword("PORV", runPorv(run)),
        realKeyword("PORO", poro),
        realKeyword("PERMX", permx),
    };
    keywords.insert(keywords.end(), extra.begin(), extra.end());
    if (run.localGrid) {
        keywords.push_back(charKeyword("LGR", {"LGR1"}));
        keywords.push_back(intKeyword("INTEHEAD", runIntehead(2, 2, 1, 4, run.phases, 1)));
        keywords.push_back(intKeyword("LOGIHEAD", std::vector<std::int32_t>(121, 0), vantrexzq::EclLogi));
        keywords.push_back(doubleKeyword("DOUBHEAD", std::vector<double>(229, 0.0)));
        keywords.push_back(realKeyword("PORV", {10.0f, 10.0f, 10.0f, 10.0f}));
        keywords.push_back(realKeyword("PORO", {0.5f, 0.6f, 0.7f, 0.8f}));
        keywords.push_back(realKeyword("PERMX", {1.0f, 2.0f, 3.0f, 4.0f}));
        keywords.push_back(intKeyword("LGRSGONE", {}));
    }
    return keywords;
}

// One report step of the run: headers, the well PROD (head 1 1 1, one
// connection at 2 2 1), PRESSURE and SWAT over the active cells, then the
// local grid's section.
inline std::vector<Keyword> runStep(const RunSpec& run, int step, bool withSeqnum = true)
{
    const std::int32_t active = activeCount(runActnum(run));
    std::vector<std::int32_t> iwel(155, 0);
    iwel[0] = 1;
    iwel[1] = 1;
    iwel[2] = 1;
    iwel[6] = 1;
    iwel[10] = 1;
    std::vector<std::int32_t> icon(25, 0);
    icon[0] = 1;
    icon[1] = 2;
    icon[2] = 2;
    icon[3] = 1;
    icon[5] = 1;
    std::vector<float> pressure;
    std::vector<float> swat;
    for (std::int32_t n = 0; n < active; ++n) {
        pressure.push_back(fixturePressure(step, static_cast<std::size_t>(n)));
        swat.push_back(0.01f * static_cast<float>(n + step));
    }
    std::vector<std::int32_t> head =
        runIntehead(run.grid.nx, run.grid.ny, run.grid.nz, active, run.phases, step);
    head[16] = 1;
    head[17] = 1;
    head[24] = 155;
    head[27] = 3;
    head[32] = 25;
    std::vector<Keyword> keywords;
    if (withSeqnum)
        keywords.push_back(intKeyword("SEQNUM", {step}));
    const std::vector<Keyword> main = {
        intKeyword("INTEHEAD", head),
        intKeyword("LOGIHEAD", std::vector<std::int32_t>(121, 0), vantrexzq::EclLogi),
        doubleKeyword("DOUBHEAD", {10.0 * step, 1.0}),
        intKeyword("IWEL", iwel),
        charKeyword("ZWEL", {"PROD", "", ""}),
        intKeyword("ICON", icon),
        messKeyword("STARTSOL"),
        realKeyword("PRESSURE", pressure),
        realKeyword("SWAT", swat),
        messKeyword("ENDSOL"),
    };
    keywords.insert(keywords.end(), main.begin(), main.end());
    if (run.localGrid && step != run.localGridMissingAt) {
        keywords.push_back(charKeyword("LGR", {"LGR1"}));
        keywords.push_back(intKeyword("LGRHEADI", {1, 1, 0, 0, 0}));
        keywords.push_back(intKeyword("INTEHEAD", runIntehead(2, 2, 1, 4, run.phases, step)));
        keywords.push_back(doubleKeyword("DOUBHEAD", {999.0}));
        keywords.push_back(realKeyword("PRESSURE", {1.0f * step, 2.0f * step, 3.0f * step, 4.0f * step}));
        keywords.push_back(intKeyword("LGRSGONE", {}));
    }
    return keywords;
}

inline std::vector<Keyword> runUnifiedRestart(const RunSpec& run)
{
    std::vector<Keyword> keywords;
    for (int step = 1; step <= run.steps; ++step) {
        const std::vector<Keyword> one = runStep(run, step);
        keywords.insert(keywords.end(), one.begin(), one.end());
    }
    return keywords;
}

// Writes BASE.EGRID, BASE.INIT and BASE.UNRST (or BASE.X0001 ... with
// separate files) into the folder; 0 or the first writer code.
inline int writeRun(const TempFolder& folder, const std::string& base, const RunSpec& run, bool unified = true,
                    const std::vector<Keyword>& initExtra = {})
{
    if (const int code = writeKeywordFile(folder.file(base + ".EGRID"), runEGrid(run)))
        return code;
    if (const int code = writeKeywordFile(folder.file(base + ".INIT"), runInit(run, initExtra)))
        return code;
    if (unified)
        return writeKeywordFile(folder.file(base + ".UNRST"), runUnifiedRestart(run));
    for (int step = 1; step <= run.steps; ++step) {
        char extension[16];
        std::snprintf(extension, sizeof extension, ".X%04d", step);
        if (const int code = writeKeywordFile(folder.file(base + extension), runStep(run, step)))
            return code;
    }
    return 0;
}

} // namespace zqgridreaderstest
