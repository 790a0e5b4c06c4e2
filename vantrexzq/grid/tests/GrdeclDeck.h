// Generated GRDECL decks for the tests and benchmarks: corner-point grids
// defined by formulas (tilted layers, slanted pillars, a fault throw,
// inactive cells), written as keyword text, with the corners the
// definition gives each cell.
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace gridtest {

struct DeckSpec {
    int nx = 4, ny = 3, nz = 2;
    double dx = 100.0, dy = 50.0, dz = 2.5;
    double top = 1000.0;
    // Depth change per unit of x and of y (tilted layers).
    double tiltX = 0.0, tiltY = 0.0;
    // Horizontal drift of the pillars per unit of depth below the top.
    double slantX = 0.0;
    // Cells with I > faultColumn (1-based) lie deeper by faultThrow.
    int faultColumn = 0;
    double faultThrow = 0.0;
    // One value per cell (I fastest); empty: every cell active.
    std::vector<int> actnum;
    // Runs of equal values written as n*v.
    bool repeatCounts = false;
    // Significant digits of the numbers written.
    int digits = 6;
    // Values per line.
    int perLine = 8;
    // The pillar span: top and bottom depth of COORD.
    double pillarTop = 900.0, pillarBottom = 1300.0;
};

// Depth of corner (di, dj, dk) of cell (i, j, k) (0-based).
inline double deckDepth(const DeckSpec& s, int i, int j, int k, int di, int dj, int dk)
{
    const double x = (i + di) * s.dx, y = (j + dj) * s.dy;
    return s.top + s.tiltX * x + s.tiltY * y + (k + dk) * s.dz + (s.faultColumn > 0 && i + 1 > s.faultColumn ? s.faultThrow : 0.0);
}

// x, y of pillar (pi, pj) at depth z.
inline std::array<double, 2> deckPillarAt(const DeckSpec& s, int pi, int pj, double z)
{
    return {pi * s.dx + s.slantX * (z - s.pillarTop), pj * s.dy};
}

// Corner c (0..7, cell corner order) of cell (i, j, k), 0-based.
inline std::array<double, 3> deckCorner(const DeckSpec& s, int i, int j, int k, int c)
{
    static const int offsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int di = offsets[c][0], dj = offsets[c][1], dk = offsets[c][2];
    const double z = deckDepth(s, i, j, k, di, dj, dk);
    const std::array<double, 2> xy = deckPillarAt(s, i + di, j + dj, z);
    return {xy[0], xy[1], z};
}

inline int deckActive(const DeckSpec& s, int i, int j, int k)
{
    return s.actnum.empty() ? 1 : s.actnum[static_cast<std::size_t>(i + s.nx * (j + s.ny * k))];
}

// Writes one keyword's values, n*v for runs when asked.
class DeckWriter {
public:
    DeckWriter(std::ostream& out, const DeckSpec& spec) : m_out(out), m_spec(spec) {}

    void keyword(const char* name) { m_out << name << "\n"; }
    void number(double value)
    {
        char text[48];
        std::snprintf(text, sizeof text, "%.*g", m_spec.digits, value);
        token(text);
    }
    void integer(long value) { token(std::to_string(value)); }
    // A run of the same integer.
    void integers(long value, long count)
    {
        if (m_spec.repeatCounts && count > 1)
            token(std::to_string(count) + "*" + std::to_string(value));
        else
            for (long n = 0; n < count; ++n)
                integer(value);
    }
    void end()
    {
        if (m_onLine)
            m_out << "\n";
        m_out << "/\n\n";
        m_onLine = 0;
    }

private:
    void token(const std::string& text)
    {
        m_out << (m_onLine ? " " : "  ") << text;
        if (++m_onLine == m_spec.perLine) {
            m_out << "\n";
            m_onLine = 0;
        }
    }
    std::ostream& m_out;
    const DeckSpec& m_spec;
    int m_onLine = 0;
};

inline void writeSpecgrid(std::ostream& out, const DeckSpec& s)
{
    out << "-- generated corner-point grid\nSPECGRID\n  " << s.nx << " " << s.ny << " " << s.nz << " 1 F /\n\n";
}

inline void writeCoord(std::ostream& out, const DeckSpec& s)
{
    DeckWriter w(out, s);
    w.keyword("COORD");
    for (int pj = 0; pj <= s.ny; ++pj)
        for (int pi = 0; pi <= s.nx; ++pi) {
            for (double z : {s.pillarTop, s.pillarBottom}) {
                const std::array<double, 2> xy = deckPillarAt(s, pi, pj, z);
                w.number(xy[0]);
                w.number(xy[1]);
                w.number(z);
            }
        }
    w.end();
}

inline void writeZcorn(std::ostream& out, const DeckSpec& s)
{
    DeckWriter w(out, s);
    w.keyword("ZCORN");
    for (int k = 0; k < s.nz; ++k)
        for (int dk = 0; dk < 2; ++dk)
            for (int j = 0; j < s.ny; ++j)
                for (int dj = 0; dj < 2; ++dj)
                    for (int i = 0; i < s.nx; ++i)
                        for (int di = 0; di < 2; ++di)
                            w.number(deckDepth(s, i, j, k, di, dj, dk));
    w.end();
}

inline void writeActnum(std::ostream& out, const DeckSpec& s)
{
    if (s.actnum.empty())
        return;
    DeckWriter w(out, s);
    w.keyword("ACTNUM");
    for (std::size_t n = 0; n < s.actnum.size();) {
        std::size_t run = 1;
        while (n + run < s.actnum.size() && s.actnum[n + run] == s.actnum[n])
            ++run;
        w.integers(s.actnum[n], static_cast<long>(run));
        n += run;
    }
    w.end();
}

// A property of one value per cell from the function.
inline void writeProperty(std::ostream& out, const DeckSpec& s, const char* name,
                          const std::function<double(int, int, int)>& value)
{
    DeckWriter w(out, s);
    w.keyword(name);
    for (int k = 0; k < s.nz; ++k)
        for (int j = 0; j < s.ny; ++j)
            for (int i = 0; i < s.nx; ++i)
                w.number(value(i, j, k));
    w.end();
}

// The whole grid in one file.
inline void writeDeck(const std::string& path, const DeckSpec& s)
{
    std::ofstream out(path, std::ios::binary);
    writeSpecgrid(out, s);
    writeCoord(out, s);
    writeZcorn(out, s);
    writeActnum(out, s);
}

} // namespace gridtest
