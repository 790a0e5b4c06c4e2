#pragma once
// A generated corner-point run of about 1.1 million cells (140 x 140 x 56): a
// tilted dome cut by a fault, its INIT arrays, a unified restart file of a
// few report steps and the formatted form of one INIT array. Written once
// per process into a private temporary folder, removed at exit.

#include <zqgridreaders/EclipseFileBase.h>

#include <zqcorebase/FileSystem.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace zqgridreadersbench {

class LargeCase {
public:
    static constexpr std::int32_t nx = 140;
    static constexpr std::int32_t ny = 140;
    static constexpr std::int32_t nz = 56;
    static constexpr int steps = 6;

    static const LargeCase& instance()
    {
        static const LargeCase fixture;
        return fixture;
    }

    std::string file(const std::string& extension) const { return m_folder + "/LARGE." + extension; }
    std::int64_t cells() const { return std::int64_t(nx) * ny * nz; }
    std::int64_t activeCells() const { return m_active; }

    ~LargeCase()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    LargeCase()
    {
        std::string pattern = vantrexzq::privateTemporaryFolder() + "/zqbench-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        m_folder = pattern;
        writeGrid();
        writeInit();
        writeRestart();
        writeFormatted();
    }

    static double top(double x, double y)
    {
        return 2000.0 + 0.00002 * ((x - 7000.0) * (x - 7000.0) + (y - 7000.0) * (y - 7000.0)) + 0.01 * x;
    }

    static void check(int code, const char* what)
    {
        if (code != 0) {
            std::fprintf(stderr, "the large case's %s could not be written (code %d)\n", what, code);
            std::exit(1);
        }
    }

    void writeGrid()
    {
        std::vector<std::int32_t> fileHead(100, 0);
        fileHead[0] = 3;
        std::vector<std::int32_t> gridHead(100, 0);
        gridHead[0] = 1;
        gridHead[1] = nx;
        gridHead[2] = ny;
        gridHead[3] = nz;
        gridHead[24] = 1;
        std::vector<float> coord;
        coord.reserve(static_cast<std::size_t>(6 * (nx + 1) * (ny + 1)));
        for (std::int32_t j = 0; j <= ny; ++j) {
            for (std::int32_t i = 0; i <= nx; ++i) {
                const float x = 100.0f * static_cast<float>(i);
                const float y = 100.0f * static_cast<float>(j);
                coord.insert(coord.end(), {x, y, 1800.0f, x + 0.002f * (x - 7000.0f), y, 3000.0f});
            }
        }
        std::vector<float> zcorn(static_cast<std::size_t>(8 * cells()));
        for (std::int64_t k = 0; k < nz; ++k) {
            for (std::int64_t j = 0; j < ny; ++j) {
                for (std::int64_t i = 0; i < nx; ++i) {
                    const double fault = i >= nx / 2 ? 15.0 : 0.0;
                    for (int p = 0; p < 8; ++p) {
                        const std::int64_t di = p & 1, dj = (p >> 1) & 1, dk = (p >> 2) & 1;
                        const double z = top(100.0 * double(i + di), 100.0 * double(j + dj)) + 4.0 * double(k + dk) + fault;
                        zcorn[static_cast<std::size_t>((2 * i + di) + 2 * nx * ((2 * j + dj) + 2 * ny * (2 * k + dk)))] =
                            static_cast<float>(z);
                    }
                }
            }
        }
        m_actnum.assign(static_cast<std::size_t>(cells()), 1);
        for (std::size_t n = 0; n < m_actnum.size(); n += 17)
            m_actnum[n] = 0;
        m_active = 0;
        for (const std::int32_t a : m_actnum)
            m_active += a;
        vantrexzq::EclipseFileBase out;
        check(out.openForWriting(file("EGRID")), "EGRID");
        check(out.writeIntKeyword("FILEHEAD", fileHead), "FILEHEAD");
        check(out.writeIntKeyword("GRIDHEAD", gridHead), "GRIDHEAD");
        check(out.writeFloatKeyword("COORD", coord), "COORD");
        check(out.writeFloatKeyword("ZCORN", zcorn), "ZCORN");
        check(out.writeIntKeyword("ACTNUM", m_actnum), "ACTNUM");
        check(out.writeIntKeyword("ENDGRID", {}), "ENDGRID");
        check(out.finishWriting(), "EGRID");
    }

    std::vector<float> activeValues(double base, double wave) const
    {
        std::vector<float> values(static_cast<std::size_t>(m_active));
        for (std::size_t n = 0; n < values.size(); ++n)
            values[n] = static_cast<float>(base + wave * std::sin(0.001 * double(n)));
        return values;
    }

    std::vector<std::int32_t> intehead() const
    {
        std::vector<std::int32_t> items(411, 0);
        items[8] = nx;
        items[9] = ny;
        items[10] = nz;
        items[11] = static_cast<std::int32_t>(m_active);
        items[14] = 7;
        items[64] = 1;
        items[65] = 1;
        items[66] = 2025;
        items[94] = 100;
        return items;
    }

    void writeInit()
    {
        vantrexzq::EclipseFileBase out;
        check(out.openForWriting(file("INIT")), "INIT");
        check(out.writeIntKeyword("INTEHEAD", intehead()), "INTEHEAD");
        check(out.writeIntKeyword("LOGIHEAD", std::vector<std::int32_t>(121, 0), vantrexzq::EclLogi), "LOGIHEAD");
        check(out.writeDoubleKeyword("DOUBHEAD", std::vector<double>(229, 0.0)), "DOUBHEAD");
        std::vector<float> porv(static_cast<std::size_t>(cells()), 0.0f);
        for (std::size_t n = 0; n < porv.size(); ++n)
            porv[n] = m_actnum[n] ? 8000.0f : 0.0f;
        check(out.writeFloatKeyword("PORV", porv), "PORV");
        const char* names[] = {"DEPTH", "DX", "DY", "DZ", "PERMX", "PERMY", "PERMZ", "PORO", "NTG"};
        double base = 1.0;
        for (const char* name : names) {
            check(out.writeFloatKeyword(name, activeValues(base, 0.1 * base)), name);
            base *= 1.7;
        }
        check(out.writeIntKeyword("SATNUM", std::vector<std::int32_t>(static_cast<std::size_t>(m_active), 1)), "SATNUM");
        check(out.finishWriting(), "INIT");
    }

    void writeRestart()
    {
        vantrexzq::EclipseFileBase out;
        check(out.openForWriting(file("UNRST")), "UNRST");
        for (int step = 1; step <= steps; ++step) {
            std::vector<double> doubhead(229, 0.0);
            doubhead[0] = 30.0 * step;
            check(out.writeIntKeyword("SEQNUM", {step}), "SEQNUM");
            check(out.writeIntKeyword("INTEHEAD", intehead()), "INTEHEAD");
            check(out.writeIntKeyword("LOGIHEAD", std::vector<std::int32_t>(121, 0), vantrexzq::EclLogi), "LOGIHEAD");
            check(out.writeDoubleKeyword("DOUBHEAD", doubhead), "DOUBHEAD");
            check(out.writeMessKeyword("STARTSOL"), "STARTSOL");
            check(out.writeFloatKeyword("PRESSURE", activeValues(250.0 - step, 10.0)), "PRESSURE");
            check(out.writeFloatKeyword("SWAT", activeValues(0.2 + 0.05 * step, 0.1)), "SWAT");
            check(out.writeFloatKeyword("SGAS", activeValues(0.05, 0.02)), "SGAS");
            check(out.writeMessKeyword("ENDSOL"), "ENDSOL");
        }
        check(out.finishWriting(), "UNRST");
    }

    // PORO in the formatted form: four values to a line.
    void writeFormatted()
    {
        std::FILE* text = std::fopen(file("FINIT").c_str(), "w");
        if (!text)
            check(1, "FINIT");
        const std::vector<float> values = activeValues(0.2, 0.05);
        std::fprintf(text, " 'PORO    ' %11zu 'REAL'\n", values.size());
        for (std::size_t n = 0; n < values.size(); ++n)
            std::fprintf(text, "%s%17.8E", n % 4 == 0 && n > 0 ? "\n" : "", static_cast<double>(values[n]));
        std::fprintf(text, "\n");
        check(std::fclose(text) == 0 ? 0 : 1, "FINIT");
    }

    std::string m_folder;
    std::vector<std::int32_t> m_actnum;
    std::int64_t m_active = 0;
};

} // namespace zqgridreadersbench
