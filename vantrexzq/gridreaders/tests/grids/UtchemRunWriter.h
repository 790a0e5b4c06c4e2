#pragma once
// UTCHEM runs for the tests, written line by line in the positional layout
// the readers expect: the INPUT file (every data line after three comment
// lines), the echo file with its wells and profile files with time and
// layer lines.

#include <fstream>
#include <string>
#include <vector>

namespace utchemtest {

inline std::string comments(int count)
{
    std::string text;
    for (int n = 0; n < count; ++n)
        text += "CC comment line " + std::to_string(n) + "\n";
    return text;
}

struct UtchemInput {
    std::string outputName = "RUN";
    // The IMODE line (12 values); value 8 is ICOORD.
    std::string imodeLine = "1 0 0 0 0 0 0 1 0 0 0 0";
    // NX, NY, NZ, IDXYZ and an unused value.
    std::string nxLine = "2 1 2 0 0";
    // The spacing after the NX line, comment lines included.
    std::string spacing = comments(3) + "10.0 20.0 5.0\n";
    int components = 2;
    // The option line of the properties and what follows it.
    std::string optionLine = "0 0 0 0 0";
    std::string properties = comments(3) + "0.25\n" + comments(3) + "100\n" + comments(3) + "100\n" + comments(3) + "10\n";
    // The 9th value of the third run-control line (1: observation lines
    // follow).
    std::string observations;
    int observationFlag = 0;

    std::string text() const
    {
        std::string out;
        for (int line = 1; line <= 35; ++line)
            out += line == 26 ? outputName + "\n" : "CC header line " + std::to_string(line) + "\n";
        out += imodeLine + "\n" + comments(3) + nxLine + "\n" + spacing;
        out += comments(3) + std::to_string(components) + " 0 0 0 0 0 0\n" + comments(3);
        for (int c = 0; c < components; ++c)
            out += "  COMPONENT " + std::to_string(c + 1) + "  \n";
        out += comments(3);
        for (int c = 0; c < components; ++c)
            out += "1 ";
        out += "\n" + comments(10) + "0 1 0\n" + comments(3);
        for (int c = 0; c < components; ++c)
            out += "0 ";
        out += "\n" + comments(3) + "0 0 0 0 0 0 0 0 " + std::to_string(observationFlag) + "\n";
        out += comments(3) + "0 0 0 0 0 0 0 0\n" + comments(3) + "0 0 0 0\n" + observations;
        out += comments(10) + "0.0\n" + comments(3) + "1.0 2.0\n" + comments(3) + optionLine + "\n" + properties;
        return out;
    }
};

// One well of an echo file, in the lines the simulator prints.
struct EchoWell {
    int id = 1;
    int a = 5;
    int b = 7;
    int type = 1;
    int direction = 3;
    int first = 1;
    int last = 4;
    int flag = 0;
    std::vector<int> flags;
    std::vector<std::vector<int>> cells;
    // The name starts in column 20.
    std::string nameLine = "      WELL NAME IS PROD";

    std::string text() const
    {
        std::string out = " ***** WELL ID NO. " + std::to_string(id) + "\n";
        out += std::to_string(id) + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(type)
            + " 0 0 " + std::to_string(direction) + " " + std::to_string(first) + " " + std::to_string(last) + " "
            + std::to_string(flag) + "\n";
        if (!flags.empty()) {
            out += "\n      BLOCKS THAT ARE PERFORATED:\n";
            for (int value : flags)
                out += std::to_string(value) + " ";
            out += "\n";
        }
        for (const auto& cell : cells)
            out += "\n  7  1 " + std::to_string(cell[0]) + " " + std::to_string(cell[1]) + " " + std::to_string(cell[2])
                + "\n";
        out += "\n" + nameLine + "\n" + comments(3);
        return out;
    }
};

// The count in columns 21 to 23 unless placed otherwise.
inline std::string echoText(const std::vector<EchoWell>& wells, int count, int column = 21)
{
    std::string countLine = "    NO. OF WELLS =";
    countLine.resize(static_cast<std::size_t>(column - 1), ' ');
    countLine += std::to_string(count);
    std::string out = "  UTCHEM ECHO\n" + countLine + "\n";
    for (const EchoWell& well : wells)
        out += well.text();
    return out;
}

// A profile of nx x ny x nz cells: per time, per variable, nz layer lines
// of nx x ny values (value = base + 10 step + layer).
inline std::string profileText(int nx, int ny, int nz, const std::vector<double>& times,
                               const std::vector<std::string>& names, double base)
{
    std::string out = comments(4) + "  NX = " + std::to_string(nx) + "  NY = " + std::to_string(ny) + "  NZ = "
        + std::to_string(nz) + "\n";
    for (std::size_t t = 0; t < times.size(); ++t) {
        out += " TIME = " + std::to_string(times[t]) + " DAYS STEP " + std::to_string(t + 1) + " PV 0.5\n";
        for (const std::string& name : names) {
            for (int layer = 1; layer <= nz; ++layer) {
                out += "  " + name + "   IN LAYER " + std::to_string(layer) + "\n";
                for (int n = 0; n < nx * ny; ++n)
                    out += std::to_string(base + 10.0 * static_cast<double>(t) + layer) + " ";
                out += "\n";
            }
        }
    }
    return out;
}

inline void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace utchemtest
